// A rope in a scene: a blueprint loaded into the scene's RopeSolverComponent, pins to scene objects,
// a length cursor at its first particle and the tube mesh it is drawn with.
//
// The rope is in the solver while the component is enabled: disabling it (or hiding its object)
// takes the rope and its pins out, enabling it loads the blueprint anew. Positions are in world
// space; the blueprint is in the rope object's local space.
#pragma once

#include <glm/glm.hpp>
#include <limits>
#include <span>
#include <string_view>
#include <vector>

#include "engine/rope/rope_blueprint.h"
#include "engine/rope/rope_length_cursor.h"
#include "engine/rope/rope_solver.h"
#include "engine/rope/rope_tube_mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/type_info.h"

namespace marrow {

class Object;
class RopeSolverComponent;

class RopeComponent : public Component {
public:
    static constexpr std::string_view kTypeName = "marrow.Rope";
    static void Describe(Describer<RopeComponent>& d);

    // Loads the blueprint (kept by value) into the solver, replacing the rope's particles; pins stay.
    void SetBlueprint(const RopeBlueprint& blueprint);
    const RopeBlueprint& blueprint() const { return blueprint_; }
    // Puts the particles back to the blueprint's positions and velocities.
    void ResetParticles();

    bool loaded() const;
    RopeId rope() const { return rope_; }
    RopeSolver* solver() const;

    // Pins a particle (blueprint numbering) to an object; the offset is in the object's frame.
    PinId PinTo(int particle, Object& target, glm::vec3 offset = glm::vec3(0), float compliance = 0,
                float breakThreshold = std::numeric_limits<float>::infinity());
    void ClearPins();
    int pinCount() const;

    std::span<const glm::vec3> Positions() const;  // active particles, from the first particle on
    int FirstParticle() const;
    int LastParticle() const;
    float RestLength() const;
    void SetRestLength(float length);
    RopeLengthCursor cursor();

    void SetPhase(int phase);
    void SetStretchingScale(float scale);
    void SetMaxBending(float bending);
    RopeOptions options() const;

    const RopeTubeMesh& mesh() const { return mesh_; }
    RopeSection section = RopeSection::Circle(8);

    // Template fields.
    int phase = -1;  // collision phase; -1 takes the blueprint's
    float stretchingScale = 1;
    float maxBending = 0;
    float contactRadius = 0.06f;
    float stretchCompliance = 2e-5f;
    float bendCompliance = 2e-4f;
    int sides = 8;            // of the cross-section, when `section` is not set by code
    int smoothing = 3;        // corner cuts of the drawn line
    glm::vec2 uvScale{1, 1};  // U per turn, V per unit of length
    float thicknessScale = 1;
    float outlineWidth = 0;  // units; 0 draws no outline shell
    bool normalizeV = false;
    float uvAnchor = 0;
    bool buildMesh = true;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class RopeSolverComponent;
    struct ScenePin {
        PinId pin;
        Ref<Object> target;
        RopePinSetup setup;
    };

    void Load();
    void Unload();
    void PushTargets();
    void RebuildMesh();
    RopeOptions MakeOptions() const;

    RopeBlueprint blueprint_;
    Ref<RopeSolverComponent> owner_;
    RopeId rope_;
    std::vector<ScenePin> pins_;
    RopeTubeMesh mesh_;
    std::vector<glm::vec3> smooth_, scratch_;
    std::vector<float> radii_;
    std::vector<glm::vec4> colours_;
};

}  // namespace marrow
