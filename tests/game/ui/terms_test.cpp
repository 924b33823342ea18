// The shipped table of terms against the code that reads it.
#include <gtest/gtest.h>

#include <map>

#include "engine/localization/localization.h"
#include "game/ui/composite_format.h"
#include "game/ui/loc_text.h"
#include "support/test_engine.h"

namespace {

// Terms that code formats, with the number of parameters it passes; every other term is shown as
// it stands, so it may hold no placeholder at all.
const std::map<std::string_view, int> kParameters = {
    {"idt_challenage_level", 1},            // the level or cup number
    {"idt_challenage_ReachLevel", 1},       // the unlock level
    {"idt_challenage_TackleLeveTime", 1},   // a time limit in seconds (a float)
    {"idt_challenage_TackleLevelStep", 1},  // a step limit
    {"idt_LuckyStar", 1},                   // the capsule page: stars of the next free draw
    {"idt_challenage_Completed", 1},        // the challenge win page: challenges won
};

class TermsTest : public ::testing::Test {
protected:
    void SetUp() override { marrow::Localization::Reset(); }
    void TearDown() override { marrow::Localization::Reset(); }
    marrow::testing::TestEngine t{marrow::Assets::Default().folders()};
};

TEST_F(TermsTest, EveryTermOfCodeHasATextInBothLanguages) {
    const marrow::LocalizationTable& table = marrow::Localization::Table();
    for (const char* language : {"Chinese", "English"}) {
        const int index = table.FindLanguage(language, false, true);
        ASSERT_GE(index, 0) << language;
        for (std::string_view term : Morvane::LocText::Terms()) {
            EXPECT_TRUE(table.Translation(term, index).has_value())
                << term << " has no " << language << " text";
        }
    }
}

TEST_F(TermsTest, EveryPlaceholderFitsTheParametersOfItsCall) {
    const marrow::LocalizationTable& table = marrow::Localization::Table();
    for (std::size_t language = 0; language < table.languages().size(); ++language) {
        for (const std::string& term : table.termKeys()) {
            const auto it = kParameters.find(term);
            const int count = it == kParameters.end() ? 0 : it->second;
            const std::string text = table.Translation(term, static_cast<int>(language)).value_or("");
            // Parameters that stand out in the result: each must appear, none may be left over.
            const std::vector<Morvane::FormatArg> args = {"\x01", "\x02", "\x03", "\x04"};
            bool fitted = true;
            const std::string formatted = Morvane::FormatComposite(
                text, std::span<const Morvane::FormatArg>(args.data(), static_cast<std::size_t>(count)),
                fitted);
            EXPECT_TRUE(fitted) << term << " (" << table.languages()[language].name << "): " << text;
            for (int k = 0; k < count; ++k) {
                EXPECT_NE(formatted.find(static_cast<char>(k + 1)), std::string::npos)
                    << term << " (" << table.languages()[language].name << ") never shows parameter " << k;
            }
        }
    }
}

TEST_F(TermsTest, TheGameStartsInChineseAndReadsItsTitlesAsThePagesWriteThem) {
    EXPECT_EQ(marrow::Localization::CurrentLanguage(), "Chinese");
    // The battle page writes the level title as the term followed directly by the number.
    EXPECT_EQ(Morvane::LocText::idt_gameplay_level() + "1", "关卡1");
    EXPECT_FALSE(Morvane::LocText::zihun144().empty());
    EXPECT_FALSE(Morvane::LocText::zihun144shadow().empty());
}

}  // namespace
