/*
 * Keeps the host's current activity in jo and calls its methods by name, finding the activity on
 * first use.
 */
#include "game/platform/android_tools.h"

#include "engine/scene/log.h"
#include "game/core/statics.h"

namespace Morvane::Tools {
namespace {
const bool kResetRegistered = (GameStatics::AtReset([] { AndroidTools::jo = {}; }), true);
}

void AndroidTools::Init() {
    (void)kResetRegistered;
    jo = marrow::JavaBridge::Current().GetStatic<marrow::JavaObject>(kPlayerClass, kActivityField);
}

void AndroidTools::CallAndroid(const std::string& methordName, const std::vector<marrow::JavaValue>& args) {
    marrow::LogInfo(" AndroidTools -- CallAndroid, methordName : {}", methordName);
    // A game reset empties jo, so the first call afterwards looks the activity up again.
    if (jo.isNull()) Init();
    marrow::JavaBridge::Current().Invoke(jo, methordName, args, marrow::JavaType::Void);
}

}  // namespace Morvane::Tools
