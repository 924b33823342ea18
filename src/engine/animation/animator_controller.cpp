/*
 * Reads an animator controller from JSON into its state machine and offers the lookups by name
 * that this needs. Reading goes in dependency order: parameters first, then per layer the states,
 * the default state and the transitions, since each later step turns names into indexes into lists
 * filled before it. Anything that refers to a state or parameter is stored as an index, so moving
 * a finished layer into the controller breaks no reference. Names that resolve to nothing are
 * reported through the load context.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>

namespace marrow {

std::span<const std::pair<std::string_view, ParameterType>> EnumEntries(ParameterType) {
    // Static storage is needed because the returned span points into this array after the call
    // ends. The unnamed argument only picks the overload by its type.
    static constexpr std::pair<std::string_view, ParameterType> kEntries[] = {
        {"Float", ParameterType::Float},
        {"Int", ParameterType::Int},
        {"Bool", ParameterType::Bool},
        {"Trigger", ParameterType::Trigger}};
    return kEntries;
}

std::span<const std::pair<std::string_view, ConditionMode>> EnumEntries(ConditionMode) {
    static constexpr std::pair<std::string_view, ConditionMode> kEntries[] = {
        {"If", ConditionMode::If},           {"IfNot", ConditionMode::IfNot},
        {"Greater", ConditionMode::Greater}, {"Less", ConditionMode::Less},
        {"Equals", ConditionMode::Equals},   {"NotEqual", ConditionMode::NotEqual}};
    return kEntries;
}

std::uint32_t StateHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (char c : name) {
        // The cast keeps the hash the same on every platform: where char is signed, a byte above
        // 127 would otherwise sign-extend and flip the upper 24 bits too. The multiplication wraps
        // modulo 2^32 by design, and an empty name gives the start value.
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return h;
}

// Compares exactly, case included, and returns the first match in file order, so of two states
// with the same short name the later one is reached only by a full name that differs.
int AnimatorLayer::FindState(std::string_view stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == stateName || states[i].fullName == stateName) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindParameter(std::string_view parameterName) const {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == parameterName) return static_cast<int>(i);
    }
    return -1;
}

// Duplicates are found by address, not content: two states sharing one loaded clip give one entry,
// while two identical inline clips give two. States without a clip are skipped.
std::vector<const AnimationClip*> AnimatorController::clips() const {
    std::vector<const AnimationClip*> out;
    for (const AnimatorLayer& layer : layers) {
        for (const AnimatorStateData& s : layer.states) {
            if (s.clip != nullptr && std::find(out.begin(), out.end(), s.clip) == out.end())
                out.push_back(s.clip);
        }
    }
    return out;
}

namespace {

template <class E>
E ReadEnum(JsonView v, LoadContext& ctx) {
    E e{};
    FieldReader<E>::Read(v, e, ctx);
    return e;
}

}  // namespace

std::unique_ptr<AnimatorController> AnimatorController::Read(JsonView value, std::string controllerName,
                                                             LoadContext& ctx, const ClipLoader& loader) {
    if (!value.IsObject()) ctx.Fail("an animator controller is an object with \"layers\"");
    auto controller = std::make_unique<AnimatorController>();
    controller->name = std::move(controllerName);
    JsonView params = value.Get("parameters");
    // The array test sits in the loop condition, so a controller without a parameter list simply
    // gets none.
    for (std::size_t i = 0; params.IsArray() && i < params.Size(); ++i) {
        JsonView p = params[i];
        AnimatorParameter parameter;
        parameter.name = p.Get("name").AsString();
        parameter.type = ReadEnum<ParameterType>(p.Get("type"), ctx);
        if (p.Has("default")) {
            JsonView d = p.Get("default");
            // All parameter types share one float, so true becomes 1 and false 0, while a number
            // is taken as it is.
            parameter.defaultValue =
                d.IsBool() ? (d.AsBool() ? 1.0f : 0.0f) : static_cast<float>(d.AsNumber());
        }
        controller->parameters.push_back(std::move(parameter));
    }
    JsonView layers = value.Get("layers");
    if (!layers.IsArray() || layers.Size() == 0) ctx.Fail("an animator controller needs at least one layer");
    for (std::size_t l = 0; l < layers.Size(); ++l) {
        JsonView lv = layers[l];
        AnimatorLayer layer;
        // Settled before the states are read, because their full names and hashes are built from
        // it. Unnamed layers count from zero: the second one becomes "Layer 1".
        layer.name = lv.Has("name") ? lv.Get("name").AsString()
                                    : (l == 0 ? "Base Layer" : "Layer " + std::to_string(l));
        if (lv.Has("weight")) layer.weight = static_cast<float>(lv.Get("weight").AsNumber());
        JsonView states = lv.Get("states");
        if (!states.IsArray() || states.Size() == 0) ctx.Fail("layer '" + layer.name + "' has no states");
        for (std::size_t s = 0; s < states.Size(); ++s) {
            JsonView sv = states[s];
            AnimatorStateData state;
            state.name = sv.Get("name").AsString();
            state.fullName = layer.name + "." + state.name;
            state.hash = StateHash(state.name);
            state.fullHash = StateHash(state.fullName);
            if (sv.Has("speed")) state.speed = static_cast<float>(sv.Get("speed").AsNumber());
            if (sv.Has("speedParameter")) {
                // Works only because all parameters are already read; the index stays valid as the
                // list no longer grows.
                state.speedParameter = controller->FindParameter(sv.Get("speedParameter").AsString());
                if (state.speedParameter < 0)
                    ctx.Fail("unknown speed parameter of state '" + state.name + "'");
            }
            JsonView clip = sv.Get("clip");
            if (clip.IsString()) {
                // This pointer is not owned here, so a clip from the loader must outlive the
                // controller. A state with neither a path nor an inline clip keeps a null clip.
                state.clip = loader(clip.AsString(), ctx);
            } else if (clip.IsObject()) {
                controller->ownClips_.push_back(AnimationClip::Read(clip, state.name, ctx));
                // The raw pointer survives later growth of the list, which moves the owning
                // pointers but not the clips themselves.
                state.clip = controller->ownClips_.back().get();
            }
            JsonView behaviours = sv.Get("behaviours");
            for (std::size_t b = 0; behaviours.IsArray() && b < behaviours.Size(); ++b)
                state.behaviours.push_back(behaviours[b].AsString());
            layer.states.push_back(std::move(state));
        }
        // Without this key the default stays index 0, which exists because a layer with no states
        // was rejected above.
        if (lv.Has("defaultState")) {
            layer.defaultState = layer.FindState(lv.Get("defaultState").AsString());
            if (layer.defaultState < 0) ctx.Fail("unknown default state of layer '" + layer.name + "'");
        }
        JsonView transitions = lv.Get("transitions");
        for (std::size_t t = 0; transitions.IsArray() && t < transitions.Size(); ++t) {
            JsonView tv = transitions[t];
            AnimatorTransition tr;
            const std::string from = tv.Get("from").AsString();
            // -1 means both "any state" and "not found", so the check below looks at the text
            // again to tell them apart. A state that is itself called "any" can be a source only
            // by its full name, such as "Base Layer.any".
            tr.from = from == "any" ? -1 : layer.FindState(from);
            tr.to = layer.FindState(tv.Get("to").AsString());
            if ((tr.from < 0 && from != "any") || tr.to < 0)
                ctx.Fail("a transition names an unknown state in layer '" + layer.name + "'");
            if (tv.Has("exitTime")) {
                // Presence of the key decides, not its value: an exit time of 0 still counts as
                // one.
                tr.hasExitTime = true;
                tr.exitTime = static_cast<float>(tv.Get("exitTime").AsNumber());
            }
            if (tv.Has("duration")) tr.duration = static_cast<float>(tv.Get("duration").AsNumber());
            if (tv.Has("durationIsNormalized"))
                tr.durationIsNormalized = tv.Get("durationIsNormalized").AsBool();
            if (tv.Has("offset")) tr.offset = static_cast<float>(tv.Get("offset").AsNumber());
            if (tv.Has("canTransitionToSelf"))
                tr.canTransitionToSelf = tv.Get("canTransitionToSelf").AsBool();
            JsonView conditions = tv.Get("conditions");
            for (std::size_t c = 0; conditions.IsArray() && c < conditions.Size(); ++c) {
                JsonView cv = conditions[c];
                TransitionCondition cond;
                // "trigger" wins when both keys are present. The mode stays If unless given, so a
                // trigger condition needs nothing but its name.
                const std::string parameter =
                    cv.Has("trigger") ? cv.Get("trigger").AsString() : cv.Get("parameter").AsString();
                cond.parameter = controller->FindParameter(parameter);
                if (cond.parameter < 0)
                    ctx.Fail("a condition names the unknown parameter '" + parameter + "'");
                if (cv.Has("mode")) cond.mode = ReadEnum<ConditionMode>(cv.Get("mode"), ctx);
                if (cv.Has("threshold")) cond.threshold = static_cast<float>(cv.Get("threshold").AsNumber());
                tr.conditions.push_back(cond);
            }
            // With neither, nothing would say when the transition may start. An exit time alone is
            // enough, and so is a single condition.
            if (!tr.hasExitTime && tr.conditions.empty())
                ctx.Fail("a transition needs an exit time or a condition in layer '" + layer.name + "'");
            layer.transitions.push_back(std::move(tr));
        }
        controller->layers.push_back(std::move(layer));
    }
    return controller;
}

}  // namespace marrow
