/*
 * Works out which canvas heads a nested tree, its sorting order, and the pose and size of a root
 * canvas. Enabling and disabling add the canvas to UiSystem and remove it again. PlaceRoot takes
 * the screen size, lets an enabled CanvasScaler choose area and scale, then writes the transform
 * and lays out the rectangle. The camera pose comes from one lookup function shared by all
 * canvases, set through SetPlacementLookup.
 */
#include "engine/canvas/canvas.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/ui_system.h"
#include "engine/scene/object.h"

namespace marrow {
namespace {
Canvas::PlacementLookup& Placement() {
    static Canvas::PlacementLookup lookup;
    return lookup;
}
}  // namespace

std::span<const std::pair<std::string_view, CanvasRenderMode>> EnumEntries(CanvasRenderMode) {
    static constexpr std::pair<std::string_view, CanvasRenderMode> kEntries[] = {
        {"ScreenSpaceOverlay", CanvasRenderMode::ScreenSpaceOverlay},
        {"ScreenSpaceCamera", CanvasRenderMode::ScreenSpaceCamera},
    };
    return kEntries;
}

void Canvas::Describe(Describer<Canvas>& d) {
    d.Field("renderMode", &Canvas::renderMode)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("overrideSorting", &Canvas::overrideSorting)
        .Field("worldCamera", &Canvas::worldCamera)
        .Field("planeDistance", &Canvas::planeDistance);
}

void Canvas::SetPlacementLookup(PlacementLookup lookup) {
    Placement() = std::move(lookup);
}

bool Canvas::isRootCanvas() const {
    for (Object* p = object().parent(); p != nullptr; p = p->parent()) {
        if (Canvas* c = p->Get<Canvas>(); c != nullptr && c->enabled()) return false;
    }
    return true;
}

// Keeps overwriting root on the way up, so the topmost enabled canvas wins; disabled ones in
// between are passed over.
Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (Object* p = object().parent(); p != nullptr; p = p->parent()) {
        if (Canvas* c = p->Get<Canvas>(); c != nullptr && c->enabled()) root = c;
    }
    return root;
}

// A nested canvas without overrideSorting takes the order of its nearest enabled ancestor canvas,
// recursively: under a canvas that overrides with 5, itself below a root with 0, the result is 5.
int Canvas::effectiveSortingOrder() {
    if (isRootCanvas() || overrideSorting) return sortingOrder;
    for (Object* p = object().parent(); p != nullptr; p = p->parent()) {
        if (Canvas* c = p->Get<Canvas>(); c != nullptr && c->enabled()) return c->effectiveSortingOrder();
    }
    return sortingOrder;
}

void Canvas::SetCamera(Object* camera) {
    worldCamera = camera;
    renderMode =
        camera != nullptr ? CanvasRenderMode::ScreenSpaceCamera : CanvasRenderMode::ScreenSpaceOverlay;
}

void Canvas::OnEnable() {
    UiSystem::Get().AddCanvas(*this);
}

void Canvas::OnDisable() {
    if (UiSystem* ui = UiSystem::Find()) ui->RemoveCanvas(*this);
}

void Canvas::PlaceRoot(glm::vec2 screen) {
    RectTransform* own = object().Get<RectTransform>();
    RectTransform& rt = own != nullptr ? *own : object().Add<RectTransform>();
    CanvasScaler::Fit fit = CanvasScaler::Fit{{0, 0, screen.x, screen.y}, 1};
    if (const CanvasScaler* scaler = object().Get<CanvasScaler>(); scaler != nullptr && scaler->enabled())
        fit = scaler->Compute(screen);
    scaleFactor_ = fit.scale;
    area_ = fit.area;

    // Layout works in unscaled units: a 1920 x 1080 area at scale 2 gives a size of 960 x 540,
    // which screenMatrix scales back up. With pivot (0.5, 0.5) and the area at the origin, pivotPx
    // is (960, 540).
    const glm::vec2 size = glm::vec2(area_.width, area_.height) / scaleFactor_;
    const glm::vec2 pivotPx = area_.min() + rt.pivot * glm::vec2(area_.width, area_.height);
    const glm::mat4 screenMatrix = glm::scale(glm::translate(glm::mat4(1), glm::vec3(pivotPx, 0)),
                                              glm::vec3(scaleFactor_, scaleFactor_, 1));
    // The world pose of the root: screen pixels in an overlay, a plane before the camera when bound.
    Transform& t = transform();
    CanvasPlacement placement;
    Object* camera = worldCamera.get();
    // Without a camera, a lookup or a successful result, the canvas gets the overlay pose even
    // though renderMode stays ScreenSpaceCamera.
    if (renderMode == CanvasRenderMode::ScreenSpaceCamera && camera != nullptr && Placement() &&
        Placement()(*camera, planeDistance, screen, placement)) {
        // Measured from the screen centre, so a pivot at that centre lands exactly on
        // placement.center.
        const glm::vec3 offset = glm::vec3(pivotPx - screen * 0.5f, 0) * placement.unitsPerPixel;
        t.SetPosition(placement.center + placement.rotation * offset);
        t.SetRotation(placement.rotation);
        t.SetLocalScale(glm::vec3(scaleFactor_ * placement.unitsPerPixel));
    } else {
        t.SetLocalPosition(glm::vec3(pivotPx, 0));
        t.SetLocalRotation(glm::quat(1, 0, 0, 0));
        t.SetLocalScale(glm::vec3(scaleFactor_, scaleFactor_, 1));
    }
    rt.anchoredPosition = glm::vec2(0);
    rt.sizeDelta = size;
    rt.LayoutAsRoot(size, screenMatrix);
}

}  // namespace marrow
