// Registers the canvas's components with the template registry (once per process is enough; again
// is harmless).
#pragma once

namespace marrow {

void RegisterCanvasComponents();

}  // namespace marrow
