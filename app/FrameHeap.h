#pragma once

// Sets the process's allocator to keep the heap the sky's frames reuse. It
// changes the whole process, so the program calls it once at its start,
// before the first frame.
void KeepHeapForFrames();
