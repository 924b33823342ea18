#include "game/puzzle/battle_mgr.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/render/mesh_renderer.h"
#include "engine/render/physics.h"
#include "engine/render/render_resources.h"
#include "engine/rope/rope_collider_component.h"
#include "engine/scene/engine.h"
#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "game/core/audio_mgr.h"
#include "game/core/effect_mgr.h"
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
#include "game/puzzle/battle_rules.h"
#include "game/puzzle/braid/untangle_judge.h"
#include "game/puzzle/camera_mover.h"
#include "game/puzzle/guide/guide_mgr.h"
#include "game/puzzle/joint_system_up_point.h"
#include "game/puzzle/level_mgr.h"
#include "game/puzzle/line_ctrl_piont.h"
#include "game/puzzle/ped.h"
#include "game/puzzle/rope_info.h"
#include "game/puzzle/rope_renderer.h"
#include "game/puzzle/rope_tube_collider.h"
#include "game/ui/ui_mgr.h"

namespace Morvane {
namespace {

// A rope end rests this far above its peg (units).
constexpr float kRestAbovePeg = 0.1f;
// Fresh blueprints: 200 pooled particles of thickness 0.08, short handles along the rope.
constexpr int kFreshPool = 200;
constexpr float kFreshHandle = 0.05f;
// The scissors' highlight: a bright green outline, wider than the usual ink line (pixels).
constexpr glm::vec4 kHighlightColour{0.17352688f, 1, 0, 1};
constexpr glm::vec4 kOutlineInk{0.11f, 0.09f, 0.13f, 1};
constexpr float kHighlightWidth = 5;
constexpr float kOutlineWidth = 2;
// Ropes are drawn a hair thicker than their contact radius (0.06, centre lines at least 0.12
// apart): touching ropes meet at their outlines, so every crossing shows which one lies on top.
constexpr float kRopeTubeRadius = 0.064f;
// The cut's effect plays this far along the rope from its rope end.
constexpr float kCutPlace = 0.2f;
// The scissors' ray reaches this far from the camera (units), on the ropes' layer only.
constexpr float kCutRayLength = 100;
constexpr float kChallengePageDelay = 1.3f;  // s
constexpr float kMain2Switch = 0.5f;         // s of the widening camera move

UIMgr* Ui() {
    return UIMgr::Instance();
}

void Play(const char* sound) {
    if (AudioMgr* audio = AudioMgr::Instance()) audio->PlaySound(sound);
}

std::shared_ptr<marrow::Material> MaterialNamed(const std::string& name) {
    if (name.empty()) return nullptr;
    try {
        return marrow::RenderResources::Get().MaterialAt("materials/" + name);
    } catch (const std::exception& e) {
        marrow::LogWarning("BattleMgr: {}", e.what());
        return nullptr;
    }
}

// The level's id as analytics know it.
std::string AnalyticLevelId() {
    const LevelMgr* level = LevelMgr::Instance();
    return level != nullptr ? level->GetAnalyticLevelId() : std::string();
}

// The level's number for messages.
std::string LevelName() {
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

template <class T>
void Clean(std::vector<marrow::Ref<T>>& list) {
    std::erase_if(list, [](const marrow::Ref<T>& r) { return !r; });
}

}  // namespace

void BattleMgr::Describe(marrow::Describer<BattleMgr>& d) {
    d.Field("lineCtrlTemplate2", &BattleMgr::lineCtrlTemplate2);
}

void BattleMgr::FindSceneParts() {
    marrow::Object& self = object();
    ropeSolver = self.Get<marrow::RopeSolverComponent>();
    ropeContent = self.Find("Ropes");
    lineCtrlContent = self.Find("RopeEnds");
    stick = self.Find("Stick");
    background = self.Find("Background");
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
    if (marrow::Object* posts = self.Find("Posts")) {
        for (const auto& child : posts->children()) {
            if (child->Get<JointSystemUpPoint>() != nullptr) jointStartPeds.emplace_back(child.get());
        }
    }
}

void BattleMgr::Awake() {
    FindSceneParts();
    if (mainCamera && Ui() != nullptr) Ui()->ResetCamera(mainCamera.get());
    Listen(true);
    for (marrow::Object* content : {ropeContent.get(), lineCtrlContent.get()}) {
        if (content == nullptr) continue;
        while (!content->children().empty()) marrow::Object::Destroy(content->children().back().get());
    }
}

void BattleMgr::OnDestroy() {
    Listen(false);
}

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
    BlackBoard::Reset();
    playerSteps.clear();
    GameConfigMgr* config = GameConfigMgr::Instance();
    const bool editor = config != nullptr && config->config.GAME_EDITOR_MODE;
    if (editor) BlackBoard::BattleStateNow = BattleState::Playing;

