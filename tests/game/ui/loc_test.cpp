/*
 * Checks how a localization term becomes shown text: the current language's string is looked up in
 * a table and its placeholders are filled, either by composite format rules or by plain
 * replacement. The table and the chosen language are global state, so the fixture installs a small
 * table before each test and resets it afterwards. Missing text comes back as an empty string, and
 * a LogCapture in the fixture collects warnings, so the tests can tell which calls report a
 * problem and which stay silent. The formatter is also tested on its own, without the table.
 */
#include "game/ui/loc.h"

#include <gtest/gtest.h>

#include "engine/localization/localization.h"
#include "game/ui/composite_format.h"
#include "game/ui/loc_text.h"
#include "log_capture.h"
#include "support/test_engine.h"

namespace {

using Morvane::FormatArg;
using Morvane::Loc;

TEST(CompositeFormat, FollowsTheCompositeRules) {
    struct Case {
        const char* format;
        std::vector<FormatArg> args;
        const char* expected;
        bool fitted;
    };
    // A positive width pads on the left, a negative one on the right. Hex of -1 is its 32-bit
    // pattern. In {{{0}}} the outer pairs become literal braces around the filled parameter. The
    // last five rows do not fit: four come back as written, while the fraction under D2 is printed
    // without its format.
    const Case cases[] = {
        {"Level {0}", {12}, "Level 12", true},
        {"{0}", {30.0f}, "30", true},
        {"{0}", {12.5f}, "12.5", true},
        {"{0}", {0.1f}, "0.1", true},  // the float's own shortest form, not 0.100000001
        {"{0}", {0.1}, "0.1", true},
        {"{0}", {std::string("文字")}, "文字", true},
        {"{0} {1} {0}", {"a", "b"}, "a b a", true},
        {"[{0,5}]", {"ab"}, "[   ab]", true},
        {"[{0,-5}]", {"ab"}, "[ab   ]", true},
        {"[{0,3}]", {"关卡"}, "[ 关卡]", true},  // alignment counts characters, not bytes
        {"[{0,6:F1}]", {3.0f}, "[   3.0]", true},
        {"{0:D3}", {7}, "007", true},
        {"{0:D3}", {-7}, "-007", true},
        {"{0:F2}", {12.5f}, "12.50", true},
        {"{0:N0}", {1234567}, "1,234,567", true},
        {"{0:N1}", {-1234.5}, "-1,234.5", true},
        {"{0:X}", {255}, "FF", true},
        {"{0:x4}", {255}, "00ff", true},
        {"{0:X}", {-1}, "FFFFFFFF", true},
        {"{0:P0}", {0.5}, "50%", true},
        {"{0:0.00}", {3.14159}, "3.14", true},
        {"{0:#.##}", {0.5}, ".5", true},
        {"{0:000}", {7}, "007", true},
        {"{0:#,##0}", {1234}, "1,234", true},
        {"{{{0}}}", {1}, "{1}", true},
        {"{{0}}", {}, "{0}", true},
        {"{1}", {1}, "{1}", false},  // no such parameter: left as written
        {"{0", {1}, "{0", false},
        {"a}b", {}, "a}b", false},
        {"{x}", {1}, "{x}", false},
        {"{0:D2}", {1.5f}, "1.5", false},  // a whole-number format on a fraction
    };
    for (const Case& c : cases) {
        // Starts as true, so the rows that do not fit pass only if the call itself clears it.
        bool fitted = true;
        const std::string text = Morvane::FormatComposite(
            c.format, std::span<const FormatArg>(c.args.data(), c.args.size()), fitted);
        EXPECT_EQ(text, c.expected) << c.format;
        EXPECT_EQ(fitted, c.fitted) << c.format;
    }
}

class LocTest : public ::testing::Test {
protected:
    void SetUp() override {
        marrow::Localization::Reset();
        // The tests lean on the gaps in this table: idt_pair has no Chinese text, Klingon is
        // disabled, and the last key has a space after its underscore.
        marrow::Localization::UseTable(marrow::LocalizationTable::Parse(R"({
          "languages": [{"name": "English", "code": "en"}, {"name": "Chinese", "code": "zh-CN"},
                        {"name": "Klingon", "code": "tlh", "enabled": false}],
          "terms": {
            "idt_challenage_level": {"English": "Level {0}", "Chinese": "挑战{0}"},
            "idt_challenage_TackleLeveTime": {"English": "Within {0} s", "Chinese": "在{0}秒内"},
            "idt_pair": {"English": "{0} and {1} and {0}"},
            "idt_challenage_ Failed": {"English": "Failed"}
          }})",
                                                                        "terms"));
    }
    void TearDown() override { marrow::Localization::Reset(); }
    marrow::testing::LogCapture log;
};

