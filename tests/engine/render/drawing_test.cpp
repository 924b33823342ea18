// Pixels of drawn frames: lighting, outlines, shadows, canvas clips, masks, batching, text and
// particles, on the software rasteriser.
#include <gtest/gtest.h>

#include "engine/render/canvas_lists.h"
#include "engine/render/draw_list.h"
#include "engine/render/particle_system.h"
#include "engine/render/text_mesh.h"
#include "render_fixture.h"

namespace marrow::testing {
namespace {

using Drawing = RenderWorld;

std::shared_ptr<Material> Lit(glm::vec4 color, float outline, float shadow) {
    auto m = std::make_shared<Material>("Marrow/Lit");
    m->SetColor(color);
    m->SetFloat("_OutlineSize", outline / 0.4f);  // outline in pixels
    m->SetFloat("_ShadowStrength", shadow);
    return m;
}

// A sphere of radius 0.5 at the centre fills pixels 50..150 of the 200-pixel frame.
TEST_F(Drawing, LitSphereIsRoundOutlinedAndShadowed) {
    AddCamera();
    AddShape(Mesh::Sphere(), Lit({0.2f, 0.5f, 1.0f, 1}, 3, 0.5f), {0, 0, 5});
    const auto frame = Frame();
    ASSERT_TRUE(frame);
    const float topLeft = Lightness(frame->GetPixel(80, 125));
    const float bottomRight = Lightness(frame->GetPixel(120, 75));
    EXPECT_GT(topLeft, bottomRight + 0.1f) << "light comes from the top left";
    // Just outside the silhouette on the left (away from the shadow): the ink outline.
    const glm::vec4 rim = frame->GetPixel(48, 100);
    EXPECT_LT(Lightness(rim), 0.35f);
    // Beyond the outline: the white background.
    EXPECT_GT(Lightness(frame->GetPixel(40, 100)), 0.95f);
    // Down and to the right, past the outline: a soft shadow on the ground.
    const float shadow = Lightness(frame->GetPixel(150, 60));
    EXPECT_LT(shadow, 0.97f);
    EXPECT_GT(shadow, 0.4f);
    EXPECT_GT(Lightness(frame->GetPixel(10, 190)), 0.99f);
}

// The frame has depth with multisampling and without (where the frame keeps a depth buffer of its
// own).
TEST_F(Drawing, NearerShapeCoversFartherOne) {
    for (int samples : {4, 0}) {
        for (bool nearerFirst : {false, true}) {
            Restart(samples);
            AddCamera();
            const auto addNearer = [&] { AddShape(Mesh::Cube(), Lit({0, 0, 1, 1}, 0, 0), {0, 0, 5}, 0.5f); };
            if (nearerFirst) addNearer();
            AddShape(Mesh::Cube(), Lit({1, 0, 0, 1}, 0, 0), {0, 0, 6}, 1.0f);
            if (!nearerFirst) addNearer();
            const auto frame = Frame();
            const glm::vec4 centre = frame->GetPixel(100, 100);
            EXPECT_GT(centre.z, centre.x) << samples << " samples, nearer first: " << nearerFirst;
            const glm::vec4 edge = frame->GetPixel(60, 100);
            EXPECT_GT(edge.x, edge.z) << samples << " samples, nearer first: " << nearerFirst;
        }
    }
}

// Blended shapes of one texture join into one draw call only where no shape drawn between them
// overlaps: the last drawn still shows on top.
TEST_F(Drawing, BlendedShapesJoinOnlyPastWhatTheyDoNotOverlap) {
    auto white = std::make_shared<Texture>(1, 1), other = std::make_shared<Texture>(1, 1);
    white->SetPixel(0, 0, glm::vec4(1));
    other->SetPixel(0, 0, glm::vec4(1));
    auto sprite = [](std::shared_ptr<Texture> texture, glm::vec4 color) {
        auto m = std::make_shared<Material>("Marrow/Transparent");
        m->SetTexture("_MainTex", std::shared_ptr<const Texture>(std::move(texture)));
        m->SetColor(color);
        return m;
    };
    struct Case {
        const char* name;
        glm::vec3 between;  // where the quad of the other texture stands
        int drawCalls;
    };
    for (const Case& c : {Case{"apart", {0.6f, -0.6f, 6}, 2}, Case{"overlapping", {-0.45f, 0.2f, 6}, 3}}) {
        engine->NewScene(c.name);
        Step();  // the scene before is released
        AddCamera();
        AddShape(Mesh::Quad(), sprite(white, {1, 0, 0, 1}), {-0.6f, 0, 7}, 0.5f);  // far, drawn first
        AddShape(Mesh::Quad(), sprite(other, {0, 1, 0, 1}), c.between, 0.5f);
        AddShape(Mesh::Quad(), sprite(white, {0, 0, 1, 1}), {-0.6f, 0.4f, 5}, 0.5f);  // near, last
        const auto frame = Frame();
        EXPECT_EQ(host->renderer()->stats().drawCalls, c.drawCalls) << c.name;
        // Where the near quad covers the far one (and, overlapping, the middle one): the near one.
        const glm::vec4 top = frame->GetPixel(40, 120);
        EXPECT_GT(top.z, 0.9f) << c.name;
        EXPECT_LT(top.x + top.y, 0.1f) << c.name;
    }
}

// Lit shapes of one look join whether they cast a shadow or not; only the casters' shadows show.
TEST_F(Drawing, ShapesJoinWhetherTheyCastAShadowOrNot) {
    AddCamera();
    auto look = Lit({0.2f, 0.5f, 1.0f, 1}, 3, 0.5f);
    AddShape(Mesh::Sphere(), look, {-0.5f, 0, 5}, 0.5f);
    AddShape(Mesh::Sphere(), look, {0.5f, 0, 5}, 0.5f).castShadows = false;
    const auto frame = Frame();
    // One shadow, one outline and one surface pass for both.
    EXPECT_EQ(host->renderer()->stats().drawCalls, 3);
    // Down and to the right of each, where the caster's shadow lies.
    EXPECT_LT(Lightness(frame->GetPixel(80, 70)), 0.9f) << "the caster's shadow";
    EXPECT_GT(Lightness(frame->GetPixel(180, 70)), 0.99f) << "no shadow";
}

TEST_F(Drawing, CullingMaskHidesOtherLayers) {
    Camera& camera = AddCamera();
    camera.cullingMask = 1 << 0;
    MeshRenderer& r = AddShape(Mesh::Cube(), Lit({0, 0, 0, 1}, 0, 0), {0, 0, 5});
    r.object().SetLayer(3);
    EXPECT_GT(Lightness(Frame()->GetPixel(100, 100)), 0.99f);
    r.object().SetLayer(0);
    EXPECT_LT(Lightness(Frame()->GetPixel(100, 100)), 0.5f);
}

struct Quad {
    glm::vec4 rect;  // x, y, width, height
    glm::vec4 color;
};

void AddQuad(CanvasDrawList& list, const Quad& q, UiCommand::Kind kind = UiCommand::Kind::Triangles,
             UiClip clip = {}, const Texture* texture = nullptr) {
    const int first = static_cast<int>(list.vertices.size());
    const glm::vec2 a(q.rect.x, q.rect.y), b(q.rect.x + q.rect.z, q.rect.y + q.rect.w);
    const UiVertex v[4] = {{a, {0, 0}, q.color},
                           {{b.x, a.y}, {1, 0}, q.color},
                           {b, {1, 1}, q.color},
                           {{a.x, b.y}, {0, 1}, q.color}};
    for (int i : {0, 1, 2, 0, 2, 3}) list.vertices.push_back(v[i]);
    UiCommand c;
    c.kind = kind;
    c.texture = texture;
    c.first = first;
    c.count = 6;
    c.clip = clip;
    list.commands.push_back(c);
}

class CanvasDrawing : public RenderWorld {
protected:
    void SetUp() override {
        RenderWorld::SetUp();
        AddCamera({0, 0, 0, 1});
        CanvasLists::Add(&list);
    }
    void TearDown() override {
        CanvasLists::Remove(&list);
        RenderWorld::TearDown();
    }
    CanvasDrawList list;
};

TEST_F(CanvasDrawing, ClippedQuadStaysInsideItsClip) {
    UiClip clip;
    clip.enabled = true;
    clip.rect = {50, 60, 40, 30};
    AddQuad(list, {{0, 0, 200, 200}, {1, 1, 1, 1}}, UiCommand::Kind::Triangles, clip);
    const auto frame = Frame();
    EXPECT_GT(Lightness(frame->GetPixel(70, 75)), 0.99f);
    for (glm::ivec2 outside :
         {glm::ivec2(49, 75), glm::ivec2(90, 75), glm::ivec2(70, 59), glm::ivec2(70, 90)}) {
        EXPECT_LT(Lightness(frame->GetPixel(outside.x, outside.y)), 0.01f) << outside.x << "," << outside.y;
    }
}

TEST_F(CanvasDrawing, MaskHidesWhatLiesOutsideIt) {
    UiClip none;
    UiClip masked;
    masked.maskDepth = 1;
    AddQuad(list, {{20, 20, 60, 60}, {1, 1, 1, 1}}, UiCommand::Kind::PushMask, none);
    AddQuad(list, {{0, 0, 200, 200}, {1, 0, 0, 1}}, UiCommand::Kind::Triangles, masked);
    AddQuad(list, {{20, 20, 60, 60}, {1, 1, 1, 1}}, UiCommand::Kind::PopMask, none);
    AddQuad(list, {{150, 150, 20, 20}, {0, 1, 0, 1}}, UiCommand::Kind::Triangles, none);
    const auto frame = Frame();
    EXPECT_GT(frame->GetPixel(50, 50).x, 0.99f) << "inside the mask";
    EXPECT_LT(frame->GetPixel(120, 120).x, 0.01f) << "outside the mask";
    EXPECT_GT(frame->GetPixel(160, 160).y, 0.99f) << "after the mask is popped";
}

TEST_F(CanvasDrawing, BatchesQuadsThatShareTexture) {
    Texture picture(4, 4), other(4, 4);
    UiClip clip;
    clip.enabled = true;
    clip.rect = {0, 0, 100, 100};
    struct Case {
        const char* name;
        int changed;   // which quad differs (-1: none)
        bool texture;  // in its texture; else in its clip
        int drawCalls;
    };
    // Clips are cut into the geometry, so they never split a batch; textures do.
    for (const Case& c : {Case{"one batch", -1, false, 1}, Case{"another clip", 2, false, 1},
                          Case{"another texture", 2, true, 3}}) {
        list.Clear();
        for (int i = 0; i < 5; ++i) {
            UiClip quadClip = clip;
            if (i == c.changed && !c.texture) quadClip.rect = {0, 0, 50, 50};
            const Texture* texture = i == c.changed && c.texture ? &other : &picture;
            AddQuad(list, {{i * 10.0f, 0, 8, 8}, {1, 1, 1, 1}}, UiCommand::Kind::Triangles, quadClip,
                    texture);
        }
        ASSERT_TRUE(host->Draw());
        // The camera clears without a draw call; the rest are the canvas's batches.
        EXPECT_EQ(host->renderer()->stats().drawCalls, c.drawCalls) << c.name;
    }
}

// A quad joins an earlier batch of its texture only past what it does not overlap: drawn last, it
// still shows on top; a mask's stencil work is never crossed.
TEST_F(CanvasDrawing, QuadsJoinOnlyPastWhatTheyDoNotOverlap) {
    Texture white(1, 1), other(1, 1);
    white.SetPixel(0, 0, glm::vec4(1));
    other.SetPixel(0, 0, glm::vec4(1));
    struct Case {
        const char* name;
        glm::vec4 between;  // the quad of the other texture
        bool mask;          // a mask is pushed and popped between the two of one texture
        int drawCalls;
    };
    for (const Case& c :
         {Case{"apart", {120, 120, 40, 40}, false, 2}, Case{"overlapping", {40, 40, 40, 40}, false, 3},
          Case{"behind a mask", {120, 120, 40, 40}, true, 5}}) {
        list.Clear();
        AddQuad(list, {{10, 10, 40, 40}, {1, 0, 0, 1}}, UiCommand::Kind::Triangles, {}, &white);
        AddQuad(list, {c.between, {0, 1, 0, 1}}, UiCommand::Kind::Triangles, {}, &other);
        if (c.mask) {
            AddQuad(list, {{150, 10, 20, 20}, {1, 1, 1, 1}}, UiCommand::Kind::PushMask);
            AddQuad(list, {{150, 10, 20, 20}, {1, 1, 1, 1}}, UiCommand::Kind::PopMask);
        }
        AddQuad(list, {{30, 30, 40, 40}, {0, 0, 1, 1}}, UiCommand::Kind::Triangles, {}, &white);
        const auto frame = Frame();
        EXPECT_EQ(host->renderer()->stats().drawCalls, c.drawCalls) << c.name;
        // Where the last quad covers the first (and, overlapping, the other one): the last one.
        for (glm::ivec2 p : {glm::ivec2(40, 40), glm::ivec2(60, 60)}) {
            const glm::vec4 top = frame->GetPixel(p.x, p.y);
            EXPECT_GT(top.z, 0.9f) << c.name << " at " << p.x;
            EXPECT_LT(top.x + top.y, 0.1f) << c.name << " at " << p.x;
        }
        EXPECT_GT(frame->GetPixel(15, 15).x, 0.9f) << c.name;
    }
}

TEST_F(CanvasDrawing, TexturedQuadShowsItsPicture) {
    Texture picture(2, 1);
    picture.smooth = false;
    picture.SetPixel(0, 0, {1, 0, 0, 1});
    picture.SetPixel(1, 0, {0, 0, 1, 1});
    AddQuad(list, {{0, 0, 200, 200}, {1, 1, 1, 1}}, UiCommand::Kind::Triangles, {}, &picture);
    auto frame = Frame();
    EXPECT_GT(frame->GetPixel(50, 100).x, 0.99f);
    EXPECT_GT(frame->GetPixel(150, 100).z, 0.99f);
    // Changed pixels are uploaded again.
    picture.SetPixel(0, 0, {0, 1, 0, 1});
    frame = Frame();
    EXPECT_GT(frame->GetPixel(50, 100).y, 0.99f);
}

TEST_F(CanvasDrawing, GlowMaterialSpreadsBeyondThePicture) {
    // A padded picture: white in the middle, opaque black around, as a glow is built from a sprite.
    Texture padded(40, 40);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            const bool inside = x >= 15 && x < 25 && y >= 15 && y < 25;
            padded.SetPixel(x, y, inside ? glm::vec4(1) : glm::vec4(0, 0, 0, 1));
        }
    }
    Material glow("Custom/SpriteGlow");
    glow.SetColor("_GlowColor", {1, 1, 0, 1});
    AddQuad(list, {{0, 0, 160, 160}, {1, 1, 1, 1}}, UiCommand::Kind::Triangles, {}, &padded);
    list.commands.back().material = &glow;
    const auto frame = Frame();
    const glm::vec4 near = frame->GetPixel(50, 80);  // 10 pixels left of the bright square
    EXPECT_GT(near.x, 0.1f);
    EXPECT_LT(near.z, 0.01f) << "tinted by the glow colour";
    EXPECT_LT(Lightness(frame->GetPixel(2, 2)), 0.01f) << "nothing far away";
}

