/*
 * Looks terms up in the current language and fills in their parameters. Format serves the
 * GetModelText templates and follows the composite rules, while GetModelTextMultiReplace does
 * plain text replacement with a list of any length. Both give an empty text and a warning when the
 * term has no translation. The language calls go straight to the engine's localization.
 */
#include "game/ui/loc.h"

#include <span>

#include "engine/localization/localization.h"
#include "engine/scene/log.h"
#include "game/ui/composite_format.h"

namespace Morvane {

std::string Loc::Format(std::string_view term, std::initializer_list<FormatArg> params) {
    const std::optional<std::string> translation = marrow::Localization::GetTranslation(term);
    if (!translation) {
        marrow::LogWarning(" IDT :{} is Null ", term);
        return "";
    }
    // Must start as true, because FormatArg::ToText only ever lowers it.
    bool fitted = true;
    std::string text =
        FormatComposite(*translation, std::span<const FormatArg>(params.begin(), params.size()), fitted);
    // A mismatch is logged but the text is still returned, with the placeholders that failed left
    // visible in it.
    if (!fitted)
        marrow::LogWarning(" IDT :{} has placeholders that its {} parameters do not fit", term,
                           params.size());
    return text;
}

std::string Loc::GetModelTextMultiReplace(std::string_view term,
                                          const std::vector<std::string>* replaceList) {
    const std::optional<std::string> translation = marrow::Localization::GetTranslation(term);
    // An empty list is not an error: the loop does not run and the translation comes back
    // unchanged.
    if (!translation || replaceList == nullptr) {
        marrow::LogWarning(" IDT :{} is Null or replaceList is null ", term);
        return "";
    }
    std::string text = *translation;
    for (std::size_t i = 0; i < replaceList->size(); ++i) {
        // Doubled braces are literal ones for fmt, so i = 2 gives "{2}".
        const std::string placeholder = fmt::format("{{{}}}", i);
        const std::string& entry = (*replaceList)[i];
        // The search goes on behind the inserted entry. Starting again at the same place would
        // never end for an entry that contains its own placeholder, such as "{0}" as entry 0.
        for (std::size_t at = text.find(placeholder); at != std::string::npos;
             at = text.find(placeholder, at + entry.size())) {
            text.replace(at, placeholder.size(), entry);
        }
    }
    return text;
}

void Loc::ChangeLanguageTo(std::string_view language) {
    marrow::Localization::SetCurrentLanguage(language);
}

bool Loc::HasLanguage(std::string_view language) {
    return marrow::Localization::HasLanguage(language, true, true);
}

}  // namespace Morvane
