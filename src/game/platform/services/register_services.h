// Registers the component types of the record-and-share bridge, the local notifications and the
// online record with the template registry; once per process (later calls do nothing).
#pragma once

namespace Morvane {

void RegisterServiceComponents();

}  // namespace Morvane
