// Loc: the game's localized texts with parameters.
//
// GetModelText looks a term up in the current language and fills its placeholders {0} to {3} by
// composite formatting (see composite_format.h) with up to four parameters, each turned into text
// by its own kind (format_arg.h). A term without a translation gives "" and a warning in the log.
//
//   Loc::GetModelText("idt_challenage_level", 12)   // "挑战 12"
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/localization/localize.h"
#include "game/ui/format_arg.h"

namespace Morvane {

class Loc {
public:
    // The placeholders {0} to {3}: at most four parameters.
    static constexpr std::size_t kMaxParameters = 4;

    template <class... T>
    static std::string GetModelText(std::string_view term, const T&... params) {
        static_assert(sizeof...(T) >= 1 && sizeof...(T) <= kMaxParameters, "one to four parameters");
        return Format(term, {FormatArg(params)...});
    }
    // The same with the term bound to a localized-text component.
    template <class... T>
    static std::string GetModelText(const marrow::Localize& component, const T&... params) {
        static_assert(sizeof...(T) >= 1 && sizeof...(T) <= kMaxParameters, "one to four parameters");
        return Format(component.Term(), {FormatArg(params)...});
    }

    // Replaces each "{i}" by entry i of the list as plain text, without formatting rules;
    // placeholders without an entry stay. "" and a warning when there is no translation or no list.
    static std::string GetModelTextMultiReplace(std::string_view term,
                                                const std::vector<std::string>* replaceList);
    static std::string GetModelTextMultiReplace(std::string_view term,
                                                const std::vector<std::string>& replaceList) {
        return GetModelTextMultiReplace(term, &replaceList);
    }

    static void ChangeLanguageTo(std::string_view language);
    // Whether the table has that language; a name that matches only without its region part counts,
    // a disabled language does not.
    static bool HasLanguage(std::string_view language);

private:
    static std::string Format(std::string_view term, std::initializer_list<FormatArg> params);
};

}  // namespace Morvane
