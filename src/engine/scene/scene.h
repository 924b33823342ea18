// A scene: a named set of root objects that is loaded and unloaded as a whole.
//
// The engine keeps one more scene, the persistent one, for objects that survive scene loads
// (managers, the UI root); see Engine::KeepAcrossLoads.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace marrow {

class Engine;

class Scene {
public:
    Scene(std::string name, Engine& engine) : name_(std::move(name)), engine_(engine) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    Engine& engine() const { return engine_; }
    bool loaded() const { return loaded_; }

    // A new active root object; its components wake as they are added.
    Object& CreateObject(std::string name);
    const std::vector<std::unique_ptr<Object>>& roots() const { return roots_; }

    // The first object by path ("UIRoot/Battle/bg") among the roots, or nullptr.
    Object* Find(std::string_view path) const;

private:
    friend class Engine;
    friend class Object;

    std::string name_;
    Engine& engine_;
    bool loaded_ = true;  // false while a load holds it back from activation
    std::vector<std::unique_ptr<Object>> roots_;
};

}  // namespace marrow
