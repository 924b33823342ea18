/*
 * Writes analytics reports to the log in place of a service. The report methods keep no state and
 * need no order among themselves; Init additionally arranges a closing line at engine shutdown.
 */
#include "game/monetization/analytics_dummy_handler.h"

#include <fmt/format.h>

#include "engine/scene/engine.h"
#include "engine/scene/log.h"
#include "game/platform/handler_instance.h"

namespace Morvane::Tools {

void AnalyticsDummyHandler::Init(const AppConfigs&) {
    marrow::LogInfo("Init");
    marrow::Engine& engine = marrow::Engine::Current();
    // The clock is read when the callback runs, so the line shows the quitting time and not the
    // time of Init. The engine is captured by reference and has to be alive at that point.
    engine.AtShutdown([&engine] { marrow::LogInfo("AnalyticsDummyHandler quit at {}", engine.realTime()); });
}
void AnalyticsDummyHandler::Register(const std::string& accountId) {
    marrow::LogInfo("Register {}", accountId);
}
void AnalyticsDummyHandler::Login(const std::string& accountId) {
    marrow::LogInfo("Login {}", accountId);
}
void AnalyticsDummyHandler::OnUserLv(int lv) {
    marrow::LogInfo("OnUserLv {}", lv);
}
// The scene is accepted to fit the interface but left out of the line; of the level reports, only
// OnLevelStart logs it.
void AnalyticsDummyHandler::OnUnlockLevel(const std::string& levelId, const std::string&) {
    marrow::LogInfo("OnUnlockLevel {}", levelId);
}
void AnalyticsDummyHandler::OnLevelStart(const std::string& levelId, const std::string& scene) {
    marrow::LogInfo("OnLevelStart {} {}", levelId, scene);
}
void AnalyticsDummyHandler::OnLevelGiveUp(const std::string& levelId, const std::string&) {
    marrow::LogInfo("OnLevelGiveUp {}", levelId);
}
void AnalyticsDummyHandler::OnLevelFailed(const std::string& levelId, const std::string&) {
    marrow::LogInfo("OnLevelFailed {}", levelId);
}
void AnalyticsDummyHandler::OnLevelFinish(const std::string& levelId, const std::string&) {
    marrow::LogInfo("OnLevelFinish {}", levelId);
}
void AnalyticsDummyHandler::CustomEvent(const std::string& eventId) {
    marrow::LogInfo("CustomEvent {}", eventId);
}
void AnalyticsDummyHandler::CustomEventWithParams(const std::string& eventId, const AnalyticsParams& param) {
    // Appends each key and value after the event id: event "shop" with a=1 and b=2 gives
    // "CustomEventWithParams shop a 1 b 2", and empty parameters leave just the id. The finished
    // text goes to Log::Write, not LogInfo, because braces inside an id or value would be read as
    // format fields there.
    std::string line = "CustomEventWithParams " + eventId;
    for (const auto& [key, value] : param) line += fmt::format(" {} {}", key, value);
    marrow::Log::Write(marrow::LogLevel::Info, line);
}
void AnalyticsDummyHandler::UMengSetEvent(const std::string& eventId) {
    marrow::LogInfo("UMengSetEvent {}", eventId);
}
void AnalyticsDummyHandler::UMengSetEvent(const std::string& eventId, const std::string& key,
                                          const std::string& value) {
    // The labels keep the three texts apart in the log even when one of them is empty.
    marrow::LogInfo("UMengSetEvent eventId: {}    Key: {}    Value: {}", eventId, key, value);
}

}  // namespace Morvane::Tools
