/*
 * Writes a line to standard error if its level reaches the echo level, then passes it to the
 * listeners whatever its level. Listeners, next id and echo level share one function-local state,
 * built on first use and not locked.
 */
#include "engine/scene/log.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace marrow {
namespace {

struct Registered {
    int id;
    Log::Listener listener;
};

struct LogState {
    std::vector<Registered> listeners;
    int nextId = 1;
    LogLevel echoLevel = LogLevel::Info;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "Info";
        case LogLevel::Warning:
            return "Warning";
        case LogLevel::Error:
            return "Error";
        case LogLevel::Fatal:
            return "Fatal";
    }
    return "Info";
}

void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    if (level >= state.echoLevel) {
        // The precision bounds the text, which need not end in a zero byte; the level names are
        // literals, which do.
        std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level).data(), static_cast<int>(text.size()),
                     text.data());
    }
    // A listener may add or remove listeners; call a snapshot.
    const std::vector<Registered> snapshot = state.listeners;
    // A listener removed during this loop still gets the current line, and one added during it
    // waits for the next.
    for (const Registered& entry : snapshot) entry.listener(level, text);
}

int Log::AddListener(Listener listener) {
    LogState& state = State();
    state.listeners.push_back({state.nextId, std::move(listener)});
    return state.nextId++;
}

void Log::RemoveListener(int id) {
    auto& listeners = State().listeners;
    std::erase_if(listeners, [id](const Registered& entry) { return entry.id == id; });
}

void Log::SetEchoLevel(LogLevel level) {
    State().echoLevel = level;
}

}  // namespace marrow
