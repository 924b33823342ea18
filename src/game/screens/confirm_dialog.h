// What the generic confirm dialog and the ad-offer dialog share: a text or an icon with a caption,
// an OK button, an optional cancel button and a close button, and a yes/no result callback.
#pragma once

#include <functional>
#include <string>

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "game/ui/ui_base_page.h"
#include "game/ui/ui_mgr.h"

namespace Morvane::UI {

class ConfirmDialog : public UIBasePage {
public:
    static void Describe(marrow::Describer<ConfirmDialog>& d);

    enum class Mode { TextIdt = 0, TextSingle = 1, IconNum = 2 };

    UIMgr* _uimgr = nullptr;
    std::function<void(bool)> resultAction;
    std::string desc;
    const marrow::Sprite* icon = nullptr;
    std::string iconDesc;
    std::string strBtnOk = "确定";
    std::string strBtnCancel = "取消";  // empty hides the cancel button
    marrow::Ref<marrow::Label> textDesc, textIconDesc;
    marrow::Ref<marrow::Image> imageIcon;
    marrow::Ref<marrow::Label> textBtnOk, textBtnCancel;
    marrow::Ref<marrow::Button> btnClose, btnOk, btnCancel;

    void SetCallBack(std::function<void(bool)> callback) { resultAction = std::move(callback); }
    void OnOpen() override;
    void OnClose() override;

protected:
    void Awake() override;
    // Stores the texts and the callback, shows the dialog and applies the mode.
    void ShowText(const std::string& text, const std::string& ok, const std::string& cancel,
                  std::function<void(bool)> action, Mode mode);
    void ShowIcon(const marrow::Sprite* picture, const std::string& caption, const std::string& ok,
                  const std::string& cancel, std::function<void(bool)> action);
    virtual void SetModel(Mode mode);
    void ReSetText();
    void ReSetImage();
    void ReSetButton();

private:
    void Answer(bool yes);
};

class CommonPop : public ConfirmDialog {
public:
    static constexpr std::string_view kTypeName = "Morvane.UI.CommonPop";
    static void Describe(marrow::Describer<CommonPop>& d) { d.Inherit<ConfirmDialog>(); }

    void OnCommonPop(const std::string& text, const std::string& ok, const std::string& cancel,
                     std::function<void(bool)> action) {
        ShowText(text, ok, cancel, std::move(action), Mode::TextIdt);
    }
    void OnCommonPopSingle(const std::string& text, const std::string& ok, const std::string& cancel,
                           std::function<void(bool)> action) {
        ShowText(text, ok, cancel, std::move(action), Mode::TextSingle);
    }
    void OnCommonPopIcon(const marrow::Sprite* picture, const std::string& caption, const std::string& ok,
                         const std::string& cancel, std::function<void(bool)> action) {
        ShowIcon(picture, caption, ok, cancel, std::move(action));
    }
};

// The confirm dialog whose cancel button shows only after waitTime.
class AdPop : public ConfirmDialog {
public:
    static constexpr std::string_view kTypeName = "Morvane.UI.AdPop";
    static void Describe(marrow::Describer<AdPop>& d) {
        d.Inherit<ConfirmDialog>().Field("waitTime", &AdPop::waitTime);
    }

    float waitTime = 1.8f;  // seconds before the cancel button shows
    float delayTimer = 0;   // seconds since the last text-mode open

    void OnAdPop(const std::string& text, const std::string& ok, const std::string& cancel,
                 std::function<void(bool)> action) {
        ShowText(text, ok, cancel, std::move(action), Mode::TextIdt);
    }
    void OnAdPopSingle(const std::string& text, const std::string& ok, const std::string& cancel,
                       std::function<void(bool)> action) {
        ShowText(text, ok, cancel, std::move(action), Mode::TextSingle);
    }
    void OnAdPopIcon(const marrow::Sprite* picture, const std::string& caption, const std::string& ok,
                     const std::string& cancel, std::function<void(bool)> action) {
        ShowIcon(picture, caption, ok, cancel, std::move(action));
    }

protected:
    void Update() override;
    void SetModel(Mode mode) override;
};

}  // namespace Morvane::UI
