// The map camera: dragged along the path, gliding on after a flick, and sliding by script to a peg.
// The camera looks down the path toward -X, so its x is the distance along the path. It moves in its
// parent's space: the map scene hangs it in a rig that puts the point it frames offsetX before it.
#pragma once

#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/type_info.h"

namespace Morvane {

class MapCameraMover : public marrow::Component {
public:
    static constexpr std::string_view kTypeName = "Morvane.MapCameraMover";
    static void Describe(marrow::Describer<MapCameraMover>& d);

    enum State { kIdle = 0, kSlide = 1, kGlide = 2 };

    // The defaults of the drag and glide sensitivities.
    static constexpr float kMoveSensitivity = 0.003f, kInertiaSensitivity = 0.062f;

    marrow::Ref<marrow::Camera> cameraNow;     // the camera moved; nothing reads it
    float moveSensitivity = kMoveSensitivity;  // world units per pixel of drag
    float minX = -999, maxX = 0;
    float speed = 0;  // glide speed, units per second
    float inertiaSensitivity =
        kInertiaSensitivity;  // glide speed (units/s) per pixel of the last frame's drag
    float damping = 0.978f;   // glide speed kept per frame
    float stopSpeed = 0.07f;  // a glide slower than this stops (units/s)
    int state = kIdle;
    float offsetX = 1.2f;          // camera x beyond the x of the point it frames
    float switchTimeDelay = 0.5f;  // s before a slide starts
    float switchTime = 1;          // s a slide takes
    double timeStart = 0;
    float startPosX = 0, endPosX = 0;

    void DragCamera(float deltaY);
    void MoveTo(float targetX);
    void MoveFromTo(float fromX, float targetX);
    void Inertia(float deltaY);
    void SetRange(float min, float max);
    void Reset();

protected:
    void Update() override;

private:
    void SetX(float x);
};

}  // namespace Morvane
