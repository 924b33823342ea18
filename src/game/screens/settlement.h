// The level result page after a won normal level: the stars light, the level's gold is claimed
// plainly or multiplied by the bonus wheel after a rewarded video, coins fly to the counter and
// the page hands over to the map. Plain claims pace the full-screen video by a level-count rule.
#pragma once

#include "engine/animation/animator.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/scene/routine.h"
#include "game/core/audio_mgr.h"
#include "game/screens/settlement_bonus.h"
#include "game/screens/settlement_star.h"
#include "game/ui/coin_fly_box_2d.h"
#include "game/ui/morvane_number_roller.h"
#include "game/ui/ui_base_page.h"
#include "game/ui/ui_mgr.h"

namespace Morvane {
class RecordMgr;
}

namespace Morvane::UI {

class Settlement : public UIBasePage {
public:
    static constexpr std::string_view kTypeName = "Morvane.UI.Settlement";
    static void Describe(marrow::Describer<Settlement>& d);
    static constexpr float kOkDelay = 1.0f;       // s before the plain claim shows
    static constexpr float kCloseDelay = 0.8f;    // s after the last coin
    static constexpr int kMarketLevel = 16;       // the rate-us dialog comes at this reached level
    static constexpr int kDefaultInterStart = 3;  // first level of the full-screen video rule
    static constexpr int kDefaultInterGap = 2;    // plain claims between two videos
    static constexpr int kEveryClaimLevel = 14;   // from here each eligible claim shows one

    enum ClaimState { kNone = 0, kPlain = 1, kVideo = 2, kLeft = 3 };

    marrow::Ref<MorvaneNumberRoller> textGold;
    marrow::Ref<marrow::Button> btnNext;
    marrow::Ref<marrow::Button> btnOk;
    marrow::Ref<marrow::Button> btnAd;
    marrow::Ref<marrow::Animator> animBtnAd;
    marrow::Ref<marrow::Object> paneBox;
    marrow::Ref<marrow::Label> textGoldOk;
    marrow::Ref<marrow::Label> textGoldAd;
    marrow::Ref<marrow::Label> textBtnAd;
    marrow::Ref<CoinFlyBox2D> coinFlyBox2D;
    marrow::Ref<marrow::Object> iconTextGold;
    marrow::Ref<SettlementStar> paneStars;
    marrow::Ref<SettlementBonus> paneBonus;
    marrow::Ref<marrow::Object> paneNewStar;
    marrow::Ref<marrow::Button> btnDouyinRecord;
    marrow::Ref<marrow::Button> btnDouyinShare;
    bool hasVideo = false;
    int okClickedType = kNone;
    double startTime = 0;
    int clickTimes = 0;

    void OnOpen() override;
    void OnClose() override;
    void OnOKClicked();
    void OnAdClicked();
    void OnNextClicked();
    void OnGetGold(const std::string& id);
    void OnFirstCoinFlyOver();
    void OnCoinFlyOver();
    // Whether a plain claim of this level shows the full-screen video; counts the claim.
    bool ShowInter(int levelIndex, int remoteStart, int remoteGap);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void UpdateState();
    void CheckBoxGift();
    void CloseSelf();
    marrow::Routine CloseLater();

    AudioMgr* _audioMgr = nullptr;
    UIMgr* _uimgr = nullptr;
    RecordMgr* _recordMgr = nullptr;
    bool closing_ = false;
};

}  // namespace Morvane::UI
