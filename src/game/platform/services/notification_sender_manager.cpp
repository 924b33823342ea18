#include "game/platform/services/notification_sender_manager.h"

#include "engine/scene/engine.h"
#include "engine/scene/log.h"
#include "game/core/random_util.h"
#include "game/platform/services/android_notification_sender.h"

namespace Morvane {

const std::vector<std::string> NotificationSenderManager::titles = {
    "来解开绳子吧！", "快乐的解绳时光！", "神秘解绳事件", "我需要一根绳子！", "懂绳？不，是解绳!",
};
const std::vector<std::string> NotificationSenderManager::descs = {
    "绳子断在细处，慢慢解开，慢慢过关！", "快来解开口袋里绳子的神秘打结事件！",
    "解开窗口的绳子，让阳光洒进来！",     "绳子越解越快,宛如一道七色彩虹。",
    "来解开缠在一起的绳子吧！",
};

void NotificationSenderManager::Init() {
    if (titles.empty()) {
        marrow::LogWarning(" NotificationConfigs is null !! ");
        return;
    }
    const int last = static_cast<int>(titles.size()) - 1;
    const auto noon = static_cast<std::size_t>(RandomUtil::RandomInt(0, last));
    SendNotificationAtHour(titles[noon], descs[noon], kNoonHour);
    const auto evening = static_cast<std::size_t>(RandomUtil::RandomInt(0, last));
    SendNotificationAtHour(titles[evening], descs[evening], kEveningHour);
}

int NotificationSenderManager::DayDelay(const marrow::DateTime& now, int hour) {
    marrow::DateTime at = now;
    at.hour = hour;
    at.minute = at.second = 0;
    // At the very second the reminder would be due it is already too late to show it today.
    return now.SecondsSinceEpoch() < at.SecondsSinceEpoch() ? 0 : 1;
}

void NotificationSenderManager::SendNotificationAtHour(const std::string& title, const std::string& text,
                                                       int hour) {
    const int dayDelay = DayDelay(marrow::Engine::Current().clock().LocalNow(), hour);
    marrow::LogInfo(" SendNotificationAtHour : title:{}, text:{}, dayDelay:{}, hour:{}, ", title, text,
                    dayDelay, hour);
    AndroidNotificationSender::SendNotification(title, text, dayDelay, hour, 0, 0, {}, {});
}

}  // namespace Morvane
