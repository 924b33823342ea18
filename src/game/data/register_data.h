// Registers the data managers' component types, so that scenes can name them and set their fields.
#pragma once

namespace Morvane {

void RegisterDataComponents();

}  // namespace Morvane
