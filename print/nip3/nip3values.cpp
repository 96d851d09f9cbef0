#include "forms/nip3/nip3.h"
#include "print/common/identpages.h"
#include "print/nip3/nip3pages.h"

namespace nip3layout {

fieldtable::Values Values(const TNip3 &m) {
    return identpages::Values(m);
}

} // namespace nip3layout
