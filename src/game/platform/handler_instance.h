// What every platform bridge does alike.
//
// A handler is a component on a scene object of its own, named after the handler's class (the
// short name of its kTypeName), that survives scene loads; the object's name is the address of the
// host's callback messages. HandlerInstance<T>() finds the live one or makes it.
//
// A facade keeps its handler through HeldHandler<I>, which reads as none once the handler's object
// is gone (a test's engine ends), so a facade never calls a dead handler.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/engine.h"
#include "engine/scene/type_info.h"
#include "game/core/statics.h"

namespace Morvane::Tools {

template <class T>
T* HandlerInstance() {
    static marrow::Ref<T>* instance = [] {
        static marrow::Ref<T> stored;
        GameStatics::AtReset([] { stored.reset(); });
        return &stored;
    }();
    if (T* live = instance->get()) return live;
    marrow::Registry::Add<T>();  // messages reach only registered types; adding twice keeps the first
    marrow::Engine& engine = marrow::Engine::Current();
    const std::string_view full = T::kTypeName;
    const std::size_t dot = full.rfind('.');
    marrow::Object& object = engine.activeScene().CreateObject(
        std::string(dot == std::string_view::npos ? full : full.substr(dot + 1)));
    engine.KeepAcrossLoads(object);
    T& handler = object.Add<T>();
    *instance = &handler;
    return &handler;
}

template <class I>
class HeldHandler {
public:
    template <class T>
    void Set(T* handler) {
        Set(handler, handler);
    }
    void Set(marrow::Component* owner, I* handler) {
        owner_ = owner;
        handler_ = handler;
    }
    void Reset() {
        owner_.reset();
        handler_ = nullptr;
    }
    // The handler, or nullptr when none is installed or its object is gone.
    I* get() const { return owner_ ? handler_ : nullptr; }

private:
    marrow::Ref<marrow::Component> owner_;
    I* handler_ = nullptr;
};

}  // namespace Morvane::Tools
