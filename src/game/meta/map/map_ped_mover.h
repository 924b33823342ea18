// The newest peg's arrival: it flies in an arc from the previous slot to its own.
#pragma once

#include <functional>
#include <glm/glm.hpp>

#include "engine/animation/curve.h"
#include "engine/scene/component.h"
#include "engine/scene/type_info.h"

namespace Morvane {

class MapPedCtrlMover : public marrow::Component {
public:
    static constexpr std::string_view kTypeName = "Morvane.MapPedCtrlMover";
    static void Describe(marrow::Describer<MapPedCtrlMover>& d);

    std::function<void()> resultAction;  // runs when the flight ends
    // Over the flight's progress 0..1: the share of the way along the ground, and of the arc's height.
    marrow::Curve distCurveXZ, distCurveY;
    float offsetY = 0.35f;       // height of the arc (units)
    int state = 0;               // 0 idle, 1 flying
    float moveTimeDelay = 0.5f;  // s before the flight starts
    float moveTime = 1;          // s the flight takes
    double timeStart = 0;
    glm::vec3 startPos{0}, endPos{0};

    void MoveFromTo(glm::vec3 start, glm::vec3 end, std::function<void()> action);

protected:
    void Update() override;
};

}  // namespace Morvane
