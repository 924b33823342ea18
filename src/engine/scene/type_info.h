// Registered component types: their names, the fields a template may set and the messages that
// can be sent to them by method name.
//
// A component class names itself and declares its fields and messages once:
//
//   class RecycleSelf : public marrow::Component {
//   public:
//       static constexpr std::string_view kTypeName = "Game.RecycleSelf";
//       static void Describe(marrow::Describer<RecycleSelf>& d) {
//           d.Field("lifeTime", &RecycleSelf::lifeTime);
//       }
//       float lifeTime = 0.9f;
//   };
//   marrow::Registry::Add<RecycleSelf>();   // once, from the module's registration function
//
// Templates name a type by its full name or by the part after the last dot.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/field_reader.h"
#include "engine/scene/log.h"

namespace marrow {

struct FieldInfo {
    std::string name;
    std::function<void(Component&, JsonView, LoadContext&)> read;
};

struct MessageInfo {
    std::string name;
    // Returns false when the argument does not fit the handler.
    std::function<bool(Component&, const std::any&)> call;
};

struct TypeInfo {
    std::string name;       // full name, such as "Game.AudioMgr"
    std::string shortName;  // the part after the last dot
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;  // empty for abstract types
    std::vector<FieldInfo> fields;
    std::unordered_map<std::string, MessageInfo> messages;

    const FieldInfo* FindField(std::string_view field) const;
    const MessageInfo* FindMessage(std::string_view message) const;
};

template <class C>
class Describer {
public:
    explicit Describer(TypeInfo& info) : info_(info) {}

    template <class T>
    Describer& Field(std::string name, T C::*member) {
        info_.fields.push_back({std::move(name), [member](Component& c, JsonView v, LoadContext& ctx) {
                                    FieldReader<T>::Read(v, static_cast<C&>(c).*member, ctx);
                                }});
        return *this;
    }

    // A field that is not one member: the reader gets the whole component (a preset that sets two
    // members, say).
    Describer& Custom(std::string name, std::function<void(C&, JsonView, LoadContext&)> read) {
        info_.fields.push_back(
            {std::move(name), [read = std::move(read)](Component& c, JsonView v, LoadContext& ctx) {
                 read(static_cast<C&>(c), v, ctx);
             }});
        return *this;
    }

    Describer& Message(std::string name, void (C::*method)()) {
        info_.messages[name] = {name, [method](Component& c, const std::any&) {
                                    (static_cast<C&>(c).*method)();
                                    return true;
                                }};
        return *this;
    }

    template <class A>
    Describer& Message(std::string name, void (C::*method)(A)) {
        using Arg = std::remove_cvref_t<A>;
        info_.messages[name] = {name, [method](Component& c, const std::any& argument) {
                                    const Arg* value = std::any_cast<Arg>(&argument);
                                    if (value == nullptr) return false;
                                    (static_cast<C&>(c).*method)(*value);
                                    return true;
                                }};
        return *this;
    }

    // Takes over the fields and messages of a registered base type.
    template <class Base>
    Describer& Inherit() {
        TypeInfo base;
        Describer<Base> describer(base);
        Base::Describe(describer);
        for (auto& f : base.fields) info_.fields.push_back(std::move(f));
        for (auto& [key, m] : base.messages) info_.messages.emplace(key, std::move(m));
        return *this;
    }

private:
    TypeInfo& info_;
};

class Registry {
public:
    template <class C>
    static const TypeInfo& Add() {
        auto info = std::make_unique<TypeInfo>();
        info->name = std::string(C::kTypeName);
        info->type = typeid(C);
        if constexpr (!std::is_abstract_v<C> && std::is_default_constructible_v<C>) {
            info->create = [] { return std::unique_ptr<Component>(new C()); };
        }
        if constexpr (requires(Describer<C> & d) { C::Describe(d); }) {
            Describer<C> describer(*info);
            C::Describe(describer);
        }
        return Insert(std::move(info));
    }

    // By full or short name; nullptr when unknown or when a short name is ambiguous.
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(std::type_index type);

private:
    static const TypeInfo& Insert(std::unique_ptr<TypeInfo> info);
};

}  // namespace marrow
