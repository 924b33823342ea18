// One log line as the debug console captured it.
#pragma once

#include <string>

namespace Morvane {

struct LogData {
    std::string time;  // "HH:mm:ss", local time of capture
    std::string type;  // "Info", "Warning", "Error" or "Fatal"
    std::string message;
    std::string stackTrace;
};

}  // namespace Morvane
