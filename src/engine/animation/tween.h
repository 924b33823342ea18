// Short eased changes of a value over time, for the small motions of the UI: a page pops in, a
// panel slides, a label fades. A tween belongs to an object and ends when that object goes.
#pragma once

#include <functional>
#include <glm/glm.hpp>

#include "engine/animation/ease.h"

namespace marrow {

class Object;

class Tween {
public:
    static constexpr float kPopInSeconds = 0.28f;
    static constexpr float kPopInStartScale = 0.7f;

    // Calls apply with the eased share (0 to 1) each frame for duration seconds, then done; real time
    // unless unscaled is false. Returns an id for Cancel.
    static int Run(Object& owner, float duration, Ease ease, std::function<void(float)> apply,
                   std::function<void()> done = {}, bool unscaled = true);
    static int ScaleTo(Object& object, glm::vec3 from, glm::vec3 to, float duration,
                       Ease ease = Ease::OutQuad);
    static int MoveLocalTo(Object& object, glm::vec3 from, glm::vec3 to, float duration,
                           Ease ease = Ease::OutQuad);
    // Fades the object's canvas group (which it must have).
    static int FadeTo(Object& object, float from, float to, float duration, Ease ease = Ease::Linear);
    // The pop-in of a page or dialog: it grows from 70 % past its size and settles, fading in when it
    // has a canvas group.
    static int PopIn(Object& page, float duration = kPopInSeconds);
    static void Cancel(int id);
    static void CancelAll(const Object& owner);
    static bool Running(int id);
};

}  // namespace marrow
