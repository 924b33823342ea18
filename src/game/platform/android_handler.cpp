/*
 * Turns each platform request into one synchronous static call on the Java activity named by
 * kActivity, with a log line beside it. Nothing is cached, so repeated reads ask the host again.
 * Host values are returned as they come; defaults are left to the callers.
 */
#include "game/platform/android_handler.h"

#include "engine/java/java_bridge.h"
#include "engine/scene/log.h"
#include "game/platform/handler_instance.h"

namespace Morvane::Tools {
namespace {
// Asks for the current bridge at each request, so no reference to it is kept between calls.
marrow::JavaBridge& Java() {
    return marrow::JavaBridge::Current();
}
constexpr std::string_view A = AndroidHandler::kActivity;
}  // namespace

// The settings parameter is unnamed because nothing here uses them; the host activity gets nothing
// from this call.
void AndroidHandler::Init(const AppConfigs&) {
    marrow::LogInfo("AndroidHandler Init");
}

void AndroidHandler::ExitGame() {
    // Logged before the call, since the host may end the process inside it.
    marrow::LogInfo("AndroidHandler ExitGame");
    Java().CallStatic(A, "ExitGame");
}

bool AndroidHandler::IsAgreePolicy() {
    marrow::LogInfo("AndroidHandler IsAgreePolicy");
    // The log line above is written before the answer is known, so unlike GetSwitchState it does
    // not show the result.
    return Java().CallStatic<bool>(A, "IsAgreePolicy");
}

bool AndroidHandler::GetSwitchState(const std::string& switchType) {
    // The call comes first so that the log line can carry the answer; the other value getters
    // below do the same.
    const bool on = Java().CallStatic<bool>(A, "GetSwitchState", switchType);
    marrow::LogInfo("AndroidHandler GetSwitchState {} {}", switchType, FlagText(on));
    return on;
}

void AndroidHandler::GotoMarket() {
    marrow::LogInfo("AndroidHandler GotoMarket");
    Java().CallStatic(A, "GotoMarket");
}

void AndroidHandler::LeisureGameSubject() {
    marrow::LogInfo("AndroidHandler LeisureGameSubject");
    Java().CallStatic(A, "LeisureGameSubject");
}

void AndroidHandler::ShowUserCenter() {
    marrow::LogInfo("AndroidHandler ShowUserCenter");
    Java().CallStatic(A, "ShowUserCenter");
}

std::string AndroidHandler::GetChannelName() {
    std::string channel = Java().CallStatic<std::string>(A, "GetChannelName");
    marrow::LogInfo("AndroidHandler GetChannelName {}", channel);
    return channel;
}

void AndroidHandler::ShowUserProtocolDetail() {
    marrow::LogInfo("AndroidHandler ShowUserProtocolDetail");
    Java().CallStatic(A, "ShowUserProtocolDetail");
}

void AndroidHandler::ShowPrivacyPolicyDetail() {
    marrow::LogInfo("AndroidHandler ShowPrivacyPolicyDetail");
    Java().CallStatic(A, "ShowPrivacyPolicyDetail");
}

std::string AndroidHandler::GetString(const std::string& key) {
    std::string value = Java().CallStatic<std::string>(A, "GetString", key);
    marrow::LogInfo("AndroidHandler GetString {} {}", key, value);
    return value;
}

int AndroidHandler::GetInt(const std::string& key) {
    // Java's int is exactly 32 bits, so the bridge is asked for std::int32_t and not for int,
    // whose width C++ leaves open.
    const int value = Java().CallStatic<std::int32_t>(A, "GetInt", key);
    marrow::LogInfo("AndroidHandler GetInt {} {}", key, value);
    return value;
}

float AndroidHandler::GetFloat(const std::string& key) {
    const float value = Java().CallStatic<float>(A, "GetFloat", key);
    marrow::LogInfo("AndroidHandler GetFloat {} {}", key, value);
    return value;
}

bool AndroidHandler::GetBool(const std::string& key) {
    const bool value = Java().CallStatic<bool>(A, "GetBool", key);
    marrow::LogInfo("AndroidHandler GetBool {} {}", key, FlagText(value));
    return value;
}

std::string AndroidHandler::GetProductName() {
    std::string name = Java().CallStatic<std::string>(A, "GetProductName");
    marrow::LogInfo("AndroidHandler GetProductName{}", name);
    return name;
}

}  // namespace Morvane::Tools
