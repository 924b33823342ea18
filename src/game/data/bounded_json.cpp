#include "game/data/bounded_json.h"

#include <nlohmann/json.hpp>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Morvane {
namespace {

using Json = nlohmann::ordered_json;

// Number of the library's error for a number that does not fit a double.
constexpr int kNumberOutOfRange = 406;

// Builds the tree from the parser's events, appending members without the library's linear search
// for an earlier member of the same name.
class TreeBuilder {
public:
    TreeBuilder(Json& root, int maxDepth) : root_(root), maxDepth_(maxDepth) {}

    bool null() { return Add(nullptr) != nullptr; }
    bool boolean(bool value) { return Add(value) != nullptr; }
    bool number_integer(Json::number_integer_t value) { return Add(value) != nullptr; }
    bool number_unsigned(Json::number_unsigned_t value) { return Add(value) != nullptr; }
    bool number_float(Json::number_float_t value, const Json::string_t& /*text*/) {
        return Add(value) != nullptr;
    }
    bool string(Json::string_t& value) { return Add(std::move(value)) != nullptr; }
    bool binary(Json::binary_t& value) { return Add(Json::binary(std::move(value))) != nullptr; }
    bool start_object(std::size_t /*elements*/) { return Open(Json::object()); }
    bool start_array(std::size_t /*elements*/) { return Open(Json::array()); }
    bool key(Json::string_t& name) {
        key_ = std::move(name);
        return true;
    }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool parse_error(std::size_t position, const std::string& /*token*/,
                     const nlohmann::detail::exception& error) {
        // The library's message quotes the text around the fault: keep only what and where.
        const char* what =
            error.id == kNumberOutOfRange ? "a number past the range of a double" : "not valid JSON";
        throw JsonTextError(std::string(what) + " (at byte " + std::to_string(position) + ")");
    }

private:
    struct OpenNode {
        Json* node;
        std::unordered_map<std::string, std::size_t> members;  // name -> place, for objects
    };

    Json* Add(Json value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        OpenNode& top = open_.back();
        if (top.node->is_array()) {
            top.node->get_ref<Json::array_t&>().push_back(std::move(value));
            return &top.node->get_ref<Json::array_t&>().back();
        }
        auto& members = static_cast<Json::object_t::Container&>(top.node->get_ref<Json::object_t&>());
        const auto [at, added] = top.members.try_emplace(key_, members.size());
        if (!added) {
            members[at->second].second = std::move(value);
            return &members[at->second].second;
        }
        members.emplace_back(std::move(key_), std::move(value));
        return &members.back().second;
    }

    bool Open(Json container) {
        if (static_cast<int>(open_.size()) >= maxDepth_)
            throw JsonTextError("nested more than " + std::to_string(maxDepth_) + " levels deep");
        // A container's place stays put while it is open: only the innermost open one grows.
        Json* node = Add(std::move(container));
        open_.push_back({node, {}});
        return true;
    }

    bool Close() {
        open_.pop_back();
        return true;
    }

    Json& root_;
    int maxDepth_;
    std::vector<OpenNode> open_;
    std::string key_;
};

}  // namespace

Json ParseBoundedJson(std::string_view text, int maxDepth) {
    Json root;
    TreeBuilder builder(root, maxDepth);
    try {
        Json::sax_parse(text.data(), text.data() + text.size(), &builder);
    } catch (const nlohmann::json::exception& e) {
        throw JsonTextError("not valid JSON (library error " + std::to_string(e.id) + ")");
    }
    return root;
}

}  // namespace Morvane
