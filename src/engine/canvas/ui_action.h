// A list of callbacks that a control fires: code adds listeners, a template binds messages.
//
// In a template an action is a list of bindings, each calling a message handler by name on an object
// of the template (Component::SendMessage):
//   "onClick": [{"target": "@", "message": "OnBtnOk"}, {"target": "@bg", "message": "Show", "int": 2}]
// A binding passes its fixed argument ("int", "float", "string" or "bool") if it has one, else the
// action's own value (a toggle's bool) when the action has one, else nothing.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/field_reader.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"

namespace marrow {

struct UiBinding {
    Ref<Object> target;
    std::string message;
    std::any argument;  // empty: pass the action's value, if any
};

template <class... Args>
class UiAction {
public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener listener) {
        listeners_.push_back({nextId_, std::move(listener)});
        return nextId_++;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
    }
    // Removes the listeners added by code; template bindings stay.
    void RemoveAllListeners() { listeners_.clear(); }
    bool empty() const { return listeners_.empty() && bindings.empty(); }

    // Calls the listeners as they were when the call began, then the bindings.
    void Invoke(Args... args) {
        const auto snapshot = listeners_;
        for (const auto& [id, listener] : snapshot) listener(args...);
        const auto calls = bindings;
        for (const UiBinding& b : calls) {
            Object* target = b.target.get();
            if (target == nullptr) continue;
            if (b.argument.has_value()) {
                target->SendMessage(b.message, b.argument);
            } else if constexpr (sizeof...(Args) == 1) {
                target->SendMessage(b.message, std::any(std::forward<Args>(args)...));
            } else {
                target->SendMessage(b.message);
            }
        }
    }

    std::vector<UiBinding> bindings;

private:
    std::vector<std::pair<int, Listener>> listeners_;
    int nextId_ = 1;
};

void ReadUiBindings(JsonView value, std::vector<UiBinding>& out, LoadContext& ctx);

template <class... Args>
struct FieldReader<UiAction<Args...>> {
    static void Read(JsonView value, UiAction<Args...>& out, LoadContext& ctx) {
        ReadUiBindings(value, out.bindings, ctx);
    }
};

}  // namespace marrow
