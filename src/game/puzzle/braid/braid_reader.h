// Reads the braid that ropes in space are tied in, for checking the physics against the braid
// model. The ropes are cut by planes across the board (constant X, from the posts to the rope ends);
// wherever two neighbouring ropes change places between two cuts, the higher one (+Y) passes over.
// Ropes must run from their post to their rope end without turning back along X far, which hanging
// ropes do; small folds back are flattened.
#pragma once

#include <glm/glm.hpp>
#include <span>

#include "game/puzzle/braid/braid.h"

namespace Morvane {

// Number of cuts across the board; fine enough that two crossings never fall between two cuts.
constexpr int kBraidReadCuts = 600;

// `ropes` in post order along +Z (strand k is ropes[k]), each given in particle order from its rope
// end to its post. The result's strands are the ropes' places at the posts.
Braid ReadBraid(std::span<const std::span<const glm::vec3>> ropes);

}  // namespace Morvane
