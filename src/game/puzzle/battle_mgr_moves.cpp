// The board's moves, judge and level end: the move log, the judge's releases, the win and loss of a
// normal or challenge level with its stars, and the peg nearest to a dragged rope end.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/engine.h"
#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "game/core/audio_mgr.h"
#include "game/core/game_event.h"
#include "game/core/messenger.h"
#include "game/core/random_util.h"
#include "game/data/black_board.h"
#include "game/data/game_config_mgr.h"
#include "game/data/level_data.h"
#include "game/data/record_mgr.h"
#include "game/monetization/ad_mgr.h"
#include "game/monetization/analytics_manager.h"
#include "game/monetization/analytics_util.h"
#include "game/puzzle/battle_mgr.h"
#include "game/puzzle/battle_mgr_lookups.h"
#include "game/puzzle/battle_rules.h"
#include "game/puzzle/braid/untangle_judge.h"
#include "game/puzzle/guide/guide_mgr.h"
#include "game/puzzle/joint_system_up_point.h"
#include "game/puzzle/level_mgr.h"
#include "game/puzzle/line_ctrl_piont.h"
#include "game/puzzle/ped.h"
#include "game/puzzle/rope_info.h"
#include "game/ui/ui_mgr.h"

namespace Morvane {
namespace {

constexpr float kChallengePageDelay = 1.3f;  // s

void Play(const char* sound) {
    if (AudioMgr* audio = AudioMgr::Instance()) audio->PlaySound(sound);
}

}  // namespace

// A peg that is not in endPeds gives -1. LogStepLevel stores that as it is, so OnStepOver tests
// for it before indexing.
int BattleMgr::PedIndex(const Ped* ped) const {
    for (std::size_t i = 0; i < endPeds.size(); ++i) {
        if (endPeds[i].get() == ped) return static_cast<int>(i);
    }
    return -1;
}

// Lifting a rope end blocks the undo until OnStepOver allows it again. Later lifts leave a start
// time above 0 alone.
void BattleMgr::OnRopePointStartUp() {
    BlackBoard::CanUndo = false;
    if (BlackBoard::FirstMoveStartTime <= 0)
        BlackBoard::FirstMoveStartTime = static_cast<float>(marrow::Time::time());
}

// Moves go to one of two logs: steps in the editor, playerSteps in play. An undo's own move is
// left out, or it would become the last entry that OnStepOver looks at.
void BattleMgr::LogStepLevel(Ped* origin, Ped* target) {
    if (BlackBoard::IsAutoLevel) return;
    if (!BlackBoard::IsUndoing) {
        const Step step{PedIndex(origin), PedIndex(target)};
        GameConfigMgr* config = GameConfigMgr::Instance();
        if (config != nullptr && config->config.GAME_EDITOR_MODE) {
            steps.push_back(step);
        } else {
            playerSteps.push_back(step);
        }
    }
    UpdateUIStep();
}

void BattleMgr::OnStepOver(bool isNew) {
    if (isNew) {
        // An undo ends here as a move too and gives its step back: with 7 left, a move makes 6 and
        // its undo makes 7 again. The flag is cleared here, so LogStepLevel has to see the undo
        // before this runs.
        if (BlackBoard::IsUndoing) {
            BlackBoard::IsUndoing = false;
            BlackBoard::StepLeft += 1;
        } else {
            BlackBoard::StepLeft -= 1;
        }
        BlackBoard::CanUndo = true;
    }
    // The undo stays available only while the last move's rope end still sits on its target. A rope
    // end set back on its own peg is no new step: the lift took the undo away and nothing gives it back.
    bool lastMoveStands = false;
    if (!playerSteps.empty()) {
        const int to = playerSteps.back().second;
        lastMoveStands = to >= 0 && to < static_cast<int>(endPeds.size()) &&
                         !endPeds[static_cast<std::size_t>(to)]->IsEmpty();
    }
    if (!lastMoveStands) BlackBoard::CanUndo = false;
    UpdateUIStep();
}

// Shows steps alone, not the player's log. Pegs are counted from 1 in the text, so step {0, 3}
// becomes p1->p4.
void BattleMgr::UpdateUIStep() {
    std::string text;
    for (const auto& [from, to] : steps) text += fmt::format("p{}->p{}<br>", from + 1, to + 1);
    if (Ui() != nullptr) Ui()->SendMsg("OnLogStep", text);
}

// ---- The judge ----

std::vector<glm::vec3> BattleMgr::GetRopeSimpleXPosListInXZ(const marrow::RopeComponent& rope) const {
    std::vector<glm::vec3> list(rope.Positions().begin(), rope.Positions().end());
    for (glm::vec3& p : list) p.y = 0;
    return list;
}

std::vector<int> BattleMgr::GetRopeOkList() const {
    // One entry per rope, including those out of play, keeps the judge's positions equal to the
    // indices of ropes and ropeInfos, which ReleaseRopeByIndexList relies on.
    std::vector<JudgedRope> judged(ropes.size());
    std::vector<std::vector<glm::vec3>> seen(ropes.size());
    for (std::size_t r = 0; r < ropes.size(); ++r) {
        JudgedRope& j = judged[r];
        const RopeInfo* info = r < ropeInfos.size() ? ropeInfos[r].get() : nullptr;
        j.inPlay = info != nullptr && !info->IsOver() && ropes[r] && ropes[r]->loaded();
        if (!j.inPlay) continue;
        const LineCtrlPiont* end = GetLineCtrlById(info->startPedIndex);
        j.endPeg = end != nullptr ? PedIndex(end->originPed.get()) : 0;
        j.startPost = info->startPedIndex;
        seen[r] = GetRopeSimpleXPosListInXZ(*ropes[r]);
        j.points = seen[r];
        j.name = ropes[r]->object().name();
    }
    // The qualifier picks the free function; the plain name would find this method instead.
    return Morvane::GetRopeOkList(judged);
}

// Judges the board and lets go of the ropes found free, but only in state Playing: auto levels and
// the editor keep their ropes.
void BattleMgr::CheckRopeOk() {
    if (BlackBoard::IsAutoLevel) return;
    GameConfigMgr* config = GameConfigMgr::Instance();
    if (config != nullptr && config->config.GAME_EDITOR_MODE) return;
    if (BlackBoard::BattleStateNow != BattleState::Playing) return;
    std::vector<int> list = GetRopeOkList();
    // Taken before the list is moved away, since a moved-from vector no longer tells what it held.
    const bool any = !list.empty();
    ReleaseRopeByIndexList(std::move(list));
    // The release comes first, so that ropes which are over after it count before the step limit
    // is tested.
    CheckGameOver("stepDown");
    if (any) BlackBoard::CanUndo = false;
}

LineCtrlPiont* BattleMgr::GetLineCtrlById(int startPedIndex) const {
    for (const auto& point : lineCtrls) {
        if (point && point->startPedIndex == startPedIndex) return point.get();
    }
    return nullptr;
}

// Starts the release of the ropes at these indices, highest first. Each index must be valid and
// listed once, because the list's size is what comes off RopeCountLeft.
void BattleMgr::ReleaseRopeByIndexList(std::vector<int> list) {
    if (list.empty()) return;
    std::sort(list.begin(), list.end());
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        const int index = *it;
        RopeInfo* info = ropeInfos[static_cast<std::size_t>(index)].get();
        LineCtrlPiont* end = GetLineCtrlById(info->startPedIndex);
        // The peg lets go while the rope end can still be looked up: ReleaseRope removes it from
        // lineCtrls, and GetLineCtrlById would then give null for this post.
        for (const auto& ped : endPeds) {
            if (end != nullptr && ped && ped->ctrlPoint.get() == end) ped->ReleaseLineCtrlPiont();
        }
        ReleaseRope(index);
        marrow::Object* up = startPedsNow[static_cast<std::size_t>(info->startPedIndex)].get();
        // State 1 goes with the start of the release; OnRopeReleased sets state 2 at its end.
        if (auto* joint = up->parent()->Get<JointSystemUpPoint>()) joint->ChangeState(1);
        StartRoutine(OverVibrate());
    }
    BlackBoard::RopeCountLeft -= static_cast<int>(list.size());
    if (Ui() != nullptr) Ui()->SendMsg("OnRopeStartRelease", static_cast<int>(list.size()));
}

