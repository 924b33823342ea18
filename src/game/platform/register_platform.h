// Registers the platform part's component types, so that scenes and templates can name them.
#pragma once

namespace Morvane {

void RegisterPlatformComponents();

}  // namespace Morvane
