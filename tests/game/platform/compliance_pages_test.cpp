// The age notice.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/localization/localization.h"
#include "game/platform/real_name/age_tip.h"
#include "game/ui/ui_mgr.h"
#include "real_name_fixture.h"

namespace Morvane::testing {
namespace {

using CompliancePagesTest = RealNameFixture;

TEST_F(CompliancePagesTest, TheAgeNoticeJoinsItsTermsAndPausesUntilItCloses) {
    std::string terms = R"({"languages": [{"name": "Chinese", "code": "zh-CN"}], "terms": {)";
    for (int n = 2; n <= 7; ++n) {
        terms += fmt::format(R"("idt_AgeTips{0}": {{"Chinese": "<{0}>"}}{1})", n, n < 7 ? "," : "}}");
    }
    marrow::Localization::UseTable(marrow::LocalizationTable::Parse(terms, "terms"));
    marrow::Engine& engine = marrow::Engine::Current();
    // The fixture's page manager has no pages: the notice here is a loose object, which Close
    // leaves alone.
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
