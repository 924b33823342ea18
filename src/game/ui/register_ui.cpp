#include "game/ui/register_ui.h"

#include "engine/scene/type_info.h"
#include "game/ui/ui_mgr.h"

namespace Morvane {

void RegisterUiComponents() {
    marrow::Registry::Add<UIMgr>();
}

}  // namespace Morvane