    ClearObjs();
    Messenger::Broadcast(GameEvent::RESET_TOUCH);
    CheckRecord();

    glm::vec3 up(0, 1, 0);
    for (std::size_t i = 0; i < endPeds.size(); ++i) {
        Ped* ped = endPeds[i].get();
        ped->SetLineCtrlPiont(nullptr);
        ped->timeStart = 0;
        ped->SetHide(static_cast<int>(i) >= kShownPegs);
        ped->SetLocalPosZ(PegStartZ(static_cast<int>(i)));
        up = ped->transform().up();
    }
    const float half = FollowHalfRange(static_cast<int>(endPeds.size()));
    limitMoveZ = {-half, half};

    if (stick) stick->SetActive(true);
    startPedsNow.clear();
    for (std::size_t k = 0; k < jointStartPeds.size(); ++k) {
        marrow::Object* post = jointStartPeds[k].get();
        startPedsNow.emplace_back(post->Find("UpPoint"));
        const bool used =
            std::find(initStarts.begin(), initStarts.end(), static_cast<int>(k) + 1) != initStarts.end();
        post->SetActive(used);
    }
    ResetStartPointMaterial();

    for (std::size_t r = 0; r < initStarts.size(); ++r) {
        const int index = static_cast<int>(r);
        marrow::Object* start = startPedsNow[static_cast<std::size_t>(initStarts[r] - 1)].get();
        Ped* peg = endPeds[static_cast<std::size_t>(initEnds[r] - 1)].get();
        LineCtrlPiont* end = GetLineCtrl(index);
        end->startPedIndex = initStarts[r] - 1;
        end->SetNewPostion(peg->transform().position() + kRestAbovePeg * up);
        peg->SetLineCtrlPiont(end);
        end->originPed = peg;
        end->limitMoveZ = limitMoveZ;
        marrow::RopeComponent* rope = GetRope(index);
        marrow::Object& infoObject = ropeContent->CreateChild("RopeInfo");
        RopeInfo& info = infoObject.Add<RopeInfo>();
        ropeInfos.emplace_back(&info);
        info.SetRope(rope);
        info.SetStartPedIndex(initStarts[r] - 1);
        const int phase = index + 1;
        if (auto* c = start->Get<marrow::RopeColliderComponent>()) c->SetPhase(phase);
        if (auto* c = end->object().Get<marrow::RopeColliderComponent>()) c->SetPhase(phase);
        if (auto* joint = start->parent()->Get<JointSystemUpPoint>()) {
            joint->ChangeMaterial(GetRopeMaterial(index));
            joint->SetOverEffectName(GetRopeMaterialIndex(index));
            joint->ChangeState(0);
        }
        PinRope(index, *start, end->object(), phase);
    }

    ResetLineCtrlMaterial();
    BlackBoard::RopeCountInit = BlackBoard::RopeCountLeft = static_cast<int>(initStarts.size());
    UpdateGenLevelUI();

    LevelMgr* level = LevelMgr::Instance();
    RecordMgr* record = RecordMgr::Instance();
    if (level != nullptr && level->levelMode == 1 && record != nullptr) {
        if (BlackBoard::NewChallengeLevel <= 0) {
            record->Record().Challenge().GetChallengeInfo(level->levelIndex).playTimes += 1;
        } else if (Ui() != nullptr) {
            Ui()->OpenDialog(UIPageId::ChallengePop);
        }
    }
    BlackBoard::NewChallengeLevel = 0;

    playStartTime = static_cast<float>(marrow::Time::realtimeSinceStartup());
    Tools::AnalyticsManager::OnLevelStart(AnalyticLevelId(), "");
    AnalyticsUtil::LevelAnalytics("start");
}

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
    ropes.clear();
    blueprints.clear();
    lineCtrls.clear();
    ropeInfos.clear();
}

