/*
 * Runs the game frame by frame: Step measures the time passed, then runs starts, early systems,
 * updates, routines, late systems and pending scene loads, in that order. Destroyed objects,
 * components and replaced scenes wait in lists that are emptied near the end of the frame, so
 * pointers to them hold until then. Callbacks may add to the lists being run, so starts, updates
 * and routines are walked by index. Both ways of loading a scene build its objects first, then
 * replace the old scenes, then wake the new roots.
 */
#include "engine/scene/engine.h"

#include <algorithm>
#include <cassert>

#include "engine/scene/life_cycle.h"
#include "engine/scene/log.h"
#include "engine/scene/memory.h"

namespace marrow {
namespace {
// Set in the constructor and cleared last in the destructor, so code that runs during shutdown can
// still call Current().
Engine* g_current = nullptr;
}

Engine::Engine(const Clock& clock, std::uint32_t seed, Assets assets)
    : clock_(clock), assets_(std::move(assets)), random_(seed) {
    assert(g_current == nullptr && "one engine at a time");
    g_current = this;
    // Taken here so that the first Step measures from construction, not from the start of the
    // clock.
    lastClock_ = clock_.RealSeconds();
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad", *this);
    scenes_.push_back(std::make_unique<Scene>("", *this));
}

Engine::~Engine() {
    for (auto& action : shutdown_) action();
    // Routines go first: their frames may hold references into the scenes.
    for (auto& slot : routines_) {
        if (slot->handle) slot->handle.destroy();
    }
    routines_.clear();
    loads_.clear();
    scenes_.clear();
    persistent_.reset();
    ReleaseDestroyed();
    g_current = nullptr;
}

Engine& Engine::Current() {
    assert(g_current != nullptr && "no engine");
    return *g_current;
}

bool Engine::Exists() {
    return g_current != nullptr;
}

float Engine::RandomValue() {
    // The distribution leaves out its upper bound, so the bound is the next float above 1, which
    // lets 1.0 itself come up.
    return std::uniform_real_distribution<float>(0.0f, std::nextafter(1.0f, 2.0f))(random_);
}

// Runs one callback so that an exception in it costs only that callback and the frame goes on. The
// AssetError handler must stay first, as handlers are tried in order.
void Engine::Guard(Component& component, const char* step, void (Component::*callback)()) {
    try {
        (component.*callback)();
    } catch (const AssetError&) {
        throw;  // broken assets end the game with a clear message (see app/main)
    } catch (const std::exception& e) {
        LogError("{} on '{}' failed in {}: {}", component.typeName(), component.object().Path(), step,
                 e.what());
    }
}

void Engine::Step() {
    const double now = clock_.RealSeconds();
    // A clock that stepped back counts as 0 and a long pause as kMaxFrameStep at most. realTime_
    // adds up these clamped steps, so it can fall behind the host's clock.
    const double real = std::clamp(now - lastClock_, 0.0, kMaxFrameStep);
    lastClock_ = now;
    ++frame_;
    unscaledDelta_ = static_cast<float>(real);
    // Only game time is scaled: at timeScale_ 0.5, a real step of 0.02 s adds 0.01 to time_ and
    // 0.02 to realTime_.
    delta_ = unscaledDelta_ * timeScale_;
    realTime_ += real;
    time_ += delta_;

    RunStarts();
    RunSystems(false);
    RunUpdates();
    RunRoutines();
    RunSystems(true);
    StepLoads();
    ReleaseDestroyed();
    if (scenesReplaced_) {
        // The scene before is gone and the new one built: what loading used is free now.
        scenesReplaced_ = false;
        ReleaseFreeMemory();
    }
    input_.EndFrame();
}

void Engine::RunStarts() {
    // Starts may enable more components; those start in this same pass.
    for (std::size_t i = 0; i < starts_.size(); ++i) {
        Component* c = starts_[i].get();
        if (c == nullptr || c->started_ || !c->running_) continue;
        // Set before the call, so a Start that throws is not tried again in the next frame.
        c->started_ = true;
        Guard(*c, "Start", &Component::Start);
        // Start may have disabled its own component, so running_ is read again; the search keeps a
        // component from being listed, and updated, twice.
        if (c->running_ && c->hasUpdate_ &&
            std::find(updates_.begin(), updates_.end(), c) == updates_.end()) {
            updates_.push_back(c);
        }
    }
    starts_.erase(std::remove_if(starts_.begin(), starts_.end(),
                                 [](const Ref<Component>& r) { return !r || r->started_ || !r->running_; }),
                  starts_.end());
}

void Engine::RunUpdates() {
    // Components added during the pass wait for the next frame.
    const std::size_t count = updates_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = updates_[i];
        if (c == nullptr || !c->running_ || !c->hasUpdate_) continue;
        Guard(*c, "Update", &Component::Update);
        // The inherited Update clears hasUpdate_. The slot is set to null, not erased, so the
        // indexes of the entries after it hold until the loop ends.
        if (!c->hasUpdate_ && i < updates_.size() && updates_[i] == c) updates_[i] = nullptr;
    }
    std::erase(updates_, nullptr);
}

