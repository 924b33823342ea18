#include "game/platform/real_name/age_tip.h"

#include <array>
#include <utility>

#include "engine/localization/localization.h"
#include "engine/scene/log.h"
#include "game/core/time_util.h"

namespace Morvane::UI {
namespace {

// Each term and what follows it.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kParts = {{
    {"idt_AgeTips2", "\n\n"},
    {"idt_AgeTips3", "\n\n"},
    {"idt_AgeTips4", "\n"},
    {"idt_AgeTips5", "\n"},
    {"idt_AgeTips6", "\n\n"},
    {"idt_AgeTips7", ""},
}};

}  // namespace

void AgeTip::Describe(marrow::Describer<AgeTip>& d) {
    d.Field("btnClose", &AgeTip::btnClose).Field("textDesc", &AgeTip::textDesc);
    d.Message("OnBtnClose", &AgeTip::OnBtnClose);
}

void AgeTip::Awake() {
    _audioMgr = AudioMgr::Instance();
    _uimgr = UIMgr::Instance();
    if (!btnClose) {
        if (marrow::Object* found = object().Find("bg/btnClose")) btnClose = found->Get<marrow::Button>();
    }
    if (btnClose) btnClose->onClick.AddListener([this] { OnBtnClose(); });
}

std::string AgeTip::ComposeText() {
    std::string text;
    for (const auto& [term, after] : kParts) {
        const std::optional<std::string> translation = marrow::Localization::GetTranslation(term);
        if (translation) {
            text += *translation;
        } else {
            marrow::LogWarning(" AgeTip : no text for {}", term);
        }
        text += after;
    }
    return text;
}

void AgeTip::OnOpen() {
    descText = ComposeText();
    if (textDesc) textDesc->SetText(descText);
    TimeUtil::PauseGame(true);
}

void AgeTip::OnBtnClose() {
    if (_audioMgr != nullptr) _audioMgr->PlaySound("Button");
    if (_uimgr != nullptr) _uimgr->Close(this);
    TimeUtil::PauseGame(false);
}

}  // namespace Morvane::UI
