/*
 * Keeps one process-wide set of lookup functions and a default font, and answers requests for
 * sprites, textures and fonts through them. The template readers for textures and fonts use the
 * same Find calls and turn a null result into a load failure.
 */
#include "engine/canvas/ui_assets.h"

#include "engine/render/render_readers.h"

namespace marrow {
namespace {

struct Lookups {
    UiAssets::SpriteLookup sprite;
    UiAssets::TextureLookup texture;
    UiAssets::FontLookup font;
    Font* defaultFont = nullptr;
};

// Built on first use, so a lookup can be installed from a static initialiser without relying on
// initialisation order.
Lookups& Get() {
    static Lookups lookups;
    return lookups;
}

}  // namespace

void UiAssets::SetSpriteLookup(SpriteLookup lookup) {
    // A copy, because the function itself is moved on to the renderer's reader below.
    Get().sprite = lookup;
    // Templates read sprite names through the renderer's reader, which asks this lookup too.
    SetTemplateSpriteLookup(std::move(lookup));
}
void UiAssets::SetTextureLookup(TextureLookup lookup) {
    Get().texture = std::move(lookup);
}
void UiAssets::SetFontLookup(FontLookup lookup) {
    Get().font = std::move(lookup);
}
void UiAssets::SetDefaultFont(Font* font) {
    Get().defaultFont = font;
}

const Sprite* UiAssets::FindSprite(std::string_view name) {
    return Get().sprite ? Get().sprite(name) : nullptr;
}

const Texture* UiAssets::FindTexture(std::string_view path) {
    return Get().texture ? Get().texture(path) : nullptr;
}

Font* UiAssets::FindFont(std::string_view name) {
    if (name.empty()) return Get().defaultFont;
    return Get().font ? Get().font(name) : nullptr;
}

Font* UiAssets::DefaultFont() {
    return Get().defaultFont;
}

void UiAssets::Reset() {
    Get() = Lookups{};
    // That reader was given its own function, so clearing the struct alone would leave it
    // installed.
    SetTemplateSpriteLookup(nullptr);
}

void FieldReader<const Texture*>::Read(JsonView value, const Texture*& out, LoadContext& ctx) {
    if (value.IsNull()) {
        out = nullptr;
        return;
    }
    if (!value.IsString()) ctx.Fail("expected a texture path");
    const std::string path = value.AsString();
    out = UiAssets::FindTexture(path);
    if (out == nullptr) ctx.Fail("unknown texture '" + path + "'");
}

void FieldReader<Font*>::Read(JsonView value, Font*& out, LoadContext& ctx) {
    if (value.IsNull()) {
        out = nullptr;
        return;
    }
    if (!value.IsString()) ctx.Fail("expected a font name");
    const std::string name = value.AsString();
    // An empty string gives the default font, so it fails only when none is set.
    out = UiAssets::FindFont(name);
    if (out == nullptr) ctx.Fail("unknown font '" + name + "'");
}

}  // namespace marrow
