/*
 * Steps the animators and tweens of one engine as a late system of its frame. The single instance
 * is made by Get and destroyed by the engine's shutdown hook; animators join it in OnEnable and
 * leave in OnDisable. Step works on copies of both lists, because the callbacks it runs may add or
 * remove entries.
 */
#include "engine/animation/animation_system.h"

#include <algorithm>
#include <memory>

#include "engine/animation/animator.h"
#include "engine/scene/engine.h"

namespace marrow {
namespace {
std::unique_ptr<AnimationSystem> g_animation;
}

AnimationSystem& AnimationSystem::Get() {
    Engine& engine = Engine::Current();
    if (!g_animation || &g_animation->engine_ != &engine)
        g_animation = std::make_unique<AnimationSystem>(engine);
    return *g_animation;
}

// Unlike Get this makes nothing, so an animator disabled during shutdown does not bring a new
// system to life.
AnimationSystem* AnimationSystem::Find() {
    if (!g_animation || !Engine::Exists() || &g_animation->engine_ != &Engine::Current()) return nullptr;
    return g_animation.get();
}

AnimationSystem::AnimationSystem(Engine& engine) : engine_(engine) {
    systemId_ = engine.AddLateSystem(LatePhase::Animation, [this] { Step(); });
    // The destructor uses engine_, so the system has to go while the engine still exists.
    engine.AtShutdown([] { g_animation.reset(); });
}

AnimationSystem::~AnimationSystem() {
    engine_.RemoveSystem(systemId_);
}

void AnimationSystem::AddAnimator(Animator& animator) {
    // An animator listed twice would be advanced twice in a frame.
    if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end())
        animators_.push_back(&animator);
}

void AnimationSystem::RemoveAnimator(Animator& animator) {
    std::erase(animators_, &animator);
}

int AnimationSystem::AddTween(TweenJob job) {
    // Ids count up from 1 and replace the one in the job, which leaves 0 free to mean no tween.
    job.id = nextTween_++;
    tweens_.push_back(std::move(job));
    return tweens_.back().id;
}

void AnimationSystem::CancelTween(int id) {
    std::erase_if(tweens_, [id](const TweenJob& t) { return t.id == id; });
}

void AnimationSystem::CancelTweens(const Object& owner) {
    std::erase_if(tweens_, [&owner](const TweenJob& t) { return t.owner.get() == &owner; });
}

bool AnimationSystem::TweenRunning(int id) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [id](const TweenJob& t) { return t.id == id; });
}

void AnimationSystem::Step() {
    // The weak references turn null if an earlier animator's callbacks destroy a later one; one
    // that was merely disabled is skipped below.
    std::vector<Ref<Animator>> animators(animators_.begin(), animators_.end());
    for (const Ref<Animator>& ref : animators) {
        Animator* a = ref.get();
        if (a == nullptr || !a->isActiveAndEnabled()) continue;
        a->Advance(a->updateMode == AnimatorUpdateMode::UnscaledTime ? engine_.unscaledDeltaTime()
                                                                     : engine_.deltaTime());
    }
    // Tweens started by a tween's own callbacks run from the next frame.
    std::vector<TweenJob> running = std::move(tweens_);
    // A moved-from vector has no guaranteed content, so it is emptied before callbacks add to it.
    tweens_.clear();
    std::vector<TweenJob> kept;
    for (TweenJob& t : running) {
        // A tween whose owner is gone is dropped without calling done.
        if (!t.owner) continue;
        t.elapsed += t.unscaled ? engine_.unscaledDeltaTime() : engine_.deltaTime();
        // Capped at 1, so 0.6 s into a 0.5 s tween applies the end value. A duration of 0 ends on
        // its first step.
        const float share = t.duration > 0 ? std::min(t.elapsed / t.duration, 1.0f) : 1.0f;
        t.apply(ApplyEase(t.ease, share));
        if (share >= 1) {
            if (t.done) t.done();
        } else {
            kept.push_back(std::move(t));
        }
    }
    // Cancellations made during the callbacks have already removed from tweens_ only the new ones.
    kept.insert(kept.end(), std::make_move_iterator(tweens_.begin()), std::make_move_iterator(tweens_.end()));
    // Older tweens stay ahead of new ones, so they keep running in the order they were started.
    tweens_ = std::move(kept);
}

}  // namespace marrow
