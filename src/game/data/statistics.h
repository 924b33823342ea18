// The statistics section of the record: four counter tables keyed by text. A key that is read
// before it is written is created with 0.
#pragma once

#include <string>
#include <string_view>

#include "game/data/ordered_map.h"

namespace Morvane::Record {

class Statistics {
public:
    using Counters = OrderedMap<std::string, int>;

    Counters analytics;
    Counters ad;
    Counters task;
    Counters guide;

    int GetAnalyticsData(std::string_view id) { return Get(analytics, id); }
    void SetAnalyticsData(std::string_view id, int num) { Set(analytics, id, num); }
    void AddAnalyticsData(std::string_view id, int num) { Add(analytics, id, num); }
    void SetMaxAnalyticsData(std::string_view id, int num) { SetMax(analytics, id, num); }
    void SetAnalytics(int mode, std::string_view id, int num) { SetBy(analytics, mode, id, num); }

    int GetAdData(std::string_view id) { return Get(ad, id); }
    void SetAdData(std::string_view id, int num) { Set(ad, id, num); }
    void AddAdData(std::string_view id, int num) { Add(ad, id, num); }
    void SetMaxAdData(std::string_view id, int num) { SetMax(ad, id, num); }
    void SetAd(int mode, std::string_view id, int num) { SetBy(ad, mode, id, num); }

    int GetTaskData(std::string_view id) { return Get(task, id); }
    void SetTaskData(std::string_view id, int num) { Set(task, id, num); }
    void AddTaskData(std::string_view id, int num) { Add(task, id, num); }
    void SetMaxTaskData(std::string_view id, int num) { SetMax(task, id, num); }
    void SetTask(int mode, std::string_view id, int num) { SetBy(task, mode, id, num); }

    int GetGuideData(std::string_view id) { return Get(guide, id); }
    void SetGuideData(std::string_view id, int num) { Set(guide, id, num); }
    void AddGuideData(std::string_view id, int num) { Add(guide, id, num); }
    void SetMaxGuideData(std::string_view id, int num) { SetMax(guide, id, num); }
    void SetGuide(int mode, std::string_view id, int num) { SetBy(guide, mode, id, num); }

    // Sets every restart counter of normal and challenge levels to 0; the entries stay.
    void ResetRefreshTimes();

    friend bool operator==(const Statistics&, const Statistics&) = default;

private:
    static int& Entry(Counters& map, std::string_view id) { return map.GetOrAdd(std::string(id), 0); }
    static int Get(Counters& map, std::string_view id) { return Entry(map, id); }
    static void Set(Counters& map, std::string_view id, int num) { Entry(map, id) = num; }
    static void Add(Counters& map, std::string_view id, int num) { Entry(map, id) += num; }
    static void SetMax(Counters& map, std::string_view id, int num);
    // mode 0 sets, 1 adds, 2 keeps the maximum; any other mode only creates the entry.
    static void SetBy(Counters& map, int mode, std::string_view id, int num);
};

}  // namespace Morvane::Record
