/*
 * Stamps the local time into the record when the app pauses or quits, and measures the span from a
 * stamp to now. Both measures pack the current time with PackedNow and leave the arithmetic to
 * OfflineSpan; they differ in where the start comes from, the record or a platform preference.
 */
#include "game/meta/offline_time_manager.h"

#include <charconv>
#include <string>

#include "engine/host/preferences.h"
#include "engine/scene/engine.h"
#include "game/data/record_date.h"
#include "game/data/record_mgr.h"

namespace Morvane {
namespace {

std::int64_t PackedNow() {
    return Record::PackLocalDate(marrow::Engine::Current().clock().UtcNow());
}

}  // namespace

double OfflineSpan(std::int64_t since, std::int64_t now, TimeType type) {
    const auto from = Record::UnpackDate(since);
    const auto to = Record::UnpackDate(now);
    // A date that does not unpack counts as no time away. Otherwise the span is signed: a start
    // later than now gives a negative result.
    if (!from || !to) return 0;
    const auto seconds = static_cast<double>(to->SecondsSinceEpoch() - from->SecondsSinceEpoch());
    switch (type) {
        case TimeType::Hour:
            return seconds / static_cast<double>(marrow::DateTime::kSecondsPerHour);
        case TimeType::Second:
            return seconds;
        // Minutes share the return after the switch with values outside the enum. A span of 5400 s
        // gives 1.5 as hours and 90 as minutes.
        case TimeType::Minute:
            break;
    }
    return seconds / static_cast<double>(marrow::DateTime::kSecondsPerMinute);
}

void OfflineTimeManager::Describe(marrow::Describer<OfflineTimeManager>& d) {
    d.Message("OnApplicationPause", &OfflineTimeManager::OnApplicationPause)
        .Message("OnApplicationQuit", &OfflineTimeManager::OnApplicationQuit);
}

void OfflineTimeManager::Awake() {
    _recordMgr = RecordMgr::Instance();
}

void OfflineTimeManager::Stamp() {
    if (_recordMgr == nullptr) return;
    _recordMgr->Record().Account().offLineTime = PackedNow();
    _recordMgr->Save();
}

void OfflineTimeManager::OnApplicationPause(bool pause) {
    // The resume call, with pause false, must leave the stamp alone, or the time away would be
    // lost.
    if (pause) Stamp();
}

void OfflineTimeManager::OnApplicationQuit() {
    Stamp();
}

int OfflineTimeManager::GetOfflineTimeToInt(TimeType type) const {
    const std::int64_t now = PackedNow();
    std::int64_t since = _recordMgr != nullptr ? _recordMgr->Record().Account().offLineTime : 0;
    if (since == 0) since = now;
    // A conversion to int truncates toward zero, as the measure asks.
    return static_cast<int>(OfflineSpan(since, now, type));
}

double OfflineTimeManager::GetOfflineTimeToDouble(TimeType type) const {
    const std::int64_t now = PackedNow();
    std::int64_t since = now;
    const std::string text = marrow::Preferences::Default().GetString(kLastTimeKey);
    std::int64_t stored = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), stored);
    // The whole text has to be one number: "12x" stops before its end and is refused. Empty,
    // overflowing or zero text also leaves the start at now.
    if (!text.empty() && error == std::errc() && end == text.data() + text.size() && stored != 0)
        since = stored;
    return OfflineSpan(since, now, type);
}

}  // namespace Morvane
