// A first launch on the Android handlers, against a JVM with the stand-in host activity: through
// the first levels to level 3, with a bonus claimed by a rewarded video on the way.
#include <gtest/gtest.h>

#include "engine/scene/engine.h"
#include "game/data/black_board.h"
#include "play/player.h"
#include "test_jvm.h"

namespace dunmarrow::play {
namespace {

constexpr const char* kHostLog = "com.morvane.testhost.HostLog";
constexpr int kTargetLevel = 3;
// Game time without any progress before the run gives up.
constexpr double kScreenSeconds = 30;

// A Guide page over the board still counts as the board; any other page has to be dealt with
// first.
bool OnlyBoardPages(const Json& state) {
    for (const Json& page : state["pages"])
        if (page != "Battle" && page != "Guide") return false;
    return true;
}

TEST(AndroidLaunch, ToLevelThreeWithARewardedVideo) {
    marrow::JniJavaBridge* java = marrow::testing::TestJvm();
    ASSERT_NE(java, nullptr);
    // Has to come before the answers below, since a reset empties them along with the call log.
    marrow::testing::ResetTestHost();
    java->CallStatic(kHostLog, "answer", "IsRewardVideoReady", true);
    java->CallStatic(kHostLog, "answer", "IsRewardVideoSwitchON", true);
    // Scripts the host's side of the video: a call of ShowRewardVideo is answered with the message
    // OnRewardVideoWatched to AdsOndriHandler.
    java->CallStatic(kHostLog, "replyTo", "ShowRewardVideo", "AdsOndriHandler", "OnRewardVideoWatched", "");

    playtest::Options options;
    options.platform = Morvane::Tools::PlatformChoice::Android;
    Player player(options);
    // Comes after the player is made, as it needs the running engine; from here the host's
    // messages are handed over once a frame.
    java->DeliverMessagesEachFrame(marrow::Engine::Current());

    bool watched = false;
    long long goldBeforeVideo = -1, videoGold = 0;
    int idle = 0;
    // Each idle look waits half a second, so 30 seconds make 60 looks in a row; any board played
    // or control tapped starts the count again.
    while (idle < kScreenSeconds * 2) {
        const Json state = player.State();
        // Done only when the map is the sole page, so a dialog over it is still closed first.
        if (state["levelNow"].get<int>() >= kTargetLevel && state["pages"] == Json::array({"Map"})) break;
        if (state["battle"] == "Playing" && !state["pegs"].empty() && OnlyBoardPages(state)) {
            idle = 0;
            EXPECT_TRUE(player.PlayBoard()) << "level " << state["level"];
            player.Do("wait 1");
            continue;
        }
        // The first result page is claimed by video, the others plainly.
        const char* ways[] = {watched ? "Settlement/btnOk" : "Settlement/btnAd", "Map/btnStart",
                              "AdsDummyCanvas/btnClose", "ShowMarket/btnClose", "ChallengePop/btnCancel"};
        // Points into this turn's state, so it must not be kept beyond the turn. The first way
        // that can be reached wins, which makes the order of the list its priority.
        const Json* control = nullptr;
        for (const char* way : ways)
            if ((control = Player::Way(state, way)) != nullptr) break;
        if (control == nullptr) {
            ++idle;
            player.Do("wait 0.5");
            continue;
        }
        idle = 0;
        if (!watched && control->at("path").get<std::string>().ends_with("/btnAd")) {
            // Set before the outcome is known, so the video is tried once and later result pages
            // use btnOk.
            watched = true;
            goldBeforeVideo = state["gold"].get<long long>();
            // Read before the tap, so that it is the amount the claim starts from.
            const long long won = Morvane::BlackBoard::GoldInLevel;
            player.TapControl(*control);
            // The host answers from a thread of its own; the message lands between frames.
            player.WaitFor([&](const Json& s) { return s["gold"].get<long long>() > goldBeforeVideo; }, 5);
            videoGold = player.State()["gold"].get<long long>() - goldBeforeVideo;
            EXPECT_GT(won, 0);
            // A failed EXPECT_GT does not end the test, so this keeps the remainder below from
            // dividing by zero. With 20 won, a payment of 60 passes and one of 50 fails.
            if (won > 0) {
                EXPECT_EQ(videoGold % won, 0) << "a video pays a multiple of the level's gold";
            }
            continue;
        }
        player.TapControl(*control);
        player.Do("wait 0.5");
    }
    const Json state = player.State();
    // Also reached when the loop gave up idle; the pages and controls printed then show where it
    // got stuck.
    EXPECT_GE(state["levelNow"].get<int>(), kTargetLevel)
        << state["pages"].dump() << state["controls"].dump();
    EXPECT_TRUE(watched);
    EXPECT_GT(videoGold, 0);
    EXPECT_EQ(player.problems, std::vector<std::string>{});
    EXPECT_EQ(player.refusals, std::vector<std::string>{});

    const std::string calls = marrow::testing::TakeHostCalls();
    // Each call need only appear somewhere in the log; their order is not checked.
    for (const char* expected :
         {"LoadRewardVideo()", "IsRewardVideoReady()", "ShowRewardVideo(\"settle_triple\")"}) {
        EXPECT_NE(calls.find(expected), std::string::npos) << expected << " not among:\n" << calls;
    }
    // ResetTestHost does not empty this output, so it may also hold what the JVM printed earlier
    // in the process, its start included.
    const std::string printed = marrow::testing::TakeJvmOutput();
    EXPECT_EQ(printed.find("WARNING"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("FATAL"), std::string::npos) << printed;
}

}  // namespace
}  // namespace dunmarrow::play
