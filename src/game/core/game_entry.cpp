/*
 * Brings the game up in two stages. Start works through the managers and the saved account, then
 * hands over to the OpenDelay routine, which initialises and checks the configuration before it
 * broadcasts where the player goes. That broadcast is the only link to the loading code: it does
 * nothing unless a listener is already registered under the event's name.
 */
#include "game/core/game_entry.h"

#include "engine/scene/engine.h"
#include "engine/scene/log.h"
#include "game/core/game_event.h"
#include "game/core/messenger.h"
#include "game/data/black_board.h"
#include "game/data/data_mgr.h"
#include "game/data/game_config_mgr.h"
#include "game/data/record_mgr.h"
#include "game/meta/gacha_mgr.h"
#include "game/meta/treasure_mgr.h"
#include "game/monetization/ad_mgr.h"
#include "game/monetization/analytics_manager.h"
#include "game/monetization/analytics_util.h"
#include "game/monetization/iap_mgr.h"
#include "game/platform/app_manager.h"
#include "game/puzzle/item_mgr.h"
#include "game/puzzle/level_mgr.h"
#include "game/ui/loc.h"
#include "game/ui/ui_mgr.h"

namespace Morvane {

void GameEntry::Awake() {
    marrow::LogInfo(" ----- GameEntry ---- ");
    marrow::Engine::Current().SetTargetFrameRate(kFrameRate);
    Loc::ChangeLanguageTo("Chinese");
}

void GameEntry::Start() {
    marrow::LogInfo(" ----- UI init ---- ");
    UIMgr* uimgr = UIMgr::Instance();
    marrow::LogInfo(" ----- manager init ---- ");
    DataMgr::Instance();
    Record::Account& account = RecordMgr::Instance()->Record().Account();
    account.SetFirstDate();
    IAPMgr::Instance();
    AdMgr* ads = AdMgr::Instance();
    LevelMgr::Instance();
    // The gift box and the capsule machine answer their events from the start, not only once
    // their pages have been shown.
    TreasureMgr::Instance();
    ItemMgr::Instance();
    GachaMgr::Instance();
    // The saved purchase flags are copied once here; this method does not carry later changes of
    // the account over to the ad manager.
    ads->isRemoveAds = account.isRemoveAds;
    ads->isRemoveAllAds = account.isRemoveAllAds;
    AnalyticsUtil::Init();
    BlackBoard::LogoOver = false;
    Tools::AppManager::Init();
    Tools::AnalyticsManager::Login("");
    if (uimgr != nullptr) uimgr->OpenDialog(UIPageId::Logo);
    StartRoutine(OpenDelay());
    marrow::LogInfo(" ----- GameEntry started ---- ");
}

marrow::Routine GameEntry::OpenDelay() {
    // Suspends at once, so the rest of Start runs before any configuration is read.
    co_await marrow::Seconds(0.03);
    GameConfigMgr* config = GameConfigMgr::Instance();
    // Must come before CheckLevels, the skin check and the reads of config below, which all use
    // what the configuration manager holds.
    config->Init();
    // A broken install stops here, naming the file and key, not when the player reaches it.
    config->CheckLevels();
    DataMgr::Instance()->CheckRewardSkins(config->dressingConfig2);
    marrow::LogInfo(" ----- START LOAD LEVEL ---- ABTest : {}", config->GetABTestMode());
    co_await marrow::Seconds(0.02);
    const int levelNow = RecordMgr::Instance()->Record().Level().levelNow;
    // A player still on level 1 goes straight into it, as does editor mode at any level;
    // otherwise, at level 7 say, the map opens.
    if (levelNow == 1 || config->config.GAME_EDITOR_MODE) {
        // The argument types form the signature: listeners here must take two ints, and those of
        // LOAD_MAP one bool, or the broadcast throws.
        Messenger::Broadcast(GameEvent::LOAD_LEVEL, levelNow, 0);
    } else {
        Messenger::Broadcast(GameEvent::LOAD_MAP, false);
    }
}

}  // namespace Morvane
