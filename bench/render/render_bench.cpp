// Frame costs at the reference size (720x1280) on whatever GL ES 3 the offscreen driver gives (the
// software rasteriser on a machine without a GPU):
//   BareFrame  a clear and one full-screen picture, as the splash page draws
//   FourRopes  a board's worth of lit, outlined, shadowed shapes: four rope tubes rebuilt every
//              frame, their knobs, pegs and posts, over a background
// Counters: draw calls per frame (a figure to keep under 60).
//
// `--shot FILE` writes the rope board as a PNG instead of timing, to look at.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>

#include "engine/host/headless_host.h"
#include "engine/render/camera.h"
#include "engine/render/canvas_lists.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/register.h"
#include "engine/render/texture.h"
#include "engine/scene/engine.h"

namespace {

using namespace marrow;

constexpr glm::ivec2 kSize{720, 1280};
constexpr int kRopes = 4;
constexpr int kParticlesPerRope = 60;  // a rope of about 4.8 units at a particle every 0.08
constexpr float kRopeRadius = 0.06f;

const glm::vec4 kRopeColors[kRopes] = {{1.0f, 0.773f, 0.192f, 1},
                                       {0.949f, 0.314f, 0.294f, 1},
                                       {0.239f, 0.608f, 1.0f, 1},
                                       {0.247f, 0.796f, 0.42f, 1}};

struct World {
    std::unique_ptr<HeadlessHost> host;
    std::unique_ptr<Engine> engine;
    std::vector<std::shared_ptr<Mesh>> ropes;
    std::vector<Object*> knobs;
    // Rope pictures (from the game's art, when built), one a colour; none: plain colours.
    std::vector<std::shared_ptr<Texture>> strands;

    explicit World(int samples = 4) {
        RegisterRenderComponents();
        HeadlessHost::Options options;
        options.size = kSize;
        options.samples = samples;
        host = std::make_unique<HeadlessHost>(options);
        engine = std::make_unique<Engine>(host->clock(), 1, Assets(std::vector<std::filesystem::path>{}));
        engine->NewScene("bench");
    }

    Camera& AddCamera() {
        Object& o = engine->activeScene().CreateObject("camera");
        o.SetTag("MainCamera");
        auto& camera = o.Add<Camera>();
        camera.orthographicSize = 2.54f;
        camera.backgroundColor = {1.0f, 0.965f, 0.898f, 1};
        o.transform().SetPosition({0, 0.6f, -10});
        return camera;
    }

    MeshRenderer& Add(std::shared_ptr<Mesh> mesh, glm::vec4 color, glm::vec3 position, glm::vec3 scale,
                      const char* shader = "Marrow/Lit") {
        Object& o = engine->activeScene().CreateObject("shape");
        o.transform().SetPosition(position);
        o.transform().SetLocalScale(scale);
        auto& r = o.Add<MeshRenderer>();
        r.mesh = std::move(mesh);
        auto material = std::make_shared<Material>(shader);
        material->SetColor(color);
        r.SetMaterial(material);
        return r;
    }

    // The board seen from the front: posts along the top, pegs along the bottom, ropes between
    // them crossing each other.
    void BuildBoard() {
        AddCamera();
        Add(Mesh::Quad(), {0.98f, 0.92f, 0.8f, 1}, {0, 0.6f, 5}, {6, 10, 1}, "Marrow/Background");
        Add(Mesh::Cylinder(), {0.55f, 0.4f, 0.32f, 1}, {0, 2.0f, 0}, {0.16f, 1.9f, 0.16f})
            .transform()
            .SetEulerAngles({0, 0, 90});
        for (int i = 0; i < 5; ++i) {
            const float x = (i - 2) * 0.38f;
            Add(Mesh::Cylinder(), {0.82f, 0.78f, 0.9f, 1}, {x, -0.9f, 0.1f}, {0.22f, 0.1f, 0.22f})
                .transform()
                .SetEulerAngles({-70, 0, 0});
        }
        for (int r = 0; r < kRopes; ++r) {
            auto mesh = std::make_shared<Mesh>();
            mesh->dynamic = true;
            ropes.push_back(mesh);
            MeshRenderer& rope = Add(mesh, kRopeColors[r], {0, 0, 0}, glm::vec3(1));
            if (!strands.empty()) {
                // The strands are drawn in the rope's colour: the tint stays white.
                rope.sharedMaterial->SetColor(glm::vec4(1));
                rope.sharedMaterial->SetMainTexture(strands[r]);
                rope.sharedMaterial->SetMainTextureScale({4, 1});
            }
            Add(Mesh::Sphere(), kRopeColors[r], {(r - 1.5f) * 0.38f, 1.9f, 0}, glm::vec3(0.14f));
            knobs.push_back(&Add(Mesh::Sphere(), kRopeColors[r], {0, 0, 0}, glm::vec3(0.2f)).object());
        }
        Shape(0);
    }

