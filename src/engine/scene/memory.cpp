#include "engine/scene/memory.h"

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
