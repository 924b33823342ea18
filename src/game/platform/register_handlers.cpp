/*
 * Adds the managers and the platform, ad and analytics handlers to the engine's type registry in
 * one pass. It holds no state and creates no components.
 */
#include "game/platform/register_handlers.h"

#include "engine/scene/type_info.h"
#include "game/monetization/ad_mgr.h"
#include "game/monetization/ads_dummy_controller.h"
#include "game/monetization/ads_dummy_handler.h"
#include "game/monetization/ads_full_screen_video_tip_controller.h"
#include "game/monetization/ads_google_play_handler.h"
#include "game/monetization/ads_ondri_handler.h"
#include "game/monetization/analytics_dummy_handler.h"
#include "game/monetization/analytics_google_play_handler.h"
#include "game/monetization/analytics_ondri_handler.h"
#include "game/monetization/iap_mgr.h"
#include "game/platform/android_handler.h"
#include "game/platform/app_mgr.h"
#include "game/platform/google_play_handler.h"
#include "game/platform/pc_handler.h"

namespace Morvane {

void RegisterHandlerComponents() {
    using marrow::Registry;
    Registry::Add<AdMgr>();
    Registry::Add<IAPMgr>();
    Registry::Add<AppMgr>();
    // The Android and Ondri handlers, the PC and dummy ones, and the Google Play ones are all
    // registered without a platform check. This function doesn't choose between them, so a scene
    // can name a handler of any group.
    Registry::Add<Tools::AndroidHandler>();
    Registry::Add<Tools::AdsOndriHandler>();
    Registry::Add<Tools::AnalyticsOndriHandler>();
    Registry::Add<Tools::PCHandler>();
    Registry::Add<Tools::AdsDummyHandler>();
    Registry::Add<Tools::AdsDummyController>();
    Registry::Add<Tools::AnalyticsDummyHandler>();
    Registry::Add<Tools::GooglePlayHandler>();
    Registry::Add<Tools::AdsGooglePlayHandler>();
    Registry::Add<Tools::AnalyticsGooglePlayHandler>();
    Registry::Add<Tools::AdsFullScreenVideoTipController>();
}

}  // namespace Morvane
