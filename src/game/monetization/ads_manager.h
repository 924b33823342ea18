// The ad facade: one ad handler behind IAdsHandler. Requests without a scene string are dropped;
// with HideAds set, banners, interstitials, full-screen videos and native ads are dropped too
// (rewarded videos and hides still pass). While no handler is installed, forwards do nothing and
// the readiness queries answer false. Its only caller is the ad policy, AdMgr.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/monetization/banner_pos.h"
#include "game/monetization/i_ads_handler.h"

namespace Morvane::Tools {

struct AppConfigs;

class AdsManager {
public:
    static inline bool HideAds = false;

    // Installs the handler of AppManager's platform choice and starts it.
    static void Init(const AppConfigs& appConfigs);

    static void ShowBanner(const std::string& sceneId, BannerPos bannerPos);
    static void HideBanner();
    static bool IsInterstitialReady();
    static void ShowInterstitial(const std::string& sceneId);
    static bool IsFullScreenVideoReady();
    static void ShowFullScreenVideo(const std::string& sceneId);
    static bool IsRewardVideoReady();
    static void ShowRewardVideo(const std::string& sceneId, RewardedVideoCallback rewardedVideoCallback);
    static void ShowNativeAd(const std::string& sceneId, int x, int y, int width, int height);
    static void HideNativeAd();

    // Installs a handler in place of the one of the platform choice (a host of its own, a test).
    // The handler is a component; the facade lets it go when its object is destroyed.
    template <class T>
    static void Install(T* handler) {
        Install(handler, static_cast<IAdsHandler*>(handler));
    }
    static void Install(marrow::Component* owner, IAdsHandler* handler);
    static IAdsHandler* adsHandler();
};

}  // namespace Morvane::Tools
