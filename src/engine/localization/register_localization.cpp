/*
 * Adds Localize, the one component type registered here, to the Registry.
 */
#include "engine/localization/register_localization.h"

#include "engine/localization/localize.h"
#include "engine/scene/type_info.h"

namespace marrow {

void RegisterLocalizationComponents() {
    Registry::Add<Localize>();
}

}  // namespace marrow
