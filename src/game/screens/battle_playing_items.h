// The item bar: scissors, extra peg and undo. Each slot shows the owned count, or a video variant
// when none is owned; a refresh comes after each item use and at each level start.
#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "engine/scene/type_info.h"
#include "game/core/audio_mgr.h"
#include "game/ui/ui_base_page.h"
#include "game/ui/ui_mgr.h"

namespace Morvane {
class RecordMgr;
}

namespace Morvane::UI {

class BattlePlayingItems : public UIBasePage {
public:
    static constexpr std::string_view kTypeName = "Morvane.UI.BattlePlayingItems";
    static void Describe(marrow::Describer<BattlePlayingItems>& d);
    static constexpr int kItemCount = 3;
    static constexpr float kRecheckInterval = 0.2f;  // s between availability checks

    marrow::Ref<marrow::Object> paneItemUndo;
    marrow::Ref<marrow::Animator> animUndo;
    std::vector<marrow::Ref<marrow::Object>> items;
    bool hasVideo = false;
    float timer = 0;

    void UpdateBattleItem(int itemIndex);
    void UpdateState();

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnItemClicked(int index);
    void OnItemAdClicked(int index);
    static bool Allowed(int index);
    int Count(int index) const;
    void RefreshInteractable();
    const marrow::Sprite* Icon(int index, bool video) const;
    void OnStateExitAnim(marrow::Animator* animator, const marrow::AnimatorStateInfo& info);

    AudioMgr* _audioMgr = nullptr;
    UIMgr* _uimgr = nullptr;
    RecordMgr* _recordMgr = nullptr;
};

}  // namespace Morvane::UI
