#include "engine/scene/memory.h"

// Any header of the C library defines __GLIBC__; without one the test below would always fail.
#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace marrow {

namespace {

#ifdef __GLIBC__
constexpr int kTrimThreshold = 128 * 1024;  // bytes: the C library's usual value, but kept fixed
#endif

}  // namespace

void ReleaseFreeMemory() {
#ifdef __GLIBC__
    // malloc_trim gives back the free pages inside every arena but not the free end (the top) of
    // the arenas of other threads; only a free in that arena does, once the top outgrows the trim
    // threshold. That threshold grows with every large block freed (up to 64 MB), so the tops of
    // the workers' arenas (decoded pictures and music, levels of textures) stayed resident, some
    // 15 MB in all. From the first release on, the threshold stays at its usual value. Start-up
    // before that keeps the growing one, which spares it mapping each picture afresh.
    static const bool fixed = mallopt(M_TRIM_THRESHOLD, kTrimThreshold) != 0;
    static_cast<void>(fixed);
    malloc_trim(0);
#endif
}

}  // namespace marrow
