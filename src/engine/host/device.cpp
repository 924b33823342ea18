#include "engine/host/device.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <fstream>
#include <thread>

#include "engine/render/screen.h"
#include "engine/scene/log.h"

namespace marrow {
namespace {

struct DeviceState {
    GraphicsFacts graphics;
    std::filesystem::path dataDirectory;
    std::string organisation = "marrow";
    std::string app = "marrow";
    Device::UrlOpener urlOpener;
    Device::Vibrator vibrator;
};

// Built on first use, so it is ready even for a caller that runs during static initialisation.
DeviceState& State() {
    static DeviceState state;
    return state;
}

// A file that cannot be opened gives an empty string, which Info takes as its cue to report the
// architecture instead.
std::string FirstLine(const std::string& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

std::string OsName() {
    std::ifstream in("/etc/os-release");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("PRETTY_NAME=", 0) == 0) {
            // Drops the 12 characters of the key, then a quote from each end: PRETTY_NAME="Debian"
            // becomes Debian.
            std::string name = line.substr(12);
            if (name.size() >= 2 && name.front() == '"') name = name.substr(1, name.size() - 2);
            return name;
        }
    }
    return SDL_GetPlatform();
}

// The processor's model name as the kernel lists it: "model name" on x86, "Hardware" or
// "Processor" on ARM.
std::string ProcessorName() {
    std::ifstream in("/proc/cpuinfo");
    std::string line;
    std::string found;
    while (std::getline(in, line)) {
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::string key = line.substr(0, colon);
        // Trims the padding before the colon. For an all-blank key the search gives npos, npos + 1
        // wraps to 0, and the whole key is erased.
        key.erase(key.find_last_not_of(" \t") + 1);
        std::string value = line.substr(colon + 1);
        value.erase(0, value.find_first_not_of(" \t"));
        if (value.empty()) continue;
        if (key == "model name") return value;
        // Remembered rather than returned, because a "model name" further down takes precedence.
        // Between these two keys the first with a value wins.
        if ((key == "Hardware" || key == "Processor") && found.empty()) found = value;
    }
    return found;
}

std::string FirstLocale() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (locales == nullptr) return {};
    std::string locale;
    // SDL ends the array with an entry whose language is null, so a null first entry means an
    // empty list.
    if (locales[0].language != nullptr) {
        locale = locales[0].language;
        if (locales[0].country != nullptr) locale += std::string("_") + locales[0].country;
    }
    SDL_free(locales);
    return locale;
}

}  // namespace

DeviceInfo Device::Info() {
    DeviceInfo info;
    utsname names{};
    uname(&names);
    info.model = FirstLine("/sys/class/dmi/id/product_name");
    if (info.model.empty()) info.model = names.machine;
    info.name = names.nodename;
    const std::string platform = SDL_GetPlatform();
    info.type = platform == "Android" || platform == "iOS" ? "Handheld" : "Desktop";
    info.processor = ProcessorName();
    if (info.processor.empty()) info.processor = names.machine;
    info.language = FirstLocale();
    info.osVersion = OsName() + "; " + names.sysname + " " + names.release;
    info.graphics = State().graphics;
    info.screenWidth = Screen::width();
    info.screenHeight = Screen::height();
    info.processorCount = static_cast<int>(std::thread::hardware_concurrency());
    info.memoryMegabytes = SDL_GetSystemRAM();
    return info;
}

void Device::SetGraphicsInfo(GraphicsFacts facts) {
    State().graphics = std::move(facts);
}

void Device::Vibrate(int milliseconds) {
    if (State().vibrator) {
        State().vibrator(milliseconds);
        return;
    }
    if (SDL_WasInit(SDL_INIT_HAPTIC | SDL_INIT_GAMECONTROLLER) == 0) {
        SDL_InitSubSystem(SDL_INIT_HAPTIC | SDL_INIT_GAMECONTROLLER);
    }
    if (SDL_NumHaptics() > 0) {
        // Opened once and kept for later pulses. A device that opens but cannot do simple rumble
        // is closed and cleared again, so the next call makes a new attempt and this one goes on
        // to the game controllers.
        static SDL_Haptic* haptic = nullptr;
        if (haptic == nullptr) {
            haptic = SDL_HapticOpen(0);
            if (haptic != nullptr && SDL_HapticRumbleInit(haptic) != 0) {
                SDL_HapticClose(haptic);
                haptic = nullptr;
            }
        }
        if (haptic != nullptr) {
            SDL_HapticRumblePlay(haptic, 0.6f, static_cast<Uint32>(milliseconds));
            return;
        }
    }
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        static SDL_GameController* controller = nullptr;
        if (controller == nullptr) controller = SDL_GameControllerOpen(i);
        if (controller != nullptr) {
            // Both motors run at 0x9000 of a possible 0xFFFF, a little over half strength.
            SDL_GameControllerRumble(controller, 0x9000, 0x9000, static_cast<Uint32>(milliseconds));
            return;
        }
    }
}

void Device::SetIdentity(std::string organisation, std::string app) {
    State().organisation = std::move(organisation);
    State().app = std::move(app);
}

std::filesystem::path Device::DataDirectory() {
    DeviceState& state = State();
    // Empty means that no folder has been set or derived yet. Setting an empty path therefore
    // brings the derivation back.
    if (state.dataDirectory.empty()) {
        char* path = SDL_GetPrefPath(state.organisation.c_str(), state.app.c_str());
        if (path != nullptr) {
            state.dataDirectory = path;
            SDL_free(path);
        } else {
            // Reached when SDL cannot provide a folder. The temporary one is kept for later calls
            // just the same.
            state.dataDirectory = std::filesystem::temp_directory_path() / state.app;
        }
    }
    // Done on every call, so a folder deleted in the meantime is made again. The error_code
    // overload keeps a failure from throwing; the path is returned either way.
    std::error_code ec;
    std::filesystem::create_directories(state.dataDirectory, ec);
    return state.dataDirectory;
}

void Device::SetDataDirectory(std::filesystem::path folder) {
    State().dataDirectory = std::move(folder);
}

bool Device::OpenUrl(const std::string& url) {
    if (State().urlOpener) return State().urlOpener(url);
    if (SDL_OpenURL(url.c_str()) != 0) {
        LogWarning("cannot open '{}': {}", url, SDL_GetError());
        return false;
    }
    return true;
}

void Device::SetUrlOpener(UrlOpener opener) {
    State().urlOpener = std::move(opener);
}

void Device::SetVibrator(Vibrator vibrator) {
    State().vibrator = std::move(vibrator);
}

}  // namespace marrow
