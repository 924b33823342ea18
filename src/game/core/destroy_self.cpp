/*
 * Starts a timer when enabled and destroys the object when the wait ends or the component is
 * disabled, whichever comes first.
 */
#include "game/core/destroy_self.h"

#include "engine/scene/engine.h"

namespace Morvane {

void DestroySelf::OnEnable() {
    StartRoutine(DestroyLater());
}

void DestroySelf::OnDisable() {
    marrow::Object::Destroy(&object());
}

marrow::Routine DestroySelf::DestroyLater() {
    co_await marrow::Seconds(lifeTime);
    marrow::Object::Destroy(&object());
}

}  // namespace Morvane
