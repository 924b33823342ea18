// How long the player was away. When the app is paused or quits, the record stamps the moment
// (`Account.offLineTime`, a packed date) and saves; the measures give the time since, in hours,
// minutes or seconds. The offline-gold reward would be paid from them; this game places the
// manager in no scene and calls no measure, so it acts only where a scene carries it.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/type_info.h"
#include "game/core/singleton.h"

namespace Morvane {

class RecordMgr;

enum class TimeType : std::int32_t { Hour = 0, Minute = 1, Second = 2 };

// The span from `since` to `now`, both packed dates (Record::PackLocalDate), in whole and partial
// units of `type`; any other type counts minutes. A `since` of 0 (never stamped) is now: 0.
double OfflineSpan(std::int64_t since, std::int64_t now, TimeType type);

class OfflineTimeManager : public Singleton<OfflineTimeManager> {
public:
    static constexpr std::string_view kTypeName = "Morvane.OfflineTimeManager";
    static void Describe(marrow::Describer<OfflineTimeManager>& d);
    // The platform preference that GetOfflineTimeToDouble starts from: a packed date as decimal
    // text. The game never writes it.
    static constexpr std::string_view kLastTimeKey = "LastTime";

    RecordMgr* _recordMgr = nullptr;

    // The time since the record's stamp, truncated toward zero.
    int GetOfflineTimeToInt(TimeType type) const;
    // The time since the preference "LastTime", not truncated.
    double GetOfflineTimeToDouble(TimeType type) const;

    void OnApplicationPause(bool pause);
    void OnApplicationQuit();

protected:
    void Awake() override;

private:
    void Stamp();
};

}  // namespace Morvane
