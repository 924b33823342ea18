#include "game/meta/map/map_ped_mover.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/engine.h"
#include "engine/scene/object.h"

namespace Morvane {
namespace {
constexpr float kLift = 0.073f;  // the peg sits this far above its slot while it flies (units)
}

void MapPedCtrlMover::Describe(marrow::Describer<MapPedCtrlMover>& d) {
    d.Field("offsetY", &MapPedCtrlMover::offsetY)
        .Field("moveTimeDelay", &MapPedCtrlMover::moveTimeDelay)
        .Field("moveTime", &MapPedCtrlMover::moveTime);
}

void MapPedCtrlMover::MoveFromTo(glm::vec3 start, glm::vec3 end, std::function<void()> action) {
    state = 1;
    timeStart = marrow::Time::time();
    endPos = end + glm::vec3(0, kLift, 0);
    startPos = start + 0.3f * (end - start);
    startPos.y = start.y + kLift + 0.3f * (end.y - start.y) + 0.25f * offsetY;
    transform().SetPosition(start);
    resultAction = std::move(action);
}

void MapPedCtrlMover::Update() {
    if (state != 1) return;
    const double t = marrow::Time::time() - timeStart;
    if (t < moveTimeDelay) return;
    const double u = (t - moveTimeDelay) / moveTime;
    if (u <= 1) {
        const float p = static_cast<float>(std::clamp(u, 0.0, 1.0));
        const float a = p * p * (3 - 2 * p);        // along the ground: eased
        const float b = std::sin(p * 3.14159265f);  // up: one arc
        glm::vec3 pos = startPos + a * (endPos - startPos);
        pos.y = startPos.y + p * (endPos.y - startPos.y) + b * offsetY;
        transform().SetPosition(pos);
        return;
    }
    state = 0;
    transform().SetPosition(endPos - glm::vec3(0, kLift, 0));
    if (auto action = std::exchange(resultAction, nullptr)) action();
}

}  // namespace Morvane
