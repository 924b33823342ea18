// One requested local notification: what it says and when, as whole days after today and a local
// time of day.
#pragma once

#include <string>

namespace Morvane {

struct NotificationInfo {
    std::string title;
    std::string text;
    int day = 0;  // whole days after today
    int hour = 0, minute = 0, second = 0;
    // Icon names for the notification service; empty: its default icon.
    std::string smallIcon;
    std::string largeIcon;
};

}  // namespace Morvane
