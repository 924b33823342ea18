/*
 * Builds the visible stretch of the slot path from the player's record and turns pointer input
 * into camera moves and slot choices. OnEnable finds the camera, fits the drag to the screen and
 * runs ResetPeds, which sets the level, selection and camera range before the first slots are
 * filled. From then on Update calls ShowGroupsNear, so groups and ropes follow the camera whether
 * a drag, a glide or the arrival slide moves it. While PlayNewPed brings in the newest peg,
 * isAutoMoving shuts the pointer out until OnPlayEnd. Slots count from 1 in selectLevel but from 0
 * as keys of mapPeds.
 */
#include "game/meta/map/map_mgr.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/physics.h"
#include "engine/render/render_resources.h"
#include "engine/render/text_mesh.h"
#include "engine/rope/rope_component.h"
#include "engine/scene/engine.h"
#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "game/core/game_event.h"
#include "game/core/messenger.h"
#include "game/data/black_board.h"
#include "game/data/game_config_mgr.h"
#include "game/data/record_mgr.h"
#include "game/meta/map/map_camera_mover.h"
#include "game/meta/map/map_ped_mover.h"
#include "game/meta/map/map_slots.h"
#include "game/meta/treasure_mgr.h"
#include "game/puzzle/rope_renderer.h"
#include "game/ui/page_util.h"
#include "game/ui/ui_mgr.h"

