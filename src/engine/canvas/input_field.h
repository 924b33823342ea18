// A one-line text entry: a tap starts editing, typed text (as the host delivers it, IME composition
// done) goes in at the end, "backspace" takes the last character off, "return", "enter" or "escape",
// or a press elsewhere, ends editing. A caret blinks after the text while editing.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/canvas/label.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/ui_action.h"

namespace marrow {

enum class InputContentType { Standard, Digits };

std::span<const std::pair<std::string_view, InputContentType>> EnumEntries(InputContentType);

class InputField : public Selectable, public PointerClickListener {
public:
    static constexpr std::string_view kTypeName = "InputField";
    static void Describe(Describer<InputField>& d);

    static constexpr float kCaretBlinkSeconds = 0.5f;  // shown, then hidden, for this long each

    Ref<Label> textComponent;
    Ref<Graphic> placeholder;  // shown while the text is empty
    int characterLimit = 0;    // characters, 0: no limit
    InputContentType contentType = InputContentType::Standard;
    glm::vec4 caretColor{0.231f, 0.184f, 0.290f, 1};
    float caretWidth = 3;  // canvas units
    UiAction<std::string> onValueChanged;
    UiAction<std::string> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(const std::string& value);  // filtered and cut to the limit; tells the listeners
    void SetTextWithoutNotify(const std::string& value);
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(const PointerEvent& event) override;
    void OnDeselect() override;

protected:
    void Awake() override;
    void OnDisable() override;
    void Update() override;

private:
    std::string Filter(std::string_view value) const;
    void Set(const std::string& value, bool notify);
    void ShowText();
    void EnsureCaret();
    void PlaceCaret();
    std::string text_;
    bool focused_ = false;
    Ref<Object> caret_;
};

}  // namespace marrow
