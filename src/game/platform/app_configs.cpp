/*
 * Maps the JSON settings file onto AppConfigs. Load fetches the text and hands it to FromJson,
 * where the asset reader fills a default-constructed object through the Fields templates.
 */
#include "game/platform/app_configs.h"

#include "engine/scene/assets.h"
#include "engine/scene/log.h"
#include "game/data/asset_reader.h"

namespace Morvane::Tools {

// Describes one element of the AdPlacements list, for example {"scene": "main", "id": "x1"}.
template <class V>
void Fields(V& v, AdPlacement& p) {
    v("scene", p.scene);
    v("id", p.id);
}

// Pairs each JSON key with its member. The keys are plain strings, so renaming a member does not
// rename its key, and a new setting needs a line here to be read.
template <class V>
void Fields(V& v, AppConfigs& c) {
    v("Debug", c.Debug);
    v("AppleID", c.AppleID);
    v("TracingAppKey", c.TracingAppKey);
    v("TracingChannelId", c.TracingChannelId);
    v("SDOKey", c.SDOKey);
    v("UMengAppKey", c.UMengAppKey);
    v("UMengChannelId", c.UMengChannelId);
    v("TopOnAppId", c.TopOnAppId);
    v("TopOnAppKey", c.TopOnAppKey);
    v("TopOnAdSplash", c.TopOnAdSplash);
    v("TopOnAdBanner", c.TopOnAdBanner);
    v("TopOnAdInter", c.TopOnAdInter);
    v("TopOnAdVideo", c.TopOnAdVideo);
    v("TopOnAdNative", c.TopOnAdNative);
    v("WebConfigAppKey", c.WebConfigAppKey);
    v("AdMobAppId", c.AdMobAppId);
    v("AdjustToken", c.AdjustToken);
    v("useAdjustSandbox", c.useAdjustSandbox);
    v("useTestAdMobId", c.useTestAdMobId);
    v("AdMobRewardVideo", c.AdMobRewardVideo);
    v("AdMobBanner", c.AdMobBanner);
    v("AdMobInter", c.AdMobInter);
    v("SkuIds", c.SkuIds);
    v("hashtags", c.hashtags);
    v("TermsOfServiceUrl", c.TermsOfServiceUrl);
    v("PrivacyPolicyUrl", c.PrivacyPolicyUrl);
    v("AdPlacements", c.AdPlacements);
}

AppConfigs AppConfigs::FromJson(std::string_view text, std::string_view source) {
    AppConfigs configs;
    // The source name does not affect the values; it lets an error say which file was broken.
    detail::AssetReader(source).ReadDocument(text, configs);
    return configs;
}

AppConfigs AppConfigs::Load(const marrow::Assets& assets) {
    const auto text = assets.ReadText(kAssetPath);
    if (!text) {
        marrow::LogWarning("AppConfigs: {} is missing; the SDK settings stay empty", kAssetPath);
        return {};
    }
    return FromJson(*text, kAssetPath);
}

}  // namespace Morvane::Tools
