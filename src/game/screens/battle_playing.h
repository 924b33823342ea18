// The in-play controls of a normal level: restart (first one free, later ones by video), skip by
// video, the combo faces when several ropes come free at once, the star bar and the stars that
// fly to the capsule counter after a win.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/particle_system.h"
#include "engine/scene/routine.h"
#include "game/core/audio_mgr.h"
#include "game/puzzle/level_mgr.h"
#include "game/ui/pop_fly.h"
#include "game/ui/ui_base_page.h"
#include "game/ui/ui_mgr.h"

namespace Morvane {
class RecordMgr;
}

namespace Morvane::UI {

class GachaBtn;

class BattlePlaying : public UIBasePage {
public:
    static constexpr std::string_view kTypeName = "Morvane.UI.BattlePlaying";
    static void Describe(marrow::Describer<BattlePlaying>& d);
    static constexpr float kRopeShare = 0.3333f;     // bar share of freeing every rope
    static constexpr float kFillRate = 0.1f;         // share of the fill gap closed per frame
    static constexpr float kCheckInterval = 0.5f;    // s between skip-button checks
    static constexpr int kGachaCounterMax = 20;      // the capsule counter counts out of 20
    static constexpr float kGachaRollDelay = 0.99f;  // s before the counter rolls up
    static constexpr float kStarFlyWait = 0.1f;      // s
    static constexpr float kStarFlyTime = 0.9f;      // s

    marrow::Ref<marrow::Object> paneTools;
    marrow::Ref<marrow::Object> paneItemBg;
    marrow::Ref<marrow::Button> btnReset;
    marrow::Ref<marrow::Button> btnJump;
    marrow::Ref<marrow::Object> btnGacha;
    marrow::Ref<marrow::Label> textGacha;  // the counter's text, when btnGacha has no GachaBtn
    marrow::Ref<marrow::Object> iconResetAd;
    marrow::Ref<marrow::Object> paneFace;
    marrow::Ref<marrow::Animator> animFaceIcon;
    marrow::Ref<marrow::Image> imageFaceIcon;
    marrow::Ref<marrow::Object> suneffect;
    marrow::Ref<marrow::Animator> animFaceText;
    marrow::Ref<marrow::Image> imageFaceText;
    marrow::Ref<marrow::Label> textFaceText;
    std::vector<const marrow::Sprite*> faceIcons;
    std::vector<const marrow::Sprite*> faceTextIcons;
    std::vector<std::string> faceSounds = {"Double", "Triple", "Quadruple"};
    marrow::Ref<marrow::Object> paneStarsBar;
    marrow::Ref<PopFly> popFly;
    marrow::Ref<marrow::Image> fillStarsBar;
    marrow::Ref<marrow::RectTransform> vfxAddPos;
    marrow::Ref<marrow::ParticleSystem> vfxAdd;
    std::vector<marrow::Ref<marrow::Object>> itemStarsChecks;
    std::vector<marrow::Ref<marrow::Object>> flyStars;
    std::vector<float> percentStarsChecks = {0.3f, 0.6f, 1.0f};
    float starProgressNow = 0;
    float starProgressTarget = 0;
    float timer = 0;

    void UpdateBattlePlaying() { UpdateState(); }
    void OnAddStep();
    void OnRopeStartRelease(int count);
    void StartCountDownStep();
    void StepToStarProgress();
    void UpdateState();
    // The face shown for count ropes freed at once: 2, 3 and 4 have their own; more show four's.
    static int FaceIndex(int count);
    std::string RefreshKey() const;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnResetClicked();
    void OnJumpClicked();
    void ResetStarsBar();
    void RopeStartRelease(int count);
    void UpdateStarChecks();
    void PlayVfxAdd();
    GachaBtn* GachaCounter() const;
    void SetGachaCount(int count);
    marrow::Routine RollGachaLater(int count);
    void PopIn(marrow::Object* o);
    void OnStateExitAnim(marrow::Animator* animator, const marrow::AnimatorStateInfo& info);

    AudioMgr* _audioMgr = nullptr;
    UIMgr* _uimgr = nullptr;
    RecordMgr* _recordMgr = nullptr;
    LevelMgr* _levelMgr = nullptr;
    // Set while a face that is still showing is played again, so that its restart does not count as
    // the end of the show.
    bool replayingFace_ = false;
};

}  // namespace Morvane::UI
