// The ad handlers' interface: banners, interstitials, full-screen and rewarded videos, native ads.
// AdsManager forwards to the one installed handler. Positions and sizes are screen pixels with
// x, y the top-left corner measured from the screen's top-left corner.
#pragma once

#include <string>

#include "game/monetization/banner_pos.h"

namespace Morvane::Tools {

struct AppConfigs;

class IAdsHandler {
public:
    virtual ~IAdsHandler() = default;

    virtual const std::string& RewardVideoId() const = 0;
    virtual void SetRewardVideoId(const std::string& id) = 0;
    virtual void Init(const AppConfigs& appConfigs) = 0;
    virtual void ShowBanner(const std::string& sceneId, BannerPos bannerPos) = 0;
    virtual void HideBanner() = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual void ShowInterstitial(const std::string& sceneId) = 0;
    virtual bool IsFullScreenVideoReady() = 0;
    virtual void ShowFullScreenVideo(const std::string& sceneId) = 0;
    virtual bool IsRewardVideoReady() = 0;
    virtual void ShowRewardVideo(const std::string& id, RewardedVideoCallback callback) = 0;
    virtual bool IsNativeAdReady() = 0;
    virtual void ShowNativeAd(const std::string& id, int x, int y, int width, int height) = 0;
    virtual void HideNativeAd() = 0;
};

// What every ad handler keeps of the rewarded video being shown: its id and callback. Only the
// latest request's callback is kept; a watched message calls it once and forgets it.
class RewardedVideoSlot {
public:
    void Keep(const std::string& id, RewardedVideoCallback callback) {
        id_ = id;
        callback_ = std::move(callback);
    }
    // Calls the kept callback once, if any, then forgets id and callback.
    void Watched() {
        RewardedVideoCallback callback = std::move(callback_);
        callback_ = nullptr;
        id_.clear();
        if (callback) callback();
    }
    bool pending() const { return static_cast<bool>(callback_); }
    std::string& id() { return id_; }
    const std::string& id() const { return id_; }

private:
    std::string id_;
    RewardedVideoCallback callback_;
};

}  // namespace Morvane::Tools
