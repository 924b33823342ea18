package com.morvane.ads_api;

import com.morvane.testhost.HostLog;

/**
 * A stand-in for the host's local-notification service: cancels, registers the channel and
 * schedules notifications at a local date and time ("2021-03-04T19:00:00"), recording each call.
 */
public class NotificationService {
    private static final String OWNER = "com.morvane.ads_api.NotificationService";

    public static void CancelAllNotifications() { HostLog.record(OWNER, "CancelAllNotifications"); }

    public static void RegisterNotificationChannel(String id, String name, String description, int importance,
            boolean showBadge, boolean enableLights, boolean enableVibration, boolean canBypassDnd,
            int lockScreenVisibility) {
        HostLog.record(OWNER, "RegisterNotificationChannel", id, name, description, importance, showBadge,
                enableLights, enableVibration, canBypassDnd, lockScreenVisibility);
    }

    /** Returns the number the notification was scheduled under. */
    public static int SendNotification(String channelId, int id, String title, String text, String smallIcon,
            String largeIcon, String fireTime) {
        HostLog.record(OWNER, "SendNotification", channelId, id, title, text, smallIcon, largeIcon, fireTime);
        return id;
    }
}