void BattleMgr::CheckRecord() {
    steps.clear();
    GameConfigMgr* config = GameConfigMgr::Instance();
    LevelMgr* level = LevelMgr::Instance();
    if (config == nullptr || level == nullptr) throw std::runtime_error("BattleMgr: no level flow");
    LevelData* data = config->GetLevelData(level->levelIndex, level->levelMode);
    if (data == nullptr) throw std::runtime_error(LevelName() + ": no level data");
    if (data->GetRopeCount() == 0) throw std::runtime_error(LevelName() + ": the level has no rope");
    blueprintsReady = data->isBlueprintsReady && !isDoRecordMode;
    initStarts = blueprintsReady ? data->GetReadyStarts() : data->GetStarts();
    initEnds = blueprintsReady ? data->GetReadyEnds() : data->GetEnds();
    ropeMaterialIndexs = data->GetMaterialIndexs();
    const std::size_t count = initStarts.size();
    if (initEnds.size() != count) throw std::runtime_error(LevelName() + ": starts and ends differ in count");
    for (std::size_t r = 0; r < count; ++r) {
        const std::string rope = LevelName() + ", rope " + std::to_string(r);
        if (initStarts[r] < 1 || initStarts[r] > static_cast<int>(jointStartPeds.size()))
            throw std::runtime_error(rope + ": start post " + std::to_string(initStarts[r]) +
                                     " out of range");
        if (initEnds[r] < 1 || initEnds[r] > static_cast<int>(endPeds.size()))
            throw std::runtime_error(rope + ": peg " + std::to_string(initEnds[r]) + " out of range");
        if (r >= ropeMaterialIndexs.size() || ropeMaterialIndexs[r] < 1 || ropeMaterialIndexs[r] > 4)
            throw std::runtime_error(rope + ": colour out of range");
    }
    for (std::size_t r = 0; r < count; ++r) {
        const RopeBlueprint* stored = r < data->blueprints.size() ? data->blueprints[r] : nullptr;
        if (blueprintsReady) {
            if (stored == nullptr)
                throw std::runtime_error(LevelName() + ": no blueprint for rope " + std::to_string(r));
            blueprints.push_back(marrow::RopeBlueprint::Read(stored->root()));
        } else {
            blueprints.emplace_back();
        }
    }
    for (const auto& step : data->GetSteps()) steps.push_back(step);
    BlackBoard::MaxStep = data->maxStep;
    BlackBoard::MaxTime = data->maxTime;
    BlackBoard::StepLeft = BlackBoard::MaxStep;
    BlackBoard::TimeLeft = BlackBoard::MaxTime;
    BlackBoard::RopeAttribGroup = data->ropeAttribGroup;
    BlackBoard::MaxStarLeftStep = data->maxStarLeftStep;
    ResetBgMaterial();
}

LineCtrlPiont* BattleMgr::GetLineCtrl(int index) {
    if (index < static_cast<int>(lineCtrls.size())) return lineCtrls[static_cast<std::size_t>(index)].get();
    marrow::Object& made = marrow::Engine::Current().Instantiate(lineCtrlTemplate2, lineCtrlContent.get());
    made.SetName("RopeEnd" + std::to_string(index));
    auto* point = made.Get<LineCtrlPiont>();
    if (point == nullptr) throw std::runtime_error(lineCtrlTemplate2 + ": a rope end needs a LineCtrlPiont");
    lineCtrls.emplace_back(point);
    const int colour = GetRopeMaterialIndex(index);
    point->SetOverEffectName(colour);
    ResetLineCtrlMaterial();
    return point;
}