void Engine::RunSystems(bool late) {
    // A step may add or remove systems, which moves the list: each turn takes the first system in
    // list order not yet stamped with this pass, so one removed is never run and one added still runs.
    const std::int64_t pass = ++systemPass_;
    for (;;) {
        const auto next = std::find_if(systems_.begin(), systems_.end(),
                                       [&](const System& s) { return s.late == late && s.pass != pass; });
        if (next == systems_.end()) return;
        next->pass = pass;
        // Run from a copy: the step may free the list's own.
        const std::function<void()> step = next->step;
        step();
    }
}

int Engine::AddEarlySystem(std::function<void()> step) {
    // The phase is only a filler here: AddLateSystem tests `late` before it looks at the phase.
    systems_.push_back({nextSystemId_, false, LatePhase::Animation, std::move(step)});
    return nextSystemId_++;
}

int Engine::AddLateSystem(LatePhase phase, std::function<void()> step) {
    // After every late system of this phase or an earlier one.
    const auto at = std::find_if(systems_.begin(), systems_.end(),
                                 [phase](const System& s) { return s.late && s.phase > phase; });
    // Keeps late systems sorted by phase, and in order of adding within a phase. With no later
    // phase in the list, `at` is the end.
    systems_.insert(at, {nextSystemId_, true, phase, std::move(step)});
    return nextSystemId_++;
}

void Engine::RemoveSystem(int id) {
    std::erase_if(systems_, [id](const System& s) { return s.id == id; });
}

void Engine::ReleaseDestroyed() {
    // Releasing may destroy more (a destructor never should, but a component's OnDestroy may have).
    while (!graveyard_.empty() || !deadComponents_.empty()) {
        // Moved to locals first: anything destroyed while these are being freed lands in the
        // emptied members, and the loop takes it in its next turn. The locals go in reverse order,
        // components before objects.
        auto objects = std::move(graveyard_);
        auto components = std::move(deadComponents_);
        graveyard_.clear();
        deadComponents_.clear();
    }
    retiredScenes_.clear();
}

// --- routines ---

void Engine::StartRoutine(Component& owner, Routine routine) {
    if (!routine.valid()) return;
    // Each slot has its own heap allocation, so the reference passed to Resume holds even if the
    // routine starts others and routines_ grows.
    routines_.push_back(std::make_unique<RoutineSlot>(RoutineSlot{&owner, routine.release()}));
    Resume(*routines_.back());
}

void Engine::CancelRoutines(Component& owner) {
    for (auto& slot : routines_) {
        if (slot->owner != &owner || slot->cancelled) continue;
        slot->cancelled = true;
        // A routine that cancels its own owner is destroyed once it has suspended.
        if (!slot->running && slot->handle) {
            // Destroying a suspended coroutine frees its frame and locals. The slot itself stays,
            // marked cancelled, until RunRoutines erases it, so a pass under way keeps its
            // indexes.
            slot->handle.destroy();
            slot->handle = nullptr;
        }
    }
}

// Runs a routine up to its next wait or its end, then deals with what happened meanwhile: an
// error, a cancel from inside, or completion. The last two, and a logged error, free the frame and
// mark the slot for removal.
void Engine::Resume(RoutineSlot& slot) {
    slot.running = true;
    // The old wait is cleared before resuming, since the routine sets its next one while it runs.
    slot.handle.promise().wait = {};
    slot.handle.resume();
    slot.running = false;
    auto& promise = slot.handle.promise();
    if (promise.error) {
        try {
            std::rethrow_exception(promise.error);
        } catch (const AssetError&) {
            slot.cancelled = true;
            throw;
        } catch (const std::exception& e) {
            LogError("a routine of {} on '{}' failed: {}", slot.owner->typeName(),
                     slot.owner->object().Path(), e.what());
        }
        promise.error = nullptr;
        slot.cancelled = true;
    }
    if (slot.cancelled || slot.handle.done()) {
        slot.handle.destroy();
        slot.handle = nullptr;
        slot.cancelled = true;
    }
}

