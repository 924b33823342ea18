// Registers the component types of the game's core with the template registry; once per process.
#pragma once

namespace Morvane {

void RegisterCoreComponents();

}  // namespace Morvane
