// The debug console in the running game, through the playtest driver: a finger on its window
// expands it and switches its pages.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/scene/engine.h"
#include "game/core/debug_type.h"
#include "game/core/debugger.h"
#include "tools/playtest/driver.h"

namespace {

// The start scene with the console shown.
std::filesystem::path ConsoleAssets() {
    auto dir = std::filesystem::temp_directory_path() / ("dunmarrow-console-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "scenes");
    nlohmann::ordered_json scene =
        nlohmann::ordered_json::parse(std::ifstream(DUNMARROW_ASSETS "/scenes/start.json"));
    for (auto& object : scene["objects"]) {
        for (auto& component : object["components"]) {
            if (component.value("type", "") == "Debugger") component["_allowDebugging"] = true;
        }
    }
    std::ofstream(dir / "scenes" / "start.json") << scene.dump();
    return dir;
}

TEST(ConsolePlayTest, AFingerOnTheWindowExpandsItAndChoosesItsPage) {
    const std::filesystem::path assets = ConsoleAssets();
    dunmarrow::playtest::Options options;
    options.assets = {assets};
    options.draw = true;  // the console's window takes presses in drawn frames
    options.fps = 15;     // few frames: each one is drawn in software
    dunmarrow::playtest::Driver driver(options);
    const auto run = [&](const std::string& line) {
        const auto reply = nlohmann::json::parse(driver.Execute(line));
        EXPECT_TRUE(reply["ok"].get<bool>()) << line;
    };
    run("wait 1");
    const Morvane::Debugger* console = marrow::Engine::Current().FindFirst<Morvane::Debugger>();
    ASSERT_NE(console, nullptr);
    EXPECT_FALSE(console->_expansion);
    // The collapsed window's frame-rate button, at (10, 10) reference units plus the title bar,
    // scaled by 1.7 on a 1280-pixel-high screen.
    run("press 75 78");
    run("release");
    EXPECT_TRUE(console->_expansion);
    EXPECT_EQ(console->_debugType, Morvane::DebugType::Console);
    run("wait 0.2");       // the window takes its new size
    run("press 103 134");  // the "System" tab of the second row
    run("release");
    EXPECT_EQ(console->_debugType, Morvane::DebugType::System);
    std::filesystem::remove_all(assets);
}

}  // namespace
