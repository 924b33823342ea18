// An event without arguments: listeners added by code, called in the order they were added.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Morvane {

class PlainEvent {
public:
    void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    // Calls a snapshot of the list, so a listener may remove listeners while it runs.
    void Invoke() const {
        const std::vector<std::function<void()>> snapshot = listeners_;
        for (const auto& listener : snapshot) listener();
    }
    bool empty() const { return listeners_.empty(); }

private:
    std::vector<std::function<void()>> listeners_;
};

}  // namespace Morvane
