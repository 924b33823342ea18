// The drawing assets of the running engine, made on first use and dropped when the engine shuts
// down: the sprite atlas (every PNG under "sprites/", packed at start-up), the game's font, and the
// materials, meshes and textures that templates name by asset path, each loaded once.
//
//   materials/<name>.json  { "shader": "Marrow/Lit", "queue": 2000,
//                            "floats": { "_OutlineSize": 5 }, "colors": { "_Color": "#FFC531" },
//                            "textures": { "_MainTex": "textures/strands.png" } }
//   textures: a texture by path is a picture of its own, made to repeat, so that it can tile (rope
//             strands: "sprites/skin_rope_0_yellow.png"); a texture value may also name a sprite,
//             "sprite:face_calm" (its tiling then maps 0..1 onto it)
//   meshes:   a built-in shape ("sphere", "cube", "quad", "cylinder", "capsule") or "meshes/<name>.obj"
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/freetype_font.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/texture.h"

namespace marrow {

class Assets;

class RenderResources {
public:
    explicit RenderResources(const Assets& assets) : assets_(assets) {}

    // The resources of the current engine.
    static RenderResources& Get();

    SpriteAtlas& sprites();
    const marrow::Sprite* FindSprite(std::string_view name) { return sprites().Get(name); }
    // The game's font (FreeTypeFont::Default(), shared by every engine of the process).
    Font& font();

    // Each throws AssetError naming the path when it is missing or broken.
    std::shared_ptr<Material> MaterialAt(std::string_view path);
    std::shared_ptr<Mesh> MeshAt(std::string_view nameOrPath);
    std::shared_ptr<Texture> TextureAt(std::string_view path);

    // A material from its JSON description (the file's contents, or an inline template value).
    std::shared_ptr<Material> MakeMaterial(const std::string& where, const std::string& json);

private:
    const Assets& assets_;
    std::unique_ptr<SpriteAtlas> sprites_;
    std::map<std::string, std::shared_ptr<Material>, std::less<>> materials_;
    std::map<std::string, std::shared_ptr<Mesh>, std::less<>> meshes_;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
};

}  // namespace marrow
