// A sprite drawn in a rectangle: whole (simple), as a 9-patch whose borders keep their size (sliced),
// or partly, by a fill amount along an axis or round a centre (filled).
#pragma once

#include <span>
#include <string_view>
#include <utility>

#include "engine/canvas/graphic.h"
#include "engine/render/sprite.h"

namespace marrow {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

std::span<const std::pair<std::string_view, ImageType>> EnumEntries(ImageType);
std::span<const std::pair<std::string_view, FillMethod>> EnumEntries(FillMethod);

class Image : public Graphic {
public:
    static constexpr std::string_view kTypeName = "Image";
    static void Describe(Describer<Image>& d);

    const Sprite* sprite = nullptr;  // nullptr: a plain colour
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    // Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial90: the
    // corner, 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right. Radial180: the edge, 0 bottom,
    // 1 left, 2 top, 3 right. Radial360: the direction, 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    float fillAmount = 1;  // 0 to 1
    bool fillClockwise = true;
    bool fillCenter = true;  // sliced: draw the middle patch
    bool preserveAspect = false;

    // Sizes the rectangle to the sprite's own size.
    void SetNativeSize();

    void Fill(UiMeshBuilder& mesh) override;

private:
    UiRect DrawRect() const;
    void FillSimple(UiMeshBuilder& mesh, const UiRect& r, glm::vec4 uv, glm::vec4 c);
    void FillSliced(UiMeshBuilder& mesh, const UiRect& r, glm::vec4 uv, glm::vec4 c);
    void FillFilled(UiMeshBuilder& mesh, const UiRect& r, glm::vec4 uv, glm::vec4 c);
};

}  // namespace marrow
