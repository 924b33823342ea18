/*
 * Registers the real-name manager, its panes and the related pages, then passes on to the service
 * components, so one call covers both groups. The RealNameRegister added here is the one from the
 * real_name folder, which holds references to its input fields.
 */
#include "game/platform/register_platform.h"

#include "engine/scene/type_info.h"
#include "game/platform/real_name/age_tip.h"
#include "game/platform/real_name/protocol_page.h"
#include "game/platform/real_name/real_name.h"
#include "game/platform/real_name/real_name_confirm.h"
#include "game/platform/real_name/real_name_info.h"
#include "game/platform/real_name/real_name_mgr.h"
#include "game/platform/real_name/real_name_register.h"
#include "game/platform/real_name/real_name_register_fail.h"
#include "game/platform/real_name/real_name_register_succ.h"
#include "game/platform/real_name/real_name_waiting.h"
#include "game/platform/services/register_services.h"

namespace Morvane {

void RegisterPlatformComponents() {
    marrow::Registry::Add<RealNameMgr>();
    marrow::Registry::Add<UI::RealName>();
    marrow::Registry::Add<UI::RealNameRegister>();
    marrow::Registry::Add<UI::RealNameInfo>();
    marrow::Registry::Add<UI::RealNameConfirm>();
    // The two result panes are registered but not their shared base RealNameResultPane, whose
    // fields they take over through Inherit in their Describe.
    marrow::Registry::Add<UI::RealNameRegisterSucc>();
    marrow::Registry::Add<UI::RealNameRegisterFail>();
    marrow::Registry::Add<UI::RealNameWaiting>();
    marrow::Registry::Add<UI::ProtocolPage>();
    marrow::Registry::Add<UI::AgeTip>();
    RegisterServiceComponents();
}

}  // namespace Morvane