    // Rebuilds the tubes along crossing curves, as the rope solver's particles would lie.
    void Shape(float t) {
        static const int kEnds[kRopes] = {2, 0, 3, 1};
        std::vector<glm::vec3> points(kParticlesPerRope);
        for (int r = 0; r < kRopes; ++r) {
            const glm::vec3 top((r - 1.5f) * 0.38f, 1.9f, 0), bottom((kEnds[r] - 2) * 0.38f, -0.75f, -0.05f);
            for (int i = 0; i < kParticlesPerRope; ++i) {
                const float s = static_cast<float>(i) / (kParticlesPerRope - 1);
                glm::vec3 p = glm::mix(top, bottom, s);
                p.x += std::sin(s * 3.14159f) * 0.25f * (r % 2 == 0 ? 1.0f : -1.0f) +
                       0.01f * std::sin(t * 3 + r);
                p.z -= std::sin(s * 3.14159f) * 0.12f * static_cast<float>(r);
                points[i] = p;
            }
            Mesh::BuildTube(*ropes[r], points, kRopeRadius, 12);
            // The knob sits on the rope's end.
            knobs[r]->transform().SetPosition(points.back());
        }
    }
};

void BareFrame(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)));
    world.AddCamera();
    Texture picture(720, 1280);
    for (int y = 0; y < 1280; ++y) {
        for (int x = 0; x < 720; ++x) picture.SetPixel(x, y, {x / 720.0f, y / 1280.0f, 0.5f, 1});
    }
    CanvasDrawList list;
    const UiVertex v[4] = {{{0, 0}, {0, 0}, glm::vec4(1)},
                           {{720, 0}, {1, 0}, glm::vec4(1)},
                           {{720, 1280}, {1, 1}, glm::vec4(1)},
                           {{0, 1280}, {0, 1}, glm::vec4(1)}};
    for (int i : {0, 1, 2, 0, 2, 3}) list.vertices.push_back(v[i]);
    UiCommand c;
    c.texture = &picture;
    c.count = 6;
    list.commands.push_back(c);
    CanvasLists::Add(&list);
    for (auto _ : state) {
        world.host->Draw();
        world.host->renderer()->Finish();
    }
    state.counters["drawCalls"] = world.host->renderer()->stats().drawCalls;
    CanvasLists::Remove(&list);
}

void FourRopes(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)));
    world.BuildBoard();
    float t = 0;
    for (auto _ : state) {
        world.Shape(t += 1.0f / 90);
        world.host->Draw();
        world.host->renderer()->Finish();
    }
    state.counters["drawCalls"] = world.host->renderer()->stats().drawCalls;
    state.counters["triangles"] = world.host->renderer()->stats().triangles;
}

}  // namespace

// The argument is the multisampling: 0 or 4 samples a pixel.
BENCHMARK(BareFrame)->Arg(0)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(FourRopes)->Arg(0)->Arg(4)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--shot") == 0) {
            World world;
            for (const char* colour : {"yellow", "red", "blue", "green"}) {
                const auto file =
                    Assets::Default().Resolve(std::string("sprites/skin_rope_0_") + colour + ".png");
                if (!file) break;
                std::shared_ptr<Texture> picture = Texture::FromPng(file->string());
                picture->repeat = true;
                world.strands.push_back(picture);
            }
            if (world.strands.size() != kRopes) world.strands.clear();
            world.BuildBoard();
            return world.host->Shot(argv[i + 1]) ? 0 : 1;
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
