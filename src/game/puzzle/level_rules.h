// What a level must hold for a board to be built from it, without a scene: the board checks its
// level with these rules when it sets up, and start-up checks every level with them beforehand, so
// that a broken level stops the game at once instead of leaving the player an empty board.
#pragma once

#include <optional>
#include <string>

#include "engine/rope/rope_blueprint.h"
#include "game/data/level_data.h"

namespace Morvane {

// The pieces of a level scene that a level refers to.
struct BoardShape {
    int pegs = 0;   // end pegs; levels number them from 1, stored moves from 0
    int posts = 0;  // jointed start posts, numbered from 1
};
// The shape of the one level scene the game ships (scenes/level1.json).
inline constexpr BoardShape kShippedBoard{6, 4};
// Colours a rope may have: the materials of every rope skin, numbered from 1.
inline constexpr int kRopeColours = 4;

struct LevelFault {
    std::string file;     // the blueprint at fault; empty when it is the level itself
    std::string message;  // the member at fault and what is wrong ("readyEnds[1]: peg 100 is ...")
    std::string Describe() const { return file.empty() ? message : file + ": " + message; }
};

// The first fault of the level on that board, or nothing: at least one rope; every rope's post,
// peg and colour on the board (both layouts), no peg or post holding two ropes; every stored move
// between pegs of the board; and every stored blueprint readable, present for each rope when the
// level's blueprints are marked ready.
std::optional<LevelFault> FindLevelFault(const LevelData& level, BoardShape board);

// A level's stored blueprint of rope r read for the board; throws marrow::AssetError naming the
// blueprint's file and the member at fault.
marrow::RopeBlueprint ReadStoredBlueprint(const RopeBlueprint& stored);

}  // namespace Morvane
