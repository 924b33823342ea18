// The introduction of a just-unlocked challenge: its limit, reward and cost, with a free first try
// or a way back to the map.
#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/label.h"
#include "game/core/audio_mgr.h"
#include "game/data/record_mgr.h"
#include "game/ui/morvane_number_roller.h"
#include "game/ui/ui_base_page.h"
#include "game/ui/ui_mgr.h"

namespace Morvane::UI {

class ChallengePop : public UIBasePage {
public:
    static constexpr std::string_view kTypeName = "Morvane.UI.ChallengePop";
    static void Describe(marrow::Describer<ChallengePop>& d);

    marrow::Ref<MorvaneNumberRoller> textGold;  // rolls toward the account's gold
    marrow::Ref<marrow::Button> btnOk, btnFree, btnCancel;
    marrow::Ref<marrow::Label> textDesc, textReward, textCost;
    AudioMgr* _audioMgr = nullptr;
    UIMgr* _uimgr = nullptr;
    RecordMgr* _recordMgr = nullptr;
    int levelId = 0;  // the challenge's id, from 1
    bool hasVideo = false;

    void OnOpen() override;
    void OnAdConfirm(bool yes);

protected:
    void Awake() override;
    void Update() override;

private:
    void OnOkClicked();
};

}  // namespace Morvane::UI
