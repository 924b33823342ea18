/*
 * Schedules Android notifications through a Java service and remembers each one so that the whole
 * set can be sent again. The public SendNotification initialises on first use, stores the request
 * and passes it to the private overload, which makes the Java call. ReSendNotification cancels
 * everything and replays the stored list. The list, the id counter and the initialised flag are
 * static and shared by all calls until ResetStatics clears them.
 */
#include "game/platform/services/android_notification_sender.h"

#include "engine/java/java_bridge.h"
#include "engine/scene/engine.h"
#include "game/core/statics.h"
#include "game/platform/services/notification_sender.h"

namespace Morvane {
namespace {

void RegisterReset() {
    // The static local runs its initialiser once per process, so repeated Init calls don't pile up
    // reset callbacks.
    static const bool registered =
        (GameStatics::AtReset([] { AndroidNotificationSender::ResetStatics(); }), true);
    (void)registered;
}

}  // namespace

void AndroidNotificationSender::ResetStatics() {
    // Clearing the flag makes the next Init build the channel and the helper object again.
    _isInitialized = false;
    _notificationInfos.clear();
    _notificationId = 1;
}

void AndroidNotificationSender::Init() {
    RegisterReset();
    if (_isInitialized) return;
    _notificationInfos.clear();
    ResetNotificationChannel();
    marrow::Engine& engine = marrow::Engine::Current();
    marrow::Object& object = engine.activeScene().CreateObject(kObjectName);
    object.Add<NotificationSender>();
    // The helper is created in the active scene and would otherwise go away with it at the next
    // load.
    engine.KeepAcrossLoads(object);
    _isInitialized = true;
}

void AndroidNotificationSender::ResetNotificationChannel() {
    // Numbering can restart at 1 because the earlier notifications are cancelled just below. Three
    // stored requests get ids 1, 2 and 3 again when resent.
    _notificationId = 1;
    marrow::JavaBridge& java = marrow::JavaBridge::Current();
    java.CallStatic(kServiceClass, "CancelAllNotifications");
    const bool showBadge = true, enableLights = true, enableVibration = false, canBypassDnd = false;
    java.CallStatic(kServiceClass, "RegisterNotificationChannel", kChannelId, kChannelName,
                    kChannelDescription, kImportanceHigh, showBadge, enableLights, enableVibration,
                    canBypassDnd, kLockScreenPublic);
}

void AndroidNotificationSender::SendNotification(const std::string& title, const std::string& text, int day,
                                                 int hour, int minute, int second,
                                                 const std::string& smallIconId,
                                                 const std::string& largeIconId) {
    Init();
    NotificationInfo info{title, text, day, hour, minute, second, smallIconId, largeIconId};
    // Stored before sending, so ReSendNotification can replay it later.
    _notificationInfos.push_back(info);
    SendNotification(info);
}

void AndroidNotificationSender::SendNotification(const NotificationInfo& info) {
    // Worked out at each send, so a replay computes the fire time anew from the stored day and
    // time fields.
    const std::string fireTime =
        NotificationSender::DateTimeText(NotificationSender::GetNotificationTime(info));
    // An unset icon goes as null: the service's default icon.
    const auto icon = [](const std::string& name) {
        return name.empty() ? marrow::JavaValue(nullptr) : marrow::JavaValue(name);
    };
    const marrow::JavaValue args[] = {kChannelId,           _notificationId++,    info.title, info.text,
                                      icon(info.smallIcon), icon(info.largeIcon), fireTime};
    marrow::JavaBridge::Current().InvokeStatic(kServiceClass, "SendNotification", args,
                                               marrow::JavaType::Int);
}

void AndroidNotificationSender::ReSendNotification() {
    // Before Init, or with nothing stored, it returns without cancelling anything.
    if (!_isInitialized || _notificationInfos.empty()) return;
    ResetNotificationChannel();
    // Uses the overload that doesn't store: appending here would duplicate the entries and
    // invalidate the loop's iterators.
    for (const NotificationInfo& info : _notificationInfos) SendNotification(info);
}

}  // namespace Morvane
