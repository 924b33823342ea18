// The entry component of the first scene: fixes the frame rate and the language, takes the
// managers in a fixed order, opens the splash page and, after two short waits, sends the first level
// or the map into loading. There is no multi-touch to turn off: the engine's input carries one
// pointer, the mouse or the first finger.
#pragma once

#include "engine/scene/component.h"

namespace Morvane {

class GameEntry : public marrow::Component {
public:
    static constexpr std::string_view kTypeName = "Morvane.GameEntry";
    static constexpr int kFrameRate = 90;

    marrow::Routine OpenDelay();

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Morvane
