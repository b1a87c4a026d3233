// The Dolvane, a member's later group.

#include "catalogue/catalogues.h"

namespace vornix::catalogue {

Catalogue laterGroup() { return {}; }

} // namespace vornix::catalogue
