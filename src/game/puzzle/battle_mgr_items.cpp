// The board's side of the battle items: the scissors (highlight, ray pick and cut), the extra peg
// and the undo of the last move.
#include <algorithm>

#include "engine/render/mesh_renderer.h"
#include "engine/render/physics.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "game/core/effect_mgr.h"
#include "game/core/game_event.h"
#include "game/core/messenger.h"
#include "game/data/black_board.h"
#include "game/puzzle/battle_mgr.h"
#include "game/puzzle/battle_rules.h"
#include "game/puzzle/camera_mover.h"
#include "game/puzzle/line_ctrl_piont.h"
#include "game/puzzle/ped.h"
#include "game/puzzle/rope_info.h"
#include "game/puzzle/rope_tube_collider.h"

namespace Morvane {
namespace {

// The scissors' highlight: a bright green outline of size 12 on the ropes in play; at rest a black
// one of size 5, the lit shader's usual outline. The shader draws 0.4 pixels a unit of size: 4.8
// pixels highlighted, 2 at rest.
constexpr glm::vec4 kHighlightColour{0.17352688f, 1, 0, 1};
constexpr glm::vec4 kOutlineRestColour{0, 0, 0, 1};
constexpr float kHighlightSize = 12;
constexpr float kOutlineRestSize = 5;
// The cut's effect plays this far along the rope from its rope end.
constexpr float kCutPlace = 0.2f;
// The scissors' ray reaches this far from the camera (units), on the ropes' layer only.
constexpr float kCutRayLength = 100;
constexpr float kMain2Switch = 0.5f;  // s of the widening camera move

}  // namespace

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
        material->SetColor("_OutlineColor", highLight ? kHighlightColour : kOutlineRestColour);
        material->SetFloat("_OutlineSize", highLight ? kHighlightSize : kOutlineRestSize);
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
    UndoLast(playerSteps);
}

void BattleMgr::UnDoLevelStep() {
    if (BlackBoard::IsAutoLevel || BlackBoard::IsGenLevel || steps.empty() || BlackBoard::IsUndoing) return;
    UndoLast(steps);
}

void BattleMgr::UndoLast(std::vector<Step>& log) {
    const Step last = log.back();
    log.pop_back();
    BlackBoard::IsUndoing = true;
    Messenger::Broadcast(GameEvent::AUTO_MOVE_PED, endPeds[static_cast<std::size_t>(last.second)].get(),
                         endPeds[static_cast<std::size_t>(last.first)].get());
}

}  // namespace Morvane
