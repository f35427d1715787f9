#pragma once

namespace wisp {

/// Gives the heap's free memory back to the system, in every thread's part of it. Where a sanitizer keeps
/// the heap instead, it does nothing: the C library's own heap then is never set up before its first call,
/// and two threads that made that first call at once could both find it half made.
void TrimHeap();

} // namespace wisp
