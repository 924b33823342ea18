/*
 * Checks single JSON values against the C++ type they fill and parses the text that the views look
 * into. Each Read tests the JSON kind, then any range, and assigns last, so a refused value leaves
 * its target unchanged. The Reads rely on Fail never returning.
 */
#include "game/data/asset_reader.h"

#include <cmath>
#include <limits>
#include <memory>

#include "engine/scene/assets.h"

namespace Morvane::detail {

void AssetReader::Fail(const std::string& path, std::string_view what) const {
    std::string message = source_ + ": ";
    // The path is empty for the document's root, whose message then names just the source.
    if (!path.empty()) message += path + ": ";
    throw marrow::AssetError(message + std::string(what));
}

void AssetReader::Read(marrow::JsonView json, int& value, const std::string& path) const {
    if (!json.IsNumber()) Fail(path, "expected a whole number");
    const double number = json.AsNumber();
    // Judges the value, not its spelling: 3.0 is accepted as 3, while 3.5 is refused.
    if (number != std::floor(number)) Fail(path, "expected a whole number");
    // Both int limits are exact as doubles, so 2147483647 passes and 2147483648 fails. The cast
    // below would be undefined outside them.
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        Fail(path, "number out of range");
    }
    value = static_cast<int>(number);
}

void AssetReader::Read(marrow::JsonView json, float& value, const std::string& path) const {
    if (!json.IsNumber()) Fail(path, "expected a number");
    const double number = json.AsNumber();
    // Beyond a float's range the conversion is undefined, not merely imprecise.
    if (std::abs(number) > std::numeric_limits<float>::max()) Fail(path, "number out of range");
    value = static_cast<float>(number);
}

void AssetReader::Read(marrow::JsonView json, bool& value, const std::string& path) const {
    if (!json.IsBool()) Fail(path, "expected true or false");
    value = json.AsBool();
}

void AssetReader::Read(marrow::JsonView json, std::string& value, const std::string& path) const {
    if (!json.IsString()) Fail(path, "expected a text");
    value = json.AsString();
}

marrow::JsonView ParseAssetObject(std::string_view text, std::string_view source,
                                  std::shared_ptr<void>& keep) {
    // The engine's template parser reports broken JSON by byte position, without quoting the text.
    auto document = std::make_shared<marrow::Template>(std::string(source), text);
    marrow::JsonView root = document->root();
    // Moved only after root() has been taken, since document is null afterwards.
    keep = std::move(document);
    return root;
}

}  // namespace Morvane::detail
