// How the pools name what they hold in their logs: a scene object by its name, a template by the name
// of the object it makes, anything else as fmt prints it.
#pragma once

#include <fmt/format.h>

#include <string>
#include <type_traits>

#include "engine/scene/assets.h"
#include "engine/scene/object.h"

namespace Morvane {

inline std::string PoolItemText(const marrow::Object* object) {
    return object != nullptr ? object->name() : "null";
}

// The name of a template's root object ("Object" when it names none, as the copy would be called).
inline std::string TemplateName(const marrow::Template& prefab) {
    const marrow::JsonView name = prefab.root().Get("name");
    return name.IsString() ? name.AsString() : "Object";
}

template <class T>
requires(!std::is_pointer_v<T>) std::string PoolItemText(const T& item) {
    return fmt::format("{}", item);
}

}  // namespace Morvane
