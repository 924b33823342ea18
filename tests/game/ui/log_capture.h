// Collects the log's warnings while it lives.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/log.h"

namespace marrow::testing {

class LogCapture {
public:
    LogCapture() {
        id_ = Log::AddListener([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Warning) warnings.emplace_back(text);
        });
    }
    ~LogCapture() { Log::RemoveListener(id_); }
    // The listener holds this object's address and the destructor removes id_, so a copy would
    // collect nothing itself and would remove the same listener a second time.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> warnings;

private:
    int id_;
};

}  // namespace marrow::testing
