/*
 * Starts tweens by packing an owner, a duration, an easing and a callback into a job for the
 * AnimationSystem. The ready-made motions all go through Run with a callback that interpolates
 * between two values. Those callbacks outlive the call that made them, so they hold the object by
 * Ref and look it up each time.
 */
#include "engine/animation/tween.h"

#include "engine/animation/animation_system.h"
#include "engine/canvas/canvas_group.h"
#include "engine/scene/object.h"

namespace marrow {

int Tween::Run(Object& owner, float duration, Ease ease, std::function<void(float)> apply,
               std::function<void()> done, bool unscaled) {
    AnimationSystem::TweenJob job;
    job.owner = &owner;
    job.duration = duration;
    job.ease = ease;
    job.unscaled = unscaled;
    job.apply = std::move(apply);
    job.done = std::move(done);
    // Applies the starting value at once, so the object does not show its old state until the
    // first update. It goes through job.apply because the parameter has been moved from; an empty
    // apply would throw here.
    job.apply(ApplyEase(ease, 0));
    return AnimationSystem::Get().AddTween(std::move(job));
}

int Tween::ScaleTo(Object& object, glm::vec3 from, glm::vec3 to, float duration, Ease ease) {
    Ref<Object> target(&object);
    return Run(object, duration, ease, [target, from, to](float t) {
        if (Object* o = target.get()) o->transform().SetLocalScale(from + (to - from) * t);
    });
}

int Tween::MoveLocalTo(Object& object, glm::vec3 from, glm::vec3 to, float duration, Ease ease) {
    Ref<Object> target(&object);
    return Run(object, duration, ease, [target, from, to](float t) {
        if (Object* o = target.get()) o->transform().SetLocalPosition(from + (to - from) * t);
    });
}

int Tween::FadeTo(Object& object, float from, float to, float duration, Ease ease) {
    Ref<Object> target(&object);
    return Run(object, duration, ease, [target, from, to](float t) {
        if (Object* o = target.get()) {
            // The group is looked up at each step, so without one the tween runs on and changes
            // nothing.
            if (CanvasGroup* g = o->Get<CanvasGroup>()) g->alpha = from + (to - from) * t;
        }
    });
}

int Tween::PopIn(Object& page, float duration) {
    // Ends the page's other tweens first, whatever they change, so that none goes on writing its
    // scale or alpha against this one.
    CancelAll(page);
    Ref<Object> target(&page);
    const bool fades = page.Get<CanvasGroup>() != nullptr;
    return Run(page, duration, Ease::OutBack, [target, fades](float t) {
        Object* o = target.get();
        if (o == nullptr) return;
        // The scale runs from 0.7 to 1; where OutBack peaks near 1.1 it is about 0.7 + 0.3 * 1.1 =
        // 1.03.
        const float s = kPopInStartScale + (1 - kPopInStartScale) * t;
        o->transform().SetLocalScale(glm::vec3(s, s, 1));
        if (fades) {
            // Fully opaque once the eased share reaches one half; the cap matters because the
            // share goes past 1.
            if (CanvasGroup* g = o->Get<CanvasGroup>()) g->alpha = std::min(1.0f, t * 2);
        }
    });
}

void Tween::Cancel(int id) {
    if (AnimationSystem* s = AnimationSystem::Find()) s->CancelTween(id);
}

void Tween::CancelAll(const Object& owner) {
    if (AnimationSystem* s = AnimationSystem::Find()) s->CancelTweens(owner);
}

bool Tween::Running(int id) {
    AnimationSystem* s = AnimationSystem::Find();
    return s != nullptr && s->TweenRunning(id);
}

}  // namespace marrow
