#pragma once

namespace Morvane {

// Registers the meta game's pages and managers with the component registry.
void RegisterMetaComponents();

}  // namespace Morvane
