/*
 * Drives the page manager with pages built from a test template that counts the notices and
 * messages reaching it. The fixture builds a UI root with one template per page id and switches it
 * on; the tests then open, close and message pages and read back counters and canvas sorting
 * orders. Other cases cover the money text, a root with a null template and the placing of an icon
 * beside a label.
 */
#include "game/ui/ui_mgr.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/canvas/label.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/ui_system.h"
#include "engine/stage/stage.h"
#include "game/core/statics.h"
#include "game/ui/ui_event.h"
#include "support/blank_pages.h"
#include "support/test_engine.h"

namespace {

using Morvane::UIMgr;
using Morvane::UIPageId;

// Counts its notices and the UI messages it takes.
class TestPage : public Morvane::UI::UIBasePage {
public:
    static constexpr std::string_view kTypeName = "Test.Page";
    // Binds the message name to the handler; the SendMsg(ON_ADD_STEP) below is counted through it.
    static void Describe(marrow::Describer<TestPage>& d) { d.Message("OnAddStep", &TestPage::OnAddStep); }
    void OnOpen() override { ++opens; }
    void OnClose() override { ++closes; }
    void OnAddStep() { ++messages; }
    int opens = 0, closes = 0, messages = 0;

protected:
    // Replaces the base page's Awake, so none of the base's own set-up there runs on a test page.
    void Awake() override {}
};

class UIMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        Morvane::GameStatics::ResetAll();
        marrow::RegisterEngineComponents();
        marrow::Registry::Add<TestPage>();
        marrow::Object& root = t.engine->activeScene().CreateObject("UIRoot");
        // Kept inactive while the template list is filled, because activation is what checks it: a
        // null slot makes SetActive(true) throw.
        root.SetActive(false);
        ui = &root.Add<UIMgr>();
        ui->pageTemplates2.assign(Morvane::kPageCount, nullptr);
        for (UIPageId id : kUsed) {
            // The template of page id n sits in slot n - 1.
            ui->pageTemplates2[static_cast<std::size_t>(id) - 1] =
                &t.engine->assets().GetTemplate("pages/page");
        }
        marrow::testing::FillBlankPages(ui->pageTemplates2);
        root.SetActive(true);
    }
    // Runs before the member t is destroyed, so the game's statics are reset while the engine
    // still exists.
    void TearDown() override { Morvane::GameStatics::ResetAll(); }
    // The cast is unchecked: pass only ids from kUsed, whose pages are built from the test
    // template.
    TestPage& Page(UIPageId id) { return *static_cast<TestPage*>(ui->GetPage(id)); }
    // The pane is the page object's first child and has a TestPage of its own, so its counters are
    // separate from the page's.
    TestPage& Pane(UIPageId id) { return *Page(id).object().children()[0]->Get<TestPage>(); }
    int Order(UIPageId id) { return Page(id).object().Get<marrow::Canvas>()->sortingOrder; }

    static constexpr UIPageId kUsed[] = {UIPageId::Battle,  UIPageId::Settlement, UIPageId::Store,
                                         UIPageId::AddStep, UIPageId::Challenge,  UIPageId::Setting};
    marrow::testing::TestEngine t{{UI_FIXTURES}};
    UIMgr* ui = nullptr;
};

TEST_F(UIMgrTest, TheLastPageOpenedInALayerIsOnTopAndDialogsStayAboveWindows) {
    for (UIPageId id : {UIPageId::Battle, UIPageId::Settlement, UIPageId::Store, UIPageId::AddStep})
        ui->OpenWindow(id);
    ui->OpenDialog(UIPageId::Setting);
    // With the three windows beneath it closed, AddStep must drop to the base order 1000, and the
    // next window must get 1001 instead of counting on from the closed ones.
    for (UIPageId id : {UIPageId::Battle, UIPageId::Settlement, UIPageId::Store}) ui->Close(id);
    ui->OpenWindow(UIPageId::Challenge);
    EXPECT_EQ(Order(UIPageId::AddStep), 1000);
    EXPECT_EQ(Order(UIPageId::Challenge), 1001);
    EXPECT_EQ(Order(UIPageId::Battle), 1000);  // back at its layer's base
    EXPECT_EQ(Order(UIPageId::Setting), 2000);
    // None names no page, so opening it must give null.
    EXPECT_EQ(ui->Open(UIPageId::None, 1000), nullptr);
}

