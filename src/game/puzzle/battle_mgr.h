// The rope-puzzle board: one per level scene, on the object that carries the rope solver.
//
// On "ResetLevelBattle" it builds the level from its data: pegs laid out along world Z (0-4 shown),
// the jointed start posts that the level's ropes hang from, one rope end per rope on its peg, and one
// rope per rope, pinned by its first particle to its rope end and by its last to its post, from the
// level's stored blueprint (or a fresh two-point one). The pins follow a frame later, with the
// particles set back to the blueprint's shape at rest, so whatever the rope did in that one frame
// unpinned is undone before anyone can see or judge it.
//
// After every landing the touch handler asks for the judge three times; the judge reads the
// simulated particles and releases every rope that is free (untangle_judge.h). A released rope is
// unpinned from its rope end and drawn into its post; the level is won when every rope is released
// and lost when the steps run out. The items (scissors, extra peg, undo) act here too.
//
// Other parts reach the board through the bus, UI messages and the blackboard only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/rope/rope_blueprint.h"
#include "engine/rope/rope_component.h"
#include "engine/rope/rope_solver_component.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/type_info.h"

namespace Morvane {

class Ped;
class LineCtrlPiont;
class RopeInfo;
class LevelData;

class BattleMgr : public marrow::Component {
public:
    static constexpr std::string_view kTypeName = "Morvane.BattleMgr";
    static void Describe(marrow::Describer<BattleMgr>& d);

    using Step = std::pair<int, int>;  // (from peg, to peg), from 0
    // The layer of the rope objects: the scissors cast their ray against it alone.
    static constexpr int kRopeLayer = 8;

    // Scene parts, found by name under the board's object when it wakes.
    marrow::Ref<marrow::Camera> mainCamera;
    marrow::Ref<marrow::RopeSolverComponent> ropeSolver;
    marrow::Ref<marrow::Object> ropeContent;            // "Ropes": the ropes and RopeInfo objects
    marrow::Ref<marrow::Object> lineCtrlContent;        // "RopeEnds"
    marrow::Ref<marrow::Object> stick;                  // "Stick": the bar the posts hang from
    marrow::Ref<marrow::Object> background;             // "Background"
    std::string lineCtrlTemplate2 = "battle/rope_end";  // template of a rope end

    std::vector<marrow::Ref<marrow::ParticleSystem>> succVfxs;  // "Confetti": played at a win
    std::vector<marrow::Ref<Ped>> endPeds;                      // row order; index = peg index
    std::vector<marrow::Ref<marrow::Object>> startPeds;         // plain posts, hidden at set-up
    std::vector<marrow::Ref<marrow::Object>> jointStartPeds;    // the jointed posts
    std::vector<marrow::Ref<marrow::Object>> startPedsNow;      // their "UpPoint" children
    std::vector<marrow::Ref<marrow::RopeComponent>> ropes;      // index = rope index
    std::vector<marrow::Ref<RopeInfo>> ropeInfos;
    std::vector<marrow::Ref<LineCtrlPiont>> lineCtrls;  // rope ends still on the board
    std::vector<marrow::RopeBlueprint> blueprints;      // the level's stored blueprints
    std::vector<int> ropeMaterialIndexs{1, 2, 3, 4};    // colour per rope, from 1
    std::vector<int> initStarts, initEnds;              // post and peg per rope, from 1
    std::pair<float, float> limitMoveZ{0, 0};
    std::vector<Step> steps;        // the level's recorded moves; the editor's moves
    std::vector<Step> playerSteps;  // this attempt's moves
    bool isDoRecordMode = false;
    bool blueprintsReady = false;
    float playStartTime = 0;  // real seconds at the end of the last set-up
    // The editor (battle_mgr_editor.cpp).
    std::vector<Step> autoSteps;  // the replay queue, last entry first to play
    int genStepMin = 1;           // the generator's fewest moves, kGenStepMin to kGenStepMax
    int genStepCount = 0;         // moves generated so far

