// The members' own records: three performer groups, then recordings outside those albums.

#include "catalogue/catalogues.h"

namespace vornix::catalogue {

Catalogue solo() { return {}; }

} // namespace vornix::catalogue
