/*
 * Sends a narrow set of analytics reports to the host activity as static Java calls. Level start,
 * failure and finish pass through unchanged, while keyed events are filtered and rewritten into
 * button reports by UMengSetEvent.
 */
#include "game/monetization/analytics_google_play_handler.h"

#include "engine/java/java_bridge.h"
#include "engine/scene/log.h"
#include "game/platform/handler_instance.h"

namespace Morvane::Tools {
namespace {
marrow::JavaBridge& Java() {
    return marrow::JavaBridge::Current();
}
constexpr std::string_view A = AnalyticsGooglePlayHandler::kActivity;

// Works on its own copy and searches again from the cut, so text before the cut is not rescanned:
// removing "ab" from "aabb" leaves "ab". The part must not be empty, or the loop would never end.
std::string RemoveAll(std::string text, std::string_view part) {
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
    return text;
}
}  // namespace

void AnalyticsGooglePlayHandler::Init(const AppConfigs&) {
    marrow::LogInfo("AnalyticsGooglePlayHandler Init");
}

void AnalyticsGooglePlayHandler::OnLevelStart(const std::string& levelId, const std::string& scene) {
    Java().CallStatic(A, "OnLevelStart", levelId, scene);
}

void AnalyticsGooglePlayHandler::OnLevelFailed(const std::string& levelId, const std::string& scene) {
    Java().CallStatic(A, "OnLevelFailed", levelId, scene);
}

void AnalyticsGooglePlayHandler::OnLevelFinish(const std::string& levelId, const std::string& scene) {
    Java().CallStatic(A, "OnLevelFinish", levelId, scene);
}

void AnalyticsGooglePlayHandler::UMengSetEvent(const std::string&, const std::string& key,
                                               const std::string& value) {
    if (key != "rewardAdPage") return;
    // The show test comes first, so a value holding both markers counts as a show. "showPage_shop"
    // is sent as "shop"; a value with neither marker sends nothing.
    if (value.find("showPage") != std::string::npos) {
        Java().CallStatic(A, "OnRVButtonShow", RemoveAll(value, "showPage_"));
    } else if (value.find("clickBtn") != std::string::npos) {
        Java().CallStatic(A, "OnRVButtonClick", RemoveAll(value, "clickBtn_"));
    }
}

}  // namespace Morvane::Tools
