/*
 * Times the splash and picks the page that follows it. OnOpen restarts the timer, Update adds
 * frame time until kShowTime is reached, and Close then marks the splash as over, closes it and
 * opens the battle or the map.
 */
#include "game/screens/logo.h"

#include "game/data/black_board.h"
#include "game/data/game_config_mgr.h"
#include "game/data/record_mgr.h"
#include "game/platform/real_name/real_name_mgr.h"

namespace Morvane::UI {

void Logo::Describe(marrow::Describer<Logo>& d) {
    d.Field("paneAndroid", &Logo::paneAndroid)
        .Field("imageLogo", &Logo::imageLogo)
        .Field("imageLogoEn", &Logo::imageLogoEn)
        .Field("btnAgeTip", &Logo::btnAgeTip);
}

void Logo::Awake() {
    audiomgr = AudioMgr::Instance();
    uimgr = UIMgr::Instance();
    if (!paneAndroid) paneAndroid = object().Find("paneAndroid");
    if (btnAgeTip) {
        btnAgeTip->onClick.AddListener([this] { uimgr->OpenDialog(UIPageId::AgeTip); });
    }
}

void Logo::OnOpen() {
    timer = 0;
    if (imageLogo) imageLogo->object().SetActive(false);
    if (imageLogoEn) imageLogoEn->object().SetActive(false);
    // Both logos are hidden first and only imageLogo comes back, so imageLogoEn stays hidden.
    if (imageLogo) imageLogo->object().SetActive(true);
    if (paneAndroid) paneAndroid->SetActive(true);
}

void Logo::Update() {
    if (stop) return;
    timer += marrow::Time::deltaTime();
    if (timer >= kShowTime) {
        // Cleared before closing, so a further Update would have to count the full time again
        // before a second Close.
        timer = 0;
        Close();
    }
}

void Logo::Close() {
    BlackBoard::LogoOver = true;
    RecordMgr::Instance()->Record().Account().firstLogin = false;
    uimgr->Close(UIPageId::Logo);
    // The level editor stands on the level that start-up loaded; it takes no battle page or map.
    const GameConfigMgr* config = GameConfigMgr::Instance();
    if (config != nullptr && config->config.GAME_EDITOR_MODE) return;
    // A player still on level 1 goes straight into the battle; later levels start from the map.
    if (RecordMgr::Instance()->Record().Level().levelNow == 1) {
        uimgr->OpenWindow(UIPageId::Battle);
    } else {
        uimgr->OpenWindow(UIPageId::Map);
    }
}

void Logo::OnBackToGame() {
    stop = false;
    if (RealNameMgr* realName = RealNameMgr::Instance()) realName->onContinueGameClicked.RemoveAllListeners();
}

}  // namespace Morvane::UI
