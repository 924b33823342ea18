// The rules of the widgets and pages that need no scene: the native ad's place, the combo face of a
// release, the full-screen video pacing, the auto-repeat button's rhythm and the gold grouping.
#include <gtest/gtest.h>

#include "game/screens/add_step.h"
#include "game/screens/battle_playing.h"
#include "game/screens/settlement.h"
#include "game/ui/glow_effect.h"
#include "game/ui/long_press_button.h"
#include "game/ui/morvane_number_roller.h"

namespace {

using namespace Morvane::UI;

// The expected tops are all h - y + 80, and the heights stop at 30% or 10% of h. In the last case
// the top is 1280 - 200 + 80 = 1160, which leaves 120 pixels, so the height stays at the floor of
// 128.
TEST(NativeRect, KeepsBetweenTenAndThirtyPercentBelowTheGiveUpButton) {
    struct Case {
        float w, h, y;
        bool shortScreen;
        int height, top;
    };
    // y: the give-up button's height above the bottom edge, pixels.
    for (const Case c : {Case{1080, 2340, 1100, false, 702, 1320}, Case{1080, 1920, 900, true, 576, 1100},
                         Case{720, 1280, 1200, true, 384, 160}, Case{720, 1280, 200, true, 128, 1160}}) {
        const NativeRect r = AddStep::NativeRectFor(c.w, c.h, c.y);
        EXPECT_EQ(r.shortScreen, c.shortScreen) << c.h;
        // Width and left edge are cut to whole pixels, not rounded: 0.76 of 1080 is 820.8 and
        // gives 820, 0.12 of it is 129.6 and gives 129.
        EXPECT_EQ(r.width, static_cast<int>(0.76f * c.w));
        EXPECT_EQ(r.x, static_cast<int>(0.12f * c.w));
        EXPECT_NEAR(r.height, c.height, 1) << c.h << " " << c.y;
        EXPECT_NEAR(r.y, c.top, 1) << c.h << " " << c.y;
    }
}

TEST(ComboFace, FiveOrMoreRopesShowTheFourRopeFace) {
    // The index is the count less two, capped at 2, so 4, 5 and 9 ropes share a face.
    const std::pair<int, int> cases[] = {{2, 0}, {3, 1}, {4, 2}, {5, 2}, {9, 2}};
    for (const auto& [count, face] : cases) EXPECT_EQ(BattlePlaying::FaceIndex(count), face) << count;
}

TEST(FullScreenPacing, StartsAtLevelThreeEverySecondClaimThenEveryClaimFromFourteen) {
    Settlement page;
    struct Claim {
        int level;
        bool shows;
    };
    // Zeros for the last two arguments leave the pacing at a start of 3 and a step of 2. Level 14,
    // straight after the showing at 13, is still refused; 15, 16 and 17 then show in a row.
    const Claim claims[] = {{1, false}, {2, false},  {3, true},  {4, false}, {5, true}, {6, false},
                            {13, true}, {14, false}, {15, true}, {16, true}, {17, true}};
    for (const Claim c : claims) EXPECT_EQ(page.ShowInter(c.level, 0, 0), c.shows) << c.level;
    // A new page, so the claims above cannot affect this run. Here 5 is the first level that shows
    // and 3 the step: 6 and 7 are skipped, 8 shows.
    Settlement remote;
    EXPECT_FALSE(remote.ShowInter(4, 5, 3));
    EXPECT_TRUE(remote.ShowInter(5, 5, 3));
    EXPECT_FALSE(remote.ShowInter(6, 5, 3));
    EXPECT_FALSE(remote.ShowInter(7, 5, 3));
    EXPECT_TRUE(remote.ShowInter(8, 5, 3));
}

TEST(LongPressButton, FirstRepeatAfterTheHoldThenShrinkingGaps) {
    LongPressButton button;
    std::vector<int> repeatFrames;
    int frame = 0, begins = 0;
    // The listener reads frame by reference, so the counter is declared outside the loop and each
    // repeat records the step that fired it.
    button.onPressing.AddListener([&] { repeatFrames.push_back(frame); });
    button.onPressBegin.AddListener([&] { ++begins; });
    button.OnPointerDown({});
    constexpr float kDt = 0.01f;  // 100 frames a second
    // 400 steps leave room for six repeats: the hold and five gaps end near step 200 + 51 + 41 +
    // 31 + 21 + 11 = 355.
    for (frame = 1; frame <= 400; ++frame) button.Step(kDt);
    ASSERT_GE(repeatFrames.size(), 6u);
    EXPECT_EQ(begins, 1);
    EXPECT_NEAR(repeatFrames[0], 200, 1);  // 2.0 s of hold
    // Gaps in steps, from 0.5 s down to 0.1 s. Each repeat comes one step after its gap has run
    // out, hence the + 1 below.
    const int gaps[] = {50, 40, 30, 20, 10};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(repeatFrames[i + 1] - repeatFrames[i], gaps[i] + 1, 1) << i;
    button.OnPointerUp({});
    const std::size_t held = repeatFrames.size();
    // Half a second is five times the shortest gap above, so a repeat that outlived the release
    // would show up here.
    for (int i = 0; i < 50; ++i) button.Step(kDt);
    EXPECT_EQ(repeatFrames.size(), held);
}

TEST(NumberRoller, GroupsThousands) {
    // INT64_MIN has no positive counterpart in 64 bits, so its digits cannot come from simply
    // negating the value.
    const std::pair<std::int64_t, const char*> cases[] = {{0, "0"},
                                                          {999, "999"},
                                                          {1000, "1,000"},
                                                          {12345, "12,345"},
                                                          {1234567, "1,234,567"},
                                                          {-4500, "-4,500"},
                                                          {INT64_MIN, "-9,223,372,036,854,775,808"},
                                                          {INT64_MAX, "9,223,372,036,854,775,807"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(MorvaneNumberRoller::Grouped(value), text);
}

}  // namespace

namespace {

TEST(GlowTexture, PadsThePictureAndMarksEverythingButItBlack) {
    marrow::Texture base(4, 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) base.SetPixel(x, y, glm::vec4(1, 0.5f, 0, x == 0 ? 0.0f : 1.0f));
    }
    // The 6 is the padding of both sides together, 3 pixels each, so 4 x 2 becomes 10 x 8.
    const auto glow = Morvane::UI::GlowEffect::MakeGlowTexture(base, 6);
    ASSERT_EQ(glow->width(), 10);
    ASSERT_EQ(glow->height(), 8);
    // The picture sits at (3, 3); its own clear column turns black like the padding.
    struct Case {
        int x, y;
        glm::vec4 colour;
    };
    const glm::vec4 black(0, 0, 0, 1), picture(1, 0.5f, 0, 1);
    // Picture pixel (x, y) lands at (x + 3, y + 3): (4, 3) and (6, 4) are opaque ones, while (7,
    // 4) and (4, 5) lie one pixel past its edges.
    for (const Case c : {Case{0, 0, black}, Case{2, 3, black}, Case{3, 3, black}, Case{4, 3, picture},
                         Case{6, 4, picture}, Case{7, 4, black}, Case{4, 5, black}}) {
        const glm::vec4 p = glow->GetPixel(c.x, c.y);
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(p[k], c.colour[k], 0.01f) << c.x << "," << c.y;
    }
}

}  // namespace
