// The base of every platform bridge: a component that implements one handler interface (platform,
// ads or analytics) and is found or made through HandlerInstance, so each handler's Instance() is
// the same one line.
#pragma once

#include "engine/scene/component.h"
#include "game/platform/handler_instance.h"

namespace Morvane::Tools {

template <class Self, class Interface>
class Handler : public marrow::Component, public Interface {
public:
    static Self* Instance() { return HandlerInstance<Self>(); }
};

}  // namespace Morvane::Tools
