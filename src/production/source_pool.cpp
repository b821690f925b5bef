// Renewing the source pool.
#include "production/source_pool.h"

namespace velmora {

void RenewSourcePool() {
    // The monthly drawing of master sources into the pool's free slots grows here.
}

}  // namespace velmora
