/*
 * Builds the puzzle board for a level. Awake collects the scene's pegs, posts and containers and
 * subscribes to the game's events; ResetLevel then clears the old board, has CheckRecord load the
 * level, and ties each rope between a post and a peg. Ropes, rope ends, blueprints and rope infos
 * are parallel lists sharing one rope index, so they must be filled and cleared together. The
 * rope's final shape and pins come a frame later, from the ResetBluePrint routine.
 */
#include "game/puzzle/battle_mgr.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/mesh_renderer.h"
#include "engine/rope/rope_collider_component.h"
#include "engine/scene/engine.h"
#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "game/core/game_event.h"
#include "game/core/messenger.h"
#include "game/data/black_board.h"
#include "game/data/game_config_mgr.h"
#include "game/data/level_data.h"
#include "game/data/record_mgr.h"
#include "game/meta/challenge_pop.h"
#include "game/monetization/analytics_manager.h"
#include "game/monetization/analytics_util.h"
#include "game/puzzle/battle_mgr_lookups.h"
#include "game/puzzle/battle_rules.h"
#include "game/puzzle/camera_mover.h"
#include "game/puzzle/joint_system_up_point.h"
#include "game/puzzle/level_mgr.h"
#include "game/puzzle/level_rules.h"
#include "game/puzzle/line_ctrl_piont.h"
#include "game/puzzle/ped.h"
#include "game/puzzle/rope_info.h"
#include "game/puzzle/rope_renderer.h"
#include "game/ui/ui_mgr.h"

