// Kesto, the group the band grew out of.

#include "catalogue/catalogues.h"

namespace vornix::catalogue {

Catalogue precursor() { return {}; }

} // namespace vornix::catalogue
