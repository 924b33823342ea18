/*
 * Keeps the entered string in text_ and mirrors it into the label and placeholder. Edits made by
 * code or by typing go through Set, which filters, stores, shows and then, if asked, tells
 * onValueChanged; loading writes text_ directly and Awake shows it. While the field is focused,
 * Update applies backspace, typed text and the ending keys in that order, and places the caret
 * last. Every end of editing passes through DeactivateInputField, so onEndEdit runs once for each
 * time focus is lost.
 */
#include "engine/canvas/input_field.h"

#include <cmath>

#include "engine/canvas/image.h"
#include "engine/scene/engine.h"

namespace marrow {

std::span<const std::pair<std::string_view, InputContentType>> EnumEntries(InputContentType) {
    static constexpr std::pair<std::string_view, InputContentType> kEntries[] = {
        {"Standard", InputContentType::Standard}, {"Digits", InputContentType::Digits}};
    return kEntries;
}

void InputField::Describe(Describer<InputField>& d) {
    d.Inherit<Selectable>()
        .Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("contentType", &InputField::contentType)
        .Field("caretColor", &InputField::caretColor)
        .Field("caretWidth", &InputField::caretWidth)
        .Field("onValueChanged", &InputField::onValueChanged)
        .Field("onEndEdit", &InputField::onEndEdit)
        .Custom("text", [](InputField& f, JsonView v, LoadContext& ctx) {
            std::string s;
            FieldReader<std::string>::Read(v, s, ctx);
            // Filter uses characterLimit and contentType as they stand at this moment. No listener
            // is told.
            f.text_ = f.Filter(s);
        });
}

void InputField::Awake() {
    Selectable::Awake();
    ShowText();
}

void InputField::EnsureCaret() {
    Label* label = textComponent.get();
    if (label == nullptr || caret_) return;
    label->richText = false;  // what the player types is shown as typed
    Object& caret = label->object().CreateChild("Caret");
    RectTransform& rt = caret.Add<RectTransform>();
    // With the pivot at the lower-left corner, the anchoredPosition set in PlaceCaret is that
    // corner of the caret.
    rt.pivot = {0, 0};
    Image& image = caret.Add<Image>();
    image.raycastTarget = false;
    // Hidden until PlaceCaret first shows it, as it has no proper place or size yet.
    caret.SetActive(false);
    caret_ = &caret;
}

void InputField::OnDisable() {
    // Ends the edit first, so onEndEdit still delivers the text when the field is disabled in the
    // middle of typing.
    if (focused_) DeactivateInputField();
    Selectable::OnDisable();
}

std::string InputField::Filter(std::string_view value) const {
    std::u32string out;
    // Works on whole code points, so the limit counts characters and not bytes. With Digits and a
    // limit of 3, "1a2345" gives "123": the "a" is skipped without counting, and the loop stops at
    // the "4".
    for (char32_t c : DecodeUtf8(value)) {
        if (c < 0x20 || c == 0x7F) continue;  // control characters never enter a one-line field
        if (contentType == InputContentType::Digits && (c < U'0' || c > U'9')) continue;
        if (characterLimit > 0 && static_cast<int>(out.size()) >= characterLimit) break;
        out.push_back(c);
    }
    return EncodeUtf8(out);
}

void InputField::SetText(const std::string& value) {
    Set(value, true);
}
void InputField::SetTextWithoutNotify(const std::string& value) {
    Set(value, false);
}

void InputField::Set(const std::string& value, bool notify) {
    std::string filtered = Filter(value);
    // Compared after filtering, so a rejected character causes no notification. Update calls Set
    // in each focused frame and relies on this return when nothing was typed.
    if (filtered == text_) return;
    text_ = std::move(filtered);
    ShowText();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::ShowText() {
    if (Label* label = textComponent.get()) {
        // Set before the text is laid out, because Label checks it when a warning would otherwise
        // quote the text.
        label->typed = true;
        label->text = text_;
    }
    if (Graphic* p = placeholder.get()) p->object().SetActive(text_.empty());
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    EnsureCaret();
    ShowText();
    focused_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the listeners run, so one that calls DeactivateInputField again returns at
    // the check above.
    focused_ = false;
    if (Object* c = caret_.get()) c->SetActive(false);
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(const PointerEvent&) {
    if (IsInteractable() && isActiveAndEnabled()) ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
}

void InputField::PlaceCaret() {
    Object* caret = caret_.get();
    Label* label = textComponent.get();
    if (caret == nullptr || label == nullptr) return;
    const double now = Engine::Current().realTime();
    // One blink cycle lasts 1 second: at 12.3 the remainder is 0.3 and the caret shows, at 12.7 it
    // is 0.7 and the caret hides.
    caret->SetActive(std::fmod(now, 2.0 * kCaretBlinkSeconds) < kCaretBlinkSeconds);
    const TextLayout& laid = label->layout();
    const Font* font = label->usedFont();
    // Best fit may have shrunk the text, so the caret follows the laid-out size when there is one.
    const float size = laid.fontSize > 0 ? laid.fontSize : label->fontSize;
    const float ascent = font != nullptr ? font->Ascent(size) : size * 0.8f;
    const float descent = font != nullptr ? font->Descent(size) : size * 0.2f;
    glm::vec2 at = laid.caret;
    if (text_.empty()) {
        // No text laid out: the caret stands where the alignment puts the first character.
        const UiRect r = label->rectTransform()->rect();
        const int column = static_cast<int>(label->alignment) % 3;
        at.x = column == 0 ? r.x : column == 1 ? r.center().x : r.x + r.width;
        // at.y is a baseline. For size 20 without a font, ascent is 16 and descent 4, so the
        // baseline lies 6 below the centre and the caret reaches 10 to either side of it.
        at.y = r.center().y - (ascent - descent) * 0.5f;
    }
    RectTransform& rt = *caret->Get<RectTransform>();
    const UiRect parent = label->rectTransform()->rect();
    rt.anchorMin = rt.anchorMax = glm::vec2(0);
    // Label rectangles are measured from the pivot, but the caret is anchored to the lower-left
    // corner, hence the subtraction: x of -40 in a label starting at -100 becomes 60.
    rt.anchoredPosition = glm::vec2(at.x, at.y - descent) - parent.min();
    rt.sizeDelta = {caretWidth, ascent + descent};
    caret->Get<Image>()->color = caretColor;
}

void InputField::Update() {
    Selectable::Update();
    if (!focused_) return;
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    const Input& input = Engine::Current().input();
    std::string next = text_;
    if (input.KeyPressed("backspace") && !next.empty()) {
        // Decoded first, so that a character of several bytes is removed whole.
        std::u32string chars = DecodeUtf8(next);
        chars.pop_back();
        next = EncodeUtf8(chars);
    }
    next += input.text;
    // Stored before the ending keys are checked, so onEndEdit includes characters that arrived in
    // the same frame.
    Set(next, true);
    if (input.KeyPressed("return") || input.KeyPressed("enter") || input.KeyPressed("escape")) {
        DeactivateInputField();
        return;
    }
    PlaceCaret();
}

}  // namespace marrow
