// A fresh game for each test: an engine on a fixed clock, the fixture assets (behind a folder of
// per-test overrides), an empty data directory and the log lines of the test.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/scene/engine.h"
#include "engine/scene/log.h"
#include "game/core/statics.h"
#include "game/data/record_mgr.h"
#include "game/data/register_data.h"

namespace Morvane::testing {

// A clock that stands still at a set local time, eight hours ahead of UTC.
class TestClock : public marrow::Clock {
public:
    static constexpr int kOffsetSeconds = 8 * 3600;

    marrow::DateTime local{2021, 10, 1, 20, 30, 0};

    double RealSeconds() const override { return 0; }
    marrow::DateTime LocalNow() const override { return Normal(local.SecondsSinceEpoch()); }
    marrow::DateTime UtcNow() const override { return Normal(local.SecondsSinceEpoch() - kOffsetSeconds); }
    void Set(int year, int month, int day, int hour = 12, int minute = 0, int second = 0) {
        local = {year, month, day, hour, minute, second};
    }
    void Advance(std::int64_t seconds) { local = Normal(local.SecondsSinceEpoch() + seconds); }

private:
    static marrow::DateTime Normal(std::int64_t seconds) {
        return marrow::DateTime::FromSecondsSinceEpoch(seconds);
    }
};

class DataFixture : public ::testing::Test {
protected:
    void SetUp() override {
        GameStatics::ResetAll();
        RegisterDataComponents();
        root_ = std::filesystem::temp_directory_path() /
                ("dunmarrow-data-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(overrides());
        std::filesystem::create_directories(dataDir() / "Save");
        lines.clear();
        RecordMgr::SetDataDirectory(dataDir());
        engine_ = std::make_unique<marrow::Engine>(clock, 1u,
                                                   marrow::Assets({overrides(), DUNMARROW_DATA_FIXTURES}));
        listener_ = marrow::Log::AddListener([this](marrow::LogLevel level, std::string_view text) {
            lines.push_back({level, std::string(text)});
        });
    }

    void TearDown() override {
        marrow::Log::RemoveListener(listener_);
        engine_.reset();
        GameStatics::ResetAll();
        marrow::AudioSystem::Close();  // the mute of one test must not reach the next
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    std::filesystem::path overrides() const { return root_ / "assets"; }
    std::filesystem::path dataDir() const { return root_ / "data"; }
    std::filesystem::path saveFile() const { return dataDir() / "Save" / "GameData.sav"; }

    // Writes an asset that takes the place of the fixture of the same path.
    void WriteAsset(const std::string& path, const std::string& text) const {
        const std::filesystem::path file = overrides() / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    int CountLines(marrow::LogLevel level) const {
        int count = 0;
        for (const auto& line : lines) count += line.level == level ? 1 : 0;
        return count;
    }
    bool Logged(std::string_view part) const {
        for (const auto& line : lines) {
            if (line.text.find(part) != std::string::npos) return true;
        }
        return false;
    }

    struct Line {
        marrow::LogLevel level;
        std::string text;
    };

    TestClock clock;
    std::vector<Line> lines;

private:
    static inline int counter_ = 0;
    std::filesystem::path root_;
    std::unique_ptr<marrow::Engine> engine_;
    int listener_ = 0;
};

}  // namespace Morvane::testing
