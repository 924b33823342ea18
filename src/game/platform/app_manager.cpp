/*
 * Holds the one active platform handler, the loaded settings and the platform choice in a single
 * State object, and passes requests on to the handler. Init must run before requests have any
 * effect, unless a handler was installed by hand. Until then void requests do nothing and the
 * getters return an empty string, 0 or false.
 */
#include "game/platform/app_manager.h"

#include "engine/host/device.h"
#include "engine/scene/engine.h"
#include "engine/scene/log.h"
#include "game/core/statics.h"
#include "game/monetization/ads_manager.h"
#include "game/monetization/analytics_manager.h"
#include "game/monetization/analytics_util.h"
#include "game/platform/android_handler.h"
#include "game/platform/google_play_handler.h"
#include "game/platform/handler_instance.h"
#include "game/platform/pc_handler.h"

namespace Morvane::Tools {
namespace {

// The constructor registers a reset that drops the handler and the settings but leaves choice
// alone, so the next Init in the same process installs the same kind of handler. The callback
// captures this, which stays valid because the only State is the static one in S().
struct State {
    HeldHandler<IPlatformHandler> handler;
    AppConfigs configs;
    PlatformChoice choice = PlatformChoice::Android;
    State() {
        GameStatics::AtReset([this] {
            handler.Reset();
            configs = {};
        });
    }
};

State& S() {
    // Built on first use, so SetPlatformChoice may be called before Init.
    static State state;
    return state;
}

IPlatformHandler* H() {
    return S().handler.get();
}

}  // namespace

void AppManager::SetPlatformChoice(PlatformChoice choice) {
    S().choice = choice;
}

PlatformChoice AppManager::platformChoice() {
    return S().choice;
}

// Only stores the handler and does not call its Init. A later AppManager::Init sets the handler of
// the platform choice again, so install a replacement after it.
void AppManager::Install(marrow::Component* owner, IPlatformHandler* handler) {
    S().handler.Set(owner, handler);
}

IPlatformHandler* AppManager::platformHandler() {
    return H();
}

const AppConfigs& AppManager::appConfigs() {
    return S().configs;
}

void AppManager::Init() {
    State& s = S();
    s.configs = AppConfigs::Load(marrow::Engine::Current().assets());
    // Placements are handed over before the ad and analytics facades start, so their names are
    // known from the first impression.
    AnalyticsUtil::SetPlacements(s.configs.AdPlacements);
    switch (s.choice) {
        case PlatformChoice::Android:
            s.handler.Set(AndroidHandler::Instance());
            break;
        case PlatformChoice::GooglePlay:
            s.handler.Set(GooglePlayHandler::Instance());
            break;
        case PlatformChoice::Desktop:
            s.handler.Set(PCHandler::Instance());
            break;
    }
    // Needs no null check, as each PlatformChoice value sets a handler above; a new value needs
    // its own case.
    H()->Init(s.configs);
    AdsManager::Init(s.configs);
    AnalyticsManager::Init(s.configs);
}

std::string AppManager::GetChannelName() {
    return H() ? H()->GetChannelName() : std::string();
}
void AppManager::ExitGame() {
    if (H()) H()->ExitGame();
}
void AppManager::IsAgreePolicy() {
    if (H()) H()->IsAgreePolicy();
}
bool AppManager::GetSwitchState(const std::string& switchType) {
    // Without a handler the && stops early and the switch reads as off.
    return H() && H()->GetSwitchState(switchType);
}
void AppManager::GotoMarket() {
    if (H()) H()->GotoMarket();
}
void AppManager::LeisureGameSubject() {
    if (H()) H()->LeisureGameSubject();
}
void AppManager::ShowUserCenter() {
    if (H()) H()->ShowUserCenter();
}
void AppManager::ShowUserProtocolDetail() {
    if (H()) H()->ShowUserProtocolDetail();
}
void AppManager::ShowPrivacyPolicyDetail() {
    if (H()) H()->ShowPrivacyPolicyDetail();
}
std::string AppManager::GetString(const std::string& key) {
    return H() ? H()->GetString(key) : std::string();
}
int AppManager::GetInt(const std::string& key) {
    return H() ? H()->GetInt(key) : 0;
}
float AppManager::GetFloat(const std::string& key) {
    return H() ? H()->GetFloat(key) : 0.0f;
}
bool AppManager::GetBool(const std::string& key) {
    return H() && H()->GetBool(key);
}
std::string AppManager::GetProductName() {
    return H() ? H()->GetProductName() : std::string();
}
void AppManager::RestoredPurchase(IPlatformHandler::RestoreSucc succ, IPlatformHandler::Failure fail) {
    // With no handler both callbacks are dropped uncalled, so a caller must not wait for one of
    // them.
    if (H()) H()->RestoredPurchase(std::move(succ), std::move(fail));
}
void AppManager::PurchaseInApp(int iapId, IPlatformHandler::PurchaseSucc succ,
                               IPlatformHandler::Failure fail) {
    if (H()) H()->PurchaseInApp(iapId, std::move(succ), std::move(fail));
}
std::string AppManager::GetPriceById(int iapId) {
    return H() ? H()->GetPriceById(iapId) : std::string();
}
void AppManager::RealNameCertifyRequest(const std::string&, const std::string&, const CertifyCallback&) {}

void AppManager::OpenURL(const std::string& url) {
    marrow::LogInfo("AppManager OpenURL {}", url);
    // Goes straight to the device, so it works without a handler.
    marrow::Device::OpenUrl(url);
}

}  // namespace Morvane::Tools
