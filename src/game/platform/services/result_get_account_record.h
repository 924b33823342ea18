// The answer of the cloud function "GetAccountRecord": the account's values on the server.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

namespace Morvane {

struct ResultGetAccountRecord {
    std::int64_t gold = 0;
    std::int64_t diamond = 0;      // nobody reads it
    std::map<int, int> materials;  // nobody reads it

    // Reads a JSON object whose "gold" is a whole number; "diamond" and "materials", when present,
    // must be a whole number and an object of whole-number keys and values. Anything else: none.
    static std::optional<ResultGetAccountRecord> FromJson(std::string_view text);
};

}  // namespace Morvane
