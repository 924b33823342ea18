/*
 * Copies event parameters into a newly created Java map.
 */
#include "game/monetization/java_hash_map.h"

#include "engine/java/java_bridge.h"

namespace Morvane::Tools {

marrow::JavaObject DicToMap(const AnalyticsParams& param) {
    marrow::JavaBridge& java = marrow::JavaBridge::Current();
    marrow::JavaObject map = java.New("java.util.HashMap");
    // A repeated key keeps its last value, because put replaces.
    for (const auto& [key, value] : param) java.Call(map, "put", key, value);
    return map;
}

}  // namespace Morvane::Tools