marrow::RopeComponent* BattleMgr::GetRope(int index) {
    if (index < static_cast<int>(ropes.size()) && ropes[static_cast<std::size_t>(index)])
        return ropes[static_cast<std::size_t>(index)].get();
    marrow::Object& object = ropeContent->CreateChild("Rope" + std::to_string(index));
    object.SetLayer(kRopeLayer);  // the scissors' ray looks for ropes there alone
    auto& renderer = object.Add<RopeRenderer>();
    renderer.castShadows = true;
    renderer.tubeRadius = kRopeTubeRadius;
    renderer.SetMaterial(GetRopeMaterial(index));
    auto& rope = object.Add<marrow::RopeComponent>();
    rope.buildMesh = false;  // the renderer builds the tube when a frame is drawn
    GameConfigMgr* config = GameConfigMgr::Instance();
    const bool longRope = BlackBoard::RopeAttribGroup == LevelData::kLongRopeGroup;
    if (config != nullptr) {
        rope.stretchingScale = longRope ? config->config.ROPE_STRETCHING_SCALE_LONG
                                        : config->config.ROPE_STRETCHING_SCALE_NORMAL;
        rope.maxBending =
            longRope ? config->config.ROPE_MAX_BENDING_LONG : config->config.ROPE_MAX_BENDING_NORMAL;
    }
    rope.smoothing = 3;
    rope.thicknessScale = 1;
    rope.normalizeV = false;
    rope.uvAnchor = 0;
    if (config != nullptr) {
        const auto& skins = config->dressingConfig2.ropeMaterials;
        const int equip = RecordMgr::Instance()->Record().Store().GetEquip(0);
        if (equip >= 0 && equip < static_cast<int>(skins.size()))
            rope.uvScale = {skins[static_cast<std::size_t>(equip)].uvScaleX,
                            skins[static_cast<std::size_t>(equip)].uvScaleY};
    }
    if (static_cast<int>(ropes.size()) <= index) ropes.resize(static_cast<std::size_t>(index) + 1);
    ropes[static_cast<std::size_t>(index)] = &rope;
    return &rope;
}

void BattleMgr::PinRope(int index, marrow::Object& start, marrow::Object& end, int phase) {
    marrow::RopeComponent* rope = ropes[static_cast<std::size_t>(index)].get();
    marrow::RopeBlueprint& blueprint = blueprints[static_cast<std::size_t>(index)];
    if (!blueprintsReady) {
        marrow::LogInfo(" BattleMgr ResetBluePrint : {} isBlueprintsReady : false ", rope->object().name());
        BlackBoard::IsNewBluePrint = true;
        const glm::vec3 s = rope->transform().InverseTransformPoint(start.transform().position());
        const glm::vec3 e = rope->transform().InverseTransformPoint(end.transform().position());
        const glm::vec3 dir = glm::normalize(e - s);
        const glm::vec3 offset = PostPinOffset(start);
        blueprint = marrow::RopeBlueprint();
        blueprint.pooledParticles = kFreshPool;
        blueprint.resolution = 1;
        blueprint.thickness = marrow::RopeBlueprint::kDefaultThickness;
        marrow::RopeControlPoint first{.name = "start", .position = s + offset, .phase = phase};
        first.inTangent = -offset;
        first.outTangent = offset;
        marrow::RopeControlPoint last{.name = "end", .position = e, .phase = phase};
        last.inTangent = -kFreshHandle * dir;
        last.outTangent = kFreshHandle * dir;
        blueprint.path.Add(first);
        blueprint.path.Add(last);
        blueprint.Generate();
    }
    blueprint.SetPhase(phase);
    // Blueprint, phase and both pins in the same frame: the rope never takes a step unpinned.
    rope->SetPhase(phase);
    rope->SetBlueprint(blueprint);
    rope->ClearPins();
    rope->PinTo(rope->FirstParticle(), end);
    // A stored blueprint was tied with its post end in the joint itself (the level tool pins it
    // there): pinned anywhere else it would no longer hold the tangle it stores, and a level could
    // free a rope its moves never freed. Only a rope made here hangs to the side.
    const glm::vec3 pinOffset = blueprintsReady ? glm::vec3(0) : PostPinOffset(start);
    rope->PinTo(blueprint.count() - 1, start, glm::inverse(start.transform().rotation()) * pinOffset);
    rope->ResetParticles();
}

int BattleMgr::GetRopeMaterialIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(ropeMaterialIndexs.size())) return 0;
    return ropeMaterialIndexs[static_cast<std::size_t>(index)] - 1;
}

std::shared_ptr<marrow::Material> BattleMgr::GetRopeMaterial(int index) const {
    GameConfigMgr* config = GameConfigMgr::Instance();
    if (config == nullptr) return nullptr;
    const auto& skins = config->dressingConfig2.ropeMaterials;
    const int equip = RecordMgr::Instance()->Record().Store().GetEquip(0);
    if (equip < 0 || equip >= static_cast<int>(skins.size())) return nullptr;
    const auto& materials = skins[static_cast<std::size_t>(equip)].materials;
    const int colour = GetRopeMaterialIndex(index);
    if (colour < 0 || colour >= static_cast<int>(materials.size())) return nullptr;
    return MaterialNamed(materials[static_cast<std::size_t>(colour)]);
}