bool Engine::Ready(const RoutineWait& wait) const {
    switch (wait.kind) {
        case RoutineWait::Kind::None:
            return true;
        case RoutineWait::Kind::Frame:
            // A wait noted in frame 10 is over in frame 11, not later in frame 10.
            return frame_ > wait.frame;
        case RoutineWait::Kind::GameTime:
            // The margin absorbs rounding in the summed steps: ten steps of 0.1 add up to
            // 0.9999999999999999 in doubles, which must still end a wait until 1.0.
            return time_ >= wait.until - 1e-9;
        case RoutineWait::Kind::RealTime:
            return realTime_ >= wait.until - 1e-9;
        case RoutineWait::Kind::Condition:
            return !wait.condition || wait.condition();
        case RoutineWait::Kind::Child:
            // StepChild handles child waits itself and asks Ready only about the other kinds.
            return false;
    }
    return true;
}

// Steps the innermost awaited routine; true when the routine given is ready to go on.
bool Engine::StepChild(std::coroutine_handle<Routine::promise_type> handle) {
    RoutineWait& wait = handle.promise().wait;
    if (wait.kind != RoutineWait::Kind::Child) return Ready(wait);
    auto child = std::coroutine_handle<Routine::promise_type>::from_address(wait.child.address());
    if (child.done()) return true;
    // The recursion reaches the innermost routine first. If A awaits B and B awaits C, then C
    // finishing lets B go on in the same pass, and B finishing lets A go on as well.
    if (StepChild(child)) {
        child.promise().wait = {};
        child.resume();
    }
    return child.done();
}

void Engine::RunRoutines() {
    // Routines started during this pass were already run up to their first wait.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineSlot& slot = *routines_[i];
        if (slot.cancelled || !slot.handle) continue;
        if (StepChild(slot.handle)) Resume(slot);
    }
    std::erase_if(routines_, [](const auto& slot) { return slot->cancelled && !slot->running; });
}

// --- scenes ---

void Engine::ReplaceScenes(std::unique_ptr<Scene> scene) {
    scenesReplaced_ = true;
    // The old scenes leave scenes_ before their objects are destroyed, so a FindObject call made
    // from OnDestroy searches only the persistent scene.
    std::vector<std::unique_ptr<Scene>> old = std::move(scenes_);
    scenes_.clear();
    for (auto& s : old) {
        for (const auto& root : s->roots()) {
            if (!root->destroyed()) LifeCycle::DestroyTree(*root);
        }
        // The roots are buried, not freed, because the code that asked for the new scene may
        // itself belong to one of them.
        for (auto& root : s->roots_) graveyard_.push_back(std::move(root));
        s->roots_.clear();
    }
    // The scenes themselves must outlive their buried roots until the frame ends.
    for (auto& s : old) retiredScenes_.push_back(std::move(s));
    scenes_.push_back(std::move(scene));
}

std::size_t Engine::UnloadUnusedAssets() {
    // During a build a template is still being read, and dropping it would leave the builder with
    // a dangling reference.
    if (buildDepth_ > 0) return 0;
    std::vector<const Template*> inUse;
    for (const auto& load : loads_) {
        // An asynchronous load keeps a plain pointer to its template from one frame to the next,
        // so the cache must not drop that one.
        if (load->template_ != nullptr) inUse.push_back(load->template_);
    }
    return assets_.ReleaseUnused(inUse);
}

Scene& Engine::NewScene(std::string name) {
    ReplaceScenes(std::make_unique<Scene>(std::move(name), *this));
    return *scenes_.back();
}

void Engine::LoadScene(std::string_view name) {
    // A new request replaces a pending one; the caller's shared handle to the old load stays valid
    // and is marked abandoned.
    for (auto& load : loads_) load->abandoned_ = true;
    loads_.clear();
    // Reading and building come before ReplaceScenes, so a file that fails to load throws while
    // the current scenes are still in place.
    const Template& file = assets_.ReadTemplate("scenes/" + std::string(name));
    auto scene = std::make_unique<Scene>(std::string(name), *this);
    scene->loaded_ = false;
    JsonView objects = file.root().Get("objects");
    ++buildDepth_;
    std::vector<Object*> built;
    try {
        for (std::size_t i = 0; i < objects.Size(); ++i)
            built.push_back(&BuildRoot(file, objects[i], *scene));
    } catch (...) {
        --buildDepth_;
        throw;
    }
    --buildDepth_;
    ReplaceScenes(std::move(scene));
    Scene& loaded = *scenes_.back();
    loaded.loaded_ = true;
    // Roots wake only after the whole scene is built and listed in scenes_, so an Awake can find
    // objects from any part of it. The separate list matters because waking may change the scene's
    // roots, for example through KeepAcrossLoads.
    for (Object* root : built) LifeCycle::Activate(*root);
}

