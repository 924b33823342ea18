// Small helpers on the engine's objects: components, colours, animators, layers, vectors on the
// ground plane, the setters of one coordinate of a transform and waiting for a UI action.
//
// The JSON rule by which the save file and the config tables fill members that are not public has
// no class in this code: every record and table type reads its own fields from JSON (its readers
// are its own or its friends), so its private fields are filled where they are declared and no
// mapping resolver stands between the reader and the type.
#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/canvas/ui_action.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/scene/transform.h"
#include "engine/scene/type_info.h"

namespace Morvane {

// Set by its owner to end a wait early.
using CancelToken = std::shared_ptr<bool>;

// A wait for a UI action's call, looked at once a frame by the routine that awaits Done():
//
//   EventWait<int> wait = EngineExtension::WaitForEvent(dropdown.onValueChanged, cancel,
//                                                       [](int value) { return value > 0; });
//   marrow::Wait done = wait.Done();   // a named local: see routine.h on g++ 12
//   co_await done;
//   if (!wait.cancelled()) Use(std::get<0>(wait.values()));
//
// The action must outlive the wait. A cancelled wait leaves its listener on the action.
template <class... Args>
class EventWait {
public:
    using Values = std::tuple<std::decay_t<Args>...>;
    using Test = std::function<bool(const std::decay_t<Args>&...)>;

    EventWait(marrow::UiAction<Args...>& action, const CancelToken& cancel, Test test)
        : state_(std::make_shared<State>()) {
        state_->action = &action;
        state_->cancel = cancel;
        state_->test = std::move(test);
        std::weak_ptr<State> weak = state_;
        state_->listener = action.AddListener([weak](Args... args) {
            if (auto state = weak.lock()) {
                state->values = Values(args...);
                state->called = true;
            }
        });
    }

    // Resumes the awaiting routine in the first frame that finds the wait ended.
    marrow::Wait Done() const {
        std::shared_ptr<State> state = state_;
        return marrow::Until([state] { return state->Poll(); });
    }
    bool ended() const { return state_->ended; }
    bool cancelled() const { return state_->cancelled; }
    // The arguments of the latest call; empty values when cancelled or not yet called.
    const Values& values() const { return state_->values; }

private:
    struct State {
        marrow::UiAction<Args...>* action = nullptr;
        int listener = 0;
        CancelToken cancel;
        Test test;
        Values values{};
        bool called = false, ended = false, cancelled = false;

        bool Poll() {
            if (ended) return true;
            if (cancel && *cancel) {
                values = Values{};
                cancelled = ended = true;
                return true;
            }
            // Without a test the first call ends it; a test is asked also before any call, on
            // empty values.
            const bool done = test ? std::apply(test, values) : called;
            if (!done) return false;
            action->RemoveListener(listener);
            ended = true;
            return true;
        }
    };
    std::shared_ptr<State> state_;
};

class EngineExtension {
public:
    // The object's component of the type, attaching a new one when it has none.
    template <class T>
    static T& GetOrAddComponent(marrow::Object& object) {
        if (T* found = object.Get<T>()) return *found;
        return object.Add<T>();
    }
    static marrow::Component& GetOrAddComponent(marrow::Object& object, const marrow::TypeInfo& type) {
        if (marrow::Component* found = object.Get(type)) return *found;
        return object.Add(type);
    }

    // RGB from cyan, magenta, yellow and key (each 0 to 1), keeping the colour's alpha.
    static glm::vec4 FromCMYK(glm::vec4 color, float c, float m, float y, float k);
    static void GetCMYK(glm::vec4 color, float& c, float& m, float& y, float& k);

    // Whether the current state of layer 0 has played to its end (normalized time 1 or more).
    static bool IsDone(const marrow::Animator& animator);
    // Whether the current state of layer 0 has that name (full or short).
    static bool IsName(const marrow::Animator& animator, std::string_view clipName);
    // Seconds of the first clip of that name among the animator's clips; 0 when the animator, its
    // controller or the clip is missing.
    static float GetClipLength(const marrow::Animator* animator, std::string_view clipName);

    // Waits for the action's next call (no test) or until the test holds for the arguments of its
    // latest call; see EventWait.
    template <class... Args>
    static EventWait<Args...> WaitForEvent(marrow::UiAction<Args...>& action, CancelToken cancel = nullptr,
                                           typename EventWait<Args...>::Test test = {}) {
        return EventWait<Args...>(action, std::move(cancel), std::move(test));
    }

    // Whether the object belongs to a loaded scene, that is one with a name.
    static bool InScene(const marrow::Object& object);
    // The layer of the object and of all its descendants, hidden ones included.
    static void SetLayerRecursively(marrow::Object& object, int layer);

    // The ground plane is x-z: a 2-vector (x, y) stands for (x, 0, y).
    static glm::vec2 ToVector2(glm::vec3 v) { return {v.x, v.z}; }
    static glm::vec3 ToVector3(glm::vec2 v) { return {v.x, 0, v.y}; }
    static glm::vec3 ToVector3(glm::vec2 v, float y) { return {v.x, y, v.y}; }

    static void SetPositionX(marrow::Transform& t, float x);
    static void SetPositionY(marrow::Transform& t, float y);
    static void SetPositionZ(marrow::Transform& t, float z);
    static void AddPositionX(marrow::Transform& t, float x);
    static void AddPositionY(marrow::Transform& t, float y);
    static void AddPositionZ(marrow::Transform& t, float z);
    static void SetLocalPositionX(marrow::Transform& t, float x);
    static void SetLocalPositionY(marrow::Transform& t, float y);
    static void SetLocalPositionZ(marrow::Transform& t, float z);
    static void AddLocalPositionX(marrow::Transform& t, float x);
    static void AddLocalPositionY(marrow::Transform& t, float y);
    static void AddLocalPositionZ(marrow::Transform& t, float z);
    static void SetLocalScaleX(marrow::Transform& t, float x);
    static void SetLocalScaleY(marrow::Transform& t, float y);
    static void SetLocalScaleZ(marrow::Transform& t, float z);
    static void AddLocalScaleX(marrow::Transform& t, float x);
    static void AddLocalScaleY(marrow::Transform& t, float y);
    static void AddLocalScaleZ(marrow::Transform& t, float z);

    // Turns the transform about the vertical axis to face the ground point (x, z) = point; nothing
    // when the point is straight above or below it.
    static void LookAt2D(marrow::Transform& t, glm::vec2 point);

private:
    // Reused by SetLayerRecursively, empty between calls; not reentrant.
    static std::vector<marrow::Object*> cachedTransforms;
};

}  // namespace Morvane
