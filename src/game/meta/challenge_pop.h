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
    // The answer to the ad offer: accepted, the video of the gold it offers plays.
    static void OnAdConfirm(bool yes);

    // Introduces the challenge that the last win unlocked, as the board does when it is built for
    // it: the dialog reads the id from BlackBoard::NewChallengeLevel as it opens, and the id is
    // cleared after, so that the next build of that board counts a play.
    static void IntroduceNewChallenge(UIMgr& ui);
    // Offers the gold that is short as a rewarded video: the ad-offer dialog with its terms and
    // answer, reported as a shown video button.
    static void OfferGoldVideo(UIMgr& ui);

protected:
    void Awake() override;
    void Update() override;

private:
    void OnOkClicked();
};

}  // namespace Morvane::UI
