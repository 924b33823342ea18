// The battle page: the heads-up display of a running level. It shows the title, the gold and the
// steps or time left, starts the level (a timed challenge waits for a tap and counts 5 s down),
// runs the challenge timer and the music rotation, and after a won normal level ticks the steps
// left down and hands over to the result page. Its active panes are BattlePlaying and
// BattlePlayingItems.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "game/core/audio_mgr.h"
#include "game/puzzle/level_mgr.h"
#include "game/ui/morvane_number_roller.h"
#include "game/ui/ui_base_page.h"
#include "game/ui/ui_mgr.h"

namespace Morvane {
class RecordMgr;
}

namespace Morvane::UI {

class Battle : public UIBasePage {
public:
    static constexpr std::string_view kTypeName = "Morvane.UI.Battle";
    static void Describe(marrow::Describer<Battle>& d);
    static constexpr float kStartCountDown = 4.99f;  // s of the timed challenge's start count-down
    static constexpr int kMusicRotation = 4;         // normal-level opens between music changes

    marrow::Ref<MorvaneNumberRoller> textGold;
    marrow::Ref<marrow::Label> textTitle;
    marrow::Ref<marrow::Button> btnSetting;
    marrow::Ref<marrow::Button> btnCd;
    marrow::Ref<marrow::Object> paneStep;
    marrow::Ref<marrow::Object> paneTime;
    marrow::Ref<marrow::Image> imageBgStep;
    marrow::Ref<marrow::Label> textStepLeft;
    marrow::Ref<marrow::Label> textTimeLeft;
    marrow::Ref<marrow::Label> textCd;
    marrow::Ref<marrow::Animator> animStepLeft;
    marrow::Ref<marrow::Button> btnDouyinRecord;
    marrow::Ref<marrow::Button> btnDouyinShare;
    marrow::Ref<marrow::Object> panePlaying;

    int mode = 0;
    float timeCd = 0;
    bool firstOpen = true;
    int musicCount = 0;
    std::vector<std::string> musics = {"Main", "Main1", "Main2"};
    int stepCdStage = 0;
    int stepCd = 0;
    float stepCdGap = 0;
    double stepCdStartTime = 0;
    float timeReleaseRope = 0.75f;
    float timeStepCd = 1;
    float timeStarProgress = 1.8f;

    void OnOpen() override;
    void OnClose() override;
    void SwitchMode(int newMode);
    void UpdateState();

    // UI messages.
    void StartPlaying();
    void OnLogStep(const std::string& step);
    void OnAddStep();
    void OnStorePage(bool open);
    void StartCountDownStep();

protected:
    void Awake() override;
    void Update() override;

private:
    void CountDownStep();
    void StepOver();
    void Settlement();
    void PlayStepBump();
    bool IsTimedChallenge() const;

    AudioMgr* _audioMgr = nullptr;
    UIMgr* _uimgr = nullptr;
    RecordMgr* _recordMgr = nullptr;
    LevelMgr* _levelMgr = nullptr;
};

}  // namespace Morvane::UI
