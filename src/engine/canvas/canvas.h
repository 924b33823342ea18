// A canvas: the root of a tree of UI elements that is drawn into one draw list.
//
// A canvas on an object with no canvas above it is a root canvas: it covers the screen (or, with a
// CanvasScaler, the centred play area) in screen space, drawn over the 3D view. It may be bound to a
// scene camera; its elements are then also placed in the world in front of that camera, so world and
// screen points convert with the camera, while drawing and pointer tests stay in screen pixels.
//
// A canvas nested in another draws as part of it, unless overrideSorting gives it a sorting order
// of its own (a page above other pages). Draw lists and pointer tests go by sorting order, higher on
// top, then by order in the hierarchy, later on top.
#pragma once

#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <span>
#include <string_view>
#include <utility>

#include "engine/canvas/rect_transform.h"
#include "engine/scene/component.h"
#include "engine/scene/type_info.h"

namespace marrow {

class CanvasScaler;

enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

std::span<const std::pair<std::string_view, CanvasRenderMode>> EnumEntries(CanvasRenderMode);

// Where the screen lies in the world for a camera: the world pose of the screen's centre at the
// canvas's plane distance, and the world size of one pixel there.
struct CanvasPlacement {
    glm::vec3 center{0};
    glm::quat rotation{1, 0, 0, 0};
    float unitsPerPixel = 1;
};

class Canvas : public Component {
public:
    static constexpr std::string_view kTypeName = "Canvas";
    static void Describe(Describer<Canvas>& d);

    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    bool overrideSorting = false;  // nested canvases only
    Ref<Object> worldCamera;       // the camera of ScreenSpaceCamera
    float planeDistance = 100;     // world units in front of the camera

    // The camera's placement is known to the renderer: it installs this so a bound canvas can stand in
    // the world. False when the object is no camera.
    using PlacementLookup = std::function<bool(const Object& camera, float planeDistance, glm::vec2 screen,
                                               CanvasPlacement& placement)>;
    static void SetPlacementLookup(PlacementLookup lookup);

    bool isRootCanvas() const;
    // The root canvas this one belongs to (itself for a root).
    Canvas* rootCanvas();
    // Canvas units to screen pixels of the root canvas, from its scaler (1 without).
    float scaleFactor() const { return scaleFactor_; }
    // The screen area the root canvas covers, in pixels.
    UiRect screenArea() const { return area_; }
    // Sorting order used for drawing and pointer tests.
    int effectiveSortingOrder();

    // Binds the canvas to a camera object (nullptr: back to an overlay).
    void SetCamera(Object* camera);

    // Places the root canvas over the screen; the UI system calls it each pass.
    void PlaceRoot(glm::vec2 screen);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float scaleFactor_ = 1;
    UiRect area_;
};

}  // namespace marrow
