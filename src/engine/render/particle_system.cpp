/*
 * Simulates particles on the CPU and turns them into camera-facing quads for the scene or flat
 * quads for a canvas list. Awake installs StepAll in the engine's late phase once; from then on it
 * steps the systems that OnEnable put on a shared list and OnDisable takes off. Step ages and
 * moves the living particles, drops the dead, then fires bursts and the steady rate through Emit.
 * Particles are stored in the simulation space, so the drawing methods carry them to the world
 * through SpaceToWorld. Play and Stop set state that the next Step acts on.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/render/camera.h"
#include "engine/render/draw_collector.h"
#include "engine/render/mesh.h"
#include "engine/render/render_readers.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/engine.h"

namespace marrow {
namespace {

constexpr std::array<std::pair<std::string_view, ParticleShape>, 6> kShapeNames{{
    {"Point", ParticleShape::Point},
    {"Sphere", ParticleShape::Sphere},
    {"Hemisphere", ParticleShape::Hemisphere},
    {"Cone", ParticleShape::Cone},
    {"Box", ParticleShape::Box},
    {"Circle", ParticleShape::Circle},
}};
constexpr std::array<std::pair<std::string_view, SimulationSpace>, 3> kSpaceNames{{
    {"Local", SimulationSpace::Local},
    {"World", SimulationSpace::World},
    {"Custom", SimulationSpace::Custom},
}};

// State shared by the particle systems: those enabled now, whether the current engine already
// calls StepAll, and the seed the next system to awake will take.
struct Systems {
    std::vector<ParticleSystem*> running;
    bool installed = false;
    std::uint32_t nextSeed = 1;
};

Systems& TheSystems() {
    static Systems systems;
    return systems;
}

// A soft round dot, for systems that name no picture.
const Texture& DotTexture() {
    static const std::unique_ptr<Texture> dot = [] {
        constexpr int kSize = 64;
        auto t = std::make_unique<Texture>(kSize, kSize);
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                // Distance from the centre in half-widths: about 0 in the middle, 1 at the middle
                // of an edge, more in the corners, where the clamp below makes the pixel fully
                // transparent.
                const float d = glm::length(glm::vec2(x + 0.5f, y + 0.5f) / (kSize * 0.5f) - 1.0f);
                const float a = std::clamp(1.0f - d, 0.0f, 1.0f);
                // Smoothstep on the alpha, so the dot has no visible rim: halfway out a is 0.5 and
                // stays 0.5, at three quarters a is 0.25 and drops to about 0.16.
                t->SetPixel(x, y, glm::vec4(1, 1, 1, a * a * (3 - 2 * a)));
            }
        }
        return t;
    }();
    return *dot;
}

}  // namespace

// The argument only selects the overload by its type; its value is ignored.
std::span<const std::pair<std::string_view, ParticleShape>> EnumEntries(ParticleShape) {
    return kShapeNames;
}
std::span<const std::pair<std::string_view, SimulationSpace>> EnumEntries(SimulationSpace) {
    return kSpaceNames;
}

// Linear between keys, which must be sorted by x, and constant beyond both ends. Keys (0, 1) and
// (1, 0) give 0.75 at t = 0.25. Without keys the result is 1, so a multiplied size stays as it
// was.
float ParticleCurve::Evaluate(float t) const {
    if (keys.empty()) return 1;
    if (t <= keys.front().x) return keys.front().y;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].x) {
            const float span = keys[i].x - keys[i - 1].x;
            const float f = span > 0 ? (t - keys[i - 1].x) / span : 1;
            return glm::mix(keys[i - 1].y, keys[i].y, f);
        }
    }
    return keys.back().y;
}

// Works like ParticleCurve::Evaluate, with the key's position in first and its colour in second;
// without keys it is white, which leaves the start colour unchanged.
glm::vec4 Gradient::Evaluate(float t) const {
    if (keys.empty()) return glm::vec4(1);
    if (t <= keys.front().first) return keys.front().second;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].first) {
            const float span = keys[i].first - keys[i - 1].first;
            const float f = span > 0 ? (t - keys[i - 1].first) / span : 1;
            return glm::mix(keys[i - 1].second, keys[i].second, f);
        }
    }
    return keys.back().second;
}

void ParticleSystem::Describe(Describer<ParticleSystem>& d) {
    d.Inherit<Renderer>()
        .Field("duration", &ParticleSystem::duration)
        .Field("loop", &ParticleSystem::loop)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("useUnscaledTime", &ParticleSystem::useUnscaledTime)
        .Field("startDelay", &ParticleSystem::startDelay)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startRotation", &ParticleSystem::startRotation)
        .Field("angularVelocity", &ParticleSystem::angularVelocity)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("gravityModifier", &ParticleSystem::gravityModifier)
        .Field("drag", &ParticleSystem::drag)
        .Field("simulationSpace", &ParticleSystem::simulationSpace)
        .Field("customSimulationSpace", &ParticleSystem::customSimulationSpace)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("bursts", &ParticleSystem::bursts)
        .Field("shape", &ParticleSystem::shape)
        .Field("radius", &ParticleSystem::radius)
        .Field("angle", &ParticleSystem::angle)
        .Field("boxSize", &ParticleSystem::boxSize)
        .Field("randomDirection", &ParticleSystem::randomDirection)
        .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
        .Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime)
        .Field("sprite", &ParticleSystem::sprite)
        .Field("material", &ParticleSystem::material);
    d.Message("Play", &ParticleSystem::PlayMessage).Message("Stop", &ParticleSystem::StopMessage);
}

void ParticleSystem::Awake() {
    Systems& systems = TheSystems();
    // Seeds are handed out in the order systems awake, so each gets its own random sequence. The
    // shutdown handler sets the counter back to 1, and the next engine repeats the same seeds.
    random_.seed(systems.nextSeed++);
    if (!systems.installed && Engine::Exists()) {
        systems.installed = true;
        Engine& engine = Engine::Current();
        engine.AddLateSystem(LatePhase::Particles, &ParticleSystem::StepAll);
        engine.AtShutdown([] {
            // Cleared so that the first system to awake under a later engine registers StepAll
            // there again.
            TheSystems().installed = false;
            TheSystems().nextSeed = 1;
        });
    }
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    TheSystems().running.push_back(this);
    // Starts only this system, since each child has its own OnEnable. A system disabled in
    // mid-play keeps its particles and clock and carries on from there; one that has finished and
    // is empty starts afresh when enabled again.
    if (playOnAwake && !playing_ && particles_.empty()) Play(false);
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    std::erase(TheSystems().running, this);
}

void ParticleSystem::StepAll() {
    if (!Engine::Exists()) return;
    const Engine& engine = Engine::Current();
    // A copy: a system's step never adds or removes systems, but be safe against it.
    const std::vector<ParticleSystem*> running = TheSystems().running;
    for (ParticleSystem* system : running) {
        // Unscaled time keeps a system moving while the scaled delta is 0, for which Step returns
        // at once.
        system->Step(system->useUnscaledTime ? engine.unscaledDeltaTime() : engine.deltaTime());
    }
}

// Runs the action on this system alone or on those gathered from the object's tree. The list is
// complete before the first action runs.
template <class F>
void ParticleSystem::ForTree(bool withChildren, F&& action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    std::vector<ParticleSystem*> all;
    object().GetAllInChildren(all, true);
    for (ParticleSystem* system : all) action(*system);
}

void ParticleSystem::PlayMessage() {
    Play();
}

void ParticleSystem::StopMessage() {
    Stop();
}

void ParticleSystem::Play(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& s) {
        // Playing again does not restart a running system. Particles left from an earlier run are
        // kept; only the clock, burst counts, delay and emission carry begin anew.
        if (s.playing_) return;
        s.time_ = 0;
        s.burstsFired_.assign(s.bursts.size(), 0);
        s.delayLeft_ = s.startDelay.Pick(s.Random01());
        s.emitCarry_ = 0;
        s.playing_ = true;
        s.stopping_ = false;
    });
}

// Ends emission but, unless clear is set, lets the living particles finish, as Step moves them
// whether or not the system is playing.
void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForTree(withChildren, [clear](ParticleSystem& s) {
        s.playing_ = false;
        s.stopping_ = true;
        s.time_ = 0;
        if (clear) s.particles_.clear();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& s) { s.particles_.clear(); });
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    constexpr float kStep = 1.0f / 60;  // seconds per simulated step
    ForTree(withChildren, [&](ParticleSystem& s) {
        if (restart) {
            s.particles_.clear();
            // Play returns early for a playing system, so the flag must drop first. Play(false)
            // suffices because ForTree already visits the children.
            s.playing_ = false;
            s.stopping_ = false;
            s.Play(false);
        }
        // Cut into short steps so that a long jump moves particles much as frame-by-frame play
        // would: 0.04 s becomes two steps of 1/60 and one of about 0.0067. The 1e-6 limit ignores
        // rounding leftovers.
        for (float left = seconds; left > 1e-6f; left -= kStep) s.Step(std::min(kStep, left));
    });
}

// Null stands for world space, and callers must allow for it. A custom space with no object set
// also falls back to the world.
const Transform* ParticleSystem::spaceTransform() const {
    switch (simulationSpace) {
        case SimulationSpace::Local:
            return &transform();
        case SimulationSpace::World:
            return nullptr;
        case SimulationSpace::Custom:
            return customSimulationSpace ? &customSimulationSpace->transform() : nullptr;
    }
    return nullptr;
}

glm::mat4 ParticleSystem::SpaceToWorld() const {
    const Transform* space = spaceTransform();
    return space != nullptr ? space->localToWorld() : glm::mat4(1);
}

void ParticleSystem::Emit(int count) {
    // From the system's own space into the simulation space.
    const Transform* space = spaceTransform();
    const glm::mat4 toSpace = space != nullptr
                                  ? glm::inverse(space->localToWorld()) * transform().localToWorld()
                                  : transform().localToWorld();
    // Velocity is turned by rotation alone, so an object's scale moves the spawn points but does
    // not change the start speed.
    const glm::quat rotation =
        space != nullptr ? glm::inverse(space->rotation()) * transform().rotation() : transform().rotation();
    // At maxParticles the rest of the request is dropped, not saved for later steps.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Particle p;
        glm::vec3 position(0), direction(0, 0, 1);
        const float u = Random01(), v = Random01(), w = Random01();
        const float phi = 2 * glm::pi<float>() * u;
        auto onSphere = [&] {
            // A uniform z with a uniform angle spreads directions evenly over the sphere, without
            // crowding at the poles.
            const float z = 2 * v - 1, r = std::sqrt(std::max(0.0f, 1 - z * z));
            return glm::vec3(r * std::cos(phi), r * std::sin(phi), z);
        };
        switch (shape) {
            case ParticleShape::Point:
                direction = onSphere();
                break;
            case ParticleShape::Sphere:
                direction = onSphere();
                // The cube root fills the volume evenly: w = 0.125 gives half the radius, and that
                // inner ball holds an eighth of the volume. The disc shapes use a square root for
                // the same reason.
                position = direction * radius * std::cbrt(w);
                break;
            case ParticleShape::Hemisphere:
                direction = onSphere();
                direction.z = std::abs(direction.z);
                position = direction * radius * std::cbrt(w);
                break;
            case ParticleShape::Cone: {
                // From a disc of the radius, opening by the angle along +Z.
                const float r = std::sqrt(w);
                const glm::vec2 disc(r * std::cos(phi), r * std::sin(phi));
                position = glm::vec3(disc * radius, 0);
                // The clamp keeps the tangent finite. With 45 degrees spread is 1: a particle at
                // the centre leaves straight along +Z, one on the rim leaves at 45 degrees
                // outward.
                const float spread = std::tan(glm::radians(std::clamp(angle, 0.0f, 89.0f)));
                direction = glm::normalize(glm::vec3(disc * spread, 1));
                break;
            }
            case ParticleShape::Box:
                position = (glm::vec3(u, v, w) - 0.5f) * boxSize;
                direction = {0, 0, 1};
                break;
            case ParticleShape::Circle:
                position = glm::vec3(std::cos(phi), std::sin(phi), 0) * radius * std::sqrt(w);
                direction = glm::vec3(std::cos(phi), std::sin(phi), 0);
                break;
        }
        if (randomDirection) direction = onSphere();
        p.velocity = direction * startSpeed.Pick(Random01());
        p.position = position;
        // In local space the shape's coordinates are already those of the simulation; otherwise
        // they are converted once here, so later motion of the object does not drag world-space
        // particles along.
        if (simulationSpace != SimulationSpace::Local) {
            p.position = glm::vec3(toSpace * glm::vec4(position, 1));
            p.velocity = rotation * p.velocity;
        }
        // The floor keeps age / lifetime finite in ParticleColor and ParticleSize.
        p.lifetime = std::max(1e-3f, startLifetime.Pick(Random01()));
        p.startSize = startSize.Pick(Random01());
        p.startColor = startColor.Pick(Random01());
        p.rotation = startRotation.Pick(Random01());
        p.angularVelocity = angularVelocity.Pick(Random01());
        particles_.push_back(p);
    }
}

// Moves and removes old particles before emitting, so the dead free room under maxParticles and
// new particles are first drawn where they were born, at age 0.
void ParticleSystem::Step(float dt) {
    if (dt <= 0) return;
    // Age and move what lives.
    const glm::vec3 gravityWorld(0, -kGravity * gravityModifier, 0);
    const Transform* space = spaceTransform();
    const glm::vec3 gravity =
        space == nullptr ? gravityWorld : glm::inverse(space->rotation()) * gravityWorld;
    // Drag 2 over 0.1 s keeps 0.8 of the velocity. When drag * dt exceeds 1 the particle stops
    // instead of reversing.
    const float keep = std::max(0.0f, 1.0f - drag * dt);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_) {
        // A stopped system counts as stopping until its last particle has died.
        if (stopping_ && particles_.empty()) stopping_ = false;
        return;
    }
    if (delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0) return;
        // Only the time past the delay counts for emission: with 0.05 s left and a step of 0.1 s,
        // the system starts with dt = 0.05.
        dt = -delayLeft_;
        delayLeft_ = 0;
    }
    time_ += dt;
    // Bursts may have been changed while playing.
    burstsFired_.resize(bursts.size(), 0);
    // Bursts whose time has come in this step.
    for (std::size_t i = 0; i < bursts.size(); ++i) {
        const ParticleBurst& b = bursts[i];
        // One long step may owe several firings, so this loops until the next one lies ahead. Zero
        // or negative cycles repeat up to the duration, and the minimum interval makes the time
        // advance, so the loop ends.
        while (true) {
            const int fired = burstsFired_[i];
            if (b.cycles > 0 && fired >= b.cycles) break;
            const float at = b.time + fired * std::max(b.interval, 1e-3f);
            if (at > time_ || at >= duration + 1e-6f) break;
            Emit(static_cast<int>(std::lround(b.count.Pick(Random01()))));
            burstsFired_[i] = fired + 1;
        }
    }
    // The fraction is carried over, so low rates still emit: 30 per second at 1/60 s adds 0.5 a
    // step, giving one particle every second step.
    emitCarry_ += rateOverTime.Pick(Random01()) * dt;
    const int whole = static_cast<int>(emitCarry_);
    emitCarry_ -= whole;
    Emit(whole);
    if (time_ >= duration) {
        if (loop) {
            // Keeps the overshoot, so loops do not drift: 5.02 with a duration of 5 continues at
            // 0.02. The floor avoids a remainder by zero. Resetting the burst counts lets bursts
            // fire again in the new cycle.
            time_ = std::fmod(time_, std::max(duration, 1e-3f));
            burstsFired_.assign(bursts.size(), 0);
        } else {
            playing_ = false;
            stopping_ = true;
            time_ = duration;
        }
    }
}

// Step removes particles once age reaches lifetime, so the curves are read from 0 up to just below
// 1.
glm::vec4 ParticleSystem::ParticleColor(const Particle& p) const {
    return p.startColor * colorOverLifetime.Evaluate(p.age / p.lifetime);
}

float ParticleSystem::ParticleSize(const Particle& p) const {
    return p.startSize * sizeOverLifetime.Evaluate(p.age / p.lifetime);
}

// The sprite's picture wins over the material's, and the dot stands in when neither has one, so
// the result is never null.
const Texture* ParticleSystem::texture() const {
    if (sprite != nullptr) return sprite->texture;
    if (material && material->mainTexture() != nullptr) return material->mainTexture();
    return &DotTexture();
}

glm::vec4 ParticleSystem::uvRect() const {
    return sprite != nullptr ? sprite->uv : glm::vec4(0, 0, 1, 1);
}

void ParticleSystem::Collect(DrawCollector& out) const {
    if (particles_.empty()) return;
    if (!material && !defaultMaterial_) {
        defaultMaterial_ = std::make_shared<Material>("Marrow/Particle");
    }
    const Material* drawn = material ? material.get() : defaultMaterial_.get();
    // The default material belongs to this system, so its texture can be set on every call; an
    // assigned material may be shared and is left untouched.
    if (!material) defaultMaterial_->SetTexture("_MainTex", texture());
    Mesh& mesh = out.Scratch();
    const Transform& camera = out.camera().transform();
    const glm::vec3 right = camera.right(), up = camera.up();
    const glm::mat4 toWorld = SpaceToWorld();
    const Transform* space = spaceTransform();
    // Particles are square, so the x scale alone stands for the space's whole scale.
    const float sizeScale = space == nullptr ? 1.0f : std::abs(space->lossyScale().x);
    const glm::vec4 uv = uvRect();
    // Farthest first, so blended particles overlap right.
    std::vector<std::pair<float, const Particle*>> order;
    order.reserve(particles_.size());
    for (const Particle& p : particles_) {
        const glm::vec3 world = glm::vec3(toWorld * glm::vec4(p.position, 1));
        // Depth is measured along the camera's forward axis. The stable sort keeps equal depths in
        // their stored order, so they do not swap from frame to frame.
        order.emplace_back(glm::dot(world - camera.position(), camera.forward()), &p);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [depth, p] : order) {
        const glm::vec3 centre = glm::vec3(toWorld * glm::vec4(p->position, 1));
        const float half = ParticleSize(*p) * sizeScale * 0.5f;
        const float turn = glm::radians(p->rotation);
        const float c = std::cos(turn) * half, s = std::sin(turn) * half;
        // The quad's half axes, turned in the camera's plane: at 90 degrees c is 0, so ax points
        // along up and ay along minus right.
        const glm::vec3 ax = right * c + up * s, ay = -right * s + up * c;
        const glm::vec4 color = ParticleColor(*p);
        const auto base = static_cast<std::uint32_t>(mesh.positions.size());
        mesh.positions.insert(mesh.positions.end(),
                              {centre - ax - ay, centre + ax - ay, centre + ax + ay, centre - ax + ay});
        mesh.uvs.insert(mesh.uvs.end(), {{uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}, {uv.x, uv.w}});
        mesh.colors.insert(mesh.colors.end(), 4, color);
        mesh.indices.insert(mesh.indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    }
    mesh.MarkChanged();
    // The vertices are already in world space, hence the identity matrix. MarkChanged has to come
    // first so that bounds and revision match the new quads.
    out.Add(mesh, *drawn, glm::mat4(1), sortingOrder, false);
}

// Flattens the particles into the canvas list as a single command, in stored order without depth
// sorting.
void ParticleSystem::AppendQuads(CanvasDrawList& list, const glm::mat4& toScreen, UiClip clip) const {
    if (particles_.empty()) return;
    const glm::mat4 m = toScreen * SpaceToWorld();
    // Pixels per unit of the simulation space along x, for the particle size.
    const Transform* space = spaceTransform();
    const float unit = space != nullptr ? space->lossyScale().x : 1.0f;
    // The zero w leaves out translation, so only scale counts: at 100 pixels per unit and a space
    // scale of 2 this is 200. toScreen is used rather than m because unit already holds the
    // space's scale.
    const float pixels = glm::length(glm::vec3(toScreen * glm::vec4(unit, 0, 0, 0)));
    const glm::vec4 uv = uvRect();
    const int first = static_cast<int>(list.vertices.size());
    for (const Particle& p : particles_) {
        const glm::vec2 centre = glm::vec2(m * glm::vec4(p.position, 1));
        const float half = ParticleSize(p) * 0.5f * pixels;
        const float turn = glm::radians(p.rotation);
        const glm::vec2 ax(std::cos(turn) * half, std::sin(turn) * half), ay(-ax.y, ax.x);
        const glm::vec4 color = ParticleColor(p);
        const UiVertex quad[4] = {{centre - ax - ay, {uv.x, uv.y}, color},
                                  {centre + ax - ay, {uv.z, uv.y}, color},
                                  {centre + ax + ay, {uv.z, uv.w}, color},
                                  {centre - ax + ay, {uv.x, uv.w}, color}};
        // The list takes plain triangles without indices, so each particle adds six vertices, with
        // corners 0 and 2 repeated.
        for (int i : {0, 1, 2, 0, 2, 3}) list.vertices.push_back(quad[i]);
    }
    UiCommand command;
    command.texture = texture();
    command.first = first;
    command.count = static_cast<int>(list.vertices.size()) - first;
    command.clip = clip;
    if (material) command.material = material.get();
    list.commands.push_back(command);
}

}  // namespace marrow