TEST_F(UIMgrTest, NoticesAndMessagesReachOnlyShownPagesAndEnabledPanes) {
    ui->OpenWindow(UIPageId::Battle);
    ui->OpenWindow(UIPageId::Battle);  // again: on top, and told again
    EXPECT_EQ(Page(UIPageId::Battle).opens, 2);
    EXPECT_EQ(Pane(UIPageId::Battle).opens, 2);
    ui->Close(UIPageId::Store);  // not shown: no notice
    EXPECT_EQ(Page(UIPageId::Store).closes, 0);

    Pane(UIPageId::Battle).SetEnabled(false);
    ui->SendMsg(Morvane::UIEvent::ON_ADD_STEP);
    EXPECT_EQ(Page(UIPageId::Battle).messages, 1);
    EXPECT_EQ(Pane(UIPageId::Battle).messages, 0);  // a disabled pane takes none
    EXPECT_EQ(Page(UIPageId::Store).messages, 0);   // hidden: lost, not queued
    // Closing a null page must change nothing: Battle's count of closes is exactly 1 after the
    // real close that follows.
    ui->Close(static_cast<Morvane::UI::UIBasePage*>(nullptr));
    ui->Close(&Page(UIPageId::Battle));
    EXPECT_EQ(Page(UIPageId::Battle).closes, 1);
    EXPECT_FALSE(Page(UIPageId::Battle).object().activeSelf());
}

// Amounts are rounded to whole units before grouping, so 999.5 gains a separator as ¥1,000. The
// minus sign goes before the currency sign, and -0.4 rounds to zero and loses its sign.
TEST(UIMgrText, MoneyInTheGamesCurrencyFormat) {
    struct Case {
        double num;
        const char* text;
    } cases[] = {
        {0, "¥0"},   {999.5, "¥1,000"}, {12345, "¥12,345"}, {-12345.4, "-¥12,345"}, {1234567, "¥1,234,567"},
        {-0.4, "¥0"}};
    for (const Case& c : cases) EXPECT_EQ(UIMgr::NumToMoneyText(c.num), c.text) << c.num;
}

TEST_F(UIMgrTest, AMissingTemplateStopsTheRoot) {
    marrow::Object& root = t.engine->activeScene().CreateObject("UIRoot2");
    root.SetActive(false);
    UIMgr& second = root.Add<UIMgr>();
    second.pageTemplates2.assign(Morvane::kPageCount, &t.engine->assets().GetTemplate("pages/page"));
    // Just this one slot is null, so the throw can come from nothing but the missing Guide
    // template.
    second.pageTemplates2[static_cast<std::size_t>(UIPageId::Guide) - 1] = nullptr;
    EXPECT_THROW(root.SetActive(true), marrow::AssetError);
}

// The icon goes beside the label's text, placed by its local x against the label's centre, whatever
// its anchors (here at the label's left edge).
TEST_F(UIMgrTest, LeftOfTextSetsTheIconsLocalX) {
    marrow::Object& canvas = t.engine->activeScene().CreateObject("canvas");
    canvas.Add<marrow::RectTransform>();
    canvas.Add<marrow::Canvas>();
    marrow::Object& text = canvas.CreateChild("label");
    text.Add<marrow::RectTransform>().sizeDelta = {200, 50};
    marrow::Label& label = text.Add<marrow::Label>();
    // The label is 200 wide and has no text, so its text begins at 0 when centred, 100 when
    // right-aligned and -100 when left-aligned. The icon's centre lies half its width, 20, further
    // left: -20, 80 and -120.
    struct Case {
        marrow::TextAlignment align;
        float x;
    } cases[] = {{marrow::TextAlignment::MiddleCenter, -20},
                 {marrow::TextAlignment::UpperRight, 80},
                 {marrow::TextAlignment::MiddleLeft, -120}};
    for (const Case& c : cases) {
        marrow::Object& icon = canvas.CreateChild("icon");
        auto& rect = icon.Add<marrow::RectTransform>();
        rect.sizeDelta = {40, 40};
        rect.anchorMin = rect.anchorMax = {0, 0.5f};
        label.alignment = c.align;
        ui->LeftOfText(&icon, &label);
        // The position is read after a refresh, so it must also hold once the UI has been brought
        // up to date.
        marrow::UiSystem::Get().Refresh();
        EXPECT_EQ(icon.parent(), &text);
        EXPECT_FLOAT_EQ(icon.transform().localPosition().x, c.x) << static_cast<int>(c.align);
        marrow::Object::Destroy(&icon);
    }
}

}  // namespace
