// Deployment settings of the online record's backend, from the asset "configs/backend_settings.json":
// the service's base address and the game's title id there. The shipped asset holds placeholders.
// An absent asset leaves the values below; a wrong or unknown member stops start-up.
#pragma once

#include <string>

namespace Morvane {

struct BackendSettings {
    static constexpr const char* kAsset = "configs/backend_settings.json";

    std::string baseAddress = "https://title.backend.invalid";
    std::string titleId = "TITLE";  // five characters
    float timeoutSeconds = 15;      // for each request, connection included

    static BackendSettings Load();
    // A base address the client may talk to: https, or plain http to this machine only (for tests
    // and a developer's local server), so nothing leaves the device unencrypted.
    static bool AddressAllowed(const std::string& baseAddress);
};

}  // namespace Morvane
