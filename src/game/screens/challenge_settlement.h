// The challenge win page. A first win shows the reward (already paid by the board), flies the coins
// on the claim and offers a video that pays it once more; a repeated win offers only "next".
#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/scene/routine.h"
#include "game/core/audio_mgr.h"
#include "game/ui/coin_fly_box_2d.h"
#include "game/ui/morvane_number_roller.h"
#include "game/ui/ui_base_page.h"
#include "game/ui/ui_mgr.h"

namespace Morvane {
class RecordMgr;
}

namespace Morvane::UI {

class ChallengeSettlement : public UIBasePage {
public:
    static constexpr std::string_view kTypeName = "Morvane.UI.ChallengeSettlement";
    static void Describe(marrow::Describer<ChallengeSettlement>& d);
    static constexpr float kOkDelay = 1.2f;     // s before the plain claim shows
    static constexpr float kCloseDelay = 0.8f;  // s after the last coin
    static constexpr float kVideoRate = 1.5f;   // coin rate of the video claim
    static constexpr int kVideoMultiplier = 2;  // what the video claim makes of the reward

    marrow::Ref<MorvaneNumberRoller> textGold;
    marrow::Ref<marrow::Object> paneFirst;
    marrow::Ref<marrow::Button> btnOk;
    marrow::Ref<marrow::Button> btnAd;
    marrow::Ref<marrow::Button> btnNext;
    marrow::Ref<marrow::Label> textLevel;
    marrow::Ref<marrow::Label> textReward;
    marrow::Ref<marrow::Object> iconTextGold;
    marrow::Ref<CoinFlyBox2D> coinFlyBox2D;
    int okClickedType = 0;  // 0 none, 1 taken plainly, 2 doubled by video
    double startTime = 0;

    void OnOpen() override;
    void OnClose() override;
    void OnGetGold(const std::string& id);
    void OnFirstCoinFlyOver();
    void OnCoinFlyOver();
    // The challenge's first-win reward.
    static int Reward();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    marrow::Routine CloseLater();

    AudioMgr* _audioMgr = nullptr;
    UIMgr* _uimgr = nullptr;
    RecordMgr* _recordMgr = nullptr;
    bool closing_ = false;
    bool left_ = false;
};

}  // namespace Morvane::UI
