// How a template's JSON value becomes a component field. FieldReader<T>::Read is specialised once per
// field type; modules above the scene add their own (sprites, materials, clips) the same way.
#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/json_view.h"
#include "engine/scene/ref.h"

namespace marrow {

class Engine;
class Object;
class Template;

// Where a template is being read, for error messages and for references resolved at the end.
struct LoadContext {
    Engine& engine;
    std::string file;                           // the asset path of the template being read
    std::string objectPath;                     // the object being built, from the template's root
    std::string field;                          // the field being read
    Object* root = nullptr;                     // the template's root object: "@a/b" paths start here
    std::vector<std::function<void()>> fixups;  // references, resolved once the tree stands

    [[noreturn]] void Fail(std::string_view why) const;
    // The object at "@a/b" (or "@" for the root); fails when the path finds nothing.
    Object& ResolvePath(std::string_view reference) const;
};

template <class T, class Enable = void>
struct FieldReader;

namespace detail {
template <class T>
T* GetComponent(const Object& object);  // defined in object.h
}

// T names a type, which parentheses would break.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define MARROW_FIELD_READER(T)                                      \
    template <>                                                     \
    struct FieldReader<T> {                                         \
        static void Read(JsonView value, T& out, LoadContext& ctx); \
    }
// NOLINTEND(bugprone-macro-parentheses)

MARROW_FIELD_READER(bool);
MARROW_FIELD_READER(int);
MARROW_FIELD_READER(float);
MARROW_FIELD_READER(double);
MARROW_FIELD_READER(std::string);
MARROW_FIELD_READER(glm::vec2);
MARROW_FIELD_READER(glm::vec3);
MARROW_FIELD_READER(glm::vec4);  // a colour "#RRGGBB" or "#RRGGBBAA", or 2 to 4 numbers
MARROW_FIELD_READER(glm::ivec2);
MARROW_FIELD_READER(const Template*);  // a template by asset path

// Enumerations read a whole number, or a name when the enumeration lists its names with a function
// `std::span<const std::pair<std::string_view, E>> EnumEntries(E)` found next to it.
template <class E>
struct FieldReader<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Read(JsonView value, E& out, LoadContext& ctx) {
        if constexpr (requires { EnumEntries(E{}); }) {
            if (value.IsString()) {
                const std::string name = value.AsString();
                for (const auto& [entry, e] : EnumEntries(E{})) {
                    if (entry == name) {
                        out = e;
                        return;
                    }
                }
                ctx.Fail("unknown value '" + name + "'");
            }
        }
        if (!value.IsNumber()) ctx.Fail("expected a whole number or a name");
        out = static_cast<E>(value.AsInt());
    }
};

template <class T>
struct FieldReader<std::vector<T>> {
    static void Read(JsonView value, std::vector<T>& out, LoadContext& ctx) {
        if (!value.IsArray()) ctx.Fail("expected a list");
        out.clear();
        out.resize(value.Size());
        for (std::size_t i = 0; i < value.Size(); ++i) FieldReader<T>::Read(value[i], out[i], ctx);
    }
};

// "@path" to an object of the template; for a component type, the path's object must carry one.
template <class T>
struct FieldReader<Ref<T>> {
    static void Read(JsonView value, Ref<T>& out, LoadContext& ctx) {
        if (value.IsNull()) {
            out.reset();
            return;
        }
        if (!value.IsString()) ctx.Fail("expected a reference \"@path\"");
        std::string path = value.AsString();
        Ref<T>* target = &out;
        LoadContext* context = &ctx;
        std::string field = ctx.field;
        std::string objectPath = ctx.objectPath;
        ctx.fixups.push_back([target, context, path, field, objectPath] {
            context->field = field;
            context->objectPath = objectPath;
            Object& object = context->ResolvePath(path);
            if constexpr (std::is_same_v<T, Object>) {
                *target = &object;
            } else {
                T* component = detail::GetComponent<T>(object);
                if (component == nullptr) context->Fail("'" + path + "' carries no such component");
                *target = component;
            }
        });
    }
};

}  // namespace marrow
