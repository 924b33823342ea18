#include "game/ui/ui_mgr.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/canvas/canvas.h"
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
    static void Describe(marrow::Describer<TestPage>& d) { d.Message("OnAddStep", &TestPage::OnAddStep); }
    void OnOpen() override { ++opens; }
    void OnClose() override { ++closes; }
    void OnAddStep() { ++messages; }
    int opens = 0, closes = 0, messages = 0;

protected:
    void Awake() override {}
};

class UIMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        Morvane::GameStatics::ResetAll();
        marrow::RegisterEngineComponents();
        marrow::Registry::Add<TestPage>();
        marrow::Object& root = t.engine->activeScene().CreateObject("UIRoot");
        root.SetActive(false);
        ui = &root.Add<UIMgr>();
        ui->pageTemplates2.assign(Morvane::kPageCount, nullptr);
        for (UIPageId id : kUsed) {
            ui->pageTemplates2[static_cast<std::size_t>(id) - 1] =
                &t.engine->assets().GetTemplate("pages/page");
        }
        marrow::testing::FillBlankPages(ui->pageTemplates2);
        root.SetActive(true);
    }
    void TearDown() override { Morvane::GameStatics::ResetAll(); }
    TestPage& Page(UIPageId id) { return *static_cast<TestPage*>(ui->GetPage(id)); }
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
    for (UIPageId id : {UIPageId::Battle, UIPageId::Settlement, UIPageId::Store}) ui->Close(id);
    ui->OpenWindow(UIPageId::Challenge);
    EXPECT_EQ(Order(UIPageId::AddStep), 1000);
    EXPECT_EQ(Order(UIPageId::Challenge), 1001);
    EXPECT_EQ(Order(UIPageId::Battle), 1000);  // back at its layer's base
    EXPECT_EQ(Order(UIPageId::Setting), 2000);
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
    ui->Close(static_cast<Morvane::UI::UIBasePage*>(nullptr));
    ui->Close(&Page(UIPageId::Battle));
    EXPECT_EQ(Page(UIPageId::Battle).closes, 1);
    EXPECT_FALSE(Page(UIPageId::Battle).object().activeSelf());
}

}  // namespace
