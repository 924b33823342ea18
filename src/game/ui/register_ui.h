#pragma once

namespace Morvane {
// Registers the page manager and the pages' shared widgets with the template registry.
void RegisterUiComponents();
}  // namespace Morvane
