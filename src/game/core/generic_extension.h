// Small helpers on plain values: clamp, deep copy, dictionary look-up with a default, equality.
#pragma once

#include <concepts>
#include <type_traits>

namespace Morvane {

class GenericExtension {
public:
    // min when val is below min, else val when it is at most max, else max.
    template <class T>
    static T Clamp(const T& val, const T& min, const T& max) {
        if (val < min) return min;
        if (!(max < val)) return val;
        return max;
    }

    // An independent copy of a whole value graph. The game's data types are values (containers of
    // values, no shared pointers), so their copy is complete; a type that cannot be copied fails to
    // compile here rather than at run time.
    template <class T>
    requires std::copy_constructible<T> &&(!std::is_pointer_v<T>)static T DeepClone(const T& item) {
        return T(item);
    }

    // The value under the key, or the value type's empty value when the key is absent.
    template <class Map, class Key>
    static typename Map::mapped_type GetValue(const Map& dictionary, const Key& key) {
        auto it = dictionary.find(key);
        return it == dictionary.end() ? typename Map::mapped_type{} : it->second;
    }

    template <class T>
    static bool IsEquals(const T& item1, const T& item2) {
        return item1 == item2;
    }
};

}  // namespace Morvane