void BattleMgr::ReleaseRope(int ropeIndex) {
    marrow::LogInfo(" ReleaseRope {} ", ropeIndex);
    RopeInfo* info = ropeInfos[static_cast<std::size_t>(ropeIndex)].get();
    marrow::RopeComponent* rope = ropes[static_cast<std::size_t>(ropeIndex)].get();
    marrow::Object* up = startPedsNow[static_cast<std::size_t>(info->startPedIndex)].get();
    if (rope != nullptr) {
        // The old pins go before the new one is set, or the new one would go with them. The rope
        // then hangs by its last particle from the start post's object.
        rope->ClearPins();
        rope->PinTo(rope->LastParticle(), *up);
    }
    if (marrow::Object* puff = up->Find("shengtop")) {
        if (auto* effect = puff->Get<marrow::ParticleSystem>()) effect->Play(true);
    }
    LineCtrlPiont* end = GetLineCtrlById(info->startPedIndex);
    if (end != nullptr) {
        std::erase_if(lineCtrls, [end](const marrow::Ref<LineCtrlPiont>& p) { return p.get() == end; });
        end->StartOver();
    }
    info->ReleaseRope();
}

bool BattleMgr::IsAllRopeReleased() const {
    return std::all_of(ropeInfos.begin(), ropeInfos.end(),
                       [](const marrow::Ref<RopeInfo>& i) { return !i || i->IsOver(); });
}

