// Starting a game on a host: what the desktop program, the playtest driver, the benchmarks and the
// whole-game tests share, so that each of them plays the same game.
//
//   Morvane::Boot game(window.clock(), {.platform = Tools::PlatformChoice::Desktop});
//   return window.Run(game.engine());
//
// A Boot owns the engine (on the host's clock), the stage that joins it to the renderer and the
// started game. It connects the game to the machine: the data folder (named after the product), the
// record's vibration setting pulsing the engine's device; web pages open through that device too.
// A host that no person sits at (the driver) replaces the device's browser and vibrator at the
// engine's edge, and nothing else.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "game/platform/platform_choice.h"

namespace marrow {
class Clock;
class Engine;
class Stage;
}  // namespace marrow

namespace Morvane {

// The scene whose entry component starts the game.
inline constexpr const char* kFirstScene = "start";

struct BootSettings {
    // The app's data directory; the save file lives in its "Save" folder. Empty: the user's data
    // folder for the product (~/.local/share/Morvane/Dunmarrow/ on Linux).
    std::filesystem::path dataDirectory;
    // Folders whose files replace the game's assets of the same path, first to last.
    std::vector<std::filesystem::path> assetOverrides;
    // Seed of the game's random numbers.
    std::uint32_t seed = 1;
    // The handlers the platform, ad and analytics facades install.
    Tools::PlatformChoice platform = Tools::PlatformChoice::Desktop;
};

// Registers every component type of the engine and of the game (once per process).
void RegisterAllComponents();

class Boot {
public:
    // Throws AssetError when the install is broken (the first scene cannot be built).
    Boot(const marrow::Clock& clock, const BootSettings& settings);
    // The stage, then the engine, then the sound that the engine played.
    ~Boot();
    Boot(const Boot&) = delete;
    Boot& operator=(const Boot&) = delete;

    marrow::Engine& engine() { return *engine_; }
    const std::filesystem::path& dataDirectory() const { return dataDirectory_; }

private:
    void Release();  // the stage, then the engine, then the sound that the engine played

    std::filesystem::path dataDirectory_;
    std::unique_ptr<marrow::Engine> engine_;
    std::unique_ptr<marrow::Stage> stage_;
};

}  // namespace Morvane