void BattleMgr::ResetBgMaterial() {
    GameConfigMgr* config = GameConfigMgr::Instance();
    if (config == nullptr || !background) return;
    const auto& skins = config->dressingConfig2.bgMaterials;
    const int equip = RecordMgr::Instance()->Record().Store().GetEquip(1);
    if (equip < 0 || equip >= static_cast<int>(skins.size())) return;
    auto* renderer = background->Get<marrow::MeshRenderer>();
    auto material = MaterialNamed(skins[static_cast<std::size_t>(equip)].material);
    if (renderer != nullptr && material) renderer->SetMaterial(material);
}

void BattleMgr::ResetStartPointMaterial() {
    GameConfigMgr* config = GameConfigMgr::Instance();
    if (config == nullptr || !stick) return;
    const auto& skins = config->dressingConfig2.startPiontMaterials;
    const int equip = RecordMgr::Instance()->Record().Store().GetEquip(3);
    if (equip < 0 || equip >= static_cast<int>(skins.size())) return;
    marrow::Object* bar = stick->Find("shangkou/shangkou");
    auto* renderer = bar != nullptr ? bar->Get<marrow::MeshRenderer>() : nullptr;
    auto material = MaterialNamed(skins[static_cast<std::size_t>(equip)].material);
    if (renderer != nullptr && material) renderer->SetMaterial(material);
}

void BattleMgr::ResetRopeMaterial() {
    GameConfigMgr* config = GameConfigMgr::Instance();
    for (std::size_t r = 0; r < ropes.size(); ++r) {
        marrow::RopeComponent* rope = ropes[r].get();
        if (rope == nullptr) continue;
        if (auto* renderer = rope->object().Get<marrow::MeshRenderer>()) {
            renderer->SetMaterial(GetRopeMaterial(static_cast<int>(r)));
        }
        if (config != nullptr) {
            const auto& skins = config->dressingConfig2.ropeMaterials;
            const int equip = RecordMgr::Instance()->Record().Store().GetEquip(0);
            if (equip >= 0 && equip < static_cast<int>(skins.size()))
                rope->uvScale = {skins[static_cast<std::size_t>(equip)].uvScaleX,
                                 skins[static_cast<std::size_t>(equip)].uvScaleY};
        }
        if (r < ropeInfos.size() && ropeInfos[r]) {
            const int post = ropeInfos[r]->startPedIndex;
            if (post >= 0 && post < static_cast<int>(startPedsNow.size()) &&
                startPedsNow[static_cast<std::size_t>(post)]) {
                if (auto* joint =
                        startPedsNow[static_cast<std::size_t>(post)]->parent()->Get<JointSystemUpPoint>()) {
                    joint->ChangeMaterial(GetRopeMaterial(static_cast<int>(r)));
                    joint->SetOverEffectName(GetRopeMaterialIndex(static_cast<int>(r)));
                }
            }
        }
    }
}

void BattleMgr::ResetLineCtrlMaterial() {
    GameConfigMgr* config = GameConfigMgr::Instance();
    if (config == nullptr) return;
    const auto& skins = config->dressingConfig2.ctrlPiontMaterials;
    const int equip = RecordMgr::Instance()->Record().Store().GetEquip(2);
    if (equip < 0 || equip >= static_cast<int>(skins.size())) return;
    const auto& perColour = skins[static_cast<std::size_t>(equip)].singleDressingData;
    for (std::size_t i = 0; i < lineCtrls.size(); ++i) {
        LineCtrlPiont* point = lineCtrls[i].get();
        if (point == nullptr) continue;
        // The rope end's rope is the one hanging from its post; before set-up ends, the one of its index.
        int rope = static_cast<int>(i);
        for (std::size_t r = 0; r < ropeInfos.size(); ++r) {
            if (ropeInfos[r] && ropeInfos[r]->startPedIndex == point->startPedIndex)
                rope = static_cast<int>(r);
        }
        const int colour = GetRopeMaterialIndex(rope);
        point->SetOverEffectName(colour);
        if (colour >= 0 && colour < static_cast<int>(perColour.size()))
            point->SetKnobMaterial(MaterialNamed(perColour[static_cast<std::size_t>(colour)].idleMaterial));
    }
}

