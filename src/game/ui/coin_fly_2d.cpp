#include "game/ui/coin_fly_2d.h"

#include "engine/scene/object.h"
#include "game/core/game_event.h"
#include "game/core/messenger.h"

namespace Morvane::UI {

void CoinFly2D::Describe(marrow::Describer<CoinFly2D>& d) {
    d.Inherit<FlyMotion>().Field("distAngle", &CoinFly2D::distAngle);
}

void CoinFly2D::OnFlyStep(float /*p*/, float t) {
    // The angle follows elapsed time: with flyTime 0.5 and distAngle 360, t = 0.25 gives 180
    // degrees.
    transform().SetLocalEulerAngles(glm::vec3(0, t / flyTime * distAngle, 0));
}

void CoinFly2D::OnFlyEnd() {
    // Hidden before the broadcast, so listeners find the coin already out of play.
    object().SetActive(false);
    Messenger::Broadcast(GameEvent::FLY_COIN_STEP_END);
}

}  // namespace Morvane::UI
