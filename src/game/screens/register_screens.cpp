#include "game/screens/register_screens.h"

#include "engine/scene/type_info.h"
#include "game/screens/confirm_dialog.h"
#include "game/screens/logo.h"

namespace Morvane {

void RegisterScreenComponents() {
    marrow::Registry::Add<UI::Logo>();
    marrow::Registry::Add<UI::CommonPop>();
    marrow::Registry::Add<UI::AdPop>();
}

}  // namespace Morvane
