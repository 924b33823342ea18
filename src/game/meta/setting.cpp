/*
 * Connects the dialog's controls to the record's settings and to the platform's pages. A switch
 * writes its new value into the record's Config and then calls UpdateInfo, which redraws the
 * switches and their images from the record, so the record stays the one source of what is shown.
 * The changes stay in memory until the close button saves them.
 */
#include "game/meta/setting.h"

#include "game/core/game_event.h"
#include "game/core/messenger.h"
#include "game/monetization/analytics_util.h"
#include "game/monetization/iap_mgr.h"
#include "game/platform/app_manager.h"
#include "game/platform/real_name/real_name_mgr.h"
#include "game/ui/page_util.h"

namespace Morvane::UI {

void Setting::Describe(marrow::Describer<Setting>& d) {
    d.Field("btnCheat", &Setting::btnCheat)
        .Field("btnAboutUs", &Setting::btnAboutUs)
        .Field("btnContract", &Setting::btnContract)
        .Field("btnPrivacy", &Setting::btnPrivacy)
        .Field("btnRealName", &Setting::btnRealName)
        .Field("btnRestore", &Setting::btnRestore)
        .Field("btnClose", &Setting::btnClose)
        .Field("btnSound", &Setting::btnSound)
        .Field("btnVibration", &Setting::btnVibration)
        .Field("imageOnSound", &Setting::imageOnSound)
        .Field("imageOffSound", &Setting::imageOffSound)
        .Field("imageOnVibration", &Setting::imageOnVibration)
        .Field("imageOffVibration", &Setting::imageOffVibration)
        .Field("textSegment", &Setting::textSegment);
}

void Setting::Awake() {
    _audioMgr = AudioMgr::Instance();
    _uimgr = UIMgr::Instance();
    _recordMgr = RecordMgr::Instance();
    FindChild(object(), btnClose, "bg/btnClose");
    if (btnClose) btnClose->onClick.AddListener([this] { OnCloseClicked(); });
    if (btnSound) btnSound->onValueChanged.AddListener([this](bool on) { OnSoundChanged(on); });
    if (btnVibration) btnVibration->onValueChanged.AddListener([this](bool on) { OnVibrationChanged(on); });
    if (btnAboutUs) {
        btnAboutUs->onClick.AddListener([this] {
            _audioMgr->PlaySound("Button");
            Tools::AppManager::ShowUserCenter();
        });
    }
    if (btnContract) btnContract->onClick.AddListener([] { Tools::AppManager::ShowUserProtocolDetail(); });
    if (btnPrivacy) btnPrivacy->onClick.AddListener([] { Tools::AppManager::ShowPrivacyPolicyDetail(); });
    if (btnRealName) {
        btnRealName->onClick.AddListener([this] {
            RealNameMgr* realName = RealNameMgr::Instance();
            if (realName == nullptr) return;
            // The listener is added before the pages are shown, so that a click on their continue
            // button finds it. OnBackToGame takes it off again.
            realName->onContinueGameClicked.AddListener([this] { OnBackToGame(); });
            realName->ShowInfoInGame();
        });
    }
    if (btnRestore) {
        btnRestore->onClick.AddListener([this] {
            _audioMgr->PlaySound("Button");
            if (IAPMgr* iap = IAPMgr::Instance()) iap->RestoredPurchase();
        });
    }
    if (btnCheat) {
        btnCheat->onClick.AddListener([this] {
            _audioMgr->PlaySound("Button");
            Messenger::Broadcast(GameEvent::SWITCH_CHEAT);
        });
    }
}

void Setting::OnOpen() {
    UpdateInfo();
    AnalyticsUtil::PageAnalytics("Setting", false);
    // The label stays hidden; nothing here gives it a text.
    Show(textSegment, false);
}

void Setting::UpdateInfo() {
    const Record::Config& config = _recordMgr->Record().Config();
    // The record stores mute while the switch shows sound on, so the value is inverted here and
    // again in OnSoundChanged: a switch turned on stores isMute as false.
    const bool soundOn = !config.isMute;
    const bool vibrationOn = config.vibration;
    Show(btnCheat, false);
    if (btnSound) btnSound->SetIsOn(soundOn);
    if (btnVibration) btnVibration->SetIsOn(vibrationOn);
    // Each switch has an image for on and one for off, and exactly one of the two is shown.
    Show(imageOnSound, soundOn);
    Show(imageOffSound, !soundOn);
    Show(imageOnVibration, vibrationOn);
    Show(imageOffVibration, !vibrationOn);
    // Visibility is set again on every refresh, so a button left visible by the layout is hidden
    // as soon as the dialog opens. The user centre's button is the one explicitly shown.
    Show(btnRestore, false);
    Show(btnAboutUs, true);
    Show(btnContract, false);
    Show(btnPrivacy, false);
    Show(btnRealName, false);
}

void Setting::OnSoundChanged(bool on) {
    _audioMgr->PlaySound("Button");
    _recordMgr->Record().Config().SetMute(!on);
    UpdateInfo();
}

void Setting::OnVibrationChanged(bool on) {
    _audioMgr->PlaySound("Button");
    _recordMgr->Record().Config().SetVibration(on);
    UpdateInfo();
}

void Setting::OnCloseClicked() {
    _audioMgr->PlaySound("Close");
    _uimgr->Close(this);
    // One save covers all switches moved while the dialog was open.
    _recordMgr->Save();
}

void Setting::OnBackToGame() {
    // Every click on btnRealName adds a listener, so without this a later continue would run this
    // method several times. The call clears the whole event, including listeners added elsewhere.
    if (RealNameMgr* realName = RealNameMgr::Instance()) realName->onContinueGameClicked.RemoveAllListeners();
}

}  // namespace Morvane::UI
