// What the game may ask of the machine it runs on: a description of the device, a short vibration,
// the app's data directory and opening a web page.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/render/graphics_facts.h"

namespace marrow {

struct DeviceInfo {
    std::string model;                      // the machine's product name, or its architecture
    std::string name;                       // the machine's own name (its host name)
    std::string type;                       // "Handheld" on a phone or tablet, else "Desktop"
    std::string processor;                  // the processor's model name, or the architecture
    std::string language;                   // the user's first language as a locale ("zh_CN"); empty if none
    std::string osVersion;                  // e.g. "Debian GNU/Linux 12 (bookworm); Linux 6.1.0"
    GraphicsFacts graphics;                 // the GL context's, once one exists; empty before
    int screenWidth = 0, screenHeight = 0;  // pixels of the game's screen
    int processorCount = 0;
    int memoryMegabytes = 0;
};

class Device {
public:
    // A "Vibrate" pulse, milliseconds.
    static constexpr int kPulseMilliseconds = 15;

    static DeviceInfo Info();
    // Told by the host once its GL context stands.
    static void SetGraphicsInfo(GraphicsFacts facts);

    // A rumble through the first haptic device or game controller; nothing when there is none.
    static void Vibrate(int milliseconds = kPulseMilliseconds);

    // Who the program is: the user's data folder is named after the organisation and the app
    // (~/.local/share/<organisation>/<app>/ on Linux). The app sets it before the first DataDirectory().
    static void SetIdentity(std::string organisation, std::string app);

    // The folder for saves and preferences: the one set (--data-dir), else the user's data folder for
    // the program. Made when missing.
    static std::filesystem::path DataDirectory();
    static void SetDataDirectory(std::filesystem::path folder);

    // Opens the address in the user's browser; false when it cannot.
    static bool OpenUrl(const std::string& url);

    // Stand-ins for the machine's browser and vibrator, for a host without a user at it (the
    // playtest driver, a test); an empty one gives the machine's back.
    using UrlOpener = std::function<bool(const std::string& url)>;
    using Vibrator = std::function<void(int milliseconds)>;
    static void SetUrlOpener(UrlOpener opener);
    static void SetVibrator(Vibrator vibrator);
};

}  // namespace marrow
