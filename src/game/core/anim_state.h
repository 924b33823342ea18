// On an animator state: tells the event bus when the animator leaves the state, so the rope ends,
// the in-play pane, the item bar and the capsule machine can follow their animations' ends. Each
// listener checks which state ended. A controller names it under the state's "behaviours".
//
//   Messenger::AddListener(GameEvent::ON_STATE_EXIT_ANIM, Bind(this, &LineCtrlPiont::OnStateExitAnim));
//   void LineCtrlPiont::OnStateExitAnim(marrow::Animator* animator, const marrow::AnimatorStateInfo& info);
#pragma once

#include <string_view>

#include "engine/animation/animator.h"
#include "engine/animation/state_behaviour.h"

class AnimState : public marrow::StateBehaviour {
public:
    // The name a controller's state gives under "behaviours".
    static constexpr std::string_view kName = "AnimState";

    // Broadcasts "OnStateExitAnim" (animator, the state left); the layer is not passed on.
    void OnStateExit(marrow::Animator& animator, const marrow::AnimatorStateInfo& info, int layer) override;
};
