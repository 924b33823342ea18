// An engine on a hand-stepped clock with a folder of assets written by the test.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/animation/register_animation.h"
#include "engine/canvas/register_canvas.h"
#include "engine/scene/engine.h"
#include "support/test_engine.h"

namespace marrow::testing {

class AnimationFixture : public ::testing::Test {
public:
    // The error_code overload keeps a failed removal from throwing out of a destructor. The
    // members, the engine among them, are still alive while this body runs.
    ~AnimationFixture() override {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

protected:
    // The process id and the test's name in the folder name keep tests that run in parallel out of
    // each other's files.
    AnimationFixture()
        : dir_(std::filesystem::temp_directory_path() /
               ("marrow_anim_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name())),
          engine_(clock_, 1, MakeAssets()) {
        RegisterCanvasComponents();
        RegisterAnimationComponents();
        engine_.NewScene("test");
    }
    Assets MakeAssets() {
        std::filesystem::create_directories(dir_);
        return Assets({dir_});
    }
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((dir_ / path).parent_path());
        std::ofstream(dir_ / path) << text;
    }
    // Runs frames of dt seconds for about that long.
    void Run(double seconds, double dt = 0.01) {
        // The small tolerance absorbs rounding in the summed t: 0.3 s at 0.01 s gives 30 frames,
        // not sometimes 31.
        for (double t = 0; t < seconds - 1e-9; t += dt) {
            clock_.seconds += dt;
            engine_.Step();
        }
    }

    // The declaration order matters: engine_ is built from clock_ and from MakeAssets(), which
    // reads dir_, so both must come before it.
    ManualClock clock_;
    std::filesystem::path dir_;
    Engine engine_;
};

}  // namespace marrow::testing
