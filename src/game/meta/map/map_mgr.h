// The map scene's manager. The map is a winding path of slots through a small landscape: levels are
// pegs with their number and stars, every eleventh slot a challenge cup, and the reached pegs are
// joined by short simulated ropes. It selects a slot, lets the player drag and flick the camera along
// the path and tap a reached peg, plays the arrival of the newest peg, and starts the selected level
// or challenge when the main page asks.
//
// Slots come in groups of four made from one template; group i stands at x = -pedGroupGap * i. Only
// the groups near the camera exist and are shown, so a frame costs the same at any progress: groups
// are made as the camera nears them and hidden (their ropes out of the solver) once it has passed.
// A new manager lives in each loaded map scene.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/type_info.h"
#include "game/core/singleton.h"

namespace marrow {
class Camera;
class Material;
class Object;
class ParticleSystem;
class RopeComponent;
}  // namespace marrow

namespace Morvane {

class MapCameraMover;
class RecordMgr;
class UIMgr;

class MapMgr : public Singleton<MapMgr> {
public:
    static constexpr std::string_view kTypeName = "Morvane.MapMgr";
    static void Describe(marrow::Describer<MapMgr>& d);

    UIMgr* _uimgr = nullptr;
    RecordMgr* _recordMgr = nullptr;
    marrow::Ref<MapCameraMover> cameraMover;
    marrow::Ref<marrow::Object> pedParent;  // groups are made under it
    std::string pedGroupTemplate = "map/ped_group";
    int pedGroupChildCount = 4;
    float pedGroupGap = 5.99f;
    std::map<int, marrow::Ref<marrow::Object>> pedGroups;  // group index -> group
    std::map<int, marrow::Ref<marrow::Object>> mapPeds;    // slot key (slot - 1) -> slot
    std::map<int, marrow::Ref<marrow::RopeComponent>> ropes;
    marrow::Ref<marrow::Object> ropeParent;  // ropes are made under it  // rope i joins slot keys i and i + 1
    std::string ropeMaterial = "map_rope", matNormal = "map_peg", matHighlight = "map_peg_selected",
                matCupLock = "map_cup_locked", matCupUnLock = "map_cup";
    int selectLevel = 0;                            // the selected slot, from 1
    marrow::Ref<marrow::ParticleSystem> selectVFX;  // the selection's sparkle, on its marker
    bool isAutoMoving = false;
    bool isTouched = false, isStationary = false;
    glm::vec3 lastPos{0};
    float moveThreshold = 3;  // pixels a frame before a press becomes a drag
    marrow::Ref<marrow::Camera> currentCamera;
    // Groups on each side of the camera's that exist and show.
    int viewGroups = 2;

    void ResetPeds();
    int GetLastLevelCout() const;
    marrow::Object* GetPedGroup(int index);
    void ReselectLevel(int pedIndex);
    marrow::RopeComponent* GetRope(int index);
    void LoadSelectedMap();
    void OnPlayEnd();
    // The pointer pressed (not over a page), held, and released: drag, flick and tap.
    void OnTouchStart();
    void OnTouching();
    void OnTouchEnd();
    // The slot's world position (slot key, from 0), whether or not its group exists.
    glm::vec3 SlotPosition(int key) const;
    int groupCount() const { return groups_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override {}

private:
    marrow::Routine PlayNewPed();
    marrow::RopeComponent* CreateRope(int index);
    // Lays rope `index` from peg start to peg end a frame after it was made, pinned at both ends.
    marrow::Routine ResetBluePrint(marrow::Ref<marrow::RopeComponent> rope, marrow::Ref<marrow::Object> start,
                                   marrow::Ref<marrow::Object> end, int phase, int index);
    marrow::Object* Slot(int key) const;  // the slot object of a key, or none; adds no key
    void FitDragToScreen();
    static glm::vec3 PointerPosition();
    void FillSlot(int key);
    void ShowGroupsNear(float cameraX);
    void SetPegMaterial(int key, const std::string& material);

    int groups_ = 0;
    int levelNow_ = 1;
    bool hasGift_ = false;
    int shownFrom_ = 0, shownTo_ = -1;  // the groups shown now
    marrow::Ref<marrow::Object> meadow_;
    int arriving_ = -1;
    float lastDy_ = 0;  // the pointer's move in the last frame it was held (pixels)  // slot key of the peg
                        // that flies in, while it does
    std::map<std::string, std::shared_ptr<marrow::Material>> materials_;
    std::shared_ptr<marrow::Material> Material(const std::string& name);
};

}  // namespace Morvane
