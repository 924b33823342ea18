/*
 * Moves a content rectangle under a view by writing the local position of its Transform. Drag
 * events set that position directly from the pointer, while Update measures the speed during a
 * drag and, once it ends, uses it to glide or spring back. Both paths ask CalculateOffset how far
 * the content has left its ends and finish in SetContentPosition, which applies the axis switches
 * and tells the listeners. The bounds come from rectangles of the last layout pass combined with
 * the current local position, so they stay right between passes.
 */
#include "engine/canvas/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/engine.h"

namespace marrow {

// The unnamed parameter only selects the overload by type. The table is static, so the returned
// span stays valid after the call.
std::span<const std::pair<std::string_view, ScrollMovement>> EnumEntries(ScrollMovement) {
    static constexpr std::pair<std::string_view, ScrollMovement> kEntries[] = {
        {"Unrestricted", ScrollMovement::Unrestricted},
        {"Elastic", ScrollMovement::Elastic},
        {"Clamped", ScrollMovement::Clamped}};
    return kEntries;
}

void ScrollRect::Describe(Describer<ScrollRect>& d) {
    d.Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("onValueChanged", &ScrollRect::onValueChanged);
}

namespace {

// How far an over-pulled view moves for a pull beyond its end: less and less, never past the view.
float RubberDelta(float over, float viewSize) {
    // Guards the division below. With a view of 100 and an excess of 20 the result is (1 - 1 /
    // 1.11) * 100, about 9.9; the sign follows the excess.
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::abs(over) * ScrollRect::kRubberStiffness / viewSize + 1)) * viewSize *
           (over < 0 ? -1.0f : 1.0f);
}

// A critically damped spring toward target, reaching it in about smoothTime seconds.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    // Keeps omega finite when the elasticity is set to 0; the spring then arrives practically at
    // once.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // True when the step has reached or passed the target from the side it started on. It then
    // lands exactly there with no speed left, so the spring does not swing over.
    if ((target - current > 0) == (result > target)) {
        result = target;
        speed = dt > 0 ? (result - target) / dt : 0;
    }
    return result;
}

}  // namespace

// The result can be null when neither a viewport is set nor the object has a RectTransform; the
// callers test for it.
RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.get()) return v;
    return object().Get<RectTransform>();
}

UiRect ScrollRect::ViewBounds() const {
    const RectTransform* v = View();
    return v != nullptr ? v->rect() : UiRect{};
}

glm::vec2 ScrollRect::ContentPosition() const {
    const RectTransform* c = content.get();
    return c != nullptr ? glm::vec2(c->transform().localPosition()) : glm::vec2(0);
}

// A switched-off axis keeps its present coordinate whatever the caller asks, and z is kept as
// well. An unchanged position returns early, so listeners hear of real moves only, and they are
// called after the move with the new normalised position.
void ScrollRect::SetContentPosition(glm::vec2 position) {
    RectTransform* c = content.get();
    if (c == nullptr) return;
    if (!horizontal) position.x = ContentPosition().x;
    if (!vertical) position.y = ContentPosition().y;
    const glm::vec2 old = ContentPosition();
    if (position == old) return;
    glm::vec3 local = c->transform().localPosition();
    c->transform().SetLocalPosition({position.x, position.y, local.z});
    onValueChanged.Invoke(normalizedPosition());
}

UiRect ScrollRect::ContentBounds() const {
    const RectTransform* c = content.get();
    if (c == nullptr) return {};
    // The content's own rectangle moved to where its pivot now stands (scale and turn are ignored).
    const UiRect own = c->rect();
    // The rectangle's origin is its pivot, so adding the local position puts it in the viewport's
    // space.
    glm::vec2 lo = ContentPosition() + own.min();
    glm::vec2 hi = ContentPosition() + own.max();
    const UiRect view = ViewBounds();
    const glm::vec2 viewSize(view.width, view.height);
    for (int a = 0; a < 2; ++a) {
        // Content smaller than the view is grown by its pivot, which decides where it rests. A
        // view of 200 and content of 120 leave 80: pivot 1 puts it all below, holding the content
        // at the top, and pivot 0.5 puts 40 on each side.
        const float excess = viewSize[a] - (hi[a] - lo[a]);
        if (excess > 0) {
            lo[a] -= excess * c->pivot[a];
            hi[a] += excess * (1 - c->pivot[a]);
        }
    }
    return UiRect::FromMinMax(lo, hi);
}

// Returns the correction that brings the content back to its ends after a move by delta. A view
// from 0 to 100 and content whose lower edge would stand at 20 give -20. The bounds are at least
// as large as the view, so at most one end can show a real gap per axis.
glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
    glm::vec2 offset(0);
    if (movementType == ScrollMovement::Unrestricted) return offset;
    const UiRect view = ViewBounds();
    const UiRect bounds = ContentBounds();
    const bool axes[2] = {horizontal, vertical};
    for (int a = 0; a < 2; ++a) {
        if (!axes[a]) continue;
        const float lo = bounds.min()[a] + delta[a], hi = bounds.max()[a] + delta[a];
        if (lo > view.min()[a] + 1e-3f) {
            offset[a] = view.min()[a] - lo;
        } else if (hi < view.max()[a] - 1e-3f) {
            offset[a] = view.max()[a] - hi;
        }
    }
    return offset;
}

