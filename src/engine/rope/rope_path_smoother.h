// Smooths the chain of particles for drawing: each level of smoothing cuts every corner once
// (a quarter of the way along each side), doubling the points and keeping both ends in place.
#pragma once

#include <glm/glm.hpp>
#include <span>
#include <vector>

namespace marrow {

// Writes the smoothed line into `out` (reusing its memory) and returns it. Level 0 copies.
std::span<const glm::vec3> SmoothRopePath(std::span<const glm::vec3> points, int levels,
                                          std::vector<glm::vec3>& out, std::vector<glm::vec3>& scratch);

}  // namespace marrow
