// What the canvas tests share: a clock stepped by hand, a font of fixed square glyphs, an engine with
// an empty scene, and functions that build elements and move the pointer.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/image.h"
#include "engine/canvas/register_canvas.h"
#include "engine/canvas/ui_assets.h"
#include "engine/canvas/ui_system.h"
#include "engine/scene/engine.h"
#include "support/box_font.h"
#include "support/test_engine.h"

namespace marrow::testing {

// UiSystem and UiAssets are reached through statics that outlast a test, so the constructor sets
// the screen size and default font afresh.
class UiFixture : public ::testing::Test {
public:
    ~UiFixture() override {
        // The default font points at the member font_, so it has to be let go before the members
        // are destroyed.
        UiAssets::Reset();
        std::error_code ignored;
        std::filesystem::remove_all(assetsDir_, ignored);
    }

protected:
    // The process id and test name in the folder keep tests that run side by side out of each
    // other's files.
    explicit UiFixture(glm::vec2 screen = {720, 1280})
        : assetsDir_(std::filesystem::temp_directory_path() /
                     ("marrow_ui_" + std::to_string(::getpid()) + "_" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name())),
          engine_(clock_, 1, MakeAssets()) {
        RegisterCanvasComponents();
        UiAssets::SetDefaultFont(&font_);
        engine_.NewScene("test");
        UiSystem::Get().SetScreenSize(screen);
    }

    // Runs while engine_ is being initialised, before the constructor's body, so it may use only
    // members declared above engine_, such as assetsDir_.
    Assets MakeAssets() {
        std::filesystem::create_directories(assetsDir_);
        return Assets({assetsDir_});
    }
    void WriteAsset(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((assetsDir_ / path).parent_path());
        std::ofstream(assetsDir_ / path) << text;
    }

    UiSystem& ui() { return UiSystem::Get(); }
    Engine& engine() { return engine_; }

    void Frame(double seconds = 1.0 / 60) {
        // Time moves before the step, so that the step sees this frame's seconds as passed.
        clock_.seconds += seconds;
        engine_.Step();
    }
    // Pointer positions are given from the top-left corner, as the driver gives them.
    glm::vec2 FromTop(glm::vec2 p) const { return {p.x, UiSystem::Get().screenSize().y - p.y}; }
    void Press(glm::vec2 topLeft) {
        Input& in = engine_.input();
        in.pointer = FromTop(topLeft);
        // pointerHeld stays set through later MoveTo calls until Release clears it, which is what
        // makes a drag.
        in.pointerPressed = in.pointerHeld = true;
        Frame();
    }
    void MoveTo(glm::vec2 topLeft) {
        engine_.input().pointer = FromTop(topLeft);
        Frame();
    }
    void Release() {
        Input& in = engine_.input();
        // The position is left alone: the release happens wherever the pointer was last put.
        in.pointerReleased = true;
        in.pointerHeld = false;
        Frame();
    }
    void Tap(glm::vec2 topLeft) {
        Press(topLeft);
        Release();
    }

    Object& MakeCanvas(const std::string& name, int sortingOrder = 0) {
        Object& o = engine_.activeScene().CreateObject(name);
        o.Add<RectTransform>();
        o.Add<CanvasScaler>();
        o.Add<Canvas>().sortingOrder = sortingOrder;
        return o;
    }
    // Size adds to the span of the anchors: {0, 1} to {1, 1} with {0, 1200} is as wide as the
    // parent and 1200 high.
    Object& MakeElement(Object& parent, const std::string& name, glm::vec2 anchorMin, glm::vec2 anchorMax,
                        glm::vec2 position, glm::vec2 size) {
        Object& o = parent.CreateChild(name);
        RectTransform& rt = o.Add<RectTransform>();
        rt.anchorMin = anchorMin;
        rt.anchorMax = anchorMax;
        rt.anchoredPosition = position;
        rt.sizeDelta = size;
        return o;
    }
    // A button centred at a point of its parent (from the parent's centre, y up), counting clicks.
    Button& MakeButton(Object& parent, const std::string& name, glm::vec2 position, glm::vec2 size,
                       int* clicks) {
        Object& o = MakeElement(parent, name, glm::vec2(0.5f), glm::vec2(0.5f), position, size);
        o.Add<Image>();
        Button& b = o.Add<Button>();
        // The listener keeps the bare pointer, so the counter has to live as long as the button
        // can be clicked. Null means no counting.
        if (clicks != nullptr) b.onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }

    ManualClock clock_;
    BoxFont font_;
    std::filesystem::path assetsDir_;
    // Declared last, as it is built from clock_ and assetsDir_; it is also destroyed first, while
    // they still exist.
    Engine engine_;
};

}  // namespace marrow::testing
