// Turns SDL's events into the engine's Input: mouse and the first touch as one pointer (y measured
// from the bottom-left corner, in drawable pixels), keys by lower-case name, typed text, focus.
// Touches are not turned into mouse events, nor the mouse into touches: each is read once.
#pragma once

#include <glm/glm.hpp>
#include <string>

union SDL_Event;

namespace marrow {

struct Input;

class EventTranslator {
public:
    // What the window reported besides input.
    enum class Notice { None, Quit, FocusGained, FocusLost, Minimised, Restored, Resized };

    // The window's size in its own units and in drawable pixels (they differ on high-density screens).
    void SetSizes(glm::ivec2 window, glm::ivec2 drawable);
    Notice Translate(const SDL_Event& event, Input& input);

    // The engine's name of an SDL key: "escape", "backspace", "return", "s", "=" ...
    static std::string KeyName(int sdlKeycode);

private:
    glm::vec2 ToScreen(float windowX, float windowY) const;
    glm::vec2 window_{720, 1280}, drawable_{720, 1280};
    long long finger_ = -1;  // the touch that drives the pointer, or -1
};

}  // namespace marrow
