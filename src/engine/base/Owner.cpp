/*
 * Drops one watcher of the shared state and deletes it with the last.
 */
#include "engine/base/Owner.h"

namespace wisp {

Lifetime::~Lifetime() {
    if (_state && --_state->watchers == 0)
        delete _state;
}

} // namespace wisp
