// Schedules local notifications through the Android notification service (a Java class of the
// host, reached through the Java bridge), on one channel.
//
// Every notification requested since Init is remembered, so that all of them can be scheduled
// again when the app regains focus (see NotificationSender): each time the channel is reset, the
// app's notifications are cancelled and the numbers start again at 1. Nothing is saved; the list
// lives as long as the process.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/platform/services/notification_info.h"

namespace Morvane {

class AndroidNotificationSender : public marrow::Component {
public:
    static constexpr std::string_view kTypeName = "Morvane.AndroidNotificationSender";
    // The host's notification service.
    static constexpr const char* kServiceClass = "com.morvane.ads_api.NotificationService";
    static constexpr const char* kObjectName = "NotificationBehaviour";

    // The one channel.
    static constexpr const char* kChannelId = "channel_id";
    static constexpr const char* kChannelName = "Default Channel";
    static constexpr const char* kChannelDescription = "Generic notifications";
    static constexpr int kImportanceHigh = 4;
    static constexpr int kLockScreenPublic = 1;

    // Creates the list, resets the channel and makes the focus watcher's object; once.
    static void Init();
    static void ResetNotificationChannel();
    // Remembers a notification and schedules it.
    static void SendNotification(const std::string& title, const std::string& text, int day, int hour,
                                 int minute, int second, const std::string& smallIconId,
                                 const std::string& largeIconId);
    // Schedules a remembered notification under the next number.
    static void SendNotification(const NotificationInfo& info);
    // Cancels and schedules every remembered notification again, with fire times from today.
    static void ReSendNotification();

    static inline bool _isInitialized = false;
    static inline std::vector<NotificationInfo> _notificationInfos;
    static inline int _notificationId = 1;

    static void ResetStatics();
};

}  // namespace Morvane
