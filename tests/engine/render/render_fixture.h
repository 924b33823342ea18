// A small world to draw: an offscreen host of a given size, an engine on its simulated clock with
// an empty asset folder of its own, and helpers to place cameras and shapes.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/host/headless_host.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/register.h"
#include "engine/render/texture.h"
#include "engine/scene/engine.h"

namespace marrow::testing {

class RenderWorld : public ::testing::Test {
protected:
    static constexpr glm::ivec2 kSize{200, 200};

    void SetUp() override { Start(true); }
    void TearDown() override {
        engine.reset();
        host.reset();
        std::filesystem::remove_all(folder);
    }

    void Start(bool graphics, int samples = 4) {
        folder = std::filesystem::temp_directory_path() /
                 ("marrow-render-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        RegisterRenderComponents();
        HeadlessHost::Options options;
        options.size = kSize;
        options.graphics = graphics;
        options.samples = samples;
        host = std::make_unique<HeadlessHost>(options);
        engine = std::make_unique<Engine>(host->clock(), 1, Assets({folder}));
        engine->NewScene("test");
    }

    // Starts over with a host whose frame has that many samples (0: no multisampling).
    void Restart(int samples) {
        engine.reset();
        host.reset();
        Start(true, samples);
    }

    void Step(double seconds = 1.0 / 60) {
        host->clock().Advance(seconds);
        engine->Step();
    }

    // An orthographic camera at the origin looking along +Z, showing 2 units of height.
    Camera& AddCamera(glm::vec4 background = {1, 1, 1, 1}) {
        Object& o = engine->activeScene().CreateObject("camera");
        o.SetTag("MainCamera");
        auto& camera = o.Add<Camera>();
        camera.orthographicSize = 1;
        camera.backgroundColor = background;
        return camera;
    }

    MeshRenderer& AddShape(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material, glm::vec3 position,
                           float scale = 1) {
        Object& o = engine->activeScene().CreateObject("shape");
        o.transform().SetPosition(position);
        o.transform().SetLocalScale(glm::vec3(scale));
        auto& renderer = o.Add<MeshRenderer>();
        renderer.mesh = std::move(mesh);
        renderer.SetMaterial(std::move(material));
        return renderer;
    }

    std::unique_ptr<Texture> Frame() { return host->Capture(); }

    static float Lightness(glm::vec4 c) { return (c.x + c.y + c.z) / 3; }

    std::filesystem::path folder;
    std::unique_ptr<HeadlessHost> host;
    std::unique_ptr<Engine> engine;
};

}  // namespace marrow::testing
