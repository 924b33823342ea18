// The consent page: the player agrees to the user agreement and privacy policy, or refuses;
// either way the game goes on to the splash page, and the answer is kept in the record.
//
// The two addresses are deployment settings: the template's, else the SDK settings' (AppConfigs).
#pragma once

#include <string>

#include "engine/canvas/button.h"
#include "engine/scene/type_info.h"
#include "game/ui/ui_base_page.h"

namespace Morvane {
class AudioMgr;
class UIMgr;
class RecordMgr;
}  // namespace Morvane

namespace Morvane::UI {

class ProtocolPage : public UIBasePage {
public:
    static constexpr std::string_view kTypeName = "Morvane.UI.ProtocolPage";
    static void Describe(marrow::Describer<ProtocolPage>& d);

    marrow::Ref<marrow::Button> btnOk, btnNo, btnContract, btnPrivacy;
    AudioMgr* _audioMgr = nullptr;
    UIMgr* _uimgr = nullptr;
    RecordMgr* _recordMgr = nullptr;
    std::string contractUrl;  // the user agreement's web page; empty: AppConfigs.TermsOfServiceUrl
    std::string privacyUrl;   // the privacy policy's web page; empty: AppConfigs.PrivacyPolicyUrl
    float time = 0;

    void OnOpen() override {}
    void OnClose() override {}

    void OnBtnOk() { Answer(true); }
    void OnBtnNo() { Answer(false); }
    void OpenURL(const std::string& url);

protected:
    void Awake() override;

private:
    void Answer(bool agree);
};

}  // namespace Morvane::UI
