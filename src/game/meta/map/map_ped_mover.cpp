#include "game/meta/map/map_ped_mover.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/scene/object.h"

namespace Morvane {
namespace {
constexpr float kLift = 0.073f;  // a peg stands this far above its slot (units)
}

void MapPedCtrlMover::Describe(marrow::Describer<MapPedCtrlMover>& d) {
    d.Field("distCurveXZ", &MapPedCtrlMover::distCurveXZ)
        .Field("distCurveY", &MapPedCtrlMover::distCurveY)
        .Field("offsetY", &MapPedCtrlMover::offsetY)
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
        const float a = distCurveXZ.Evaluate(p);
        const float b = distCurveY.Evaluate(p);
        glm::vec3 pos = startPos + a * (endPos - startPos);
        pos.y = startPos.y + p * (endPos.y - startPos.y) + b * offsetY;
        transform().SetPosition(pos);
        return;
    }
    // The peg has landed where its slot holds it.
    state = 0;
    transform().SetPosition(endPos);
    // The callback stays kept; a copy runs, since it may end the scene and this peg with it.
    if (const std::function<void()> action = resultAction) action();
}

}  // namespace Morvane
