// The whole game killed (SIGKILL) at random moments over the same data folder, mostly while it
// saves and sometimes while it starts: every relaunch finds the record of the last save that
// returned, or of the one that was under way, and never a damaged file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "game/data/my_io_helper.h"
#include "game/data/record_mgr.h"
#include "support/fresh_folder.h"
#include "tools/playtest/driver.h"

namespace {

namespace fs = std::filesystem;
using Gold = std::int64_t;

// Launches the game on the folder and saves without end, each save with one more gold, telling
// the parent through the pipe after each save has returned. Never returns: it is killed.
[[noreturn]] void SaveUntilKilled(const fs::path& data, int acknowledgements) {
    try {
        dunmarrow::playtest::Options options;
        options.dataDir = data;
        dunmarrow::playtest::Driver driver(options);
        driver.Execute("wait 0.1");
        Morvane::RecordMgr* records = Morvane::RecordMgr::Instance();
        for (;;) {
            Gold& gold = records->Record().Account().gold;
            gold += 1;
            records->Save();
            const Gold saved = gold;
            if (::write(acknowledgements, &saved, sizeof saved) != sizeof saved) ::_exit(2);
        }
    } catch (...) {
        ::_exit(3);
    }
}

// Reads what the pipe holds now; the last whole value is the newest acknowledged save.
void Drain(int pipe, Gold& acknowledged, bool& any) {
    Gold value = 0;
    while (::read(pipe, &value, sizeof value) == sizeof value) {
        acknowledged = value;
        any = true;
    }
}

TEST(SaveKill, TheGameKilledWhileSavingKeepsEverySaveThatReturned) {
    constexpr int kRounds = 16;
    constexpr int kDuringStartEvery = 4;         // one round in four kills during the start-up
    constexpr int kMaxStartKillMs = 400;         // ms after the fork
    constexpr int kMaxSavingKillMicros = 30000;  // µs after the first save returned
    constexpr auto kLaunchLimit = std::chrono::seconds(60);
    const fs::path data = marrow::testing::FreshFolder("dunmarrow-save-kill");
    const fs::path save = data / "Save" / "GameData.sav";
    std::mt19937 random(20261230);
    Gold acknowledged = 0;
    int killedWhileSaving = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int ends[2];
        ASSERT_EQ(::pipe2(ends, O_NONBLOCK | O_CLOEXEC), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ends[0]);
            ::fcntl(ends[1], F_SETFL, 0);  // the child waits while the pipe is full
            SaveUntilKilled(data, ends[1]);
        }
        ::close(ends[1]);
        bool saved = false;
        const auto forked = std::chrono::steady_clock::now();
        if (round % kDuringStartEvery == 0) {
            std::this_thread::sleep_for(
                std::chrono::milliseconds(std::uniform_int_distribution<int>(0, kMaxStartKillMs)(random)));
            Drain(ends[0], acknowledged, saved);
        } else {
            while (!saved && std::chrono::steady_clock::now() - forked < kLaunchLimit) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                Drain(ends[0], acknowledged, saved);
            }
            ASSERT_TRUE(saved) << "the game never saved";
            const auto kill = std::chrono::steady_clock::now() +
                              std::chrono::microseconds(
                                  std::uniform_int_distribution<int>(0, kMaxSavingKillMicros)(random));
            while (std::chrono::steady_clock::now() < kill) Drain(ends[0], acknowledged, saved);
            ++killedWhileSaving;
        }
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the game ended by itself with " << WEXITSTATUS(status);
        Drain(ends[0], acknowledged, saved);
        ::close(ends[0]);

        if (!fs::exists(save)) {
            EXPECT_EQ(acknowledged, 0) << "a save returned, yet there is no file";
            continue;
        }
        Morvane::MyRecord loaded;
        ASSERT_NO_THROW(loaded = Morvane::MyIOHelper::GetData(save));
        const Gold gold = loaded.Account().gold;
        EXPECT_GE(gold, acknowledged) << "a save that returned was lost";
        EXPECT_LE(gold, acknowledged + 1) << "only the save under way may be newer";
        acknowledged = gold;
    }
    EXPECT_GT(killedWhileSaving, 0);

    // A last, ordinary launch: the game reads the record without a complaint and keeps nothing aside.
    {
        dunmarrow::playtest::Options options;
        options.dataDir = data;
        dunmarrow::playtest::Driver driver(options);
        const nlohmann::json state = nlohmann::json::parse(driver.Execute("state"));
        EXPECT_EQ(state["gold"], acknowledged);
        EXPECT_EQ(state["problems"], nlohmann::json::array()) << state["problems"].dump();
    }
    for (const auto& entry : fs::directory_iterator(data / "Save")) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == "GameData.sav" || name == "GameData.sav.tmp") << name;
    }
    std::error_code ec;
    fs::remove_all(data, ec);
}

}  // namespace
