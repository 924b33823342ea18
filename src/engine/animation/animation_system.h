// The animation system of one engine: after the components' frame steps it advances every enabled
// animator (in the order they were enabled) and then every running tween.
#pragma once

#include <functional>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/scene/ref.h"

namespace marrow {

class Animator;
class Engine;
class Object;

class AnimationSystem {
public:
    // The current engine's system, made and installed on first use.
    static AnimationSystem& Get();
    static AnimationSystem* Find();

    explicit AnimationSystem(Engine& engine);
    ~AnimationSystem();
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    void AddAnimator(Animator& animator);
    void RemoveAnimator(Animator& animator);

    struct TweenJob {
        int id = 0;
        Ref<Object> owner;  // the tween ends with it
        float duration = 0;
        float elapsed = 0;
        Ease ease = Ease::Linear;
        bool unscaled = true;
        std::function<void(float)> apply;  // told the eased share, 0 to 1
        std::function<void()> done;
    };
    int AddTween(TweenJob job);
    void CancelTween(int id);
    void CancelTweens(const Object& owner);
    bool TweenRunning(int id) const;

    void Step();

private:
    Engine& engine_;
    int systemId_ = 0;
    std::vector<Animator*> animators_;
    std::vector<TweenJob> tweens_;
    int nextTween_ = 1;
};

}  // namespace marrow
