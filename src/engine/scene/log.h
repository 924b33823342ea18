// The engine's log: plain text lines with a level, written to standard error and handed to listeners
// (the debug console, the playtest driver's problem list). Nothing of the player's record may pass here.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace marrow {

enum class LogLevel { Info, Warning, Error, Fatal };

std::string_view LogLevelName(LogLevel level);

class Log {
public:
    using Listener = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view text);

    // Listeners are called on the main thread in the order they were added; the returned id removes one.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    // Lines below this level are not written to standard error (listeners still get them).
    static void SetEchoLevel(LogLevel level);
};

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    Log::Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    Log::Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    Log::Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace marrow