// Decides the level's end from the event in pos. A win by moves takes two calls: stepDown with
// every rope over turns Playing into PreOver, then ropeReleased turns that into Over and pays out.
// state refers to BlackBoard itself, so writing it changes the shared state.
void BattleMgr::CheckGameOver(const std::string& pos) {
    BattleState& state = BlackBoard::BattleStateNow;
    LevelMgr* level = LevelMgr::Instance();
    const bool challenge = level != nullptr && level->levelMode == 1;
    if (pos == "ropeReleased") {
        // Several ropes can finish one after another. The first call that wins sets Over and later
        // ones stop here, so the rewards are given once.
        if (state == BattleState::Over) return;
        // Ropes still on the board hold back the win, except in PreOver or on a skipped level.
        if (state != BattleState::PreOver && !IsAllRopeReleased() && !BlackBoard::IsJumpLevel) return;
        state = BattleState::Over;
        Tools::AnalyticsManager::OnLevelFinish(AnalyticLevelId(), "");
        for (const auto& vfx : succVfxs) {
            if (vfx) vfx->Play(true);
        }
        Play("Coin");
        if (challenge) {
            WinChallenge();
        } else {
            WinNormal();
        }
        return;
    }
    if (state != BattleState::Playing) return;
    if (pos == "stepDown") {
        // Tested before the steps, so freeing the last rope with the last step is a win.
        if (IsAllRopeReleased()) {
            state = BattleState::PreOver;
            return;
        }
        // A MaxStep of 0 or less means no step limit. With a limit of 20, the loss comes on the
        // call that finds StepLeft at 0.
        if (BlackBoard::MaxStep <= 0 || BlackBoard::StepLeft != 0) return;
        Tools::AnalyticsManager::OnLevelFailed(AnalyticLevelId(), "");
        if (challenge) {
            FailChallenge();
            return;
        }
        AnalyticsUtil::UploadStep("fail");
        AnalyticsUtil::LevelAnalytics("failed");
        marrow::LogInfo("=========FAIL==============");
        state = BattleState::Over;
        Play("Fail");
        AdMgr* ads = AdMgr::Instance();
        const bool hasVideo = ads != nullptr && ads->HasVideo();
        if (Ui() != nullptr) {
            if (hasVideo) {
                Ui()->OpenWindow(UIPageId::AddStep);
            } else {
                Ui()->OpenDialog(UIPageId::SettlementFail);
            }
        }
    } else if (pos == "time") {
        // Time ends only a challenge of mode 1. level is not null here, because challenge is true
        // only with a level.
        if (challenge && level->challengeMode == 1) {
            Tools::AnalyticsManager::OnLevelFailed(AnalyticLevelId(), "");
            FailChallenge();
        }
    }
}

// Runs after CheckGameOver has set Over. The record is changed first and saved in SettleStars at
// the end.
void BattleMgr::WinNormal() {
    marrow::LogInfo("=========SUCC==============");
    LevelMgr* level = LevelMgr::Instance();
    RecordMgr* record = RecordMgr::Instance();
    if (level != nullptr && record != nullptr) record->Record().Level().SetMaxLevel(level->levelIndex + 1);
    Tools::AnalyticsManager::OnUnlockLevel(AnalyticLevelId(), "");
    if (level != nullptr) AnalyticsUtil::OnLevelSucc(level->levelIndex);
    AnalyticsUtil::UploadStep("finish");
    AnalyticsUtil::LevelAnalytics("success");
    CheckNewChallengeLevel();
    SettleStars();
}

