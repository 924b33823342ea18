// A strip of 21 level slots around the reached level, with a cup every tenth slot showing that
// challenge's state. Filled on the UI message "UpdatePreBattle".
#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/scene/type_info.h"
#include "game/core/audio_mgr.h"
#include "game/data/record_mgr.h"
#include "game/puzzle/level_mgr.h"
#include "game/ui/ui_base_page.h"
#include "game/ui/ui_mgr.h"

namespace Morvane::UI {

// Keeps the slot objects and the sprites that UpdateState chooses from. The strip depends on the
// message and not on OnOpen, which is empty, so opening it does not refresh it.
class LevelProgress : public UIBasePage {
public:
    static constexpr std::string_view kTypeName = "Morvane.UI.LevelProgress";
    static void Describe(marrow::Describer<LevelProgress>& d);
    // One more than kLevelsPerBlock, because neighbouring blocks share their boundary level.
    static constexpr int kSlots = 21;
    static constexpr int kLevelsPerBlock = 20;
    // Must divide kLevelsPerBlock: cups are placed by slot index but numbered by level, and the
    // two agree only while a block starts on a multiple of this.
    static constexpr int kCupEvery = 10;

    const marrow::Sprite* cupUnreachSprite = nullptr;
    const marrow::Sprite* cupNowSprite = nullptr;
    const marrow::Sprite* cupFailSprite = nullptr;
    const marrow::Sprite* cupSuccSprite = nullptr;
    const marrow::Sprite* barUnreachSprite = nullptr;
    const marrow::Sprite* barNowSprite = nullptr;
    const marrow::Sprite* barSuccSprite = nullptr;
    marrow::Transform* container = nullptr;
    // Indexed by slot number; entries may be null and UpdateState skips those.
    std::vector<marrow::Ref<marrow::Object>> itemobjs;
    AudioMgr* _audioMgr = nullptr;
    UIMgr* _uimgr = nullptr;
    RecordMgr* _recordMgr = nullptr;
    LevelMgr* _levelMgr = nullptr;

    void OnOpen() override {}
    void UpdatePreBattle() { UpdateState(); }
    void UpdateState();

protected:
    void Awake() override;
};

}  // namespace Morvane::UI
