// A page of buttons, each a sliced image with a label, as a store or a level list has them.
#include <benchmark/benchmark.h>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/register_canvas.h"
#include "engine/canvas/ui_assets.h"
#include "engine/canvas/ui_system.h"
#include "engine/scene/engine.h"

namespace {

using namespace marrow;

// Time stands still at zero, so the clock adds no change of its own from one iteration to the
// next.
class StillClock : public Clock {
public:
    double RealSeconds() const override { return 0; }
    DateTime LocalNow() const override { return {}; }
    DateTime UtcNow() const override { return {}; }
};

// Each glyph is as wide as the font size, and ascent and descent (0.8 and 0.2 of it) add up to the
// line height, so text is laid out without a font file or a glyph rasteriser.
class BoxFont : public Font {
public:
    bool HasGlyph(char32_t) const override { return true; }
    float Advance(char32_t, float size, char32_t) const override { return size; }
    float Ascent(float size) const override { return size * 0.8f; }
    float Descent(float size) const override { return size * 0.2f; }
    float LineHeight(float size) const override { return size; }
    // The quad is a square from the pen, widened by the outline on each side: at size 20 with
    // outline 1 it runs from (-1, -5) to (21, 17).
    GlyphQuad Glyph(char32_t, float size, float outline) override {
        // The address stands for a texture that doesn't exist: non-null and the same for each
        // glyph. It must not be dereferenced, so the lists built from this font can be counted but
        // not drawn.
        static const char kAtlas = 0;
        return {{-outline, -size * 0.2f - outline},
                {size + outline, size * 0.8f + outline},
                {0, 0, 1, 1},
                reinterpret_cast<const Texture*>(&kAtlas)};
    }
};

// The engine holds on to the clock and the page points at the font and the sprite, so these are
// declared before the engine: members are destroyed in reverse order and the engine goes first.
struct Page {
    StillClock clock;
    BoxFont font;
    Sprite sprite;
    Engine engine{clock, 1, Assets()};

    explicit Page(int buttons) {
        RegisterCanvasComponents();
        UiAssets::SetDefaultFont(&font);
        engine.NewScene("bench");
        sprite.size = {120, 120};
        sprite.border = {30, 30, 30, 30};
        Object& root = engine.activeScene().CreateObject("UIRoot");
        root.Add<RectTransform>();
        root.Add<CanvasScaler>();
        root.Add<Canvas>();
        for (int i = 0; i < buttons; ++i) {
            Object& b = root.CreateChild("item" + std::to_string(i));
            auto& rt = b.Add<RectTransform>();
            rt.anchorMin = rt.anchorMax = {0, 1};
            const int row = i / 4;  // four to a row
            const int column = i % 4;
            // Cells are 180 by 150 apart and the buttons 160 by 130, which leaves a gap of 20 both
            // ways. Item 5 is in row 1, column 1, at (270, -240).
            rt.anchoredPosition = {90.0f + 180.0f * static_cast<float>(column),
                                   -90.0f - 150.0f * static_cast<float>(row)};
            rt.sizeDelta = {160, 130};
            auto& image = b.Add<Image>();
            image.sprite = &sprite;
            image.type = ImageType::Sliced;
            b.Add<Button>();
            Object& text = b.CreateChild("label");
            text.Add<RectTransform>().FillParent();
            // The number makes each label's text different from the others.
            text.Add<Label>().text = "皮肤" + std::to_string(i) + "，点击试穿";
        }
    }
    // The body runs before the members are destroyed, while the font handed to UiAssets still
    // exists.
    ~Page() { UiAssets::Reset(); }
};

// The page is built before the loop and isn't timed. UiSystem is global, so it is reached without
// going through the page.
void BM_Refresh(benchmark::State& state) {
    Page page(static_cast<int>(state.range(0)));
    for (auto _ : state) UiSystem::Get().Refresh();
}
// 32 buttons make 8 rows and 256 make 64, so the two figures show how the cost grows with the
// page.
BENCHMARK(BM_Refresh)->Arg(32)->Arg(256);

void BM_DrawLists(benchmark::State& state) {
    Page page(static_cast<int>(state.range(0)));
    // Passing the size on keeps the compiler from dropping a result that nothing else uses.
    for (auto _ : state) benchmark::DoNotOptimize(UiSystem::Get().BuildDrawLists().size());
}
BENCHMARK(BM_DrawLists)->Arg(32)->Arg(256);

void BM_ListControls(benchmark::State& state) {
    Page page(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(UiSystem::Get().ListControls().size());
}
BENCHMARK(BM_ListControls)->Arg(32)->Arg(256);

}  // namespace
