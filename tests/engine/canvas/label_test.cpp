#include "engine/canvas/label.h"

#include <gtest/gtest.h>

#include "engine/canvas/input_field.h"
#include "engine/canvas/text_layout.h"
#include "engine/scene/log.h"
#include "ui_fixture.h"

namespace marrow::testing {
namespace {

std::vector<std::string> Lines(const TextLayout& layout) {
    std::vector<std::string> out;
    for (const auto& line : layout.lines) out.push_back(EncodeUtf8(line));
    return out;
}

struct WrapCase {
    const char* text;
    float widthInChars;  // every test glyph is one size wide
    std::vector<std::string> lines;
};

class Wrapping : public ::testing::TestWithParam<WrapCase> {};

TEST_P(Wrapping, BreaksLinesByTheRules) {
    const WrapCase& c = GetParam();
    BoxFont font;
    TextSettings s;
    s.fontSize = 10;
    s.bestFit = false;
    const TextLayout layout = LayoutText(font, c.text, s, {0, 0, c.widthInChars * 10, 1000});
    EXPECT_EQ(Lines(layout), c.lines) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Label, Wrapping,
    ::testing::Values(
        WrapCase{"一二三四五六", 3, {"一二三", "四五六"}},
        // A closing mark never starts a line: the character before it goes down with it.
        WrapCase{"一二三。四五", 3, {"一二", "三。四", "五"}},
        WrapCase{"你好，世界！好", 2, {"你", "好，", "世", "界！", "好"}},
        WrapCase{"一二三）」四", 3, {"一二", "三）」", "四"}},
        // An opening mark never ends a line: it goes down with what it opens.
        WrapCase{"一二「三」", 3, {"一二", "「三」"}}, WrapCase{"甲乙（丙）丁", 3, {"甲乙", "（丙）", "丁"}},
        // Words of letters break at spaces, and the space is dropped at the break.
        WrapCase{"hello world", 6, {"hello", "world"}},
        WrapCase{"go 关卡12开始", 4, {"go 关", "卡12开", "始"}}, WrapCase{"关卡12", 3, {"关卡", "12"}},
        // A word longer than the line breaks where it overflows.
        WrapCase{"abcdefgh", 3, {"abc", "def", "gh"}},
        // <br> and newlines break; other tags vanish.
        WrapCase{"甲<br>乙<b>丙</b>\n丁", 10, {"甲", "乙丙", "丁"}},
        WrapCase{"<color=#FF0000>红</color>色", 10, {"红色"}}, WrapCase{"a<unknown>b", 20, {"a<unknown>b"}}));

TEST(TextLayoutTest, RichColoursAndAlignment) {
    BoxFont font;
    TextSettings s;
    s.fontSize = 10;
    s.color = {1, 1, 1, 0.5f};
    s.alignment = TextAlignment::MiddleCenter;
    const TextLayout layout = LayoutText(font, "<color=#00FF00>绿</color>白", s, {0, 0, 100, 100});
    ASSERT_EQ(layout.glyphs.size(), 2u);
    EXPECT_EQ(layout.glyphs[0].color, glm::vec4(0, 1, 0, 0.5f));
    EXPECT_EQ(layout.glyphs[1].color, s.color);
    // Centred: 20 wide in 100; one line of ascent 8 and descent 2 in the middle of 100.
    EXPECT_FLOAT_EQ(layout.glyphs[0].pen.x, 40);
    EXPECT_FLOAT_EQ(layout.glyphs[0].pen.y, 50 + 5 - 8);
    s.alignment = TextAlignment::LowerRight;
    const TextLayout right = LayoutText(font, "甲乙", s, {0, 0, 100, 100});
    EXPECT_FLOAT_EQ(right.glyphs[1].pen.x, 90);
    EXPECT_FLOAT_EQ(right.glyphs[1].pen.y, 2);
}

struct FitCase {
    const char* text;
    glm::vec2 box;
    float fontSize;
    bool bestFit;
    float usedSize;
    bool fits;
};

class ShrinkToFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(ShrinkToFit, TakesTheLargestSizeThatFits) {
    const FitCase& c = GetParam();
    BoxFont font;
    TextSettings s;
    s.fontSize = c.fontSize;
    s.bestFit = c.bestFit;
    s.minSize = 22;
    const TextLayout layout = LayoutText(font, c.text, s, {0, 0, c.box.x, c.box.y});
    EXPECT_EQ(layout.fontSize, c.usedSize);
    EXPECT_EQ(layout.fits, c.fits);
    if (c.fits) {
        EXPECT_LE(layout.size.y, c.box.y);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Label, ShrinkToFit,
    ::testing::Values(
        // Ten characters in 200 x 50: two lines of 8 at size 25 fit (50 high); at 26, two lines are 52.
        FitCase{"一二三四五六七八九十", {200, 50}, 40, true, 25, true},
        FitCase{"一二三四五六七八九十", {200, 50}, 40, false, 40, false},
        FitCase{"一二", {200, 50}, 40, true, 40, true},
        // Never below the smallest size: it then does not fit.
        FitCase{"一二三四五六七八九十一二三四五六七八九十", {100, 30}, 40, true, 22, false}));

using LabelTest = UiFixture;

TEST_F(LabelTest, DrawsOutlineUnderFillAtScreenPixels) {
    ui().SetScreenSize({1440, 2560});  // two pixels a unit
    Object& canvas = MakeCanvas("UIRoot");
    Object& o = MakeElement(canvas, "title", glm::vec2(0.5f), glm::vec2(0.5f), {0, 0}, {300, 60});
    Label& label = o.Add<Label>();
    label.text = "关卡 1";
    label.fontSize = 30;
    label.outlineWidth = 2;
    label.outlineColor = {0, 0, 0, 1};
    label.color = {1, 1, 1, 1};
    const CanvasDrawList& list = ui().BuildDrawLists().front();
    // Three inked glyphs (the space has none), each an outline quad then, after all, a fill quad.
    ASSERT_EQ(list.vertices.size(), 6u * 6);
    EXPECT_EQ(list.vertices.front().color, glm::vec4(0, 0, 0, 1));
    EXPECT_EQ(list.vertices.back().color, glm::vec4(1, 1, 1, 1));
    // A fill glyph spans one font size, 30 units, which are 60 pixels here.
    const UiVertex* fill = &list.vertices[18];
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < 6; ++i) {
        lo = std::min(lo, fill[i].position.x);
        hi = std::max(hi, fill[i].position.x);
    }
    EXPECT_NEAR(hi - lo, 60, 1e-3);
    EXPECT_EQ(ui().ListTexts(), std::vector<std::string>{"关卡 1"});
}

TEST_F(LabelTest, MissingGlyphsAreLeftOut) {
    Object& canvas = MakeCanvas("UIRoot");
    Label& label = MakeElement(canvas, "t", glm::vec2(0.5f), glm::vec2(0.5f), {0, 0}, {300, 60}).Add<Label>();
    label.text = "甲\uFFFF乙";
    EXPECT_EQ(ui().BuildDrawLists().front().vertices.size(), 12u);
}

// A font without the Hebrew and Arabic blocks, as the game's own font has none.
class FontWithoutArabic : public BoxFont {
public:
    bool HasGlyph(char32_t c) const override { return c < 0x0590 || c > 0x06FF; }
};

TEST_F(LabelTest, NoLogLineCarriesWhatIsTyped) {
    FontWithoutArabic font;
    std::vector<std::string> lines;
    const int listener =
        Log::AddListener([&lines](LogLevel, std::string_view line) { lines.emplace_back(line); });
    Object& canvas = MakeCanvas("UIRoot");
    Object& field = MakeElement(canvas, "inputName", glm::vec2(0.5f), glm::vec2(0.5f), {0, 0}, {400, 80});
    field.Add<Image>();
    Label& label = MakeElement(field, "Text", {0, 0}, {1, 1}, {0, 0}, {0, 0}).Add<Label>();
    label.font = &font;
    InputField& input = field.Add<InputField>();
    input.textComponent = &label;
    Label& authored =
        MakeElement(canvas, "title", glm::vec2(0.5f), glm::vec2(0.9f), {0, 0}, {400, 80}).Add<Label>();
    authored.font = &font;
    authored.text = "标题ك";

    Tap({360, 640});
    ASSERT_TRUE(input.isFocused());
    // A name in Arabic, then one in Hebrew, then more than the field can show.
    const std::string tooLong(60, 'Q');
    for (const std::string typed : {"\u0645\u062D\u0645\u062F", " \u05D3\u05D5\u05D3", tooLong.c_str()}) {
        engine().input().text = typed;
        Frame();
        ui().BuildDrawLists();
    }
    Log::RemoveListener(listener);

    int glyphLines = 0;
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        if (line.find("inputName") == std::string::npos) continue;
        EXPECT_EQ(line.find("U+"), std::string::npos);
        EXPECT_EQ(line.find("م"), std::string::npos);
        EXPECT_EQ(line.find("QQQ"), std::string::npos);
        glyphLines += line.find("lacks characters") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(glyphLines, 1) << "said once, for the field";
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("(typed text)") != std::string::npos;
    }));
    // An authored text still names the character, for the one who fixes the term.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("U+0643") != std::string::npos;
    }));
}

}  // namespace
}  // namespace marrow::testing
