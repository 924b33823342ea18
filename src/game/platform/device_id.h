// The device id: the hardware address of the first network interface that has one, as the
// system lists them; an interface described as "en0" is taken even without an address.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace Morvane::Tools {

struct NetInterface {
    std::string description;
    std::string address;  // upper-case hexadecimal without separators; empty when it has none
};

// The address read last by the walk: empty when no interface qualifies or there is none.
std::string PickDeviceId(std::span<const NetInterface> interfaces);

// The device's interfaces in the order the system lists them (each once, with its link address).
std::vector<NetInterface> ListNetInterfaces();

}  // namespace Morvane::Tools
