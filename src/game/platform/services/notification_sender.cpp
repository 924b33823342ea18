#include "game/platform/services/notification_sender.h"

#include <fmt/format.h>

#include "engine/scene/engine.h"
#include "engine/scene/log.h"

namespace Morvane {

marrow::DateTime NotificationSender::GetNotificationTime(const NotificationInfo& info) {
    const marrow::DateTime today = marrow::Engine::Current().clock().LocalNow();
    using marrow::DateTime;
    const std::int64_t seconds = (today.DaysSinceEpoch() + info.day) * DateTime::kSecondsPerDay +
                                 info.hour * DateTime::kSecondsPerHour +
                                 info.minute * DateTime::kSecondsPerMinute + info.second;
    const marrow::DateTime time = marrow::DateTime::FromSecondsSinceEpoch(seconds);
    marrow::LogInfo("RegisterNotification:{}", DateTimeText(time));
    return time;
}

std::string NotificationSender::DateTimeText(const marrow::DateTime& t) {
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", t.year, t.month, t.day, t.hour, t.minute,
                       t.second);
}

void NotificationSender::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) ReSendNotification();
}

void NotificationSender::Update() {
    const bool focused = marrow::Engine::Current().input().focused;
    if (focused && !wasFocused_) OnApplicationFocus(true);
    wasFocused_ = focused;
}

}  // namespace Morvane
