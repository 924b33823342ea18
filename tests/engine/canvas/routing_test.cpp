/*
 * Sends presses, drags and typed text through the canvas system and checks which control answers
 * and how. The tests build small scenes with the fixture's makers, drive the pointer with calls
 * that run engine frames as they go, and read back counters, control states or the UI system's
 * lists. Elements are placed from the canvas centre with y up, while presses are given from the
 * top-left corner with y down. Listeners write to locals of the test, so a control must not call
 * them once those are gone.
 */
#include <gtest/gtest.h>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/dropdown.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/label.h"
#include "engine/canvas/rect_mask.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/toggle.h"
#include "engine/canvas/toggle_group.h"
#include "engine/canvas/vertical_layout_group.h"
#include "ui_fixture.h"

namespace marrow::testing {
namespace {

using RoutingTest = UiFixture;

// Screen points from the top-left corner for elements placed from the canvas centre (y up).
glm::vec2 At(glm::vec2 fromCentre) {
    // Half of the fixture's default 720 x 1280 screen, so this fits that size alone. At({0, 140})
    // gives {360, 500}.
    return {360 + fromCentre.x, 640 - fromCentre.y};
}

TEST_F(RoutingTest, TheTopmostElementTakesThePress) {
    Object& pages = MakeCanvas("UIRoot", 0);
    Object& dialogs = MakeCanvas("Dialogs", 10);
    int under = 0, later = 0, onTop = 0;
    MakeButton(pages, "under", {0, 0}, {200, 200}, &under);
    MakeButton(pages, "later", {100, 0}, {200, 200}, &later);    // a later sibling is drawn over
    MakeButton(dialogs, "onTop", {200, 0}, {200, 200}, &onTop);  // a higher sorting order is over both
    // The buttons span x -100 to 100, 0 to 200 and 100 to 300. The taps at 50 and 150 each meet
    // two of them, so counts of 1 show that the lower one got nothing.
    Tap(At({-50, 0}));
    Tap(At({50, 0}));
    Tap(At({150, 0}));
    EXPECT_EQ(under, 1);
    EXPECT_EQ(later, 1);
    EXPECT_EQ(onTop, 1);
}

TEST_F(RoutingTest, ABackdropTakesEveryPressMeantForWhatLiesUnder) {
    Object& canvas = MakeCanvas("UIRoot");
    int clicks = 0;
    MakeButton(canvas, "btnPlay", {0, 0}, {200, 100}, &clicks);
    // Anchors from {0, 0} to {1, 1} with no extra size stretch the dialog over the whole canvas.
    Object& dialog = MakeElement(canvas, "Setting", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Image& backdrop = dialog.Add<Image>();
    backdrop.color = {0.231f, 0.184f, 0.290f, 0.6f};
    Tap(At({0, 0}));
    EXPECT_EQ(clicks, 0);
    engine().input().pointer = FromTop(At({0, 0}));
    EXPECT_TRUE(ui().IsPointerOverUi());
    EXPECT_TRUE(ui().ListControls().empty());
    // A canvas group that stops blocking lets presses through.
    dialog.Add<CanvasGroup>().blocksRaycasts = false;
    Tap(At({0, 0}));
    EXPECT_EQ(clicks, 1);
    dialog.SetActive(false);
    // The corner lies outside the button. No frame runs after the pointer is set, so the answer
    // has to come from the input as it stands, not from the last tap.
    engine().input().pointer = FromTop({10, 10});
    EXPECT_FALSE(ui().IsPointerOverUi());
}

TEST_F(RoutingTest, DisabledButtonsDoNotClick) {
    Object& canvas = MakeCanvas("UIRoot");
    int clicks = 0;
    Button& button = MakeButton(canvas, "btnAd", {0, 0}, {200, 100}, &clicks);
    button.interactable = false;
    Tap(At({0, 0}));
    button.interactable = true;
    Object& group = MakeElement(canvas, "pane", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    // The pane fills the canvas, so the button stays at the centre and the same tap aims at it
    // under its new parent.
    button.object().SetParent(&group, false);
    group.Add<CanvasGroup>().interactable = false;
    Tap(At({0, 0}));
    EXPECT_EQ(clicks, 0);
    // The button's own flag is true again, so Disabled comes from the group: a control's state
    // takes in a group above it.
    EXPECT_EQ(button.state(), SelectionState::Disabled);
    group.Get<CanvasGroup>()->interactable = true;
    Tap(At({0, 0}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(RoutingTest, AClickNeedsPressAndReleaseOnTheSameControl) {
    Object& canvas = MakeCanvas("UIRoot");
    int a = 0, b = 0;
    Button& first = MakeButton(canvas, "a", {-150, 0}, {200, 100}, &a);
    MakeButton(canvas, "b", {150, 0}, {200, 100}, &b);
    Press(At({-150, 0}));
    EXPECT_EQ(first.state(), SelectionState::Pressed);
    // Twenty frames are a third of a second, which gives the scale time to settle at its pressed
    // value.
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_NEAR(first.object().Get<RectTransform>()->visualScale, Selectable::kPressedScale,
                1e-3);  // squashed
    MoveTo(At({150, 0}));
    EXPECT_EQ(first.state(), SelectionState::Normal);  // the finger left it
    // The release lands on b, which had no press, while a had the press but not the release.
    // Counts cannot go down, so a sum of 0 means neither clicked.
    Release();
    EXPECT_EQ(a + b, 0);
    // Out and back in before the release still clicks.
    Press(At({-150, 0}));
    // 360 - 400 puts the pointer 40 pixels left of the screen; the press has to be remembered even
    // there.
    MoveTo(At({-400, 0}));
    MoveTo(At({-150, 10}));
    Release();
    EXPECT_EQ(a, 1);
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_NEAR(first.object().Get<RectTransform>()->visualScale, 1, 1e-3);
}

TEST_F(RoutingTest, AScrollViewTakesTheDragPastTheThreshold) {
    Object& canvas = MakeCanvas("UIRoot");
    // The view covers y 200 to -200. Its content is 1200 high, ten rows of 120, which leaves 800
    // units to scroll.
    Object& view = MakeElement(canvas, "list", glm::vec2(0.5f), glm::vec2(0.5f), {0, 0}, {400, 400});
    view.Add<Image>();
    view.Add<RectMask>();
    ScrollRect& scroll = view.Add<ScrollRect>();
    Object& content = MakeElement(view, "content", {0, 1}, {1, 1}, {0, 0}, {0, 1200});
    // With the pivot on the top edge, the content's local y is the height of its top above the
    // view's centre: 200 at rest, more when scrolled down.
    content.Get<RectTransform>()->pivot = {0.5f, 1};
    VerticalLayoutGroup& column = content.Add<VerticalLayoutGroup>();
    column.childForceExpand = true;
    scroll.content = content.Get<RectTransform>();
    // Content that coasted on after the release would spoil the exact distance checked below.
    scroll.inertia = false;
    // Sized once and not grown later, because the buttons keep pointers to its elements.
    std::vector<int> clicks(10, 0);
    // The rows are made 0 wide, so the column has to widen them before a tap can hit one.
    for (int i = 0; i < 10; ++i)
        MakeButton(content, "item" + std::to_string(i), {0, 0}, {0, 120},
                   &clicks[static_cast<std::size_t>(i)]);
    ui().Refresh();
    // The first item sits at the top of the view: rows of 120 from 200 above the centre.
    Tap(At({0, 140}));
    EXPECT_EQ(clicks[0], 1);
    // A small wobble is still a tap.
    Press(At({0, 140}));
    MoveTo(At({0, 145}));
    Release();
    EXPECT_EQ(clicks[0], 2);
    // A drag past the threshold scrolls and clicks nothing.
    Press(At({0, 140}));
    // Twenty pixels cross the threshold, and the scroll view takes the pointer over from the
    // button.
    MoveTo(At({0, 160}));
    MoveTo(At({0, 300}));
    Release();
    EXPECT_EQ(clicks[0], 2);
    // 300 - 140 is 160: the distance counts from the press, including the part that crossed the
    // threshold.
    EXPECT_NEAR(content.transform().localPosition().y - 200, 160, 1e-3);
    EXPECT_GT(scroll.verticalNormalizedPosition(), 0.0f);
    // Item 1, 120 units below item 0, now stands 160 units higher.
    Tap(At({0, 140 - 120 + 160}));
    // Item 1 now spans y 120 to 240 and the view ends at 200, so the tap at 180 hits the part
    // still in sight.
    EXPECT_EQ(clicks[1], 1);
    // Pulled past the end it springs back.
    Press(At({0, 0}));
    MoveTo(At({0, -300}));
    // The pointer has left the view, which ends at -200, but the drag goes on.
    MoveTo(At({0, -600}));
    Release();
    // Release ran one frame, and the content is still out of range: the way back takes time, and
    // it works with inertia off.
    EXPECT_LT(content.transform().localPosition().y, 200);
    for (int i = 0; i < 120; ++i) Frame();
    EXPECT_NEAR(content.transform().localPosition().y, 200, 0.5);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1, 1e-3);
}

TEST_F(RoutingTest, ControlsListNamesWhatAPressWouldReach) {
    Object& root = MakeCanvas("UIRoot");
    Object& ads = MakeCanvas("AdsDummyCanvas", 5000);
    Object& battle = MakeElement(root, "Battle", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Button& setting = MakeButton(battle, "btnSetting", {0, 0}, {88, 88}, nullptr);
    // Replaces the centre anchors from MakeButton. 60 in from the top-right corner is {720 - 60,
    // 60}, the point expected below.
    setting.object().Get<RectTransform>()->SetAnchor(AnchorPresets::TopRight, -60, -60);
    MakeButton(battle, "btnHidden", {0, 0}, {88, 88}, nullptr).object().SetActive(false);
    MakeButton(battle, "btnOff", {0, 200}, {88, 88}, nullptr).interactable = false;
    MakeButton(battle, "btnCovered", {0, 0}, {100, 100}, nullptr);
    // A banner of another canvas, drawn above, covers one button; its own close button lies on it.
    MakeElement(ads, "banner", {0, 0}, {1, 0}, {0, 55}, {0, 110}).Add<Image>();
    MakeButton(ads, "btnClose", {300, -600}, {80, 80}, nullptr);
    // The banner fills the lowest 110 units, y -640 to -530, so the button's centre at -600 lies
    // under it.
    battle.Find("btnCovered")->Get<RectTransform>()->anchoredPosition = {0, -600};
    Object& slider = MakeElement(battle, "slider", glm::vec2(0.5f), glm::vec2(0.5f), {0, 400}, {300, 40});
    slider.Add<Image>();
    slider.Add<Slider>();  // sliders are no controls for the list

    const std::vector<UiControl> controls = ui().ListControls();
    ASSERT_EQ(controls.size(), 2u);
    // The controls of the lower canvas come first, although the ads canvas is drawn above it.
    EXPECT_EQ(controls[0].pathInCanvas, "Battle/btnSetting");
    EXPECT_EQ(controls[0].canvasName, "UIRoot");
    EXPECT_EQ(controls[0].path, "UIRoot/Battle/btnSetting");
    EXPECT_EQ(controls[0].screen, glm::vec2(660, 60));
    EXPECT_EQ(controls[0].size, glm::vec2(88, 88));
    EXPECT_EQ(controls[1].path, "AdsDummyCanvas/btnClose");
    EXPECT_EQ(controls[1].screen, glm::vec2(660, 1240));
}

TEST_F(RoutingTest, TogglesInAGroupKeepOneOn) {
    Object& canvas = MakeCanvas("UIRoot");
    Object& tabs = MakeElement(canvas, "tabs", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    ToggleGroup& group = tabs.Add<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<int> changes(3, 0);
    for (int i = 0; i < 3; ++i) {
        Object& o = MakeElement(tabs, "tab" + std::to_string(i), glm::vec2(0.5f), glm::vec2(0.5f),
                                {-200 + 200 * i, 0}, {150, 80});
        o.Add<Image>();
        Object& check = MakeElement(o, "check", {0, 0}, {1, 1}, {0, 0}, {0, 0});
        Image& mark = check.Add<Image>();
        Toggle& t = o.Add<Toggle>();
        // Set before the listener and the group are attached, so the starting state does not show
        // in the counts.
        t.isOn = i == 0;
        t.graphic = &mark;
        t.onValueChanged.AddListener([&changes, i](bool) { ++changes[static_cast<std::size_t>(i)]; });
        t.SetGroup(&group);
        toggles.push_back(&t);
    }
    Frame();
    EXPECT_FALSE(toggles[1]->graphic->enabled());
    Tap(At({0, 0}));
    EXPECT_FALSE(toggles[0]->isOn);
    EXPECT_TRUE(toggles[1]->isOn);
    EXPECT_TRUE(toggles[1]->graphic->enabled());
    // One tap tells two toggles: tab 1 went on, and the group put tab 0 off. Tab 2 was off already
    // and hears nothing.
    EXPECT_EQ(changes, (std::vector<int>{1, 1, 0}));
    // The one that is on stays on when tapped: a group without switching off always has one.
    Tap(At({0, 0}));
    EXPECT_TRUE(toggles[1]->isOn);
    group.allowSwitchOff = true;
    Tap(At({0, 0}));
    EXPECT_EQ(group.ActiveToggle(), nullptr);
}

TEST_F(RoutingTest, InputFieldTakesDigitsUpToItsLimit) {
    Object& canvas = MakeCanvas("UIRoot");
    Object& field = MakeElement(canvas, "inputId", glm::vec2(0.5f), glm::vec2(0.5f), {0, 0}, {400, 80});
    field.Add<Image>();
    Object& text = MakeElement(field, "Text", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Label& label = text.Add<Label>();
    label.alignment = TextAlignment::MiddleLeft;
    InputField& input = field.Add<InputField>();
    input.textComponent = &label;
    input.contentType = InputContentType::Digits;
    input.characterLimit = 4;
    std::string ended;
    input.onEndEdit.AddListener([&ended](const std::string& s) { ended = s; });
    engine().input().text = "12";
    Frame();
    EXPECT_EQ(input.text(), "");  // typing before a tap goes nowhere
    Tap(At({0, 0}));
    EXPECT_TRUE(input.isFocused());
    // The letter is dropped, which leaves 12. Of 345 in the next frame, 3 and 4 fit the limit and
    // 5 does not.
    engine().input().text = "1a2";
    Frame();
    engine().input().text = "345";
    Frame();
    EXPECT_EQ(input.text(), "1234");
    EXPECT_EQ(label.text, "1234");
    // The caret blinks after the text: the label's 4 glyphs of 32 units start at its left edge.
    Object* caret = text.Find("Caret");
    // The field makes the caret itself, as a child of its label; the test adds no such object.
    ASSERT_NE(caret, nullptr);
    EXPECT_NEAR(caret->Get<RectTransform>()->anchoredPosition.x, 4 * 32, 1e-3);
    // Backspace arrives as a key name, not as typed text, and takes off the last character.
    engine().input().keysPressed = {"backspace"};
    Frame();
    EXPECT_EQ(input.text(), "123");
    // A press elsewhere ends the editing.
    Tap({10, 10});
    EXPECT_FALSE(input.isFocused());
    EXPECT_EQ(ended, "123");
}

TEST_F(RoutingTest, DropdownListsItsOptionsAboveEverything) {
    Object& canvas = MakeCanvas("UIRoot");
    Object& o = MakeElement(canvas, "level", glm::vec2(0.5f), glm::vec2(0.5f), {0, 0}, {300, 60});
    o.Add<Image>();
    Object& caption = MakeElement(o, "Label", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Dropdown& dropdown = o.Add<Dropdown>();
    dropdown.captionText = &caption.Add<Label>();
    dropdown.options = {{"普通"}, {"挑战"}, {"编辑"}};
    int chosen = -1;
    dropdown.onValueChanged.AddListener([&chosen](int v) { chosen = v; });
    Frame();
    EXPECT_EQ(dropdown.captionText->text, "普通");
    Tap(At({0, 0}));
    ASSERT_TRUE(dropdown.isShown());
    std::vector<std::string> paths;
    for (const UiControl& c : ui().ListControls()) paths.push_back(c.pathInCanvas);
    // The list covers the dropdown itself with its blocker, so only the list's buttons are reachable.
    EXPECT_EQ(paths, (std::vector<std::string>{"Dropdown List/Blocker", "Dropdown List/List/Item 0: 普通",
                                               "Dropdown List/List/Item 1: 挑战",
                                               "Dropdown List/List/Item 2: 编辑"}));
    // The dropdown ends at -30, the first row takes the next 60, and 30 more reach the middle of
    // the second, at -120.
    Tap(At({0, -30 - 60 - 30}));  // the second row below the dropdown
    EXPECT_FALSE(dropdown.isShown());
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(dropdown.captionText->text, "挑战");
}

TEST_F(RoutingTest, ALongDropdownListIsCutToFitAndScrollsToTheChoice) {
    Object& canvas = MakeCanvas("UIRoot");
    Object& o = MakeElement(canvas, "level", glm::vec2(0.5f), glm::vec2(0.5f), {0, 0}, {300, 60});
    o.Add<Image>();
    Dropdown& dropdown = o.Add<Dropdown>();
    for (int n = 1; n <= 150; ++n) dropdown.options.push_back({std::to_string(n)});
    // Index 99 is the option with the text 100, as the texts start at 1.
    dropdown.SetValueWithoutNotify(99);
    int chosen = -1;
    dropdown.onValueChanged.AddListener([&chosen](int v) { chosen = v; });
    Frame();
    Tap(At({0, 0}));
    ASSERT_TRUE(dropdown.isShown());
    // 610 units below the dropdown, less the margin: nine whole rows of 60 show, the choice among them.
    std::vector<UiControl> rows;
    for (const UiControl& c : ui().ListControls()) {
        if (c.pathInCanvas.starts_with("Dropdown List/List/Content/Item ")) rows.push_back(c);
    }
    // Rows scrolled out of sight cannot be pressed and so are not listed. Nine rows take 540
    // units; a tenth would need 600.
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(),
                            [](const UiControl& c) { return c.pathInCanvas.ends_with("Item 99: 100"); }));
    // screen.y runs downwards from the top, so a row's centre plus half its height is its lower
    // edge.
    for (const UiControl& c : rows) EXPECT_LE(c.screen.y + c.size.y * 0.5f, 1280 - Dropdown::kListMargin);
    Tap(rows.front().screen);
    EXPECT_FALSE(dropdown.isShown());
    // Which row is first depends on the scrolling, so the index is read from its name: "Item 99:
    // 100" has 100 after the last space, and 100 - 1 is 99.
    EXPECT_EQ(chosen,
              std::stoi(rows.front().pathInCanvas.substr(rows.front().pathInCanvas.rfind(' ') + 1)) - 1);
}

TEST_F(RoutingTest, SlidersFollowTheFingerInTheirDirection) {
    Object& canvas = MakeCanvas("UIRoot");
    struct Row {
        SliderDirection direction;
        glm::vec2 size;
        glm::vec2 press;  // from the slider's centre, y up
        float value;
    };
    // On a length of 400, a press 100 right of the centre lies at (200 + 100) / 400 = 0.75 from
    // the left and 0.25 from the right. 100 below the centre is 0.25 from the bottom and 0.75 from
    // the top.
    const Row rows[] = {
        {SliderDirection::LeftToRight, {400, 40}, {100, 0}, 0.75f},
        {SliderDirection::RightToLeft, {400, 40}, {100, 0}, 0.25f},
        {SliderDirection::BottomToTop, {40, 400}, {0, -100}, 0.25f},
        {SliderDirection::TopToBottom, {40, 400}, {0, -100}, 0.75f},
    };
    for (const Row& r : rows) {
        Object& o = MakeElement(canvas, "volume", glm::vec2(0.5f), glm::vec2(0.5f), {0, 0}, r.size);
        o.Add<Image>();
        Object& fill = MakeElement(o, "fill", {0, 0}, {1, 1}, {0, 0}, {0, 0});
        Slider& slider = o.Add<Slider>();
        slider.direction = r.direction;
        slider.fillRect = fill.Get<RectTransform>();
        float told = -1;
        slider.onValueChanged.AddListener([&told](float v) { told = v; });
        Press(At(r.press));
        EXPECT_NEAR(slider.value(), r.value, 1e-4) << static_cast<int>(r.direction);
        EXPECT_NEAR(told, r.value, 1e-4);
        // Dragged past its end, it stops at the end.
        MoveTo(At(r.press * 10.0f));
        Release();
        // The pointer went 1000 right or 1000 down, to the full end for these two directions and
        // to the empty end for the others.
        const float end =
            r.direction == SliderDirection::LeftToRight || r.direction == SliderDirection::TopToBottom ? 1
                                                                                                       : 0;
        EXPECT_NEAR(slider.value(), end, 1e-4);
        ui().Refresh();
        const UiRect bar = fill.Get<RectTransform>()->ScreenBounds();
        // Comparing areas serves both orientations: a full bar covers 400 x 40 = 16000, an empty
        // one 0, whichever side shrinks.
        EXPECT_NEAR(bar.width * bar.height, end * r.size.x * r.size.y, 1e-2);
        // The next slider takes the same spot, and this one's listener points at told, which ends
        // with this pass.
        Object::Destroy(&o);
        Frame();
    }
}

TEST_F(RoutingTest, ACanvasBoundToACameraStandsInTheWorldAndStillTakesPresses) {
    // A bare object will do, since the lookup below takes no notice of it.
    Object& camera = engine().activeScene().CreateObject("Main Camera");
    // A camera at the origin looking along +z, with 0.01 world units a pixel at the canvas's plane.
    Canvas::SetPlacementLookup([](const Object&, float distance, glm::vec2, CanvasPlacement& placement) {
        placement.center = {0, 0, distance};
        placement.unitsPerPixel = 0.01f;
        return true;
    });
    Object& root = MakeCanvas("UIRoot");
    root.Get<Canvas>()->SetCamera(&camera);
    int clicks = 0;
    Button& button = MakeButton(root, "btnStart", {100, 200}, {200, 100}, &clicks);
    ui().Refresh();
    const glm::vec3 world = button.transform().position();
    // 100 and 200 units at 0.01 each give 1 and 2; z is the distance that the canvas hands to the
    // lookup.
    EXPECT_NEAR(world.x, 1.0f, 1e-4);
    EXPECT_NEAR(world.y, 2.0f, 1e-4);
    EXPECT_NEAR(world.z, 100.0f, 1e-4);
    Tap(At({100, 200}));
    EXPECT_EQ(clicks, 1);
    // The lookup is static and would otherwise stay in force for tests run later in the same
    // process.
    Canvas::SetPlacementLookup({});
}

// --- templates ---

class Receiver : public Component {
public:
    // The template names the component by this string, so the two must match.
    static constexpr std::string_view kTypeName = "Test.Receiver";
    static void Describe(Describer<Receiver>& d) {
        d.Message("OnBtnOk", &Receiver::OnBtnOk).Message("OnSound", &Receiver::OnSound);
    }
    void OnBtnOk() { ++clicks; }
    void OnSound(bool on) { sound = on; }
    int clicks = 0;
    // Starts true, so that the false sent by the toggle can be told from no message at all.
    bool sound = true;
};

TEST_F(RoutingTest, TemplatesBindActionsAndNamePresets) {
    // Has to come before Instantiate, which finds the component by its type name.
    Registry::Add<Receiver>();
    // The target "@" leads to the page's root, where the receiver sits, and not to the button or
    // toggle that sends the message.
    WriteAsset("pages/setting.json", R"({
      "name": "Setting",
      "components": [ {"type": "RectTransform", "anchors": "StretchAll", "sizeDelta": [0, 0]},
                      {"type": "Test.Receiver"} ],
      "children": [
        {"name": "btnOk", "components": [
           {"type": "RectTransform", "anchors": "BottonCenter", "anchoredPosition": [0, 200], "sizeDelta": [240, 100]},
           {"type": "Image", "color": "#4CC95B"},
           {"type": "Button", "onClick": [{"target": "@", "message": "OnBtnOk"}]} ],
         "children": [ {"name": "label", "components": [
           {"type": "RectTransform", "anchors": "StretchAll", "sizeDelta": [0, 0]},
           {"type": "Label", "text": "确定", "alignment": "MiddleCenter", "fontSize": 40}]} ]},
        {"name": "toggleSound", "components": [
           {"type": "RectTransform", "anchors": "TopLeft", "pivotPreset": "TopLeft", "anchoredPosition": [20, -100],
            "sizeDelta": [120, 80]},
           {"type": "Image"},
           {"type": "Toggle", "onValueChanged": [{"target": "@", "message": "OnSound"}]} ]}
      ]})");
    Object& canvas = MakeCanvas("UIRoot");
    Object& page = engine().Instantiate("pages/setting", &canvas);
    // btnOk is centred 200 above the bottom edge. The toggle hangs by its top-left corner at 20
    // across and 100 down, so the middle of its 120 x 80 is {80, 140}.
    Tap({360, 1280 - 200});
    Tap({80, 140});
    const Receiver& receiver = *page.Get<Receiver>();
    EXPECT_EQ(receiver.clicks, 1);
    EXPECT_FALSE(receiver.sound);
    EXPECT_EQ(ui().ListTexts(), std::vector<std::string>{"确定"});

    WriteAsset("pages/broken.json", R"({"name": "Broken", "components": [
        {"type": "RectTransform", "anchors": "Sideways"}]})");
    try {
        engine().Instantiate("pages/broken", &canvas);
        FAIL() << "an unknown preset must be an error";
    } catch (const AssetError& e) {
        // The error has to name both the file and the bad value, so that a mistake in a template
        // can be found.
        EXPECT_NE(std::string(e.what()).find("pages/broken.json"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("Sideways"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace marrow::testing
