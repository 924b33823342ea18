// The first-level tutorials: decides when one starts and records its end. The battle page asks at
// each normal level start; a tutorial's progress lives in the record's guide counters under its
// name, and a finished one (-1) never starts again.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/type_info.h"
#include "game/core/singleton.h"

namespace Morvane {

class DataMgr;
class RecordMgr;
class UIMgr;

class GuideMgr : public Singleton<GuideMgr> {
public:
    static constexpr std::string_view kTypeName = "Morvane.GuideMgr";
    static void Describe(marrow::Describer<GuideMgr>&) {}

    // The name of a value is its progress key in the record and the suffix of its pane's name.
    enum class GuideId : std::int32_t { none = 0, firstLevel = 1, secondLevel = 2, douyinRecord = 3 };
    static std::string_view Name(GuideId id);

    // Progress values in the record.
    static constexpr int kNeverStarted = 0;
    static constexpr int kStarted = 1;    // the pane was shown
    static constexpr int kFirstHint = 2;  // the first hint (or the looping drag) is on screen
    static constexpr int kDropHint = 3;   // level 1: a rope end is up, the drop hint shows
    static constexpr int kFinished = -1;  // done or skipped

    UIMgr* _uimgr = nullptr;
    RecordMgr* _recordMgr = nullptr;
    DataMgr* _dataMgr = nullptr;
    GuideId guideNow = GuideId::none;  // the running tutorial; not saved

    // Starts the tutorial of the current normal level when it belongs to it and has not finished.
    void CheckGuide(GuideId id);
    // Ends the running tutorial for good and saves the record.
    void GuideOver();
    void StartGuide(GuideId id) { guideNow = id; }

    // The stored progress of a tutorial (0 when it never started).
    static int Progress(std::string_view name);
    static void SetProgress(std::string_view name, int value);

protected:
    void Awake() override;
    // Replaces the base's handling: a later access finds or makes a manager again.
    void OnDestroy() override {}
};

}  // namespace Morvane
