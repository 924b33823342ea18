// Gives the memory that the process has freed back to the system. The C library keeps what was
// freed for reuse, and after start-up and scene loads (pictures decoded on several threads, hundreds
// of level files parsed, the scene before unloaded) that is tens of megabytes that the game may
// never ask for again. It costs a walk over the free lists: for after loads, not for every frame.
#pragma once

namespace marrow {

void ReleaseFreeMemory();

}  // namespace marrow
