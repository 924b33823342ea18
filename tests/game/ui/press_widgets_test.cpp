// The two press handlers, driven by the engine's pointer over a picture that takes presses: no page
// of the game carries either, so this is where they run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/ui_system.h"
#include "engine/stage/stage.h"
#include "game/core/statics.h"
#include "game/ui/long_press_button.h"
#include "game/ui/long_press_or_click_event_trigger.h"
#include "support/test_engine.h"

namespace {

using Morvane::UI::LongPressButton;
using Morvane::UI::LongPressOrClickEventTrigger;

constexpr double kFrame = 0.05;  // s
const glm::vec2 kCentre{360, 640};

class PressWidgetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Morvane::GameStatics::ResetAll();
        marrow::RegisterEngineComponents();
        marrow::Object& canvas = t.engine->activeScene().CreateObject("canvas");
        canvas.Add<marrow::RectTransform>();
        canvas.Add<marrow::Canvas>();
        button = &canvas.CreateChild("button");
        button->Add<marrow::RectTransform>().sizeDelta = {200, 100};
        button->Add<marrow::Image>().raycastTarget = true;
        marrow::UiSystem::Get().SetScreenSize({720, 1280});
    }
    void TearDown() override { Morvane::GameStatics::ResetAll(); }

    void Press(glm::vec2 at = kCentre) {
        marrow::Input& in = t.engine->input();
        in.pointer = at;
        in.pointerPressed = in.pointerHeld = true;
        t.Frame(kFrame);
    }
    void Hold(double seconds) { t.Run(seconds, kFrame); }
    void MoveTo(glm::vec2 at) {
        t.engine->input().pointer = at;
        t.Frame(kFrame);
    }
    void Release() {
        marrow::Input& in = t.engine->input();
        in.pointerReleased = true;
        in.pointerHeld = false;
        t.Frame(kFrame);
    }

    marrow::testing::TestEngine t;
    marrow::Object* button = nullptr;
};

// What a click-or-long-press handler tells, in order; "pressing" once however many frames it lasts.
struct Heard {
    std::vector<std::string> calls;
    void Note(const char* call) {
        if (calls.empty() || calls.back() != call || std::string(call) != "pressing")
            calls.emplace_back(call);
    }
    void Listen(LongPressOrClickEventTrigger& trigger) {
        trigger.onLongPressing.AddListener([this] { Note("pressing"); });
        trigger.onLongPress.AddListener([this] { Note("long"); });
        trigger.onLongPressBreak.AddListener([this] { Note("break"); });
        trigger.onClick.AddListener([this] { Note("click"); });
    }
};

TEST_F(PressWidgetsTest, ATapClicksAndAHeldPressBecomesALongPress) {
    auto& trigger = button->Add<LongPressOrClickEventTrigger>();
    Heard heard;
    heard.Listen(trigger);
    Press();
    Hold(0.3);
    Release();
    // Up, then the click, then the finger leaving as it lifts: each breaks the press.
    EXPECT_EQ(heard.calls, (std::vector<std::string>{"pressing", "break", "click", "break", "break"}));

    heard.calls.clear();
    Press();
    Hold(trigger.durationThreshold + 0.2);
    EXPECT_EQ(trigger.GetLongPressProgress(), 0);
    Release();
    EXPECT_EQ(heard.calls, (std::vector<std::string>{"pressing", "long", "break", "break", "break"}));

    // The finger slides off before the threshold: the press breaks and never becomes long.
    heard.calls.clear();
    Press();
    Hold(0.5);
    EXPECT_GT(trigger.GetLongPressProgress(), 0.2f);
    MoveTo({20, 20});
    Hold(trigger.durationThreshold);
    Release();
    EXPECT_EQ(heard.calls, (std::vector<std::string>{"pressing", "break", "break"}));  // exit, up
}

TEST_F(PressWidgetsTest, TheRepeatButtonRepeatsWhileHeldAndEndsOnRelease) {
    auto& repeat = button->Add<LongPressButton>();
    int begins = 0, repeats = 0, starts = 0, ends = 0;
    repeat.onPressBegin.AddListener([&] { ++begins; });
    repeat.onPressing.AddListener([&] { ++repeats; });
    repeat.onStartPress.AddListener([&] { ++starts; });
    repeat.onEndPress.AddListener([&] { ++ends; });
    Press();
    Hold(1.9);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(repeats, 0);  // still within the hold time
    Hold(0.2);
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(repeats, 1);
    Hold(1.0);  // gaps of 0.5 and 0.4 s, each plus a frame
    EXPECT_EQ(repeats, 3);
    Release();
    EXPECT_EQ(ends, 1);
    Hold(1.0);
    EXPECT_EQ(repeats, 3);
    EXPECT_FALSE(repeat.isPressing);
}

}  // namespace
