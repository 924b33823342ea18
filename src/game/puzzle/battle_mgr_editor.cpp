// The board's side of the level editor: the move log shown on the editor page, the scramble
// generator, the replay of a level's stored moves and taking a solved layout as the level's own.
// Generator and replay are event chains: each automatic move starts when the previous one has
// landed ("GenNextLevelStep" or "DoNextStep" from the touch handler), so one is in flight at most.
#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/log.h"
#include "game/core/game_event.h"
#include "game/core/messenger.h"
#include "game/core/random_util.h"
#include "game/data/black_board.h"
#include "game/data/game_config_mgr.h"
#include "game/data/level_data.h"
#include "game/puzzle/battle_mgr.h"
#include "game/puzzle/editor_rules.h"
#include "game/puzzle/level_mgr.h"
#include "game/puzzle/line_ctrl_piont.h"
#include "game/puzzle/ped.h"
#include "game/ui/ui_event.h"
#include "game/ui/ui_mgr.h"

namespace Morvane {
namespace {

bool EditorMode() {
    const GameConfigMgr* config = GameConfigMgr::Instance();
    return config != nullptr && config->config.GAME_EDITOR_MODE;
}

LevelData* CurrentLevelData() {
    GameConfigMgr* config = GameConfigMgr::Instance();
    const LevelMgr* level = LevelMgr::Instance();
    if (config == nullptr || level == nullptr) return nullptr;
    return config->GetLevelData(level->levelIndex, level->levelMode);
}

}  // namespace

void BattleMgr::ListenEditor(bool add) {
    auto on = [add](std::string_view name, auto handler) {
        if (add) {
            Messenger::AddListener(name, handler);
        } else {
            Messenger::RemoveListener(name, handler);
        }
    };
    on(GameEvent::RESET_LEVEL_STEP, Bind(this, &BattleMgr::ResetLevelStep));
    on(GameEvent::SAVE_LEVEL_STEP, Bind(this, &BattleMgr::SaveLevelStep));
    on(GameEvent::DO_LEVEL_STEP, Bind(this, &BattleMgr::DoLevelStep));
    on(GameEvent::DO_NEXT_STEP, Bind(this, &BattleMgr::DoNextRecord));
    on(GameEvent::GEN_LEVEL_STEP, Bind(this, &BattleMgr::GenLevelStep));
    on(GameEvent::GEN_NEXT_LEVEL_STEP, Bind(this, &BattleMgr::GenNextLevelStep));
    on(GameEvent::APPLY_LEVEL_STARTSENDS, Bind(this, &BattleMgr::ApplyLevelStartEnds));
}

void BattleMgr::UpdateGenLevelUI() {
    UIMgr* ui = UIMgr::Instance();
    if (ui != nullptr && EditorMode()) {
        if (const LevelData* data = CurrentLevelData())
            ui->SendMsg(UIEvent::ON_LOG_STEP_RESET, RopeLayoutText(data->GetStarts(), data->GetEnds()));
    }
    UpdateUIStep();
}

// ---- The scramble generator ----

void BattleMgr::GenLevelStep(int minStep) {
    if (!EditorMode()) return;
    genStepMin = std::clamp(minStep, kGenStepMin, kGenStepMax);
    genStepCount = 0;
    BlackBoard::IsGenLevel = true;
    GenNextLevelStep();
}

void BattleMgr::GenNextLevelStep() {
    // A board rebuild clears the flag and so ends the chain.
    if (!EditorMode() || !BlackBoard::IsGenLevel) return;
    if (genStepCount >= genStepMin && GetRopeOkList().empty()) {
        BlackBoard::IsGenLevel = false;
        marrow::LogInfo(" GenLevelStep over after {} moves ", genStepCount);
        return;
    }
    std::vector<bool> occupied;
    for (std::size_t b = 0; b < endPeds.size() && b < static_cast<std::size_t>(kGenPegs); ++b)
        occupied.push_back(endPeds[b] && !endPeds[b]->IsEmpty());
    const int lastTarget = steps.empty() ? -1 : steps.back().second;
    const GenCandidates candidates = GenMoveCandidates(occupied, lastTarget);
    if (candidates.origins.empty() || candidates.targets.empty()) {
        // No legal move among the generator's pegs: stop rather than stall the chain.
        BlackBoard::IsGenLevel = false;
        marrow::LogWarning("GenLevelStep: no move on this board ({} origins, {} targets); stopped",
                           candidates.origins.size(), candidates.targets.size());
        return;
    }
    genStepCount += 1;
    const auto pick = [](const std::vector<int>& list) {
        return list[static_cast<std::size_t>(RandomUtil::RandomInt(0, static_cast<int>(list.size()) - 1))];
    };
    const int from = pick(candidates.origins);
    const int to = pick(candidates.targets);
    marrow::LogInfo(" GenNextLevelStep {}, step:{}->{} ", genStepCount, from, to);
    Messenger::Broadcast(GameEvent::AUTO_MOVE_PED, endPeds[static_cast<std::size_t>(from)].get(),
                         endPeds[static_cast<std::size_t>(to)].get());
}

// ---- Replay of the stored moves ----

void BattleMgr::DoLevelStep() {
    if (BlackBoard::IsAutoLevel) return;
    // Moves left by a replay that a rebuild cut short belong to that replay, not to this one.
    autoSteps.clear();
    // The plain layout and fresh ropes are for this rebuild only: a rebuild that cuts the replay
    // short (a jump) sets the level up as stored.
    isDoRecordMode = true;
    ResetLevel();
    isDoRecordMode = false;
    DoRecord();
}

void BattleMgr::DoRecord() {
    if (steps.empty()) {
        BlackBoard::IsAutoLevel = false;
        isDoRecordMode = false;
        return;
    }
    BlackBoard::IsAutoLevel = true;
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) autoSteps.push_back(*it);
    StartRoutine(DoNextRecordDelay());
}

