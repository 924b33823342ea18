// The pages of the debug console. Quality has no page and no tab.
#pragma once

namespace Morvane {

enum class DebugType : int {
    Instruct = 0,
    Console = 1,
    Memory = 2,
    System = 3,
    Screen = 4,
    Quality = 5,
    Environment = 6
};

}  // namespace Morvane