std::shared_ptr<SceneLoad> Engine::LoadSceneAsync(std::string_view name) {
    for (auto& load : loads_) load->abandoned_ = true;
    loads_.clear();
    auto load = std::make_shared<SceneLoad>();
    load->name_ = std::string(name);
    loads_.push_back(load);
    return load;
}

// Advances the pending load by one stage per frame. A load requested in an Update is read in that
// frame, built in the next and activated at the earliest in the one after.
void Engine::StepLoads() {
    if (loads_.empty()) return;
    // This copy keeps the load alive after loads_ is cleared below.
    std::shared_ptr<SceneLoad> load = loads_.back();
    switch (load->stage_) {
        case 0:  // read and parse the file
            try {
                load->template_ = &assets_.ReadTemplate("scenes/" + load->name_);
            } catch (const AssetError&) {
                // A scene the game asks for and cannot read is a broken install: the error ends the
                // game with a message that names the file.
                load->abandoned_ = true;
                loads_.clear();
                throw;
            }
            load->progress_ = 0.3f;
            load->stage_ = 1;
            return;
        case 1: {  // build its objects, held back from waking
            load->scene_ = std::make_unique<Scene>(load->name_, *this);
            load->scene_->loaded_ = false;
            JsonView objects = load->template_->root().Get("objects");
            ++buildDepth_;
            try {
                for (std::size_t i = 0; i < objects.Size(); ++i)
                    BuildRoot(*load->template_, objects[i], *load->scene_);
            } catch (...) {
                --buildDepth_;
                throw;
            }
            --buildDepth_;
            load->progress_ = 0.9f;
            load->stage_ = 2;
            return;
        }
        default:  // activate when allowed
            if (!load->allowSceneActivation) return;
            // Cleared before activation, so a load that an Awake requests is not thrown away with
            // this one.
            loads_.clear();
            ActivateLoaded(*load);
            return;
    }
}

void Engine::ActivateLoaded(SceneLoad& load) {
    ReplaceScenes(std::move(load.scene_));
    Scene& scene = *scenes_.back();
    scene.loaded_ = true;
    std::vector<Object*> roots;
    for (const auto& root : scene.roots()) roots.push_back(root.get());
    for (Object* root : roots) LifeCycle::Activate(*root);
    load.progress_ = 1;
    // Set last, so code that waits for the load goes on only when the roots have been activated.
    load.done_ = true;
}

void Engine::KeepAcrossLoads(Object& object) {
    Object* root = &object;
    while (root->parent() != nullptr) root = root->parent();
    // An object already in the persistent scene is left alone, so repeated calls do nothing.
    if (&root->scene() == persistent_.get()) return;
    std::unique_ptr<Object> moved = root->Detach();
    if (!moved) return;
    std::vector<Object*> stack{moved.get()};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        // The whole tree changes scene, since components reach the engine through their object's
        // scene and the old one is freed after the next load.
        o->scene_ = persistent_.get();
        for (const auto& c : o->children()) stack.push_back(c.get());
    }
    persistent_->roots_.push_back(std::move(moved));
}

// Searches depth first in list order, the current scenes before the persistent one, and returns
// the first active match when names repeat.
Object* Engine::FindObject(std::string_view name) const {
    std::vector<const Object*> stack;
    auto search = [&](const Scene& scene) -> Object* {
        for (const auto& root : scene.roots()) {
            stack.assign(1, root.get());
            while (!stack.empty()) {
                const Object* o = stack.back();
                stack.pop_back();
                // Skips the whole branch, as nothing below an inactive object is active.
                if (!o->activeInHierarchy()) continue;
                if (o->name() == name) return const_cast<Object*>(o);
                // Pushed in reverse so that the first child is popped first: for children B and C,
                // C goes on the stack and then B.
                for (auto it = o->children().rbegin(); it != o->children().rend(); ++it)
                    stack.push_back(it->get());
            }
        }
        return nullptr;
    };
    for (const auto& scene : scenes_) {
        if (Object* found = search(*scene)) return found;
    }
    return search(*persistent_);
}

bool Engine::SendMessage(std::string_view objectName, std::string_view method, const std::any& argument) {
    // FindObject sees active objects only, so a message to an inactive one ends in this warning.
    Object* target = FindObject(objectName);
    if (target == nullptr) {
        LogWarning("SendMessage {}: no object named '{}'", method, objectName);
        return false;
    }
    return target->SendMessage(method, argument);
}

}  // namespace marrow
