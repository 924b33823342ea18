// Who the game is, as the build names it: the name and version of the CMake project and its
// publisher. The desktop program titles its window with the name, Boot names the user's data folder
// after publisher and name, and the debug console shows all three.
#pragma once

namespace Morvane::Product {

extern const char* const kName;       // "Dunmarrow"
extern const char* const kVersion;    // "1.0.0"
extern const char* const kPublisher;  // "Morvane"

}  // namespace Morvane::Product
