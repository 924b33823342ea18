// The registration pane: a legal name and an ID number, checked before they go for certification.
//
// The typed texts arrive through OnNameChanged and OnIDChanged (a template binds the input fields'
// change events to them). Canvas to connect: ResetInfo clears typedName and typedID, and the
// input fields "InputFieldName" and "InputFieldID" must be cleared with them.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/type_info.h"

namespace Morvane::UI {

class RealNameRegister : public marrow::Component {
public:
    static constexpr std::string_view kTypeName = "Morvane.UI.RealNameRegister";
    static void Describe(marrow::Describer<RealNameRegister>& d);

    // The buttons and warnings, as the objects that are shown and hidden.
    marrow::Ref<marrow::Object> btnOk, btnNo, btnBack;
    marrow::Ref<marrow::Object> tipName, tipID;
    std::string typedName, typedID;
    float time = 0;

    // Shows the back button when the UI was opened from the game ("change"), else the exit
    // button; hides the warnings and clears the input.
    void ResetInfo();
    // Checks both fields every time and shows a warning for each one that fails.
    bool ValidateInput();

    void OnNameChanged(std::string text) { typedName = std::move(text); }
    void OnIDChanged(std::string text) { typedID = std::move(text); }
    void OnBtnOk();    // valid input goes for certification
    void OnBtnNo();    // quits the app
    void OnBtnBack();  // back to the information pane

protected:
    void Awake() override;
};

}  // namespace Morvane::UI
