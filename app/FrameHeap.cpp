#include "FrameHeap.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// Mesa's software renderer frees and takes again several MiB at the top of
// the heap for every frame; glibc would give them back to the kernel each
// time and the next frame pay again for every page. Free heap up to this
// much is kept, and blocks below it come from the heap. What it costs and
// saves is measured in the README (Performance).
// Windows' heap keeps freed blocks for the process already, so there it
// has nothing to set.
void KeepHeapForFrames()
{
#if defined(__GLIBC__)
    constexpr int kKeptBytes = 32 << 20;
    mallopt(M_TRIM_THRESHOLD, kKeptBytes);
    mallopt(M_MMAP_THRESHOLD, kKeptBytes);
#endif
}
