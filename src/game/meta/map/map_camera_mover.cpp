/*
 * Keeps the camera's x inside a settable range while its state decides what may move it: the
 * player's drags and flicks, or a scripted slide. Update advances a glide or slide each frame, and
 * each move ends in SetX, which clamps. A running slide outranks the player, since DragCamera,
 * Inertia and Reset leave it alone.
 */
#include "game/meta/map/map_camera_mover.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/engine.h"
#include "engine/scene/object.h"

namespace Morvane {

void MapCameraMover::Describe(marrow::Describer<MapCameraMover>& d) {
    d.Field("cameraNow", &MapCameraMover::cameraNow)
        .Field("moveSensitivity", &MapCameraMover::moveSensitivity)
        .Field("inertiaSensitivity", &MapCameraMover::inertiaSensitivity)
        .Field("damping", &MapCameraMover::damping)
        .Field("offsetX", &MapCameraMover::offsetX)
        .Field("switchTimeDelay", &MapCameraMover::switchTimeDelay)
        .Field("switchTime", &MapCameraMover::switchTime);
}

void MapCameraMover::SetX(float x) {
    glm::vec3 p = transform().localPosition();
    p.x = std::clamp(x, minX, maxX);
    transform().SetLocalPosition(p);
}

void MapCameraMover::DragCamera(float deltaY) {
    if (state == kSlide) return;
    // The path runs toward -X, so a drag of +100 pixels at 0.003 carries the camera 0.3 units back
    // toward the start.
    SetX(transform().localPosition().x + moveSensitivity * deltaY);
}

void MapCameraMover::MoveTo(float targetX) {
    SetX(targetX + offsetX);
}

void MapCameraMover::MoveFromTo(float fromX, float targetX) {
    state = kSlide;
    MoveTo(fromX);
    startPosX = fromX + offsetX;
    endPosX = targetX + offsetX;
    timeStart = marrow::Time::time();
}

void MapCameraMover::Inertia(float deltaY) {
    if (state != kIdle) return;
    state = kGlide;
    speed = inertiaSensitivity * deltaY;
}

void MapCameraMover::SetRange(float min, float max) {
    minX = min;
    maxX = max;
}

void MapCameraMover::Reset() {
    if (state != kSlide) state = kIdle;
}

void MapCameraMover::Update() {
    float x = transform().localPosition().x;
    if (state == kGlide) {
        x += speed * marrow::Time::deltaTime();
        // With the defaults, a glide begun at 1.24 units/s needs 130 frames of damping to fall
        // below stopSpeed.
        speed *= damping;
        if (std::abs(speed) < stopSpeed) state = kIdle;
    } else if (state == kSlide) {
        const double t = marrow::Time::time() - timeStart;
        // Until the delay has passed, x stays at the start that MoveFromTo set.
        if (t >= switchTimeDelay) {
            const double u = (t - switchTimeDelay) / switchTime;
            if (u <= 1) {
                const float p = static_cast<float>(std::clamp(u, 0.0, 1.0));
                x = startPosX + p * (endPosX - startPosX);
            } else {
                state = kIdle;
            }
        }
    }
    SetX(x);
}

}  // namespace Morvane
