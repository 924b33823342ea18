// An animator's state machine, read from a JSON file:
//   { "parameters": [ {"name": "start", "type": "Trigger"}, {"name": "state", "type": "Int", "default": 0} ],
//     "layers": [ { "name": "Base Layer", "defaultState": "idle",
//       "states": [ {"name": "idle", "clip": "anims/face_idle", "speed": 1},
//                   {"name": "faceOver", "clip": {inline clip}, "behaviours": ["AnimState"]} ],
//       "transitions": [ {"from": "idle", "to": "faceOver", "conditions": [{"trigger": "start"}],
//                         "duration": 0.1},
//                        {"from": "any", "to": "idle", "conditions": [{"parameter": "state",
//                         "mode": "Equals", "threshold": 0}], "exitTime": 0.9} ] } ] }
// Conditions: {"trigger": name}, {"parameter": name, "mode": "If" | "IfNot" | "Greater" | "Less" |
// "Equals" | "NotEqual", "threshold": n}. A transition with "exitTime" waits until the state's
// normalised time reaches it (each loop, for a looping clip below 1). "duration" is in seconds, or a
// share of the source state with "durationIsNormalized". Transitions from "any" are tried first.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace marrow {

enum class ParameterType { Float, Int, Bool, Trigger };
enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

std::span<const std::pair<std::string_view, ParameterType>> EnumEntries(ParameterType);
std::span<const std::pair<std::string_view, ConditionMode>> EnumEntries(ConditionMode);

// A stable 32-bit hash of a state's name (FNV-1a), as state information reports it.
std::uint32_t StateHash(std::string_view name);

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Float;
    float defaultValue = 0;  // bools and triggers: 0 or 1
};

struct TransitionCondition {
    int parameter = -1;  // index into the parameters
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    int from = -1;  // -1: any state
    int to = 0;
    std::vector<TransitionCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    float duration = 0;
    bool durationIsNormalized = false;
    float offset = 0;  // normalised time at which the target state starts
    bool canTransitionToSelf = false;
};

struct AnimatorStateData {
    std::string name;      // "idle"
    std::string fullName;  // "Base Layer.idle"
    std::uint32_t hash = 0, fullHash = 0;
    const AnimationClip* clip = nullptr;
    float speed = 1;
    int speedParameter = -1;  // multiplies speed when set
    std::vector<std::string> behaviours;
};

struct AnimatorLayer {
    std::string name;
    float weight = 1;
    int defaultState = 0;
    std::vector<AnimatorStateData> states;
    std::vector<AnimatorTransition> transitions;

    int FindState(std::string_view name) const;  // by short or full name; -1 when none
};

class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    int FindParameter(std::string_view name) const;
    // Every clip the states use, each once, in order of first use.
    std::vector<const AnimationClip*> clips() const;

    using ClipLoader = std::function<const AnimationClip*(std::string_view path, LoadContext& ctx)>;
    // Reads a controller; inline clips are owned by it, clips by path come from the loader.
    static std::unique_ptr<AnimatorController> Read(JsonView value, std::string name, LoadContext& ctx,
                                                    const ClipLoader& loader);

private:
    std::vector<std::unique_ptr<AnimationClip>> ownClips_;
};

}  // namespace marrow
