/*
 * Runs a controller's layered state machine on one object. Bind ties the clips' curves to target
 * objects and notes their default values; Advance then moves each layer's time, fires events,
 * handles transitions and updates behaviours, and Evaluate blends the layers and writes the
 * properties once at the end. Behaviours, exit listeners and event handlers run in the middle of a
 * step and may hide or destroy the animator. The stepping methods return false when that happens,
 * and their caller must then return without touching members.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animation_library.h"
#include "engine/animation/animation_system.h"
#include "engine/scene/log.h"
#include "engine/scene/object.h"

namespace marrow {
namespace {
constexpr float kShortestState = 1e-3f;  // seconds: a state without length still ends
constexpr float kEmptyStateLength = 1;   // seconds of a state that plays no clip
}  // namespace

std::span<const std::pair<std::string_view, AnimatorUpdateMode>> EnumEntries(AnimatorUpdateMode) {
    static constexpr std::pair<std::string_view, AnimatorUpdateMode> kEntries[] = {
        {"Normal", AnimatorUpdateMode::Normal}, {"UnscaledTime", AnimatorUpdateMode::UnscaledTime}};
    return kEntries;
}

void Animator::Describe(Describer<Animator>& d) {
    d.Field("controller", &Animator::controller)
        .Field("updateMode", &Animator::updateMode)
        .Field("speed", &Animator::speed);
}

// --- parameters ---

int Animator::Parameter(std::string_view name, ParameterType type) const {
    // Without a controller this gives -1 silently, while a wrong name or type also logs a warning.
    // Setters then do nothing and getters return false or 0.
    if (bound_ == nullptr) return -1;
    const int index = bound_->FindParameter(name);
    if (index < 0 || bound_->parameters[static_cast<std::size_t>(index)].type != type) {
        LogWarning("Animator on '{}': no parameter '{}' of that type", object().Path(), name);
        return -1;
    }
    return index;
}

void Animator::SetTrigger(std::string_view name) {
    // Binding here lets a parameter be set before the first step. OnEnable puts the parameters
    // back to their defaults, though, so a value set before the object is enabled does not last.
    if (!bound_) Bind();
    if (const int i = Parameter(name, ParameterType::Trigger); i >= 0)
        params_[static_cast<std::size_t>(i)] = 1;
}
void Animator::ResetTrigger(std::string_view name) {
    if (!bound_) Bind();
    if (const int i = Parameter(name, ParameterType::Trigger); i >= 0)
        params_[static_cast<std::size_t>(i)] = 0;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (!bound_) Bind();
    if (const int i = Parameter(name, ParameterType::Bool); i >= 0)
        params_[static_cast<std::size_t>(i)] = value ? 1.0f : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (!bound_) Bind();
    // All parameter types share one float array, so an integer is kept exactly only up to
    // 16,777,216 in size.
    if (const int i = Parameter(name, ParameterType::Int); i >= 0)
        params_[static_cast<std::size_t>(i)] = static_cast<float>(value);
}
void Animator::SetFloat(std::string_view name, float value) {
    if (!bound_) Bind();
    if (const int i = Parameter(name, ParameterType::Float); i >= 0)
        params_[static_cast<std::size_t>(i)] = value;
}
bool Animator::GetBool(std::string_view name) const {
    // The getters are const and cannot bind: before the first Bind they return false or 0, not the
    // controller's default.
    const int i = Parameter(name, ParameterType::Bool);
    return i >= 0 && params_[static_cast<std::size_t>(i)] != 0;
}
int Animator::GetInteger(std::string_view name) const {
    const int i = Parameter(name, ParameterType::Int);
    return i >= 0 ? static_cast<int>(params_[static_cast<std::size_t>(i)]) : 0;
}
float Animator::GetFloat(std::string_view name) const {
    const int i = Parameter(name, ParameterType::Float);
    return i >= 0 ? params_[static_cast<std::size_t>(i)] : 0;
}

// --- binding ---

void Animator::Bind() {
    bound_ = controller;
    bindings_.clear();
    curveBindings_.clear();
    behaviours_.clear();
    layers_.clear();
    params_.clear();
    if (bound_ == nullptr) return;
    // Properties are collected over all the clips, and curveBindings_ lists for each clip the
    // binding index of each curve, in curve order.
    for (const AnimationClip* clip : bound_->clips()) {
        std::vector<int>& indices = curveBindings_[clip];
        for (const ClipCurve& curve : clip->curves) {
            int found = -1;
            for (std::size_t b = 0; b < bindings_.size(); ++b) {
                // Clips that drive the same property of the same path share one binding, so a
                // crossfade between them blends within a single slot. Comparing access pointers is
                // enough, since each name has one table entry.
                if (bindings_[b].path == curve.path &&
                    bindings_[b].access == AnimatedProperties::Find(curve.property))
                    found = static_cast<int>(b);
            }
            if (found < 0) {
                Binding b;
                b.path = curve.path;
                b.access = AnimatedProperties::Find(curve.property);
                Object* target = curve.path.empty() ? &object() : object().Find(curve.path);
                // A curve without a target still gets a binding, left unresolved, so that the
                // index list stays parallel to the clip's curves. Sample fills its slot and
                // Evaluate does not write it.
                if (target == nullptr) {
                    LogWarning("Animator on '{}': clip '{}' animates '{}', which is missing", object().Path(),
                               clip->name, curve.path);
                } else if (b.access != nullptr && b.access->get(*target, b.defaultValue)) {
                    // The get call in the condition has just stored the target's present value as
                    // the default, so what the object holds at Bind is what WriteDefaults returns
                    // it to.
                    b.target = target;
                    b.resolved = true;
                } else {
                    LogWarning("Animator on '{}': '{}' has nothing for {}", object().Path(), curve.path,
                               curve.property);
                }
                bindings_.push_back(std::move(b));
                found = static_cast<int>(bindings_.size()) - 1;
            }
            indices.push_back(found);
        }
    }
    behaviours_.resize(bound_->layers.size());
    for (std::size_t l = 0; l < bound_->layers.size(); ++l) {
        for (const AnimatorStateData& s : bound_->layers[l].states) {
            std::vector<std::unique_ptr<StateBehaviour>> list;
            for (const std::string& name : s.behaviours) {
                auto behaviour = StateBehaviours::Create(name);
                if (behaviour == nullptr) {
                    LogError("Animator on '{}': state '{}' names the unknown behaviour '{}'", object().Path(),
                             s.fullName, name);
                    // Only the list of this one state gets shorter. behaviours_ must keep an entry
                    // per layer and state, because Enter and Exit index it with the controller's
                    // numbers.
                    continue;
                }
                list.push_back(std::move(behaviour));
            }
            behaviours_[l].push_back(std::move(list));
        }
    }
    ResetRun();
}

// Starts all layers and parameters over but leaves the bindings, behaviours and exit listeners
// alone.
void Animator::ResetRun() {
    params_.clear();
    layers_.assign(bound_ != nullptr ? bound_->layers.size() : 0, LayerRun{});
    if (bound_ == nullptr) return;
    for (const AnimatorParameter& p : bound_->parameters) params_.push_back(p.defaultValue);
}

void Animator::WriteDefaults() {
    for (Binding& b : bindings_) {
        // A target destroyed since Bind reads as null and is skipped.
        if (Object* target = b.target.get(); target != nullptr && b.resolved)
            b.access->set(*target, b.defaultValue);
    }
}

void Animator::OnEnable() {
    AnimationSystem::Get().AddAnimator(*this);
    if (bound_ != controller) {
        Bind();
    } else {
        // With the same controller the bindings are kept, and with them the default values read at
        // the earlier Bind, even if the object has been changed since.
        ResetRun();
    }
}

void Animator::OnDisable() {
    // Find is used and not Get, because this also runs while the engine's scenes are being taken
    // down.
    if (AnimationSystem* system = AnimationSystem::Find()) system->RemoveAnimator(*this);
    // The object leaves its animated pose on disabling, so it is not shown half-animated when
    // enabled again.
    WriteDefaults();
    ResetRun();
}

// --- states ---

float Animator::Length(int layer, int state) const {
    const AnimatorStateData& s =
        bound_->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)];
    // Never 0, since callers divide by it. A state without a clip counts as 1 s, so an exit time
    // of 0.5 is reached after half a second at normal speed.
    return s.clip != nullptr ? std::max(s.clip->length, kShortestState) : kEmptyStateLength;
}

float Animator::StateSpeed(int layer, int state) const {
    const AnimatorStateData& s =
        bound_->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)];
    // A negative index means no parameter scales the speed. A state speed of 2 with a parameter at
    // 0.5 plays at 1.
    const float factor = s.speedParameter >= 0 ? params_[static_cast<std::size_t>(s.speedParameter)] : 1.0f;
    return s.speed * factor;
}

AnimatorStateInfo Animator::Info(int layer, int state, float time) const {
    AnimatorStateInfo info;
    if (bound_ == nullptr || state < 0) return info;
    const AnimatorStateData& s =
        bound_->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)];
    info.name = s.fullName;
    info.shortName = s.name;
    info.fullPathHash = s.fullHash;
    info.shortNameHash = s.hash;
    info.length = s.clip != nullptr ? s.clip->length : kEmptyStateLength;
    // Not wrapped or capped: 2.5 s into a 1 s clip gives 2.5, so the whole part counts finished
    // loops.
    info.normalizedTime = time / Length(layer, state);
    info.speed = s.speed;
    info.loop = s.clip != nullptr && s.clip->loop;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    const LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    // Before the first step has entered a state, the default state is reported as if it were
    // current.
    const int state =
        run.current >= 0 ? run.current : bound_->layers[static_cast<std::size_t>(layer)].defaultState;
    return Info(layer, state, run.time);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    const LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    return run.next >= 0 ? Info(layer, run.next, run.nextTime) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
    // A next state of 0 or more is the one mark of a running crossfade; an immediate change never
    // sets it.
    return layer >= 0 && layer < layerCount() && layers_[static_cast<std::size_t>(layer)].next >= 0;
}

float Animator::GetClipLength(std::string_view clipName) const {
    // Falls back on the unbound controller, so clip lengths can be asked for before the first
    // Bind.
    const AnimatorController* c = bound_ != nullptr ? bound_ : controller;
    if (c == nullptr) return 0;
    for (const AnimationClip* clip : c->clips()) {
        if (clip->name == clipName) return clip->length;
    }
    return 0;
}

int Animator::AddStateExitListener(StateExitListener listener) {
    exitListeners_.emplace_back(nextListenerId_, std::move(listener));
    return nextListenerId_++;
}

void Animator::RemoveStateExitListener(int id) {
    std::erase_if(exitListeners_, [id](const auto& e) { return e.first == id; });
}

// The start time is left unnamed because behaviours are told time 0, even when the state begins at
// an offset.
bool Animator::Enter(int layer, int state, float) {
    Ref<Animator> self(this);
    const AnimatorStateInfo info = Info(layer, state, 0);
    auto& list = behaviours_[static_cast<std::size_t>(layer)][static_cast<std::size_t>(state)];
    for (auto& b : list) {
        b->OnStateEnter(*this, info, layer);
        // self is tested first: if the handler destroyed the animator, isActiveAndEnabled would
        // run on a dead object.
        if (!self || !isActiveAndEnabled()) return false;
    }
    return true;
}

bool Animator::Exit(int layer, int state, float time) {
    Ref<Animator> self(this);
    const AnimatorStateInfo info = Info(layer, state, time);
    auto& list = behaviours_[static_cast<std::size_t>(layer)][static_cast<std::size_t>(state)];
    // A handler may hide the animator's object, which resets the run: stop stepping then.
    for (auto& b : list) {
        b->OnStateExit(*this, info, layer);
        if (!self || !isActiveAndEnabled()) return false;
    }
    // Listeners may add or remove listeners while being called, which would upset a loop over the
    // member itself. One removed during this round is still called in it.
    const auto listeners = exitListeners_;
    for (const auto& [id, listener] : listeners) {
        listener(*this, info, layer);
        if (!self || !isActiveAndEnabled()) return false;
    }
    return true;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (bound_ != controller || bound_ == nullptr) Bind();
    if (bound_ == nullptr) return;
    int state = -1;
    // A negative layer searches all layers and takes the first that has the state; the index found
    // then replaces the argument.
    for (int l = 0; l < layerCount() && state < 0; ++l) {
        if (layer >= 0 && l != layer) continue;
        state = bound_->layers[static_cast<std::size_t>(l)].FindState(stateName);
        if (state >= 0) layer = l;
    }
    if (state < 0) {
        LogWarning("Animator on '{}': no state '{}' to play", object().Path(), stateName);
        return;
    }
    LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    const int old = run.current;
    const float oldTime = run.time;
    // Drops a running crossfade along with the old state. The old state and time were saved above
    // because Exit needs them, and handlers called from here on already see the new state as
    // current.
    run = LayerRun{};
    run.current = state;
    // A normalized time of 0.5 in a 2 s clip starts at 1 s.
    run.time = normalizedTime * Length(layer, state);
    if (old >= 0 && !Exit(layer, old, oldTime)) return;
    Enter(layer, state, run.time);
}

// --- stepping ---

bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    // All conditions must hold, so a transition without conditions passes and depends on its exit
    // time alone.
    for (const TransitionCondition& c : t.conditions) {
        const float v = params_[static_cast<std::size_t>(c.parameter)];
        bool ok = false;
        switch (c.mode) {
            case ConditionMode::If:
                ok = v != 0;
                break;
            case ConditionMode::IfNot:
                ok = v == 0;
                break;
            case ConditionMode::Greater:
                ok = v > c.threshold;
                break;
            case ConditionMode::Less:
                ok = v < c.threshold;
                break;
            case ConditionMode::Equals:
                // An exact float comparison, which suits the whole numbers stored by SetInteger.
                ok = v == c.threshold;
                break;
            case ConditionMode::NotEqual:
                ok = v != c.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

bool Animator::ExitTimeReached(const AnimatorTransition& t, int layer, float before, float after) const {
    if (!t.hasExitTime) return true;
    const LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    const float length = Length(layer, run.current);
    // Times in state lengths. In a looping 1 s clip with exit time 0.8, the step from 1.7 to 1.9
    // passes, as floor(1.1) is above floor(0.9); the next one to 2.1 does not, as floor(1.3) is
    // still 1.
    const float nb = before / length, na = after / length;
    const AnimatorStateData& s =
        bound_->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(run.current)];
    const bool loop = s.clip != nullptr && s.clip->loop;
    // A looping state below an exit time of 1 offers the transition once per loop, as it passes.
    if (loop && t.exitTime < 1) return std::floor(na - t.exitTime) > std::floor(nb - t.exitTime);
    // Here the exit time stays reached: a 2 s clip with exit time 0.75 allows the transition from
    // 1.5 s on, so its conditions may come true later.
    return na >= t.exitTime;
}

bool Animator::StartTransition(int layer, const AnimatorTransition& t) {
    // Triggers are cleared before any handler runs, so one set again by a handler stays set for a
    // later transition.
    for (const TransitionCondition& c : t.conditions) {
        if (bound_->parameters[static_cast<std::size_t>(c.parameter)].type == ParameterType::Trigger)
            params_[static_cast<std::size_t>(c.parameter)] =
                0;  // a trigger is used up by the transition it fires
    }
    LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    // A normalized duration is a share of the state being left: 0.25 of a 2 s state fades for 0.5
    // s. The offset below is a share of the state being entered.
    const float duration = t.durationIsNormalized ? t.duration * Length(layer, run.current) : t.duration;
    const float start = t.offset * Length(layer, t.to);
    // Without a fade the state changes at once, and the run is updated before Exit and Enter so
    // that handlers see the new state. Marking it fresh lets the next step fire events lying
    // exactly at its start.
    if (duration <= 0) {
        const int old = run.current;
        const float oldTime = run.time;
        run.current = t.to;
        run.time = start;
        run.fresh = true;
        if (!Exit(layer, old, oldTime)) return false;
        return Enter(layer, t.to, start);
    }
    // With a fade the new state is entered now, while the old one stays current and gets its Exit
    // only when Advance finishes the fade.
    run.next = t.to;
    run.nextTime = start;
    run.nextFresh = true;
    run.elapsed = 0;
    run.duration = duration;
    return Enter(layer, t.to, start);
}

bool Animator::TryTransitions(int layer, float before, float after) {
    const AnimatorLayer& data = bound_->layers[static_cast<std::size_t>(layer)];
    const int current = layers_[static_cast<std::size_t>(layer)].current;
    // The first pass takes transitions from any state, marked by a from of -1, and the second
    // those from the current state. The first one that fits wins, so their order in the controller
    // is their priority, and a layer starts at most one per step.
    for (int pass = 0; pass < 2; ++pass) {
        for (const AnimatorTransition& t : data.transitions) {
            if (pass == 0 ? t.from != -1 : t.from != current) continue;
            if (pass == 0 && t.to == current && !t.canTransitionToSelf) continue;
            if (!ExitTimeReached(t, layer, before, after) || !ConditionsHold(t)) continue;
            return StartTransition(layer, t);
        }
    }
    return true;
}

bool Animator::FireEvents(const AnimationClip* clip, float from, float to) {
    // Time that stands still or runs backwards fires no events.
    if (clip == nullptr || clip->events.empty() || to <= from) return true;
    Ref<Animator> self(this);
    const float length = std::max(clip->length, kShortestState);
    // For a looping clip these are the loops the step touches. With length 1 and an event at 0.2,
    // a step from 0.9 to 1.3 tries 0.2 and 1.2 and fires the second.
    const int first = clip->loop ? static_cast<int>(std::floor(from / length)) : 0;
    const int last = clip->loop ? static_cast<int>(std::floor(to / length)) : 0;
    for (int k = first; k <= last; ++k) {
        for (const AnimationEvent& e : clip->events) {
            const float at = static_cast<float>(k) * length + e.time;
            // The start is excluded and the end included, so an event falling exactly between two
            // steps fires once.
            if (!(from < at && at <= to)) continue;
            if (!object().SendMessage(e.function, e.argument))
                LogWarning("Animator on '{}': nothing takes the animation event {}", object().Path(),
                           e.function);
            if (!self || !isActiveAndEnabled()) return false;
        }
    }
    return true;
}

void Animator::Advance(float dt) {
    // A controller swapped since the last step is bound here, which resets parameters and states.
    if (bound_ != controller) Bind();
    if (bound_ == nullptr) return;
    Ref<Animator> self(this);
    for (int l = 0; l < layerCount(); ++l) {
        // The default state is entered on the first step and not on enabling, so its behaviours
        // run within the frame's animation phase.
        if (layers_[static_cast<std::size_t>(l)].current < 0) {
            const int initial = bound_->layers[static_cast<std::size_t>(l)].defaultState;
            layers_[static_cast<std::size_t>(l)].current = initial;
            if (!Enter(l, initial, 0)) return;
        }
        LayerRun& run = layers_[static_cast<std::size_t>(l)];
        const float step = dt * speed;
        // A state just entered also fires the events at its very start.
        const float before = run.fresh ? run.time - kShortestState * 1e-3f : run.time;
        run.fresh = false;
        run.time += step * StateSpeed(l, run.current);
        const float after = run.time;
        if (!FireEvents(bound_->layers[static_cast<std::size_t>(l)]
                            .states[static_cast<std::size_t>(run.current)]
                            .clip,
                        before, after))
            return;
        // During a fade no transitions are tried, so a trigger set meanwhile waits until the fade
        // is over. Events of both states fire, those of the current one first.
        if (run.next >= 0) {
            const float nextBefore = run.nextFresh ? run.nextTime - kShortestState * 1e-3f : run.nextTime;
            run.nextFresh = false;
            run.nextTime += step * StateSpeed(l, run.next);
            if (!FireEvents(bound_->layers[static_cast<std::size_t>(l)]
                                .states[static_cast<std::size_t>(run.next)]
                                .clip,
                            nextBefore, run.nextTime))
                return;
            // The fade advances by the animator's speed alone, whereas each state's time is also
            // scaled by its own speed.
            run.elapsed += step;
            if (run.elapsed >= run.duration) {
                const int old = run.current;
                const float oldTime = run.time;
                run.current = run.next;
                // The new state keeps the time it reached during the fade, so its motion does not
                // jump. Its Enter ran when the fade began, which leaves only the old state's Exit
                // to call.
                run.time = run.nextTime;
                run.next = -1;
                if (!Exit(l, old, oldTime)) return;
            }
        } else if (!TryTransitions(l, before, after)) {
            return;
        }
        // Looked up again because the code above may have changed the state; one entered without a
        // fade gets its first update in this same step.
        const LayerRun& now = layers_[static_cast<std::size_t>(l)];
        const AnimatorStateInfo info = Info(l, now.current, now.time);
        for (auto& b : behaviours_[static_cast<std::size_t>(l)][static_cast<std::size_t>(now.current)]) {
            b->OnStateUpdate(*this, info, l);
            if (!self) return;
        }
    }
    // Written once, after all layers have moved. The early returns above skip it, which keeps a
    // just hidden object at the defaults OnDisable gave it.
    Evaluate();
}

// Overwrites only the slots the clip has curves for; the others keep what the caller put there.
void Animator::Sample(const AnimationClip* clip, float time, std::vector<float>& values) const {
    if (clip == nullptr) return;
    auto it = curveBindings_.find(clip);
    if (it == curveBindings_.end()) return;
    const float length = std::max(clip->length, kShortestState);
    // A looping 1 s clip at 2.3 samples 0.3, and at -0.3 the remainder is lifted to 0.7. Other
    // clips hold their first or last pose outside their length.
    float t = clip->loop ? std::fmod(time, length) : std::clamp(time, 0.0f, clip->length);
    if (t < 0) t += length;
    for (std::size_t i = 0; i < clip->curves.size(); ++i) {
        values[static_cast<std::size_t>(it->second[i])] = clip->curves[i].curve.Evaluate(t);
    }
}

void Animator::Evaluate() {
    std::vector<float> values(bindings_.size());
    // Starting from the defaults returns a property to its resting value as soon as no playing
    // state animates it.
    for (std::size_t b = 0; b < bindings_.size(); ++b) values[b] = bindings_[b].defaultValue;
    for (int l = 0; l < layerCount(); ++l) {
        const LayerRun& run = layers_[static_cast<std::size_t>(l)];
        if (run.current < 0) continue;
        const AnimatorLayer& data = bound_->layers[static_cast<std::size_t>(l)];
        // Both sides of a fade start from the layers below, so a property that only one of the two
        // clips drives fades to or from that lower value.
        std::vector<float> from = values;
        Sample(data.states[static_cast<std::size_t>(run.current)].clip, run.time, from);
        std::vector<float> result = from;
        if (run.next >= 0) {
            std::vector<float> to = values;
            Sample(data.states[static_cast<std::size_t>(run.next)].clip, run.nextTime, to);
            // With 0.1 s of a 0.4 s fade gone w is 0.25, so a scale going from 1 to 2 is written
            // as 1.25, while a discrete property still has its old value.
            const float w = run.duration > 0 ? std::clamp(run.elapsed / run.duration, 0.0f, 1.0f) : 1.0f;
            for (std::size_t b = 0; b < result.size(); ++b) {
                const bool discrete = bindings_[b].access != nullptr && bindings_[b].access->discrete;
                result[b] = discrete ? (w >= 0.5f ? to[b] : from[b]) : from[b] + (to[b] - from[b]) * w;
            }
        }
        // The first layer is the base and counts in full whatever its weight says. A higher layer
        // with weight 0.5 moves a value of 1 halfway to its own 2, giving 1.5.
        const float weight = l == 0 ? 1.0f : std::clamp(data.weight, 0.0f, 1.0f);
        for (std::size_t b = 0; b < result.size(); ++b) {
            const bool discrete = bindings_[b].access != nullptr && bindings_[b].access->discrete;
            values[b] = discrete ? (weight >= 0.5f ? result[b] : values[b])
                                 : values[b] + (result[b] - values[b]) * weight;
        }
    }
    for (std::size_t b = 0; b < bindings_.size(); ++b) {
        Binding& binding = bindings_[b];
        if (Object* target = binding.target.get(); target != nullptr && binding.resolved)
            binding.access->set(*target, values[b]);
    }
}

}  // namespace marrow
