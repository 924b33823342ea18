// A read-only view of a parsed JSON value, so that headers can read asset fields without pulling the
// JSON library (slow to compile) into every source file. A view never outlives the document it
// looks into. Asking for the wrong kind of value throws AssetError naming the value's place.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace marrow {

// A broken or unknown asset: the message names the file and the place in it.
class AssetError : public std::runtime_error {
public:
    explicit AssetError(const std::string& what) : std::runtime_error(what) {}
};

class JsonView {
public:
    JsonView() = default;
    explicit JsonView(const void* value) : value_(value) {}

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool() const;
    double AsNumber() const;
    int AsInt() const;
    std::string AsString() const;

    std::size_t Size() const;  // elements of an array or members of an object
    JsonView operator[](std::size_t index) const;
    JsonView Get(std::string_view key) const;  // a null view when the member is absent
    bool Has(std::string_view key) const;
    std::vector<std::string> Keys() const;  // member names in document order

    std::string Dump() const;
    const void* raw() const { return value_; }

private:
    const void* value_ = nullptr;  // a const nlohmann::ordered_json
};

}  // namespace marrow
