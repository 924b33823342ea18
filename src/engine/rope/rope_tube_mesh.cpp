/*
 * Sweeps a cross-section along a centre line and writes the tube as vertex and index arrays.
 * BuildRopeTube first measures the line to set the V scale, then builds one shell, or two with an
 * outline. Each shell lays down a ring of vertices per point, joins neighbouring rings with
 * triangles and, if asked, closes the ends with fans around a tip vertex. The surface shell must
 * come first, because surfaceIndexCount marks where its indices end.
 */
#include "engine/rope/rope_tube_mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace marrow {
namespace {

constexpr float kDefaultRadius = 0.08f;
// A cap's dome rises this fraction of the radius beyond the last ring.
constexpr float kCapRise = 0.6f;

// Takes the part of an axis that is perpendicular to the unit vector t. Near vertical it switches
// from Y to X, as the cross product with a nearly parallel axis would vanish and could not be
// normalised.
glm::vec3 AnyPerpendicular(glm::vec3 t) {
    const glm::vec3 up = std::abs(t.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    return glm::normalize(glm::cross(glm::cross(t, up), t));
}

}  // namespace

// Corners run from (1, 0) towards (0, 1), and the first is not repeated at the end; BuildRopeTube
// closes the loop itself.
RopeSection RopeSection::Circle(int sides) {
    sides = std::max(sides, 3);
    RopeSection section;
    for (int i = 0; i < sides; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(sides);
        section.points.emplace_back(std::cos(a), std::sin(a));
    }
    return section;
}

void BuildRopeTube(std::span<const glm::vec3> line, std::span<const float> radii,
                   std::span<const glm::vec4> colours, const RopeSection& section,
                   const RopeTubeSettings& settings, RopeTubeMesh& mesh) {
    mesh.positions.clear();
    mesh.normals.clear();
    mesh.uvs.clear();
    mesh.colours.clear();
    mesh.indices.clear();
    mesh.surfaceIndexCount = 0;
    const int count = static_cast<int>(line.size());
    const int sides = static_cast<int>(section.points.size());
    // Too short a line or too small a section leaves the mesh empty, not with its former contents.
    if (count < 2 || sides < 3) return;

    float total = 0;
    for (int i = 1; i < count; ++i) total += glm::length(line[i] - line[i - 1]);
    // With normalizeV, a length of 5 and uvScale.y of 2 give 0.4 per unit, so V spans 2 over the
    // rope.
    const float vPerUnit =
        settings.normalizeV ? (total > 0 ? settings.uvScale.y / total : 0) : settings.uvScale.y;
    const float vStart = -settings.uvAnchor * total * vPerUnit;

    // Uses the neighbours on both sides, or the one there is at an end. Points that coincide have
    // no direction and get the X axis.
    auto tangentAt = [&](int i) {
        const glm::vec3 d = line[std::min(i + 1, count - 1)] - line[std::max(i - 1, 0)];
        const float len = glm::length(d);
        return len > 1e-9f ? d / len : glm::vec3(1, 0, 0);
    };
    // If the array is shorter than the line, its last value serves the remaining points; colours
    // work the same way.
    auto radiusAt = [&](int i) {
        return (radii.empty() ? kDefaultRadius : radii[std::min<std::size_t>(i, radii.size() - 1)]) *
               settings.thicknessScale;
    };
    auto colourAt = [&](int i) {
        return colours.empty() ? glm::vec4(1) : colours[std::min<std::size_t>(i, colours.size() - 1)];
    };

    const int shells = settings.outlineWidth > 0 ? 2 : 1;
    const int ring = sides + 1;  // the seam is doubled so that U can run from 0 to 1
    for (int shell = 0; shell < shells; ++shell) {
        const float widen = shell == 0 ? 0 : settings.outlineWidth;
        const auto base = static_cast<std::uint32_t>(mesh.positions.size());
        // The frame starts afresh for each shell, so the outline's corners line up with those of
        // the surface.
        glm::vec3 tangent = tangentAt(0);
        glm::vec3 normal = AnyPerpendicular(tangent);
        float along = 0;
        for (int i = 0; i < count; ++i) {
            if (i > 0) {
                along += glm::length(line[i] - line[i - 1]);
                // Parallel transport: turn the frame by the least rotation that carries the old
                // tangent onto the new one.
                const glm::vec3 next = tangentAt(i);
                // Dropping the part along the new tangent keeps the normal perpendicular to it.
                normal = glm::normalize(normal - glm::dot(normal, next) * next);
                tangent = next;
            }
            const glm::vec3 binormal = glm::cross(tangent, normal);
            const float r = radiusAt(i) + widen;
            for (int j = 0; j <= sides; ++j) {
                const glm::vec2 c = section.points[j % sides];
                const glm::vec3 n = c.x * normal + c.y * binormal;
                mesh.positions.push_back(line[i] + r * n);
                // Normalised because a section need not be a unit circle.
                mesh.normals.push_back(glm::normalize(n));
                mesh.uvs.emplace_back(static_cast<float>(j) / static_cast<float>(sides) * settings.uvScale.x,
                                      vStart + along * vPerUnit);
                mesh.colours.push_back(colourAt(i));
            }
        }
        for (int i = 0; i + 1 < count; ++i) {
            for (int j = 0; j < sides; ++j) {
                // a and b are neighbours on ring i, c and d the same corners on the next ring. A
                // line of 10 points with 8 sides has 90 ring vertices and 432 side indices per
                // shell.
                const std::uint32_t a = base + i * ring + j, b = a + 1, c = a + ring, d = c + 1;
                if (shell == 0) {
                    mesh.indices.insert(mesh.indices.end(), {a, b, c, b, d, c});
                } else {
                    mesh.indices.insert(mesh.indices.end(), {a, c, b, b, c, d});
                }
            }
        }
        if (settings.caps) {
            for (int end = 0; end < 2; ++end) {
                const int i = end == 0 ? 0 : count - 1;
                const glm::vec3 out = end == 0 ? -tangentAt(0) : tangentAt(count - 1);
                const auto tip = static_cast<std::uint32_t>(mesh.positions.size());
                // A radius of 0.1 puts the tip 0.06 beyond the last point. The fan reuses the
                // ring's vertices and normals, so shading runs smoothly from the side into the
                // cap.
                mesh.positions.push_back(line[i] + out * (radiusAt(i) + widen) * kCapRise);
                mesh.normals.push_back(out);
                mesh.uvs.emplace_back(0.5f * settings.uvScale.x, vStart + (end == 0 ? 0 : along) * vPerUnit);
                mesh.colours.push_back(colourAt(i));
                const std::uint32_t first = base + static_cast<std::uint32_t>(i * ring);
                // Seen from outside the cap, the ring runs clockwise at the first end.
                const bool flip = (end == 0) != (shell == 1);
                for (int j = 0; j < sides; ++j) {
                    const std::uint32_t a = first + j, b = a + 1;
                    if (flip) {
                        mesh.indices.insert(mesh.indices.end(), {tip, b, a});
                    } else {
                        mesh.indices.insert(mesh.indices.end(), {tip, a, b});
                    }
                }
            }
        }
        // Taken after the caps, so they count as part of the surface.
        if (shell == 0) mesh.surfaceIndexCount = mesh.indices.size();
    }
}

}  // namespace marrow
