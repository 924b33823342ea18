/*
 * Reads the time scale once, on waking; later changes do not reach _timeScale.
 */
#include "game/core/test_helper.h"

#include "engine/scene/engine.h"
#include "engine/scene/object.h"

namespace Morvane {

void TestHelper::Awake() {
    marrow::Engine& engine = marrow::Engine::Current();
    engine.KeepAcrossLoads(object());
    _timeScale = engine.timeScale();
}

}  // namespace Morvane