void BattleMgr::OnChangeDress() {
    ResetRopeMaterial();
    ResetBgMaterial();
    ResetLineCtrlMaterial();
    ResetStartPointMaterial();
}

void BattleMgr::ChangeRopeMat(int indexRope, int indexMat) {
    if (indexRope < 0 || indexRope >= static_cast<int>(ropeMaterialIndexs.size())) return;
    ropeMaterialIndexs[static_cast<std::size_t>(indexRope)] = indexMat + 1;
    ResetRopeMaterial();
    ResetLineCtrlMaterial();
}

void BattleMgr::GetEndPeds() {
    std::vector<marrow::Object*> pegs;
    for (const auto& ped : endPeds) pegs.push_back(ped ? &ped->object() : nullptr);
    if (Ui() != nullptr) Ui()->SendMsg("GetEndPeds", pegs);
}

// ---- Moves ----

int BattleMgr::PedIndex(const Ped* ped) const {
    for (std::size_t i = 0; i < endPeds.size(); ++i) {
        if (endPeds[i].get() == ped) return static_cast<int>(i);
    }
    return -1;
}

void BattleMgr::OnRopePointStartUp() {
    BlackBoard::CanUndo = false;
    if (BlackBoard::FirstMoveStartTime <= 0)
        BlackBoard::FirstMoveStartTime = static_cast<float>(marrow::Time::time());
}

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
        if (BlackBoard::IsUndoing) {
            BlackBoard::IsUndoing = false;
            BlackBoard::StepLeft += 1;
        } else {
            BlackBoard::StepLeft -= 1;
        }
        BlackBoard::CanUndo = true;
    }
    BlackBoard::CanUndo = false;
    if (!playerSteps.empty()) {
        const int to = playerSteps.back().second;
        BlackBoard::CanUndo = to >= 0 && to < static_cast<int>(endPeds.size()) &&
                              !endPeds[static_cast<std::size_t>(to)]->IsEmpty();
    }
    UpdateUIStep();
}

void BattleMgr::UpdateUIStep() {
    std::string text;
    for (const auto& [from, to] : steps) text += fmt::format("p{}->p{}<br>", from + 1, to + 1);
    if (Ui() != nullptr) Ui()->SendMsg("OnLogStep", text);
}

// ---- The judge ----

std::vector<int> BattleMgr::GetRopeOkList() const {
    std::vector<JudgedRope> judged(ropes.size());
    for (std::size_t r = 0; r < ropes.size(); ++r) {
        JudgedRope& j = judged[r];
        const RopeInfo* info = r < ropeInfos.size() ? ropeInfos[r].get() : nullptr;
        j.inPlay = info != nullptr && !info->IsOver() && ropes[r] && ropes[r]->loaded();
        if (!j.inPlay) continue;
        const LineCtrlPiont* end = GetLineCtrlById(info->startPedIndex);
        j.endPeg = end != nullptr ? PedIndex(end->originPed.get()) : 0;
        j.startPost = info->startPedIndex;
        j.points = ropes[r]->Positions();
        j.name = ropes[r]->object().name();
    }
    return Morvane::GetRopeOkList(judged);
}

void BattleMgr::CheckRopeOk() {
    if (BlackBoard::IsAutoLevel) return;
    GameConfigMgr* config = GameConfigMgr::Instance();
    if (config != nullptr && config->config.GAME_EDITOR_MODE) return;
    if (BlackBoard::BattleStateNow != BattleState::Playing) return;
    std::vector<int> list = GetRopeOkList();
    const bool any = !list.empty();
    ReleaseRopeByIndexList(std::move(list));
    CheckGameOver("stepDown");
    if (any) BlackBoard::CanUndo = false;
}

LineCtrlPiont* BattleMgr::GetLineCtrlById(int startPedIndex) const {
    for (const auto& point : lineCtrls) {
        if (point && point->startPedIndex == startPedIndex) return point.get();
    }
    return nullptr;
}

