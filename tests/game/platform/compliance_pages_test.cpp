// The consent page and the age notice.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/localization/localization.h"
#include "game/data/my_io_helper.h"
#include "game/platform/age_tip.h"
#include "game/platform/protocol_page.h"
#include "game/ui/ui_mgr.h"
#include "real_name_fixture.h"

namespace Morvane::testing {
namespace {

using CompliancePagesTest = RealNameFixture;

TEST_F(CompliancePagesTest, EitherAnswerToTheConsentPageIsSavedAndLeadsIntoTheGame) {
    for (const bool agree : {true, false}) {
        StartGame();
        std::filesystem::remove(saveFile());
        int logos = 0;
        std::vector<std::string> logins;
        ComplianceLinks::closeAndOpenLogo = [&](UI::UIBasePage*) { ++logos; };
        ComplianceLinks::analyticsLogin = [&](const std::string& id) { logins.push_back(id); };
        auto& page = marrow::Engine::Current().activeScene().CreateObject("Protocol").Add<UI::ProtocolPage>();
        page.object().SendMessage(agree ? "OnBtnOk" : "OnBtnNo");

        EXPECT_EQ(logos, 1);
        EXPECT_EQ(logins, std::vector<std::string>{""});
        EXPECT_TRUE(Logged(agree ? " ProtocolPage OnOkClick" : " ProtocolPage OnNoClick"));
        const MyRecord saved = MyIOHelper::GetData(saveFile());
        EXPECT_FALSE(saved.Account().firstLogin);
        EXPECT_EQ(saved.Account().agreeProtocol, agree);
    }
}

TEST_F(CompliancePagesTest, TheAgeNoticeJoinsItsTermsAndPausesUntilItCloses) {
    std::string terms = R"({"languages": [{"name": "Chinese", "code": "zh-CN"}], "terms": {)";
    for (int n = 2; n <= 7; ++n) {
        terms += fmt::format(R"("idt_AgeTips{0}": {{"Chinese": "<{0}>"}}{1})", n, n < 7 ? "," : "}}");
    }
    marrow::Localization::UseTable(marrow::LocalizationTable::Parse(terms, "terms"));
    marrow::Engine& engine = marrow::Engine::Current();
    // A page manager without pages: the notice here is a loose object, which Close leaves alone.
    marrow::Object& root = engine.activeScene().CreateObject("UIRoot");
    root.SetActive(false);
    root.Add<UIMgr>().pageTemplates2.assign(kPageCount, nullptr);
    root.SetActive(true);
    engine.SetTimeScale(0.5f);
    auto& tip = engine.activeScene().CreateObject("AgeTip").Add<UI::AgeTip>();
    tip.OnOpen();
    EXPECT_EQ(tip.descText, "<2>\n\n<3>\n\n<4>\n<5>\n<6>\n\n<7>");
    EXPECT_EQ(engine.timeScale(), 0);
    tip.OnBtnClose();
    EXPECT_EQ(engine.timeScale(), 0.5f);
}

}  // namespace
}  // namespace Morvane::testing