TEST_F(Drawing, TextAndParticlesLeaveInk) {
    AddCamera();
    Object& label = engine->activeScene().CreateObject("label");
    label.transform().SetPosition({0, 0.5f, 5});
    auto& text = label.Add<TextMesh>();
    text.text = "关卡12";
    text.characterSize = 0.3f;
    text.color = {0, 0, 0, 1};
    Object& sparks = engine->activeScene().CreateObject("sparks");
    sparks.transform().SetPosition({0, -0.5f, 5});
    auto& particles = sparks.Add<ParticleSystem>();
    particles.rateOverTime = 0;
    particles.startSpeed = 0;
    particles.startSize = 0.3f;
    particles.startColor = glm::vec4(0, 0, 0, 1);
    particles.bursts = {ParticleBurst{0, 1, 1, 0.01f}};
    particles.Play();
    Step();
    ASSERT_EQ(particles.particleCount(), 1);
    const auto frame = Frame();
    int inkTop = 0, inkBottom = 0;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) {
            if (Lightness(frame->GetPixel(x, y)) > 0.5f) continue;
            (y > 100 ? inkTop : inkBottom)++;
        }
    }
    EXPECT_GT(inkTop, 100) << "the text";
    EXPECT_GT(inkBottom, 100) << "the particle";
}

TEST_F(Drawing, ScreenshotIsAPngOfTheFrame) {
    AddCamera({0, 1, 0, 1});
    const std::string file = (folder / "shot.png").string();
    ASSERT_TRUE(host->Shot(file));
    auto read = Texture::FromPng(file);
    ASSERT_EQ(read->width(), kSize.x);
    ASSERT_EQ(read->height(), kSize.y);
    EXPECT_EQ(read->GetPixel(3, 190), glm::vec4(0, 1, 0, 1));
}

}  // namespace
}  // namespace marrow::testing