void BattleMgr::ReleaseRopeByIndexList(std::vector<int> list) {
    if (list.empty()) return;
    std::sort(list.begin(), list.end());
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        const int index = *it;
        RopeInfo* info = ropeInfos[static_cast<std::size_t>(index)].get();
        LineCtrlPiont* end = GetLineCtrlById(info->startPedIndex);
        for (const auto& ped : endPeds) {
            if (end != nullptr && ped && ped->ctrlPoint.get() == end) ped->ReleaseLineCtrlPiont();
        }
        ReleaseRope(index);
        marrow::Object* up = startPedsNow[static_cast<std::size_t>(info->startPedIndex)].get();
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

void BattleMgr::CheckGameOver(const std::string& pos) {
    BattleState& state = BlackBoard::BattleStateNow;
    LevelMgr* level = LevelMgr::Instance();
    const bool challenge = level != nullptr && level->levelMode == 1;
    if (pos == "ropeReleased") {
        if (state == BattleState::Over) return;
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
        if (IsAllRopeReleased()) {
            state = BattleState::PreOver;
            return;
        }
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
        if (challenge && level->challengeMode == 1) {
            Tools::AnalyticsManager::OnLevelFailed(AnalyticLevelId(), "");
            FailChallenge();
        }
    }
}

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
    if (info.state != ChallengeInfo::kWon) {
        Tools::AnalyticsManager::OnUnlockLevel(AnalyticLevelId(), "");
        BlackBoard::ChallengeFirstWin = true;
        if (data != nullptr) record->Record().Account().gold += data->reward;
    }
    info.SetFinish(true);
    // The record keeps the best win: a slower or longer win leaves it as it was.
    if (level->challengeMode == 1) {
        info.bestTime =
            BestOf(info.bestTime, static_cast<int>(std::ceil(BlackBoard::MaxTime - BlackBoard::TimeLeft)));
    } else {
        info.bestStep = BestOf(info.bestStep, BlackBoard::MaxStep - BlackBoard::StepLeft);
    }
    record->Save();
    if (AudioMgr* audio = AudioMgr::Instance())
        audio->PlayMusic(RandomUtil::RandomInt(0, 1) == 0 ? "Main" : "Main1");
}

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
    if (AudioMgr* audio = AudioMgr::Instance())
        audio->PlayMusic(RandomUtil::RandomInt(0, 1) == 0 ? "Main" : "Main1");
}

void BattleMgr::CheckNewChallengeLevel() {
    GameConfigMgr* config = GameConfigMgr::Instance();
    RecordMgr* record = RecordMgr::Instance();
    if (config == nullptr || record == nullptr) return;
    const int levelNow = record->Record().Level().levelNow;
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
        BlackBoard::BattleStateNow = BattleState::Playing;
        CheckRopeOk();
    }
}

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
    if (Ui() == nullptr) co_return;
    Ui()->Close(UIPageId::Battle);
    Ui()->OpenWindow(static_cast<UIPageId>(page));
}

// ---- Touch ----

Ped* BattleMgr::GetNearlestPed(LineCtrlPiont* lcp) const {
    marrow::Camera* camera = mainCamera ? mainCamera.get() : marrow::Camera::main();
    if (camera == nullptr || lcp == nullptr) return nullptr;
    const glm::vec3 screen = camera->WorldToScreenPoint(lcp->transform().position());
    glm::vec2 pointer = marrow::Engine::Current().input().pointer;
    pointer.x = std::clamp(pointer.x, 0.0f, camera->pixelRect().z);
    const float fingerZ = camera->ScreenToWorldPoint({pointer.x, pointer.y, screen.z}).z;
    Ped* best = nullptr;
    float bestDistance = 99999;
    for (const auto& ped : endPeds) {
        if (!ped || !ped->IsEmpty() || ped->isHide) continue;
        const float d = std::abs(ped->transform().position().z - fingerZ);
        if (d < bestDistance) {
            bestDistance = d;
            best = ped.get();
        }
    }
    return best;
}

// ---- Items ----

void BattleMgr::ScissorsChoiceRope() {
    BlackBoard::BattleStateNow = BattleState::UsingItem;
    HighLightRopes(true);
    BlackBoard::CanUndo = false;
}

