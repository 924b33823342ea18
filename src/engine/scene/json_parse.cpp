/*
 * Parses asset text into an ordered JSON document and turns the JSON library's exceptions into an
 * AssetError made of the path and a short reason.
 */
#include "engine/scene/json_parse.h"

#include "engine/scene/json_view.h"

namespace marrow {
namespace {

// The library's own messages quote the input: keep only where and what.
std::string Describe(const nlohmann::json::exception& e) {
    // Only a parse_error carries a byte position; a number too large arrives as another exception
    // type and is recognised by its id.
    if (const auto* parse = dynamic_cast<const nlohmann::json::parse_error*>(&e))
        return "not valid JSON (at byte " + std::to_string(parse->byte) + ")";
    constexpr int kNumberOverflow = 406;
    if (e.id == kNumberOverflow) return "not valid JSON (a number too large)";
    return "not valid JSON";
}

}  // namespace

nlohmann::ordered_json ParseJsonAsset(std::string_view text, const std::string& path) {
    try {
        return nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw AssetError(path + ": " + Describe(e));
    }
}

}  // namespace marrow
