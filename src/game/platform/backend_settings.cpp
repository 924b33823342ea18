/*
 * Reads the backend's address, title id and timeout from a settings file, and decides by prefix
 * which base addresses are acceptable.
 */
#include "game/platform/backend_settings.h"

#include "game/data/settings_file.h"

namespace Morvane {

template <class V>
void Fields(V& v, BackendSettings& s) {
    v("baseAddress", s.baseAddress);
    v("titleId", s.titleId);
    v("timeoutSeconds", s.timeoutSeconds);
}

BackendSettings BackendSettings::Load() {
    return ReadSettingsFile<BackendSettings>(kAsset);
}

bool BackendSettings::AddressAllowed(const std::string& baseAddress) {
    // The scheme prefix is 8 characters long, so the bare prefix is refused and one more character
    // is enough.
    if (baseAddress.starts_with("https://")) return baseAddress.size() > 8;
    // Each entry ends in ':' or '/', so a longer name that merely begins with localhost does not
    // match.
    for (const char* local : {"http://127.0.0.1:", "http://127.0.0.1/",
                              "http://localhost:", "http://localhost/", "http://[::1]:", "http://[::1]/"}) {
        if (baseAddress.starts_with(local)) return true;
    }
    return baseAddress == "http://127.0.0.1" || baseAddress == "http://localhost";
}

}  // namespace Morvane
