// The SDK settings of a deployment: app keys, placement ids and web addresses, read from
// "configs/app_configs.json". Every handler's Init receives them. The shipped file holds obvious
// placeholders; a publisher replaces it (an --assets folder may override it).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace marrow {
class Assets;
}

namespace Morvane::Tools {

// The mediation platform's placement id of one ad scene string ("settle_triple", "main" ...).
struct AdPlacement {
    std::string scene;
    std::string id;
};

struct AppConfigs {
    static constexpr std::string_view kAssetPath = "configs/app_configs.json";

    bool Debug = false;
    std::string AppleID;
    std::string TracingAppKey;
    std::string TracingChannelId;
    std::string SDOKey;
    std::string UMengAppKey;
    std::string UMengChannelId;
    std::string TopOnAppId;
    std::string TopOnAppKey;
    std::string TopOnAdSplash;
    std::string TopOnAdBanner;
    std::string TopOnAdInter;
    std::string TopOnAdVideo;
    std::string TopOnAdNative;
    std::string WebConfigAppKey;
    std::string AdMobAppId;
    std::string AdjustToken;
    bool useAdjustSandbox = false;
    bool useTestAdMobId = false;
    std::string AdMobRewardVideo;
    std::string AdMobBanner;
    std::string AdMobInter;
    std::vector<std::string> SkuIds;
    std::vector<std::string> hashtags;
    // The publisher's terms-of-service and privacy-policy pages (the Google Play build opens them).
    std::string TermsOfServiceUrl;
    std::string PrivacyPolicyUrl;
    // Placement ids by ad scene string, for naming ad impressions in analytics.
    std::vector<AdPlacement> AdPlacements;

    // Reads the asset; a missing file gives the defaults and a warning, a broken one throws
    // marrow::AssetError naming the file and the member.
    static AppConfigs Load(const marrow::Assets& assets);
    static AppConfigs FromJson(std::string_view text, std::string_view source);
};

}  // namespace Morvane::Tools
