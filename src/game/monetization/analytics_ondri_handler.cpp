/*
 * Turns analytics reports into static Java calls on one activity class. Each forwarded call goes
 * through the current Java bridge under a method name given as text, so the C++ compiler can't
 * catch a name or argument list that differs from the Java side. Event parameters are first
 * converted to a Java map.
 */
#include "game/monetization/analytics_ondri_handler.h"

#include "engine/java/java_bridge.h"
#include "engine/scene/log.h"
#include "game/monetization/java_hash_map.h"
#include "game/platform/handler_instance.h"

namespace Morvane::Tools {
namespace {
// Looked up anew at each call, so no bridge reference is stored here.
marrow::JavaBridge& Java() {
    return marrow::JavaBridge::Current();
}
constexpr std::string_view A = AnalyticsOndriHandler::kActivity;
}  // namespace

void AnalyticsOndriHandler::Init(const AppConfigs&) {
    marrow::LogInfo("AnalyticsOndriHandler Init");
}
void AnalyticsOndriHandler::Register(const std::string& accountId) {
    marrow::LogInfo("Register {}", accountId);
}
void AnalyticsOndriHandler::Login(const std::string& accountId) {
    marrow::LogInfo("Login {}", accountId);
}
void AnalyticsOndriHandler::OnUserLv(int lv) {
    Java().CallStatic(A, "OnUserLv", lv);
}
void AnalyticsOndriHandler::OnUnlockLevel(const std::string& levelId, const std::string&) {
    Java().CallStatic(A, "OnUnlockLevel", levelId);
}
// Unlike the other level reports, this one also passes the scene; the others leave it unnamed and
// send the level id alone.
void AnalyticsOndriHandler::OnLevelStart(const std::string& levelId, const std::string& scene) {
    Java().CallStatic(A, "OnLevelStart", levelId, scene);
}
void AnalyticsOndriHandler::OnLevelGiveUp(const std::string& levelId, const std::string&) {
    Java().CallStatic(A, "OnLevelGiveUp", levelId);
}
void AnalyticsOndriHandler::OnLevelFailed(const std::string& levelId, const std::string&) {
    Java().CallStatic(A, "OnLevelFailed", levelId);
}
void AnalyticsOndriHandler::OnLevelFinish(const std::string& levelId, const std::string&) {
    Java().CallStatic(A, "OnLevelFinish", levelId);
}
void AnalyticsOndriHandler::CustomEvent(const std::string& eventId) {
    Java().CallStatic(A, "CustomEvent", eventId);
}
void AnalyticsOndriHandler::CustomEventWithParams(const std::string& eventId, const AnalyticsParams& param) {
    // The Java method receives a map object, so the pairs lose their list form here.
    Java().CallStatic(A, "CustomEventWithParams", eventId, DicToMap(param));
}

}  // namespace Morvane::Tools
