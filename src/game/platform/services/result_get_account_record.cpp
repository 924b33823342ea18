/*
 * Reads the account strictly: one member of the wrong kind rejects the whole text, so a caller
 * never gets a half-filled record.
 */
#include "game/platform/services/result_get_account_record.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <string>

namespace Morvane {

std::optional<ResultGetAccountRecord> ResultGetAccountRecord::FromJson(std::string_view text) {
    // With exceptions off, malformed text gives a discarded value, which is not an object and so
    // ends in none.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    ResultGetAccountRecord record;
    const auto gold = json.find("gold");
    // A fraction such as 5.0 or a text such as "5" does not count as whole.
    if (gold == json.end() || !gold->is_number_integer()) return std::nullopt;
    record.gold = gold->get<std::int64_t>();
    if (const auto diamond = json.find("diamond"); diamond != json.end()) {
        if (!diamond->is_number_integer()) return std::nullopt;
        record.diamond = diamond->get<std::int64_t>();
    }
    if (const auto materials = json.find("materials"); materials != json.end()) {
        if (!materials->is_object()) return std::nullopt;
        for (const auto& [key, value] : materials->items()) {
            int id = 0;
            // The key must be used up to its end: "12" gives 12, while "12a" stops at the "a" and
            // an empty key fails at once.
            const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
            if (error != std::errc() || end != key.data() + key.size() || !value.is_number_integer())
                return std::nullopt;
            record.materials[id] = value.get<int>();
        }
    }
    return record;
}

}  // namespace Morvane
