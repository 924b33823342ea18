// The desktop program: reads the options, opens the window and plays the game until it quits.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/debug_ui/debug_ui_host.h"
#include "engine/host/host_error.h"
#include "engine/host/window.h"
#include "engine/scene/assets.h"
#include "game/boot/boot.h"
#include "game/core/product.h"

namespace {

// "720x1280" to a size; false when the text is no such size.
bool ParseSize(const std::string& text, glm::ivec2& size) {
    int width = 0;
    int height = 0;
    char x = 0;
    char rest = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &width, &x, &height, &rest) != 3 || (x != 'x' && x != 'X'))
        return false;
    if (width < 100 || height < 100 || width > 8192 || height > 8192) return false;
    size = {width, height};
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App options{"Dunmarrow: lift a rope end off its peg, drop it on another, and untangle every rope.",
                     "dunmarrow"};
    std::string dataDir;
    std::vector<std::string> assetFolders;
    std::string size;
    options.add_option("--data-dir", dataDir, "The folder of the save file (default: the app's data folder)");
    options
        .add_option("--assets", assetFolders,
                    "A folder whose files replace the game's assets of the same path")
        ->check(CLI::ExistingDirectory);
    options.add_option("--size", size,
                       "The window's size in pixels, WIDTHxHEIGHT (default: fits the desktop)");
    CLI11_PARSE(options, argc, argv);

    marrow::WindowOptions windowOptions;
    windowOptions.title = Morvane::Product::kName;
    if (!size.empty() && !ParseSize(size, windowOptions.size)) {
        std::fprintf(stderr, "dunmarrow: --size: '%s' is not WIDTHxHEIGHT\n", size.c_str());
        return 2;
    }
    try {
        marrow::Window window(windowOptions);
        marrow::DebugUiHost debugUi(window);
        Morvane::BootSettings settings;
        settings.dataDirectory = dataDir;
        settings.assetOverrides.assign(assetFolders.begin(), assetFolders.end());
        // Random numbers differ from run to run; only the playtest driver fixes the seed.
        settings.seed = std::random_device{}();
        // At a computer the ads are simulated on screen, so every rewarded video can be watched.
        settings.platform = Morvane::Tools::PlatformChoice::Desktop;
        // The game goes, and its sound with it, before the window ends SDL.
        Morvane::Boot game(window.clock(), settings);
        return window.Run(game.engine());
    } catch (const marrow::HostError& e) {
        std::fprintf(stderr, "dunmarrow: %s\n", e.what());
    } catch (const marrow::AssetError& e) {
        std::fprintf(stderr, "dunmarrow: broken asset: %s\n", e.what());
    }
    marrow::AudioSystem::Close();
    return 1;
}
