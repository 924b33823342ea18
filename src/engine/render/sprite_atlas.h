// Sprites packed into a few large textures at start-up, so that a page's images share textures and
// draw in few batches.
//
// Load() packs every PNG under a folder of the assets (the art rendered from SVG at build time);
// a sprite is named by its path below that folder without ".png" ("btn_go", "icons/gold"). The
// manifest "<folder>/sprites.json" (which also tells the build what to render) gives a sprite its
// 9-slice border in pixels, and may give its pivot and scale:
//   { "scale": 1, "sprites": [ { "name": "btn_go", "slice": [44, 52, 44, 44], "pivot": [0.5, 0.5] } ] }
// where scale is the picture's pixels per reference pixel (art drawn at twice the size: 2). A
// sprite's size and border are in reference units (pixels divided by its scale). "atlas": false
// leaves a picture out: one that only materials use, as a texture of its own, costs no atlas room.
//
// Memory: a megapixel of sprites costs about 7.5 MB while the game runs, its GPU copy with
// mipmaps and the packing's spare room (on a software rasteriser the GPU copy is ordinary memory
// too). Pages packed from files drop their CPU copy (4 MB a megapixel more) once uploaded, and read
// the files again if anything asks for their pixels later (a glow made from a sprite).
#pragma once

#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace marrow {

class Assets;

class SpriteAtlas {
public:
    static constexpr int kPageSize = 2048;
    // Pixels between sprites, filled with their edge colour so that filtering never bleeds.
    static constexpr int kPadding = 2;
    // Threads that decode the PNGs at load; more gains little on a phone's cores.
    static constexpr unsigned kDecodeThreads = 6;

    struct Options {
        glm::vec4 border{0};
        glm::vec2 pivot{0.5f};
        float scale = 1;
        bool packed = true;  // false: not a sprite, the picture is only a material's texture
    };

    // Packs every PNG of the folder; returns the number of sprites.
    int Load(const Assets& assets, std::string_view folder = "sprites");
    // Queues a picture; Pack() places everything queued.
    void Add(std::string name, std::unique_ptr<Texture> picture, Options options);
    void Add(std::string name, std::unique_ptr<Texture> picture) {
        Add(std::move(name), std::move(picture), Options{});
    }
    void Pack();

    const Sprite* Get(std::string_view name) const;
    std::vector<std::string> Names() const;
    const std::vector<std::unique_ptr<Texture>>& pages() const { return pages_; }

private:
    struct Pending {
        std::string name;
        std::unique_ptr<Texture> picture;
        Options options;
        std::string file;  // the PNG it was read from; empty for a picture added by hand
    };
    struct Placed {
        std::string file;
        int x, y;  // its lower-left pixel on the page
    };
    std::vector<Pending> pending_;
    std::vector<std::unique_ptr<Texture>> pages_;
    std::map<std::string, Sprite, std::less<>> sprites_;
};

}  // namespace marrow
