/*
 * Checks the masking of names and numbers and the test for a blank name, without an engine.
 * Masking counts characters, not UTF-8 bytes: four Chinese characters give one and three stars.
 */
#include "game/platform/real_name/real_name_text.h"

#include <gtest/gtest.h>

namespace Morvane::RealNameText {
namespace {

TEST(RealNameTextTest, NamesAndNumbersAreMaskedByCharacter) {
    struct Case {
        const char* text;
        const char* name;
        const char* id;
    };
    // EncodeID keeps four characters at each end, so 15 digits show 4 + 7 stars + 4, while the
    // rows of up to eight characters stay whole.
    const Case cases[] = {
        {"", "", ""},
        {"李", "李", "李"},
        {"欧阳小明", "欧***", "欧阳小明"},
        {"Ann", "A**", "Ann"},
        {"12345678", "1*******", "12345678"},
        {"110105900315004", "1**************", "1101*******5004"},
        {"11010520100315005X", "1*****************", "1101**********005X"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EncodeName(c.text), c.name) << c.text;
        EXPECT_EQ(EncodeID(c.text), c.id) << c.text;
    }
}

TEST(RealNameTextTest, ANameOfWhiteSpaceIsNoName) {
    EXPECT_FALSE(IsRealNameValid(""));
    EXPECT_FALSE(IsRealNameValid(" \t\n"));
    EXPECT_FALSE(IsRealNameValid("\u3000\u00a0"));
    EXPECT_TRUE(IsRealNameValid(" 李 "));
}

}  // namespace
}  // namespace Morvane::RealNameText
