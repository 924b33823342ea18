// The root of the real-name UI: six panes under "bg", of which one is shown at a time, and the
// waiting spinner. RealNameMgr builds it from its template, shows it and switches its panes.
//
// The root wires the four buttons of the success, failure and time-limit panes itself; the
// registration and information panes wire their own.
#pragma once

#include <map>
#include <string>

#include "engine/canvas/button.h"
#include "engine/canvas/label.h"
#include "engine/scene/component.h"
#include "engine/scene/type_info.h"
#include "game/platform/real_name/real_name_ui_page_id.h"

namespace marrow {
class Object;
}

namespace Morvane {
class AudioMgr;
class UIMgr;
class RecordMgr;
}  // namespace Morvane

namespace Morvane::UI {

class RealName : public marrow::Component {
public:
    static constexpr std::string_view kTypeName = "Morvane.UI.RealName";
    static void Describe(marrow::Describer<RealName>& d);

    // The pane objects under the root, by pane.
    static constexpr std::pair<RealNameUIPageId, std::string_view> kPanePaths[] = {
        {RealNameUIPageId::Register, "bg/paneRegister"},
        {RealNameUIPageId::RegisterSucc, "bg/paneRegisterSucc"},
        {RealNameUIPageId::RegisterFail, "bg/paneRegisterFail"},
        {RealNameUIPageId::Info, "bg/paneInfo"},
        {RealNameUIPageId::TimeLimit, "bg/paneTimeLimit"},
        {RealNameUIPageId::PayLimit, "bg/panePayLimit"},
    };

    marrow::Ref<marrow::Button> btnRegisterSucc, btnRegisterFail, btnTimeLimitOk, btnTimeLimitNo;
    marrow::Ref<marrow::Label> textTimeLimit1;  // the time-limit pane's notice
    AudioMgr* _audioMgr = nullptr;
    UIMgr* _uimgr = nullptr;
    RecordMgr* _recordMgr = nullptr;
    std::map<RealNameUIPageId, marrow::Ref<marrow::Object>> panes;
    marrow::Ref<marrow::Object> waitingPage;  // the spinner, from the template
    float time = 0;

    // Hides every pane, shows this one and brings it up to date.
    void ChangeMode(RealNameUIPageId pageId);
    void ShowWaiting(bool show);
    RealNameUIPageId shownPane() const { return shown_; }

    // Button handlers.
    void OnBtnRegisterSucc();  // success pane: back to the game
    void OnBtnRegisterFail();  // failure pane: register again
    void OnBtnTimeLimitOk();   // time-limit pane: register
    void OnBtnTimeLimitNo();   // time-limit pane: quit the app

protected:
    void Awake() override;

private:
    RealNameUIPageId shown_ = RealNameUIPageId::Register;
};

}  // namespace Morvane::UI
