// The main page over the map: gold, the start pane of the slot selected on the map with the start
// that its level or cup offers, and the ways to the dress store, the capsule machine and settings.
#pragma once

#include <string>
#include <vector>

#include "engine/canvas/button.h"
#include "engine/canvas/label.h"
#include "game/core/audio_mgr.h"
#include "game/data/record_mgr.h"
#include "game/meta/gacha_btn.h"
#include "game/ui/morvane_number_roller.h"
#include "game/ui/ui_base_page.h"
#include "game/ui/ui_mgr.h"

namespace Morvane::UI {

class Map : public UIBasePage {
public:
    static constexpr std::string_view kTypeName = "Morvane.UI.Map";
    static void Describe(marrow::Describer<Map>& d);

    marrow::Ref<MorvaneNumberRoller> textGold;  // rolls toward the account's gold
    marrow::Ref<marrow::Button> btnSetting, btnStart, btnStartUnlock, btnStartAd, btnStartFree, btnDress,
        btnChallenge, btnGacha, btnMoreGame, btnNoAd, btnDouyinRecord, btnDouyinShare;
    marrow::Ref<marrow::Object> tipDress, tipChallenge;
    marrow::Ref<marrow::Label> textTipChallenge, textUnlockChallenge, textlevelNum;
    marrow::Ref<marrow::Object> paneStart;
    AudioMgr* _audioMgr = nullptr;
    UIMgr* _uimgr = nullptr;
    RecordMgr* _recordMgr = nullptr;
    float startTime = 0;
    bool firstOpen = true;
    int musicCount = 0;
    std::vector<std::string> musics{"Main", "Main1", "Main2"};
    bool hasVideo = false;

    void OnOpen() override;
    void UpdateState();
    void UpdateBtnGacha();
    // Fills the start pane for slot s: its title and the one start it offers.
    void UpdateLevel(int levelCount);
    void ShowMapStart(bool show);
    void OnGachaClose() { UpdateBtnGacha(); }
    void OnAdChallengeReplay();
    void OnStorePage(bool) {}

protected:
    void Awake() override;
    void Update() override;

private:
    void OnStartUnlockClicked();
    void OnStartAdClicked();
    int SelectedSlot() const;
};

}  // namespace Morvane::UI
