// A read-only config table over a row type: rows in file order, by Index and by Id.
#pragma once

#include <string_view>
#include <vector>

namespace Morvane {

template <class T>
class IDataList {
public:
    using const_iterator = typename std::vector<T>::const_iterator;

    virtual ~IDataList() = default;
    virtual int Count() const = 0;
    virtual const T& operator[](int index) const = 0;
    virtual const T& operator[](std::string_view id) const = 0;
    virtual const T& GetByIndex(int index) const = 0;
    virtual const T& GetById(std::string_view id) const = 0;
    virtual bool ExistId(std::string_view id) const = 0;
    virtual bool ExistIndex(int index) const = 0;
    // The rows in file order; every enumeration starts from the first row.
    virtual const_iterator begin() const = 0;
    virtual const_iterator end() const = 0;
};

}  // namespace Morvane
