// How the ad policy and the purchases reach the pages: a UI message by name with at most one
// argument, delivered by the page manager (UIMgr::SendMsg) to every shown component that handles
// it. The page manager links itself here at start-up; while nothing is linked, messages go nowhere.
#pragma once

#include <any>
#include <functional>
#include <string>

namespace Morvane {

struct UiMessenger {
    static inline std::function<void(const std::string& methodName, const std::any& param)> send;

    static void Send(const std::string& methodName, const std::any& param = {}) {
        if (send) send(methodName, param);
    }
};

}  // namespace Morvane
