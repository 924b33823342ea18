// Deployment settings of the record-and-share bridge, from the asset "configs/share_settings.json":
// the Java class of the video SDK's Android bridge and the two links of a link share. An absent
// asset leaves the values below; an asset with a wrong or unknown member stops start-up.
#pragma once

#include <string>

namespace Morvane {

struct ShareSettings {
    static constexpr const char* kAsset = "configs/share_settings.json";

    std::string bridgeClass = "com.morvane.gbsdk.GBSDKBridge";
    std::string linkShareWebUrl = "https://example.invalid/dunmarrow";
    std::string linkSharePictureUrl = "https://example.invalid/dunmarrow/share.png";

    // Reads the asset from the current engine's assets.
    static ShareSettings Load();
};

}  // namespace Morvane
