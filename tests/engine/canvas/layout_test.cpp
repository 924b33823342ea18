/*
 * Checks where canvas elements land in screen pixels and which triangles and commands they produce
 * for drawing. Apart from the scaler test, which calls Compute directly, the tests build a small
 * element tree, have the ui lay it out through Refresh or BuildDrawLists, and compare the result
 * with numbers worked out by hand. Positions count from the bottom-left corner with y upward.
 * Where no screen is given, the expected numbers rest on 720 x 1280, where one unit is one pixel.
 * A test that changes anchors, sizes or the screen asks for a new layout or list before it reads
 * again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/canvas/mask.h"
#include "engine/canvas/rect_mask.h"
#include "engine/render/particle_system.h"
#include "ui_fixture.h"

namespace marrow::testing {
namespace {

struct ScreenCase {
    glm::vec2 screen;
    // Counted down from the top, unlike ScreenCenter(), so the test flips y before comparing.
    glm::vec2
        settingsCentre;    // an 88 x 88 button 60 units in from the top-right corner, pixels from top-left
    glm::vec2 bannerSize;  // a bar stretched along the bottom, 110 units high, pixels
    float scale;
};

// UiFixture is already a gtest fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class ScreenSizes : public UiFixture, public ::testing::WithParamInterface<ScreenCase> {
protected:
    // GetParam() is static, so it can be used here even though the UiFixture base is built before
    // the parameter interface.
    ScreenSizes() : UiFixture(GetParam().screen) {}
};

TEST_P(ScreenSizes, AnchorsHoldTheirCornersAndTheGameStaysCentred) {
    const ScreenCase& c = GetParam();
    Object& canvas = MakeCanvas("UIRoot");
    Object& page = MakeElement(canvas, "Battle", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    MakeButton(page, "btnSetting", {0, 0}, {88, 88}, nullptr);
    RectTransform& settings = *page.Find("btnSetting")->Get<RectTransform>();
    // With y upward, both offsets are negative to move in from the top-right corner. On 720 x 1280
    // the centre lands at (660, 1220), which is 60 from the top.
    settings.SetAnchor(AnchorPresets::TopRight, -60, -60);
    // The anchors span the full width but no height, so a size of (0, 110) means the page's width
    // by 110 units. The y offset of 55, half the height, rests the lower edge on the bottom of the
    // page.
    Object& banner = MakeElement(page, "banner", {0, 0}, {1, 0}, {0, 55}, {0, 110});
    ui().Refresh();

    const glm::vec2 centre = settings.ScreenCenter();
    EXPECT_NEAR(centre.x, c.settingsCentre.x, 0.01);
    EXPECT_NEAR(c.screen.y - centre.y, c.settingsCentre.y, 0.01);
    const UiRect bar = banner.Get<RectTransform>()->ScreenBounds();
    EXPECT_NEAR(bar.width, c.bannerSize.x, 0.01);
    EXPECT_NEAR(bar.height, c.bannerSize.y, 0.01);
    EXPECT_NEAR(canvas.Get<Canvas>()->scaleFactor(), c.scale, 1e-5);
    // The play area is centred: as much room left of the bar as right of it.
    EXPECT_NEAR(bar.x, c.screen.x - (bar.x + bar.width), 0.01);
}

// In the 1920 x 1080 case the strip starts at (1920 - 810) / 2 = 555, so the button is held by the
// strip's right edge at 1365 and not by the screen's: its centre is at 1365 - 50.625 = 1314.375.
INSTANTIATE_TEST_SUITE_P(
    Canvas, ScreenSizes,
    ::testing::Values(
        ScreenCase{{720, 1280}, {660, 60}, {720, 110}, 1},
        // Taller than the reference: the canvas grows taller, the corners stay put.
        ScreenCase{{720, 1680}, {660, 60}, {720, 110}, 1},
        // 3:4 exactly: the canvas grows wider.
        ScreenCase{{960, 1280}, {900, 60}, {960, 110}, 1},
        // Wider than 3:4: a centred 3:4 strip of 810 pixels, scaled by 1080 / 1280.
        ScreenCase{{1920, 1080}, {555 + 810 - 60 * 0.84375f, 60 * 0.84375f}, {810, 110 * 0.84375f}, 0.84375f},
        // Double density: everything twice as large.
        ScreenCase{{1440, 2560}, {1320, 120}, {1440, 220}, 2}));

// Matching works on two ratios, area width / 720 and area height / 1280. Match 0 takes the first,
// match 1 the second, and 0.5 their geometric mean; Expand takes the smaller and Shrink the
// larger. For 720 x 1680 the ratios are 1 and 1.3125.
TEST(CanvasScalerTest, MatchModes) {
    CanvasScaler scaler;
    struct Row {
        ScreenMatchMode mode;
        float match;
        glm::vec2 screen;
        float scale;
    };
    const Row rows[] = {
        {ScreenMatchMode::MatchWidthOrHeight, 0, {720, 1680}, 1},
        {ScreenMatchMode::MatchWidthOrHeight, 1, {720, 1680}, 1680.0f / 1280},
        {ScreenMatchMode::MatchWidthOrHeight, 0.5f, {1440, 1280}, std::sqrt(960.0f / 720)},  // area 960 wide
        {ScreenMatchMode::Expand, 0, {720, 1680}, 1},
        {ScreenMatchMode::Shrink, 0, {720, 1680}, 1680.0f / 1280},
        // Taller than 9:21: a centred band 1680 high.
        {ScreenMatchMode::Expand, 0, {720, 2000}, 1},
    };
    for (const Row& r : rows) {
        scaler.screenMatchMode = r.mode;
        // Set for Expand and Shrink too, where it must have no effect: the Shrink row has match 0
        // and still expects 1.3125, while matching the width would give 1.
        scaler.matchWidthOrHeight = r.match;
        EXPECT_NEAR(scaler.Compute(r.screen).scale, r.scale, 1e-4) << r.screen.x << "x" << r.screen.y;
    }
    const CanvasScaler::Fit tall = scaler.Compute({720, 2000});
    // At 9:21 a width of 720 allows a height of 1680; the remaining 320 pixels are split evenly,
    // so the area starts at 160.
    EXPECT_NEAR(tall.area.height, 1680, 0.01);
    EXPECT_NEAR(tall.area.y, 160, 0.01);
}

using RectTransformTest = UiFixture;

TEST_F(RectTransformTest, AnchorPresetsAndPivots) {
    Object& canvas = MakeCanvas("UIRoot");
    Object& o = MakeElement(canvas, "panel", {0.2f, 0.3f}, {0.4f, 0.5f}, {0, 0}, {10, 10});
    RectTransform& rt = *o.Get<RectTransform>();
    rt.SetAnchor(AnchorPresets::BottomStretch, 7, 9);  // keeps the anchors
    EXPECT_EQ(rt.anchorMin, glm::vec2(0.2f, 0.3f));
    EXPECT_EQ(rt.anchoredPosition, glm::vec2(7, 9));
    rt.SetAnchor(static_cast<AnchorPresets>(17), 1, 2);  // outside the list: anchors kept too
    EXPECT_EQ(rt.anchorMax, glm::vec2(0.4f, 0.5f));
    // A preset that does change the anchors, to show that the two calls above kept them by rule
    // and not because SetAnchor leaves them alone.
    rt.SetAnchor(AnchorPresets::VertStretchRight, 0, 0);
    EXPECT_EQ(rt.anchorMin, glm::vec2(1, 0));
    EXPECT_EQ(rt.anchorMax, glm::vec2(1, 1));
    rt.SetPivot(PivotPresets::TopLeft);
    EXPECT_EQ(rt.pivot, glm::vec2(0, 1));
    // A value outside the list leaves the pivot as the call before set it, at the top-left.
    rt.SetPivot(static_cast<PivotPresets>(9));
    EXPECT_EQ(rt.pivot, glm::vec2(0, 1));

    // Stretched over the whole page: offsets 0 give the page's size.
    rt.SetAnchor(AnchorPresets::StretchAll, 0, 0);
    // Under stretched anchors sizeDelta is added to the parent's size, so the 10 x 10 given at
    // creation has to go before the rectangle can equal the page.
    rt.sizeDelta = glm::vec2(0);
    ui().Refresh();
    EXPECT_NEAR(rt.rect().width, 720, 1e-3);
    EXPECT_NEAR(rt.rect().height, 1280, 1e-3);
    rt.SetOffsetMin({20, 30});
    // The upper corner moves inward with negative values. Together with the lower offsets this
    // leaves 720 - 20 - 20 = 680 by 1280 - 30 - 30 = 1220, even though the pivot is at the
    // top-left.
    rt.SetOffsetMax({-20, -30});
    ui().Refresh();
    const UiRect b = rt.ScreenBounds();
    EXPECT_NEAR(b.x, 20, 1e-3);
    EXPECT_NEAR(b.y, 30, 1e-3);
    EXPECT_NEAR(b.width, 680, 1e-3);
    EXPECT_NEAR(b.height, 1220, 1e-3);
}

// Setting a world position has to be turned back into an offset from the anchor. The coin hangs
// from the top-right corner, so x = 360 on a 720 wide screen becomes 360 - 720 = -360.
TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
    Object& canvas = MakeCanvas("UIRoot");
    Object& coin = MakeElement(canvas, "coin", {1, 1}, {1, 1}, {-100, -100}, {40, 40});
    ui().Refresh();
    // A coin flies by world position, which is screen pixels on an overlay canvas.
    coin.transform().SetPosition({360, 640, 0});
    ui().Refresh();
    EXPECT_NEAR(coin.Get<RectTransform>()->ScreenCenter().x, 360, 1e-3);
    EXPECT_NEAR(coin.Get<RectTransform>()->ScreenCenter().y, 640, 1e-3);
    EXPECT_NEAR(coin.Get<RectTransform>()->anchoredPosition.x, -360, 1e-3);
    // The anchoring still holds when the screen changes.
    ui().SetScreenSize({960, 1280});
    // This screen still has scale 1, but its right edge is at 960, so the stored offset of -360
    // now gives 600.
    ui().Refresh();
    EXPECT_NEAR(coin.Get<RectTransform>()->ScreenCenter().x, 600, 1e-3);
}

// The child sits on the panel's top-right corner, (100, 50) from the panel's centre at (360, 640).
// Scaling by 2 makes that (200, 100).
TEST_F(RectTransformTest, ScaleAndRotationCarryToChildren) {
    Object& canvas = MakeCanvas("UIRoot");
    Object& panel = MakeElement(canvas, "panel", glm::vec2(0.5f), glm::vec2(0.5f), {0, 0}, {200, 100});
    Object& child = MakeElement(panel, "child", {1, 1}, {1, 1}, {0, 0}, {10, 10});
    panel.transform().SetLocalScale({2, 2, 1});
    ui().Refresh();
    EXPECT_NEAR(child.Get<RectTransform>()->ScreenCenter().x, 360 + 200, 1e-3);
    // A positive z angle turns counter-clockwise, which maps (x, y) to (-y, x): the scaled offset
    // (200, 100) becomes (-100, 200).
    panel.transform().SetLocalEulerAngles({0, 0, 90});
    ui().Refresh();
    // The top-right corner turns to the top-left.
    EXPECT_NEAR(child.Get<RectTransform>()->ScreenCenter().x, 360 - 100, 1e-3);
    EXPECT_NEAR(child.Get<RectTransform>()->ScreenCenter().y, 640 + 200, 1e-3);
}

// --- images ---

class ImageTest : public UiFixture {
protected:
    // Anchored at the bottom-left and shifted by half its size, the picture spans 0 to size, so
    // vertex positions can be compared with plain numbers. The sprite may be null, as in the fill
    // tests, and a plain rectangle is drawn.
    Image& MakeImage(glm::vec2 size, const Sprite* sprite) {
        Object& canvas = MakeCanvas("UIRoot");
        Object& o = MakeElement(canvas, "image", glm::vec2(0), glm::vec2(0), size * 0.5f, size);
        Image& image = o.Add<Image>();
        image.sprite = sprite;
        return image;
    }
    // Building the lists also updates the layout, so a test can change sizeDelta and draw again
    // without calling Refresh. front() is enough because MakeImage makes a single canvas.
    const CanvasDrawList& Draw() { return ui().BuildDrawLists().front(); }
    // Sums triangle areas whatever their winding. Overlapping triangles count twice, so a total
    // equal to the rectangle's area also speaks against overlaps between patches.
    static float Area(const CanvasDrawList& list) {
        float area = 0;
        // Adding to i, not subtracting from the unsigned size, keeps an empty list from wrapping
        // around; it gives area 0.
        for (std::size_t i = 0; i + 2 < list.vertices.size(); i += 3) {
            const glm::vec2 a = list.vertices[i].position, b = list.vertices[i + 1].position,
                            c = list.vertices[i + 2].position;
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        }
        return area;
    }
};

TEST_F(ImageTest, SlicedKeepsItsBorders) {
    Sprite sprite;
    sprite.size = {100, 60};
    sprite.border = {10, 20, 30, 15};  // left, bottom, right, top
    Image& image = MakeImage({300, 200}, &sprite);
    image.type = ImageType::Sliced;
    const CanvasDrawList& list = Draw();
    ASSERT_EQ(list.vertices.size(), 9u * 6);
    // Corner patches keep their sizes; the middle stretches.
    std::set<float> xs, ys;
    std::vector<float> us;
    for (const UiVertex& v : list.vertices) {
        // The sets compare floats exactly, so neighbouring patches must place their shared seam at
        // the very same value; a tiny difference would add a fifth entry.
        xs.insert(v.position.x);
        ys.insert(v.position.y);
        if (v.position.x == 10) us.push_back(v.uv.x);
        // The right border is 30 of the sprite's 100, so the seam at 300 - 30 = 270 samples the
        // texture at 0.7.
        if (v.position.x == 270) {
            EXPECT_NEAR(v.uv.x, 0.7f, 1e-6);
        }
    }
    EXPECT_EQ(xs, (std::set<float>{0, 10, 270, 300}));
    EXPECT_EQ(ys, (std::set<float>{0, 20, 185, 200}));
    // Without this, the loop below would pass with nothing to check.
    ASSERT_FALSE(us.empty());
    for (float u : us) EXPECT_NEAR(u, 0.1f, 1e-6);
    EXPECT_NEAR(Area(list), 300 * 200, 1e-2);

    // Smaller than its borders: both borders shrink alike, no patch turns inside out.
    image.rectTransform()->sizeDelta = {20, 200};
    // The borders need 10 + 30 = 40 but only 20 is there, so they shrink by half to 5 and 15 and
    // the middle has no width. Leaving out the centre patch therefore takes nothing from the
    // expected area.
    image.fillCenter = false;
    const CanvasDrawList& small = Draw();
    // Only the width is compared: the element keeps its centre at x = 150, so the narrowed picture
    // no longer starts at 0.
    float lo = 1e9f, hi = -1e9f;
    for (const UiVertex& v : small.vertices) {
        lo = std::min(lo, v.position.x);
        hi = std::max(hi, v.position.x);
    }
    EXPECT_NEAR(hi - lo, 20, 1e-3);
    EXPECT_NEAR(Area(small), 20 * 200, 1e-2);
}

TEST_F(ImageTest, SlicedMiddleShownShorterIsCutNotSqueezed) {
    Sprite sprite;
    sprite.size = {100, 100};
    sprite.border = {20, 20, 20, 20};
    // 80 units wide: the middle is 40 of the picture's 60, so its texture range is the central 40.
    Image& image = MakeImage({80, 200}, &sprite);
    image.type = ImageType::Sliced;
    // Collects the distinct texture coordinates at the two seams. Squeezing the whole middle into
    // 40 units would leave just 0.2 and 0.8.
    std::set<float> us;
    for (const UiVertex& v : Draw().vertices) {
        if (v.position.x == 20 || v.position.x == 60) us.insert(v.uv.x);
    }
    // Each seam touches a corner patch (0.2 or 0.8) and the middle (0.3 or 0.7).
    EXPECT_EQ(us.size(), 4u);
    EXPECT_NEAR(*us.begin(), 0.2f, 1e-6);
    EXPECT_NEAR(*std::next(us.begin()), 0.3f, 1e-6);
    EXPECT_NEAR(*std::prev(us.end(), 2), 0.7f, 1e-6);
    EXPECT_NEAR(*us.rbegin(), 0.8f, 1e-6);
}

struct FillCase {
    FillMethod method;
    // Its meaning depends on the method; for Radial360, 2 is the top.
    int origin;
    bool clockwise;
    float amount;
};

class FillAmounts : public ImageTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillAmounts, CoverTheirShareOfTheRectangle) {
    const FillCase& c = GetParam();
    Image& image = MakeImage({200, 100}, nullptr);
    image.type = ImageType::Filled;
    image.fillMethod = c.method;
    image.fillOrigin = c.origin;
    image.fillClockwise = c.clockwise;
    image.fillAmount = c.amount;
    const CanvasDrawList& list = ui().BuildDrawLists().front();
    // Radial fills are fans from a centre: their area is the share of the angle only where the
    // rectangle is a square about the centre; the checks below pick the cases that are exact.
    EXPECT_NEAR(Area(list), 200 * 100 * c.amount, 1.0) << static_cast<int>(c.method) << " " << c.amount;
}

// The radial cases are exact because they cover whole halves or quadrants, or all or nothing. A
// quarter of Radial360 starting on an axis fills one 100 x 50 quadrant, 5000 of 20000.
INSTANTIATE_TEST_SUITE_P(Image, FillAmounts,
                         ::testing::Values(FillCase{FillMethod::Horizontal, 0, true, 0.25f},
                                           FillCase{FillMethod::Horizontal, 1, true, 0.6f},
                                           FillCase{FillMethod::Vertical, 1, true, 0.3f},
                                           FillCase{FillMethod::Radial360, 0, true, 0.5f},
                                           FillCase{FillMethod::Radial360, 2, false, 0.25f},
                                           FillCase{FillMethod::Radial360, 1, true, 0.75f},
                                           FillCase{FillMethod::Radial360, 3, true, 1.0f},
                                           FillCase{FillMethod::Radial180, 0, true, 0.5f},
                                           FillCase{FillMethod::Radial90, 0, true, 1.0f},
                                           FillCase{FillMethod::Radial90, 2, false, 0.0f}));

// The area checks above can't tell which part is filled. A clockwise quarter from the top must
// stay in the upper right quadrant, where x and y are both at least 50.
TEST_F(ImageTest, RadialFillStartsAtItsOriginAndTurnsItsWay) {
    Image& image = MakeImage({100, 100}, nullptr);
    image.type = ImageType::Filled;
    image.fillMethod = FillMethod::Radial360;
    image.fillOrigin = 2;  // top
    image.fillAmount = 0.25f;
    image.fillClockwise = true;  // from the top toward the right
    const CanvasDrawList& list = Draw();
    for (const UiVertex& v : list.vertices) {
        EXPECT_GE(v.position.x, 50 - 1e-3);
        EXPECT_GE(v.position.y, 50 - 1e-3);
    }
}

TEST_F(ImageTest, PreserveAspectFitsTheSprite) {
    Sprite sprite;
    sprite.size = {50, 100};
    Image& image = MakeImage({200, 100}, &sprite);
    // The 50 x 100 sprite already fills the height of 100, so it stays 50 wide and is centred:
    // (200 - 50) / 2 = 75 to 125.
    image.preserveAspect = true;
    const CanvasDrawList& list = Draw();
    float lo = 1e9f, hi = -1e9f;
    for (const UiVertex& v : list.vertices) {
        lo = std::min(lo, v.position.x);
        hi = std::max(hi, v.position.x);
    }
    EXPECT_NEAR(lo, 75, 1e-3);
    EXPECT_NEAR(hi, 125, 1e-3);
}

// --- clipping ---

using ClipTest = UiFixture;

// The view covers x 260 to 460 and y 540 to 740. The first button spans x 410 to 510, so only its
// left half lies in view.
TEST_F(ClipTest, RectMaskClipsDrawingAndPresses) {
    Object& canvas = MakeCanvas("UIRoot");
    Object& view = MakeElement(canvas, "view", glm::vec2(0.5f), glm::vec2(0.5f), {0, 0}, {200, 200});
    view.Add<RectMask>();
    int inside = 0, outside = 0;
    MakeButton(view, "half", {100, 0}, {100, 100}, &inside);   // half out to the right
    MakeButton(view, "gone", {300, 0}, {100, 100}, &outside);  // wholly out
    const CanvasDrawList& list = ui().BuildDrawLists().front();
    ASSERT_EQ(list.vertices.size(), 6u);  // the one out of view is not drawn
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_TRUE(list.commands[0].clip.enabled);
    // The rectangle is given as x, y, width, height in screen pixels.
    EXPECT_EQ(list.commands[0].clip.rect, glm::vec4(260, 540, 200, 200));
    // A press on the part that sticks out misses.
    Tap({360 + 130, 640});
    // x = 440 is in both the button and the view, so this is the one press that counts. The press
    // before, at 490, is on the button but past the view's edge at 460.
    Tap({360 + 80, 640});
    Tap({360 + 300, 640});
    EXPECT_EQ(inside, 1);
    EXPECT_EQ(outside, 0);
}

TEST_F(ClipTest, MaskWritesTheStencilAroundItsChildren) {
    Object& canvas = MakeCanvas("UIRoot");
    Object& frame = MakeElement(canvas, "frame", glm::vec2(0.5f), glm::vec2(0.5f), {0, 0}, {100, 100});
    frame.Add<Image>();
    // With its own graphic hidden, the frame adds only the mask commands, which leaves four in
    // all: push, avatar, pop and the image after.
    frame.Add<Mask>().showMaskGraphic = false;
    Object& avatar = MakeElement(frame, "avatar", glm::vec2(0.5f), glm::vec2(0.5f), {0, 0}, {150, 150});
    avatar.Add<Image>();
    MakeElement(canvas, "after", glm::vec2(0.5f), glm::vec2(0.5f), {0, 0}, {10, 10}).Add<Image>();
    const CanvasDrawList& list = ui().BuildDrawLists().front();
    ASSERT_EQ(list.commands.size(), 4u);
    EXPECT_EQ(list.commands[0].kind, UiCommand::Kind::PushMask);
    EXPECT_EQ(list.commands[0].count, 6);
    EXPECT_EQ(list.commands[1].kind, UiCommand::Kind::Triangles);
    EXPECT_EQ(list.commands[1].clip.maskDepth, 1);
    EXPECT_EQ(list.commands[2].kind, UiCommand::Kind::PopMask);
    // The pop draws the same vertices as the push, so the stencil is undone over exactly the area
    // where it was written.
    EXPECT_EQ(list.commands[2].first, list.commands[0].first);
    EXPECT_EQ(list.commands[3].clip.maskDepth, 0);
}

// The names run against the numbers on purpose of the check: Low has order 5 and is created first,
// yet High with 1 must come first.
TEST_F(ClipTest, NestedCanvasesDrawByTheirOwnSortingOrder) {
    Object& low = MakeCanvas("Low", 5);
    Object& high = MakeCanvas("High", 1);
    MakeElement(low, "a", glm::vec2(0.5f), glm::vec2(0.5f), {0, 0}, {10, 10}).Add<Image>();
    MakeElement(high, "b", glm::vec2(0.5f), glm::vec2(0.5f), {0, 0}, {10, 10}).Add<Image>();
    Object& popup = MakeElement(high, "popup", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    popup.Add<Canvas>();
    // With its own order of 9 the popup gets a separate list, drawn after Low although its parent
    // High is drawn before it.
    popup.Get<Canvas>()->overrideSorting = true;
    popup.Get<Canvas>()->sortingOrder = 9;
    popup.Add<Image>();
    const auto& lists = ui().BuildDrawLists();
    ASSERT_EQ(lists.size(), 3u);
    EXPECT_EQ(lists[0].sortingOrder, 1);
    EXPECT_EQ(lists[1].sortingOrder, 5);
    EXPECT_EQ(lists[2].sortingOrder, 9);
}

// --- particle effects on a page ---

using ParticleTest = UiFixture;

TEST_F(ParticleTest, ParticlesOnAPageAreDrawnAtTheirElementInHierarchyOrder) {
    Object& canvas = MakeCanvas("UIRoot");
    Object& spark = MakeElement(canvas, "spark", glm::vec2(0.5f), glm::vec2(0.5f), {100, 50}, {10, 10});
    ParticleSystem& effect = spark.Add<ParticleSystem>();
    // Keeps the effect idle until Play(), so the first list below can be checked with no particle
    // alive.
    effect.playOnAwake = false;
    effect.loop = false;
    effect.shape = ParticleShape::Point;
    // No speed and a point shape keep the particle at the element's centre, and a lifetime of 5
    // outlasts the single frame run here.
    effect.startSpeed = 0;
    effect.startSize = 20;
    effect.startLifetime = 5;
    // No steady emission, so the single burst is the only source and the count is exactly 1.
    effect.rateOverTime = 0;
    effect.bursts = {ParticleBurst{0, 1}};
    MakeElement(canvas, "after", glm::vec2(0.5f), glm::vec2(0.5f), {0, 0}, {10, 10}).Add<Image>();
    EXPECT_EQ(ui().BuildDrawLists().front().commands.size(), 1u);  // nothing alive: only the image
    effect.Play();
    Frame();
    ASSERT_EQ(effect.particleCount(), 1);
    const CanvasDrawList& list = ui().BuildDrawLists().front();
    ASSERT_EQ(list.commands.size(), 2u);
    ASSERT_EQ(list.commands[0].count, 6);  // the particle's quad, before the image after it
    // Taking the bounds of the quad makes the check independent of the order of its corners. The
    // element is (100, 50) from the screen's centre, so the quad's centre is (460, 690).
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (int i = 0; i < 6; ++i) {
        lo = glm::min(lo, list.vertices[static_cast<std::size_t>(i)].position);
        hi = glm::max(hi, list.vertices[static_cast<std::size_t>(i)].position);
    }
    EXPECT_NEAR((lo.x + hi.x) / 2, 360 + 100, 0.01);
    EXPECT_NEAR((lo.y + hi.y) / 2, 640 + 50, 0.01);
    // The width follows startSize, 20, and not the element's own 10 x 10.
    EXPECT_NEAR(hi.x - lo.x, 20, 0.01);
}

}  // namespace
}  // namespace marrow::testing
