// A short monkey from each kind of save, on several screen shapes and frame rates. A failure names
// the settings that replay it with dunmarrow-monkey.
#include "play/monkey.h"

#include <gtest/gtest.h>

namespace dunmarrow::play {
namespace {

TEST(Monkey, KeepsEveryRuleFromEverySaveOnEveryScreen) {
    // seed, save, screen width x height, frames a second, game seconds, seconds between restarts
    const MonkeySettings runs[] = {
        {11, MonkeySave::Fresh, 720, 1280, 90, 40, 20, {}},
        {12, MonkeySave::MidCampaign, 1080, 2340, 60, 30, 600, {}},
        {13, MonkeySave::Late, 1536, 2048, 30, 30, 600, {}},
        {14, MonkeySave::MidCampaign, 1280, 720, 144, 20, 600, {}},
    };
    for (const MonkeySettings& settings : runs) {
        const MonkeyResult result = RunMonkey(settings);
        EXPECT_EQ(result.failure, "");
        EXPECT_GT(result.actions, 0) << Describe(settings);
    }
}

}  // namespace
}  // namespace dunmarrow::play
