// The input of one frame as the host delivered it: one pointer (mouse or first touch), keys and text.
#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace marrow {

struct Input {
    // Pointer position in screen pixels from the bottom-left corner (as cameras measure it).
    glm::vec2 pointer{0};
    bool pointerHeld = false;              // down now
    bool pointerPressed = false;           // went down this frame
    bool pointerReleased = false;          // went up this frame
    std::vector<std::string> keysPressed;  // key names this frame: "escape", "backspace", "s", "=" ...
    std::string text;                      // text typed this frame (UTF-8)
    bool focused = true;

    bool KeyPressed(std::string_view key) const {
        for (const auto& k : keysPressed) {
            if (k == key) return true;
        }
        return false;
    }
    // Clears what lasts one frame only.
    void EndFrame() {
        pointerPressed = pointerReleased = false;
        keysPressed.clear();
        text.clear();
    }
};

}  // namespace marrow
