#include "game/platform/protocol_page.h"

#include "engine/scene/log.h"
#include "game/data/record_mgr.h"
#include "game/platform/compliance_links.h"

namespace Morvane::UI {

void ProtocolPage::Describe(marrow::Describer<ProtocolPage>& d) {
    d.Field("contractUrl", &ProtocolPage::contractUrl);
    d.Field("privacyUrl", &ProtocolPage::privacyUrl);
    d.Message("OnBtnOk", &ProtocolPage::OnBtnOk);
    d.Message("OnBtnNo", &ProtocolPage::OnBtnNo);
    d.Message("OnBtnContract", &ProtocolPage::OnBtnContract);
    d.Message("OnBtnPrivacy", &ProtocolPage::OnBtnPrivacy);
}

void ProtocolPage::Answer(bool agree) {
    marrow::Log::Write(marrow::LogLevel::Info, agree ? " ProtocolPage OnOkClick" : " ProtocolPage OnNoClick");
    if (ComplianceLinks::playSound) ComplianceLinks::playSound("Button");
    // Refusing does not stop the game: the refusal is only kept.
    if (RecordMgr* records = RecordMgr::Instance()) {
        Record::Account& account = records->Record().Account();
        account.firstLogin = false;
        account.agreeProtocol = agree;
        records->Save();
    }
    if (ComplianceLinks::analyticsLogin) ComplianceLinks::analyticsLogin("");
    if (ComplianceLinks::closeAndOpenLogo) ComplianceLinks::closeAndOpenLogo(this);
}

void ProtocolPage::OpenURL(const std::string& url) {
    if (ComplianceLinks::openURL) ComplianceLinks::openURL(url);
}

}  // namespace Morvane::UI
