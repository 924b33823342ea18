// The consent page: the player agrees to the user agreement and privacy policy, or refuses;
// either way the game goes on to the splash page, and the answer is kept in the record.
//
// The two addresses are deployment settings, set by the page's template.
#pragma once

#include <string>

#include "engine/scene/type_info.h"
#include "game/ui/ui_base_page.h"

namespace Morvane::UI {

class ProtocolPage : public UIBasePage {
public:
    static constexpr std::string_view kTypeName = "Morvane.UI.ProtocolPage";
    static void Describe(marrow::Describer<ProtocolPage>& d);

    std::string contractUrl;  // the user agreement's web page
    std::string privacyUrl;   // the privacy policy's web page
    float time = 0;

    void OnOpen() override {}
    void OnClose() override {}

    void OnBtnOk() { Answer(true); }
    void OnBtnNo() { Answer(false); }
    void OnBtnContract() { OpenURL(contractUrl); }
    void OnBtnPrivacy() { OpenURL(privacyUrl); }
    void OpenURL(const std::string& url);

protected:
    void Awake() override {}

private:
    void Answer(bool agree);
};

}  // namespace Morvane::UI
