/*
 * Turns an animator's state exit into a Messenger broadcast, passing the animator as a pointer, as
 * listeners take it.
 */
#include "game/core/anim_state.h"

#include "game/core/game_event.h"
#include "game/core/messenger.h"

void AnimState::OnStateExit(marrow::Animator& animator, const marrow::AnimatorStateInfo& info,
                            int /*layer*/) {
    Messenger::Broadcast(Morvane::GameEvent::ON_STATE_EXIT_ANIM, &animator, info);
}