namespace Morvane {
namespace {

// A rope end rests this far above its peg (units).
constexpr float kRestAbovePeg = 0.1f;
// Fresh blueprints: 200 pooled particles of thickness 0.08, short handles along the rope.
constexpr int kFreshPool = 200;
constexpr float kFreshHandle = 0.05f;
// Ropes are drawn a hair thicker than their contact radius (0.06, centre lines at least 0.12
// apart): touching ropes meet at their outlines, so every crossing shows which one lies on top.
constexpr float kRopeTubeRadius = 0.064f;

// The level's number for messages.
std::string LevelName() {
    // Gives "challenge 5" or "level 5" for index 5, depending on the mode, and "?" while there is
    // no level manager.
    const LevelMgr* level = LevelMgr::Instance();
    if (level == nullptr) return "?";
    std::string name = level->levelMode == 1 ? "challenge " : "level ";
    name += std::to_string(level->levelIndex);
    return name;
}

// A rope made on the board (not stored) hangs a little to the side of its post's joint: 0.1 units
// along the post's right axis (world space). A released rope is drawn into the joint itself.
constexpr float kPostPinOffset = 0.1f;
glm::vec3 PostPinOffset(const marrow::Object& start) {
    return kPostPinOffset * start.transform().right();
}

}  // namespace

void BattleMgr::Describe(marrow::Describer<BattleMgr>& d) {
    d.Field("lineCtrlTemplate2", &BattleMgr::lineCtrlTemplate2);
}

// The order of the children matters: a peg's or post's place in its list is what the level data's
// numbers refer to. The lists are emptied first, so a second call does not double them. A
// container that the scene lacks leaves its list empty.
void BattleMgr::FindSceneParts() {
    marrow::Object& self = object();
    ropeSolver = self.Get<marrow::RopeSolverComponent>();
    ropeContent = self.Find("Ropes");
    lineCtrlContent = self.Find("RopeEnds");
    stick = self.Find("Stick");
    background = self.Find("Background");
    // A camera that was already set is kept; the scene's main one is just the fallback.
    if (!mainCamera) mainCamera = marrow::Camera::main();
    succVfxs.clear();
    if (marrow::Object* confetti = self.Find("Confetti")) {
        std::vector<marrow::ParticleSystem*> systems;
        confetti->GetAllInChildren(systems, true);
        for (auto* system : systems) succVfxs.emplace_back(system);
    }
    endPeds.clear();
    if (marrow::Object* pegs = self.Find("Pegs")) {
        for (const auto& child : pegs->children()) {
            if (Ped* ped = child->Get<Ped>()) endPeds.emplace_back(ped);
        }
    }
    jointStartPeds.clear();
    startPeds.clear();
    if (marrow::Object* posts = self.Find("Posts")) {
        for (const auto& child : posts->children()) {
            // Posts with a joint and plain posts are numbered apart. Level data counts along the
            // jointed ones, so a plain post between two of them does not shift their numbers.
            if (child->Get<JointSystemUpPoint>() != nullptr) {
                jointStartPeds.emplace_back(child.get());
            } else {
                startPeds.emplace_back(child.get());
            }
        }
    }
}

void BattleMgr::Awake() {
    // Comes before Listen, so that an event handled right after subscribing finds the lists
    // filled.
    FindSceneParts();
    if (mainCamera && Ui() != nullptr) Ui()->ResetCamera(mainCamera.get());
    Listen(true);
    // Removes the ropes and rope ends that the scene itself came with. The loop takes children
    // from the back and relies on Destroy removing each one from the list at once; otherwise it
    // would not end.
    for (marrow::Object* content : {ropeContent.get(), lineCtrlContent.get()}) {
        if (content == nullptr) continue;
        while (!content->children().empty()) marrow::Object::Destroy(content->children().back().get());
    }
}

void BattleMgr::OnDestroy() {
    Listen(false);
}

// Subscribing and unsubscribing run through the same list, so a handler added here is also removed
// in OnDestroy.
void BattleMgr::Listen(bool add) {
    auto on = [add](std::string_view name, auto handler) {
        if (add) {
            Messenger::AddListener(name, handler);
        } else {
            Messenger::RemoveListener(name, handler);
        }
    };
    on(GameEvent::RESET_LEVEL_BATTLE, Bind(this, &BattleMgr::ResetLevel));
    on(GameEvent::UNDO_LEVEL_STEP, Bind(this, &BattleMgr::UnDoLevelStep));
    on(GameEvent::UNDO_LEVEL_STEP_PLAYER, Bind(this, &BattleMgr::UnDoLevelStepPlayer));
    on(GameEvent::LOG_LEVEL_STEP, Bind(this, &BattleMgr::LogStepLevel));
    on(GameEvent::CHECK_ROPE_OK, Bind(this, &BattleMgr::CheckRopeOk));
    on(GameEvent::ON_ROPE_RELEASED, Bind(this, &BattleMgr::OnRopeReleased));
    on(GameEvent::ON_STEP_OVER, Bind(this, &BattleMgr::OnStepOver));
    on(GameEvent::ON_CHANGE_DRESS, Bind(this, &BattleMgr::OnChangeDress));
    on(GameEvent::ADD_STEP, Bind(this, &BattleMgr::AddStep));
    on(GameEvent::JUMP_LEVEL, Bind(this, &BattleMgr::JumpLevel));
    on(GameEvent::TIME_OVER_LEVEL, Bind(this, &BattleMgr::TimeOverLevel));
    on(GameEvent::ON_ROPE_POINT_START_UP, Bind(this, &BattleMgr::OnRopePointStartUp));
    on(GameEvent::CHANGE_ROPE_MAT, Bind(this, &BattleMgr::ChangeRopeMat));
    on(GameEvent::GET_ENDPEDS, Bind(this, &BattleMgr::GetEndPeds));
    on(GameEvent::SCISSORS_CHOICE_ROPE, Bind(this, &BattleMgr::ScissorsChoiceRope));
    on(GameEvent::ADD_END_PED, Bind(this, &BattleMgr::AddEndPed));
    ListenEditor(add);
}

// ---- Set-up ----

void BattleMgr::ResetLevel() {
    limitMoveZ = {0, 0};
    Messenger::Broadcast(GameEvent::SWITCH_CAMERA, CameraId::Main, 0.0f);
    // Must come before CheckRecord and the rope count below, which write the new level's values to
    // the same board.
    BlackBoard::Reset();
    playerSteps.clear();
    GameConfigMgr* config = GameConfigMgr::Instance();
    const bool editor = config != nullptr && config->config.GAME_EDITOR_MODE;
    if (editor) BlackBoard::BattleStateNow = BattleState::Playing;

    // Must come before CheckRecord: it empties the blueprint list that CheckRecord fills, and in
    // the other order CheckBluePrint would index an empty list.
    ClearObjs();
    Messenger::Broadcast(GameEvent::RESET_TOUCH);
    CheckRecord();

    // Ends up as the up direction of the last peg, which then serves for each rope end; the
    // world's up is the start value.
    glm::vec3 up(0, 1, 0);
    for (std::size_t i = 0; i < endPeds.size(); ++i) {
        Ped* ped = endPeds[i].get();
        // Drops the link to the last round's rope end, whose object ClearObjs has destroyed.
        ped->SetLineCtrlPiont(nullptr);
        // A peg is drawn by its base ("dizuo") alone.
        if (auto* own = ped->object().Get<marrow::MeshRenderer>()) own->SetEnabled(false);
        ped->timeStart = 0;
        // Pegs from index kShownPegs on start hidden but stay in the list, so the numbering does
        // not change.
        ped->SetHide(static_cast<int>(i) >= kShownPegs);
        ped->SetLocalPosZ(PegStartZ(static_cast<int>(i)));
        up = ped->transform().up();
    }
    // The range depends on the number of pegs, hidden ones included, and is symmetric about zero.
    // Each rope end gets a copy of it below.
    const float half = FollowHalfRange(static_cast<int>(endPeds.size()));
    limitMoveZ = {-half, half};

    // Plain posts are switched off and jointed ones on; the loop below then switches off the
    // jointed posts that this level does not use.
    for (const auto& post : startPeds) {
        if (post) post->SetActive(false);
    }
    for (const auto& post : jointStartPeds) {
        if (post) post->SetActive(true);
    }
    if (stick) stick->SetActive(true);
    startPedsNow.clear();
    for (std::size_t k = 0; k < jointStartPeds.size(); ++k) {
        marrow::Object* post = jointStartPeds[k].get();
        marrow::Object* upPoint = post->Find("UpPoint");
        // One entry is added per jointed post, used or not, even when its UpPoint is missing. That
        // keeps this list's indices equal to those of jointStartPeds.
        startPedsNow.emplace_back(upPoint);
        // The joint shows the post's top; the UpPoint itself draws nothing.
        if (auto* own = upPoint != nullptr ? upPoint->Get<marrow::MeshRenderer>() : nullptr)
            own->SetEnabled(false);
        // The level counts posts from 1 and the list from 0, hence the + 1. With starts 1 and 3,
        // the posts at k = 0 and k = 2 stay active and the one at k = 1 is switched off.
        const bool used =
            std::find(initStarts.begin(), initStarts.end(), static_cast<int>(k) + 1) != initStarts.end();
        post->SetActive(used);
    }
    ResetStartPointMaterial();

    // Builds one rope per pair of numbers, each lowered by 1 to an index: a rope with start 3 and
    // end 5 hangs between startPedsNow[2] and endPeds[4].
    for (std::size_t r = 0; r < initStarts.size(); ++r) {
        const int index = static_cast<int>(r);
        marrow::Object* start = startPedsNow[static_cast<std::size_t>(initStarts[r] - 1)].get();
        Ped* peg = endPeds[static_cast<std::size_t>(initEnds[r] - 1)].get();
        LineCtrlPiont* end = GetLineCtrl(index);
        end->startPedIndex = initStarts[r] - 1;
        end->SetNewPostion(peg->transform().position() + kRestAbovePeg * up);
        // Peg and rope end point to each other, so both sides of the link have to be set together.
        peg->SetLineCtrlPiont(end);
        end->originPed = peg;
        end->limitMoveZ = limitMoveZ;
        marrow::RopeComponent* rope = GetRope(index);
        marrow::Object& infoObject = ropeContent->CreateChild("RopeInfo");
        RopeInfo& info = infoObject.Add<RopeInfo>();
        ropeInfos.emplace_back(&info);
        info.SetRope(rope);
        info.SetStartPedIndex(initStarts[r] - 1);
        // Phases run from 1: the rope with index 0 has phase 1. The rope, its post's collider and
        // its rope end's collider all carry the same number, and no two ropes share one.
        const int phase = index + 1;
        if (auto* c = start->Get<marrow::RopeColliderComponent>()) c->SetPhase(phase);
        if (auto* c = end->object().Get<marrow::RopeColliderComponent>()) c->SetPhase(phase);
        // The joint sits on the parent of the UpPoint and takes the rope's colour, so that post
        // and rope match.
        if (auto* joint = start->parent()->Get<JointSystemUpPoint>()) {
            joint->ChangeMaterial(GetRopeMaterial(index));
            joint->SetOverEffectName(GetRopeMaterialIndex(index));
            joint->ChangeState(0);
        }
        // Needs the rope that GetRope has just put in its slot. It starts a routine, so the rope
        // is not yet pinned when this method returns.
        CheckBluePrint(index, *start, end->object(), phase);
    }

    ResetLineCtrlMaterial();
    BlackBoard::RopeCountInit = BlackBoard::RopeCountLeft = static_cast<int>(initStarts.size());
    UpdateGenLevelUI();

    LevelMgr* level = LevelMgr::Instance();
    RecordMgr* record = RecordMgr::Instance();
    // A challenge that is being introduced opens its pop-up and is not counted as a play;
    // otherwise the play count goes up by one.
    if (level != nullptr && level->levelMode == 1 && record != nullptr) {
        if (BlackBoard::NewChallengeLevel <= 0) {
            record->Record().Challenge().GetChallengeInfo(level->levelIndex).playTimes += 1;
        } else if (Ui() != nullptr) {
            UI::ChallengePop::IntroduceNewChallenge(*Ui());
        }
    }
    // Cleared once used, so that the next reset of the same challenge counts as a play.
    BlackBoard::NewChallengeLevel = 0;

    playStartTime = static_cast<float>(marrow::Time::realtimeSinceStartup());
    Tools::AnalyticsManager::OnLevelStart(AnalyticLevelId(), "");
    AnalyticsUtil::LevelAnalytics("start");
}

// Clears the board in two steps: first the objects, then the lists. The references may already be
// empty, for instance for a rope that was destroyed during play, hence the checks.
void BattleMgr::ClearObjs() {
    for (auto it = succVfxs.rbegin(); it != succVfxs.rend(); ++it) {
        if (*it) (*it)->Stop(true, true);
    }
    for (auto it = ropes.rbegin(); it != ropes.rend(); ++it) {
        if (*it) marrow::Object::Destroy(&(*it)->object());
    }
    for (auto it = lineCtrls.rbegin(); it != lineCtrls.rend(); ++it) {
        if (*it) marrow::Object::Destroy(&(*it)->object());
    }
    for (auto it = ropeInfos.rbegin(); it != ropeInfos.rend(); ++it) {
        if (*it) marrow::Object::Destroy(&(*it)->object());
    }
    // Rope ends already finishing have left the list but may still stand.
    if (lineCtrlContent) {
        while (!lineCtrlContent->children().empty())
            marrow::Object::Destroy(lineCtrlContent->children().back().get());
    }
    // The lists must end up empty: GetLineCtrl decides by list size alone and would otherwise
    // return an old entry in place of a new rope end.
    ropes.clear();
    blueprints.clear();
    lineCtrls.clear();
    ropeInfos.clear();
}

// Loads the level into the init lists, the blueprints and the black board. It appends blueprints,
// so that list must be empty on entry. A missing manager, missing level data or a fault in the
// level throws, at which point the old board is already cleared and no new rope has been made.
void BattleMgr::CheckRecord() {
    steps.clear();
    GameConfigMgr* config = GameConfigMgr::Instance();
    LevelMgr* level = LevelMgr::Instance();
    if (config == nullptr || level == nullptr) throw std::runtime_error("BattleMgr: no level flow");
    LevelData* data = config->GetLevelData(level->levelIndex, level->levelMode);
    if (data == nullptr) throw std::runtime_error(LevelName() + ": no level data");
    // The rules start-up checked every level with, here on this scene's own pegs and posts.
    const BoardShape board{static_cast<int>(endPeds.size()), static_cast<int>(jointStartPeds.size())};
    if (auto fault = FindLevelFault(*data, board))
        throw std::runtime_error(LevelName() + ": " + fault->Describe());
    // Record mode ignores stored blueprints and takes the plain starts and ends, so its ropes are
    // made fresh. The ready starts and ends go with the stored blueprints, so the two sets must
    // not be mixed.
    blueprintsReady = data->isBlueprintsReady && !isDoRecordMode;
    initStarts = blueprintsReady ? data->GetReadyStarts() : data->GetStarts();
    initEnds = blueprintsReady ? data->GetReadyEnds() : data->GetEnds();
    ropeMaterialIndexs = data->GetMaterialIndexs();
    // Adds an entry for each rope even when nothing is stored, so that a rope's index fits this
    // list too. An empty blueprint counts as not generated, which CheckBluePrint tests.
    for (std::size_t r = 0; r < initStarts.size(); ++r) {
        blueprints.push_back(blueprintsReady ? ReadStoredBlueprint(*data->blueprints[r])
                                             : marrow::RopeBlueprint());
    }
    for (const auto& step : data->GetSteps()) steps.push_back(step);
    BlackBoard::MaxStep = data->maxStep;
    BlackBoard::MaxTime = data->maxTime;
    BlackBoard::StepLeft = BlackBoard::MaxStep;
    BlackBoard::TimeLeft = BlackBoard::MaxTime;
    // Has to be set before GetRope runs, which picks stretching and bending by this group.
    BlackBoard::RopeAttribGroup = data->ropeAttribGroup;
    BlackBoard::MaxStarLeftStep = data->maxStarLeftStep;
    ResetBgMaterial();
}

LineCtrlPiont* BattleMgr::GetLineCtrl(int index) {
    // A new rope end is appended, not put at a given slot, so indices must be asked for in rising
    // order from 0, as ResetLevel does. Asking for 3 with two entries would store it at 2.
    if (index < static_cast<int>(lineCtrls.size())) return lineCtrls[static_cast<std::size_t>(index)].get();
    marrow::Object& made = marrow::Engine::Current().Instantiate(lineCtrlTemplate2, lineCtrlContent.get());
    made.SetName("RopeEnd" + std::to_string(index));
    auto* point = made.Get<LineCtrlPiont>();
    if (point == nullptr) throw std::runtime_error(lineCtrlTemplate2 + ": a rope end needs a LineCtrlPiont");
    lineCtrls.emplace_back(point);
    point->SetOverEffectName(GetRopeMaterialIndex(index));
    point->SetMaterials(GetLineCtrlIdleMaterial(index), nullptr, nullptr);
    return point;
}

marrow::RopeComponent* BattleMgr::GetRope(int index) {
    // A slot whose rope has been destroyed counts as free and gets a new one.
    if (index < static_cast<int>(ropes.size()) && ropes[static_cast<std::size_t>(index)])
        return ropes[static_cast<std::size_t>(index)].get();
    marrow::Object& object = ropeContent->CreateChild("Rope" + std::to_string(index));
    object.SetLayer(kRopeLayer);  // the scissors' ray looks for ropes there alone
    auto& renderer = object.Add<RopeRenderer>();
    // Ropes cast and receive no shadows: their outlines and the lighting show which lies on top.
    renderer.castShadows = false;
    renderer.receiveShadows = false;
    renderer.tubeRadius = kRopeTubeRadius;
    renderer.SetMaterial(GetRopeMaterial(index));
    auto& rope = object.Add<marrow::RopeComponent>();
    rope.buildMesh = false;  // the renderer builds the tube when a frame is drawn
    GameConfigMgr* config = GameConfigMgr::Instance();
    const bool longRope = BlackBoard::RopeAttribGroup == LevelData::kLongRopeGroup;
    if (config != nullptr) {
        // Long ropes have their own stretching and bending values. Without a config manager the
        // component's defaults stay.
        rope.stretchingScale = longRope ? config->config.ROPE_STRETCHING_SCALE_LONG
                                        : config->config.ROPE_STRETCHING_SCALE_NORMAL;
        rope.maxBending =
            longRope ? config->config.ROPE_MAX_BENDING_LONG : config->config.ROPE_MAX_BENDING_NORMAL;
    }
    rope.smoothing = 3;
    rope.thicknessScale = 1;
    rope.normalizeV = false;
    rope.uvAnchor = 0;
    const auto [uvX, uvY] = GetRopeUVScale();
    rope.uvScale = {uvX, uvY};
    // Grows the list up to the index and leaves any slots between empty: index 3 with one entry
    // gives four slots, of which 1 and 2 hold nothing.
    if (static_cast<int>(ropes.size()) <= index) ropes.resize(static_cast<std::size_t>(index) + 1);
    ropes[static_cast<std::size_t>(index)] = &rope;
    return &rope;
}

void BattleMgr::CheckBluePrint(int index, marrow::Object& start, marrow::Object& end, int phase) {
    marrow::RopeComponent* rope = ropes[static_cast<std::size_t>(index)].get();
    // A level whose blueprints are not ready has none to give: the routine makes a fresh one.
    const marrow::RopeBlueprint& stored = blueprints[static_cast<std::size_t>(index)];
    rope->SetPhase(phase);
    // Gives a stored rope its shape at once, so it has one during the frame that the routine
    // waits. A fresh rope gets its blueprint only after that frame.
    if (stored.generated()) rope->SetBlueprint(stored);
    ResetRope(rope, start, end, phase);
}

void BattleMgr::ResetRope(marrow::RopeComponent* rope, marrow::Object& start, marrow::Object& end,
                          int phase) {
    // The choice between fresh and stored is fixed here, at the call, so a level loaded while the
    // routine waits does not change it.
    StartRoutine(ResetBluePrint(rope, &start, &end, phase, !blueprintsReady));
}

marrow::Routine BattleMgr::ResetBluePrint(marrow::Ref<marrow::RopeComponent> rope,
                                          marrow::Ref<marrow::Object> start, marrow::Ref<marrow::Object> end,
                                          int phase, bool fresh) {
    // The positions of post and rope end are read after this wait, so what the rest of the set-up
    // does to them in this frame still counts.
    co_await marrow::NextFrame();
    // A later set-up has destroyed the rope or what it hangs between: nothing left to do.
    if (!rope || !start || !end) co_return;
    // A stored blueprint was tied with its post end in the joint itself (the level tool pins it
    // there): pinned anywhere else it would no longer hold the tangle it stores, and a level could
    // free a rope its moves never freed. Only a rope made here hangs to the side.
    const glm::vec3 offset = fresh ? PostPinOffset(*start) : glm::vec3(0);
    // Changes go to this local blueprint and reach the rope with SetBlueprint further down.
    marrow::RopeBlueprint blueprint = rope->blueprint();
    if (fresh) {
        marrow::LogInfo(" BattleMgr ResetBluePrint : {} isBlueprintsReady : false ", rope->object().name());
        BlackBoard::IsNewBluePrint = true;
        // Control points are in the rope's own space, so both world positions are converted first.
        const glm::vec3 s = rope->transform().InverseTransformPoint(start->transform().position());
        const glm::vec3 e = rope->transform().InverseTransformPoint(end->transform().position());
        // Post and rope end must not be at the same place, since a zero vector has no direction to
        // normalize.
        const glm::vec3 dir = glm::normalize(e - s);
        blueprint = marrow::RopeBlueprint();
        blueprint.pooledParticles = kFreshPool;
        blueprint.resolution = 1;
        blueprint.thickness = marrow::RopeBlueprint::kDefaultThickness;
        marrow::RopeControlPoint first{.name = "start", .position = s + offset, .phase = phase};
        // At the post the handles follow the sideways offset, so the rope leaves it to the side.
        // At the other end they are 0.05 long and follow the straight line between the two ends.
        first.inTangent = -offset;
        first.outTangent = offset;
        marrow::RopeControlPoint last{.name = "end", .position = e, .phase = phase};
        last.inTangent = -kFreshHandle * dir;
        last.outTangent = kFreshHandle * dir;
        blueprint.path.Add(first);
        blueprint.path.Add(last);
        // Comes after the path, thickness and pool size are set, because it builds the particles
        // from them, and before count() is used for the pins.
        blueprint.Generate();
    }
    // Done for stored blueprints as well, so that the particles carry this rope's phase whatever
    // was stored with them.
    blueprint.SetPhase(phase);
    rope->SetPhase(phase);
    rope->SetBlueprint(blueprint);
    // Pins refer to particles by index, so those made for an earlier blueprint must go before new
    // ones are set.
    rope->ClearPins();
    rope->PinTo(rope->FirstParticle(), *end);
    // The world offset is turned back into the post's own space, so that it follows the post. As
    // it is 0.1 along the post's right axis, the result for a fresh rope is (0.1, 0, 0) however
    // the post is turned; for a stored rope it is zero.
    rope->PinTo(blueprint.count() - 1, *start, glm::inverse(start->transform().rotation()) * offset);
    // Back to the blueprint's shape and at rest, whatever the frame before did to the particles.
    rope->ResetParticles();
}

std::pair<float, float> BattleMgr::GetRopeUVScale() const {
    const GameConfigMgr* config = GameConfigMgr::Instance();
    RecordMgr* record = RecordMgr::Instance();
    if (config == nullptr || record == nullptr) return {1, 1};
    const auto& skins = config->dressingConfig2.ropeMaterials;
    const int equip = record->Record().Store().GetEquip(0);
    // The equipped index must lie in the skin list: with five skins, 4 is the last valid one, and
    // 5 or -1 gives the plain scale of 1 by 1, as does a missing manager.
    if (equip < 0 || equip >= static_cast<int>(skins.size())) return {1, 1};
    const auto& skin = skins[static_cast<std::size_t>(equip)];
    return {skin.uvScaleX, skin.uvScaleY};
}

void BattleMgr::GetEndPeds() {
    std::vector<marrow::Object*> pegs;
    // A peg that is gone is sent as null rather than left out, so that a position in the list
    // still tells which peg is meant.
    for (const auto& ped : endPeds) pegs.push_back(ped ? &ped->object() : nullptr);
    if (Ui() != nullptr) Ui()->SendMsg("GetEndPeds", pegs);
}

}  // namespace Morvane
