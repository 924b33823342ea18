// What the renderer reads from files: PNG pictures, the sprite atlas and its manifest, the font,
// materials, and templates that name sprites, materials, meshes and colours.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/freetype_font.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_resources.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"
#include "engine/render/sprite_atlas.h"
#include "render_fixture.h"

namespace marrow::testing {
namespace {

class Files : public RenderWorld {
protected:
    void SetUp() override { Start(false); }

    void Write(const std::string& path, const std::string& text) {
        // An ofstream does not create missing directories. The stream below is a temporary, so the
        // file is flushed and closed by the end of that statement and can be loaded at once.
        std::filesystem::create_directories((folder / path).parent_path());
        std::ofstream(folder / path) << text;
    }
    void Picture(const std::string& path, int w, int h, glm::vec4 color) {
        std::filesystem::create_directories((folder / path).parent_path());
        Texture t(w, h);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) t.SetPixel(x, y, color);
        }
        // Set after the fill, which would overwrite it. With one corner different, a flipped or
        // shifted picture shows.
        t.SetPixel(0, 0, {0, 0, 0, 1});  // bottom-left marker
        ASSERT_TRUE(t.SavePng((folder / path).string()));
    }
};

TEST_F(Files, PngRoundTripKeepsRowsFromTheBottom) {
    Picture("a.png", 3, 2, {1, 0, 0, 1});
    auto t = Texture::FromPng((folder / "a.png").string());
    ASSERT_EQ(t->width(), 3);
    EXPECT_EQ(t->GetPixel(0, 0), glm::vec4(0, 0, 0, 1));
    EXPECT_EQ(t->GetPixel(2, 1), glm::vec4(1, 0, 0, 1));
    // A missing file gives a texture of width 0 and no exception.
    EXPECT_EQ(Texture::FromPng((folder / "missing.png").string())->width(), 0);
}

TEST_F(Files, AtlasPacksSpritesWithManifest) {
    Picture("sprites/btn_go.png", 40, 20, {0, 1, 0, 1});
    Picture("sprites/icons/gold.png", 16, 16, {1, 0.8f, 0, 1});
    Picture("sprites/strands.png", 32, 32, {1, 1, 1, 1});
    Write("sprites/sprites.json", R"({"scale": 1, "sprites": [
        {"name": "btn_go", "slice": [8, 6, 8, 6], "pivot": [0.5, 0], "scale": 2}, {"name": "icons/gold"},
        {"name": "strands", "atlas": false}]})");
    SpriteAtlas atlas;
    EXPECT_EQ(atlas.Load(engine->assets()), 2) << "a texture only for materials is left out";
    EXPECT_EQ(atlas.Get("strands"), nullptr);
    const Sprite* go = atlas.Get("btn_go");
    const Sprite* gold = atlas.Get("icons/gold");
    ASSERT_NE(go, nullptr);
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(go->texture, gold->texture) << "one page";
    // The picture is 40 x 20 pixels and the manifest's scale 2 divides it: 40 / 2 = 20 and 20 / 2
    // = 10. The border 8, 6, 8, 6 becomes 4, 3, 4, 3 in the same way, while the pivot is a
    // fraction and stays as written.
    EXPECT_EQ(go->size, glm::vec2(20, 10));
    EXPECT_EQ(go->border, glm::vec4(4, 3, 4, 3)) << "the border shrinks with the size";
    EXPECT_EQ(go->pivot, glm::vec2(0.5f, 0));
    // The uv rectangle covers exactly the picture, marker in its bottom-left pixel.
    const Texture& page = *go->texture;
    // uv holds the left, bottom, right and top edges as fractions of the page, so times the page
    // size they are pixels.
    const glm::ivec2 corner(go->uv.x * page.width(), go->uv.y * page.height());
    // Still 40 x 20: the scale changes the sprite's size and not the pixels stored in the page.
    EXPECT_EQ(glm::ivec2((go->uv.z - go->uv.x) * page.width(), (go->uv.w - go->uv.y) * page.height()),
              glm::ivec2(40, 20));
    EXPECT_EQ(page.GetPixel(corner.x, corner.y), glm::vec4(0, 0, 0, 1));
    // The last pixel inside is at +39, +19; column +40 is the first one outside, where the edge
    // colour has to go on so that filtering at the border does not pick up other pixels.
    EXPECT_EQ(page.GetPixel(corner.x + 39, corner.y + 19), glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(page.GetPixel(corner.x + 40, corner.y + 19), glm::vec4(0, 1, 0, 1))
        << "padding repeats the edge";
}

