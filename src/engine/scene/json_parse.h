// Parsing an asset's JSON text. Whatever the parser refuses (broken syntax, a number too large for a
// double) becomes an AssetError that names the file and where it broke, without quoting the text.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace marrow {

nlohmann::ordered_json ParseJsonAsset(std::string_view text, const std::string& path);

}  // namespace marrow
