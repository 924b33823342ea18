#include "engine/localization/localization.h"

#include <gtest/gtest.h>

#include "engine/localization/localize.h"
#include "engine/localization/register_localization.h"
#include "engine/localization/text_target.h"
#include "support/asset_folder.h"
#include "support/test_engine.h"

namespace {

using marrow::Localization;
using marrow::LocalizationTable;

constexpr const char* kTerms = R"({
  "languages": [ {"name": "Chinese", "code": "zh-CN"}, {"name": "English", "code": "en"},
                 {"name": "French", "code": "fr", "enabled": false} ],
  "terms": {
    "idt_Next": {"Chinese": "下一关", "English": "Next"},
    "idt_Only_Chinese": {"Chinese": "只有中文", "English": ""}
  }
})";

// A text element as the canvas label will be: a component that is also a TextTarget.
class FakeLabel : public marrow::Component, public marrow::TextTarget {
public:
    static constexpr std::string_view kTypeName = "FakeLabel";
    void SetText(std::string value) override { text = std::move(value); }
    std::string text = "unset";
};

class LocalizationTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        marrow::RegisterLocalizationComponents();
        marrow::Registry::Add<FakeLabel>();
    }
    void SetUp() override {
        Localization::Reset();
        assets.Write("text/terms.json", kTerms);
    }

    marrow::testing::AssetFolder assets;
    marrow::testing::TestEngine t{{assets.path()}};
};

TEST(LocalizationTable, FindsLanguagesByNameCodeAndRegionlessNameButNotDisabledOnes) {
    const LocalizationTable table = LocalizationTable::Parse(kTerms, "text/terms.json");
    struct Case {
        const char* asked;
        bool allowRegionless;
        bool skipDisabled;
        int expected;
    };
    const Case cases[] = {
        {"Chinese", true, true, 0},
        {"zh-CN", true, true, 0},
        {"English (Canada)", true, true, 1},
        {"en-GB", true, true, 1},
        {"English (Canada)", false, true, -1},
        {"Chinese (Traditional)", true, true, 0},
        {"French", true, true, -1},
        {"French", true, false, 2},
        {"German", true, true, -1},
        {"", true, true, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(table.FindLanguage(c.asked, c.allowRegionless, c.skipDisabled), c.expected)
            << c.asked << " regionless " << c.allowRegionless << " skipDisabled " << c.skipDisabled;
    }
}

TEST(LocalizationTable, TellsATextFromNoTranslation) {
    const LocalizationTable table = LocalizationTable::Parse(kTerms, "text/terms.json");
    EXPECT_EQ(table.Translation("idt_Next", 1), "Next");
    EXPECT_EQ(table.Translation("idt_Only_Chinese", 0), "只有中文");
    EXPECT_EQ(table.Translation("idt_Only_Chinese", 1), std::nullopt);  // an empty text is none
    EXPECT_EQ(table.Translation("idt_Missing", 0), std::nullopt);
    EXPECT_EQ(table.Translation("idt_Next", 2), std::nullopt);  // French has no text of it
}

TEST(LocalizationTable, ABrokenTableNamesItsFileAndPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {"not json", "text/terms.json: not valid JSON"},
        {R"({"terms": {}})", "text/terms.json: expected an object"},
        {R"({"languages": [{"name": "Chinese"}], "terms": {"idt_A": {"Klingon": "x"}}})",
         "term 'idt_A': unknown language 'Klingon'"},
        {R"({"languages": [{"name": "Chinese"}], "terms": {"idt_A": {"Chinese": 3}}})", "term 'idt_A'"},
    };
    for (const auto& [text, message] : cases) {
        try {
            LocalizationTable::Parse(text, "text/terms.json");
            ADD_FAILURE() << "accepted " << text;
        } catch (const marrow::AssetError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

TEST_F(LocalizationTest, StartsInTheFirstEnabledLanguageAndRefusesUnknownOnes) {
    EXPECT_EQ(Localization::CurrentLanguage(), "Chinese");
    EXPECT_EQ(Localization::GetTranslation("idt_Next"), "下一关");
    EXPECT_FALSE(Localization::SetCurrentLanguage("French"));
    EXPECT_FALSE(Localization::SetCurrentLanguage("Klingon"));
    EXPECT_EQ(Localization::CurrentLanguage(), "Chinese");
    EXPECT_TRUE(Localization::SetCurrentLanguage("en-US"));
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
    EXPECT_EQ(Localization::GetTranslation("idt_Only_Chinese"), std::nullopt);
}

TEST_F(LocalizationTest, LocalizeShowsItsTermAndFollowsEveryLanguageChange) {
    assets.Write("pages/two.json", R"({"name": "page", "children": [
        {"name": "shown", "components": [{"type": "FakeLabel"}, {"type": "Localize", "term": "idt_Next"}]},
        {"name": "hidden", "components": [{"type": "FakeLabel"}, {"type": "Localize", "term": "idt_Only_Chinese"}]},
        {"name": "gone", "components": [{"type": "FakeLabel"}, {"type": "Localize", "term": "idt_Next"}]}]})");
    marrow::Object& page = t.engine->Instantiate("pages/two");
    auto text = [&](const char* path) { return page.Find(path)->Get<FakeLabel>()->text; };
    EXPECT_EQ(text("shown"), "下一关");
    EXPECT_EQ(page.Find("shown")->Get<marrow::Localize>()->Term(), "idt_Next");

    page.Find("hidden")->SetActive(false);
    marrow::Object::Destroy(page.Find("gone"));
    ASSERT_TRUE(Localization::SetCurrentLanguage("English"));
    EXPECT_EQ(text("shown"), "Next");
    EXPECT_EQ(text("hidden"), "");  // no English text: nothing of the other language stays

    page.Find("shown")->Get<marrow::Localize>()->SetTerm("idt_Only_Chinese");
    EXPECT_EQ(text("shown"), "");
    ASSERT_TRUE(Localization::SetCurrentLanguage("Chinese"));
    EXPECT_EQ(text("shown"), "只有中文");
}

TEST_F(LocalizationTest, AnUnknownTermInATemplateNamesFileObjectAndTerm) {
    assets.Write("pages/broken.json", R"({"name": "page", "children": [{"name": "bg", "children": [
        {"name": "title", "components": [{"type": "FakeLabel"}, {"type": "Localize", "term": "idt_Nope"}]}]}]})");
    try {
        t.engine->Instantiate("pages/broken");
        FAIL() << "the template loaded";
    } catch (const marrow::AssetError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("pages/broken.json"), std::string::npos) << message;
        EXPECT_NE(message.find("bg/title"), std::string::npos) << message;
        EXPECT_NE(message.find("idt_Nope"), std::string::npos) << message;
    }
}

TEST_F(LocalizationTest, TheTableGoesWithItsEngine) {
    EXPECT_TRUE(Localization::Table().HasTerm("idt_Next"));
    Localization::UseTable(LocalizationTable::Parse(
        R"({"languages": [{"name": "English"}], "terms": {"idt_Other": {"English": "x"}}})", "own"));
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
    t.engine.reset();
    // A new engine reads its own assets again.
    marrow::testing::TestEngine next{{assets.path()}};
    EXPECT_TRUE(Localization::Table().HasTerm("idt_Next"));
    EXPECT_EQ(Localization::CurrentLanguage(), "Chinese");
}

}  // namespace
