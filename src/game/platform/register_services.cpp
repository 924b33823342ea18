/*
 * Adds the service components, among them the notification senders and OnlineMgr, to the engine's
 * type registry; it creates no instances.
 */
#include "game/platform/register_services.h"

#include "engine/scene/type_info.h"
#include "game/platform/gbsdk_handler.h"
#include "game/platform/notification_sender.h"
#include "game/platform/online_mgr.h"
#include "game/platform/play_fab_mgr.h"

namespace Morvane {

void RegisterServiceComponents() {
    marrow::Registry::Add<GBSDKHandler>();
    marrow::Registry::Add<AndroidNotificationSender>();
    marrow::Registry::Add<NotificationSender>();
    marrow::Registry::Add<PlayFabMgr>();
    marrow::Registry::Add<OnlineMgr>();
}

}  // namespace Morvane