namespace Morvane {
namespace {
// The path winds: the four slots of a group sit at these sideways offsets (units).
constexpr float kWave[] = {0, 0.95f, 0, -0.95f};
// Slots shown beyond the newest one: the path ahead, with its cups.
constexpr int kSlotsAhead = 10;
// The camera's range: from 13 units short of the path's end (groups x gap) to just behind slot 1.
constexpr float kRangeFromEnd = 13;
// With the default offsetX of 1.2, a camera at 1.6 frames x = 0.4, a little before slot 1 at x =
// 0.
constexpr float kRangeMax = 1.6f;
constexpr float kRopeLift = 0.05f;  // along the start peg's up: where the rope meets the pegs
constexpr float kRopeTangent = 0.05f;
constexpr float kRopeThickness = 0.065f;
constexpr float kRopeResolution = 0.82f;
constexpr int kRopePool = 100;
constexpr float kRopeStretchingScale = 0.7f;

// Takes m from 1 to 3, giving "Star_map/Star_01" to "Star_map/Star_03"; the zero is fixed text, so
// only one digit fits the pattern.
std::string StarPath(int m) {
    std::string path = "Star_map/Star_0";
    path += std::to_string(m);
    return path;
}
using UI::Show;
}  // namespace

void MapMgr::Describe(marrow::Describer<MapMgr>& d) {
    d.Field("cameraMover", &MapMgr::cameraMover)
        .Field("pedParent", &MapMgr::pedParent)
        .Field("pedGroupTemplate", &MapMgr::pedGroupTemplate)
        .Field("pedGroupChildCount", &MapMgr::pedGroupChildCount)
        .Field("pedGroupGap", &MapMgr::pedGroupGap)
        .Field("ropeMaterial", &MapMgr::ropeMaterial)
        .Field("matNormal", &MapMgr::matNormal)
        .Field("matHighlight", &MapMgr::matHighlight)
        .Field("matCupLock", &MapMgr::matCupLock)
        .Field("matCupUnLock", &MapMgr::matCupUnLock)
        .Field("selectVFX", &MapMgr::selectVFX)
        .Field("ropeParent", &MapMgr::ropeParent)
        .Field("moveThreshold", &MapMgr::moveThreshold)
        .Field("viewGroups", &MapMgr::viewGroups);
}

std::shared_ptr<marrow::Material> MapMgr::Material(const std::string& name) {
    auto it = materials_.find(name);
    if (it != materials_.end()) return it->second;
    std::shared_ptr<marrow::Material> material;
    try {
        material = marrow::RenderResources::Get().MaterialAt("materials/" + name);
    } catch (const std::exception& e) {
        marrow::LogWarning("MapMgr: {}", e.what());
    }
    // A failed load is cached too, as null, so a missing material is tried and logged once per
    // name and not again for each slot that wants it.
    materials_[name] = material;
    return material;
}

void MapMgr::Awake() {
    _uimgr = UIMgr::Instance();
    _recordMgr = RecordMgr::Instance();
    if (!pedParent) pedParent = object().Find("Peds");
    if (!selectVFX) {
        if (marrow::Object* marker = object().Find("Select"))
            selectVFX = marker->Get<marrow::ParticleSystem>();
    }
    if (!ropeParent) ropeParent = object().Find("Ropes");
    meadow_ = object().Find("Meadow");
    if (pedParent) {
        // Placeholders left in the scene go: the path is made from the record.
        while (!pedParent->children().empty()) marrow::Object::Destroy(pedParent->children().back().get());
    }
}

void MapMgr::OnEnable() {
    currentCamera = marrow::Camera::main();
    if (!cameraMover && currentCamera) cameraMover = currentCamera->object().Get<MapCameraMover>();
    if (_uimgr != nullptr) _uimgr->ResetCamera(nullptr);
    // An arrival cut short by disabling the map never reaches OnPlayEnd, and a flag left true
    // would keep Update from reading the pointer.
    isAutoMoving = false;
    FitDragToScreen();
    ResetPeds();
}

void MapMgr::FitDragToScreen() {
    if (!cameraMover || !currentCamera) return;
    // The pixels that one unit of path spans on this screen, measured through the camera: a drag
    // then carries the ground under the finger on every screen shape, and a flick's glide keeps the
    // same share of the drag's speed as with the mover's own defaults.
    const glm::vec3 at = SlotPosition(0);
    const float pixels = std::abs(currentCamera->WorldToScreenPoint(at).y -
                                  currentCamera->WorldToScreenPoint(at - glm::vec3(1, 0, 0)).y);
    // Written as a negated comparison so that NaN is rejected along with zero; the mover then
    // keeps the sensitivities it has.
    if (!(pixels > 0) || !std::isfinite(pixels)) return;
    cameraMover->moveSensitivity = 1 / pixels;
    // If a unit spans 400 pixels, a drag moves 0.0025 units per pixel and the glide factor becomes
    // 0.0025 * 0.062 / 0.003, about 0.0517. The values set on the mover are overwritten here.
    cameraMover->inertiaSensitivity =
        cameraMover->moveSensitivity * MapCameraMover::kInertiaSensitivity / MapCameraMover::kMoveSensitivity;
}

marrow::Object* MapMgr::Slot(int key) const {
    auto it = mapPeds.find(key);
    return it != mapPeds.end() ? it->second.get() : nullptr;
}

// Gives a slot number counted from 1, cups included, and not a level number. It is worked out
// afresh on each call, so it follows changes to the record and to NewChallengeLevel.
int MapMgr::GetLastLevelCout() const {
    return MapSlots::LastSlot(_recordMgr->Record().Level().levelNow, BlackBoard::NewChallengeLevel);
}

// Works from the key alone, so it serves slots whose group has not been made. With 4 slots to a
// group and a gap of 5.99, key 5 is child 1 of group 1: x = -5.99 - 1.4975 = -7.4875 and z = 0.95.
glm::vec3 MapMgr::SlotPosition(int key) const {
    const int group = key / pedGroupChildCount;
    const int child = key % pedGroupChildCount;
    const float step = pedGroupGap / static_cast<float>(pedGroupChildCount);
    return {-pedGroupGap * static_cast<float>(group) - step * static_cast<float>(child), 0,
            kWave[child % std::size(kWave)]};
}

void MapMgr::ResetPeds() {
    // A rebuild starts afresh: an arrival under way and the ropes' pending blueprints end here.
    StopAllRoutines();
    levelNow_ = _recordMgr->Record().Level().levelNow;
    const int n = levelNow_;
    const int cups = n / MapSlots::kLevelsPerCup;  // cup slots among the first n levels
    // For 25 levels with 2 cups among them, 25 + 2 + 10 = 37 slots need 9.25 groups, rounded up to
    // 10. The division is done in double because integer division would drop the part group.
    groups_ = static_cast<int>(
        std::ceil(static_cast<double>(n + cups + kSlotsAhead) / static_cast<double>(pedGroupChildCount)));
    // FillSlot reads selectLevel, levelNow_ and hasGift_, so all three are set before
    // ShowGroupsNear makes any group.
    selectLevel = GetLastLevelCout();
    if (TreasureMgr* treasure = TreasureMgr::Instance()) hasGift_ = treasure->HasGiftBox();
    if (cameraMover) {
        // The range has to come before MoveTo, which clamps to it. Ten groups give a lower bound
        // of 13 - 59.9 = -46.9.
        cameraMover->SetRange(kRangeFromEnd - pedGroupGap * static_cast<float>(groups_), kRangeMax);
        // Key selectLevel - 2 is the slot before the newest one, where the arrival slide begins;
        // the max keeps the key at 0 when only slot 1 is reached.
        cameraMover->MoveTo(SlotPosition(std::max(selectLevel - 2, 0)).x);
    }
    // The empty range 0 to -1 can equal no real one, so the next ShowGroupsNear does its full work
    // even if the camera has not moved.
    shownFrom_ = 0;
    shownTo_ = -1;
    ShowGroupsNear(cameraMover ? cameraMover->transform().localPosition().x : 0);
    const int select = selectLevel;
    // With selectLevel at 0, ReselectLevel has no earlier peg to restore; it then sets the
    // highlight, the marker and the page's selection in one place.
    selectLevel = 0;
    ReselectLevel(select - 1);
    StartRoutine(PlayNewPed());
}

marrow::Object* MapMgr::GetPedGroup(int index) {
    auto it = pedGroups.find(index);
    // A group made earlier is only switched on again, so scrolling back to it does not refill its
    // slots.
    if (it != pedGroups.end() && it->second) {
        it->second->SetActive(true);
        return it->second.get();
    }
    marrow::Object& group = marrow::Engine::Current().Instantiate(pedGroupTemplate, pedParent.get());
    std::string name = "group";
    name += std::to_string(index);
    group.SetName(std::move(name));
    group.transform().SetLocalPosition({-pedGroupGap * static_cast<float>(index), 0, 0});
    pedGroups[index] = &group;
    for (int n = 1; n <= pedGroupChildCount; ++n) {
        marrow::Object* slot = group.Find(std::to_string(n));
        if (slot == nullptr) continue;
        // The template names its slots from "1". Child "3" of group 2 has key 3 - 1 + 2 * 4 = 10,
        // which is slot 11.
        const int key = n - 1 + index * pedGroupChildCount;
        const glm::vec3 world = SlotPosition(key);
        // Taking off the group's own x leaves the offset inside the group: child "4" lands at x =
        // -4.4925, z = -0.95 whichever group it is in.
        slot->transform().SetLocalPosition(world - glm::vec3(-pedGroupGap * static_cast<float>(index), 0, 0));
        if (!mapPeds.contains(key)) mapPeds[key] = slot;
        // FillSlot finds its object through mapPeds, so the slot must be registered first.
        FillSlot(key);
    }
    // Scenery alternates sides from group to group, so the landscape does not repeat in step.
    if (marrow::Object* scenery = group.Find("scenery")) {
        if (index % 2 == 1) scenery->transform().SetLocalScale({1, 1, -1});
    }
    return &group;
}

void MapMgr::FillSlot(int key) {
    marrow::Object* slot = Slot(key);
    if (slot == nullptr) return;
    const int s = key + 1;
    marrow::Object* peg = slot->Find("anniu");
    marrow::Object* number = slot->Find("anniu/TextNum");
    marrow::Object* cup = slot->Find("jiangbei");
    marrow::Object* chest = slot->Find("animBox");
    // The optional parts are hidden first, and the branches below show only what this slot needs.
    // A level not yet reached therefore stays without peg, number or stars.
    for (int m = 1; m <= 3; ++m) Show(slot->Find(StarPath(m)), false);
    Show(cup, false);
    Show(number, false);
    Show(chest, false);
    Show(slot->Find("hit"), false);
    if (!MapSlots::IsCup(s)) {
        const int level = MapSlots::LevelOf(s);
        // Compares level numbers, not slot numbers: the two drift apart by one with each cup
        // passed.
        const bool reached = level <= levelNow_;
        if (number != nullptr) {
            if (auto* text = number->Get<marrow::TextMesh>()) text->text = std::to_string(level);
        }
        Show(peg, reached);
        Show(number, reached);
        Show(slot->Find("hit"), reached);
        SetPegMaterial(key, s == selectLevel ? matHighlight : matNormal);
        if (reached) {
            // GetStar is indexed from 0 while levels count from 1.
            const int stars = _recordMgr->Record().Level().GetStar(level - 1);
            for (int m = 1; m <= 3; ++m) {
                marrow::Object* star = slot->Find(StarPath(m));
                Show(star, true);
                if (auto* renderer = star != nullptr ? star->Get<marrow::MeshRenderer>() : nullptr) {
                    // A result of 2 gives stars 1 and 2 the full material and star 3 the empty
                    // one; a reached level shows all three.
                    renderer->SetMaterial(Material(m <= stars ? "map_star" : "map_star_empty"));
                }
            }
        }
        // hasGift_ is read once per rebuild and spares the lookup for each level when there is no
        // gift box.
        const bool gift = hasGift_ && reached && TreasureMgr::Instance() != nullptr &&
                          TreasureMgr::Instance()->LevelHasGift(level);
        Show(chest, gift);
    } else {
        const int k = MapSlots::CupOf(s);
        Show(cup, true);
        Show(slot->Find("hit"), true);  // the cup's peg keeps the template's visibility
        SetPegMaterial(key, s == selectLevel ? matHighlight : matNormal);
        if (auto* renderer = cup != nullptr ? cup->Get<marrow::MeshRenderer>() : nullptr) {
            renderer->SetMaterial(Material(s > GetLastLevelCout() ? matCupLock : matCupUnLock));
        }
        const ChallengeInfo& info = _recordMgr->Record().Challenge().GetChallengeInfo(k);
        // This depends on the challenge being won, while the cup's material depends on the slot
        // being reached, so a reached cup can have the unlocked material and still show this part.
        Show(slot->Find("jiangbei/suo"), info.state < ChallengeInfo::kWon);
    }
}

// Does nothing for a slot whose group has not been made. The highlight is not lost, because
// FillSlot compares the slot with selectLevel when the group appears.
void MapMgr::SetPegMaterial(int key, const std::string& material) {
    marrow::Object* slot = Slot(key);
    if (slot == nullptr) return;
    if (marrow::Object* peg = slot->Find("anniu/cap")) {
        if (auto* renderer = peg->Get<marrow::MeshRenderer>()) renderer->SetMaterial(Material(material));
    }
}

void MapMgr::ShowGroupsNear(float cameraX) {
    // offsetX is taken off because the camera stands beyond the point it frames, and groups are
    // chosen around that point.
    const float framed = cameraX - (cameraMover ? cameraMover->offsetX : 0);
    // A camera at x = -16.77 with offsetX 1.2 frames -17.97, and 17.97 / 5.99 = 3. With viewGroups
    // at 2, groups 1 to 5 show, cut off at the ends of the path.
    const int centre = static_cast<int>(std::lround(-framed / pedGroupGap));
    const int from = std::clamp(centre - viewGroups, 0, std::max(groups_ - 1, 0));
    const int to = std::clamp(centre + viewGroups, 0, std::max(groups_ - 1, 0));
    // Update calls this each frame, so an unchanged range has to cost next to nothing.
    if (from == shownFrom_ && to == shownTo_) return;
    for (auto& [index, group] : pedGroups) {
        if (group && (index < from || index > to)) group->SetActive(false);
    }
    // A rope belongs to the group of its first slot: rope 7 joins keys 7 and 8 but shows and hides
    // with group 1.
    for (auto& [index, rope] : ropes) {
        const int group = index / pedGroupChildCount;
        if (rope) rope->object().SetActive(group >= from && group <= to);
    }
    for (int g = from; g <= to; ++g) GetPedGroup(g);
    // Ropes join consecutive reached slots; those of the shown groups exist.
    const int lastRope = std::min(GetLastLevelCout() - 2, (to + 1) * pedGroupChildCount - 2);
    // The last rope is at most the one ending at the newest slot: with 12 slots reached, rope 10
    // joins keys 10 and 11. The other bound stops inside the last shown group; the rope leading
    // out of it is made once the next group shows.
    for (int r = from * pedGroupChildCount; r <= lastRope; ++r) {
        if (r + 1 >= (to + 1) * pedGroupChildCount) GetPedGroup(to + 1);
        GetRope(r);
    }
    shownFrom_ = from;
    shownTo_ = to;
}

// May return null when either slot or its peg does not exist yet. Nothing is stored in that case,
// so a later call tries again.
marrow::RopeComponent* MapMgr::GetRope(int index) {
    auto it = ropes.find(index);
    if (it != ropes.end() && it->second) return it->second.get();
    return CreateRope(index);
}

marrow::RopeComponent* MapMgr::CreateRope(int index) {
    marrow::Object* startSlot = Slot(index);
    marrow::Object* endSlot = Slot(index + 1);
    if (startSlot == nullptr || endSlot == nullptr) return nullptr;
    marrow::Object* start = startSlot->Find("anniu");
    marrow::Object* end = endSlot->Find("anniu");
    if (start == nullptr || end == nullptr) return nullptr;
    // Ropes are simulated and drawn in world space, so they live under an unmoved parent; each hides
    // (and leaves the solver) with the group of its first slot.
    marrow::Object& object = (ropeParent ? *ropeParent : this->object()).CreateChild("rope");
    auto& renderer = object.Add<RopeRenderer>();
    renderer.castShadows = false;
    renderer.receiveShadows = false;
    renderer.SetMaterial(Material(ropeMaterial));
    auto& rope = object.Add<marrow::RopeComponent>();
    rope.buildMesh = false;  // the renderer builds the tube when a frame is drawn
    rope.uvScale = {1, 11};
    rope.uvAnchor = 0;
    rope.normalizeV = false;
    rope.thicknessScale = 1;
    rope.smoothing = 2;
    rope.stretchingScale = kRopeStretchingScale;
    if (GameConfigMgr* config = GameConfigMgr::Instance())
        rope.maxBending = config->config.ROPE_MAX_BENDING_NORMAL;
    ropes[index] = &rope;
    // The rope is stored and returned before it has a blueprint; its shape and pins arrive when
    // the routine resumes a frame later.
    StartRoutine(ResetBluePrint(&rope, start, end, 0, index));
    return &rope;
}

marrow::Routine MapMgr::ResetBluePrint(marrow::Ref<marrow::RopeComponent> rope,
                                       marrow::Ref<marrow::Object> start, marrow::Ref<marrow::Object> end,
                                       int phase, int /*index*/) {
    co_await marrow::NextFrame();  // the pegs stand where this frame's path put them
    // The rope or a peg may have been destroyed during the wait, which is why the routine holds
    // Refs and tests them here.
    if (!rope || !start || !end) co_return;
    const marrow::Transform& space = rope->object().transform();
    const glm::vec3 s = space.InverseTransformPoint(start->transform().position());
    const glm::vec3 e = space.InverseTransformPoint(end->transform().position());
    // The pegs must stand apart, since a zero vector cannot be normalized. Neighbouring slots are
    // at least one step apart in x, about 1.5 units with the default gap.
    const glm::vec3 dir = glm::normalize(e - s);
    const glm::vec3 lift = start->transform().up() * kRopeLift;
    marrow::RopeBlueprint blueprint;
    blueprint.pooledParticles = kRopePool;
    blueprint.resolution = kRopeResolution;
    blueprint.thickness = kRopeThickness;
    blueprint.path.Clear();
    for (const auto& [name, at] : {std::pair{"start", s}, std::pair{"end", e}}) {
        marrow::RopeControlPoint point{.name = name, .position = at + lift};
        // Both tangents lie along the line between the pegs, pointing opposite ways, so the path
        // starts out straight.
        point.inTangent = -kRopeTangent * dir;
        point.outTangent = kRopeTangent * dir;
        point.phase = phase;
        blueprint.path.Add(point);
    }
    blueprint.Generate();
    rope->SetBlueprint(blueprint);
    // The rope's first particle hangs on the end peg and its last on the start peg.
    rope->ClearPins();
    rope->PinTo(rope->FirstParticle(), *end, lift);
    rope->PinTo(blueprint.count() - 1, *start, lift);
    if (rope->loaded()) rope->ResetParticles();
}

void MapMgr::ReselectLevel(int pedIndex) {
    // Takes a key, from 0, and refuses slots beyond the last reached one, so a tap further along
    // the path changes nothing.
    if (pedIndex < 0 || pedIndex + 1 > GetLastLevelCout()) return;
    // The old peg is restored before selectLevel is overwritten. Choosing the same slot again
    // still ends highlighted, as the highlight is set last.
    if (selectLevel > 0) SetPegMaterial(selectLevel - 1, matNormal);
    selectLevel = pedIndex + 1;
    SetPegMaterial(pedIndex, matHighlight);
    if (selectVFX) {
        selectVFX->object().SetActive(true);
        selectVFX->Clear();
        selectVFX->Play();
        // If the slot has no object, the marker goes to the computed slot position instead.
        marrow::Object* slot = Slot(pedIndex);
        marrow::Object* peg = slot != nullptr ? slot->Find("anniu") : nullptr;
        selectVFX->transform().SetPosition(peg != nullptr ? peg->transform().position()
                                                          : SlotPosition(pedIndex));
    }
    if (_uimgr != nullptr) _uimgr->SendMsg("ReselectLevel", selectLevel);
}

marrow::Routine MapMgr::PlayNewPed() {
    const int s = GetLastLevelCout();
    if (s < 2) co_return;  // at level 1 no peg comes before the first
    // From here each way out has to lead to OnPlayEnd, which gives the pointer back and sends the
    // matching ShowMapStart message.
    isAutoMoving = true;
    arriving_ = s - 1;
    if (_uimgr != nullptr) _uimgr->SendMsg("ShowMapStart", false);
    marrow::Object* slot = Slot(s - 1);
    marrow::Object* peg = slot != nullptr ? slot->Find("anniu") : nullptr;
    marrow::RopeComponent* rope = GetRope(s - 2);
    // The captured references stay valid across the waits because a coroutine's locals live in its
    // frame.
    auto showParts = [&](bool show) {
        if (peg != nullptr) {
            for (const char* part : {"base", "cap"}) {
                if (marrow::Object* mesh = peg->Find(part)) mesh->SetActive(show);
            }
            // A cup slot's number stays hidden even when the rest of the peg is shown.
            if (marrow::Object* number = peg->Find("TextNum")) number->SetActive(show && !MapSlots::IsCup(s));
        }
        if (rope != nullptr) {
            if (auto* renderer = rope->object().Get<RopeRenderer>()) renderer->SetEnabled(show);
        }
    };
    showParts(false);
    co_await marrow::Seconds(0.2);
    const glm::vec3 from = SlotPosition(s - 2);
    const glm::vec3 to = SlotPosition(s - 1);
    // The camera slides between the same two slots as the peg flies. Their default delays and
    // durations match, 0.5 s and 1 s, so the two move together.
    if (cameraMover) cameraMover->MoveFromTo(from.x, to.x);
    if (peg != nullptr) {
        if (auto* mover = peg->Get<MapPedCtrlMover>()) mover->MoveFromTo(from, to, [this] { OnPlayEnd(); });
    }
    // MoveFromTo has already put the peg at the previous slot, so it reappears there. With the
    // default delay of 0.5 s that is about 0.1 s before it takes off.
    co_await marrow::Seconds(0.4);
    showParts(true);
    // Without a peg or a mover no flight will call back, so the arrival is ended here.
    if (peg == nullptr || peg->Get<MapPedCtrlMover>() == nullptr) OnPlayEnd();
}

void MapMgr::OnPlayEnd() {
    isAutoMoving = false;
    arriving_ = -1;
    if (_uimgr != nullptr) _uimgr->SendMsg("ShowMapStart", true);
    // A pending challenge starts as soon as its cup has arrived, without waiting for the player to
    // ask.
    if (BlackBoard::NewChallengeLevel > 0) {
        Messenger::Broadcast(GameEvent::LOAD_LEVEL, BlackBoard::NewChallengeLevel, 1);
        if (_uimgr != nullptr) _uimgr->Close(UIPageId::Map);
    }
}

// Makes no range check of its own: it relies on ReselectLevel admitting only reached slots. The
// last broadcast value is 1 for a challenge and 0 for a level, and the number before it counts
// cups or levels, not slots.
void MapMgr::LoadSelectedMap() {
    const int s = selectLevel;
    if (MapSlots::IsCup(s)) {
        Messenger::Broadcast(GameEvent::LOAD_LEVEL, MapSlots::CupOf(s), 1);
    } else {
        Messenger::Broadcast(GameEvent::LOAD_LEVEL, MapSlots::LevelOf(s), 0);
    }
    if (_uimgr != nullptr) _uimgr->Close(UIPageId::Map);
}

void MapMgr::Update() {
    if (cameraMover) {
        const float x = cameraMover->transform().localPosition().x;
        // Runs before the isAutoMoving test below, because the arrival slide can also carry the
        // camera into groups not yet shown.
        ShowGroupsNear(x);
        // One meadow under the view, carried along with the camera.
        if (meadow_) meadow_->transform().SetLocalPosition({x - cameraMover->offsetX, -0.08f, 0});
    }
    if (selectVFX) {
        // The ring's scale swings between 1.1 * 0.92 = 1.012 and 1.1 * 1.08 = 1.188, once in about
        // 1.57 s.
        const float pulse = 1 + 0.08f * std::sin(static_cast<float>(marrow::Time::time()) * 4);
        if (marrow::Object* ring = selectVFX->object().Find("ring"))
            ring->transform().SetLocalScale({1.1f * pulse, 1.1f * pulse, 1});
    }
    if (isAutoMoving) return;
    const marrow::Input& input = marrow::Engine::Current().input();
    if (input.pointerPressed) {
        // A press on a page leaves isTouched false, so holding and releasing that press do nothing
        // to the map either.
        if (_uimgr == nullptr || !_uimgr->IsHitUI()) OnTouchStart();
    } else if (isTouched && input.pointerReleased) {
        OnTouchEnd();
    } else if (isTouched && input.pointerHeld) {
        OnTouching();
    }
}

void MapMgr::OnTouchStart() {
    isTouched = true;
    isStationary = true;
    lastPos = PointerPosition();
    lastDy_ = 0;
    // Stops a running glide under the finger and returns the mover to idle, the one state from
    // which Inertia accepts a flick.
    if (cameraMover) cameraMover->Reset();
}

void MapMgr::OnTouching() {
    const glm::vec3 pointer = PointerPosition();
    const float dy = pointer.y - lastPos.y;
    // Moved on even when the step is too small to drag, so the threshold applies to each frame and
    // not to the sum: at 3, steps of 2 pixels a frame never add up to a drag and the touch still
    // ends as a tap.
    lastPos = pointer;
    lastDy_ = dy;
    if (std::abs(dy) > moveThreshold) {
        isStationary = false;
        if (cameraMover) cameraMover->DragCamera(dy);
    }
}

void MapMgr::OnTouchEnd() {
    const glm::vec3 pointer = PointerPosition();
    float dy = pointer.y - lastPos.y;
    lastPos = pointer;
    isTouched = false;
    if (!isStationary) {
        // A finger is mostly lifted a frame after its last move: the flick is that move.
        if (dy == 0) dy = lastDy_;
        // If the last held frame moved 12 pixels and the release adds none, the flick is 12, or
        // 0.744 units/s at 0.062. A finger that rested before lifting gives 0, and the mover's
        // next Update ends that glide.
        if (cameraMover && cameraMover->state == MapCameraMover::kIdle) cameraMover->Inertia(dy);
        return;
    }
    if (!currentCamera) return;
    // Reached only by a touch that never became a drag, so dragging across a peg does not select
    // it.
    const auto hit = marrow::Physics::Raycast(currentCamera->ScreenPointToRay(glm::vec2(pointer)));
    if (!hit || hit->object().tag() != "ped") return;
    // The tagged object must be a direct child of the slot, because its parent is compared with
    // the slot objects themselves.
    marrow::Object* slot = hit->object().parent();
    // mapPeds is keyed by slot, so finding the key for an object takes a walk through the map;
    // this happens once per tap.
    for (const auto& [key, object] : mapPeds) {
        if (object.get() == slot) {
            ReselectLevel(key);
            return;
        }
    }
}

// The pointer is widened with z = 0 to match lastPos; the drag code uses only its y, and the tap
// turns it back into two coordinates.
glm::vec3 MapMgr::PointerPosition() {
    return {marrow::Engine::Current().input().pointer, 0};
}

}  // namespace Morvane
