#pragma once

namespace nv::platform {

// Settings of the process's memory allocator, made once at process start
// before any thread exists. A catalogue of 200,000 entries and a poster grid
// allocate and free many buffers of 100 KB to 50 MB (decoded pictures,
// downloaded lists, parser copies): left to itself, the allocator raises its
// threshold for giving such buffers their own mapping after the first one is
// freed, so later ones land in its heaps, whose holes are never handed back,
// and the resident size grows with every scroll and search. The threshold is
// fixed instead, so large buffers go back to the system when freed.
void tuneAllocator();

// Hands memory that the allocator holds free back to the system, after a
// burst of freeing (a catalogue replaced, a list rebuilt). Cheap enough to
// call after a load, not per frame.
void releaseFreeMemory();

}  // namespace nv::platform
