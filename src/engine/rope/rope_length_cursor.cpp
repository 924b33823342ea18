/*
 * Passes each call on to the solver by rope handle; once the rope is gone, lengths read 0 and
 * changes are ignored.
 */
#include "engine/rope/rope_length_cursor.h"

#include <algorithm>

#include "engine/rope/rope_solver.h"

namespace marrow {

bool RopeLengthCursor::attached() const {
    return solver_ != nullptr && solver_->Contains(rope_);
}

float RopeLengthCursor::RestLength() const {
    return attached() ? solver_->RestLength(rope_) : 0;
}

void RopeLengthCursor::ChangeLength(float length) {
    if (attached()) solver_->SetRestLength(rope_, length);
}

float RopeLengthCursor::MoveToward(float target, float dt) {
    if (!attached()) return 0;
    const float now = solver_->RestLength(rope_);
    // With 2.6 now, speed 4 and dt 0.1, a target of 1 gives 2.2.
    const float reach = speed * std::max(dt, 0.0f);
    solver_->SetRestLength(rope_, std::clamp(target, now - reach, now + reach));
    // Read back, as the pool may stop growth short.
    return solver_->RestLength(rope_);
}

}  // namespace marrow
