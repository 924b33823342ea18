/*
 * Turns one tap on the consent page into a saved answer and moves the game on. Both answer buttons
 * end in Answer, which writes the record, reports the login and then swaps the pages. The two link
 * buttons only open a web page and leave the consent page up.
 */
#include "game/platform/real_name/protocol_page.h"

#include "engine/scene/log.h"
#include "game/core/audio_mgr.h"
#include "game/data/record_mgr.h"
#include "game/monetization/analytics_manager.h"
#include "game/platform/app_manager.h"
#include "game/ui/ui_mgr.h"

namespace Morvane::UI {

void ProtocolPage::Describe(marrow::Describer<ProtocolPage>& d) {
    d.Field("btnOk", &ProtocolPage::btnOk)
        .Field("btnNo", &ProtocolPage::btnNo)
        .Field("btnContract", &ProtocolPage::btnContract)
        .Field("btnPrivacy", &ProtocolPage::btnPrivacy)
        .Field("contractUrl", &ProtocolPage::contractUrl)
        .Field("privacyUrl", &ProtocolPage::privacyUrl);
}

void ProtocolPage::Awake() {
    _audioMgr = AudioMgr::Instance();
    _uimgr = UIMgr::Instance();
    _recordMgr = RecordMgr::Instance();
    // The buttons are optional: one the template leaves unset gets no listener.
    if (btnOk) btnOk->onClick.AddListener([this] { OnBtnOk(); });
    if (btnNo) btnNo->onClick.AddListener([this] { OnBtnNo(); });
    // Unset addresses are the deployment's, from the SDK settings (read when tapped: the settings
    // are loaded after the pages are made).
    if (btnContract) {
        btnContract->onClick.AddListener([this] {
            OpenURL(contractUrl.empty() ? Tools::AppManager::appConfigs().TermsOfServiceUrl : contractUrl);
        });
    }
    if (btnPrivacy) {
        btnPrivacy->onClick.AddListener([this] {
            OpenURL(privacyUrl.empty() ? Tools::AppManager::appConfigs().PrivacyPolicyUrl : privacyUrl);
        });
    }
}

void ProtocolPage::Answer(bool agree) {
    marrow::Log::Write(marrow::LogLevel::Info, agree ? " ProtocolPage OnOkClick" : " ProtocolPage OnNoClick");
    if (_audioMgr != nullptr) _audioMgr->PlaySound("Button");
    // Refusing does not stop the game: the refusal is only kept.
    if (_recordMgr != nullptr) {
        Record::Account& account = _recordMgr->Record().Account();
        // Both answers clear firstLogin, so only agreeProtocol tells them apart; Save comes after
        // both writes so that they are stored together.
        account.firstLogin = false;
        account.agreeProtocol = agree;
        _recordMgr->Save();
    }
    Tools::AnalyticsManager::Login("");
    // Without a page manager the answer is still saved and the login reported, but the page stays
    // open.
    if (_uimgr != nullptr) {
        _uimgr->Close(this);
        _uimgr->OpenWindow(UIPageId::Logo);
    }
}

void ProtocolPage::OpenURL(const std::string& url) {
    Tools::AppManager::OpenURL(url);
}

}  // namespace Morvane::UI
