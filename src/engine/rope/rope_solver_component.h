// The scene's rope world: owns a RopeSolver and steps it once a frame in an engine late system
// (after the components' frame steps and routines, so it sees where every rope end was moved to).
// Each step it reads the poses of pinned objects and colliders, runs the solver on scaled game time
// (a paused game holds its ropes still), then lets each rope rebuild its tube mesh.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/rope/rope_solver.h"
#include "engine/scene/component.h"
#include "engine/scene/type_info.h"

namespace marrow {

class Object;
class RopeComponent;
class RopeColliderComponent;

class RopeSolverComponent : public Component {
public:
    static constexpr std::string_view kTypeName = "marrow.RopeSolver";
    static void Describe(Describer<RopeSolverComponent>& d);

    RopeSolverComponent();
    ~RopeSolverComponent() override;

    RopeSolver& solver() { return *solver_; }
    const RopeSolver& solver() const { return *solver_; }

    // The solver on the object or its parents, else the first in the loaded scenes; nullptr if none.
    static RopeSolverComponent* Find(const Object& from);

    // Runs what the late system runs: sync, step by dt seconds, rebuild meshes. For tools and tests
    // that drive time themselves.
    void StepNow(float dt);

    // Template fields, applied when the component wakes.
    glm::vec3 gravity{0, -40, 0};
    float damping = 10;
    int substeps = 8;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    friend class RopeComponent;
    friend class RopeColliderComponent;

    std::unique_ptr<RopeSolver> solver_;  // owned; ropes and colliders only hold handles into it
    std::vector<RopeComponent*> ropes_;   // enabled ropes, which remove themselves when disabled
    std::vector<RopeColliderComponent*> colliders_;
    int systemId_ = 0;
};

}  // namespace marrow
