/*
 * Drives the heads-up display of a level from its start to the settlement. OnOpen picks music and
 * a mode, SwitchMode shows the panes for it and starts the level or its opening countdown, and UI
 * messages refresh the step text. Update runs two clocks: the timed challenge's, and the closing
 * sequence begun by StartCountDownStep, which counts off spare steps, fills the star progress and
 * opens the settlement. stepCdStage holds that sequence's place: 0 none, 1 counting, 2 stars.
 */
#include "game/screens/battle.h"

#include <cmath>

#include "engine/scene/engine.h"
#include "game/core/game_event.h"
#include "game/core/messenger.h"
#include "game/core/random_util.h"
#include "game/core/time_util.h"
#include "game/data/black_board.h"
#include "game/data/record_mgr.h"
#include "game/platform/real_name/real_name_mgr.h"
#include "game/puzzle/guide/guide_mgr.h"
#include "game/puzzle/level_mgr.h"
#include "game/ui/loc_text.h"
#include "game/ui/page_util.h"
#include "game/ui/ui_event.h"

namespace Morvane::UI {

void Battle::Describe(marrow::Describer<Battle>& d) {
    d.Field("textGold", &Battle::textGold)
        .Field("textTitle", &Battle::textTitle)
        .Field("btnSetting", &Battle::btnSetting)
        .Field("btnCd", &Battle::btnCd)
        .Field("imageBgStep", &Battle::imageBgStep)
        .Field("textStepLeft", &Battle::textStepLeft)
        .Field("textTimeLeft", &Battle::textTimeLeft)
        .Field("textCd", &Battle::textCd)
        .Field("animStepLeft", &Battle::animStepLeft)
        .Field("btnDouyinRecord", &Battle::btnDouyinRecord)
        .Field("btnDouyinShare", &Battle::btnDouyinShare)
        .Message(UIEvent::START_PLAYING, &Battle::StartPlaying)
        .Message(UIEvent::ON_LOG_STEP, &Battle::OnLogStep)
        .Message(UIEvent::ON_ADD_STEP, &Battle::OnAddStep)
        .Message(UIEvent::ON_STORE_PAGE, &Battle::OnStorePage)
        .Message(UIEvent::START_COUNTDOWN_STEP, &Battle::StartCountDownStep);
}

void Battle::Awake() {
    _audioMgr = AudioMgr::Instance();
    _uimgr = UIMgr::Instance();
    _recordMgr = RecordMgr::Instance();
    _levelMgr = LevelMgr::Instance();
    FindChild(object(), textGold, "textGold");
    FindChild(object(), textTitle, "textTitle");
    FindChild(object(), btnSetting, "btnSetting");
    paneStep = object().Find("paneStep");
    paneTime = object().Find("paneTime");
    panePlaying = object().Find("panePlaying");
    if (btnSetting) {
        btnSetting->onClick.AddListener([this] {
            _audioMgr->PlaySound("Button");
            _uimgr->OpenDialog(UIPageId::Setting);
        });
    }
    if (btnCd) {
        btnCd->onClick.AddListener([this] {
            _audioMgr->PlaySound("Button");
            // SwitchMode pauses the game as a timed challenge opens; this press lets it run.
            TimeUtil::PauseGame(false);
            Show(btnCd, false);
        });
    }
    FindChild(object(), btnDouyinRecord, "btnDouyinRecord");
    FindChild(object(), btnDouyinShare, "btnDouyinShare");
    for (auto* b : {btnDouyinRecord.get(), btnDouyinShare.get()}) {
        if (b != nullptr) b->onClick.AddListener([this] { _audioMgr->PlaySound("Button"); });
    }
}

bool Battle::IsTimedChallenge() const {
    return _levelMgr->levelMode == 1 && _levelMgr->challengeMode == 1;
}

void Battle::OnOpen() {
    if (RealNameMgr* realName = RealNameMgr::Instance()) realName->CheckPlayTimeOver();
    if (btnSetting) btnSetting->interactable = true;
    const bool challenge = _levelMgr->levelMode == 1;
    if (firstOpen) {
        Messenger::Broadcast(GameEvent::SHOW_BANNER);
        firstOpen = false;
        _audioMgr->PlayMusic(musics[0]);
    } else if (challenge) {
        // A challenge has its own track and starts the rotation count over, so the next change of
        // music by rotation is a full kMusicRotation of ordinary openings away.
        musicCount = 0;
        _audioMgr->PlayMusic(musics[2]);
    } else if (++musicCount >= kMusicRotation) {
        musicCount = 0;
        _audioMgr->PlayMusic(musics[static_cast<std::size_t>(RandomUtil::RandomInt(0, 2))]);
    }
    // An ordinary level opens in mode 0, a timed challenge in 3 and another challenge in 2.
    SwitchMode(!challenge ? 0 : (_levelMgr->challengeMode == 1 ? 3 : 2));
    UpdateState();
    Show(btnDouyinRecord, false);
    Show(btnDouyinShare, false);
}

void Battle::OnClose() {
    // Closing before the player has pressed btnCd would otherwise leave the game paused.
    if (mode == 3) TimeUtil::PauseGame(false);
}

// Mode -1 is the open store page, with title and panes hidden; 0 is a level before play and 1 the
// same level in play; 2 is a challenge counted in steps and 3 one against the clock.
void Battle::SwitchMode(int newMode) {
    mode = newMode;
    Show(textTitle, mode != -1);
    Show(panePlaying.get(), mode == 1);
    Show(paneStep.get(), mode >= 0 && mode <= 2);
    Show(paneTime.get(), mode == 3);
    Show(btnCd, false);
    if (mode == 2) {
        if (imageBgStep) imageBgStep->color = glm::vec4(1, 0, 0, 1);
        // Modes 0 and 2 start the level on entry; mode 3 leaves that to Update, once its countdown
        // has run out.
        Messenger::Broadcast(GameEvent::START_LEVEL);
    } else {
        if (imageBgStep) imageBgStep->color = glm::vec4(1);
        if (mode == 0) {
            Messenger::Broadcast(GameEvent::START_LEVEL);
            if (GuideMgr* guide = GuideMgr::Instance()) {
                guide->CheckGuide(GuideMgr::GuideId::firstLevel);
                guide->CheckGuide(GuideMgr::GuideId::secondLevel);
            }
            _recordMgr->Record().Statistics().ResetRefreshTimes();
        } else if (mode == 3) {
            timeCd = kStartCountDown;
            Show(textCd, true);
            Show(btnCd, true);
            if (textCd) textCd->SetText(std::to_string(static_cast<int>(std::ceil(timeCd))));
            if (textTimeLeft) {
                textTimeLeft->SetText(
                    TimeUtil::DurationToStringMin(static_cast<int>(std::ceil(BlackBoard::TimeLeft))));
            }
            TimeUtil::PauseGame(true);
        }
    }
    // Stops a closing sequence still marked from before, so that Update cannot lead a newly
    // entered mode to the settlement.
    stepCdGap = 0;
    stepCdStage = 0;
}

void Battle::UpdateState() {
    if (textTitle) {
        const int level = _levelMgr->levelIndex;
        textTitle->SetText(_levelMgr->levelMode == 1 ? Loc::GetModelText("idt_challenage_level", level)
                                                     : LocText::idt_gameplay_level() + std::to_string(level));
    }
    if (textStepLeft) {
        // A MaxStep of 0 or less means the level has no step limit, so there is no number to show.
        textStepLeft->SetText(BlackBoard::MaxStep <= 0 ? LocText::idt_NoLimit()
                                                       : std::to_string(BlackBoard::StepLeft));
    }
}

void Battle::StartPlaying() {
    // Challenges stay in mode 2 or 3 while they are played.
    if (_levelMgr->levelMode != 0) return;
    SwitchMode(1);
    if (btnSetting) btnSetting->interactable = true;
    _uimgr->SendMsg(UIEvent::UPDATE_BATTLEPLAYING);
}

void Battle::OnLogStep(const std::string& /*step*/) {
    UpdateState();
    if (BlackBoard::BattleStateNow == BattleState::Playing && !IsTimedChallenge()) PlayStepBump();
}

void Battle::OnAddStep() {
    UpdateState();
}

void Battle::OnStorePage(bool open) {
    // Closing the store enters mode 0 afresh, with all that mode does on entry: START_LEVEL goes
    // out and the guides are checked.
    SwitchMode(open ? -1 : 0);
}

void Battle::PlayStepBump() {
    if (animStepLeft) animStepLeft->Play("animStepLeft", 0, 0);
}

void Battle::StartCountDownStep() {
    stepCdStartTime = marrow::Time::time();
    // With no steps left there is nothing to count and no gap to divide by; a timeStepCd of 0 also
    // takes the counting second out of the wait for the settlement.
    if (BlackBoard::StepLeft <= 0) {
        timeStepCd = 0;
        StepOver();
        return;
    }
    stepCdStage = 1;
    timeStepCd = 1;
    stepCd = BlackBoard::StepLeft;
    // The count takes one second however many steps remain: 5 steps give a gap of 0.2 s.
    stepCdGap = 1.0f / static_cast<float>(BlackBoard::StepLeft);
}

void Battle::CountDownStep() {
    // Lowers the display's own copy only. Update times the next tick by StepLeft - stepCd, so
    // StepLeft has to hold still during the count.
    stepCd -= 1;
    if (textStepLeft) textStepLeft->SetText(std::to_string(stepCd));
    PlayStepBump();
}

void Battle::StepOver() {
    // stepCdStartTime is kept, so the wait for the settlement is measured from the start of the
    // whole sequence.
    stepCdStage = 2;
    Show(paneStep.get(), false);
    _uimgr->SendMsg(UIEvent::STEP_TO_STAR_PROGRESS);
}

void Battle::Settlement() {
    // Cleared first, so that a further Update does not open the settlement again.
    stepCdStage = 0;
    _uimgr->Close(UIPageId::Battle);
    _uimgr->OpenWindow(UIPageId::Settlement);
}

void Battle::Update() {
    const BattleState state = BlackBoard::BattleStateNow;
    // Once the level is ending the settings button is locked and the gold text gets no new target.
    if (state == BattleState::PreOver || state == BattleState::Over) {
        if (btnSetting && btnSetting->interactable) btnSetting->interactable = false;
    } else if (textGold) {
        textGold->SetTarget(_recordMgr->Record().Account().gold);
    }
    if (IsTimedChallenge()) {
        if (timeCd > 0) {
            timeCd -= marrow::Time::deltaTime();
            if (timeCd <= 0) {
                timeCd = 0;
                Show(textCd, false);
                Messenger::Broadcast(GameEvent::START_LEVEL);
            }
            // Rounded up, so 2.3 s shows as 3 and 0 appears only when the countdown is over.
            if (textCd) textCd->SetText(std::to_string(static_cast<int>(std::ceil(timeCd))));
        } else if (state == BattleState::Playing) {
            // Level time runs only in play, not in the opening countdown nor after the level has
            // ended.
            BlackBoard::TimeLeft -= marrow::Time::deltaTime();
            if (BlackBoard::TimeLeft <= 0) {
                // Held at 0 so that the text never shows a negative time.
                BlackBoard::TimeLeft = 0;
                Messenger::Broadcast(GameEvent::TIME_OVER_LEVEL);
            }
            if (textTimeLeft) {
                textTimeLeft->SetText(
                    TimeUtil::DurationToStringMin(static_cast<int>(std::ceil(BlackBoard::TimeLeft))));
            }
        }
    }
    const auto elapsed = static_cast<float>(marrow::Time::time() - stepCdStartTime);
    if (stepCdStage == 1) {
        // Ticks wait for timeReleaseRope first. With 5 steps they then fall just after 0, 0.2,
        // 0.4, 0.6 and 0.8 s, and StepOver follows after 1 s. At most one tick is made per frame,
        // so a slow frame is caught up over the next ones.
        if (elapsed > timeReleaseRope &&
            elapsed - timeReleaseRope > stepCdGap * static_cast<float>(BlackBoard::StepLeft - stepCd)) {
            if (stepCd <= 0) {
                StepOver();
            } else {
                CountDownStep();
            }
        }
    } else if (stepCdStage == 2 && elapsed > timeReleaseRope + timeStepCd + timeStarProgress) {
        // The three waits add up in order: the rope release, the step count and the star progress.
        Settlement();
    }
}

}  // namespace Morvane::UI
