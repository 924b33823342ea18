/*
 * Builds tubes around small hand-made centre lines and compares the mesh with numbers worked out
 * from its layout. The parameterised suite checks vertex counts, unit normals and the winding of
 * every triangle, with Bent() as the line and ToLine() telling inward from outward. The tests for
 * V and for radii index vertices directly, which relies on each ring holding one vertex more than
 * the section has sides. The last test covers the corner cutting of SmoothRopePath on its own.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/rope/rope_path_smoother.h"
#include "engine/rope/rope_tube_mesh.h"

namespace marrow {
namespace {

// A bent centre line: along X, then up a quarter turn.
std::vector<glm::vec3> Bent() {
    // 11 points along X, then 10 more that skip the shared corner: 21 in all, a number the vertex
    // count below depends on. The second leg also drifts in z, so the line does not lie in one
    // plane.
    std::vector<glm::vec3> line;
    for (int i = 0; i <= 10; ++i) line.emplace_back(0.1f * static_cast<float>(i), 0, 0);
    for (int i = 1; i <= 10; ++i)
        line.emplace_back(1, 0.1f * static_cast<float>(i), 0.02f * static_cast<float>(i));
    return line;
}

// Distance from p to the polyline.
float ToLine(const std::vector<glm::vec3>& line, glm::vec3 p) {
    float best = 1e9f;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const glm::vec3 d = line[i + 1] - line[i];
        // Clamping measures from the end point beyond either end, so a step straight off a cap
        // counts as moving away. Neighbouring points must differ, or this divides by zero.
        const float t = glm::clamp(glm::dot(p - line[i], d) / glm::dot(d, d), 0.0f, 1.0f);
        best = std::min(best, glm::length(p - (line[i] + t * d)));
    }
    return best;
}

struct TubeCase {
    int sides;
    float outline;
};

class Tube : public testing::TestWithParam<TubeCase> {};

TEST_P(Tube, SurfaceFacesOutAndShellFacesIn) {
    const auto line = Bent();
    RopeTubeSettings settings;
    settings.outlineWidth = GetParam().outline;
    settings.uvScale = {2, 3};
    RopeTubeMesh mesh;
    BuildRopeTube(line, {}, {}, RopeSection::Circle(GetParam().sides), settings, mesh);
    const int ring = GetParam().sides + 1;
    const int shells = GetParam().outline > 0 ? 2 : 1;
    // Each of the 21 rings repeats its first vertex to close U, and each shell has two vertices
    // besides. Five sides with an outline give 2 * (21 * 6 + 2) = 256.
    EXPECT_EQ(mesh.positions.size(), static_cast<std::size_t>(shells * (21 * ring + 2)));
    EXPECT_EQ(mesh.normals.size(), mesh.positions.size());
    EXPECT_EQ(mesh.uvs.size(), mesh.positions.size());
    for (std::size_t v = 0; v < mesh.positions.size(); ++v) {
        EXPECT_NEAR(glm::length(mesh.normals[v]), 1, 1e-4f);
        EXPECT_GT(ToLine(line, mesh.positions[v]), 0.04f);  // nothing falls inside the tube
    }
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const glm::vec3 a = mesh.positions[mesh.indices[i]], b = mesh.positions[mesh.indices[i + 1]],
                        c = mesh.positions[mesh.indices[i + 2]];
        const glm::vec3 facing = glm::cross(b - a, c - a);
        const glm::vec3 centre = (a + b + c) / 3.0f;
        // Outward: moving along the face's normal leads away from the centre line.
        const float away = ToLine(line, centre + 0.01f * glm::normalize(facing)) - ToLine(line, centre);
        // Surface indices come first and the shell's follow, wound the other way round.
        if (i < mesh.surfaceIndexCount) {
            EXPECT_GT(away, 0) << "surface triangle " << i / 3;
        } else {
            EXPECT_LT(away, 0) << "shell triangle " << i / 3;
        }
    }
    EXPECT_EQ(mesh.surfaceIndexCount < mesh.indices.size(), shells == 2);
}

INSTANTIATE_TEST_SUITE_P(Sections, Tube,
                         testing::Values(TubeCase{8, 0}, TubeCase{5, 0.02f}, TubeCase{12, 0.01f}));

TEST(Tube, VRunsByLengthTimesScaleFromTheAnchor) {
    const std::vector<glm::vec3> line{{0, 0, 0}, {1, 0, 0}, {3, 0, 0}};
    RopeTubeSettings settings;
    settings.uvScale = {1, 0.5f};
    settings.caps = false;
    RopeTubeMesh mesh;
    BuildRopeTube(line, {}, {}, RopeSection::Circle(4), settings, mesh);
    // Four sides make rings of 5 vertices, so 0, 5 and 10 open the three rings.
    EXPECT_FLOAT_EQ(mesh.uvs[0].y, 0);
    EXPECT_FLOAT_EQ(mesh.uvs[5].y, 0.5f);   // second ring, 1 unit along
    EXPECT_FLOAT_EQ(mesh.uvs[10].y, 1.5f);  // third ring, 3 units along
    EXPECT_FLOAT_EQ(mesh.uvs[4].x, 1);      // the doubled seam closes U
    // V now comes from the share of the whole length, less the anchor, times the scale: (0 - 1) *
    // 0.5 = -0.5 at the start and 0 at the end.
    settings.normalizeV = true;
    settings.uvAnchor = 1;
    BuildRopeTube(line, {}, {}, RopeSection::Circle(4), settings, mesh);
    EXPECT_FLOAT_EQ(mesh.uvs[0].y, -0.5f);
    EXPECT_FLOAT_EQ(mesh.uvs[10].y, 0);
}

TEST(Tube, RadiiFollowThePoints) {
    const std::vector<glm::vec3> line{{0, 0, 0}, {1, 0, 0}};
    const std::vector<float> radii{0.1f, 0.3f};
    RopeTubeSettings settings;
    settings.thicknessScale = 2;
    settings.caps = false;
    RopeTubeMesh mesh;
    BuildRopeTube(line, radii, {}, RopeSection::Circle(6), settings, mesh);
    // Radius times thicknessScale: 0.1 * 2 and 0.3 * 2. Vertex 7 opens the second ring, as a ring
    // has 6 + 1 vertices.
    EXPECT_NEAR(glm::length(mesh.positions[0] - line[0]), 0.2f, 1e-5f);
    EXPECT_NEAR(glm::length(mesh.positions[7] - line[1]), 0.6f, 1e-5f);
}

TEST(SmoothRopePath, CutsCornersAndKeepsTheEnds) {
    const std::vector<glm::vec3> line{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {2, 1, 0}};
    std::vector<glm::vec3> out, scratch;
    const auto once = SmoothRopePath(line, 1, out, scratch);
    // The ends stay and each of the two inner points becomes two: 2 + 2 * 2 = 6. The corner at x =
    // 1 gives way to a point a quarter of the segment before it, at 0.75.
    ASSERT_EQ(once.size(), 2 * line.size() - 2);
    EXPECT_EQ(once.front(), line.front());
    EXPECT_EQ(once.back(), line.back());
    EXPECT_EQ(once[1], glm::vec3(0.75f, 0, 0));
    const std::size_t size = SmoothRopePath(line, 3, out, scratch).size();
    EXPECT_EQ(size, 18u);  // 4 -> 6 -> 10 -> 18
}

}  // namespace
}  // namespace marrow
