// A particle effect: sparks, stars and confetti emitted from a shape, moved by speed and gravity,
// tinted and sized over their life, drawn as quads that face the camera.
//
// The simulation runs in the engine's frame step (a late system), never in drawing, so a game
// without a GL context plays the same. Play, Stop and Clear act on the child systems too unless
// told otherwise. Each system draws from its own random sequence, seeded in creation order, so it
// takes nothing from the game's random numbers.
//
// In the world it is drawn by the cameras that see its layer; on a page the canvas asks it for
// quads in screen pixels (AppendQuads) and puts them in its draw list.
#pragma once

#include <random>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/particle_values.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"

namespace marrow {

struct Sprite;

enum class ParticleShape { Point, Sphere, Hemisphere, Cone, Box, Circle };
// Where the particles live once emitted: the system's own space (they move with it), the world's,
// or another object's (customSimulationSpace; on a page, the page's units).
enum class SimulationSpace { Local, World, Custom };
std::span<const std::pair<std::string_view, ParticleShape>> EnumEntries(ParticleShape);
std::span<const std::pair<std::string_view, SimulationSpace>> EnumEntries(SimulationSpace);

struct Particle {
    glm::vec3 position{0};  // in the simulation space
    glm::vec3 velocity{0};
    glm::vec4 startColor{1};
    float startSize = 1;
    float rotation = 0;         // degrees
    float angularVelocity = 0;  // degrees per second
    float age = 0, lifetime = 1;
};

class ParticleSystem : public Renderer {
public:
    static constexpr std::string_view kTypeName = "ParticleSystem";
    static void Describe(Describer<ParticleSystem>& d);
    static constexpr float kGravity = 9.81f;  // world units per second squared, times gravityModifier

    // Main.
    float duration = 5;  // seconds of a cycle
    bool loop = true;
    bool playOnAwake = true;
    bool useUnscaledTime = false;
    MinMaxFloat startDelay = 0;
    MinMaxFloat startLifetime = 5;
    MinMaxFloat startSpeed = 5;
    MinMaxFloat startSize = 1;
    MinMaxFloat startRotation = 0;  // degrees
    MinMaxFloat angularVelocity = 0;
    MinMaxColor startColor;
    float gravityModifier = 0;
    float drag = 0;  // share of the velocity lost per second
    SimulationSpace simulationSpace = SimulationSpace::Local;
    Ref<Object> customSimulationSpace;  // for Custom; none reads as World
    int maxParticles = 1000;
    // Emission.
    MinMaxFloat rateOverTime = 10;  // particles per second
    std::vector<ParticleBurst> bursts;
    // Shape.
    ParticleShape shape = ParticleShape::Cone;
    float radius = 1;
    float angle = 25;  // cone half angle, degrees
    glm::vec3 boxSize{1};
    bool randomDirection = false;
    // Over the particle's life.
    Gradient colorOverLifetime;
    ParticleCurve sizeOverLifetime;
    // Drawing: a sprite, or the material's texture (nullptr: soft round dots).
    const Sprite* sprite = nullptr;
    std::shared_ptr<Material> material;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    // Runs the simulation ahead by this many seconds (from a restart when restart is true).
    void Simulate(float seconds, bool withChildren = true, bool restart = true);

    // Emitting, or stopped with particles still alive.
    bool isPlaying() const { return playing_ || (stopping_ && !particles_.empty()); }
    bool isEmitting() const { return playing_; }
    bool isStopped() const { return !isPlaying(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return time_; }
    const std::vector<Particle>& particles() const { return particles_; }

    void Step(float dt);
    void Collect(DrawCollector& out) const override;
    // Quads of the live particles in screen pixels, through toScreen (the system's world space to
    // screen pixels, y up); for particles on a page.
    void AppendQuads(CanvasDrawList& list, const glm::mat4& toScreen, UiClip clip = {}) const;

    // Steps every running system; installed in the engine by the first system that wakes.
    static void StepAll();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlayMessage();
    void StopMessage();
    template <class F>
    void ForTree(bool withChildren, F&& action);
    void Emit(int count);
    float Random01() { return std::uniform_real_distribution<float>(0, 1)(random_); }
    glm::vec4 ParticleColor(const Particle& p) const;
    float ParticleSize(const Particle& p) const;
    const Texture* texture() const;
    // The transform of the simulation space (nullptr for the world) and its matrix to the world.
    const Transform* spaceTransform() const;
    glm::mat4 SpaceToWorld() const;
    glm::vec4 uvRect() const;

    std::vector<Particle> particles_;
    std::mt19937 random_;
    bool playing_ = false;
    bool stopping_ = false;
    float time_ = 0;       // seconds into the current cycle
    float delayLeft_ = 0;  // of the start delay
    float emitCarry_ = 0;  // part of a particle owed by the emission rate
    std::vector<int> burstsFired_;
    mutable std::shared_ptr<Material> defaultMaterial_;
};

}  // namespace marrow
