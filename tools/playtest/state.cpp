/*
 * Builds one JSON snapshot of the running game from the session, the game's singletons, the
 * blackboard and the UI system. ReadState adds its keys from top to bottom, which fixes their
 * order in the reply, and hands the same object to BoardState for the pegs and ropes. A manager
 * that does not exist yet is passed over: its keys are then left out, or stay null or empty. The
 * snapshot itself runs no frame, but it empties the session's problem list, so a second call
 * reports only what was logged in between.
 */
#include "tools/playtest/state.h"

#include <cmath>
#include <string>

#include "engine/canvas/ui_system.h"
#include "engine/rope/rope_component.h"
#include "game/data/black_board.h"
#include "game/data/record_mgr.h"
#include "game/platform/real_name/real_name.h"
#include "game/platform/real_name/real_name_mgr.h"
#include "game/platform/real_name/real_name_ui_page_id.h"
#include "game/puzzle/battle_mgr.h"
#include "game/puzzle/level_mgr.h"
#include "game/puzzle/line_ctrl_piont.h"
#include "game/puzzle/ped.h"
#include "game/puzzle/rope_info.h"
#include "game/ui/ui_mgr.h"
#include "tools/playtest/session.h"

namespace dunmarrow::playtest {
namespace {

using Json = nlohmann::ordered_json;

std::string BattleStateName(Morvane::BattleState state) {
    switch (state) {
        case Morvane::BattleState::Init:
            return "Init";
        case Morvane::BattleState::Playing:
            return "Playing";
        case Morvane::BattleState::UsingItem:
            return "UsingItem";
        case Morvane::BattleState::PreOver:
            return "PreOver";
        case Morvane::BattleState::Over:
            return "Over";
    }
    // Reached only by a value that matches no case. Without a default label, a compiler's switch
    // warning can point out an enumerator added later.
    return "Init";
}

// Keeps three decimals, halves away from zero: 1.23456 becomes 1234.56, then 1235, then 1.235. The
// division is done in double, as a float result would print with stray digits.
double Round3(float v) {
    return std::round(static_cast<double>(v) * 1000) / 1000;
}

// Writes both keys even when there is no board; they are then empty arrays.
void BoardState(const Session& session, Json& state) {
    Json pegs = Json::array();
    Json ropes = Json::array();
    if (Morvane::BattleMgr* board = session.Board()) {
        // Hidden pegs are listed too, so an entry's place in the array is the zero-based index
        // that Session::Drag takes.
        for (const auto& ped : board->endPeds) {
            Json peg = Json::object();
            peg["hidden"] = ped->isHide;
            // Posts are reported from 1, so startPedIndex 0 reads as 1; null means the peg holds
            // no rope end.
            peg["post"] = ped->ctrlPoint ? Json(ped->ctrlPoint->startPedIndex + 1) : Json(nullptr);
            const auto at = session.ScreenOf(ped->transform().position() + glm::vec3(0, 0.1f, 0));
            peg["screen"] = at ? Json::array({std::lround(at->x), std::lround(at->y)}) : Json(nullptr);
            pegs.push_back(peg);
        }
        for (std::size_t r = 0; r < board->ropeInfos.size(); ++r) {
            const Morvane::RopeInfo* info = board->ropeInfos[r].get();
            // An empty slot is skipped, so a rope's place in the reply can differ from r; its post
            // tells which rope it is.
            if (info == nullptr) continue;
            static constexpr const char* kStates[] = {"Inited", "Releasing", "Destroyed"};
            Json rope = Json::object();
            rope["post"] = info->startPedIndex + 1;
            // The names are picked by the state's numeric value, so they must stay in the enum's
            // order and cover each of its values.
            rope["state"] = kStates[static_cast<int>(info->state)];
            Json points = Json::array();
            // Where a finger can touch the rope: a quarter of the way from its end, below the
            // crossings, which mostly lie half way up.
            Json screen = nullptr;
            // Infos and components are paired by index, and the component list may be the shorter
            // one.
            const marrow::RopeComponent* component =
                r < board->ropes.size() ? board->ropes[r].get() : nullptr;
            // A rope that is not loaded or not active keeps empty points and a null screen.
            if (component != nullptr && component->loaded() && component->object().activeInHierarchy()) {
                const auto& positions = component->Positions();
                for (const glm::vec3& p : positions)
                    points.push_back({Round3(p.x), Round3(p.y), Round3(p.z)});
                if (!positions.empty()) {
                    // With 40 points this picks index 10; with fewer than four it picks the first.
                    if (const auto at = session.ScreenOf(positions[positions.size() / 4]))
                        screen = Json::array({std::lround(at->x), std::lround(at->y)});
                }
            }
            rope["points"] = points;
            rope["screen"] = screen;
            ropes.push_back(rope);
        }
    }
    state["pegs"] = pegs;
    state["ropes"] = ropes;
}

}  // namespace

Json ReadState(Session& session) {
    Json state = Json::object();
    state["scene"] = session.engine().activeScene().name();
    Json pages = Json::array();
    if (Morvane::UIMgr* ui = Morvane::UIMgr::Instance()) {
        for (const auto& [id, page] : ui->Pages) {
            if (page && page->object().activeInHierarchy())
                pages.push_back(std::string(Morvane::PageName(id)));
        }
    }
    state["pages"] = pages;
    // The real-name pane on show, or null while that UI is hidden.
    state["realName"] = nullptr;
    if (Morvane::RealNameMgr* realName = Morvane::RealNameMgr::Instance()) {
        const Morvane::UI::RealName* ui = realName->uiScript.get();
        if (ui != nullptr && ui->object().activeInHierarchy()) {
            for (const auto& [paneName, pane] : Morvane::EnumEntries(Morvane::RealNameUIPageId{})) {
                if (pane == ui->shownPane()) state["realName"] = std::string(paneName);
            }
        }
    }
    if (Morvane::RecordMgr* record = Morvane::RecordMgr::Instance()) {
        state["levelNow"] = record->Record().Level().levelNow;
        state["gold"] = record->Record().Account().gold;
    }
    using BB = Morvane::BlackBoard;
    // The blackboard's values are static, so they are written in any scene, with or without a
    // board.
    state["battle"] = BattleStateName(BB::BattleStateNow);
    state["stepLeft"] = BB::StepLeft;
    state["maxStep"] = BB::MaxStep;
    state["maxStarLeftStep"] = BB::MaxStarLeftStep;
    state["timeLeft"] = BB::TimeLeft;
    state["maxTime"] = BB::MaxTime;
    state["stars"] = BB::SettleStars;
    if (const Morvane::LevelMgr* level = Morvane::LevelMgr::Instance()) {
        state["level"] = level->levelIndex;
        state["mode"] = level->levelMode;
    }
    BoardState(session, state);
    Json controls = Json::array();
    for (const marrow::UiControl& control : marrow::UiSystem::Get().ListControls()) {
        // Dropping the UIRoot prefix still gives a name Session::Tap can match, since it compares
        // whole path parts from the end.
        const std::string path = control.canvasName == "UIRoot"
                                     ? control.pathInCanvas
                                     : control.canvasName + "/" + control.pathInCanvas;
        controls.push_back({{"path", path},
                            {"screen", {std::lround(control.screen.x), std::lround(control.screen.y)}},
                            {"size", {std::lround(control.size.x), std::lround(control.size.y)}}});
    }
    state["controls"] = controls;
    state["texts"] = marrow::UiSystem::Get().ListTexts();
    state["objects"] = session.engine().objectCount();
    // Taken after the reads above, so a warning that one of them logs is in this same report.
    state["problems"] = session.TakeProblems();
    return state;
}

}  // namespace dunmarrow::playtest
