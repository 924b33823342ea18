// The localization of the running game: which table of terms is in use, the current language, and
// the Localize components that show terms.
//
// The table is read from kTermsAsset through the current engine's assets on first use and dropped
// when that engine shuts down. The current language starts as the table's first enabled language;
// switching it refreshes every live Localize at once. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/localization/localization_table.h"

namespace marrow {

class Localize;

class Localization {
public:
    static constexpr std::string_view kTermsAsset = "text/terms.json";

    // The table in use; throws AssetError when the terms asset is missing or broken.
    static const LocalizationTable& Table();
    // Puts a table in use in place of the asset (tools and tests); the language starts anew.
    static void UseTable(LocalizationTable table);

    static const std::string& CurrentLanguage();
    // Makes the named language current (by name or code, its region part may be dropped) and
    // refreshes every live Localize. An unknown or disabled language changes nothing and logs a
    // warning; the answer is false then.
    static bool SetCurrentLanguage(std::string_view language);
    static bool HasLanguage(std::string_view language, bool allowRegionless = true, bool skipDisabled = true);

    // The term's text in the current language, ready for display, or nothing when it has none.
    // No parameters are filled in here.
    static std::optional<std::string> GetTranslation(std::string_view term);

    // Forgets the table, the language and the components (a new game in the same process).
    static void Reset();

private:
    friend class Localize;
    static void Register(Localize& component);
    static void Unregister(Localize& component);
};

}  // namespace marrow
