#include "game/puzzle/camera_mover.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "game/core/game_event.h"
#include "game/core/messenger.h"

namespace Morvane {

void CameraMover::Describe(marrow::Describer<CameraMover>& d) {
    d.Field("boardHalfWidth", &CameraMover::boardHalfWidth);
}

void CameraMover::Awake() {
    Messenger::AddListener(GameEvent::SWITCH_CAMERA, Bind(this, &CameraMover::SwitchCamera));
    cameraNow = object().Get<marrow::Camera>();
    // Store1 frames the whole board, from the base to the bar, between the dress store's title row
    // and its panel (190 to 569 of 1280 pixels, the gap being 150 to 585): the store's panel covers
    // the lower half of the screen, so the board stands higher and smaller than the other poses
    // would show it (docs/board.md). Store3 shows the post bar above the panel.
    cameraDatas = {
        {CameraId::Main, {{5.54f, 7.6f, 0}, 2.54f}},  {CameraId::Store1, {{8.32f, 7.6f, 0}, 4.98f}},
        {CameraId::Store2, {{7.3f, 7.98f, 0}, 2.0f}}, {CameraId::Store3, {{5.9f, 7.6f, 0}, 2.54f}},
        {CameraId::Main2, {{5.54f, 7.6f, 0}, 2.66f}},
    };
}

void CameraMover::OnDestroy() {
    Messenger::RemoveListener(GameEvent::SWITCH_CAMERA, Bind(this, &CameraMover::SwitchCamera));
}

void CameraMover::SwitchCamera(CameraId cameraId, float time) {
    switchTime = time;
    cameraIdTarget = cameraId;
    if (time == 0) {
        cameraIdNow = cameraId;
        Place(cameraDatas[cameraId], cameraDatas[cameraId], 1);
    }
    timeStart = static_cast<float>(marrow::Time::time());
}

void CameraMover::Place(const CameraData& from, const CameraData& to, float t) {
    if (!cameraNow) return;
    transform().SetPosition(glm::mix(from.position, to.position, t));
    float size = from.orthoSize + (to.orthoSize - from.orthoSize) * t;
    const float aspect = cameraNow->aspect();
    if (aspect > 0) size = std::max(size, boardHalfWidth / aspect);
    cameraNow->orthographicSize = size;
}

void CameraMover::Update() {
    if (switchTime <= 0) return;
    const float elapsed = static_cast<float>(marrow::Time::time()) - timeStart;
    if (elapsed <= switchTime) {
        Place(cameraDatas[cameraIdNow], cameraDatas[cameraIdTarget],
              std::clamp(elapsed / switchTime, 0.0f, 1.0f));
    } else {
        switchTime = 0;
        cameraIdNow = cameraIdTarget;
    }
}

}  // namespace Morvane
