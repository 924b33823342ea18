// A fresh game for each test of the platform services: an engine on a hand-stepped clock, the
// game's assets behind a folder of per-test overrides, an empty data directory, and every log line.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/scene/log.h"
#include "game/core/statics.h"
#include "game/data/record_mgr.h"
#include "game/data/register_data.h"
#include "game/platform/services/register_services.h"
#include "support/test_engine.h"

namespace Morvane::testing {

class PlatformFixture : public ::testing::Test {
protected:
    void SetUp() override {
        GameStatics::ResetAll();
        RegisterDataComponents();
        RegisterServiceComponents();
        root_ = std::filesystem::temp_directory_path() /
                ("dunmarrow-platform-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(overrides());
        std::filesystem::create_directories(dataDir());
        RecordMgr::SetDataDirectory(dataDir());
        listener_ = marrow::Log::AddListener([this](marrow::LogLevel level, std::string_view text) {
            lines.push_back({level, std::string(text)});
        });
    }

    void TearDown() override {
        game.reset();
        marrow::Log::RemoveListener(listener_);
        GameStatics::ResetAll();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    // Starts the engine (after the test wrote its assets), with the clock at a local date and time.
    void StartGame(const marrow::DateTime& localStart = {2021, 3, 3, 10, 0, 0}) {
        game = std::make_unique<marrow::testing::TestEngine>(
            std::vector<std::filesystem::path>{overrides(), DUNMARROW_ASSETS});
        game->clock.epochStart = localStart.SecondsSinceEpoch();
    }

    // Runs frames until done() holds, for at most ten seconds of wall time.
    bool RunUntil(const std::function<bool()>& done) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            game->Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    void WriteAsset(const std::string& path, const std::string& text) const {
        const std::filesystem::path file = overrides() / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    std::filesystem::path overrides() const { return root_ / "assets"; }
    std::filesystem::path dataDir() const { return root_ / "data"; }

    bool Logged(std::string_view part, marrow::LogLevel level) const {
        for (const auto& line : lines) {
            if (line.level == level && line.text.find(part) != std::string::npos) return true;
        }
        return false;
    }
    bool LoggedAnywhere(std::string_view part) const {
        for (const auto& line : lines) {
            if (line.text.find(part) != std::string::npos) return true;
        }
        return false;
    }

    struct Line {
        marrow::LogLevel level;
        std::string text;
    };
    std::vector<Line> lines;
    std::unique_ptr<marrow::testing::TestEngine> game;

private:
    static inline int counter_ = 0;
    std::filesystem::path root_;
    int listener_ = 0;
};

}  // namespace Morvane::testing
