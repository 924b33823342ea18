// The state of the board, kept in the blackboard for the screens to read.
#pragma once

namespace Morvane {

enum class BattleState { Init = 0, Playing = 1, UsingItem = 2, PreOver = 3, Over = 4 };

}  // namespace Morvane
