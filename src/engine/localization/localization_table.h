// The game's text: terms, each with one translation per language, read from one JSON asset:
//
//   { "languages": [ { "name": "Chinese", "code": "zh-CN" },
//                    { "name": "English", "code": "en", "enabled": true } ],
//     "terms": { "idt_Next": { "Chinese": "下一关", "English": "Next" } } }
//
// A language is named by its name or its code. A translation that is absent or empty counts as none,
// which is a different answer from a text.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace marrow {

struct Language {
    std::string name;  // "Chinese"
    std::string code;  // "zh-CN"
    bool enabled = true;
};

class LocalizationTable {
public:
    // Throws AssetError naming the path when the text is no such table.
    static LocalizationTable Parse(std::string_view text, const std::string& path);

    const std::vector<Language>& languages() const { return languages_; }
    // The index of a language by name or code, or -1. With allowRegionless a name whose region part
    // ("English (Canada)", "en-GB") must be dropped to match counts too; with skipDisabled languages
    // marked disabled are not found.
    int FindLanguage(std::string_view name, bool allowRegionless, bool skipDisabled) const;

    bool HasTerm(std::string_view term) const { return terms_.find(term) != terms_.end(); }
    // Term keys in the order of the file.
    const std::vector<std::string>& termKeys() const { return order_; }
    // The term's text in a language (an index of languages()); nothing when there is none.
    std::optional<std::string> Translation(std::string_view term, int language) const;

private:
    std::vector<Language> languages_;
    // Per term, one entry per language; an empty text is no translation.
    std::map<std::string, std::vector<std::string>, std::less<>> terms_;
    std::vector<std::string> order_;
};

}  // namespace marrow
