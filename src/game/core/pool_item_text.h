// How a pool names an item in its warnings: a scene object by its name, anything else as fmt prints it.
#pragma once

#include <fmt/format.h>

#include <string>
#include <type_traits>

#include "engine/scene/object.h"

namespace Morvane {

inline std::string PoolItemText(const marrow::Object* object) {
    return object != nullptr ? object->name() : "null";
}

template <class T>
requires(!std::is_pointer_v<T>) std::string PoolItemText(const T& item) {
    return fmt::format("{}", item);
}

}  // namespace Morvane