TEST_F(LocTest, GetModelTextFillsParametersAndWarnsWhenATermHasNoText) {
    EXPECT_EQ(Loc::GetModelText("idt_challenage_level", 12), "Level 12");
    EXPECT_EQ(Loc::GetModelText("idt_challenage_TackleLeveTime", 30.0f), "Within 30 s");
    EXPECT_EQ(Loc::GetModelText("idt_challenage_TackleLeveTime", 12.5f), "Within 12.5 s");
    EXPECT_TRUE(log.warnings.empty());

    Loc::ChangeLanguageTo("Chinese");
    EXPECT_EQ(Loc::GetModelText("idt_challenage_level", 3), "挑战3");
    // The English text of the term is not used as a fallback.
    EXPECT_EQ(Loc::GetModelText("idt_pair", 1, 2), "");  // no Chinese text
    EXPECT_EQ(Loc::GetModelText("idt_unknown", 1), "");
    EXPECT_EQ(log.warnings,
              (std::vector<std::string>{" IDT :idt_pair is Null ", " IDT :idt_unknown is Null "}));
}

TEST_F(LocTest, TheComponentFormUsesTheComponentsTerm) {
    marrow::testing::TestEngine t;
    auto& text = t.engine->activeScene().CreateObject("textLevel").Add<marrow::Localize>();
    text.SetTerm("idt_challenage_level");
    EXPECT_EQ(Loc::GetModelText(text, 4), "Level 4");
    // The same component with another term: the lookup follows the term set at the time of the
    // call, and the warning names it.
    text.SetTerm("idt_unknown");
    EXPECT_EQ(Loc::GetModelText(text, 4), "");
    EXPECT_EQ(log.warnings, std::vector<std::string>{" IDT :idt_unknown is Null "});
}

TEST_F(LocTest, AMismatchedTranslationIsReportedAndKeptReadable) {
    // Both {0} are filled although {1} has no argument; the misfit costs one warning that names
    // the term, not the whole text.
    EXPECT_EQ(Loc::GetModelText("idt_pair", "a"), "a and {1} and a");
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_NE(log.warnings[0].find("idt_pair"), std::string::npos);
}

TEST_F(LocTest, MultiReplaceIsPlainTextReplacement) {
    EXPECT_EQ(Loc::GetModelTextMultiReplace("idt_pair", std::vector<std::string>{"a", "b"}), "a and b and a");
    EXPECT_EQ(Loc::GetModelTextMultiReplace("idt_pair", std::vector<std::string>{"a"}), "a and {1} and a");
    // Inserted text is not read as a format, so its doubled braces stay doubled. A placeholder
    // without a replacement, as in the call above, stays in the text and logs nothing.
    EXPECT_EQ(Loc::GetModelTextMultiReplace("idt_pair", std::vector<std::string>{"{{x}}", "b"}),
              "{{x}} and b and {{x}}");
    EXPECT_TRUE(log.warnings.empty());
    // A null list gives an empty string even though the term has text, and shares its warning with
    // the unknown term.
    EXPECT_EQ(Loc::GetModelTextMultiReplace("idt_pair", nullptr), "");
    EXPECT_EQ(Loc::GetModelTextMultiReplace("idt_unknown", std::vector<std::string>{"a"}), "");
    EXPECT_EQ(log.warnings, (std::vector<std::string>{" IDT :idt_pair is Null or replaceList is null ",
                                                      " IDT :idt_unknown is Null or replaceList is null "}));
}

TEST_F(LocTest, LanguagesByNameWithoutRegionButNotDisabled) {
    EXPECT_TRUE(Loc::HasLanguage("English (United Kingdom)"));
    // The table holds zh-CN, so only the language part of the code has to match.
    EXPECT_TRUE(Loc::HasLanguage("zh-TW"));
    EXPECT_FALSE(Loc::HasLanguage("Klingon"));
    EXPECT_FALSE(Loc::HasLanguage("German"));
}

TEST_F(LocTest, LocTextReadsItsTermsWithoutWarnings) {
    // The accessor's double underscore stands for the underscore and space in the table's key.
    EXPECT_EQ(Morvane::LocText::idt_challenage__Failed(), "Failed");
    EXPECT_EQ(Morvane::LocText::idt_Next(), "");  // none in this table, and no warning
    EXPECT_TRUE(log.warnings.empty());
    // The table above has four terms, so this count comes from LocText's own list, not from the
    // loaded table.
    EXPECT_EQ(Morvane::LocText::Terms().size(), 152u);
}

}  // namespace
