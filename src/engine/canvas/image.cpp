#include "engine/canvas/image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/canvas/ui_assets.h"
#include "engine/scene/object.h"

namespace marrow {

std::span<const std::pair<std::string_view, ImageType>> EnumEntries(ImageType) {
    static constexpr std::pair<std::string_view, ImageType> kEntries[] = {
        {"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}, {"Filled", ImageType::Filled}};
    return kEntries;
}

std::span<const std::pair<std::string_view, FillMethod>> EnumEntries(FillMethod) {
    static constexpr std::pair<std::string_view, FillMethod> kEntries[] = {
        {"Horizontal", FillMethod::Horizontal},
        {"Vertical", FillMethod::Vertical},
        {"Radial90", FillMethod::Radial90},
        {"Radial180", FillMethod::Radial180},
        {"Radial360", FillMethod::Radial360}};
    return kEntries;
}

void Image::Describe(Describer<Image>& d) {
    d.Inherit<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("imageType", &Image::type)  // "type" names the component
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("fillCenter", &Image::fillCenter)
        .Field("preserveAspect", &Image::preserveAspect);
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (sprite == nullptr || rt == nullptr) return;
    rt->anchorMax = rt->anchorMin;
    rt->sizeDelta = sprite->size;
}

UiRect Image::DrawRect() const {
    const RectTransform* rt = rectTransform();
    UiRect r = rt != nullptr ? rt->rect() : UiRect{};
    if (preserveAspect && sprite != nullptr && sprite->size.x > 0 && sprite->size.y > 0 && r.height > 0 &&
        type != ImageType::Sliced) {
        // Fit the sprite's proportions inside the rectangle, keeping the pivot's point in place.
        const float spriteAspect = sprite->size.x / sprite->size.y;
        const float rectAspect = r.width / r.height;
        const glm::vec2 pivot = rt->pivot;
        if (spriteAspect > rectAspect) {
            const float h = r.width / spriteAspect;
            r.y += (r.height - h) * pivot.y;
            r.height = h;
        } else {
            const float w = r.height * spriteAspect;
            r.x += (r.width - w) * pivot.x;
            r.width = w;
        }
    }
    return r;
}

void Image::Fill(UiMeshBuilder& mesh) {
    const UiRect r = DrawRect();
    if (r.width <= 0 || r.height <= 0) return;
    mesh.SetTexture(sprite != nullptr ? sprite->texture : nullptr);
    const glm::vec4 uv = sprite != nullptr ? sprite->uv : glm::vec4(0, 0, 1, 1);
    const glm::vec4 c = color * tint;
    switch (type) {
        case ImageType::Simple:
            FillSimple(mesh, r, uv, c);
            break;
        case ImageType::Sliced:
            FillSliced(mesh, r, uv, c);
            break;
        case ImageType::Filled:
            FillFilled(mesh, r, uv, c);
            break;
    }
}

void Image::FillSimple(UiMeshBuilder& mesh, const UiRect& r, glm::vec4 uv, glm::vec4 c) {
    mesh.Quad(r.min(), r.max(), uv, c);
}

namespace {

// The texture ranges of a sliced picture's three patches along one axis, from the edges t of its
// corner patches; `shown` is the length of the middle on screen and `perUnit` the texture range of one
// unit. A middle shown shorter than the picture's own is cut from the picture's centre instead of
// squeezed: squeezing makes the sampler pick a coarse mipmap level, which smears the borders beside
// it and blends in the atlas's neighbours.
std::array<glm::vec2, 3> SlicePatches(const float t[4], float shown, float perUnit) {
    glm::vec2 middle(t[1], t[2]);
    if (shown > 0 && (t[2] - t[1]) > shown * perUnit) {
        const float centre = (t[1] + t[2]) * 0.5f;
        middle = {centre - shown * 0.5f * perUnit, centre + shown * 0.5f * perUnit};
    }
    return {glm::vec2(t[0], t[1]), middle, glm::vec2(t[2], t[3])};
}

}  // namespace

void Image::FillSliced(UiMeshBuilder& mesh, const UiRect& r, glm::vec4 uv, glm::vec4 c) {
    if (sprite == nullptr || sprite->border == glm::vec4(0)) {
        FillSimple(mesh, r, uv, c);
        return;
    }
    // Borders are in canvas units (the atlas divides pixels by the sprite's scale). A rectangle
    // smaller than its two borders shrinks both alike.
    glm::vec4 b = sprite->border;  // left, bottom, right, top
    const float sx = b.x + b.z > r.width ? r.width / (b.x + b.z) : 1;
    const float sy = b.y + b.w > r.height ? r.height / (b.y + b.w) : 1;
    const glm::vec4 shown(b.x * sx, b.y * sy, b.z * sx, b.w * sy);
    const glm::vec2 size = glm::max(sprite->size, glm::vec2(1));
    const float du = (uv.z - uv.x) / size.x, dv = (uv.w - uv.y) / size.y;
    const float xs[4] = {r.x, r.x + shown.x, r.x + r.width - shown.z, r.x + r.width};
    const float ys[4] = {r.y, r.y + shown.y, r.y + r.height - shown.w, r.y + r.height};
    const float us[4] = {uv.x, uv.x + b.x * du, uv.z - b.z * du, uv.z};
    const float vs[4] = {uv.y, uv.y + b.y * dv, uv.w - b.w * dv, uv.w};
    const auto uPatch = SlicePatches(us, xs[2] - xs[1], du);
    const auto vPatch = SlicePatches(vs, ys[2] - ys[1], dv);
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter) continue;
            if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
            mesh.Quad({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]},
                      {uPatch[i].x, vPatch[j].x, uPatch[i].y, vPatch[j].y}, c);
        }
    }
}

