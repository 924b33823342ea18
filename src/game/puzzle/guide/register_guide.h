// Registers the tutorials' components.
#pragma once

namespace Morvane {

void RegisterGuideComponents();

}  // namespace Morvane
