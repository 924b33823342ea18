/*
 * Keeps the tree of objects and takes their components through waking, enabling, disabling and
 * destruction. Changes of activity enter through SetActive, SetParent or Attach, which call
 * LifeCycle only where the object's effective state requires it; LifeCycle then calls the
 * component's handlers through the engine's Guard. The flags awoken_, running_ and destroyed_ are
 * set before the matching handler runs, so a handler that calls back in meets the new state.
 * Destruction marks and expires its targets first and hands their memory to the engine afterwards.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <stdexcept>
#include <typeindex>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/scene.h"
#include "engine/scene/type_info.h"

namespace marrow {

Object::Object(std::string name, Scene& scene)
    : name_(std::move(name)), scene_(&scene), engine_(&scene.engine()) {
    ++engine_->objectCount_;
}

Object::~Object() {
    // Children and components go first, while this object still exists for them.
    children_.clear();
    components_.clear();
    // Counted through engine_ rather than scene_, because an object may be released after its
    // scene.
    --engine_->objectCount_;
}

const TypeInfo* FindTypeInfo(const std::type_info& type) {
    return Registry::Find(std::type_index(type));
}

// One inactive or destroyed ancestor makes the object inactive, and so does a scene that is not
// loaded. Nothing is cached: the call climbs the parents each time.
bool Object::activeInHierarchy() const {
    for (const Object* o = this; o != nullptr; o = o->parent_) {
        if (!o->activeSelf_ || o->destroyed_) return false;
    }
    return scene_->loaded();
}

void Object::SetActive(bool active) {
    if (active == activeSelf_ || destroyed_) return;
    // Under an inactive parent only the flag changes and no handler runs; Activate reads the flag
    // later, when the parent becomes active.
    const bool parentActive = parent_ == nullptr ? scene_->loaded() : parent_->activeInHierarchy();
    activeSelf_ = active;
    if (!parentActive) return;
    if (active) {
        LifeCycle::Activate(*this);
    } else {
        LifeCycle::Deactivate(*this);
    }
}

int Object::siblingIndex() const {
    const auto& list = parent_ != nullptr ? parent_->children_ : scene_->roots_;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) return static_cast<int>(i);
    }
    return -1;
}

void Object::SetSiblingIndex(int index) {
    auto& list = parent_ != nullptr ? parent_->children_ : scene_->roots_;
    const int from = siblingIndex();
    if (from < 0) return;
    // The index is the final position. With A, B, C, moving A to 2 first leaves B, C, and
    // inserting at 2 gives B, C, A. An index of 9 is clamped to 2, a negative one to 0.
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    auto self = std::move(list[static_cast<std::size_t>(from)]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + index, std::move(self));
}

// Ownership passes to the caller while parent_ keeps its old value. Dropping the result deletes
// the object and its subtree; nullptr means that no list held it.
std::unique_ptr<Object> Object::Detach() {
    auto& list = parent_ != nullptr ? parent_->children_ : scene_->roots_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == this) {
            std::unique_ptr<Object> self = std::move(*it);
            list.erase(it);
            return self;
        }
    }
    return nullptr;
}

void Object::SetParent(Object* parent, bool worldPositionStays) {
    if (parent == parent_ || destroyed_) return;
    for (Object* p = parent; p != nullptr; p = p->parent_) {
        if (p == this) return;  // would make a loop
    }
    // Activity and world pose depend on the parent chain, so they are taken before it changes.
    const bool wasActive = activeInHierarchy();
    const glm::vec3 position = transform_.position();
    const glm::quat rotation = transform_.rotation();
    // Detach searches the list of the current parent_, so it has to run before parent_ is
    // replaced.
    std::unique_ptr<Object> self = Detach();
    parent_ = parent;
    if (parent != nullptr) {
        if (scene_ != parent->scene_) {
            // The subtree moves scenes with its new parent.
            std::vector<Object*> stack{this};
            while (!stack.empty()) {
                Object* o = stack.back();
                stack.pop_back();
                o->scene_ = parent->scene_;
                for (const auto& c : o->children_) stack.push_back(c.get());
            }
        }
        parent->children_.push_back(std::move(self));
    } else {
        scene_->roots_.push_back(std::move(self));
    }
    if (worldPositionStays) {
        transform_.SetPosition(position);
        transform_.SetRotation(rotation);
    }
    const bool nowActive = activeInHierarchy();
    // A move from one active place to another calls no handlers.
    if (nowActive && !wasActive) LifeCycle::Activate(*this);
    if (!nowActive && wasActive) LifeCycle::Deactivate(*this);
}

Object& Object::CreateChild(std::string name) {
    auto child = std::make_unique<Object>(std::move(name), *scene_);
    child->parent_ = this;
    Object& created = *child;
    children_.push_back(std::move(child));
    return created;
}

// For "bg/btnClose" the first pass takes "bg" and leaves "btnClose", the second takes that and
// leaves nothing. An empty path gives the object itself. Only the first living child of a name is
// followed, with no return to a later one of the same name; inactive children are found too.
Object* Object::Find(std::string_view path) const {
    const Object* at = this;
    while (!path.empty() && at != nullptr) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const Object* next = nullptr;
        for (const auto& child : at->children_) {
            if (!child->destroyed_ && child->name_ == part) {
                next = child.get();
                break;
            }
        }
        at = next;
    }
    return const_cast<Object*>(at);
}

std::string Object::Path() const {
    // Collected leaf first, then joined root first.
    std::vector<const std::string*> names;
    for (const Object* p = this; p != nullptr; p = p->parent_) names.push_back(&p->name_);
    std::string path;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (it != names.rbegin()) path += '/';
        path += **it;
    }
    return path;
}

Component& Object::Attach(std::unique_ptr<Component> component, const TypeInfo* type) {
    component->object_ = this;
    component->type_ = type;
    Component& attached = *component;
    components_.push_back(std::move(component));
    // While the engine has a build in progress, nothing is woken here. Awake may disable or
    // destroy the component, hence the second test before Enable.
    if (scene_->engine().buildDepth_ == 0 && activeInHierarchy()) {
        LifeCycle::Wake(attached);
        if (attached.enabled_ && !attached.destroyed_) LifeCycle::Enable(attached);
    }
    return attached;
}

Component* Object::Get(const TypeInfo& type) const {
    for (const auto& c : components_) {
        // The type must match exactly, unlike in the template Get, whose dynamic_cast also accepts
        // derived types.
        const Component& component = *c;
        if (!component.destroyed_ && std::type_index(typeid(component)) == type.type) return c.get();
    }
    return nullptr;
}

Component& Object::Add(const TypeInfo& type) {
    if (!type.create) throw std::logic_error("cannot add the abstract component " + type.name);
    return Attach(type.create(), &type);
}

bool Object::SendMessage(std::string_view method, const std::any& argument) {
    bool taken = false;
    // A handler may add or destroy components; walk by index over what is there now.
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count && i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (!c.destroyed_ && c.SendMessage(method, argument)) taken = true;
    }
    return taken;
}

void Object::Destroy(Object* object) {
    if (object == nullptr || object->destroyed_) return;
    LifeCycle::DestroyTree(*object);
    Engine& engine = object->scene_->engine();
    // Only the top of the destroyed subtree is detached; its descendants stay owned by it and go
    // with it.
    engine.Bury(object->Detach());
}

void Object::Destroy(Component* component) {
    if (component == nullptr || component->destroyed_) return;
    LifeCycle::DestroyOne(*component);
}

// --- life cycle ---

void LifeCycle::Wake(Component& c) {
    if (c.awoken_ || c.destroyed_) return;
    // Set before the call, so Awake runs at most once even if it leads back here, for example by
    // switching the object off and on.
    c.awoken_ = true;
    c.object_->scene_->engine().Guard(c, "Awake", &Component::Awake);
}

void LifeCycle::Enable(Component& c) {
    if (c.running_ || c.destroyed_) return;
    c.running_ = true;
    Engine& engine = c.object_->scene_->engine();
    // A component that has not started yet is queued for its start; one that has started goes
    // straight back on the update list, provided it has an update.
    if (!c.started_) engine.starts_.emplace_back(&c);
    if (c.started_ && c.hasUpdate_) engine.updates_.push_back(&c);
    engine.Guard(c, "OnEnable", &Component::OnEnable);
}

void LifeCycle::Disable(Component& c) {
    if (!c.running_) return;
    c.running_ = false;
    Engine& engine = c.object_->scene_->engine();
    engine.CancelRoutines(c);
    // The entry is set to null, not erased, so the other entries keep their positions. Whoever
    // walks updates_ must skip nulls.
    std::replace(engine.updates_.begin(), engine.updates_.end(), &c, static_cast<Component*>(nullptr));
    engine.Guard(c, "OnDisable", &Component::OnDisable);
}

void LifeCycle::Activate(Object& object) {
    if (!object.activeInHierarchy()) return;
    const std::size_t count = object.components_.size();
    for (std::size_t i = 0; i < count && i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        Wake(c);
        // Activity is asked again for each component, since a handler just called may have
        // switched the object off.
        if (c.enabled_ && !c.destroyed_ && object.activeInHierarchy()) Enable(c);
    }
    // Components come before children, so a parent wakes first. The size is read afresh and
    // includes children that handlers create; awoken_ and running_ keep a second visit from
    // repeating calls.
    for (std::size_t i = 0; i < object.children_.size(); ++i) {
        Object& child = *object.children_[i];
        if (child.activeSelf_) Activate(child);
    }
}

void LifeCycle::Deactivate(Object& object) {
    for (const auto& c : object.components_) Disable(*c);
    // Children that were already inactive are visited too, but Disable ignores components that are
    // not running.
    for (std::size_t i = 0; i < object.children_.size(); ++i) Deactivate(*object.children_[i]);
}

void LifeCycle::DestroyOne(Component& c) {
    Disable(c);
    c.destroyed_ = true;
    // A component that never woke gets no OnDestroy. Refs still resolve during the handler,
    // because Expire follows it, though Get already skips the component.
    if (c.awoken_) c.object_->scene_->engine().Guard(c, "OnDestroy", &Component::OnDestroy);
    c.Expire();
    // The memory goes with the object, or at the end of the frame when only the component dies.
    Object& owner = *c.object_;
    // An owner that is itself being destroyed keeps the component in its list, so DestroyTree's
    // loop over that list is not disturbed.
    if (!owner.destroyed_) {
        auto it = std::find_if(owner.components_.begin(), owner.components_.end(),
                               [&](const auto& p) { return p.get() == &c; });
        if (it != owner.components_.end()) {
            Engine& engine = owner.scene_->engine();
            engine.deadComponents_.push_back(std::move(*it));
            owner.components_.erase(it);
        }
    }
}

void LifeCycle::DestroyTree(Object& object) {
    Deactivate(object);
    object.destroyed_ = true;
    // Descendants get OnDestroy before this object's own components do.
    for (const auto& child : object.children_) {
        if (!child->destroyed_) DestroyTree(*child);
    }
    for (const auto& c : object.components_) {
        if (c->destroyed_) continue;
        c->destroyed_ = true;
        if (c->awoken_) object.scene_->engine().Guard(*c, "OnDestroy", &Component::OnDestroy);
        c->Expire();
    }
    object.Expire();
}

}  // namespace marrow
