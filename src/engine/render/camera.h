// A camera: looks along its object's forward axis (+Z, left-handed, Y up) and draws the renderers
// whose object layer is in its culling mask into its viewport.
//
// Screen points are pixels from the bottom-left corner of the screen, with z the distance in front
// of the camera along its forward axis (world units). Viewport points are 0 to 1 across the
// camera's viewport. Cameras draw in order of depth (lowest first); each clears as its flags say.
#pragma once

#include <glm/glm.hpp>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/ray.h"
#include "engine/scene/component.h"
#include "engine/scene/type_info.h"

namespace marrow {

enum class CameraClear { Color, Depth, Nothing };
std::span<const std::pair<std::string_view, CameraClear>> EnumEntries(CameraClear);

class Camera : public Component {
public:
    static constexpr std::string_view kTypeName = "Camera";
    // The tag that marks the main camera.
    static constexpr std::string_view kMainCameraTag = "MainCamera";
    static void Describe(Describer<Camera>& d);

    bool orthographic = true;
    float orthographicSize = 5;  // half the visible height, world units
    float fieldOfView = 60;      // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;
    CameraClear clearFlags = CameraClear::Color;
    glm::vec4 backgroundColor{0.19f, 0.3f, 0.47f, 1};
    int cullingMask = -1;        // bit n set: draws layer n
    glm::vec4 rect{0, 0, 1, 1};  // viewport x, y, width, height as parts of the screen

    // The first enabled camera tagged "MainCamera" (lowest depth first), or nullptr.
    static Camera* main();
    // Every enabled camera on an active object, in order of depth (stable by enabling order).
    static std::vector<Camera*> AllByDepth();

    glm::vec4 pixelRect() const;  // x, y, width, height in screen pixels
    float aspect() const;
    // World to the camera's own space (left-handed: +Z ahead).
    glm::mat4 worldToCameraMatrix() const;
    // The camera's space to GL clip space (right-handed; the Z flip is included).
    glm::mat4 projectionMatrix() const;
    // World to GL clip space.
    glm::mat4 viewProjection() const { return projectionMatrix() * worldToCameraMatrix(); }

    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
    glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
    glm::vec3 ViewportToWorldPoint(glm::vec3 viewport) const;
    Ray ScreenPointToRay(glm::vec2 screen) const;
    // World units that one screen pixel spans at this distance ahead (for a canvas standing in
    // front of the camera).
    float UnitsPerPixelAt(float distance) const;
    Ray ScreenPointToRay(glm::vec3 screen) const { return ScreenPointToRay(glm::vec2(screen)); }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace marrow
