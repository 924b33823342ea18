// Starting a game on an engine: what the desktop program, the playtest driver and the whole-game
// tests share.
#pragma once

#include <filesystem>

namespace marrow {
class Engine;
}

namespace Morvane {

// The scene whose entry component starts the game.
inline constexpr const char* kFirstScene = "start";

struct BootSettings {
    // The app's data directory; the save file lives in its "Save" folder.
    std::filesystem::path dataDirectory;
};

// Registers every component type of the engine and of the game (once per process).
void RegisterAllComponents();

// Resets the game's statics, connects the game to the machine (the record's vibration setting
// pulses the engine's device; web pages open through it too) and loads the first scene, whose
// entry starts the game.
void StartGame(marrow::Engine& engine, const BootSettings& settings);

}  // namespace Morvane
