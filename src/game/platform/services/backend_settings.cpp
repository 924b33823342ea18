#include "game/platform/services/backend_settings.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

#include "game/data/settings_file.h"

namespace Morvane {
namespace {

bool IsDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// The host of an address "scheme://host[:port][/path]", lower-cased; nothing when the address has
// no such form or names a user ("user@host"), which would hide the real host behind a familiar one.
std::optional<std::string> HostOf(std::string_view address, std::string_view scheme) {
    if (Lower(address.substr(0, scheme.size())) != scheme) return std::nullopt;
    std::string_view authority = address.substr(scheme.size());
    authority = authority.substr(0, authority.find_first_of("/?#"));
    if (authority.find('@') != std::string_view::npos) return std::nullopt;
    std::string_view host = authority;
    std::string_view port;
    if (host.starts_with('[')) {
        const std::size_t close = host.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        port = host.substr(close + 1);
        host = host.substr(0, close + 1);
    } else if (const std::size_t colon = host.find(':'); colon != std::string_view::npos) {
        port = host.substr(colon);
        host = host.substr(0, colon);
    }
    if (!port.empty() && (port.size() < 2 || port.front() != ':' || !IsDigits(port.substr(1))))
        return std::nullopt;
    if (host.empty()) return std::nullopt;
    return Lower(host);
}

}  // namespace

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
    if (HostOf(baseAddress, "https://")) return true;
    const std::optional<std::string> host = HostOf(baseAddress, "http://");
    return host && (*host == "127.0.0.1" || *host == "localhost" || *host == "[::1]");
}

}  // namespace Morvane
