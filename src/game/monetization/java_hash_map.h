// An event's parameters as a host "java.util.HashMap", built entry by entry with "put".
#pragma once

#include "engine/java/java_value.h"
#include "game/monetization/i_analytics_handler.h"

namespace Morvane::Tools {

marrow::JavaObject DicToMap(const AnalyticsParams& param);

}  // namespace Morvane::Tools
