// The registration pane: a legal name and an ID number, typed into two input fields and checked
// before they go for certification.
#pragma once

#include <string>

#include "engine/canvas/button.h"
#include "engine/canvas/input_field.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/type_info.h"

namespace Morvane {
class AudioMgr;
class UIMgr;
class RecordMgr;
}  // namespace Morvane

namespace Morvane::UI {

class RealNameRegister : public marrow::Component {
public:
    static constexpr std::string_view kTypeName = "Morvane.UI.RealNameRegister";
    static void Describe(marrow::Describer<RealNameRegister>& d);

    // Each one is the child of the same name ("btnOk", "InputFieldName", "textWarningName" ...) when
    // the template leaves it unset.
    marrow::Ref<marrow::Button> btnOk, btnNo, btnBack;
    marrow::Ref<marrow::InputField> inputName, inputID;
    marrow::Ref<marrow::Object> tipName, tipID;  // the warnings
    AudioMgr* _audioMgr = nullptr;
    UIMgr* _uimgr = nullptr;
    RecordMgr* _recordMgr = nullptr;
    float time = 0;

    // Shows the back button when the UI was opened from the game ("change"), else the exit
    // button; hides the warnings and clears the input.
    void ResetInfo();
    // Checks both fields every time and shows a warning for each one that fails.
    bool ValidateInput();

    void OnBtnOk();    // valid input goes for certification
    void OnBtnNo();    // quits the app
    void OnBtnBack();  // back to the information pane

protected:
    void Awake() override;

private:
    std::string typed(const marrow::Ref<marrow::InputField>& field) const;
};

}  // namespace Morvane::UI
