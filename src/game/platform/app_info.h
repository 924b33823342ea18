// What the host tells about the device and the app, kept for the whole process. AppMgr fills it
// from the host's messages; the online record's login and the debug console's system page read it.
#pragma once

#include <string>

namespace Morvane::Tools {

struct AppInfo {
    static inline std::string savepath;
    static inline std::string deviceid;
    static inline std::string deviceModel;
    static inline std::string osVersion;
    static inline std::string channel;
    static inline std::string platform;
    static inline std::string region;
    static inline std::string version;  // nothing sets it
    static inline int language = 0;     // one of the LANGUAGE_ constants

    static constexpr int ORIENTATION_PORTRAIT = 0;
    static constexpr int ORIENTATION_LANDSCAPE = 1;
    static constexpr int SCREEN_CENTER = 0;
    static constexpr int SCREEN_LEFT = 1;
    static constexpr int SCREEN_RIGHT = 2;
    static constexpr int SCREEN_TOP = 3;
    static constexpr int SCREEN_BOTTOM = 4;
    static constexpr int LANGUAGE_EN = 0;
    static constexpr int LANGUAGE_CHS = 1;
    static constexpr int LANGUAGE_CHT = 2;
    static constexpr int LANGUAGE_KO = 3;
    static constexpr int LANGUAGE_JP = 4;
    static constexpr int LANGUAGE_ES = 5;
    static constexpr int LANGUAGE_DE = 7;
    static constexpr int LANGUAGE_FR = 6;
    static constexpr int LANGUAGE_IT = 8;
    static constexpr int LANGUAGE_PT = 9;
    static constexpr int LANGUAGE_FA = 10;
    static constexpr int LANGUAGE_AR = 11;

    // Every text empty and the language 0 (a new game in the same process).
    static void Reset();
};

}  // namespace Morvane::Tools
