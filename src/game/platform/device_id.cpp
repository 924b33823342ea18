#include "game/platform/device_id.h"

#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <sys/socket.h>

#include <algorithm>

#include "engine/scene/log.h"

namespace Morvane::Tools {

std::string PickDeviceId(std::span<const NetInterface> interfaces) {
    std::string address;
    for (const NetInterface& each : interfaces) {
        marrow::LogInfo(" AppMgr GetMacAddress : {}", each.description);
        address = each.address;
        if (each.description == "en0" || !address.empty()) break;
    }
    return address;
}

std::vector<NetInterface> ListNetInterfaces() {
    std::vector<NetInterface> found;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return found;
    for (const ifaddrs* at = list; at != nullptr; at = at->ifa_next) {
        if (at->ifa_name == nullptr) continue;
        const std::string name = at->ifa_name;
        auto it = std::find_if(found.begin(), found.end(),
                               [&](const NetInterface& n) { return n.description == name; });
        if (it == found.end()) {
            found.push_back({name, {}});
            it = found.end() - 1;
        }
        if (at->ifa_addr == nullptr || at->ifa_addr->sa_family != AF_PACKET) continue;
        const auto* link = reinterpret_cast<const sockaddr_ll*>(at->ifa_addr);
        // A loopback's address is all zeros: it has none.
        const bool zero = std::all_of(link->sll_addr, link->sll_addr + link->sll_halen,
                                      [](unsigned char b) { return b == 0; });
        if (zero) continue;
        static constexpr char kHex[] = "0123456789ABCDEF";
        std::string text;
        for (int i = 0; i < link->sll_halen; ++i) {
            text += kHex[link->sll_addr[i] >> 4];
            text += kHex[link->sll_addr[i] & 0xF];
        }
        it->address = text;
    }
    freeifaddrs(list);
    return found;
}

}  // namespace Morvane::Tools
