/*
 * Drives the in-play controls of a level from UI messages, button clicks and a per-frame update.
 * UpdateState puts the controls back to a level's start. From then on rope releases and the
 * settlement raise starProgressTarget, while Update moves starProgressNow and the drawn fill
 * towards it. The star checks follow the target; the spark follows the drawn value. Restart and
 * skip leave here as a broadcast or a video request, and their receivers do the rest. The step,
 * rope and star numbers come from BlackBoard, so they have to be set before the message that uses
 * them is sent.
 */
#include "game/screens/battle_playing.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/canvas/ui_system.h"
#include "engine/scene/engine.h"
#include "engine/scene/routine.h"
#include "game/core/game_event.h"
#include "game/core/messenger.h"
#include "game/data/black_board.h"
#include "game/data/record_mgr.h"
#include "game/meta/gacha_btn.h"
#include "game/monetization/ad_mgr.h"
#include "game/monetization/analytics_util.h"
#include "game/platform/app_manager.h"
#include "game/puzzle/level_mgr.h"
#include "game/ui/page_util.h"
#include "game/ui/star_fly.h"
#include "game/ui/ui_event.h"

namespace Morvane::UI {

// percentStarsChecks and faceSounds have no entry here, so they hold the values given in the
// header.
void BattlePlaying::Describe(marrow::Describer<BattlePlaying>& d) {
    d.Field("paneTools", &BattlePlaying::paneTools)
        .Field("paneItemBg", &BattlePlaying::paneItemBg)
        .Field("btnReset", &BattlePlaying::btnReset)
        .Field("btnJump", &BattlePlaying::btnJump)
        .Field("btnGacha", &BattlePlaying::btnGacha)
        .Field("textGacha", &BattlePlaying::textGacha)
        .Field("iconResetAd", &BattlePlaying::iconResetAd)
        .Field("paneFace", &BattlePlaying::paneFace)
        .Field("animFaceIcon", &BattlePlaying::animFaceIcon)
        .Field("imageFaceIcon", &BattlePlaying::imageFaceIcon)
        .Field("suneffect", &BattlePlaying::suneffect)
        .Field("animFaceText", &BattlePlaying::animFaceText)
        .Field("imageFaceText", &BattlePlaying::imageFaceText)
        .Field("textFaceText", &BattlePlaying::textFaceText)
        .Field("faceIcons", &BattlePlaying::faceIcons)
        .Field("faceTextIcons", &BattlePlaying::faceTextIcons)
        .Field("paneStarsBar", &BattlePlaying::paneStarsBar)
        .Field("popFly", &BattlePlaying::popFly)
        .Field("fillStarsBar", &BattlePlaying::fillStarsBar)
        .Field("vfxAddPos", &BattlePlaying::vfxAddPos)
        .Field("vfxAdd", &BattlePlaying::vfxAdd)
        .Field("itemStarsChecks", &BattlePlaying::itemStarsChecks)
        .Field("flyStars", &BattlePlaying::flyStars)
        .Message(UIEvent::UPDATE_BATTLEPLAYING, &BattlePlaying::UpdateBattlePlaying)
        .Message(UIEvent::ON_ADD_STEP, &BattlePlaying::OnAddStep)
        .Message(UIEvent::ON_ROPE_START_RELEASE, &BattlePlaying::OnRopeStartRelease)
        .Message(UIEvent::START_COUNTDOWN_STEP, &BattlePlaying::StartCountDownStep)
        .Message(UIEvent::STEP_TO_STAR_PROGRESS, &BattlePlaying::StepToStarProgress);
}

// The lookups by name fill in references that are still empty, and a child that is not found
// leaves its reference null, which the other methods check for. The order matters: paneFace is
// needed to find the two animators, and the animators to find their images and label.
void BattlePlaying::Awake() {
    _audioMgr = AudioMgr::Instance();
    _uimgr = UIMgr::Instance();
    _recordMgr = RecordMgr::Instance();
    _levelMgr = LevelMgr::Instance();
    FindChild(object(), btnReset, "btnReset");
    FindChild(object(), btnJump, "btnJump");
    if (!iconResetAd && btnReset) iconResetAd = btnReset->object().Find("iconResetAd");
    if (!paneFace) paneFace = object().Find("paneFace");
    if (paneFace && !animFaceIcon) {
        if (marrow::Object* o = paneFace->Find("posFaceIcon/animFaceIcon"))
            animFaceIcon = o->Get<marrow::Animator>();
    }
    if (paneFace && !animFaceText) {
        if (marrow::Object* o = paneFace->Find("posFaceText/animFaceText"))
            animFaceText = o->Get<marrow::Animator>();
    }
    if (animFaceIcon && !imageFaceIcon) {
        if (marrow::Object* o = animFaceIcon->object().Find("imageFaceIcon"))
            imageFaceIcon = o->Get<marrow::Image>();
    }
    if (animFaceText && !imageFaceText) {
        if (marrow::Object* o = animFaceText->object().Find("imageFaceText"))
            imageFaceText = o->Get<marrow::Image>();
    }
    if (animFaceText && !textFaceText) {
        if (marrow::Object* o = animFaceText->object().Find("textFaceText"))
            textFaceText = o->Get<marrow::Label>();
    }
    if (btnReset) btnReset->onClick.AddListener([this] { OnResetClicked(); });
    if (btnJump) btnJump->onClick.AddListener([this] { OnJumpClicked(); });
    Messenger::AddListener(GameEvent::ON_STATE_EXIT_ANIM, Bind(this, &BattlePlaying::OnStateExitAnim));
}

void BattlePlaying::OnDestroy() {
    // Has to name the same event, object and method as the AddListener call in Awake, or the
    // messenger would keep a callback to a destroyed pane.
    Messenger::RemoveListener(GameEvent::ON_STATE_EXIT_ANIM, Bind(this, &BattlePlaying::OnStateExitAnim));
}

// The event is broadcast for animators in general, so the pointer check keeps other animators from
// hiding the face. Exits raised while RopeStartRelease restarts the icon are skipped through
// replayingFace_.
void BattlePlaying::OnStateExitAnim(marrow::Animator* animator, const marrow::AnimatorStateInfo& info) {
    if (replayingFace_ || animator == nullptr || animator != animFaceIcon.get()) return;
    if (info.IsName("Base Layer.animFaceIcon")) Show(paneFace, false);
}

void BattlePlaying::OnDisable() {
    // Sent whenever the pane is disabled, whether or not the skip button was used.
    AnalyticsUtil::CustomEvent("Jump", "Action", "close");
}

// Restarts are counted per mode and level: mode 0, level 12 gives "RefreshTimes_0_12".
std::string BattlePlaying::RefreshKey() const {
    return fmt::format("RefreshTimes_{}_{}", _levelMgr->levelMode, _levelMgr->levelIndex);
}

void BattlePlaying::OnResetClicked() {
    _audioMgr->PlaySound("Button");
    AnalyticsUtil::UploadStep("refresh");
    AnalyticsUtil::LevelAnalytics("retry");
    auto& stats = _recordMgr->Record().Statistics();
    // A non-zero count means the free restart of this level is used up. This path just asks for
    // the video and does not broadcast RESTART_LEVEL itself.
    if (stats.GetAnalyticsData(RefreshKey()) != 0) {
        AdMgr::RequestVideo(AdMgr::SceneId::refresh);
        return;
    }
    // Counted before the broadcast, so that an UpdateState run set off by the restart already sees
    // the count and shows iconResetAd.
    stats.AddAnalyticsData(RefreshKey(), 1);
    Messenger::Broadcast(GameEvent::RESTART_LEVEL);
}

void BattlePlaying::OnJumpClicked() {
    _audioMgr->PlaySound("Button");
    AdMgr::RequestVideo(AdMgr::SceneId::jump_level);
}

// Brings the pane to the start of a level. The skip button is hidden here but gets its
// availability now; Update slides it in at its next check. Both progress values must go to 0
// together with the fill, or Update would go on filling towards the previous level's target.
void BattlePlaying::UpdateState() {
    if (vfxAdd) {
        Show(&vfxAdd->object(), false);
        vfxAdd->Clear();
    }
    Show(paneTools, true);
    Show(paneItemBg, _levelMgr->levelIndex > 2);
    Show(paneFace, false);
    const bool video = AdMgr::Instance() != nullptr && AdMgr::Instance()->HasVideo();
    if (btnReset) btnReset->interactable = true;
    SetAvailable(btnJump.get(), video);
    Show(btnJump, false);
    Show(iconResetAd, _recordMgr->Record().Statistics().GetAnalyticsData(RefreshKey()) > 0);
    starProgressNow = starProgressTarget = 0;
    if (fillStarsBar) fillStarsBar->fillAmount = 0;
    ResetStarsBar();
    // With -1 the item bar hides its undo pane and refreshes its slots.
    _uimgr->SendMsg(UIEvent::UPDATE_BATTLE_ITEM, -1);
}

// The bar stays hidden outside mode 0 and in levels without a positive MaxStarLeftStep. Otherwise
// the checks start from the best result on record, which is stored from index 0: level 5 reads
// entry 4, and a best of 2 lights the first two checks.
void BattlePlaying::ResetStarsBar() {
    for (auto& s : flyStars) Show(s, false);
    Show(paneStarsBar, false);
    Show(btnGacha, false);
    if (_levelMgr->levelMode != 0 || BlackBoard::MaxStarLeftStep <= 0) return;
    Show(paneStarsBar, true);
    const int best = _recordMgr->Record().Level().GetStar(_levelMgr->levelIndex - 1);
    for (std::size_t k = 0; k < itemStarsChecks.size(); ++k)
        Show(itemStarsChecks[k], static_cast<int>(k) < best);
}

void BattlePlaying::OnAddStep() {
    // Update hides the tools on each frame spent in PreOver or Over, so this lasts once the state
    // has moved on.
    Show(paneTools, true);
}

int BattlePlaying::FaceIndex(int count) {
    // A count of 2 gives 0, 3 gives 1, and 4 or more gives 2; 6, for example, is clamped to 4
    // first.
    return std::clamp(count, 2, 4) - 2;
}

// Without a star limit neither the face nor the bar reacts. Otherwise the target is the freed
// share of the ropes times kRopeShare: with 6 of 10 ropes freed it is 6 * 0.3333 / 10, about 0.2.
// With all ropes freed it is 0.3333, which passes the first check at 0.3; the rest of the bar is
// left for the settlement.
void BattlePlaying::OnRopeStartRelease(int count) {
    if (BlackBoard::MaxStarLeftStep <= 0) return;
    RopeStartRelease(count);
    if (BlackBoard::RopeCountInit > 0) {
        starProgressTarget = static_cast<float>(BlackBoard::RopeCountInit - BlackBoard::RopeCountLeft) *
                             kRopeShare / static_cast<float>(BlackBoard::RopeCountInit);
    }
    UpdateStarChecks();
    PlayVfxAdd();
}

void BattlePlaying::PopIn(marrow::Object* o) {
    if (o == nullptr) return;
    marrow::Tween::ScaleTo(*o, glm::vec3(0.3f), glm::vec3(1), 0.35f, marrow::Ease::OutBack);
}

// A single rope shows no face, but it still clears the sun effect of an earlier combo. The face
// index runs from 0 to 2, so faceSounds needs three entries; the two sprite lists may be shorter,
// and then the previous sprite stays.
void BattlePlaying::RopeStartRelease(int count) {
    Show(suneffect, false);
    if (count <= 1) return;
    const int face = FaceIndex(count);
    if (face == 2) Show(suneffect, true);
    _audioMgr->PlaySound(faceSounds[static_cast<std::size_t>(face)]);
    Show(paneFace, true);
    if (imageFaceIcon && face < static_cast<int>(faceIcons.size())) imageFaceIcon->sprite = faceIcons[face];
    // The face pane hides itself when the icon's state ends (OnStateExitAnim).
    replayingFace_ = true;
    // Starting at time 0 replays the state from its beginning even if it is still running. The
    // flag is up just for this call, so the later, natural end of the animation still hides the
    // pane.
    if (animFaceIcon) animFaceIcon->Play("animFaceIcon", 0, 0);
    replayingFace_ = false;
    Show(imageFaceText, true);
    Show(textFaceText, false);
    if (imageFaceText && face < static_cast<int>(faceTextIcons.size()))
        imageFaceText->sprite = faceTextIcons[face];
    if (animFaceText) animFaceText->Play("animFaceText", 0, 0);
}

// Works on the target, not on the drawn fill, so a check can light before the bar gets there.
// Checks that are already active are passed over and do not pop again, including those lit from
// the best result.
void BattlePlaying::UpdateStarChecks() {
    for (std::size_t k = 0; k < itemStarsChecks.size() && k < percentStarsChecks.size(); ++k) {
        if (itemStarsChecks[k] && !itemStarsChecks[k]->activeSelf() &&
            starProgressTarget >= percentStarsChecks[k]) {
            Show(itemStarsChecks[k], true);
            PopIn(itemStarsChecks[k].get());
        }
    }
}

// Moves the marker to the drawn fill level and then puts the spark on the same screen point. The
// two may have different parents, hence the way through screen coordinates. In a parent 300 wide
// and 40 high, a progress of 0.5 puts the marker at (150, 0).
void BattlePlaying::PlayVfxAdd() {
    if (!vfxAddPos || !vfxAdd) return;
    marrow::Transform* parent = vfxAddPos->transform().parent();
    const marrow::RectTransform* parentRect =
        parent != nullptr ? parent->object().Get<marrow::RectTransform>() : nullptr;
    const float w = parentRect != nullptr ? parentRect->rect().width : 0;
    const float h = parentRect != nullptr ? parentRect->rect().height : 0;
    // The marker rides the top of the fill: up a standing bar, along a lying one.
    vfxAddPos->anchoredPosition =
        w > h ? glm::vec2(w * starProgressNow, 0) : glm::vec2(0, h * starProgressNow);
    // The spark's own place under its parent, where the marker now shows on the screen.
    marrow::UiSystem::Get().Refresh();
    // The refresh has to stay between moving the marker and reading its ScreenCenter below, since
    // the spark needs the new place.
    auto* rect = vfxAdd->object().Get<marrow::RectTransform>();
    marrow::Transform* sparkParent = vfxAdd->transform().parent();
    auto* sparkParentRect =
        sparkParent != nullptr ? sparkParent->object().Get<marrow::RectTransform>() : nullptr;
    glm::vec2 local;
    if (rect != nullptr && sparkParentRect != nullptr &&
        sparkParentRect->ScreenToLocal(vfxAddPos->ScreenCenter(), local)) {
        // A local point is measured in the parent's rectangle, but anchoredPosition counts from
        // the anchor point, so that point is subtracted. For a parent from (-100, -50) with size
        // (200, 100) and both anchors at (0, 0), the local point (30, 10) becomes (130, 60).
        const marrow::UiRect area = sparkParentRect->rect();
        const glm::vec2 size(area.width, area.height);
        const glm::vec2 lo = area.min() + rect->anchorMin * size, hi = area.min() + rect->anchorMax * size;
        rect->anchoredPosition = local - (lo + (hi - lo) * rect->pivot);
    }
    Show(&vfxAdd->object(), true);
    vfxAdd->Play();
}

void BattlePlaying::StartCountDownStep() {
    if (BlackBoard::StepLeft <= 0) return;
    PlayVfxAdd();
    if (popFly) popFly->StartFly();
}

void BattlePlaying::StepToStarProgress() {
    if (BlackBoard::SettleStars <= 0) return;
    // One star leaves the target where the ropes put it. Two stars pass the check at 0.6 but not
    // the one at 1.0; three fill the bar.
    if (BlackBoard::SettleStars >= 3) {
        starProgressTarget = 1.0f;
    } else if (BlackBoard::SettleStars == 2) {
        starProgressTarget = 0.6667f;
    }
    UpdateStarChecks();
    Show(paneTools, false);
    _audioMgr->PlaySound("StarCollection");
    marrow::Transform* gacha = btnGacha ? &btnGacha->transform() : nullptr;
    for (std::size_t k = 0; k < flyStars.size() && k < itemStarsChecks.size(); ++k) {
        // A star flies for each check the target has reached, also for one lit by an earlier
        // result. The star is placed on its check before it is shown, so it does not appear
        // elsewhere first.
        if (starProgressTarget < percentStarsChecks[k] || !flyStars[k] || !itemStarsChecks[k]) continue;
        auto* fly = flyStars[k]->Get<StarFly>();
        if (fly == nullptr) continue;
        fly->SetPos(&itemStarsChecks[k]->transform());
        Show(flyStars[k], true);
        fly->StartFly(gacha, kStarFlyTime, kStarFlyWait);
    }
    Show(btnGacha, true);
    PopIn(btnGacha.get());
    auto& level = _recordMgr->Record().Level();
    // The stored count is taken as already holding the new stars, so they are subtracted for the
    // first display. With 7 stored and 2 new the counter shows 5 and later rolls to 7; with 23
    // stored it shows 20 both times.
    const int after = level.GetStarsCountOverGacha();
    SetGachaCount(std::clamp(after - BlackBoard::SettleStarsNewAdd, 0, kGachaCounterMax));
    StartRoutine(RollGachaLater(std::clamp(after, 0, kGachaCounterMax)));
}

// The capsule counter of the HUD is the same widget as the main page's: "7/20", full at 20.
GachaBtn* BattlePlaying::GachaCounter() const {
    return btnGacha ? btnGacha->Get<GachaBtn>() : nullptr;
}

void BattlePlaying::SetGachaCount(int count) {
    if (GachaBtn* counter = GachaCounter()) {
        counter->SetNum(count);
    } else if (textGacha) {
        textGacha->SetText(std::to_string(count));
    }
}

marrow::Routine BattlePlaying::RollGachaLater(int count) {
    // The wait nearly matches the wait and flight times given to the stars, 0.1 s and 0.9 s. The
    // count is passed by value, so the routine keeps its own copy meanwhile.
    co_await marrow::Seconds(kGachaRollDelay);
    if (GachaBtn* counter = GachaCounter()) {
        counter->SetTarget(count);
    } else if (textGacha) {
        textGacha->SetText(std::to_string(count));
    }
}

void BattlePlaying::Update() {
    if (marrow::Engine::Current().input().KeyPressed("escape")) {
        Tools::AppManager::ExitGame();
    }
    const BattleState state = BlackBoard::BattleStateNow;
    if (state == BattleState::PreOver || state == BattleState::Over) {
        Show(paneTools, false);
        if (btnJump) btnJump->interactable = false;
        if (btnReset) btnReset->interactable = false;
    }
    // Each frame closes a tenth of the remaining gap: from 0 towards 0.3333 the first step gives
    // about 0.033, the next about 0.063. The steps shrink and do not overshoot the target.
    if (BlackBoard::MaxStarLeftStep > 0 && starProgressNow < starProgressTarget) {
        starProgressNow =
            std::clamp(starProgressNow + (starProgressTarget - starProgressNow) * kFillRate, 0.0f, 1.0f);
        if (fillStarsBar) fillStarsBar->fillAmount = starProgressNow;
    }
    timer += marrow::Time::deltaTime();
    if (timer >= kCheckInterval) {
        timer = 0;
        // The activeSelf test lets the slide-in and the analytics event happen once per showing,
        // until UpdateState hides the button again.
        if (_levelMgr->levelMode == 0 && btnJump && !btnJump->object().activeSelf()) {
            Show(btnJump, true);
            if (auto* slide = btnJump->object().Get<marrow::Animator>())
                slide->Play("btnSlideInBattlePlaying", 0, 0);
            AnalyticsUtil::OnRewardVideoBtnShow(AdMgr::SceneId::jump_level);
        }
    }
}

}  // namespace Morvane::UI
