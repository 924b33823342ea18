// Rules of the platform layer that need no scene: the device id and the purchase completion text.
#include <gtest/gtest.h>

#include "game/platform/device_id.h"
#include "game/platform/google_play_handler.h"

namespace Morvane::Tools {
namespace {

// Checks two plain functions through tables of input and expected result, without a game or a JVM.
// PickDeviceId walks the interfaces in order and stops at the first that has an address or is
// named en0, whichever comes first. ParseDecimalInt turns the text of a purchase completion into
// an item id or into nothing.
TEST(DeviceIdTest, TheFirstInterfaceWithAnAddressOrEn0) {
    struct Case {
        std::vector<NetInterface> interfaces;
        std::string id;
    };
    // Order decides. An en0 without an address ends the search with an empty id even though eth0
    // behind it has one, while an eth0 with an address placed before en0 is taken.
    const std::vector<Case> cases = {
        {{}, ""},
        {{{"lo", ""}}, ""},
        {{{"lo", ""}, {"eth0", "0242AC110002"}, {"wlan0", "A4C3F0112233"}}, "0242AC110002"},
        {{{"en0", ""}, {"eth0", "0242AC110002"}}, ""},  // en0 wins even without an address
        {{{"eth0", "0242AC110002"}, {"en0", "AABBCCDDEEFF"}}, "0242AC110002"},
    };
    for (const Case& c : cases) EXPECT_EQ(PickDeviceId(c.interfaces), c.id);
}

// The whole text must be the number: blanks, a plus sign, a fraction or a hex prefix give nothing,
// and so does 99999999999, which does not fit a 32-bit int. A minus sign is allowed because -1
// stands for the item of the last purchase.
TEST(PurchaseCompletionTest, OnlyADecimalIntegerIsAnItemId) {
    const std::vector<std::pair<std::string, std::optional<int>>> cases = {{"0", 0},
                                                                           {"1", 1},
                                                                           {"-1", -1},
                                                                           {"", std::nullopt},
                                                                           {"1.0", std::nullopt},
                                                                           {" 1", std::nullopt},
                                                                           {"1 ", std::nullopt},
                                                                           {"+1", std::nullopt},
                                                                           {"0x1", std::nullopt},
                                                                           {"99999999999", std::nullopt},
                                                                           {"noads", std::nullopt}};
    for (const auto& [text, id] : cases) EXPECT_EQ(ParseDecimalInt(text), id) << "'" << text << "'";
}

}  // namespace
}  // namespace Morvane::Tools
