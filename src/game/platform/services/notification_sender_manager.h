// The game's reminders: one local notification at 12:00 and one at 19:00, each with a text pair
// drawn at random. A reminder whose hour has already passed today is for tomorrow. Nothing calls
// Init by default, so no reminder is scheduled.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/clock.h"

namespace Morvane {

class NotificationSenderManager {
public:
    static constexpr int kNoonHour = 12;
    static constexpr int kEveningHour = 19;

    static const std::vector<std::string> titles;
    static const std::vector<std::string> descs;

    // Schedules the day's two reminders.
    static void Init();
    static void SendNotificationAtHour(const std::string& title, const std::string& text, int hour);
    // The day offset of a reminder at hour:00:00: 0 (today) while that time is still ahead of
    // now, else 1 (tomorrow).
    static int DayDelay(const marrow::DateTime& now, int hour);
};

}  // namespace Morvane
