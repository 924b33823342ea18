// Strict reading of the authored config assets (game config, skins, levels): a member of the
// wrong type, or one that the type does not have, stops start-up with marrow::AssetError naming
// the file and the member ("configs/game_config.json: LEVEL_COUNT: expected a whole number").
// Members that are absent keep their defaults.
//
// A type lists its members once, in a free function found next to it:
//   template <class V> void Fields(V& v, GameConfig& c) { v("LEVEL_COUNT", c.LEVEL_COUNT); ... }
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/json_view.h"

namespace Morvane::detail {

class AssetReader {
public:
    explicit AssetReader(std::string_view source) : source_(source) {}

    // Parses the text as one JSON object and fills value from it.
    template <class T>
    void ReadDocument(std::string_view text, T& value) const;

    [[noreturn]] void Fail(const std::string& path, std::string_view what) const;

    void Read(marrow::JsonView json, int& value, const std::string& path) const;
    void Read(marrow::JsonView json, float& value, const std::string& path) const;
    void Read(marrow::JsonView json, bool& value, const std::string& path) const;
    void Read(marrow::JsonView json, std::string& value, const std::string& path) const;

    template <class T>
    void Read(marrow::JsonView json, std::vector<T>& value, const std::string& path) const {
        if (!json.IsArray()) Fail(path, "expected a list");
        value.assign(json.Size(), T{});
        for (std::size_t i = 0; i < json.Size(); ++i)
            Read(json[i], value[i], path + "[" + std::to_string(i) + "]");
    }

    template <class T>
    void Read(marrow::JsonView json, T& value, const std::string& path) const;

private:
    std::string source_;
};

// Visits the members of one object.
class MemberVisitor {
public:
    MemberVisitor(const AssetReader& reader, marrow::JsonView object, std::string path)
        : reader_(reader), object_(object), path_(std::move(path)) {}

    template <class T>
    void operator()(const char* name, T& value) {
        known_.emplace_back(name);
        if (object_.Has(name)) reader_.Read(object_.Get(name), value, Join(name));
    }

    void RejectUnknown() const {
        for (const std::string& key : object_.Keys()) {
            if (std::find(known_.begin(), known_.end(), key) == known_.end())
                reader_.Fail(Join(key), "unknown member");
        }
    }

private:
    std::string Join(std::string_view name) const {
        return path_.empty() ? std::string(name) : path_ + "." + std::string(name);
    }

    const AssetReader& reader_;
    marrow::JsonView object_;
    std::string path_;
    std::vector<std::string> known_;
};

template <class T>
void AssetReader::Read(marrow::JsonView json, T& value, const std::string& path) const {
    if (!json.IsObject()) Fail(path, "expected an object");
    MemberVisitor visitor(*this, json, path);
    Fields(visitor, value);
    visitor.RejectUnknown();
}

// Parses text that must be one JSON object; keep owns the document while the view is used.
marrow::JsonView ParseAssetObject(std::string_view text, std::string_view source,
                                  std::shared_ptr<void>& keep);

template <class T>
void AssetReader::ReadDocument(std::string_view text, T& value) const {
    std::shared_ptr<void> keep;
    marrow::JsonView root = ParseAssetObject(text, source_, keep);
    Read(root, value, "");
}

}  // namespace Morvane::detail
