/*
 * Reads JSON values through an untyped pointer that is cast back to nlohmann::ordered_json here.
 * Each method resolves it through Value, which replaces a null pointer with one shared JSON null,
 * so a view of an absent member can still be queried. The As methods and the index operator throw
 * on the wrong kind, whereas Get, Has, Keys and Size treat it as empty, which lets calls to Get be
 * chained.
 */
#include "engine/scene/json_view.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace marrow {
namespace {

using Json = nlohmann::ordered_json;

const Json& Null() {
    static const Json null;
    return null;
}

// The cast cannot check its source: the pointer must be to an ordered_json, which is a different
// type from nlohmann::json.
const Json& Value(const void* value) {
    return value != nullptr ? *static_cast<const Json*>(value) : Null();
}

[[noreturn]] void Wrong(const Json& value, const char* wanted) {
    throw AssetError(std::string("expected ") + wanted + ", found " + value.type_name());
}

}  // namespace

bool JsonView::IsNull() const {
    return Value(value_).is_null();
}
bool JsonView::IsBool() const {
    return Value(value_).is_boolean();
}
bool JsonView::IsNumber() const {
    return Value(value_).is_number();
}
bool JsonView::IsString() const {
    return Value(value_).is_string();
}
bool JsonView::IsArray() const {
    return Value(value_).is_array();
}
bool JsonView::IsObject() const {
    return Value(value_).is_object();
}

bool JsonView::AsBool() const {
    const Json& v = Value(value_);
    if (!v.is_boolean()) Wrong(v, "true or false");
    return v.get<bool>();
}

double JsonView::AsNumber() const {
    const Json& v = Value(value_);
    if (!v.is_number()) Wrong(v, "a number");
    return v.get<double>();
}

int JsonView::AsInt() const {
    const Json& v = Value(value_);
    // Compared before the conversion, which is undefined for a number past an int.
    const double number = v.is_number() ? v.get<double>() : 0.5;
    // A value that is no number stands as 0.5 and so fails the whole-number test. 3.0 passes and
    // gives 3, while 3.5 and 3000000000 are refused.
    if (number != std::floor(number) || number < std::numeric_limits<int>::min() ||
        number > std::numeric_limits<int>::max()) {
        Wrong(v, "a whole number");
    }
    return static_cast<int>(number);
}

std::string JsonView::AsString() const {
    const Json& v = Value(value_);
    if (!v.is_string()) Wrong(v, "a text");
    return v.get<std::string>();
}

std::size_t JsonView::Size() const {
    const Json& v = Value(value_);
    // The library's own size() would count a string or a number as 1.
    return v.is_array() || v.is_object() ? v.size() : 0;
}

JsonView JsonView::operator[](std::size_t index) const {
    const Json& v = Value(value_);
    if (!v.is_array()) Wrong(v, "a list");
    if (index >= v.size()) throw AssetError("list index " + std::to_string(index) + " out of range");
    return JsonView(&v[index]);
}

JsonView JsonView::Get(std::string_view key) const {
    const Json& v = Value(value_);
    if (!v.is_object()) return {};
    auto it = v.find(key);
    // A member that is present but holds null also gives a view for which IsNull is true; Has
    // tells the two cases apart.
    return it == v.end() ? JsonView() : JsonView(&*it);
}

bool JsonView::Has(std::string_view key) const {
    const Json& v = Value(value_);
    return v.is_object() && v.contains(key);
}

std::vector<std::string> JsonView::Keys() const {
    std::vector<std::string> keys;
    const Json& v = Value(value_);
    if (v.is_object()) {
        for (auto it = v.begin(); it != v.end(); ++it) keys.push_back(it.key());
    }
    return keys;
}

std::string JsonView::Dump() const {
    return Value(value_).dump();
}

}  // namespace marrow