// The game's own sprites, as the build renders them, pack and keep their slices.
TEST(GameArt, EverySpriteOfTheManifestLoads) {
    const Assets assets = Assets::Default();
    SpriteAtlas atlas;
    const int count = atlas.Load(assets);
    if (count == 0) GTEST_SKIP() << "the art has not been rendered in this build";
    EXPECT_GT(count, 100);
    const Sprite* button = atlas.Get("btn_go");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->size, glm::vec2(280, 110));
    EXPECT_EQ(button->border, glm::vec4(44, 52, 44, 44));
    EXPECT_LE(atlas.pages().size(), 6u);
}

TEST_F(Files, FontGivesFillsAndWiderOutlines) {
    FreeTypeFont font;
    EXPECT_TRUE(font.HasGlyph(U'关'));
    EXPECT_FALSE(font.HasGlyph(U'\U0010FFFD'));
    const GlyphQuad fill = font.Glyph(U'关', 32);
    const GlyphQuad outline = font.Glyph(U'关', 32, 3);
    ASSERT_NE(fill.atlas, nullptr);
    // An outline of 3 pixels widens the quad by 3 on either side, 6 in all; the tolerance allows
    // for rounding to whole pixels.
    EXPECT_NEAR(outline.max.x - outline.min.x, fill.max.x - fill.min.x + 6, 1.5f);
    // A glyph without ink has no atlas, so callers must check the pointer before drawing.
    EXPECT_EQ(font.Glyph(U' ', 32).atlas, nullptr);
    EXPECT_NEAR(font.Advance(U'关', 32), 32, 1);
    EXPECT_GT(font.Ascent(32), font.Descent(32));
    // Quads scale with the size asked for.
    const GlyphQuad big = font.Glyph(U'A', 64);
    const GlyphQuad small = font.Glyph(U'A', 32);
    EXPECT_NEAR(big.max.y, 2 * small.max.y, 1.5f);
    // The fill's pixels are in the atlas where its uv says.
    const Texture& page = *fill.atlas;
    float ink = 0;
    for (int y = static_cast<int>(fill.uv.y * page.height()); y < fill.uv.w * page.height(); ++y) {
        for (int x = static_cast<int>(fill.uv.x * page.width()); x < fill.uv.z * page.width(); ++x) {
            ink += page.GetPixel(x, y).w;
        }
    }
    // The sum of alpha over the quad. A uv rectangle that pointed at an empty part of the atlas
    // would give 0.
    EXPECT_GT(ink, 50);
}

TEST_F(Files, MaterialsNameShadersAndParameters) {
    Picture("textures/strands.png", 4, 4, {1, 1, 1, 1});
    Write("materials/rope_yellow.json", R"({"shader": "Marrow/Lit", "queue": 2100,
        "floats": {"_OutlineSize": 3}, "colors": {"_Color": "#FFC531"}, "textures": {"_MainTex": "textures/strands.png"}})");
    Write("materials/broken.json", R"({"shader": "Nope"})");
    Picture("sprites/face.png", 8, 8, {1, 1, 1, 1});
    Write("materials/face.json",
          R"({"shader": "Marrow/Transparent", "textures": {"_MainTex": "sprite:face"}})");
    auto& resources = RenderResources::Get();
    auto m = resources.MaterialAt("materials/rope_yellow");
    EXPECT_EQ(&m->shader(), Shader::Find("Marrow/Lit"));
    EXPECT_EQ(m->renderQueue(), 2100);
    EXPECT_EQ(m->GetFloat("_OutlineSize"), 3);
    // _ShadowStrength is not in the file, so the shader's default has to fill in.
    EXPECT_EQ(m->GetFloat("_ShadowStrength"),
              Shader::Find("Marrow/Lit")->floatDefaults.at("_ShadowStrength"));
    EXPECT_NEAR(m->color().x, 1.0f, 1e-6f);
    // #FFC531 has green C5, 197 of 255 or about 0.773: the value is taken as written, with no
    // gamma conversion.
    EXPECT_NEAR(m->color().y, 0xC5 / 255.0f, 1e-6f);
    ASSERT_NE(m->mainTexture(), nullptr);
    EXPECT_EQ(resources.MaterialAt("materials/rope_yellow.json"), m) << "loaded once";
    EXPECT_THROW(resources.MaterialAt("materials/broken"), AssetError);
    // A sprite's material maps the mesh's 0..1 onto the sprite's part of its page.
    auto face = resources.MaterialAt("materials/face");
    const Sprite* sprite = resources.FindSprite("face");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(face->mainTexture(), sprite->texture);
    // Texture coordinate 0 lands on offset uv.x, and 1 on uv.x + (uv.z - uv.x) = uv.z, the
    // sprite's right edge.
    EXPECT_EQ(face->mainTextureOffset(), glm::vec2(sprite->uv.x, sprite->uv.y));
    EXPECT_EQ(face->mainTextureScale(), glm::vec2(sprite->uv.z - sprite->uv.x, sprite->uv.w - sprite->uv.y));
    EXPECT_THROW(Material("Nope"), AssetError);
}

