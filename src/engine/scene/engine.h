// The engine: scenes, the frame step, time, random numbers and routines.
//
// One Engine exists at a time (Engine::Current()); a test may make one, play, destroy it and make
// another in the same process. The app makes the Engine on the host's clock; the host calls Step()
// once a frame, which reads from that clock the real time that has passed, then draws (drawing only
// reads).
//
// Order of one frame step, the same on every run:
//   1. time: the real step is capped at kMaxFrameStep, scaled by timeScale for game time
//   2. Start() of every component enabled since the last step, in the order they were enabled
//   3. the early systems (pointer routing of the canvas), in the order they were added
//   4. Update() of every running component that has a frame step, in the order they were enabled
//   5. routines whose wait is over, in the order they were started
//   6. the late systems, by phase (LatePhase): animators and tweens, then particles, then rope
//      physics, then audio, then publishing the canvases for drawing; within a phase, in the order
//      they were added. So what is drawn is this frame's pose: a particle follows the emitter that
//      an animation moved, a rope the post, and the canvas what the tweens put on it.
//   7. the asynchronous scene loads take their next step
//   8. destroyed objects are released; the frame's input is cleared
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/assets.h"
#include "engine/scene/clock.h"
#include "engine/scene/input.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"

namespace marrow {

// The progress of an asynchronous scene load.
class SceneLoad {
public:
    const std::string& sceneName() const { return name_; }
    // 0 to 1; holds at 0.9 until activation is allowed.
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    // A later load replaced this one, or its file could not be read: it will never be done.
    bool abandoned() const { return abandoned_; }
    bool allowSceneActivation = true;

private:
    friend class Engine;
    std::string name_;
    float progress_ = 0;
    bool done_ = false;
    bool abandoned_ = false;
    int stage_ = 0;
    std::unique_ptr<Scene> scene_;
    const Template* template_ = nullptr;
};

// The phases of the late systems, in the order they run each frame (see the frame order above).
enum class LatePhase {
    Animation,  // animators and tweens pose objects and rectangles
    Particles,  // emitters follow the posed objects
    Ropes,      // rope physics: pins follow the posed posts and rope ends
    Audio,      // sound sources started this frame
    Canvas,     // the canvases are laid out and published for drawing
};

class Engine {
public:
    // The longest real step one frame may take: a long stall counts as one frame of this length.
    static constexpr double kMaxFrameStep = 1.0 / 3.0;

    Engine(const Clock& clock, std::uint32_t seed, Assets assets);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool Exists();

    // Runs one frame; the time that passed is read from the clock.
    void Step();

