// The game keeps some state in statics (the event bus, the blackboard, the managers' find-or-create
// state). Each registers how to reset itself here, so a test can quit one game and start another in
// the same process.
#pragma once

#include <functional>

namespace Morvane {

class GameStatics {
public:
    // Adds a reset step; steps run in the order they were added.
    static void AtReset(std::function<void()> reset);
    static void ResetAll();
};

}  // namespace Morvane
