/*
 * Registers the mask's single setting under its name for loading.
 */
#include "engine/canvas/mask.h"

namespace marrow {

void Mask::Describe(Describer<Mask>& d) {
    d.Field("showMaskGraphic", &Mask::showMaskGraphic);
}

}  // namespace marrow
