// The capsule machine page: a free draw each time the stars reach the next threshold, else a draw for
// a rewarded video. A draw tumbles the capsules in the dome and winds the knob; when the knob's
// animation ends one capsule drops out of the chute, and when that one ends it opens on the item won.
// The result must be collected before another draw starts.
#pragma once

#include <array>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/scene/routine.h"
#include "game/core/audio_mgr.h"
#include "game/data/record_mgr.h"
#include "game/ui/ui_base_page.h"
#include "game/ui/ui_mgr.h"

namespace Morvane::UI {

class Gacha : public UIBasePage {
public:
    static constexpr std::string_view kTypeName = "Morvane.UI.Gacha";
    static void Describe(marrow::Describer<Gacha>& d);

    static constexpr int kBallCount = 5;

    marrow::Ref<marrow::Button> btnOk, btnBack, btnAd, btnGet;
    marrow::Ref<marrow::Label> textDesc, textStars;
    // The capsules in the dome: integer "state", 0 waiting, 1 tumbling.
    marrow::Ref<marrow::Animator> animBall1, animBall2, animBall3, animBall4, animBall5;
    // The knob and the capsule let out: trigger "start"; their states "Base Layer.boxBtn" and
    // "Base Layer.outBall" tell the page when they end.
    marrow::Ref<marrow::Animator> animBoxBtn, animOutBall;
    marrow::Ref<marrow::Object> paneGet;
    marrow::Ref<marrow::Image> iconGet;
    marrow::Ref<marrow::Object> paneItem;
    std::vector<marrow::Ref<marrow::Object>> items;

    AudioMgr* _audioMgr = nullptr;
    UIMgr* _uimgr = nullptr;
    RecordMgr* _recordMgr = nullptr;
    bool hasVideo = false;
    // From the press of a draw until its result is collected: no other draw may start.
    bool drawing = false;

    void OnOpen() override;
    void UpdateState();
    void ResetAnim();
    // "OnStartGacha": plays the draw of the item that the manager has just granted.
    void PlayAnim1();
    // The next steps of a draw, as its animations end.
    void OnStateExitAnim(marrow::Animator* animator, const marrow::AnimatorStateInfo& info);
    // Winds the knob a second after it starts; nothing starts it in this game.
    marrow::Routine DelayShow();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::array<marrow::Animator*, kBallCount> Balls() const;
    void OnOkClicked();
    void OnAdClicked();
    void OnGetClicked();
    void SetDrawButtonsAvailable(bool on);
};

}  // namespace Morvane::UI