    // Set-up.
    void ResetLevel();
    void ClearObjs();
    void CheckRecord();
    LineCtrlPiont* GetLineCtrl(int index);
    marrow::RopeComponent* GetRope(int index);
    int GetRopeMaterialIndex(int index) const;
    std::shared_ptr<marrow::Material> GetRopeMaterial(int index) const;
    std::pair<float, float> GetRopeUVScale() const;  // of the equipped rope skin
    // Gives rope `index` its stored blueprint and, a frame later, pins it between `start` (its
    // post's "UpPoint") and `end` (its rope end) with the collision phase (ResetBluePrint).
    void CheckBluePrint(int index, marrow::Object& start, marrow::Object& end, int phase);
    void ResetRope(marrow::RopeComponent* rope, marrow::Object& start, marrow::Object& end, int phase);
    void OnChangeDress();
    void ChangeRopeMat(int indexRope, int indexMat);
    void GetEndPeds();

    // Moves, judge and end.
    void OnRopePointStartUp();
    void LogStepLevel(Ped* origin, Ped* target);
    void OnStepOver(bool isNew);
    void CheckRopeOk();
    std::vector<int> GetRopeOkList() const;
    // The rope's active particles in particle order (from the rope end), seen from above (Y = 0).
    std::vector<glm::vec3> GetRopeSimpleXPosListInXZ(const marrow::RopeComponent& rope) const;
    void ReleaseRopeByIndexList(std::vector<int> list);
    void ReleaseRope(int ropeIndex);
    bool IsAllRopeReleased() const;
    void CheckGameOver(const std::string& pos);
    void OnRopeReleased(int startPedIndex);
    void AddStep(int number);
    void JumpLevel();
    void TimeOverLevel();
    void UpdateUIStep();
    LineCtrlPiont* GetLineCtrlById(int startPedIndex) const;
    int PedIndex(const Ped* ped) const;

    // Touch.
    Ped* GetNearlestPed(LineCtrlPiont* lcp) const;

    // Items.
    void ScissorsChoiceRope();
    void CheckClickRope();
    void HighLightRopes(bool highLight);
    // Click colliders of the ropes still in play, for the scissors' ray (added when missing).
    void EnableRopeCollider(bool enable);
    void AddEndPed();
    void UnDoLevelStepPlayer();
    void UnDoLevelStep();

    // Editor: level generator, replay and layout (battle_mgr_editor.cpp).
    static constexpr int kGenStepMin = 1;
    static constexpr int kGenStepMax = 99;
    static constexpr int kGenPegs = 5;                // the generator moves among the first five pegs
    static constexpr float kReplayStartDelay = 0.9f;  // s of game time before the first replayed move
    void UpdateGenLevelUI();
    void GenLevelStep(int minStep);
    void GenNextLevelStep();
    void DoLevelStep();
    void DoRecord();
    void DoNextRecord();
    void ApplyLevelStartEnds();
    void SaveLevelStep() {}
    void ResetLevelStep() {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void FindSceneParts();
    // Takes back the last move of the log: its rope end moves back from its target peg to its origin.
    void UndoLast(std::vector<Step>& log);
    // A frame after set-up: a fresh two-point blueprint when `fresh` (the level's are not ready, or
    // a replay), then both pins and the particles reset to the blueprint, at rest.
    marrow::Routine ResetBluePrint(marrow::Ref<marrow::RopeComponent> rope, marrow::Ref<marrow::Object> start,
                                   marrow::Ref<marrow::Object> end, int phase, bool fresh);
    void ResetBgMaterial();
    void ResetStartPointMaterial();
    void ResetRopeMaterial();
    void ResetLineCtrlMaterial();
    // The idle material of rope `index`'s colour in the equipped rope end skin.
    std::shared_ptr<marrow::Material> GetLineCtrlIdleMaterial(int index) const;
    void WinNormal();
    void WinChallenge();
    void FailChallenge();
    // The end of a challenge, won or lost: the map's music again.
    void OnChallengeEnd();
    void SettleStars();
    void CheckNewChallengeLevel();
    void Listen(bool add);
    void ListenEditor(bool add);
    marrow::Routine DoNextRecordDelay();
    marrow::Routine OverVibrate();
    marrow::Routine OpenPageDelay(float time, int page);
    void NoStep() {}
};

}  // namespace Morvane