    // Time.
    double time() const { return time_; }          // scaled game time since start
    double realTime() const { return realTime_; }  // real time since start
    float deltaTime() const { return delta_; }
    float unscaledDeltaTime() const { return unscaledDelta_; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    std::int64_t frameCount() const { return frame_; }
    int targetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    const Clock& clock() const { return clock_; }

    // Uniform random numbers from the seeded generator.
    float RandomValue();  // 0 to 1, both included
    std::mt19937& random() { return random_; }

    Input& input() { return input_; }
    Assets& assets() { return assets_; }
    const Assets& assets() const { return assets_; }

    // Scenes.
    Scene& persistentScene() { return *persistent_; }
    Scene& activeScene() { return *scenes_.back(); }
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
    // Replaces every loaded scene with a new empty one (for tests and tools).
    Scene& NewScene(std::string name);
    // Loads "scenes/<name>" at once, replacing every loaded scene.
    void LoadScene(std::string_view name);
    // Starts loading "scenes/<name>"; it replaces every loaded scene once done. A later load
    // abandons this one.
    std::shared_ptr<SceneLoad> LoadSceneAsync(std::string_view name);
    // Moves a root object into the persistent scene, which no load replaces.
    void KeepAcrossLoads(Object& object);

    // Forgets the parsed files that only served to build what stands (scenes, included templates,
    // animation files) and that no load in progress needs; the next use reads them again. Nothing
    // while a tree is being built. Returns how many went.
    std::size_t UnloadUnusedAssets();

    // Builds an object from a template as a child of parent, or as a root of the active scene.
    Object& Instantiate(const Template& tmpl, Object* parent = nullptr);
    Object& Instantiate(std::string_view templatePath, Object* parent = nullptr);

    // The first enabled component of the type on an active object of a loaded scene.
    template <class T>
    T* FindFirst() const;
    // The first active object of that name in a loaded scene.
    Object* FindObject(std::string_view name) const;
    // Calls a message handler on the named object's components; false when nothing took it.
    bool SendMessage(std::string_view objectName, std::string_view method, const std::any& argument = {});

    // Systems run every frame before (early) or after (late) the components' Update: the early
    // ones in the order they were added, the late ones by phase and, within a phase, in the order
    // they were added. A step may add or remove systems; one added runs from that frame on, one
    // removed no longer runs.
    int AddEarlySystem(std::function<void()> step);
    int AddLateSystem(LatePhase phase, std::function<void()> step);
    void RemoveSystem(int id);

    // Called once when the engine is destroyed, before the scenes go (the game resets its statics).
    void AtShutdown(std::function<void()> action) { shutdown_.push_back(std::move(action)); }

    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Live scene objects, for leak checks.
    int objectCount() const { return objectCount_; }

private:
    friend class Object;
    friend class Component;
    friend struct LifeCycle;
    friend class Scene;

    struct RoutineSlot {
        Component* owner;
        std::coroutine_handle<Routine::promise_type> handle;
        bool cancelled = false;
        bool running = false;
    };
    struct System {
        int id;
        bool late;
        LatePhase phase;  // of a late system; the list is kept in running order
        std::function<void()> step;
        std::int64_t pass = 0;  // the last pass of RunSystems that ran it
    };

    void StartRoutine(Component& owner, Routine routine);
    void CancelRoutines(Component& owner);
    void Resume(RoutineSlot& slot);
    bool Ready(const RoutineWait& wait) const;
    bool StepChild(std::coroutine_handle<Routine::promise_type> handle);
    void RunRoutines();
    void RunUpdates();
    void RunSystems(bool late);  // the early or the late steps, in the list's order
    void RunStarts();
    void StepLoads();
    void ActivateLoaded(SceneLoad& load);
    void Bury(std::unique_ptr<Object> object) { graveyard_.push_back(std::move(object)); }
    void ReplaceScenes(std::unique_ptr<Scene> scene);
    void ReleaseDestroyed();
    Object& BuildRoot(const Template& file, JsonView node, Scene& scene);
    void Guard(Component& component, const char* step, void (Component::*callback)());

    const Clock& clock_;
    Assets assets_;
    std::mt19937 random_;
    Input input_;
    double time_ = 0, realTime_ = 0, lastClock_ = 0;
    float delta_ = 0, unscaledDelta_ = 0, timeScale_ = 1;
    std::int64_t frame_ = 0;
    int targetFrameRate_ = 60;
    bool quitRequested_ = false;
    int objectCount_ = 0;
    int buildDepth_ = 0;           // while above 0, attached components wait for the tree to stand
    bool scenesReplaced_ = false;  // since the last step: its end gives freed memory back

    std::unique_ptr<Scene> persistent_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::vector<std::shared_ptr<SceneLoad>> loads_;
    std::vector<Component*> updates_;  // running components with a frame step, by enabling order
    std::vector<Ref<Component>> starts_;
    std::vector<std::unique_ptr<RoutineSlot>> routines_;
    std::vector<System> systems_;
    std::int64_t systemPass_ = 0;
    int nextSystemId_ = 1;
    std::vector<std::unique_ptr<Object>> graveyard_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
    std::vector<std::unique_ptr<Scene>> retiredScenes_;
    std::vector<std::function<void()>> shutdown_;
};

// Shorthands for the current engine's clock.
struct Time {
    static float deltaTime() { return Engine::Current().deltaTime(); }
    static float unscaledDeltaTime() { return Engine::Current().unscaledDeltaTime(); }
    static double time() { return Engine::Current().time(); }
    static double realtimeSinceStartup() { return Engine::Current().realTime(); }
    static float timeScale() { return Engine::Current().timeScale(); }
    static void SetTimeScale(float scale) { Engine::Current().SetTimeScale(scale); }
    static std::int64_t frameCount() { return Engine::Current().frameCount(); }
};

namespace detail {
template <class T>
T* FindIn(const Object& object) {
    if (!object.activeInHierarchy()) return nullptr;
    for (const auto& c : object.components()) {
        if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && t->enabled() && t->alive()) return t;
    }
    for (const auto& child : object.children()) {
        if (T* found = FindIn<T>(*child)) return found;
    }
    return nullptr;
}
}  // namespace detail

template <class T>
T* Engine::FindFirst() const {
    for (const auto& scene : scenes_) {
        for (const auto& root : scene->roots()) {
            if (T* found = detail::FindIn<T>(*root)) return found;
        }
    }
    for (const auto& root : persistent_->roots()) {
        if (T* found = detail::FindIn<T>(*root)) return found;
    }
    return nullptr;
}

}  // namespace marrow
