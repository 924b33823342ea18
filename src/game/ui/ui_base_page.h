// The base of every page and of every pane inside a page that wants open and close notices.
//
// Pages are made once, hidden, under the UI root; UIMgr shows and hides them. A page's Awake takes
// the managers it uses, finds the children the template left unset at fixed paths and attaches its
// button handlers; OnOpen resets the state of one showing.
#pragma once

#include "engine/scene/component.h"

namespace Morvane::UI {

class UIBasePage : public marrow::Component {
public:
    static constexpr std::string_view kTypeName = "Morvane.UI.UIBasePage";

    virtual void OnPageAwake() {}
    virtual void InitChildComponent() {}
    virtual void RegisterChildListener() {}
    virtual void OnOpen() {}
    virtual void OnClose() {}

protected:
    // Every page of the game declares its own Awake, so these three run only for a page without one.
    void Awake() override {
        OnPageAwake();
        InitChildComponent();
        RegisterChildListener();
    }
};

}  // namespace Morvane::UI
