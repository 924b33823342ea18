#include "game/platform/google_play_handler.h"

#include <charconv>

#include "engine/java/java_bridge.h"
#include "engine/scene/engine.h"
#include "engine/scene/log.h"
#include "game/platform/android_handler.h"
#include "game/platform/app_configs.h"
#include "game/platform/app_manager.h"
#include "game/platform/handler_instance.h"

namespace Morvane::Tools {
namespace {
marrow::JavaBridge& Java() {
    return marrow::JavaBridge::Current();
}
constexpr std::string_view A = GooglePlayHandler::kActivity;
}  // namespace

std::optional<int> ParseDecimalInt(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, 10);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

void GooglePlayHandler::Describe(marrow::Describer<GooglePlayHandler>& d) {
    d.Message("OnPurchaseCompleted", &GooglePlayHandler::OnPurchaseCompleted)
        .Message("OnPurchaseFailed", &GooglePlayHandler::OnPurchaseFailed);
}

void GooglePlayHandler::Init(const AppConfigs& appConfigs) {
    marrow::LogInfo("GooglePlayHandler Init");
    // The addresses are the one deployment setting this handler uses.
    termsUrl_ = appConfigs.TermsOfServiceUrl;
    privacyUrl_ = appConfigs.PrivacyPolicyUrl;
}

void GooglePlayHandler::ExitGame() {
    marrow::LogInfo("GooglePlayHandler ExitGame");
    marrow::Engine::Current().Quit();
}

void GooglePlayHandler::GotoMarket() {
    marrow::LogInfo("GooglePlayHandler GotoMarket");
    Java().CallStatic(A, "GotoMarket");
}

void GooglePlayHandler::ShowUserProtocolDetail() {
    AppManager::OpenURL(termsUrl_);
}

void GooglePlayHandler::ShowPrivacyPolicyDetail() {
    AppManager::OpenURL(privacyUrl_);
}

std::string GooglePlayHandler::GetString(const std::string& key) {
    std::string value = Java().CallStatic<std::string>(A, "GetString", key);
    marrow::LogInfo("GooglePlayHandler GetString {} {}", key, value);
    return value;
}

int GooglePlayHandler::GetInt(const std::string& key) {
    const int value = Java().CallStatic<std::int32_t>(A, "GetInt", key);
    marrow::LogInfo("GooglePlayHandler GetInt {} {}", key, value);
    return value;
}

float GooglePlayHandler::GetFloat(const std::string& key) {
    const float value = Java().CallStatic<float>(A, "GetFloat", key);
    marrow::LogInfo("GooglePlayHandler GetFloat {} {}", key, value);
    return value;
}

bool GooglePlayHandler::GetBool(const std::string& key) {
    const bool value = Java().CallStatic<bool>(A, "GetBool", key);
    marrow::LogInfo("GooglePlayHandler GetBool {} {}", key, FlagText(value));
    return value;
}

void GooglePlayHandler::PurchaseInApp(int iapId, PurchaseSucc succ, Failure fail) {
    marrow::LogInfo("PurchaseInApp {}", iapId);
    succCallback = std::move(succ);
    failCallback = std::move(fail);
    Java().CallStatic(A, "PurchaseInApp", iapId);
}

std::string GooglePlayHandler::GetPriceById(int iapId) {
    return Java().CallStatic<std::string>(A, "GetPriceById", iapId);
}

void GooglePlayHandler::OnPurchaseCompleted(const std::string& iapIdStr) {
    marrow::LogInfo("OnPurchaseCompleted");
    PurchaseSucc succ = std::exchange(succCallback, nullptr);
    Failure fail = std::exchange(failCallback, nullptr);
    if (const auto id = ParseDecimalInt(iapIdStr)) {
        if (succ) succ(*id);
        return;
    }
    marrow::LogWarning("GooglePlayHandler OnPurchaseCompleted: '{}' is no item id; the purchase failed",
                       iapIdStr);
    if (fail) fail(iapIdStr);
}

void GooglePlayHandler::OnPurchaseFailed(const std::string& stateStr) {
    marrow::LogInfo("OnPurchaseFailed");
    Failure fail = std::exchange(failCallback, nullptr);
    succCallback = nullptr;
    if (fail) fail(stateStr);
}

}  // namespace Morvane::Tools
