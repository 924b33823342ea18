// Where the canvas finds its sprites, textures and fonts.
//
// The canvas knows these only through the contracts in engine/render (Sprite, Texture, Font). The
// stage (engine/stage) installs lookups into the renderer's resources, which own the atlases and
// the typefaces; tests install their own. A template names a sprite, a texture or a font by name;
// an unknown name is an error that names the file and the object's path.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/render/font.h"
#include "engine/render/render_readers.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/field_reader.h"

namespace marrow {

class UiAssets {
public:
    using SpriteLookup = std::function<const Sprite*(std::string_view name)>;
    using TextureLookup = std::function<const Texture*(std::string_view path)>;
    using FontLookup = std::function<Font*(std::string_view name)>;

    static void SetSpriteLookup(SpriteLookup lookup);
    static void SetTextureLookup(TextureLookup lookup);
    static void SetFontLookup(FontLookup lookup);
    // The font of labels that name none.
    static void SetDefaultFont(Font* font);

    // nullptr when the name is unknown or no lookup is installed.
    static const Sprite* FindSprite(std::string_view name);
    static const Texture* FindTexture(std::string_view path);
    // The named font; the default font for an empty name.
    static Font* FindFont(std::string_view name);
    static Font* DefaultFont();

    // Forgets every lookup (between games in one process).
    static void Reset();
};

// Templates name textures and fonts by name (sprites through the renderer's reader, which asks the
// sprite lookup); null clears the field.
MARROW_FIELD_READER(const Texture*);
MARROW_FIELD_READER(Font*);

}  // namespace marrow
