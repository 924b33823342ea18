// Whole levels played by touches through the playtest driver, on the real assets. The moves come
// from each level's own data, so the tests hold for whatever levels ship.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/host/device.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_resources.h"
#include "engine/rope/rope_collider_component.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "game/core/game_event.h"
#include "game/core/messenger.h"
#include "game/data/config.h"
#include "game/data/game_config_mgr.h"
#include "game/data/item_type.h"
#include "game/data/level_data.h"
#include "game/data/record_mgr.h"
#include "game/puzzle/battle_mgr.h"
#include "game/puzzle/joint_system_up_point.h"
#include "game/puzzle/level_mgr.h"
#include "game/puzzle/line_ctrl_piont.h"
#include "game/puzzle/rope_info.h"
#include "tools/playtest/driver.h"

namespace {

using Json = nlohmann::json;
using Move = std::pair<int, int>;  // (from peg, to peg), from 0

constexpr int kScreenHeight = 1280;  // the driver's default screen

struct Play {
    dunmarrow::playtest::Driver driver{dunmarrow::playtest::Options{}};
    Json Do(const std::string& line) {
        Json reply = Json::parse(driver.Execute(line));
        EXPECT_TRUE(reply["ok"].get<bool>()) << line << ": " << reply.dump();
        return reply;
    }
    Json State() { return Do("state"); }
    void Drag(Move m) { Do("drag " + std::to_string(m.first) + " " + std::to_string(m.second)); }
    void PressAt(glm::vec3 world) {
        const glm::vec3 s = marrow::Camera::main()->WorldToScreenPoint(world);
        Do("press " + std::to_string(std::lround(s.x)) + " " +
           std::to_string(std::lround(kScreenHeight - s.y)));
        Do("release");
    }
};

// The moves that untie a level: it stores the moves that tied it, so the way back is their reverse.
std::vector<Move> Solution(const Morvane::LevelData& level) {
    std::vector<Move> back;
    const auto stored = level.GetSteps();
    for (auto it = stored.rbegin(); it != stored.rend(); ++it) back.emplace_back(it->second, it->first);
    return back;
}

// A move that changes no tangle: a rope end to a free neighbouring peg, crossing nothing.
std::optional<Move> IdleMove(const Json& state) {
    const Json& pegs = state["pegs"];
    for (int to = 0; to < static_cast<int>(pegs.size()); ++to) {
        if (pegs[to]["hidden"].get<bool>() || !pegs[to]["post"].is_null()) continue;
        for (int from : {to - 1, to + 1}) {
            if (from >= 0 && from < static_cast<int>(pegs.size()) && !pegs[from]["hidden"].get<bool>() &&
                !pegs[from]["post"].is_null())
                return Move{from, to};
        }
    }
    return std::nullopt;
}

// The first level whose solution, after an even number of idle moves, takes exactly its last step.
int LevelWonOnItsLastStep() {
    Morvane::GameConfigMgr* config = Morvane::GameConfigMgr::Instance();
    for (int i = 1; i <= static_cast<int>(config->LeveDatas.size()); ++i) {
        const Morvane::LevelData& level = *config->LeveDatas[static_cast<std::size_t>(i - 1)];
        const int spare = level.maxStep - static_cast<int>(Solution(level).size());
        if (level.maxStep > 0 && spare >= 0 && spare % 2 == 0) return i;
    }
    return 0;
}

TEST(BoardPlay, ATiedLevelIsWonOnItsLastStepOrLost) {
    struct Case {
        const char* name;
        bool solve;  // false: only idle moves, until the steps run out
        bool spendSpareFirst;
    };
    const Case cases[] = {
        {"solved with every spare step spent first", true, true},
        {"solved at once", true, false},
        {"steps run out", false, false},
    };
    for (const Case& c : cases) {
        Play play;
        play.Do("wait 0.1");
        const int index = LevelWonOnItsLastStep();
        ASSERT_GT(index, 0) << "no level can be won on its last step";
        play.Do("level " + std::to_string(index) + " 0");
        const Morvane::LevelData& level = *Morvane::GameConfigMgr::Instance()->GetLevelData(index, 0);
        const std::vector<Move> solution = Solution(level);
        const int idle = c.solve ? (c.spendSpareFirst ? level.maxStep - static_cast<int>(solution.size()) : 0)
                                 : level.maxStep;
        // Idle moves in pairs, there and back, so the solution still starts from the tied layout.
        std::optional<Move> last;
        for (int k = 0; k < idle; ++k) {
            last = k % 2 == 1 ? Move{last->second, last->first} : IdleMove(play.State());
            ASSERT_TRUE(last) << c.name;
            play.Drag(*last);
        }
        int used = idle;
        if (c.solve) {
            // A rope freed early takes its rope end away: its later moves are not needed.
            for (const Move& m : solution) {
                if (play.State()["pegs"][m.first]["post"].is_null()) continue;
                play.Drag(m);
                ++used;
            }
        }
        play.Do("wait 2.5");
        const Json state = play.State();
        EXPECT_EQ(state["battle"], "Over") << c.name;
        EXPECT_EQ(state["stepLeft"], level.maxStep - used) << c.name;
        EXPECT_EQ(state["levelNow"], c.solve ? index + 1 : 1) << c.name;
        if (c.solve) {
            // A win on the last step is a win, with the one star of no step left.
            if (used == level.maxStep) {
                EXPECT_EQ(state["stars"], 1) << c.name;
            }
            EXPECT_GE(state["stars"].get<int>(), 1) << c.name;
        } else {
            EXPECT_EQ(state["stars"], 0) << c.name;
            int ropesLeft = 0;
            for (const Json& rope : state["ropes"]) ropesLeft += rope["state"] == "Inited" ? 1 : 0;
            EXPECT_GT(ropesLeft, 1) << c.name;
        }
    }
}

TEST(BoardPlay, TapTapMovesARopeEndAndNoPegHoldsTwo) {
    Play play;
    play.Do("level 3 0");
    Json state = play.State();
    const auto move = IdleMove(state);
    ASSERT_TRUE(move);
    const auto [from, to] = *move;
    const Json post = state["pegs"][from]["post"];
    const auto at = [&](int peg) {
        const Json& s = state["pegs"][peg]["screen"];
        return std::to_string(s[0].get<int>()) + " " + std::to_string(s[1].get<int>());
    };
    // Lift the rope end, ask for the free peg twice during the rise, and tap its own peg during the fall.
    for (int peg : {from, to, to}) {
        play.Do("press " + at(peg));
        play.Do("release");
    }
    play.Do("wait 0.35");
    play.Do("press " + at(from));
    play.Do("release");
    play.Do("wait 1");
    const int ropes = static_cast<int>(state["ropes"].size());
    state = play.State();
    int held = 0;
    for (const Json& peg : state["pegs"]) held += peg["post"].is_null() ? 0 : 1;
    EXPECT_EQ(held, ropes);
    EXPECT_EQ(state["pegs"][to]["post"], post);
    EXPECT_TRUE(state["pegs"][from]["post"].is_null());
    EXPECT_EQ(state["stepLeft"], state["maxStep"].get<int>() - 1);
}

TEST(BoardPlay, MovingARopeEndPulsesTheMachinesVibratorWhileVibrationIsOn) {
    Play play;
    play.Do("level 3 0");
    const Json state = play.State();
    const auto move = IdleMove(state);
    ASSERT_TRUE(move);
    const Json& peg = state["pegs"][move->first]["screen"];
    const std::string at = std::to_string(peg[0].get<int>()) + " " + std::to_string(peg[1].get<int>());
    // The machine's vibrator, replaced at the engine's edge.
    std::vector<int> pulses;
    marrow::Device::SetVibrator([&](int milliseconds) { pulses.push_back(milliseconds); });
    for (const bool on : {true, false}) {
        Morvane::RecordMgr::Instance()->Record().Config().SetVibration(on);
        pulses.clear();
        play.Do("press " + at);
        play.Do("release");
        play.Do("wait 1");
        play.Do("press " + at);  // and put it back
        play.Do("release");
        play.Do("wait 1");
        // One pulse as the rope end lifts, one as it lands.
        const int pulse = Morvane::Record::Config::kVibrationMilliseconds;
        const std::vector<int> expected = on ? std::vector<int>{pulse, pulse} : std::vector<int>{};
        EXPECT_EQ(pulses, expected) << on;
    }
    marrow::Device::SetVibrator(nullptr);
}

TEST(BoardPlay, ALevelWithoutDataLeavesTheGameAsItWas) {
    Play play;
    play.Do("level 1 0");
    const Json reply = Json::parse(play.driver.Execute("level 0 0"));
    EXPECT_FALSE(reply["ok"].get<bool>());
    const Json state = play.State();
    EXPECT_EQ(state["level"], 1);
    EXPECT_EQ(state["battle"], "Playing");
    EXPECT_EQ(state["pages"], Json::array({"Battle"}));
}

// The level flow names the map as its scene once the map has loaded, not while it loads; a level
// asked for in the meantime is the one that shows, even when its scene is the one the map replaces.
TEST(BoardPlay, TheMapBecomesTheSceneWhenItHasLoaded) {
    for (const bool levelWhileLoading : {false, true}) {
        SCOPED_TRACE(levelWhileLoading);
        Play play;
        play.Do("level 1 0");
        const Morvane::LevelMgr& flow = *Morvane::LevelMgr::Instance();
        ASSERT_EQ(flow.sceneId, "level1");
        Messenger::Broadcast(Morvane::GameEvent::LOAD_MAP, true);
        EXPECT_EQ(flow.sceneId, "level1");
        EXPECT_EQ(play.State()["scene"], "level1");
        if (levelWhileLoading) Messenger::Broadcast(Morvane::GameEvent::LOAD_LEVEL, 2, 0);
        play.Do("wait 3");
        const Json state = play.State();
        const std::string scene = levelWhileLoading ? "level1" : "Map";
        EXPECT_EQ(state["scene"], scene);
        EXPECT_EQ(flow.sceneId, scene);
        EXPECT_EQ(state["pages"].back(), levelWhileLoading ? "Battle" : "Map");
        if (levelWhileLoading) {
            EXPECT_EQ(state["level"], 2);
            EXPECT_EQ(state["battle"], "Playing");
            EXPECT_FALSE(state["pegs"].empty());
        }
    }
}

// Rope r, the knob of its rope end and the joint of its post share the collision phase r + 1: the
// rope passes through its own knob and joint and bounces off every other. A freed rope's knob lets
// go of the others at once.
TEST(BoardPlay, EachRopeSharesItsPhaseWithItsKnobAndJointOnly) {
    Play play;
    play.Do("wait 0.1");
    play.Do("level 3 0");
    auto* board = marrow::Engine::Current().FindFirst<Morvane::BattleMgr>();
    ASSERT_NE(board, nullptr);
    ASSERT_GE(board->ropes.size(), 2u);
    auto knobOf = [](Morvane::LineCtrlPiont& end) {
        return end.object().Get<marrow::RopeColliderComponent>();
    };
    for (std::size_t r = 0; r < board->ropes.size(); ++r) {
        SCOPED_TRACE("rope " + std::to_string(r));
        const int phase = static_cast<int>(r) + 1;
        EXPECT_EQ(board->ropes[r]->phase, phase);
        const int post = board->ropeInfos[r]->startPedIndex;
        auto* joint =
            board->startPedsNow[static_cast<std::size_t>(post)]->Get<marrow::RopeColliderComponent>();
        ASSERT_NE(joint, nullptr);
        EXPECT_TRUE(joint->isActiveAndEnabled());
        EXPECT_EQ(joint->phase, phase);
        Morvane::LineCtrlPiont* end = board->GetLineCtrlById(post);
        ASSERT_NE(end, nullptr);
        ASSERT_NE(knobOf(*end), nullptr);
        EXPECT_TRUE(knobOf(*end)->isActiveAndEnabled());
        EXPECT_EQ(knobOf(*end)->phase, phase);
    }
    Morvane::LineCtrlPiont* freed = board->GetLineCtrlById(board->ropeInfos[0]->startPedIndex);
    board->ReleaseRope(0);
    EXPECT_FALSE(knobOf(*freed)->isActiveAndEnabled());
    EXPECT_TRUE(knobOf(*board->GetLineCtrlById(board->ropeInfos[1]->startPedIndex))->isActiveAndEnabled());
}

// The board dresses each rope end with its colour's idle material alone (no lifted or finished
// one), so the knob keeps its look when lifted and when its rope is freed.
TEST(BoardPlay, ARopeEndKeepsItsIdleLookWhenLiftedAndFreed) {
    Play play;
    play.Do("wait 0.1");
    play.Do("level 3 0");
    auto* board = marrow::Engine::Current().FindFirst<Morvane::BattleMgr>();
    ASSERT_NE(board, nullptr);
    const Json state = play.State();
    int peg = 0;
    while (state["pegs"][peg]["post"].is_null()) ++peg;
    Morvane::LineCtrlPiont* end =
        board->GetLineCtrlById(state["pegs"][peg]["post"].get<int>() - 1);  // posts from 1
    ASSERT_NE(end, nullptr);
    int rope = 0;
    while (board->ropeInfos[static_cast<std::size_t>(rope)]->startPedIndex != end->startPedIndex) ++rope;
    const auto& skins = Morvane::GameConfigMgr::Instance()->dressingConfig2.ctrlPiontMaterials;
    const int equipped = Morvane::RecordMgr::Instance()->Record().Store().GetEquip(2);
    const auto idle = marrow::RenderResources::Get().MaterialAt(
        "materials/" + skins[static_cast<std::size_t>(equipped)]
                           .singleDressingData[static_cast<std::size_t>(board->GetRopeMaterialIndex(rope))]
                           .idleMaterial);
    auto* knob = end->object().Find("niukou")->Get<marrow::MeshRenderer>();
    EXPECT_EQ(knob->sharedMaterial, idle) << "resting";
    const Json& at = state["pegs"][peg]["screen"];
    play.Do("press " + std::to_string(at[0].get<int>()) + " " + std::to_string(at[1].get<int>()));
    play.Do("release");
    play.Do("wait 0.5");
    EXPECT_EQ(end->state, Morvane::LineCtrlPiont::State::UpIdle);
    EXPECT_EQ(knob->sharedMaterial, idle) << "lifted";
    board->ReleaseRope(rope);
    EXPECT_EQ(end->state, Morvane::LineCtrlPiont::State::Destroy);
    EXPECT_EQ(knob->sharedMaterial, idle) << "freed";
}

// A resting joint shows itself and the cord wound about it, both in its rope's material; once its
// rope is freed they give way to the spinner.
TEST(BoardPlay, AJointWearsItsRopeUntilTheRopeIsFreed) {
    Play play;
    play.Do("wait 0.1");
    play.Do("level 3 0");
    auto* board = marrow::Engine::Current().FindFirst<Morvane::BattleMgr>();
    ASSERT_NE(board, nullptr);
    const int post = board->ropeInfos[0]->startPedIndex;
    auto* joint =
        board->startPedsNow[static_cast<std::size_t>(post)]->parent()->Get<Morvane::JointSystemUpPoint>();
    ASSERT_NE(joint, nullptr);
    ASSERT_TRUE(joint->upRopeIdleMeshRender1);
    ASSERT_TRUE(joint->upRopeIdleMeshRender2);
    for (auto* idle : {joint->upRopeIdleMeshRender1.get(), joint->upRopeIdleMeshRender2.get()}) {
        EXPECT_TRUE(idle->object().activeInHierarchy());
        EXPECT_EQ(idle->sharedMaterial, board->GetRopeMaterial(0));
    }
    board->ReleaseRopeByIndexList({0});
    EXPECT_EQ(joint->state, 1);
    EXPECT_FALSE(joint->upRopeIdleMeshRender2->object().activeInHierarchy());
    EXPECT_TRUE(joint->upRopeOver->activeInHierarchy());
}

// The dress store's poses: the rope, background and rope end tabs (Store1) show the whole board,
// bar to pegs, between the store's title row and its tabs; the post tab (Store3) shows the bar there.
TEST(BoardPlay, TheStorePosesShowTheBoardBetweenTitleAndPanel) {
    Play play;
    play.Do("wait 4");
    play.Do("open Store");
    play.Do("wait 1");
    auto bounds = [&](const Json& state) {
        int title = 0, panel = kScreenHeight;
        for (const Json& c : state["controls"]) {
            const std::string path = c["path"];
            const int y = c["screen"][1], h = c["size"][1];
            if (path.ends_with("btnClose")) title = y + h / 2;
            if (path.find("btnDressMode") != std::string::npos) panel = std::min(panel, y - h / 2);
        }
        return std::pair{title, panel};
    };
    auto barY = [] {
        auto* board = marrow::Engine::Current().FindFirst<Morvane::BattleMgr>();
        const glm::vec3 s = marrow::Camera::main()->WorldToScreenPoint(board->stick->transform().position());
        return kScreenHeight - static_cast<int>(s.y);
    };
    Json state = play.State();
    auto [title, panel] = bounds(state);
    ASSERT_LT(title, panel);
    EXPECT_GT(barY(), title) << "Store1";
    for (const Json& peg : state["pegs"]) EXPECT_LT(peg["screen"][1].get<int>(), panel) << "Store1";
    play.Do("tap btnDressMode4");
    play.Do("wait 1");
    state = play.State();
    std::tie(title, panel) = bounds(state);
    EXPECT_GT(barY(), title) << "Store3";
    EXPECT_LT(barY(), panel) << "Store3";
}

// The items as a player uses them: one of each owned, taken by a tap on the item bar.
struct ItemPlay : Play {
    ItemPlay() {
        Do("wait 0.1");
        auto& items = Morvane::RecordMgr::Instance()->Record().Item();
        for (auto type : {Morvane::ItemType::Scissors, Morvane::ItemType::EndPed, Morvane::ItemType::Undo})
            items.AddItemCount(type, 1);
        Do("level 3 0");
    }
    int Owned(Morvane::ItemType type) {
        return Morvane::RecordMgr::Instance()->Record().Item().GetItemCount(type);
    }
};

TEST(BoardPlay, UndoFromTheItemBarTakesTheLastMoveBack) {
    ItemPlay play;
    Json state = play.State();
    const auto move = IdleMove(state);
    ASSERT_TRUE(move);
    const Json post = state["pegs"][move->first]["post"];
    play.Drag(*move);
    play.Do("wait 0.5");  // the bar enables the undo once the move has landed
    play.Do("tap item2/btnItem");
    play.Do("wait 1.5");
    state = play.State();
    EXPECT_EQ(state["pegs"][move->first]["post"], post);
    EXPECT_TRUE(state["pegs"][move->second]["post"].is_null());
    EXPECT_EQ(state["stepLeft"], state["maxStep"]);
    EXPECT_EQ(play.Owned(Morvane::ItemType::Undo), 0);
}

// A rope end lifted after a move and set back on its own peg is no new step: the lift took the undo
// away, and setting it back does not give it back.
TEST(BoardPlay, ARopeEndSetBackOnItsPegDoesNotBringTheUndoBack) {
    ItemPlay play;
    Json state = play.State();
    const auto move = IdleMove(state);
    ASSERT_TRUE(move);
    play.Drag(*move);
    play.Do("wait 0.5");
    const Json& s = state["pegs"][move->second]["screen"];
    const std::string at = std::to_string(s[0].get<int>()) + " " + std::to_string(s[1].get<int>());
    for (int i = 0; i < 2; ++i) {  // lift, then set down on the same peg
        play.Do("press " + at);
        play.Do("release");
        play.Do("wait 0.6");
    }
    play.Do("wait 0.5");
    const Json before = play.State();
    EXPECT_EQ(before["stepLeft"].get<int>(), state["maxStep"].get<int>() - 1);
    // The bar shows the undo as unavailable; a tap on it, if the driver lets one through, changes nothing.
    const Json tap = Json::parse(play.driver.Execute("tap item2/btnItem"));
    play.Do("wait 1.5");
    const Json after = play.State();
    EXPECT_FALSE(tap["ok"].get<bool>()) << tap.dump();
    EXPECT_EQ(after["pegs"], before["pegs"]);
    EXPECT_EQ(after["stepLeft"], before["stepLeft"]);
    EXPECT_EQ(play.Owned(Morvane::ItemType::Undo), 1);
}

TEST(BoardPlay, TheExtraPegFromTheItemBarShowsTheSixthPeg) {
    ItemPlay play;
    play.Do("tap item1/btnItem");
    play.Do("wait 1");
    Json state = play.State();
    const Json& pegs = state["pegs"];
    ASSERT_EQ(pegs.size(), 6u);
    for (const Json& peg : pegs) EXPECT_FALSE(peg["hidden"].get<bool>());
    // The spread row is symmetric about the middle of the screen.
    EXPECT_NEAR(pegs[0]["screen"][0].get<int>() + pegs[5]["screen"][0].get<int>(), 720, 4);
    EXPECT_EQ(play.Owned(Morvane::ItemType::EndPed), 0);
    // The rope end nearest the new peg can go there: nothing lies between them.
    int last = 4;
    while (pegs[last]["post"].is_null()) --last;
    const Json post = pegs[last]["post"];
    play.Drag({last, 5});
    EXPECT_EQ(play.State()["pegs"][5]["post"], post);
}

TEST(BoardPlay, ScissorsFromTheItemBarCutTheRopePressed) {
    ItemPlay play;
    play.Do("tap item0/btnItem");
    play.Do("wait 0.1");
    Json state = play.State();
    EXPECT_EQ(state["battle"], "UsingItem");
    auto* board = marrow::Engine::Current().FindFirst<Morvane::BattleMgr>();
    ASSERT_NE(board, nullptr);
    // The ropes in play are outlined: size 12 in green while the scissors are chosen, 5 in black at rest.
    auto outline = [board](std::size_t r) {
        const marrow::Material& m = *board->ropes[r]->object().Get<marrow::MeshRenderer>()->material();
        return std::pair{m.GetFloat("_OutlineSize"), m.GetColor("_OutlineColor")};
    };
    for (std::size_t r = 0; r < board->ropes.size(); ++r) {
        EXPECT_EQ(outline(r).first, 12) << "rope " << r;
        EXPECT_GT(outline(r).second.y, 0.9f) << "rope " << r;
        EXPECT_LT(outline(r).second.x, 0.5f) << "rope " << r;
    }
    // A tap beside every rope keeps the scissors chosen.
    play.PressAt({0.15f, 0.1f, -1.15f});
    EXPECT_EQ(play.State()["battle"], "UsingItem");
    // Near its rope end, where no other rope crosses it.
    const int cut = 1;
    const Json& p = state["ropes"][cut]["points"][3];
    play.PressAt({p[0].get<float>(), p[1].get<float>(), p[2].get<float>()});
    // Its post puffs as the rope lets go of its rope end.
    marrow::Object* up =
        board->startPedsNow[static_cast<std::size_t>(board->ropeInfos[cut]->startPedIndex)].get();
    marrow::Object* puff = up->Find("shengtop");
    ASSERT_NE(puff, nullptr);
    EXPECT_TRUE(puff->Get<marrow::ParticleSystem>()->isPlaying());
    play.Do("wait 1");
    state = play.State();
    EXPECT_EQ(state["battle"], "Playing");
    for (int r = 0; r < static_cast<int>(state["ropes"].size()); ++r)
        EXPECT_EQ(state["ropes"][r]["state"] == "Inited", r != cut) << "rope " << r;
    EXPECT_EQ(state["stepLeft"], state["maxStep"]);
    EXPECT_EQ(play.Owned(Morvane::ItemType::Scissors), 0);
    for (std::size_t r = 0; r < board->ropes.size(); ++r) {
        if (static_cast<int>(r) == cut) continue;
        EXPECT_EQ(outline(r).first, 5) << "rope " << r;
        EXPECT_EQ(outline(r).second, glm::vec4(0, 0, 0, 1)) << "rope " << r;
    }
    // The cut rope's end has played its finish and removed itself.
    EXPECT_EQ(board->lineCtrlContent->children().size(), state["ropes"].size() - 1);
}

}  // namespace
