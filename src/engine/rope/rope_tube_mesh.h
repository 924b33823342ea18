// The drawn rope: a tube extruded along the rope's (smoothed) centre line, as plain arrays for the
// drawing layer. A cross-section of N sides is swept along with parallel-transported frames, so the
// tube never twists on itself; U runs around the tube and V along it, in units of length times the
// UV scale, so a texture of twisted strands keeps its pitch however long the rope is.
//
// Front faces: the cross product of a triangle's edges (b - a) x (c - a) points out of the tube.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <span>
#include <vector>

namespace marrow {

// A cross-section: points around a unit circle (or any closed outline), in order.
struct RopeSection {
    std::vector<glm::vec2> points;
    // A regular polygon of `sides` corners (at least 3).
    static RopeSection Circle(int sides);
};

struct RopeTubeSettings {
    float thicknessScale = 1;  // multiplies each point's radius
    glm::vec2 uvScale{1, 1};   // U per turn around, V per unit of length
    bool normalizeV = false;   // V from 0 to uvScale.y over the whole rope instead of by length
    float uvAnchor = 0;        // where V is 0: 0 at the first point, 1 at the last
    float outlineWidth = 0;    // units; above 0 adds an inside-out shell this much wider
    bool caps = true;          // close both ends with a low dome
};

struct RopeTubeMesh {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<glm::vec4> colours;
    std::vector<std::uint32_t> indices;
    // Indices [0, surfaceIndexCount) draw the rope; the rest, when there is an outline, the shell
    // (wound inside out, so that it shows only behind the rope's silhouette).
    std::size_t surfaceIndexCount = 0;
};

// Rebuilds `mesh` (reusing its memory) along `line`. `radii` and `colours` give one value per point
// or are empty (radius 0.08, white).
void BuildRopeTube(std::span<const glm::vec3> line, std::span<const float> radii,
                   std::span<const glm::vec4> colours, const RopeSection& section,
                   const RopeTubeSettings& settings, RopeTubeMesh& mesh);

}  // namespace marrow
