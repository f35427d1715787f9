/*
 * Wraps malloc_trim; the 0 asks for no spare memory at the top.
 */
#include "engine/base/Heap.h"

#include <malloc.h>

namespace wisp {

void TrimHeap() {
#ifndef __SANITIZE_ADDRESS__
    malloc_trim(0);
#endif
}

} // namespace wisp
