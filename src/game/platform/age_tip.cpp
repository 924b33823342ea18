/*
 * Builds the notice from six localised terms and ties the game's pause to the page: OnOpen fills
 * descText and pauses, and the close button's handler resumes.
 */
#include "game/platform/age_tip.h"

#include <array>
#include <utility>

#include "engine/localization/localization.h"
#include "engine/scene/log.h"
#include "game/core/time_util.h"
#include "game/platform/compliance_links.h"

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
    d.Message("OnBtnClose", &AgeTip::OnBtnClose);
}

std::string AgeTip::ComposeText() {
    std::string text;
    for (const auto& [term, after] : kParts) {
        const std::optional<std::string> translation = marrow::Localization::GetTranslation(term);
        if (translation) {
            text += *translation;
        } else {
            // A missing translation costs only its own text: the separator is still appended, so
            // the paragraphs after it keep their spacing.
            marrow::LogWarning(" AgeTip : no text for {}", term);
        }
        text += after;
    }
    return text;
}

void AgeTip::OnOpen() {
    descText = ComposeText();
    TimeUtil::PauseGame(true);
}

void AgeTip::OnBtnClose() {
    if (ComplianceLinks::playSound) ComplianceLinks::playSound("Button");
    if (ComplianceLinks::closePage) ComplianceLinks::closePage(this);
    // Undoes the pause made in OnOpen; nothing else in this class does, so another way of closing
    // the page needs its own resume.
    TimeUtil::PauseGame(false);
}

}  // namespace Morvane::UI
