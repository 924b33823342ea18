// A save killed at any moment leaves a record that loads: the old one or the new one.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "data_fixture.h"
#include "game/data/my_io_helper.h"

namespace Morvane::testing {
namespace {

using SaveKillTest = DataFixture;

// The parent forks a child that saves in a loop, kills it after 0 to 15 ms, then loads the file
// and compares it with the last round. Each child starts from what the round before left, so gold
// carries on across all 40 rounds.
TEST_F(SaveKillTest, AProcessKilledWhileSavingAlwaysLeavesALoadableRecord) {
    constexpr int kRounds = 40;
    constexpr int kMaxLifeMicroseconds = 15000;
    MyRecord record;
    record.Account().realName = "王五";
    for (int level = 0; level < 300; ++level)
        record.Level().SetStar(level, level % 4);  // a file of some size
    ASSERT_TRUE(MyIOHelper::SetData(saveFile(), record));

    // The fixed seed repeats the same lifetimes in each run; where in a save the kill lands still
    // depends on scheduling.
    std::mt19937 random(20211001);
    std::int64_t lastGold = 0;
    int advanced = 0;
    for (int round = 0; round < kRounds; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Saves without end, each save with more gold, until it is killed.
            MyRecord saving = MyIOHelper::GetData(saveFile());
            for (;;) {
                saving.Account().gold += 1;
                MyIOHelper::SetData(saveFile(), saving);
            }
        }
        const int life = std::uniform_int_distribution<int>(0, kMaxLifeMicroseconds)(random);
        std::this_thread::sleep_for(std::chrono::microseconds(life));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        // Waiting makes sure the child is gone before the file is read, and the status shows that
        // a signal ended it.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        MyRecord loaded;
        ASSERT_NO_THROW(loaded = MyIOHelper::GetData(saveFile())) << "round " << round;
        // Equal gold is allowed, as a child may die before its first save completes: 120 then
        // stays 120, and the round does not count as advanced.
        EXPECT_GE(loaded.Account().gold, lastGold);
        EXPECT_EQ(loaded.Account().realName, "王五");
        EXPECT_EQ(loaded.Level().stars.size(), 300u);
        advanced += loaded.Account().gold > lastGold ? 1 : 0;
        lastGold = loaded.Account().gold;
    }
    RecordProperty("roundsThatAdvanced", advanced);
    EXPECT_GT(advanced, 0) << "no save ever completed: the kills tested nothing";
}

}  // namespace
}  // namespace Morvane::testing
