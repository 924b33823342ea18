// Registers the board's components: the board, pegs, rope ends, ropes' records and views, joints,
// the touch handler, the camera mover, and the level and item managers.
#pragma once

namespace Morvane {

void RegisterPuzzleComponents();

}  // namespace Morvane
