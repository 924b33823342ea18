// Particle systems step in the engine's frame without any GL context: bursts, rates, lifetimes,
// play and stop with children, and quads for pages.
#include <gtest/gtest.h>

#include "engine/render/particle_system.h"
#include "render_fixture.h"

namespace marrow::testing {
namespace {

// Each test runs on the RenderWorld host and engine with graphics off, so particles are stepped
// and quads built purely on the CPU.
class Particles : public RenderWorld {
protected:
    void SetUp() override { Start(false); }

    ParticleSystem& Add(const char* name, Object* parent = nullptr) {
        Object& o = parent != nullptr ? parent->CreateChild(name) : engine->activeScene().CreateObject(name);
        auto& system = o.Add<ParticleSystem>();
        // With play on awake off and a rate of zero, a system emits nothing until a test has set
        // its fields and called Play; only the bursts or rate set there count.
        system.playOnAwake = false;
        system.rateOverTime = 0;
        return system;
    }
};

TEST_F(Particles, BurstsRatesAndLifetimes) {
    ParticleSystem& s = Add("burst");
    s.duration = 1;
    s.loop = false;
    s.startLifetime = 0.5f;
    // The second burst gives 5 particles at 0.2 and 5 more 0.1 s later. With a lifetime of 0.5 the
    // counts run 20, 25, 30, then 10 once the 20 made at 0 have aged out at 0.5.
    s.bursts = {ParticleBurst{0, 20, 1, 0.01f}, ParticleBurst{0.2f, 5, 2, 0.1f}};
    s.Play();
    Step(0.05);
    EXPECT_EQ(s.particleCount(), 20);
    Step(0.2);  // t = 0.25: the second burst's first cycle
    EXPECT_EQ(s.particleCount(), 25);
    Step(0.1);  // t = 0.35: its second cycle
    EXPECT_EQ(s.particleCount(), 30);
    Step(0.2);  // t = 0.55: the first burst has died
    EXPECT_EQ(s.particleCount(), 10);
    EXPECT_TRUE(s.isPlaying());
    // Ten steps carry t from 0.55 to 1.55, past both the duration of 1 and about 0.8, when the
    // particles made at 0.3 die.
    for (int i = 0; i < 10; ++i) Step(0.1);
    EXPECT_EQ(s.particleCount(), 0);
    EXPECT_FALSE(s.isPlaying()) << "a system that does not loop ends";

    ParticleSystem& rate = Add("rate");
    rate.rateOverTime = 50;
    rate.startLifetime = 10;
    rate.Play();
    for (int i = 0; i < 10; ++i) Step(0.1);
    // 50 a second over 1 s makes 50, and the lifetime of 10 keeps any from dying meanwhile. The
    // margin of 1 allows for a particle falling due right at a step boundary.
    EXPECT_NEAR(rate.particleCount(), 50, 1);
}

TEST_F(Particles, PlayStopAndClearReachTheChildren) {
    ParticleSystem& parent = Add("effect");
    ParticleSystem& child = Add("sparks", &parent.object());
    for (ParticleSystem* s : {&parent, &child}) {
        s->rateOverTime = 100;
        s->startLifetime = 1;
    }
    parent.Play();
    EXPECT_TRUE(child.isEmitting());
    Step(0.1);
    EXPECT_GT(child.particleCount(), 0);
    parent.Stop();
    EXPECT_FALSE(child.isEmitting());
    // Stop ends emission only; living particles keep the system playing until they are gone, here
    // through Clear and one more step.
    EXPECT_TRUE(child.isPlaying()) << "stopped with particles alive";
    parent.Clear();
    EXPECT_EQ(child.particleCount(), 0);
    Step(0.1);
    EXPECT_TRUE(child.isStopped());
    parent.Play(false);
    EXPECT_FALSE(child.isEmitting()) << "withChildren false";
}

TEST_F(Particles, GravitySpeedAndColourOverLife) {
    ParticleSystem& s = Add("fall");
    // World space, a point shape and zero start speed leave gravity as the only source of motion.
    s.simulationSpace = SimulationSpace::World;
    s.shape = ParticleShape::Point;
    s.startSpeed = 0;
    s.gravityModifier = 1;
    s.startLifetime = 2;
    s.colorOverLifetime.keys = {{0.0f, glm::vec4(1)}, {1.0f, glm::vec4(1, 1, 1, 0)}};
    s.bursts = {ParticleBurst{0, 1, 1, 0.01f}};
    s.Play();
    Step(0.01);
    ASSERT_EQ(s.particleCount(), 1);
    // These 100 steps add 1 s to the first 0.01 s, so the speed nears kGravity times 1. The
    // lifetime of 2 keeps the particle alive, so front() is valid.
    for (int i = 0; i < 100; ++i) Step(0.01);
    const Particle& p = s.particles().front();
    EXPECT_NEAR(p.velocity.y, -ParticleSystem::kGravity * 1.0f, 0.2f);
    EXPECT_LT(p.position.y, -4.0f);
}

TEST_F(Particles, QuadsForAPage) {
    ParticleSystem& s = Add("confetti");
    s.startSpeed = 0;
    s.startSize = 10;
    s.shape = ParticleShape::Point;
    s.bursts = {ParticleBurst{0, 3, 1, 0.01f}};
    s.Play();
    Step(0.01);
    CanvasDrawList list;
    s.AppendQuads(list, glm::mat4(1));
    // All three particles share one draw command: 3 particles of 2 triangles with 3 vertices each
    // make 18.
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_EQ(list.vertices.size(), 18u) << "two triangles a particle";
    EXPECT_NE(list.commands[0].texture, nullptr);
    // Vertices 0 and 2 are opposite corners of the first quad, so the larger component of their
    // difference is its side.
    const glm::vec2 span = list.vertices[2].position - list.vertices[0].position;
    EXPECT_NEAR(std::max(std::abs(span.x), std::abs(span.y)), 10, 1e-3f) << "size in pixels";
}

// Particles in another object's space stay where they were made in it while the system moves on,
// and are sized in its units (a trail on a page, whose canvas has its own scale).
TEST_F(Particles, ACustomSpaceKeepsParticlesBehindAMovingSystem) {
    Object& space = engine->activeScene().CreateObject("pane");
    // One pane unit is half a world unit: position 4 lands at 2 on screen and size 10 becomes 5.
    space.transform().SetLocalScale(glm::vec3(0.5f));
    ParticleSystem& s = Add("trail", &space);
    s.simulationSpace = SimulationSpace::Custom;
    s.customSimulationSpace = &space;
    s.startSpeed = 0;
    s.startSize = 10;
    s.startLifetime = 5;
    s.shape = ParticleShape::Point;
    s.bursts = {ParticleBurst{0, 1, 1, 0.01f}};
    s.transform().SetLocalPosition({4, 0, 0});
    s.Play();
    Step(0.01);
    // The particle already exists when the system jumps to 40; had it followed, its position in
    // the pane would read 40 instead of 4.
    s.transform().SetLocalPosition({40, 0, 0});
    Step(0.01);
    ASSERT_EQ(s.particleCount(), 1);
    EXPECT_NEAR(s.particles()[0].position.x, 4, 1e-4f);  // in the pane's units, left behind
    CanvasDrawList list;
    s.AppendQuads(list, glm::mat4(1));  // world = screen here
    const glm::vec2 centre = (list.vertices[0].position + list.vertices[2].position) * 0.5f;
    EXPECT_NEAR(centre.x, 2, 1e-3f);
    const glm::vec2 span = list.vertices[2].position - list.vertices[0].position;
    EXPECT_NEAR(std::max(std::abs(span.x), std::abs(span.y)), 5, 1e-3f) << "size in the pane's units";
}

TEST_F(Particles, SameSeedsGiveTheSameRun) {
    auto run = [this] {
        // The old engine goes before the new one is built, so two never live at once. The host
        // stays, so the second run starts at a later clock time and must still match.
        engine.reset();
        engine = std::make_unique<Engine>(host->clock(), 1, Assets({folder}));
        engine->NewScene("again");
        ParticleSystem& s = Add("spray");
        s.shape = ParticleShape::Sphere;
        s.rateOverTime = 30;
        s.Play();
        for (int i = 0; i < 20; ++i) Step(0.05);
        return s.particles().back().position;
    };
    const glm::vec3 first = run();
    // Compared exactly, without tolerance: a single differing random draw or step would show.
    EXPECT_EQ(run(), first);
}

}  // namespace
}  // namespace marrow::testing
