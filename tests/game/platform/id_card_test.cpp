#include "game/platform/real_name/id_card.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "real_name_fixture.h"

namespace Morvane::testing {
namespace {

// The check character by ISO 7064 MOD 11-2 (weight of place k from the left: 2^(17-k) mod 11),
// derived apart from the tables of the code under test.
char Mod11_2(std::string_view first17) {
    int sum = 0;
    for (int k = 0; k < 17; ++k) sum += (first17[static_cast<std::size_t>(k)] - '0') * ((1 << (17 - k)) % 11);
    const int value = (12 - sum % 11) % 11;
    return value == 10 ? 'x' : static_cast<char>('0' + value);
}

std::string WithCheck(const std::string& first17) {
    return first17 + Mod11_2(first17);
}

using IdCheckTest = RealNameFixture;

TEST_F(IdCheckTest, EighteenCharacterNumbersFailAtTheFirstBrokenStep) {
    struct Case {
        std::string id;
        bool valid;
        const char* log;
    };
    // All numbers are invented. 11010520100315004 has remainder 0 (check "1"), 11010520100315005
    // remainder 2 (check "x").
    const Case cases[] = {
        {"110105201003150041", true, "符合GB11643-1999标准"},
        {"11010520100315005x", true, "符合GB11643-1999标准"},
        {"11010520100315005X", true, "符合GB11643-1999标准"},
        {"110105201003150040", false, "校验码验证错误"},
        {"110105201003150050", false, "校验码验证错误"},
        {"010105201003150041", false, "数字验证错误"},
        {"1101052010031500a1", false, "数字验证错误"},
        {"11010520100315004?", false, "数字验证错误"},
        {"100105201003150041", false, "省份验证错误"},
        {"200105201003150041", false, "省份验证错误"},
        {"720105201003150041", false, "省份验证错误"},
        {"110105201002300041", false, "生日验证错误"},
        {"110105201013150041", false, "生日验证错误"},
        {"110105000003150041", false, "生日验证错误"},
        {"11010520100315004", false, "输入的数字位数不对"},
        {"1101052010031500411", false, "输入的数字位数不对"},
        {"1101052010031500", false, "输入的数字位数不对"},
        {"", false, "输入的数字位数不对"},
        // The length counts characters, not bytes: 18 and 15 bytes of Chinese are 6 and 5
        // characters, and 17 digits with a full-width X are 18 characters of 20 bytes.
        {"一二三四五六", false, "输入的数字位数不对"},
        {"一二三四五", false, "输入的数字位数不对"},
        {"11010520100315005Ｘ", false, "数字验证错误"},
    };
    RealNameMgr& mgr = MakeManager(false);
    for (const Case& c : cases) {
        lines.clear();
        EXPECT_EQ(mgr.IsIDValid(c.id), c.valid) << c.id;
        ASSERT_EQ(lines.size(), 1u) << c.id;
        EXPECT_NE(lines[0].find(c.log), std::string::npos) << c.id << ": " << lines[0];
        if (!c.id.empty()) {
            EXPECT_EQ(lines[0].find(c.id), std::string::npos) << "the number reached the log";
        }
    }
}

TEST_F(IdCheckTest, TheCheckCharacterFollowsMod11_2AndTakesEitherCaseOfX) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> digit(0, 9);
    RealNameMgr& mgr = MakeManager(false);
    int sawX = 0;
    for (int n = 0; n < 500; ++n) {
        std::string first17 = "440305";
        for (int k = 0; k < 11; ++k) first17 += static_cast<char>('0' + digit(random));
        const char expected = Mod11_2(first17);
        EXPECT_EQ(IdCard::CheckChar(first17), expected) << first17;
        if (expected == 'x') {
            ++sawX;
            EXPECT_EQ(IdCard::CheckIDCard18(first17 + "X"), IdCard::CheckIDCard18(first17 + "x"));
        }
    }
    EXPECT_GT(sawX, 0);
    // Both cases of x behave alike through the manager too.
    EXPECT_EQ(mgr.IsIDValid("44030519900101000x"), mgr.IsIDValid("44030519900101000X"));
    EXPECT_TRUE(mgr.IsIDValid("44030519900101000X"));
}

TEST_F(IdCheckTest, FifteenDigitNumbersPassOrFailWithoutALogLine) {
    struct Case {
        const char* id;
        bool valid;
    };
    const Case cases[] = {
        {"110105900315004", true},    // 1990-03-15
        {"110105960229004", true},    // 1996-02-29
        {"110105000229004", false},   // the two-digit year is 19yy, and 1900 had no 29 February
        {"110105900229004", false},   // 1990 had no 29 February
        {"110105901315004", false},   // month 13
        {"110105900015004", false},   // month 0
        {"100105900315004", false},   // province 10
        {"010105900315004", false},   // leading zero
        {"11010590031500x", false},   // no check character in this form
        {"11010590031500９", false},  // 15 characters (17 bytes): a full-width digit
    };
    RealNameMgr& mgr = MakeManager(false);
    lines.clear();
    for (const Case& c : cases) EXPECT_EQ(mgr.IsIDValid(c.id), c.valid) << c.id;
    EXPECT_TRUE(lines.empty());
}

TEST_F(IdCheckTest, AgeComparesMonthAndDayAndAgreesWithTheRecord) {
    struct Case {
        std::string id;
        marrow::DateTime today;
        int age;
    };
    const std::string leapBorn = WithCheck("32010220040229007");   // born 2004-02-29
    const std::string marchBorn = WithCheck("32010220030301007");  // born 2003-03-01
    const std::string octoberBorn = WithCheck("11010520061014123");
    const Case cases[] = {
        {leapBorn, {2022, 2, 28}, 17},
        {leapBorn, {2022, 3, 1}, 18},
        {leapBorn, {2024, 2, 28}, 19},
        {leapBorn, {2024, 2, 29}, 20},
        // A day-of-year rule would count this birthday a day early in a leap year.
        {marchBorn, {2024, 2, 29}, 20},
        {marchBorn, {2024, 3, 1}, 21},
        {octoberBorn, {2024, 10, 13}, 17},
        {octoberBorn, {2024, 10, 14}, 18},
        {"110105900315004", {2021, 3, 14}, 30},
        {"110105900315004", {2021, 3, 15}, 31},
        // The 15-digit form's year is 19yy: born in 1945 (or 1900) is an adult, not a minor.
        {"110105450315004", {2021, 3, 15}, 76},
        {"110105000101004", {2021, 1, 1}, 121},
    };
    RealNameMgr& mgr = MakeManager(false);
    for (const Case& c : cases) {
        const auto birth = IdCard::BirthDate(c.id);
        ASSERT_TRUE(birth) << c.id;
        EXPECT_EQ(IdCard::AgeOn(*birth, c.today), c.age)
            << c.id << " on " << c.today.year << "-" << c.today.month << "-" << c.today.day;
        clock.Set(c.today.year, c.today.month, c.today.day);
        Account().idNum = c.id;
        EXPECT_EQ(Account().CalcAgeByidNum(), c.age) << "the record's age differs for " << c.id;
        // What the gate reads: the manager's adult flag from the record's number.
        mgr.GetRealNameInfoFromRecord();
        EXPECT_EQ(mgr.isAdult, c.age >= 18) << c.id;
    }
    EXPECT_FALSE(IdCard::BirthDate("1101052010031500"));
    EXPECT_FALSE(IdCard::BirthDate("110105201002300041"));
}

}  // namespace
}  // namespace Morvane::testing
