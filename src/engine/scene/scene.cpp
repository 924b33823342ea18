/*
 * Owns the scene's root objects, tears them down and looks them up by path. The destructor ends
 * each tree while the other roots are still allocated, and only then frees them.
 */
#include "engine/scene/scene.h"

#include "engine/scene/engine.h"
#include "engine/scene/life_cycle.h"

namespace marrow {

Scene::~Scene() {
    for (const auto& root : roots_) {
        if (!root->destroyed()) LifeCycle::DestroyTree(*root);
    }
    roots_.clear();
}

Object& Scene::CreateObject(std::string name) {
    roots_.push_back(std::make_unique<Object>(std::move(name), *this));
    return *roots_.back();
}

Object* Scene::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& root : roots_) {
        if (root->destroyed() || root->name() != first) continue;
        if (slash == std::string_view::npos) return root.get();
        // A root lacking the rest of the path doesn't end the search: a later root of the same
        // name may have it.
        if (Object* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

}  // namespace marrow