marrow::Routine BattleMgr::DoNextRecordDelay() {
    co_await marrow::Seconds(kReplayStartDelay);
    DoNextRecord();
}

void BattleMgr::DoNextRecord() {
    if (!BlackBoard::IsAutoLevel) {
        // The replay was ended by a rebuild: what it left is not played on the new board.
        autoSteps.clear();
        isDoRecordMode = false;
        return;
    }
    if (autoSteps.empty()) {
        BlackBoard::IsAutoLevel = false;
        isDoRecordMode = false;
        return;
    }
    const auto [from, to] = autoSteps.back();
    autoSteps.pop_back();
    const auto peg = [this](int index) -> Ped* {
        if (index < 0 || index >= static_cast<int>(endPeds.size())) return nullptr;
        return endPeds[static_cast<std::size_t>(index)].get();
    };
    Ped* origin = peg(from);
    Ped* target = peg(to);
    if (origin == nullptr || target == nullptr || origin->IsEmpty() || !target->IsEmpty()) {
        // A stored move that does not fit this board would never land and so stall the replay.
        marrow::LogWarning("DoNextRecord: stored move {}->{} does not fit the board; skipped", from, to);
        DoNextRecord();
        return;
    }
    Messenger::Broadcast(GameEvent::AUTO_MOVE_PED, origin, target);
}

// ---- The solved layout ----

void BattleMgr::ApplyLevelStartEnds() {
    if (steps.empty()) return;
    if (GetRopeOkList().size() != initStarts.size()) return;
    std::vector<int> starts, ends;
    for (std::size_t i = 0; i < endPeds.size(); ++i) {
        const Ped* ped = endPeds[i].get();
        if (ped == nullptr || ped->IsEmpty()) continue;
        starts.push_back(ped->ctrlPoint->startPedIndex + 1);
        ends.push_back(static_cast<int>(i) + 1);
    }
    if (LevelData* data = CurrentLevelData()) data->ClearSteps();
    if (GameConfigMgr* config = GameConfigMgr::Instance()) config->ResetLevelStartEndsByLevel(starts, ends);
    ResetLevel();
}

}  // namespace Morvane
