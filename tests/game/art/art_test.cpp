// The sprite table against the drawings and the rendered sprites: every sprite listed has its SVG,
// rendered to a PNG of the listed size that shows something (a shape that rsvg drops leaves a
// blank picture), its 9-slice borders fit, and no drawing is left out of the table.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

namespace {

namespace fs = std::filesystem;

struct Sprite {
    std::string name;
    std::string source;
    int width = 0;
    int height = 0;
    bool sliced = false;
    int left = 0, bottom = 0, right = 0, top = 0;
};

std::vector<Sprite> LoadTable() {
    std::ifstream in(SPRITE_TABLE);
    const auto table = nlohmann::json::parse(in);
    std::vector<Sprite> sprites;
    for (const auto& entry : table.at("sprites")) {
        Sprite s;
        s.name = entry.at("name").get<std::string>();
        s.source = entry.at("source").get<std::string>();
        s.width = entry.at("size").at(0).get<int>();
        s.height = entry.at("size").at(1).get<int>();
        if (entry.contains("slice")) {
            const auto& b = entry.at("slice");
            s.sliced = true;
            s.left = b.at(0).get<int>();
            s.bottom = b.at(1).get<int>();
            s.right = b.at(2).get<int>();
            s.top = b.at(3).get<int>();
        }
        sprites.push_back(s);
    }
    return sprites;
}

TEST(SpriteTable, EntriesAreUniqueAndTheirSlicesFit) {
    const auto sprites = LoadTable();
    ASSERT_FALSE(sprites.empty());
    std::set<std::string> names;
    for (const auto& s : sprites) {
        SCOPED_TRACE(s.name);
        EXPECT_TRUE(names.insert(s.name).second) << "listed twice";
        EXPECT_TRUE(fs::is_regular_file(fs::path(ART_SOURCE_DIR) / s.source));
        EXPECT_GT(s.width, 0);
        EXPECT_GT(s.height, 0);
        if (s.sliced) {
            // The stretched middle must keep at least one pixel each way.
            EXPECT_LT(s.left + s.right, s.width);
            EXPECT_LT(s.top + s.bottom, s.height);
            EXPECT_GT(std::min({s.left, s.bottom, s.right, s.top}), 0);
        }
    }
}

TEST(SpriteTable, ListsEveryDrawing) {
    std::set<std::string> listed;
    for (const auto& s : LoadTable()) listed.insert(s.source);
    for (const auto& file : fs::recursive_directory_iterator(fs::path(ART_SOURCE_DIR) / "art")) {
        if (file.path().extension() != ".svg") continue;
        const auto relative = fs::relative(file.path(), ART_SOURCE_DIR).generic_string();
        EXPECT_TRUE(listed.count(relative)) << relative << " is not in the sprite table";
    }
}

TEST(RenderedSprites, HaveTheirSizeAndShowSomething) {
    for (const auto& s : LoadTable()) {
        SCOPED_TRACE(s.name);
        const auto png = fs::path(SPRITE_DIR) / (s.name + ".png");
        ASSERT_TRUE(fs::is_regular_file(png)) << png;
        int w = 0, h = 0, channels = 0;
        std::unique_ptr<stbi_uc, void (*)(void*)> pixels(stbi_load(png.c_str(), &w, &h, &channels, 4),
                                                         stbi_image_free);
        ASSERT_TRUE(pixels) << "not a readable PNG";
        EXPECT_EQ(w, s.width);
        EXPECT_EQ(h, s.height);
        // Count the pixels that are not fully transparent; a sprite needs a good share of them
        // (the sparsest, a confetti piece or a face decal, covers more than 3 % of its box).
        const auto count = static_cast<size_t>(w) * static_cast<size_t>(h);
        size_t visible = 0;
        for (size_t i = 0; i < count; ++i) visible += pixels.get()[4 * i + 3] > 0 ? 1 : 0;
        EXPECT_GT(visible * 100, count * 3) << "almost nothing drawn";
    }
}

}  // namespace
