// A config table read from a JSON array of row objects, served in file order, by Index and by Id.
//
// Reading: members are matched by name exactly and else regardless of case; members the row does
// not have are ignored; missing ones leave 0 or an empty text. A table whose text is no array of
// objects, whose member has the wrong type, or that repeats an Index or an Id or has a row without
// Id is invalid: building it throws marrow::AssetError naming the file, and the row or key at fault.
#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/json_view.h"
#include "game/data/i_data_list.h"

namespace Morvane {

namespace detail {

// How one member of a row is filled: a whole number or a text.
struct RowField {
    std::string name;
    std::function<void(void* row, int value)> setInt;           // for number members
    std::function<void(void* row, std::string value)> setText;  // for text members
};

template <class Row>
RowField IntField(std::string name, int Row::*member) {
    return {std::move(name), [member](void* row, int value) { static_cast<Row*>(row)->*member = value; }, {}};
}

template <class Row>
RowField TextField(std::string name, std::string Row::*member) {
    // NOLINTNEXTLINE(performance-unnecessary-value-param): the text is moved into the row
    return {std::move(name), {}, [member](void* row, std::string value) {
                static_cast<Row*>(row)->*member = std::move(value);
            }};
}

// Parses the array; for each object calls addRow, which returns the new row to fill.
void ReadRows(std::string_view text, std::string_view source, const std::vector<RowField>& fields,
              const std::function<void*()>& addRow);

[[noreturn]] void FailKey(std::string_view source, const std::string& what);

}  // namespace detail

template <class T>
class DataList final : public IDataList<T> {
public:
    using typename IDataList<T>::const_iterator;

    // source names the table's file in errors.
    explicit DataList(std::string_view jsonText, std::string_view source = "table")
        : data(FromJson(jsonText, source)) {
        for (std::size_t i = 0; i < data.size(); ++i) {
            T& row = data[i];
            row.OnInit();
            if (row.Id().empty()) detail::FailKey(source, "row " + std::to_string(i) + " has no Id");
            if (!cachedByIndex.emplace(row.Index(), i).second) {
                detail::FailKey(source, "repeated Index " + std::to_string(row.Index()));
            }
            if (!cachedById.emplace(row.Id(), i).second)
                detail::FailKey(source, "repeated Id '" + row.Id() + "'");
        }
    }

    int Count() const override { return static_cast<int>(data.size()); }
    const T& operator[](int index) const override { return GetByIndex(index); }
    const T& operator[](std::string_view id) const override { return GetById(id); }
    // The row whose Index is index (a key, not a position); std::out_of_range when there is none.
    const T& GetByIndex(int index) const override {
        auto it = cachedByIndex.find(index);
        if (it == cachedByIndex.end()) throw std::out_of_range("no row with Index " + std::to_string(index));
        return data[it->second];
    }
    const T& GetById(std::string_view id) const override {
        auto it = cachedById.find(id);
        if (it == cachedById.end()) throw std::out_of_range("no row with Id '" + std::string(id) + "'");
        return data[it->second];
    }
    bool ExistId(std::string_view id) const override { return cachedById.find(id) != cachedById.end(); }
    bool ExistIndex(int index) const override { return cachedByIndex.contains(index); }
    const_iterator begin() const override { return data.begin(); }
    const_iterator end() const override { return data.end(); }

    void ValidateData(T& item) const { item.OnValidate(); }

    // How the rows of T are read: their members by name. Built once per row type.
    static const std::vector<detail::RowField>& Settings() {
        static const std::vector<detail::RowField> fields = T::Fields();
        return fields;
    }

    static std::vector<T> FromJson(std::string_view json, std::string_view source = "table") {
        std::vector<T> rows;
        detail::ReadRows(json, source, Settings(), [&rows]() -> void* { return &rows.emplace_back(); });
        return rows;
    }

private:
    std::vector<T> data;
    std::map<int, std::size_t> cachedByIndex;                    // Index -> position in data
    std::map<std::string, std::size_t, std::less<>> cachedById;  // Id -> position in data
};

}  // namespace Morvane
