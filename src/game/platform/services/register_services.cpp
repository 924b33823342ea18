/*
 * Hands the component types of these services to the engine's registry in one call; a new service
 * component that templates are to name needs its own Add line here.
 */
#include "game/platform/services/register_services.h"

#include "engine/scene/type_info.h"
#include "game/platform/services/gbsdk_handler.h"
#include "game/platform/services/notification_sender.h"
#include "game/platform/services/online_mgr.h"
#include "game/platform/services/play_fab_mgr.h"

namespace Morvane {

void RegisterServiceComponents() {
    marrow::Registry::Add<GBSDKHandler>();
    marrow::Registry::Add<AndroidNotificationSender>();
    marrow::Registry::Add<NotificationSender>();
    marrow::Registry::Add<PlayFabMgr>();
    marrow::Registry::Add<OnlineMgr>();
}

}  // namespace Morvane
