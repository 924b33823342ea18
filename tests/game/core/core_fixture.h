// An engine on a fixed clock for the helpers that read time or random numbers.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/scene/log.h"
#include "game/core/statics.h"

namespace Morvane::testing {

// Time stands still until a test assigns local or utc. The two are separate fields, so changing
// one leaves the other as it was.
class FixedClock : public marrow::Clock {
public:
    // 23:30 local against 15:30 UTC puts the local zone eight hours ahead, on the same date.
    marrow::DateTime local =
        marrow::DateTime::FromSecondsSinceEpoch(marrow::DateTime{2021, 10, 1, 23, 30, 0}.SecondsSinceEpoch());
    marrow::DateTime utc =
        marrow::DateTime::FromSecondsSinceEpoch(marrow::DateTime{2021, 10, 1, 15, 30, 0}.SecondsSinceEpoch());
    double RealSeconds() const override { return 0; }
    marrow::DateTime LocalNow() const override { return local; }
    marrow::DateTime UtcNow() const override { return utc; }
};

class CoreFixture : public ::testing::Test {
protected:
    // The asset folders are read here, so a derived fixture has to fill them in its constructor.
    // The listener is added after the engine is built, so messages from that construction are not
    // in lines.
    void SetUp() override {
        GameStatics::ResetAll();
        engine_ = std::make_unique<marrow::Engine>(clock, 7u, marrow::Assets(assetFolders));
        listener_ = marrow::Log::AddListener(
            [this](marrow::LogLevel, std::string_view text) { lines.emplace_back(text); });
    }
    // The listener goes first because it writes into this fixture's lines, and the engine's own
    // teardown may still log. Statics are reset last, once no engine object is left to use them.
    void TearDown() override {
        marrow::Log::RemoveListener(listener_);
        engine_.reset();
        GameStatics::ResetAll();
    }
    marrow::Engine& engine() { return *engine_; }

    FixedClock clock;
    std::vector<std::filesystem::path> assetFolders;  // none unless a test sets them before SetUp
    std::vector<std::string> lines;

private:
    std::unique_ptr<marrow::Engine> engine_;
    int listener_ = 0;
};

}  // namespace Morvane::testing
