// Camera conversions between world, viewport and screen, and ray casts from the camera against
// tagged and layered colliders. No GL context: these are what the game's logic relies on.
#include <gtest/gtest.h>

#include "engine/render/box_collider.h"
#include "engine/render/capsule_collider.h"
#include "engine/render/physics.h"
#include "engine/render/sphere_collider.h"
#include "render_fixture.h"

namespace marrow::testing {
namespace {

class Logic : public RenderWorld {
protected:
    void SetUp() override { Start(false); }
};

void ExpectNear(glm::vec3 a, glm::vec3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(Logic, WorldAndScreenPointsRoundTrip) {
    struct Case {
        const char* name;
        bool orthographic;
        glm::vec3 position, euler;
    };
    // The level camera looks down -X from a height, as the board is laid out.
    const Case cases[] = {
        {"orthographic ahead", true, {0, 0, 0}, {0, 0, 0}},
        {"orthographic toward -X", true, {5.54f, 7.6f, 0}, {20, -90, 0}},
        {"perspective toward -X", false, {5.54f, 7.6f, 0}, {20, -90, 0}},
    };
    // One camera is posed anew for each case, so what it derives from its pose and projection has
    // to follow the change.
    Camera& camera = AddCamera();
    camera.orthographicSize = 2.54f;
    for (const Case& c : cases) {
        camera.orthographic = c.orthographic;
        camera.transform().SetPosition(c.position);
        camera.transform().SetEulerAngles(c.euler);
        for (glm::vec3 local : {glm::vec3(0, 0, 4), glm::vec3(0.7f, -0.3f, 6), glm::vec3(-1, 1, 3)}) {
            // Turns a point given relative to the camera into a world point without using the
            // conversions under test.
            const glm::vec3 world = c.position + camera.transform().rotation() * local;
            const glm::vec3 screen = camera.WorldToScreenPoint(world);
            // Screen z is the distance along the camera's forward axis, not a normalised depth;
            // ScreenToWorldPoint needs it to find the point again.
            EXPECT_NEAR(screen.z, local.z, 1e-3f) << c.name;
            ExpectNear(camera.ScreenToWorldPoint(screen), world);
            const glm::vec3 viewport = camera.WorldToViewportPoint(world);
            ExpectNear(camera.ViewportToWorldPoint(viewport), world);
        }
    }
}

TEST_F(Logic, ScreenMapsTheVisibleRegionToPixels) {
    Camera& camera = AddCamera();
    // Half the visible height: 2 units fill 200 pixels, so one unit is 100 pixels.
    camera.orthographicSize = 1;
    camera.transform().SetPosition({0, 0, -10});
    // 200 x 200 pixels show x and y from -1 to 1; y is measured from the bottom.
    ExpectNear(camera.WorldToScreenPoint({0, 0, 0}), {100, 100, 10});
    ExpectNear(camera.WorldToScreenPoint({1, 1, 0}), {200, 200, 10});
    // From the centre at 100: x is 100 - 1 * 100 = 0 and y is 100 - 0.5 * 100 = 50.
    ExpectNear(camera.WorldToScreenPoint({-1, -0.5f, 0}), {0, 50, 10});
    EXPECT_FLOAT_EQ(camera.UnitsPerPixelAt(10), 2.0f / 200);
    // +X is screen right for a camera whose forward is +Z (left-handed).
    camera.rect = {0.5f, 0, 0.5f, 1};
    ExpectNear(camera.WorldToScreenPoint({0, 0, 0}), {150, 100, 10});
}

TEST_F(Logic, MainCameraIsTheTaggedOne) {
    Object& other = engine->activeScene().CreateObject("other");
    other.Add<Camera>().depth = -1;
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& main = AddCamera();
    EXPECT_EQ(Camera::main(), &main);
    EXPECT_EQ(Camera::AllByDepth().front(), other.Get<Camera>());
    // A disabled camera no longer counts, and the untagged one does not take its place.
    main.SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

class Raycasts : public Logic {
protected:
    Object& Peg(const char* name, glm::vec3 position, int layer = 0) {
        Object& o = engine->activeScene().CreateObject(name);
        o.transform().SetPosition(position);
        o.SetTag("ped");
        o.SetLayer(layer);
        return o;
    }
};

TEST_F(Raycasts, PointerRayHitsTheColliderUnderIt) {
    Camera& camera = AddCamera();
    camera.orthographicSize = 2.54f;
    camera.transform().SetPosition({5.54f, 7.6f, 0});
    camera.transform().SetEulerAngles({20, -90, 0});
    Object& near = Peg("near", {0, 0.1f, -0.38f});
    near.Add<SphereCollider>().radius = 0.15f;
    Object& far = Peg("far", {-0.5f, 0.1f, 0.38f});
    far.Add<BoxCollider>().size = glm::vec3(0.3f);
    Object& untagged = engine->activeScene().CreateObject("bar");
    // Some 3 units beyond the near peg along -X. A ray tilted down by 20 degrees drops 3 * tan 20,
    // about 1.09, on the way and arrives near y = -0.99, inside the bar's -1.4 to 1.6.
    untagged.transform().SetPosition({-3, 0.1f, -0.38f});
    untagged.Add<BoxCollider>().size = {0.5f, 3, 3};

    for (Object* target : {&near, &far}) {
        // To the screen and back as a ray, so an error in either conversion makes the ray miss.
        const glm::vec3 screen = camera.WorldToScreenPoint(target->transform().position());
        auto hit = Physics::Raycast(camera.ScreenPointToRay(glm::vec2(screen)));
        ASSERT_TRUE(hit) << target->name();
        EXPECT_EQ(&hit->object(), target);
        EXPECT_EQ(hit->object().tag(), "ped");
    }
    // The bar lies behind the near peg along the same ray: both are hit, nearest first.
    const glm::vec3 screen = camera.WorldToScreenPoint(near.transform().position());
    auto all = Physics::RaycastAll(camera.ScreenPointToRay(glm::vec2(screen)));
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(&all[0].object(), &near);
    EXPECT_EQ(&all[1].object(), &untagged);
    EXPECT_LT(all[0].distance, all[1].distance);
}

TEST_F(Raycasts, LayerMasksAndDisabledCollidersAreRespected) {
    Object& a = Peg("a", {0, 0, 5}, 0);
    auto& collider = a.Add<SphereCollider>();
    Object& b = Peg("b", {0, 0, 8}, 8);
    b.Add<SphereCollider>();
    Object& ignored = Peg("ignored", {0, 0, 3}, Physics::kIgnoreRaycastLayer);
    ignored.Add<SphereCollider>();
    const Ray ray{{0, 0, 0}, {0, 0, 1}};
    EXPECT_EQ(&Physics::Raycast(ray)->object(), &a) << "the default mask skips IgnoreRaycast";
    // The mask has bit 8 set and no other, so the ray passes through a at z = 5 and reaches b at z
    // = 8.
    EXPECT_EQ(&Physics::Raycast(ray, Physics::kInfinity, 1 << 8)->object(), &b);
    EXPECT_FALSE(Physics::Raycast(ray, 4.0f, 1 << 0)) << "too far";
    // The steps build on each other: with a's collider off b is next in line, and with b inactive
    // too just the ignored object is left.
    collider.SetEnabled(false);
    EXPECT_EQ(&Physics::Raycast(ray)->object(), &b);
    b.SetActive(false);
    EXPECT_FALSE(Physics::Raycast(ray));
}

TEST_F(Raycasts, ShapesTakeTheirObjectsPose) {
    struct Case {
        const char* name;
        std::function<void(Object&)> add;
        glm::vec3 euler, scale;
        float expected;  // distance from the origin along +Z; negative: a miss
    };
    // The object stands at z = 10, so a hit lies at 10 minus the shape's reach toward the origin.
    // The scaled sphere gives 10 - 1 * 2 = 8 although its z scale is 1: a sphere stays round and
    // takes the larger scale. A capsule reaches 1 along its axis, 10 - 1 = 9, and 0.5 across it,
    // 10 - 0.5 = 9.5.
    const Case cases[] = {
        {"sphere", [](Object& o) { o.Add<SphereCollider>().radius = 1; }, {0, 0, 0}, {1, 1, 1}, 9},
        {"scaled sphere", [](Object& o) { o.Add<SphereCollider>().radius = 1; }, {0, 0, 0}, {2, 1, 1}, 8},
        {"box",
         [](Object& o) {
             o.Add<BoxCollider>().size = {2, 2, 2};
         },
         {0, 0, 0},
         {1, 1, 1},
         9},
        {"turned box",
         [](Object& o) {
             // Turned by 45 degrees about Y, the box meets the ray with an edge, half a diagonal
             // from its centre: sqrt(2), about 1.414, gives 8.586.
             o.Add<BoxCollider>().size = {2, 2, 2};
         },
         {0, 45, 0},
         {1, 1, 1},
         10 - std::sqrt(2.0f)},
        {"capsule end on",
         [](Object& o) { o.Add<CapsuleCollider>().direction = 2; },
         {0, 0, 0},
         {1, 1, 1},
         9},
        {"capsule across",
         [](Object& o) { o.Add<CapsuleCollider>().direction = 0; },
         {0, 0, 0},
         {1, 1, 1},
         9.5f},
        {"offset box misses",
         [](Object& o) {
             o.Add<BoxCollider>().center = {3, 0, 0};
         },
         {0, 0, 0},
         {1, 1, 1},
         -1},
    };
    for (const Case& c : cases) {
        Object& o = engine->activeScene().CreateObject(c.name);
        o.transform().SetPosition({0, 0, 10});
        o.transform().SetEulerAngles(c.euler);
        o.transform().SetLocalScale(c.scale);
        c.add(o);
        auto hit = Physics::Raycast(Ray{{0, 0, 0}, {0, 0, 1}});
        if (c.expected < 0) {
            EXPECT_FALSE(hit) << c.name;
        } else {
            ASSERT_TRUE(hit) << c.name;
            EXPECT_NEAR(hit->distance, c.expected, 1e-3f) << c.name;
            EXPECT_NEAR(hit->point.z, c.expected, 1e-3f) << c.name;
        }
        // The next shape goes to the same spot, so this one must be out of the way before its ray
        // is cast.
        Object::Destroy(&o);
    }
    // A ray that starts inside a shape does not hit it.
    Object& around = engine->activeScene().CreateObject("around");
    around.Add<SphereCollider>().radius = 5;
    EXPECT_FALSE(Physics::Raycast(Ray{{0, 0, 0}, {0, 0, 1}}));
}

}  // namespace
}  // namespace marrow::testing
