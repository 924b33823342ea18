// Instance calls on the host's current activity, by method name. Nothing calls it in this build;
// it is the road for host features that have no static method.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/java/java_bridge.h"

namespace Morvane::Tools {

class AndroidTools {
public:
    // The engine's Java player class, whose static field holds the current activity.
    static constexpr std::string_view kPlayerClass = "marrow.bridge.GamePlayer";
    static constexpr std::string_view kActivityField = "currentActivity";

    static void Init();
    // Calls the activity's method of that name with the arguments; no result.
    static void CallAndroid(const std::string& methordName, const std::vector<marrow::JavaValue>& args = {});
    // Calls the activity's method of that name without arguments and returns its result; it does
    // not look the activity up (Init or CallAndroid must have).
    template <class T>
    static T CallAndroidResult(const std::string& methordName) {
        return marrow::JavaBridge::Current().Call<T>(jo, methordName);
    }

    static inline marrow::JavaObject jo;  // the current activity
};

}  // namespace Morvane::Tools
