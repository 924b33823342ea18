/*
 * Empties the process-wide device and app record at each game reset, through a callback registered
 * during static initialisation.
 */
#include "game/platform/app_info.h"

#include "game/core/statics.h"

namespace Morvane::Tools {
namespace {
const bool kResetRegistered = (GameStatics::AtReset([] { AppInfo::Reset(); }), true);
}

void AppInfo::Reset() {
    (void)kResetRegistered;
    savepath.clear();
    deviceid.clear();
    deviceModel.clear();
    osVersion.clear();
    channel.clear();
    platform.clear();
    region.clear();
    version.clear();
    // 0 is LANGUAGE_EN, so a reset selects English.
    language = 0;
}

}  // namespace Morvane::Tools
