/*
 * Sends an application-wide message through the object trees of the loaded scenes, then through
 * the persistent scene. The public calls only pick the message name and its argument; the shared
 * walk gathers the active objects before any of them is told.
 */
#include "engine/host/app_notices.h"

#include <any>
#include <string_view>
#include <vector>

#include "engine/scene/engine.h"

namespace marrow {
namespace {

void Broadcast(Engine& engine, std::string_view message, const std::any& argument) {
    // Collected first: a handler may change the tree.
    std::vector<Ref<Object>> all;
    auto walk = [&all](auto&& self, Object& o) -> void {
        // Returning here skips the children too.
        if (!o.activeInHierarchy()) return;
        all.emplace_back(&o);
        for (const auto& child : o.children()) self(self, *child);
    };
    for (const auto& scene : engine.scenes()) {
        for (const auto& root : scene->roots()) walk(walk, *root);
    }
    for (const auto& root : engine.persistentScene().roots()) walk(walk, *root);
    for (const Ref<Object>& o : all) {
        // A Ref can turn empty while earlier handlers run, so each is tested just before its
        // message.
        if (o) o->SendMessage(message, argument);
    }
}

}  // namespace

void AppNotices::Focus(Engine& engine, bool focused) {
    Broadcast(engine, "OnApplicationFocus", focused);
}

void AppNotices::Pause(Engine& engine, bool paused) {
    Broadcast(engine, "OnApplicationPause", paused);
}

void AppNotices::Quit(Engine& engine) {
    Broadcast(engine, "OnApplicationQuit", {});
}

}  // namespace marrow
