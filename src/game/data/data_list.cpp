/*
 * Fills table rows from a JSON array without knowing their type: addRow supplies an untyped
 * pointer, and the setters in each RowField write through it. The first fault ends the read with
 * an AssetError, in which rows count from 0. Repeated or empty keys are left to DataList, which
 * checks them once all rows are read.
 */
#include "game/data/data_list.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/scene/json_parse.h"
#include "engine/scene/json_view.h"

namespace Morvane::detail {
namespace {

using Json = nlohmann::ordered_json;

// Folds only A to Z, independent of locale; other bytes must match exactly.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// An exact name wins wherever it stands: looking for "Id" in {"id": "a", "Id": "b"} finds "b".
// Failing that, the first match in file order counts. The result points into object.
const Json* Member(const Json& object, const std::string& name) {
    if (auto it = object.find(name); it != object.end()) return &*it;
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (SameIgnoringCase(it.key(), name)) return &it.value();
    }
    return nullptr;
}

[[noreturn]] void Fail(std::string_view source, std::size_t row, const std::string& member,
                       const char* what) {
    throw marrow::AssetError(std::string(source) + ": row " + std::to_string(row) + ": " + member + ": " +
                             what);
}

}  // namespace

void FailKey(std::string_view source, const std::string& what) {
    throw marrow::AssetError(std::string(source) + ": " + what);
}

void ReadRows(std::string_view text, std::string_view source, const std::vector<RowField>& fields,
              const std::function<void*()>& addRow) {
    const Json json = marrow::ParseJsonAsset(text, std::string(source));
    if (!json.is_array()) FailKey(source, "expected a list of rows");
    for (std::size_t i = 0; i < json.size(); ++i) {
        const Json& object = json[i];
        if (!object.is_object()) FailKey(source, "row " + std::to_string(i) + ": expected an object");
        // Use this pointer only until the next addRow: DataList appends to a vector, which may
        // move its rows as it grows.
        void* row = addRow();
        for (const RowField& field : fields) {
            const Json* value = Member(object, field.name);
            // An explicit null counts as missing, so the row keeps its default.
            if (value == nullptr || value->is_null()) continue;
            // IntField and TextField each fill one setter, so an empty setInt marks a text member.
            if (field.setInt) {
                if (!value->is_number()) Fail(source, i, field.name, "expected a whole number");
                const double number = value->get<double>();
                // Checked before the cast, which would be undefined out of range: 5.0 passes as 5,
                // while 5.5 and 2147483648 are refused.
                if (number != std::floor(number) || number < std::numeric_limits<int>::min() ||
                    number > std::numeric_limits<int>::max()) {
                    Fail(source, i, field.name, "expected a whole number");
                }
                field.setInt(row, static_cast<int>(number));
            } else {
                if (!value->is_string()) Fail(source, i, field.name, "expected a text");
                field.setText(row, value->get<std::string>());
            }
        }
    }
}

}  // namespace Morvane::detail
