/*
 * Shortens a released rope a little each frame until it is down to kGoneLength, then hides it and
 * announces its end once.
 */
#include "game/puzzle/rope_info.h"

#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "game/core/game_event.h"
#include "game/core/messenger.h"

namespace Morvane {

void RopeInfo::Update() {
    if (state != State::Releasing) return;
    if (rope && rope->loaded()) {
        const float length = rope->RestLength();
        if (length > kGoneLength) {
            if (!cursor.attached()) cursor = rope->cursor();
            cursor.speed = speed;
            cursor.MoveToward(0, marrow::Time::deltaTime());
            if (cursor.RestLength() > kGoneLength) return;
        }
        rope->object().SetActive(false);
    }
    // Set before the broadcast; a release without a loaded rope comes straight here, in its first
    // Update.
    state = State::Destroyed;
    rope.reset();
    Messenger::Broadcast(GameEvent::ON_ROPE_RELEASED, startPedIndex);
}

}  // namespace Morvane
