/*
 * Keeps the enabled cameras and converts between world, viewport and screen points. OnEnable() and
 * OnDisable() maintain one static list, which AllByDepth() copies and sorts and main() searches.
 * World to screen passes through the viewport and pixelRect(), and screen to world takes those
 * steps backwards, with z carrying the distance ahead. ScreenPointToRay() builds on the way back.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/screen.h"
#include "engine/scene/object.h"

namespace marrow {
namespace {

std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}

constexpr std::array<std::pair<std::string_view, CameraClear>, 3> kClearNames{{
    {"Color", CameraClear::Color},
    {"Depth", CameraClear::Depth},
    {"Nothing", CameraClear::Nothing},
}};

}  // namespace

std::span<const std::pair<std::string_view, CameraClear>> EnumEntries(CameraClear) {
    return kClearNames;
}

void Camera::Describe(Describer<Camera>& d) {
    d.Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("depth", &Camera::depth)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("rect", &Camera::rect);
}

void Camera::OnEnable() {
    Enabled().push_back(this);
}

void Camera::OnDisable() {
    std::erase(Enabled(), this);
}

std::vector<Camera*> Camera::AllByDepth() {
    // A copy, so cameras may be enabled or disabled while a caller walks the result.
    std::vector<Camera*> cameras = Enabled();
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

Camera* Camera::main() {
    for (Camera* camera : AllByDepth()) {
        if (camera->object().tag() == kMainCameraTag) return camera;
    }
    return nullptr;
}

glm::vec4 Camera::pixelRect() const {
    const glm::vec2 size(Screen::width(), Screen::height());
    return {rect.x * size.x, rect.y * size.y, rect.z * size.x, rect.w * size.y};
}

float Camera::aspect() const {
    const glm::vec4 r = pixelRect();
    // A viewport without height gets 1 instead of a division by zero.
    return r.w > 0 ? r.z / r.w : 1.0f;
}

glm::mat4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    // The object's scale is left out, so a scaled parent does not stretch the view.
    const glm::mat4 cameraToWorld = glm::translate(glm::mat4(1), t.position()) * glm::mat4_cast(t.rotation());
    return glm::inverse(cameraToWorld);
}

glm::mat4 Camera::projectionMatrix() const {
    glm::mat4 projection;
    if (orthographic) {
        // Size 5 at aspect 1.6 shows 8 units to either side and 5 up and down.
        const float h = orthographicSize, w = orthographicSize * aspect();
        projection = glm::orthoRH_NO(-w, w, -h, h, nearClipPlane, farClipPlane);
    } else {
        projection = glm::perspectiveRH_NO(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
    }
    // Our space looks along +Z; GL's along -Z.
    return projection * glm::scale(glm::mat4(1), glm::vec3(1, 1, -1));
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const {
    const glm::vec3 local = glm::vec3(worldToCameraMatrix() * glm::vec4(world, 1));
    const glm::vec4 clip = projectionMatrix() * glm::vec4(local, 1);
    // In perspective, a point level with the camera has w 0 and cannot be divided; it lands at the
    // viewport's centre.
    const glm::vec2 ndc = std::abs(clip.w) > 1e-12f ? glm::vec2(clip) / clip.w : glm::vec2(0);
    // The returned z is the plain distance ahead, negative behind the camera, not a depth-buffer
    // value.
    return {ndc * 0.5f + 0.5f, local.z};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    const glm::vec3 v = WorldToViewportPoint(world);
    const glm::vec4 r = pixelRect();
    return {r.x + v.x * r.z, r.y + v.y * r.w, v.z};
}

glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 viewport) const {
    const glm::vec2 ndc = glm::vec2(viewport) * 2.0f - 1.0f;
    // In perspective the visible half height grows with distance: 60 degrees at z 10 gives 10 *
    // tan(30°), about 5.77.
    const float halfHeight =
        orthographic ? orthographicSize : viewport.z * std::tan(glm::radians(fieldOfView) * 0.5f);
    const glm::vec3 local(ndc.x * halfHeight * aspect(), ndc.y * halfHeight, viewport.z);
    return transform().position() + transform().rotation() * local;
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
    const glm::vec4 r = pixelRect();
    // Keeps the division defined when the viewport is narrower or lower than one pixel.
    const glm::vec2 v((screen.x - r.x) / std::max(r.z, 1.0f), (screen.y - r.y) / std::max(r.w, 1.0f));
    return ViewportToWorldPoint({v, screen.z});
}

float Camera::UnitsPerPixelAt(float distance) const {
    // Orthographic size 5 on a viewport 1000 pixels high gives 10 / 1000 = 0.01 units per pixel at
    // any distance.
    const float viewHeight =
        orthographic ? 2 * orthographicSize : 2 * distance * std::tan(glm::radians(fieldOfView) * 0.5f);
    return viewHeight / std::max(pixelRect().w, 1.0f);
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
    if (orthographic) {
        return {ScreenToWorldPoint({screen, nearClipPlane}), transform().forward()};
    }
    const glm::vec3 eye = transform().position();
    // Any positive distance would give the same direction, so 1 serves.
    const glm::vec3 direction = glm::normalize(ScreenToWorldPoint({screen, 1.0f}) - eye);
    const float alongForward = glm::dot(direction, transform().forward());
    // Starts the ray on the near plane, not at the eye. A slanted ray travels further to reach it:
    // with near 0.3 and alongForward 0.5, it moves 0.6.
    return {eye + direction * (nearClipPlane / std::max(alongForward, 1e-6f)), direction};
}

}  // namespace marrow
