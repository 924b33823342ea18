// The focus watcher of the local notifications, on the object "NotificationBehaviour": when the
// app regains focus it schedules every remembered notification again, so their fire times count
// from the new day.
#pragma once

#include <string_view>

#include "engine/scene/clock.h"
#include "engine/scene/type_info.h"
#include "game/platform/services/android_notification_sender.h"

namespace Morvane {

class NotificationSender : public AndroidNotificationSender {
public:
    static constexpr std::string_view kTypeName = "Morvane.NotificationSender";

    static void Describe(marrow::Describer<NotificationSender>& d) {
        d.Message("OnApplicationFocus", &NotificationSender::OnApplicationFocus);
    }

    // Today's local date (engine clock) at the info's time of day, plus its whole days.
    static marrow::DateTime GetNotificationTime(const NotificationInfo& info);
    // "2021-03-04T19:00:00", as the notification service reads a local date and time.
    static std::string DateTimeText(const marrow::DateTime& time);

    void OnApplicationFocus(bool hasFocus);

protected:
    // Watches the host's focus flag; a change from unfocused to focused is a regained focus.
    void Update() override;

private:
    bool wasFocused_ = true;
};

}  // namespace Morvane
