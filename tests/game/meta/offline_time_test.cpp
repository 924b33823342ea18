// The time-away measure: the stamp at a pause or quit, and the spans read from it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/host/app_notices.h"
#include "game/core/statics.h"
#include "game/data/record_date.h"
#include "game/data/record_mgr.h"
#include "game/data/register_data.h"
#include "game/meta/offline_time_manager.h"
#include "game/meta/register_meta.h"
#include "support/test_engine.h"

namespace Morvane {
namespace {

TEST(OfflineSpanTest, CountsTheUnitAskedFor) {
    const marrow::DateTime now{2021, 10, 1, 20, 30, 0};
    // Both ends of a span are packed dates, so the expected numbers depend on unpacking as well as
    // on the division by the unit.
    const std::int64_t at = Record::PackLocalDate(now);
    // Steps back in epoch seconds and packs the result afterwards, so hours and days roll over
    // correctly: before(5400) is 19:00:00 on the same day.
    const auto before = [&now](std::int64_t seconds) {
        return Record::PackLocalDate(
            marrow::DateTime::FromSecondsSinceEpoch(now.SecondsSinceEpoch() - seconds));
    };
    struct Case {
        std::int64_t since;
        TimeType type;
        double span;
    };
    const Case cases[] = {
        {before(90), TimeType::Minute, 1.5},
        {before(90), TimeType::Second, 90},
        {before(5400), TimeType::Hour, 1.5},
        {before(90), static_cast<TimeType>(7), 1.5},  // any other type counts minutes
        {0, TimeType::Hour, 0},                       // never stamped
        {before(-120), TimeType::Minute, -2},         // a clock set back
    };
    for (const Case& c : cases) {
        // The printed number is the unit of the failing row, since several rows share the same
        // span.
        EXPECT_DOUBLE_EQ(OfflineSpan(c.since, at, c.type), c.span) << static_cast<int>(c.type);
    }
}

class OfflineTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameStatics::ResetAll();
        RegisterDataComponents();
        RegisterMetaComponents();
        // The process id keeps parallel runs apart. The folder is emptied first because an earlier
        // run with the same id may have left a save behind.
        dir_ = std::filesystem::temp_directory_path() / ("dunmarrow-offline-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        // Set before the engine exists and runs its first frame, so the record is looked for in
        // the empty folder.
        RecordMgr::SetDataDirectory(dir_);
        game_ = std::make_unique<marrow::testing::TestEngine>(
            std::vector<std::filesystem::path>{DUNMARROW_ASSETS});
        game_->Frame();
    }
    void TearDown() override {
        game_.reset();
        GameStatics::ResetAll();
        std::filesystem::remove_all(dir_);
    }

    std::filesystem::path dir_;
    std::unique_ptr<marrow::testing::TestEngine> game_;
};

TEST_F(OfflineTimeTest, APauseStampsAndSavesTheMomentLeft) {
    OfflineTimeManager* away = OfflineTimeManager::Instance();
    ASSERT_NE(away, nullptr);
    EXPECT_EQ(away->GetOfflineTimeToInt(TimeType::Hour), 0);  // never stamped

    marrow::AppNotices::Pause(*game_->engine, false);  // coming back stamps nothing
    EXPECT_EQ(RecordMgr::Instance()->Record().Account().offLineTime, 0);

    marrow::AppNotices::Pause(*game_->engine, true);
    const std::int64_t stamp = RecordMgr::Instance()->Record().Account().offLineTime;
    // Equality is exact because the hand-stepped clock does not move between the pause and this
    // line.
    EXPECT_EQ(stamp, Record::PackLocalDate(game_->clock.UtcNow()));
    EXPECT_TRUE(std::filesystem::exists(dir_ / "Save" / "GameData.sav"));

    // Moves the clock without running a frame, so the 90 seconds come from the stamp and the clock
    // alone.
    game_->clock.seconds += 90;
    EXPECT_EQ(away->GetOfflineTimeToInt(TimeType::Minute), 1);  // 1.5 minutes, truncated
    EXPECT_EQ(away->GetOfflineTimeToInt(TimeType::Second), 90);
    EXPECT_EQ(away->GetOfflineTimeToInt(TimeType::Hour), 0);

    marrow::AppNotices::Quit(*game_->engine);
    // Without a new stamp this would still read 90.
    EXPECT_EQ(away->GetOfflineTimeToInt(TimeType::Second), 0);  // the quit stamped now
}

}  // namespace
}  // namespace Morvane
