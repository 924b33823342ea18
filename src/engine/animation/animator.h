// Plays an animator controller on its object: each layer runs one state (or two while a transition
// blends them), advances its clip, fires the clip's events, and writes the animated properties.
//
// Every property that any clip of the controller animates is bound when the animator is enabled; its
// value then is its default, and each frame a property takes its default unless a playing state
// animates it. Disabling the animator writes the defaults back and resets it: enabled again, it starts
// from each layer's default state with the parameters at their defaults.
//
// The animation system steps every enabled animator after the components' frame steps, with scaled
// or unscaled time by updateMode.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animated_property.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/state_behaviour.h"
#include "engine/scene/component.h"
#include "engine/scene/type_info.h"

namespace marrow {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

std::span<const std::pair<std::string_view, AnimatorUpdateMode>> EnumEntries(AnimatorUpdateMode);

class Animator : public Component {
public:
    static constexpr std::string_view kTypeName = "Animator";
    static void Describe(Describer<Animator>& d);

    const AnimatorController* controller = nullptr;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    float speed = 1;

    // Jumps to a state (short or full name) from a normalised time; layer -1: the first layer that
    // has it. The state left is told it ended.
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetInteger(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    float GetFloat(std::string_view name) const;

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    // The state a transition leads to; empty when none runs.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;
    int layerCount() const { return static_cast<int>(layers_.size()); }
    // The length in seconds of the first clip of that name; 0 when there is none.
    float GetClipLength(std::string_view clipName) const;

    using StateExitListener = std::function<void(Animator&, const AnimatorStateInfo&, int layer)>;
    // Told whenever a state of any layer ends; returns an id for removal.
    int AddStateExitListener(StateExitListener listener);
    void RemoveStateExitListener(int id);

    // Advances by dt seconds and writes the properties; the animation system calls it each frame.
    void Advance(float dt);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Binding {
        std::string path;
        const PropertyAccess* access = nullptr;
        Ref<Object> target;
        float defaultValue = 0;
        bool resolved = false;
    };
    struct LayerRun {
        int current = -1;
        float time = 0;  // seconds of clip time into the state
        bool fresh = true;
        int next = -1;
        float nextTime = 0;
        bool nextFresh = true;
        float elapsed = 0;
        float duration = 0;
    };

    void Bind();
    void ResetRun();
    void WriteDefaults();
    float Length(int layer, int state) const;
    float StateSpeed(int layer, int state) const;
    AnimatorStateInfo Info(int layer, int state, float time) const;
    bool ConditionsHold(const AnimatorTransition& t) const;
    bool ExitTimeReached(const AnimatorTransition& t, int layer, float before, float after) const;
    // False when the animator went away (a handler destroyed it).
    bool TryTransitions(int layer, float before, float after);
    bool StartTransition(int layer, const AnimatorTransition& t);
    bool Enter(int layer, int state, float time);
    bool Exit(int layer, int state, float time);
    bool FireEvents(const AnimationClip* clip, float from, float to);
    void Sample(const AnimationClip* clip, float time, std::vector<float>& values) const;
    void Evaluate();
    int Parameter(std::string_view name, ParameterType type) const;

    const AnimatorController* bound_ = nullptr;
    std::vector<float> params_;
    std::vector<Binding> bindings_;
    std::map<const AnimationClip*, std::vector<int>> curveBindings_;
    std::vector<LayerRun> layers_;
    std::vector<std::vector<std::vector<std::unique_ptr<StateBehaviour>>>> behaviours_;
    std::vector<std::pair<int, StateExitListener>> exitListeners_;
    int nextListenerId_ = 1;
};

}  // namespace marrow