namespace {

// Where a ray from c at angle a (radians) leaves the rectangle.
glm::vec2 RayExit(const UiRect& r, glm::vec2 c, float a) {
    const glm::vec2 d(std::cos(a), std::sin(a));
    float t = 1e30f;
    if (d.x > 1e-6f) t = std::min(t, (r.x + r.width - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, (r.x - c.x) / d.x);
    if (d.y > 1e-6f) t = std::min(t, (r.y + r.height - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, (r.y - c.y) / d.y);
    return c + d * std::max(t, 0.0f);
}

}  // namespace

void Image::FillFilled(UiMeshBuilder& mesh, const UiRect& r, glm::vec4 uv, glm::vec4 c) {
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0) return;
    auto uvAt = [&](glm::vec2 p) {
        const glm::vec2 t((p.x - r.x) / r.width, (p.y - r.y) / r.height);
        return glm::vec2(uv.x + (uv.z - uv.x) * t.x, uv.y + (uv.w - uv.y) * t.y);
    };
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        UiRect part = r;
        glm::vec4 partUv = uv;
        if (fillMethod == FillMethod::Horizontal) {
            part.width = r.width * amount;
            if (fillOrigin == 1) part.x = r.x + r.width - part.width;
        } else {
            part.height = r.height * amount;
            if (fillOrigin == 1) part.y = r.y + r.height - part.height;
        }
        const glm::vec2 a = uvAt(part.min()), b = uvAt(part.max());
        partUv = {a.x, a.y, b.x, b.y};
        mesh.Quad(part.min(), part.max(), partUv, c);
        return;
    }
    // Radial fills: a fan round a centre, from a start direction over a share of the span. Angles in
    // degrees, counter-clockwise from +x; clockwise fills run the other way from the span's far end.
    const int origin = ((fillOrigin % 4) + 4) % 4;
    glm::vec2 centre;
    float spanStart = 0;  // the span of directions that covers the rectangle, [spanStart, spanStart + span]
    float span = 360;
    float start = 0;
    if (fillMethod == FillMethod::Radial90) {
        static constexpr float kStarts[] = {0, -90, 180, 90};
        const glm::vec2 corners[] = {r.min(), {r.x, r.y + r.height}, r.max(), {r.x + r.width, r.y}};
        centre = corners[origin];
        spanStart = kStarts[origin];
        span = 90;
        start = fillClockwise ? spanStart + span : spanStart;
    } else if (fillMethod == FillMethod::Radial180) {
        static constexpr float kStarts[] = {0, -90, 180, 90};
        const glm::vec2 edges[] = {{r.center().x, r.y},
                                   {r.x, r.center().y},
                                   {r.center().x, r.y + r.height},
                                   {r.x + r.width, r.center().y}};
        centre = edges[origin];
        spanStart = kStarts[origin];
        span = 180;
        start = fillClockwise ? spanStart + span : spanStart;
    } else {
        static constexpr float kDirections[] = {-90, 0, 90, 180};
        centre = r.center();
        start = kDirections[origin];
    }
    const float direction = fillClockwise ? -1.0f : 1.0f;
    const float sweep = span * amount;
    // The boundary: the start ray, the corners passed, the end ray.
    std::vector<std::pair<float, glm::vec2>> boundary;
    boundary.emplace_back(0.0f, RayExit(r, centre, glm::radians(start)));
    const glm::vec2 corners[] = {r.min(), {r.x, r.y + r.height}, r.max(), {r.x + r.width, r.y}};
    for (const glm::vec2& k : corners) {
        const glm::vec2 d = k - centre;
        if (glm::length(d) < 1e-4f) continue;
        float rel = direction * (glm::degrees(std::atan2(d.y, d.x)) - start);
        rel = std::fmod(std::fmod(rel, 360.0f) + 360.0f, 360.0f);
        if (rel > 1e-4f && rel < sweep - 1e-4f) boundary.emplace_back(rel, k);
    }
    boundary.emplace_back(sweep, RayExit(r, centre, glm::radians(start + direction * sweep)));
    std::sort(boundary.begin() + 1, boundary.end() - 1,
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i + 1 < boundary.size(); ++i) {
        const glm::vec2 p[3] = {centre, boundary[i].second, boundary[i + 1].second};
        const glm::vec2 t[3] = {uvAt(p[0]), uvAt(p[1]), uvAt(p[2])};
        mesh.Triangle(p, t, c);
    }
}

}  // namespace marrow
