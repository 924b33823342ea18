/*
 * Reads the terms JSON into one row of texts per term and answers lookups in it. Languages are
 * parsed first, because a row has one slot per language, in the same order. FindLanguage turns a
 * name or code into the index that Translation then uses to pick the slot.
 */
#include "engine/localization/localization_table.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/scene/json_parse.h"
#include "engine/scene/json_view.h"

namespace marrow {
namespace {

// "English (Canada)" -> "English", "en-GB" / "en_GB" -> "en"; a name without a region stays.
std::string_view WithoutRegion(std::string_view name) {
    if (const std::size_t open = name.find(" ("); open != std::string_view::npos && name.ends_with(')')) {
        return name.substr(0, open);
    }
    // A separator at the very start is not taken as a region mark, so the result is never cut to
    // nothing here.
    if (const std::size_t dash = name.find_first_of("-_"); dash != std::string_view::npos && dash > 0) {
        return name.substr(0, dash);
    }
    return name;
}

}  // namespace

LocalizationTable LocalizationTable::Parse(std::string_view text, const std::string& path) {
    nlohmann::ordered_json json = ParseJsonAsset(text, path);
    // The object test must come first, since indexing by key is an error on an array. On an
    // object, [] adds null for a missing key, so an absent "languages" or "terms" fails its type
    // test.
    if (!json.is_object() || !json["languages"].is_array() || !json["terms"].is_object()) {
        throw AssetError(path + ": expected an object with \"languages\" and \"terms\"");
    }
    LocalizationTable table;
    for (const auto& entry : json["languages"]) {
        // The null default makes a missing name fail the same test as one that is no string.
        if (!entry.is_object() || !entry.value("name", nlohmann::ordered_json()).is_string()) {
            throw AssetError(path + ": a language needs a \"name\"");
        }
        Language language;
        language.name = entry["name"].get<std::string>();
        language.code = entry.value("code", std::string());
        language.enabled = entry.value("enabled", true);
        table.languages_.push_back(std::move(language));
    }
    for (const auto& [term, texts] : json["terms"].items()) {
        if (!texts.is_object())
            throw AssetError(fmt::format("{}: term '{}': expected an object", path, term));
        // Slots start empty, so a language the term leaves out reads as having no translation.
        std::vector<std::string> row(table.languages_.size());
        for (const auto& [language, value] : texts.items()) {
            const int index = table.FindLanguage(language, false, false);
            // FindLanguage also accepts codes, so the name is compared again: with the language
            // "Chinese" coded "zh-CN", a text keyed "zh-CN" is refused.
            if (index < 0 || table.languages_[static_cast<std::size_t>(index)].name != language) {
                throw AssetError(fmt::format("{}: term '{}': unknown language '{}'", path, term, language));
            }
            if (!value.is_string()) {
                throw AssetError(fmt::format("{}: term '{}': the {} text is no text", path, term, language));
            }
            row[static_cast<std::size_t>(index)] = value.get<std::string>();
        }
        table.order_.push_back(term);
        table.terms_.emplace(term, std::move(row));
    }
    return table;
}

// Searches the whole list for an exact match before trying without regions, so an exact match late
// in the list beats a looser one near its start. Within each pass the first language in table
// order wins.
int LocalizationTable::FindLanguage(std::string_view name, bool allowRegionless, bool skipDisabled) const {
    auto find = [&](auto&& same) {
        for (std::size_t i = 0; i < languages_.size(); ++i) {
            const Language& language = languages_[i];
            if (skipDisabled && !language.enabled) continue;
            if (same(language)) return static_cast<int>(i);
        }
        return -1;
    };
    const int exact =
        find([&](const Language& l) { return l.name == name || (!l.code.empty() && l.code == name); });
    if (exact >= 0 || !allowRegionless) return exact;
    // The region is dropped on both sides: "en-GB" becomes "en" and matches a code "en", but also
    // "en-US". Empty codes are left out of both passes, so they cannot match an empty name.
    const std::string_view bare = WithoutRegion(name);
    return find([&](const Language& l) {
        return WithoutRegion(l.name) == bare || (!l.code.empty() && WithoutRegion(l.code) == bare);
    });
}

std::optional<std::string> LocalizationTable::Translation(std::string_view term, int language) const {
    // The map's std::less<> lets the string_view be looked up without building a string.
    const auto it = terms_.find(term);
    // The range test also covers the -1 that stands for no current language.
    if (it == terms_.end() || language < 0 || language >= static_cast<int>(it->second.size())) {
        return std::nullopt;
    }
    const std::string& text = it->second[static_cast<std::size_t>(language)];
    if (text.empty()) return std::nullopt;
    return text;
}

}  // namespace marrow
