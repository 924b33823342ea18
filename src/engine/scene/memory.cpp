#include "engine/scene/memory.h"

// Any header of the C library defines __GLIBC__; without one the test below would always fail.
#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace marrow {

void ReleaseFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace marrow
