#include "game/platform/pc_handler.h"

#include "engine/scene/engine.h"
#include "engine/scene/log.h"
#include "game/platform/handler_instance.h"

namespace Morvane::Tools {

void PCHandler::ExitGame() {
    marrow::Engine::Current().Quit();
}

void PCHandler::GotoMarket() {
    marrow::LogInfo("GotoMarket");
}

void PCHandler::LeisureGameSubject() {
    marrow::LogInfo("LeisureGameSubject");
}

void PCHandler::ShowUserCenter() {
    marrow::LogInfo("ShowUserCenter");
}

std::string PCHandler::GetChannelName() {
    marrow::LogInfo("GetChannelName {}", kChannel);
    return std::string(kChannel);
}

void PCHandler::ShowUserProtocolDetail() {
    marrow::LogInfo("PCHandler ShowUserProtocolDetail");
}

void PCHandler::ShowPrivacyPolicyDetail() {
    marrow::LogInfo("PCHandler ShowPrivacyPolicyDetail");
}

std::string PCHandler::GetString(const std::string& key) {
    marrow::LogInfo("PCHandler GetString {}", key);
    return {};
}

int PCHandler::GetInt(const std::string& key) {
    marrow::LogInfo("PCHandler GetInt {}", key);
    return 0;
}

float PCHandler::GetFloat(const std::string& key) {
    marrow::LogInfo("PCHandler GetFloat {}", key);
    return 0;
}

bool PCHandler::GetBool(const std::string& key) {
    marrow::LogInfo("PCHandler GetBool {}", key);
    return key == kTrueFlag;
}

std::string PCHandler::GetProductName() {
    marrow::LogInfo("GetProductName {}", kProductName);
    return std::string(kProductName);
}

void PCHandler::RestoredPurchase(RestoreSucc, Failure) {
    marrow::LogInfo("RestoredPurchase");
}

void PCHandler::PurchaseInApp(int iapId, PurchaseSucc succ, Failure) {
    marrow::LogInfo("PurchaseInApp {}", iapId);
    if (succ) succ(iapId);
}

}  // namespace Morvane::Tools
