// The map scene's manager: which slot of the path is selected, the arrival of the newest peg, and
// the start of the selected level or challenge. A new one lives in each loaded map scene.
#pragma once

#include "engine/scene/type_info.h"
#include "game/core/singleton.h"

namespace Morvane {

class RecordMgr;
class UIMgr;

class MapMgr : public Singleton<MapMgr> {
public:
    static constexpr std::string_view kTypeName = "Morvane.MapMgr";
    static void Describe(marrow::Describer<MapMgr>& d);

    UIMgr* _uimgr = nullptr;
    RecordMgr* _recordMgr = nullptr;
    int selectLevel = 0;        // the selected slot, from 1
    bool isAutoMoving = false;  // while the newest peg flies in

    // The newest reached slot.
    int GetLastLevelCout() const;
    // Selects slot key pedIndex (slot pedIndex + 1); a slot beyond the newest is refused.
    void ReselectLevel(int pedIndex);
    // Starts the selected level or challenge and closes the main page.
    void LoadSelectedMap();
    // Ends the newest peg's arrival: shows the start pane, and starts a challenge just unlocked.
    void OnPlayEnd();

protected:
    void Awake() override;
    void OnEnable() override;
    // A map manager belongs to its scene: a destroyed one is made anew with the next scene.
    void OnDestroy() override {}
};

}  // namespace Morvane
