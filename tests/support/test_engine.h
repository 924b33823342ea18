// A small fixture for tests that need an engine: a hand-stepped clock and an asset folder.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/scene/engine.h"

namespace marrow::testing {

class ManualClock : public Clock {
public:
    double RealSeconds() const override { return seconds; }
    DateTime LocalNow() const override {
        return DateTime::FromSecondsSinceEpoch(epochStart + static_cast<std::int64_t>(seconds));
    }
    DateTime UtcNow() const override { return LocalNow(); }

    double seconds = 0;
    std::int64_t epochStart = 1633119000;  // 2021-10-01 20:10:00
};

// Owns a clock and an engine; Frame() advances the clock by one frame and steps.
struct TestEngine {
    explicit TestEngine(std::vector<std::filesystem::path> assetFolders = {}, std::uint32_t seed = 1)
        : engine(std::make_unique<Engine>(clock, seed, Assets(std::move(assetFolders)))) {}

    void Frame(double seconds = 1.0 / 90) {
        clock.seconds += seconds;
        engine->Step();
    }
    void Run(double seconds, double frame = 1.0 / 90) {
        for (double t = 0; t < seconds - 1e-9; t += frame) Frame(frame);
    }

    ManualClock clock;
    std::unique_ptr<Engine> engine;
};

}  // namespace marrow::testing
