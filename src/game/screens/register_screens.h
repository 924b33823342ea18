#pragma once

namespace Morvane {
// Registers the splash, battle, result and dialog pages with the template registry.
void RegisterScreenComponents();
}  // namespace Morvane