void BattleMgr::WinChallenge() {
    marrow::LogInfo("=========CHALLENGE SUCC==============");
    StartRoutine(OpenPageDelay(kChallengePageDelay, static_cast<int>(UIPageId::ChallengeSettlement)));
    LevelMgr* level = LevelMgr::Instance();
    RecordMgr* record = RecordMgr::Instance();
    GameConfigMgr* config = GameConfigMgr::Instance();
    if (level == nullptr || record == nullptr || config == nullptr) return;
    LevelData* data = config->GetLevelDataChallenge(level->levelIndex);
    ChallengeInfo& info = record->Record().Challenge().GetChallengeInfo(level->levelIndex);
    // The old state is read before SetFinish changes the entry, so a level already won pays no
    // gold again.
    if (info.state != ChallengeInfo::kWon) {
        Tools::AnalyticsManager::OnUnlockLevel(AnalyticLevelId(), "");
        BlackBoard::ChallengeFirstWin = true;
        if (data != nullptr) record->Record().Account().AddGold(data->reward);
    }
    info.SetFinish(true);
    // The record keeps the best win: a slower or longer win leaves it as it was.
    if (level->challengeMode == 1) {
        // A started second counts as a whole one: 60 s with 17.5 left is 42.5 s, kept as 43 unless
        // a smaller time is stored.
        info.bestTime =
            BestOf(info.bestTime, static_cast<int>(std::ceil(BlackBoard::MaxTime - BlackBoard::TimeLeft)));
    } else {
        info.bestStep = BestOf(info.bestStep, BlackBoard::MaxStep - BlackBoard::StepLeft);
    }
    record->Save();
    OnChallengeEnd();
}

void BattleMgr::OnChallengeEnd() {
    if (AudioMgr* audio = AudioMgr::Instance())
        audio->PlayMusic(RandomUtil::RandomInt(0, 1) == 0 ? "Main" : "Main1");
}

// Sets Over itself, because CheckGameOver leaves the state of a lost challenge to this method.
void BattleMgr::FailChallenge() {
    marrow::LogInfo("=========CHALLENGE FAIL==============");
    BlackBoard::BattleStateNow = BattleState::Over;
    Play("Fail");
    StartRoutine(OpenPageDelay(kChallengePageDelay, static_cast<int>(UIPageId::ChallengeSettlementFail)));
    LevelMgr* level = LevelMgr::Instance();
    RecordMgr* record = RecordMgr::Instance();
    if (level != nullptr && record != nullptr) {
        record->Record().Challenge().GetChallengeInfo(level->levelIndex).SetFinish(false);
        record->Save();
    }
    OnChallengeEnd();
}

void BattleMgr::CheckNewChallengeLevel() {
    GameConfigMgr* config = GameConfigMgr::Instance();
    RecordMgr* record = RecordMgr::Instance();
    if (config == nullptr || record == nullptr) return;
    const int levelNow = record->Record().Level().levelNow;
    // Ids start at 1 and include the last. Each id that passes overwrites the one before, so the
    // highest stays; with none, NewChallengeLevel keeps its value.
    for (int id = 1; id <= config->config.LEVEL_COUNT_CHALLENGE; ++id) {
        if (record->Record().Challenge().GetChallengeInfo(id).CheckUnlock(levelNow))
            BlackBoard::NewChallengeLevel = id;
    }
}

void BattleMgr::SettleStars() {
    LevelMgr* level = LevelMgr::Instance();
    RecordMgr* record = RecordMgr::Instance();
    GameConfigMgr* config = GameConfigMgr::Instance();
    const int stars = WinStars(BlackBoard::StepLeft, BlackBoard::MaxStarLeftStep, BlackBoard::IsJumpLevel);
    BlackBoard::SettleStars = stars;
    if (record != nullptr && level != nullptr) {
        BlackBoard::SettleStarsNewAdd = record->Record().Level().SetMaxStar(level->levelIndex - 1, stars);
        record->Save();
    }
    // Gold follows what SetMaxStar returned, not the stars of this win: 2 at 10 gold each gives
    // 20. The cast makes the product 64 bits wide, and without a config it is 0.
    BlackBoard::GoldInLevel = static_cast<std::int64_t>(BlackBoard::SettleStarsNewAdd) *
                              (config != nullptr ? config->config.LEVEL_STAR_GOLD : 0);
    if (Ui() == nullptr) return;
    if (BlackBoard::IsJumpLevel) {
        Ui()->Close(UIPageId::Battle);
        Ui()->OpenWindow(UIPageId::Settlement);
    } else {
        Ui()->SendMsg("StartCountDownStep");
    }
}

