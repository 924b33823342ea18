// JSON text from outside the program (the save file, which a player may edit; an asset of a broken
// install) read without trusting it. The parse is bounded in depth, since a copy or a walk of a
// deeply nested tree recurses and ends the process on a stack overflow, and it takes time linear
// in the text, where the library's own parse into ordered objects takes time quadratic in the
// members of one object.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Morvane {

// Text that is no JSON, or JSON past the bounds. The message says what and where (a byte offset),
// and never quotes the text, which may hold personal data.
class JsonTextError : public std::runtime_error {
public:
    explicit JsonTextError(const std::string& what) : std::runtime_error(what) {}
};

// Parses one JSON document with at most maxDepth objects and arrays open at once. Objects keep
// their members in file order; a member name given twice keeps its first place and its last
// value. A number past the range of a double, invalid UTF-8 or text after the document is an
// error. Throws JsonTextError and nothing of the library.
nlohmann::ordered_json ParseBoundedJson(std::string_view text, int maxDepth);

}  // namespace Morvane
