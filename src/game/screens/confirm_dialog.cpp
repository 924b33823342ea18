/*
 * Fills and answers a dialog whose content is set per use. ShowText and ShowIcon store the content
 * and the callback first, then call the virtual SetModel, which picks the visible widgets and has
 * the ReSet methods copy the stored values into them. A click on OK or cancel goes through Answer.
 * AdPop replaces the mode step and holds back the cancel button by a timer.
 */
#include "game/screens/confirm_dialog.h"

#include "game/ui/page_util.h"
#include "game/ui/ui_event.h"

namespace Morvane::UI {

void ConfirmDialog::Describe(marrow::Describer<ConfirmDialog>& d) {
    d.Field("textDesc", &ConfirmDialog::textDesc)
        .Field("textIconDesc", &ConfirmDialog::textIconDesc)
        .Field("imageIcon", &ConfirmDialog::imageIcon)
        .Field("textBtnOk", &ConfirmDialog::textBtnOk)
        .Field("textBtnCancel", &ConfirmDialog::textBtnCancel)
        .Field("btnClose", &ConfirmDialog::btnClose)
        .Field("btnOk", &ConfirmDialog::btnOk)
        .Field("btnCancel", &ConfirmDialog::btnCancel);
}

void ConfirmDialog::Awake() {
    _uimgr = UIMgr::Instance();
    // Each button is bound only when the template provides it; the dialogs play no sound.
    if (btnOk) btnOk->onClick.AddListener([this] { Answer(true); });
    if (btnCancel) btnCancel->onClick.AddListener([this] { Answer(false); });
    // Closing this way bypasses Answer, so resultAction is not called and the asker gets neither
    // yes nor no.
    if (btnClose) btnClose->onClick.AddListener([this] { _uimgr->Close(this); });
}

void ConfirmDialog::Answer(bool yes) {
    // The callback runs before the close request, so its work happens ahead of the closing. An
    // empty std::function would throw when called, hence the test.
    if (resultAction) resultAction(yes);
    _uimgr->Close(this);
}

void ConfirmDialog::OnOpen() {
    // Paired with the true sent in OnClose; a change to one message needs the same change to the
    // other.
    _uimgr->SendMsg(UIEvent::Focus_On_Main, false);
}
void ConfirmDialog::OnClose() {
    _uimgr->SendMsg(UIEvent::Focus_On_Main, true);
}

void ConfirmDialog::ShowText(const std::string& text, const std::string& ok, const std::string& cancel,
                             std::function<void(bool)> action, Mode mode) {
    object().SetActive(true);
    desc = text;
    strBtnOk = ok;
    strBtnCancel = cancel;
    resultAction = std::move(action);
    SetModel(mode);
}

void ConfirmDialog::ShowIcon(const marrow::Sprite* picture, const std::string& caption, const std::string& ok,
                             const std::string& cancel, std::function<void(bool)> action) {
    object().SetActive(true);
    icon = picture;
    iconDesc = caption;
    strBtnOk = ok;
    strBtnCancel = cancel;
    resultAction = std::move(action);
    SetModel(Mode::IconNum);
}

void ConfirmDialog::SetModel(Mode mode) {
    // The content widgets are hidden first because the same dialog may have been used in another
    // mode before; the cases then turn on only what they need.
    Show(ObjectOf(textDesc), false);
    Show(ObjectOf(textIconDesc), false);
    Show(ObjectOf(imageIcon), false);
    Show(ObjectOf(btnClose), true);
    switch (mode) {
        case Mode::IconNum:
            Show(ObjectOf(textIconDesc), true);
            Show(ObjectOf(imageIcon), true);
            ReSetImage();
            break;
        case Mode::TextSingle:
            // TextSingle is TextIdt without the close button. The cancel button does not depend on
            // the mode: ReSetButton decides it from strBtnCancel.
            Show(ObjectOf(btnClose), false);
            [[fallthrough]];
        case Mode::TextIdt:
            Show(ObjectOf(textDesc), true);
            ReSetText();
            break;
    }
}

void ConfirmDialog::ReSetText() {
    if (textDesc) textDesc->SetText(desc);
    ReSetButton();
}

void ConfirmDialog::ReSetImage() {
    if (imageIcon) imageIcon->sprite = icon;
    if (textIconDesc) textIconDesc->SetText(iconDesc);
    ReSetButton();
}

void ConfirmDialog::ReSetButton() {
    if (textBtnOk) textBtnOk->SetText(strBtnOk);
    if (btnCancel && textBtnCancel) {
        const bool show = !strBtnCancel.empty();
        btnCancel->object().SetActive(show);
        if (show) textBtnCancel->SetText(strBtnCancel);
    }
}

void AdPop::SetModel(Mode mode) {
    if (mode == Mode::TextSingle) {
        // Unlike the confirm dialog: only the close button goes and the text shows, as it stands.
        Show(ObjectOf(btnClose), false);
        Show(ObjectOf(textDesc), true);
        return;
    }
    // Restarts the wait for a new text. Update uses a strict comparison, so with waitTime 1.8 the
    // cancel button appears on the first frame whose sum goes beyond 1.8.
    if (mode == Mode::TextIdt) delayTimer = 0;
    ConfirmDialog::SetModel(mode);
}

void AdPop::Update() {
    delayTimer += marrow::Time::deltaTime();
    if (btnCancel) btnCancel->object().SetActive(delayTimer > waitTime);
}

}  // namespace Morvane::UI
