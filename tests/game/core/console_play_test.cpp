// The debug console in the running game, through the playtest driver: a finger on its window
// expands it and switches its pages.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/host/device.h"
#include "engine/scene/engine.h"
#include "game/core/debug_type.h"
#include "game/core/debugger.h"
#include "game/platform/app_info.h"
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
    // The page shows the GL context's renderer and the device id the game logged at start.
    const marrow::DeviceInfo info = marrow::Device::Info();
    EXPECT_FALSE(info.graphics.renderer.empty());
    ASSERT_FALSE(Morvane::Tools::AppInfo::deviceid.empty());
    const std::vector<std::string> lines =
        Morvane::Debugger::SystemLines(info, Morvane::Tools::AppInfo::deviceid);
    EXPECT_EQ(lines[5], "显卡：" + info.graphics.renderer);
    EXPECT_EQ(lines[15], "设备标识：" + Morvane::Tools::AppInfo::deviceid);
    std::filesystem::remove_all(assets);
}

// "卸载未使用的资源" forgets the files that only built what stands, and the game reads them again
// when it needs them.
TEST(ConsolePlayTest, TheMemoryPageUnloadsWhatNothingUses) {
    const std::filesystem::path assets = ConsoleAssets();
    dunmarrow::playtest::Options options;
    options.assets = {assets};
    options.draw = true;
    options.fps = 15;
    dunmarrow::playtest::Driver driver(options);
    const auto run = [&](const std::string& line) {
        const auto reply = nlohmann::json::parse(driver.Execute(line));
        EXPECT_TRUE(reply["ok"].get<bool>()) << line;
    };
    // On a board first: a press on the window reaches the page under it too, as the splash page's
    // age-rating button would take it.
    run("level 3 0");
    const Morvane::Debugger* console = marrow::Engine::Current().FindFirst<Morvane::Debugger>();
    ASSERT_NE(console, nullptr);
    run("press 75 78");  // expand
    run("release");
    run("wait 0.2");
    run("press 459 79");  // the "Memory" tab
    run("release");
    ASSERT_EQ(console->_debugType, Morvane::DebugType::Memory);
    run("wait 0.2");
    const std::size_t before = marrow::Engine::Current().assets().cachedCount();
    run("press 270 273");  // "卸载未使用的资源"
    run("release");
    EXPECT_LT(marrow::Engine::Current().assets().cachedCount(), before);
    run("press 270 328");  // "使用GC垃圾回收"
    run("release");
    run("level 4 0");  // scenes and templates come back from their files
    const auto state = nlohmann::json::parse(driver.Execute("state"));
    EXPECT_EQ(state["level"], 4);
    EXPECT_TRUE(state["problems"].empty()) << state["problems"];
    std::filesystem::remove_all(assets);
}

}  // namespace