TEST_F(Files, TemplatesNameSpritesMaterialsMeshesAndColours) {
    Picture("sprites/star.png", 8, 8, {1, 1, 0, 1});
    Write("templates/knob.json", R"({"name": "knob", "components": [
        {"type": "MeshRenderer", "mesh": "sphere", "material": {"shader": "Marrow/Lit", "colors": {"_Color": "#3D9BFF"}}},
        {"type": "ParticleSystem", "sprite": "star", "startColor": ["#FFFFFF", "#FFD23F"], "startSize": [0.1, 0.3],
         "bursts": [{"time": 0, "count": 12}], "sizeOverLifetime": [[0, 1], [1, 0]], "shape": "Sphere"}]})");
    Write("templates/bad.json",
          R"({"name": "bad", "components": [{"type": "ParticleSystem", "sprite": "nope"}]})");
    Object& knob = engine->Instantiate("templates/knob");
    auto* renderer = knob.Get<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->mesh->name, "sphere");
    EXPECT_NEAR(renderer->sharedMaterial->color().z, 1.0f, 1e-6f);
    auto* particles = knob.Get<ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    EXPECT_EQ(particles->sprite, RenderResources::Get().FindSprite("star"));
    EXPECT_EQ(particles->bursts.size(), 1u);
    // A count given as the single number 12 is stored as a range, whose upper end is checked here.
    EXPECT_EQ(particles->bursts[0].count.max, 12);
    EXPECT_EQ(particles->shape, ParticleShape::Sphere);
    // The keys run from 1 at time 0 to 0 at time 1, so halfway the curve gives 0.5.
    EXPECT_NEAR(particles->sizeOverLifetime.Evaluate(0.5f), 0.5f, 1e-6f);
    EXPECT_NEAR(particles->startSize.max, 0.3f, 1e-6f);
    // EXPECT_THROW would not let the message be read, and it must name both the file and the
    // missing sprite.
    try {
        engine->Instantiate("templates/bad");
        FAIL() << "an unknown sprite is an error";
    } catch (const AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("templates/bad.json"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("nope"), std::string::npos) << e.what();
    }
    // A renderer's own material leaves the shared one alone.
    Object& other = engine->Instantiate("templates/knob");
    // The new colour has blue 0, so a write that reached the first knob's shared material would
    // drop its blue from 1 to 0.
    other.Get<MeshRenderer>()->material()->SetColor({1, 0, 0, 1});
    EXPECT_NEAR(renderer->sharedMaterial->color().z, 1.0f, 1e-6f);
}

TEST_F(Files, RenderTargetsReadBackPixels) {
    Texture source(4, 2);
    source.SetPixel(1, 1, {1, 0, 0, 1});
    RenderTexture* target = RenderTexture::GetTemporary(4, 2);
    target->Blit(source);
    RenderTexture::SetActive(target);
    Texture into(2, 2);
    // The region is x, y, width, height: the one pixel at (1, 1), the red one, goes to (0, 1) in
    // the smaller texture.
    RenderTexture::ReadPixels(into, {1, 1, 1, 1}, {0, 1});
    EXPECT_EQ(into.GetPixel(0, 1), glm::vec4(1, 0, 0, 1));
    RenderTexture::ReleaseTemporary(target);
    // Releasing the active target also clears it as active, so no later read goes to a pooled
    // texture.
    EXPECT_EQ(RenderTexture::active(), nullptr);
    // The same pointer comes back for the same size, so a caller must not keep using a target
    // after releasing it.
    EXPECT_EQ(RenderTexture::GetTemporary(4, 2), target) << "pooled";
}

}  // namespace
}  // namespace marrow::testing
