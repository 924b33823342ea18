// A finger on a control that the canvas lists (UiSystem::ListControls): a press and a release at
// its centre, one frame each, through the engine's pointer, so the control's interactable check
// and whatever covers it decide as they do for a player.
#pragma once

#include <functional>

#include "engine/canvas/ui_system.h"
#include "engine/scene/input.h"

namespace marrow::testing {

inline void TapListed(Input& in, const UiControl& control, const std::function<void()>& frame) {
    // Listed positions are pixels from the top-left; the pointer's are from the bottom-left.
    in.pointer = {control.screen.x, UiSystem::Get().screenSize().y - control.screen.y};
    in.pointerPressed = in.pointerHeld = true;
    frame();
    in.pointerReleased = true;
    in.pointerHeld = false;
    frame();
}

}  // namespace marrow::testing
