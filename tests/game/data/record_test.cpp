// The record's sections: the rules that callers rely on.
#include <gtest/gtest.h>

#include <limits>

#include "data_fixture.h"
#include "game/core/time_util.h"
#include "game/data/game_config_mgr.h"
#include "game/data/my_io_helper.h"
#include "game/data/my_record.h"

namespace Morvane::testing {
namespace {

using RecordTest = DataFixture;

// Callers keep references to the record's sections: a record set on the manager reaches them, and
// the next save writes it.
TEST_F(RecordTest, ASetRecordReachesTheSectionsCallersHoldAndTheNextSave) {
    // The reference is taken before SetRecord, so the address check below fails if the manager
    // swaps in new sections. SetRecord has to write the new values into the sections that already
    // exist.
    RecordMgr& manager = *RecordMgr::Instance();
    Record::Level& level = manager.Record().Level();
    MyRecord other;
    other.Level().levelNow = 12;
    other.Account().gold = 300;
    manager.SetRecord(other);
    EXPECT_EQ(&manager.Record().Level(), &level);
    EXPECT_EQ(level.levelNow, 12);
    manager.Save();
    // GetData reads the file without going through the manager, so this proves what was written
    // and not just what is held in memory.
    EXPECT_EQ(MyIOHelper::GetData(saveFile()), other);
}

// Asking is not a pure read. The first question about type 2 creates its list as {true}, and
// asking for index 3 grows it to four entries, with the new ones false.
TEST_F(RecordTest, SkinsAreOwnedFromIndexZeroAndListsGrowWithFalse) {
    Record::Store store;
    EXPECT_TRUE(store.IsUnlock(2, 0));
    EXPECT_EQ(*store.unlooks.Find(2), std::vector<bool>{true});
    EXPECT_FALSE(store.IsUnlock(2, 3));
    EXPECT_EQ(*store.unlooks.Find(2), (std::vector<bool>{true, false, false, false}));
    store.SetUnlock(0, 1, true);
    EXPECT_TRUE(store.IsUnlock(0, 1));
    // A type that was never equipped answers 0, and the next line shows that the question itself
    // leaves an entry in equips.
    EXPECT_EQ(store.GetEquip(1), 0);
    ASSERT_NE(store.equips.Find(1), nullptr);
}

TEST_F(RecordTest, EquippedSkinOutsideTheDressingConfigFallsBackToSkinZero) {
    // The fixture has 2 rope skins and 3 start-point skins.
    Record::Store store;
    // Valid indexes run from 0 to one below the number of skins. With 2 rope skins, 1 is kept and
    // 2 is read back as 0; -4 for the start point falls below the range and gives 0 too.
    store.SetEquip(0, 1);
    EXPECT_EQ(store.GetEquip(0), 1);
    store.SetEquip(0, 2);
    EXPECT_EQ(store.GetEquip(0), 0);
    store.SetEquip(3, -4);
    EXPECT_EQ(store.GetEquip(3), 0);
}

TEST_F(RecordTest, LockedSkinsCountEveryTypeOfTheDressingConfig) {
    Record::Store store;
    // Start-point skins 0 and 2 are now owned, which leaves index 1 as the locked one.
    store.SetUnlock(3, 2, true);
    // rope 1 of 2, background 0 of 1, control point 0 of 1, start point 1 of 3 locked.
    EXPECT_EQ(store.GetLockItemCount(), 2);
    // The test never touched the rope list: counting brought it to the length that the config
    // gives, 2 entries.
    EXPECT_EQ(store.unlooks.Find(0)->size(), 2u);
}

// SetMaxStar returns the gain and not the new total: 2 against a best of 3 gives 0 and changes
// nothing, while 3 against a best of 1 gives 2.
TEST_F(RecordTest, StarsKeepTheBestResultAndCountTowardsCapsuleDraws) {
    Record::Level level;
    level.SetStar(4, 3);
    EXPECT_EQ(level.SetMaxStar(4, 2), 0);
    EXPECT_EQ(level.GetStar(4), 3);
    level.SetStar(5, 1);
    EXPECT_EQ(level.SetMaxStar(5, 3), 2);

    Record::Level twelve;
    twelve.levelNow = 12;
    for (int i = 0; i < 8; ++i) twelve.SetStar(i, 3);
    twelve.SetStar(8, 1);  // 25 stars in all
    twelve.gachaIndex = 1;
    // The numbers fit 20 stars for each draw: with one draw taken, 25 - 20 leaves 5 over, and the
    // next draw is due at 40 stars in all.
    EXPECT_EQ(twelve.GetStarsCountOverGacha(), 5);
    EXPECT_EQ(twelve.GetStarsCountNextGacha(), 40);
    // Only levels 0 to 8 were given stars, yet the map holds 12 entries, as many as levelNow:
    // levels without a result were filled in.
    EXPECT_EQ(twelve.stars.size(), 12u);
    // SetMaxLevel only raises the level, so 3 leaves 12 in place.
    twelve.SetMaxLevel(3);
    EXPECT_EQ(twelve.levelNow, 12);
}

TEST_F(RecordTest, GoldItemsAndLevelsStopAtWhatTheGameCanHold) {
    using Record::Account;
    constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();
    struct GoldCase {
        std::int64_t gold, add, after;
    };
    // AddGold has to stop at its limits without the sum overflowing on the way: 7 plus the largest
    // 64-bit value does not fit the type, yet must give kMaxGold. Spending may take gold below
    // zero, as 30 - 50 = -20 shows, and the lower stop is the smallest 64-bit value.
    for (const GoldCase& c : {GoldCase{30, -50, -20}, GoldCase{100, 60, 160},
                              GoldCase{Account::kMaxGold - 5, 10, Account::kMaxGold},
                              GoldCase{Account::kMaxGold, Account::kMaxGold, Account::kMaxGold},
                              GoldCase{7, kMost, Account::kMaxGold}, GoldCase{kLeast + 1, -5, kLeast}}) {
        Account account;
        account.gold = c.gold;
        account.AddGold(c.add);
        EXPECT_EQ(account.gold, c.after) << c.gold << " + " << c.add;
    }

    Record::Item items;
    // The count is put straight into the map to start at the largest int, where adding one more
    // must leave it unchanged and not wrap to a negative count.
    items.items.GetOrAdd("Undo") = std::numeric_limits<int>::max();
    items.AddItemCount(ItemType::Undo, 1);
    EXPECT_EQ(items.GetItemCount(ItemType::Undo), std::numeric_limits<int>::max());

    Record::Level level;
    level.SetMaxLevel(Record::Level::kMaxLevel + 1);
    EXPECT_EQ(level.levelNow, Record::Level::kMaxLevel);
    // Both ways of raising the level, setting it and adding one, stop at the same limit.
    level.AddLevel();
    EXPECT_EQ(level.levelNow, Record::Level::kMaxLevel);
}

// The unlock level itself is not enough: challenge 3 has unlock level 30, stays closed at 30 and
// opens at 31. A lost challenge can still be won later, but a loss after a win changes nothing.
TEST_F(RecordTest, ChallengesUnlockPastTheirLevelAndAWinIsFinal) {
    Record::Challenge challenge;
    ChallengeInfo& third = challenge.GetChallengeInfo(3);
    EXPECT_EQ(third.unlockLevel, 30);
    EXPECT_FALSE(third.CheckUnlock(30));
    EXPECT_TRUE(third.CheckUnlock(31));
    EXPECT_EQ(third.state, ChallengeInfo::kUnlocked);
    third.SetFinish(false);
    EXPECT_EQ(third.state, ChallengeInfo::kLost);
    third.SetFinish(true);
    third.SetFinish(false);
    EXPECT_EQ(third.state, ChallengeInfo::kWon);
    challenge.GetChallengeInfo(1).CheckUnlock(11);
    // Challenge 3 is won and challenge 1 is merely open, so each count is 1: a won challenge no
    // longer counts as unlocked.
    EXPECT_EQ(challenge.GetChallengeSuccCount(), 1);
    EXPECT_EQ(challenge.GetChallengeUnlockCount(), 1);
    EXPECT_EQ(&challenge.GetChallengeInfo(3), &third);  // entries keep their place as others are added
}

// The reset goes by the start of the key, so both RefreshTimes counters read 0 whatever numbers
// follow, while StoreUnlockTimes keeps its 4.
TEST_F(RecordTest, RestartCountersResetAndOtherCountersStay) {
    Record::Statistics statistics;
    statistics.AddAnalyticsData("RefreshTimes_0_7", 2);
    statistics.AddAnalyticsData("RefreshTimes_1_2", 1);
    statistics.SetAnalyticsData("StoreUnlockTimes", 4);
    statistics.ResetRefreshTimes();
    EXPECT_EQ(statistics.GetAnalyticsData("RefreshTimes_0_7"), 0);
    EXPECT_EQ(statistics.GetAnalyticsData("RefreshTimes_1_2"), 0);
    EXPECT_EQ(statistics.GetAnalyticsData("StoreUnlockTimes"), 4);

    struct Case {
        int mode, num, expected;
    };
    // Starting from 3, mode 0 sets the number (5), mode 1 adds it (3 + 5 = 8) and mode 2 keeps the
    // larger one (2 leaves 3, 9 gives 9). A mode outside these, such as 7, leaves the value alone.
    for (const Case& c : {Case{0, 5, 5}, Case{1, 5, 8}, Case{2, 2, 3}, Case{2, 9, 9}, Case{7, 9, 3}}) {
        Record::Statistics s;
        s.SetGuideData("firstLevel", 3);
        s.SetGuide(c.mode, "firstLevel", c.num);
        EXPECT_EQ(s.GetGuideData("firstLevel"), c.expected) << "mode " << c.mode << " num " << c.num;
    }
}

// Progress stops at 100, so 70 + 70 does not carry 40 over. The next amount added to a full box
// starts again from zero, which is why 30 gives 30.
TEST_F(RecordTest, GiftBoxProgressRestartsWhenFull) {
    Record::GiftBox box;
    box.AddProgress(70);
    box.AddProgress(70);
    EXPECT_EQ(box.progress, 100);
    box.AddProgress(30);
    EXPECT_EQ(box.progress, 30);
    box.SetGiftGetted(10);
    EXPECT_TRUE(box.IsGiftGetted(10));
    EXPECT_FALSE(box.IsGiftGetted(20));
}

// Without a stamp there is no first day. Once stamped, the limit is inclusive: exactly 86400
// seconds later still counts, one second more does not.
TEST_F(RecordTest, FirstDayLastsOneDayFromTheStamp) {
    Record::Account account;
    EXPECT_FALSE(account.IsFirstDay());
    account.SetFirstDate();
    EXPECT_EQ(account.firstLoginDate.ToIso(), "2021-10-01T20:30:00+08:00");
    clock.Advance(86400);
    EXPECT_TRUE(account.IsFirstDay());
    account.SetFirstDate();  // stamped once only
    EXPECT_EQ(account.firstLoginDate.ToIso(), "2021-10-01T20:30:00+08:00");
    clock.Advance(1);
    EXPECT_FALSE(account.IsFirstDay());

    // A date without offset (an edited file) is a wall-clock time: the day runs by the wall clock.
    Record::Account edited;
    edited.firstLoginDate = *Record::RecordDate::FromIso("2021-10-01T20:30:00");
    clock.Set(2021, 10, 2, 20, 30, 0);
    EXPECT_TRUE(edited.IsFirstDay());
    clock.Advance(1);
    EXPECT_FALSE(edited.IsFirstDay());
}

TEST_F(RecordTest, AgeFromTheIdNumberComparesMonthAndDay) {
    struct Case {
        const char* today;
        const char* id;
        int age;
    };
    const Case cases[] = {
        {"2021-10-01", "110101200410011234", 17},  // birthday today
        {"2021-09-30", "110101200410011234", 16},  // birthday tomorrow
        {"2021-03-01", "11010120040301123X", 17},  // leap-year birth: the day of the year would be off by one
        {"2021-02-28", "110101200402291234", 16},  // born on 29 February, not yet a year older
        {"2021-03-01", "110101200402291234", 17}, {"2021-10-01", "110101850101123", 36},  // 15 digits: YYMMDD
        {"2021-10-01", "110101451001123", 76},    // 15 digits are born in the 1900s
        {"2021-10-01", "11010119850101123", 0},   // 17 characters
        {"2021-10-01", "110101200413011234", 0},  // month 13
        {"2021-10-01", "1101012004A1011234", 0},  {"2021-10-01", "", 0},
    };
    for (const Case& c : cases) {
        // Only the date matters here; the clock is set to its default hour, noon.
        const marrow::DateTime today = TimeUtil::StringToDateTime(c.today);
        clock.Set(today.year, today.month, today.day);
        Record::Account account;
        account.idNum = c.id;
        // The log checks below must see the lines of this case alone.
        lines.clear();
        EXPECT_EQ(account.CalcAgeByidNum(), c.age) << c.today << " " << c.id;
        EXPECT_EQ(account.age, c.age);
        // The error line and age 0 go together: an ID number that gives no age is reported, and
        // one that gives an age is not.
        EXPECT_EQ(Logged("生日验证错误"), c.age == 0) << c.id;
        // An empty ID number is left out, as an empty text would be found in any logged line.
        EXPECT_FALSE(Logged(c.id) && *c.id != '\0') << "the ID number reached the log";
    }
}

}  // namespace
}  // namespace Morvane::testing
