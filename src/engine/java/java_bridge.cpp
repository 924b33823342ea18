/*
 * Keeps track of the current bridge and passes queued Java messages to the engine. The bridge and
 * the engine may be destroyed in either order, and the shared Delivery record tells the bridge
 * whether its engine is still there.
 */
#include "engine/java/java_bridge.h"

#include <any>
#include <string>

#include "engine/java/null_java_bridge.h"
#include "engine/scene/engine.h"

namespace marrow {
namespace {
JavaBridge* g_current = nullptr;
}

// Where this bridge delivers each frame; the engine clears `engine` when it shuts down first.
struct JavaBridge::Delivery {
    Engine* engine = nullptr;
    int systemId = 0;
};

JavaBridge::JavaBridge() = default;

JavaBridge::~JavaBridge() {
    if (g_current == this) g_current = nullptr;
    // The system's callback holds this bridge's address, so it must be removed before the bridge
    // goes.
    if (delivery_ && delivery_->engine != nullptr) delivery_->engine->RemoveSystem(delivery_->systemId);
}

JavaBridge& JavaBridge::Current() {
    static NullJavaBridge none;
    return g_current != nullptr ? *g_current : none;
}

void JavaBridge::SetCurrent(JavaBridge* bridge) {
    g_current = bridge;
}

int JavaBridge::DeliverMessages() {
    if (!Engine::Exists()) return 0;  // they wait for an engine
    // Taken only once an engine is known to exist, since taking empties the queue. Messages posted
    // by a receiver land in the queue again and wait for the next call.
    const std::vector<JavaMessage> pending = messages_.TakeAll();
    if (pending.empty()) return 0;
    Engine& engine = Engine::Current();
    for (const JavaMessage& message : pending)
        engine.SendMessage(message.object, message.method, std::any(message.argument));
    return static_cast<int>(pending.size());
}

void JavaBridge::DeliverMessagesEachFrame(Engine& engine) {
    if (delivery_ && delivery_->engine != nullptr) delivery_->engine->RemoveSystem(delivery_->systemId);
    delivery_ = std::make_shared<Delivery>();
    delivery_->engine = &engine;
    delivery_->systemId = engine.AddEarlySystem([this] { DeliverMessages(); });
    // The weak pointer lets the hook outlive the bridge. After a second call to this method, the
    // first hook's record has expired, so it cannot clear the new one.
    engine.AtShutdown([weak = std::weak_ptr<Delivery>(delivery_)] {
        if (auto delivery = weak.lock()) delivery->engine = nullptr;
    });
}

}  // namespace marrow
