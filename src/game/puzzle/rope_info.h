// The board's record of one rope: whether it is still in play, and once released, the shrink that
// draws it into its post at `speed` units of rest length a second.
#pragma once

#include <string_view>

#include "engine/rope/rope_component.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/type_info.h"

namespace Morvane {

class RopeInfo : public marrow::Component {
public:
    static constexpr std::string_view kTypeName = "Morvane.RopeInfo";

    enum class State { Inited = 0, Releasing = 1, Destroyed = 2 };
    // Rest length at which a shrinking rope is gone (units).
    static constexpr float kGoneLength = 0.1f;

    State state = State::Inited;
    int startPedIndex = 0;
    marrow::Ref<marrow::RopeComponent> rope;  // not owned; none once gone
    // The rope's length cursor at its first particle; taken again once the rope is in its solver.
    marrow::RopeLengthCursor cursor;
    float speed = 4;  // units of rest length a second

    void SetStartPedIndex(int index) {
        state = State::Inited;
        startPedIndex = index;
    }
    void SetRope(marrow::RopeComponent* value) {
        rope = value;
        cursor = value != nullptr ? value->cursor() : marrow::RopeLengthCursor();
    }
    void ReleaseRope() { state = State::Releasing; }
    bool IsOver() const { return state != State::Inited; }

protected:
    void Update() override;
};

}  // namespace Morvane
