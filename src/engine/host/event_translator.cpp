/*
 * Maps SDL events onto the one pointer, the key names, the typed text and the focus flag of Input,
 * and returns window-level happenings as a Notice for the caller to act on. Positions depend on
 * the sizes last given to SetSizes, so it must be called again after a resize. Press and release
 * flags are only raised here, and keys and text only appended; clearing them is left to the owner
 * of Input.
 */
#include "engine/host/event_translator.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "engine/scene/input.h"

namespace marrow {

void EventTranslator::SetSizes(glm::ivec2 window, glm::ivec2 drawable) {
    // At least 1 each way, so that ToScreen cannot divide by zero when a window reports an empty
    // size.
    window_ = glm::max(glm::vec2(window), glm::vec2(1));
    drawable_ = glm::max(glm::vec2(drawable), glm::vec2(1));
}

glm::vec2 EventTranslator::ToScreen(float windowX, float windowY) const {
    // With a 720x1280 window on 1440x2560 drawable pixels the scale is 2, and the window point
    // (100, 200) becomes (200, 2160).
    const glm::vec2 scale = drawable_ / window_;
    return {windowX * scale.x, drawable_.y - windowY * scale.y};
}

std::string EventTranslator::KeyName(int sdlKeycode) {
    if (sdlKeycode == SDLK_AC_BACK) return "escape";  // a phone's back key
    std::string name = SDL_GetKeyName(static_cast<SDL_Keycode>(sdlKeycode));
    // The unsigned char matters: tolower is undefined for the negative values that non-ASCII bytes
    // have where char is signed.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

EventTranslator::Notice EventTranslator::Translate(const SDL_Event& event, Input& input) {
    switch (event.type) {
        case SDL_QUIT:
            return Notice::Quit;
        case SDL_MOUSEBUTTONDOWN:
            // SDL can report a touch as a mouse event as well, under this id. Dropping it leaves
            // the touch to the finger cases.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            input.pointer = ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            input.pointerHeld = true;
            input.pointerPressed = true;
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            input.pointer = ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            // A button pressed before the engine saw it, such as outside the window, gives no
            // release.
            if (input.pointerHeld) input.pointerReleased = true;
            input.pointerHeld = false;
            break;
        case SDL_MOUSEMOTION:
            // While a finger drives the pointer, the mouse must not pull it away.
            if (event.motion.which == SDL_TOUCH_MOUSEID || finger_ >= 0) break;
            input.pointer = ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            break;
        case SDL_FINGERDOWN:
            if (finger_ >= 0) break;  // only the first touch counts
            finger_ = static_cast<long long>(event.tfinger.fingerId);
            // SDL gives touches as fractions of the window with y downwards: (0.25, 0.25) on
            // 720x1280 becomes (180, 960).
            input.pointer = {event.tfinger.x * drawable_.x, (1.0f - event.tfinger.y) * drawable_.y};
            input.pointerHeld = true;
            input.pointerPressed = true;
            break;
        case SDL_FINGERMOTION:
            if (static_cast<long long>(event.tfinger.fingerId) != finger_) break;
            input.pointer = {event.tfinger.x * drawable_.x, (1.0f - event.tfinger.y) * drawable_.y};
            break;
        case SDL_FINGERUP:
            if (static_cast<long long>(event.tfinger.fingerId) != finger_) break;
            // Frees the pointer for the next touch. A second finger already down does not take
            // over, since only a new touch claims it.
            finger_ = -1;
            input.pointer = {event.tfinger.x * drawable_.x, (1.0f - event.tfinger.y) * drawable_.y};
            input.pointerHeld = false;
            input.pointerReleased = true;
            break;
        case SDL_KEYDOWN:
            input.keysPressed.push_back(KeyName(event.key.keysym.sym));
            break;
        case SDL_TEXTINPUT:
            input.text += event.text.text;
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    input.focused = true;
                    return Notice::FocusGained;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    input.focused = false;
                    return Notice::FocusLost;
                case SDL_WINDOWEVENT_MINIMIZED:
                    return Notice::Minimised;
                case SDL_WINDOWEVENT_RESTORED:
                    return Notice::Restored;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    return Notice::Resized;
                case SDL_WINDOWEVENT_CLOSE:
                    return Notice::Quit;
                default:
                    break;
            }
            break;
        default:
            break;
    }
    return Notice::None;
}

}  // namespace marrow