void BattleMgr::HighLightRopes(bool highLight) {
    for (std::size_t r = 0; r < ropes.size(); ++r) {
        if (!ropes[r] || r >= ropeInfos.size() || !ropeInfos[r] || ropeInfos[r]->IsOver()) continue;
        auto* renderer = ropes[r]->object().Get<marrow::MeshRenderer>();
        if (renderer == nullptr || !renderer->sharedMaterial) continue;
        marrow::Material* material = renderer->material();
        material->SetColor("_OutlineColor", highLight ? kHighlightColour : kOutlineInk);
        material->SetFloat("_OutlineWidth", highLight ? kHighlightWidth : kOutlineWidth);
    }
}

void BattleMgr::EnableRopeCollider(bool enable) {
    for (std::size_t r = 0; r < ropes.size(); ++r) {
        if (!ropes[r] || r >= ropeInfos.size() || !ropeInfos[r] || ropeInfos[r]->IsOver()) continue;
        marrow::Object& rope = ropes[r]->object();
        auto* collider = rope.Get<RopeTubeCollider>();
        if (collider == nullptr) {
            if (!enable) continue;
            collider = &rope.Add<RopeTubeCollider>();
        }
        collider->SetEnabled(enable);
    }
}

void BattleMgr::CheckClickRope() {
    marrow::Camera* camera = mainCamera ? mainCamera.get() : marrow::Camera::main();
    if (camera == nullptr) return;
    // A ray from the camera through the finger, against the ropes' tubes only.
    EnableRopeCollider(true);
    const marrow::Ray ray = camera->ScreenPointToRay(marrow::Engine::Current().input().pointer);
    const auto hit = marrow::Physics::Raycast(ray, kCutRayLength, 1 << kRopeLayer);
    EnableRopeCollider(false);
    if (!hit) return;
    auto* rope = hit->object().Get<marrow::RopeComponent>();
    if (rope == nullptr) return;
    const auto found =
        std::find_if(ropes.begin(), ropes.end(),
                     [rope](const marrow::Ref<marrow::RopeComponent>& r) { return r.get() == rope; });
    if (found == ropes.end()) return;
    const int picked = static_cast<int>(found - ropes.begin());
    BlackBoard::BattleStateNow = BattleState::Playing;
    RopeInfo* info = ropeInfos[static_cast<std::size_t>(picked)].get();
    if (info == nullptr || info->IsOver()) return;
    const auto points = rope->Positions();
    if (!points.empty()) {
        const auto at = static_cast<std::size_t>(static_cast<float>(points.size()) * kCutPlace);
        if (EffectMgr* effects = EffectMgr::Instance())
            effects->PlayEffect(EffectId::jiandao, points[std::min(at, points.size() - 1)]);
    }
    HighLightRopes(false);
    ReleaseRopeByIndexList({picked});
}

void BattleMgr::AddEndPed() {
    BlackBoard::CanAddPed = false;
    for (std::size_t i = 0; i < endPeds.size(); ++i) {
        endPeds[i]->SetHide(false);
        endPeds[i]->SetTargetPosZ(PegSpreadZ(static_cast<int>(i)));
    }
    Messenger::Broadcast(GameEvent::SWITCH_CAMERA, CameraId::Main2, kMain2Switch);
}

void BattleMgr::UnDoLevelStepPlayer() {
    if (BlackBoard::IsAutoLevel || BlackBoard::IsGenLevel || playerSteps.empty() || BlackBoard::IsUndoing ||
        !BlackBoard::CanUndo)
        return;
    const Step last = playerSteps.back();
    playerSteps.pop_back();
    BlackBoard::IsUndoing = true;
    Messenger::Broadcast(GameEvent::AUTO_MOVE_PED, endPeds[static_cast<std::size_t>(last.second)].get(),
                         endPeds[static_cast<std::size_t>(last.first)].get());
}

void BattleMgr::UnDoLevelStep() {
    if (BlackBoard::IsAutoLevel || BlackBoard::IsGenLevel || steps.empty() || BlackBoard::IsUndoing) return;
    const Step last = steps.back();
    steps.pop_back();
    BlackBoard::IsUndoing = true;
    Messenger::Broadcast(GameEvent::AUTO_MOVE_PED, endPeds[static_cast<std::size_t>(last.second)].get(),
                         endPeds[static_cast<std::size_t>(last.first)].get());
}

}  // namespace Morvane
