// The pool of story sources the studios can buy, renewed at the start of a game and every
// month.
#pragma once

namespace velmora {

// Renews the pool in the open GameSource.sdb. For now the pool takes no new sources: nothing
// is drawn or written, so the pool stays as it is (empty in a new game).
void RenewSourcePool();

}  // namespace velmora