glm::vec2 ScrollRect::normalizedPosition() const {
    const UiRect view = ViewBounds();
    const UiRect bounds = ContentBounds();
    glm::vec2 out(0);
    for (int a = 0; a < 2; ++a) {
        // Travel is how far the content can move. Content of 300 in a view of 100 has 200; with
        // its lower edge 50 below the view's, the position is 50 / 200 = 0.25.
        const float travel = (bounds.max()[a] - bounds.min()[a]) - (a == 0 ? view.width : view.height);
        // Without travel there is nothing to divide by, so the answer is one end or the other.
        out[a] = travel <= 1e-3f ? (view.min()[a] > bounds.min()[a] ? 1.0f : 0.0f)
                                 : (view.min()[a] - bounds.min()[a]) / travel;
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    const UiRect view = ViewBounds();
    const UiRect bounds = ContentBounds();
    glm::vec2 target = ContentPosition();
    for (int a = 0; a < 2; ++a) {
        const float travel = (bounds.max()[a] - bounds.min()[a]) - (a == 0 ? view.width : view.height);
        if (travel <= 0) continue;
        // The inverse of normalizedPosition: 0.25 with a travel of 200 wants the lower edge 50
        // below the view's. The content then moves by the difference to where that edge is now.
        const float wantedMin = view.min()[a] - position[a] * travel;
        target[a] += wantedMin - bounds.min()[a];
    }
    SetContentPosition(target);
    // Otherwise a glide still under way would carry the content off the position just set.
    velocity_ = glm::vec2(0);
}

bool ScrollRect::ViewLocal(glm::vec2 screen, glm::vec2& local) const {
    const RectTransform* v = View();
    return v != nullptr && v->ScreenToLocal(screen, local);
}

// Ends a glide, but content beyond its ends still springs back in Update, since that depends on
// the offset and not on the speed.
void ScrollRect::OnDragPossible(const PointerEvent&) {
    velocity_ = glm::vec2(0);
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    if (!isActiveAndEnabled()) return;
    // From where the finger went down: the content follows it exactly, the threshold included.
    if (!ViewLocal(event.pressPosition, pointerStart_)) return;
    contentStart_ = ContentPosition();
    // Set last, so a press that cannot be mapped into the view leaves OnDrag without effect.
    dragging_ = true;
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    if (!dragging_ || !isActiveAndEnabled()) return;
    glm::vec2 local;
    if (!ViewLocal(event.position, local)) return;
    // Computed from the start of the drag, not from the previous event, so rubber resistance and
    // rounding do not pile up.
    glm::vec2 position = contentStart_ + (local - pointerStart_);
    const glm::vec2 offset = CalculateOffset(position - ContentPosition());
    position += offset;
    if (movementType == ScrollMovement::Elastic) {
        const UiRect view = ViewBounds();
        // The offset has already put the content at its end; this lets it out again by the damped
        // share. Pulled 20 too far in a view of 100, the offset is -20 and the content ends about
        // 9.9 beyond.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view.height);
    }
    SetContentPosition(position);
}

// The velocity is kept on purpose: Update glides on with it.
void ScrollRect::OnEndDrag(const PointerEvent&) {
    dragging_ = false;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = glm::vec2(0);
}

void ScrollRect::Update() {
    if (content.get() == nullptr) return;
    const float dt = Engine::Current().unscaledDeltaTime();
    if (dt <= 0) return;
    const glm::vec2 offset = CalculateOffset(glm::vec2(0));
    if (!dragging_ && (offset != glm::vec2(0) || velocity_ != glm::vec2(0))) {
        glm::vec2 position = ContentPosition();
        for (int a = 0; a < 2; ++a) {
            if (movementType == ScrollMovement::Elastic && offset[a] != 0) {
                float speed = velocity_[a];
                // The target is the nearest end, and the speed of the release feeds the spring, so
                // a fast fling runs a little further out before it returns.
                position[a] = SmoothDamp(position[a], position[a] + offset[a], speed, elasticity, dt);
                if (std::abs(speed) < kStopSpeed) speed = 0;
                velocity_[a] = speed;
            } else if (inertia) {
                // Raising the rate to dt makes the decay independent of the frame rate: at 0.135,
                // a speed of 1000 falls to about 367 after half a second, in however many frames.
                velocity_[a] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity_[a]) < kStopSpeed) velocity_[a] = 0;
                position[a] += velocity_[a] * dt;
            } else {
                velocity_[a] = 0;
            }
        }
        if (movementType == ScrollMovement::Clamped)
            position += CalculateOffset(position - ContentPosition());
        SetContentPosition(position);
    }
    if (dragging_ && inertia) {
        const glm::vec2 measured = (ContentPosition() - previous_) / dt;
        // Blends a tenth of a second's worth of measurements, so one jerky frame does not decide
        // the fling. A frame of 0.016 s takes over 16% of the difference.
        velocity_ += (measured - velocity_) * std::min(1.0f, dt * 10);
    }
    // Refreshed while idle too, so the first frame of a drag measures from the latest position and
    // not from the end of the last drag.
    previous_ = ContentPosition();
}

}  // namespace marrow