void BattleMgr::OnRopeReleased(int startPedIndex) {
    if (startPedIndex >= 0 && startPedIndex < static_cast<int>(startPedsNow.size()) &&
        startPedsNow[static_cast<std::size_t>(startPedIndex)]) {
        if (auto* joint =
                startPedsNow[static_cast<std::size_t>(startPedIndex)]->parent()->Get<JointSystemUpPoint>())
            joint->ChangeState(2);
    }
    CheckGameOver("ropeReleased");
    if (BlackBoard::BattleStateNow == BattleState::UsingItem) {
        // The scissors choice ends: the highlight goes with it.
        HighLightRopes(false);
        // Playing has to be set before CheckRopeOk, which returns at once in any other state. The
        // rope just released may have been holding others, and no move has come to have them
        // judged.
        BlackBoard::BattleStateNow = BattleState::Playing;
        CheckRopeOk();
    }
}

// Brings a level lost by steps back into play: Over becomes Playing, and StepLeft 0 with a number
// of 5 becomes 5.
void BattleMgr::AddStep(int number) {
    BlackBoard::BattleStateNow = BattleState::Playing;
    BlackBoard::StepLeft += number;
    BlackBoard::AddStepTimes += 1;
    if (Ui() != nullptr) {
        Ui()->Close(UIPageId::AddStep);
        Ui()->SendMsg("OnAddStep");
    }
}

void BattleMgr::JumpLevel() {
    // Skipping a tutorial's level ends its tutorial for good.
    const LevelMgr* level = LevelMgr::Instance();
    if (level != nullptr && (level->levelIndex == 1 || level->levelIndex == 2)) {
        if (GuideMgr* guide = GuideMgr::Instance()) guide->GuideOver();
    }
    // The flag must be up before the call: CheckGameOver then accepts the win with ropes left, and
    // WinStars gives 3.
    BlackBoard::IsJumpLevel = true;
    CheckGameOver("ropeReleased");
}

void BattleMgr::TimeOverLevel() {
    CheckGameOver("time");
}

marrow::Routine BattleMgr::OverVibrate() {
    co_await marrow::Seconds(0.15);
    Messenger::Broadcast(GameEvent::VIBRATE);
    co_await marrow::Seconds(0.05);
    Messenger::Broadcast(GameEvent::VIBRATE);
}

marrow::Routine BattleMgr::OpenPageDelay(float time, int page) {
    co_await marrow::Seconds(time);
    // Looked up after the wait, since the page manager may have gone in the meantime.
    if (Ui() == nullptr) co_return;
    Ui()->Close(UIPageId::Battle);
    Ui()->OpenWindow(static_cast<UIPageId>(page));
}

// ---- Touch ----

Ped* BattleMgr::GetNearlestPed(LineCtrlPiont* lcp) const {
    marrow::Camera* camera = mainCamera ? mainCamera.get() : marrow::Camera::main();
    if (camera == nullptr || lcp == nullptr) return nullptr;
    // screen.z is the rope end's depth. Giving the pointer the same depth puts the finger's world
    // point level with the rope end as the camera sees it, so its Z can be compared with the pegs.
    const glm::vec3 screen = camera->WorldToScreenPoint(lcp->transform().position());
    glm::vec2 pointer = marrow::Engine::Current().input().pointer;
    pointer.x = std::clamp(pointer.x, 0.0f, camera->pixelRect().z);
    const float fingerZ = camera->ScreenToWorldPoint({pointer.x, pointer.y, screen.z}).z;
    Ped* best = nullptr;
    float bestDistance = 99999;
    for (const auto& ped : endPeds) {
        if (!ped || !ped->IsEmpty() || ped->isHide) continue;
        const float d = std::abs(ped->transform().position().z - fingerZ);
        // Only Z counts. With the finger at 0.30, free pegs at 0 and 0.38 are 0.30 and 0.08 away,
        // so the second wins. On a tie the earlier peg stays, and with no free visible peg the
        // result is null.
        if (d < bestDistance) {
            bestDistance = d;
            best = ped.get();
        }
    }
    return best;
}

}  // namespace Morvane
