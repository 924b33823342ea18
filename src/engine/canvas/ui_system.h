// The canvas system of one engine: lays out every canvas, fills their draw lists, and routes the
// pointer to UI elements.
//
// Each pass walks every root canvas top-down in hierarchy order: it places the root over the screen
// (CanvasScaler), lays out each element against its parent, applies layout groups, and collects the
// graphics in drawing order with the canvas group alpha, clip rectangle and mask depth in force.
// Pointer tests look at that list from the top: the highest sorting order first, and within a canvas
// the element drawn last first.
//
// Pointer routing runs as an early system of the engine, before the components' frame steps:
//   press    the element under the pointer is found; the nearest object at or above it that listens
//            for presses gets OnPointerDown; the selection moves to it (or to nothing)
//   move     past the drag threshold, the nearest drag listener begins a drag; if that is not the
//            pressed object, the press is cancelled (a scroll view takes a drag that began on a button)
//   release  the pressed object gets OnPointerUp, and OnPointerClick when the release is over the
//            same click listener that the press found; a drag ends
// A graphic with raycastTarget takes the press even when nothing above it listens: a dialog's
// backdrop thereby takes every press meant for what lies under it.
//
// The screen size in pixels is set each frame by the stage, from the host's Screen (SetScreenSize);
// it is 720 x 1280 until then.
#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/canvas/pointer_event.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/draw_list.h"
#include "engine/scene/input.h"
#include "engine/scene/ref.h"

namespace marrow {

class Canvas;
class Engine;
class Graphic;
class Object;
class Selectable;

struct UiHit {
    Ref<Object> object;
    Graphic* graphic = nullptr;  // valid until the next pass
    int sortingOrder = 0;
};

// A control as the test driver sees it.
struct UiControl {
    Ref<Object> object;
    std::string path;          // from the scene root: "UIRoot/Battle/btnSetting"
    std::string pathInCanvas;  // below the root canvas's object: "Battle/btnSetting"
    std::string canvasName;    // the root canvas's object
    glm::vec2 screen{0};       // centre, pixels from the top-left corner
    glm::vec2 size{0};         // pixels
};

class UiSystem {
public:
    static constexpr float kDragThresholdPixels = 10;
    static constexpr glm::vec2 kDefaultScreen{720, 1280};

    // The current engine's system, made and installed on first use.
    static UiSystem& Get();
    // The current engine's system if it has one.
    static UiSystem* Find();

    explicit UiSystem(Engine& engine);
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    void SetScreenSize(glm::vec2 pixels) { screen_ = pixels; }
    glm::vec2 screenSize() const { return screen_; }

    // Lays out every canvas now (each query below does so first).
    void Refresh();
    // One draw list per canvas with a sorting order of its own, lowest order first.
    const std::vector<CanvasDrawList>& BuildDrawLists();

    // Every raycast target under a screen point (pixels from the bottom-left), topmost first.
    std::vector<UiHit> RaycastAll(glm::vec2 screen);
    // Whether the pointer is over a raycast target (of the subtree of `under`, when given).
    bool IsPointerOverUi(const Object* under = nullptr);
    bool IsPointOverUi(glm::vec2 screen, const Object* under = nullptr);

    // Every enabled, interactable button, toggle, dropdown and input field that a press at its centre
    // would reach now, in drawing order.
    std::vector<UiControl> ListControls();
    // The texts of every label drawn on screen, in drawing order.
    std::vector<std::string> ListTexts();

    // The selected object (an input field being edited), or none.
    Object* selected() const { return selected_.get(); }
    void Select(Object* object);

    float dragThreshold = kDragThresholdPixels;

    // Routes this frame's pointer input; the early system calls it.
    void RoutePointer(const Input& input);

    // Kept by the components themselves.
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    void AddSelectable(Selectable& selectable);
    void RemoveSelectable(Selectable& selectable);

private:
    struct Entry;
    struct Pass;
    struct Context;
    void Visit(Object& object, Context context, int passIndex, const UiRect& parentRect,
               const glm::mat4& parentScreen, const glm::mat4& parentDraw);
    // The raycast targets under a point, topmost first, by the last pass.
    std::vector<UiHit> Hits(glm::vec2 screen) const;
    void Press(glm::vec2 position);
    void Move(glm::vec2 position);
    void Release(glm::vec2 position);
    void Hover(Object* hit, PointerEvent& event);
    PointerEvent MakeEvent(glm::vec2 position, Object* hit) const;

    Engine& engine_;
    int systemId_ = 0;
    glm::vec2 screen_ = kDefaultScreen;
    std::vector<Canvas*> canvases_;
    std::vector<Selectable*> selectables_;
    std::vector<Pass> passes_;
    std::vector<CanvasDrawList> drawLists_;

    // Pointer state.
    bool pressed_ = false;
    bool dragging_ = false;
    glm::vec2 pressPosition_{0}, lastPosition_{0};
    double pressTime_ = 0;
    Ref<Object> pressObject_;  // took OnPointerDown (or, listening for none, the click)
    Ref<Object> clickObject_;  // the click listener found at the press
    Ref<Object> dragObject_;
    std::vector<Ref<Object>> hovered_;
    Ref<Object> selected_;
};

// Shorthands for the current engine's canvas system.
bool IsPointerOverUi();

}  // namespace marrow
