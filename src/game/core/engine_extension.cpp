/*
 * Stateless helpers, apart from the one scratch list that SetLayerRecursively shares between its
 * calls. The transform setters all take the same path: read the whole vector, change one
 * coordinate in With, and write the whole vector back. The colour pair are inverses for colours
 * within 0 to 1, black aside, and the animator queries look at layer 0 only.
 */
#include "game/core/engine_extension.h"

#include <algorithm>

#include "engine/scene/scene.h"

namespace Morvane {

std::vector<marrow::Object*> EngineExtension::cachedTransforms;

// Key darkens all three channels alike. With c 0, m 0.5, y 1 and k 0.2 the result is red 0.8,
// green 0.4, blue 0; only the alpha of the colour passed in is used.
glm::vec4 EngineExtension::FromCMYK(glm::vec4 color, float c, float m, float y, float k) {
    return {(1 - c) * (1 - k), (1 - m) * (1 - k), (1 - y) * (1 - k), color.w};
}

// Key is what the brightest channel lacks to reach 1, so that channel's own ink comes out as 0.
// For (0.8, 0.4, 0) k is 0.2, and then c = 0 / 0.8 = 0, m = 0.4 / 0.8 = 0.5 and y = 0.8 / 0.8 = 1.
void EngineExtension::GetCMYK(glm::vec4 color, float& c, float& m, float& y, float& k) {
    const float brightest = std::max({color.x, color.y, color.z});
    k = 1 - brightest;
    // For black, 1 - k is 0 and the divisions below would have no result; k stays 1 and the inks
    // are 0.
    if (brightest == 0) {
        c = m = y = 0;
        return;
    }
    c = (1 - color.x - k) / (1 - k);
    m = (1 - color.y - k) / (1 - k);
    y = (1 - color.z - k) / (1 - k);
}

bool EngineExtension::IsDone(const marrow::Animator& animator) {
    return animator.GetCurrentAnimatorStateInfo(0).normalizedTime >= 1;
}

bool EngineExtension::IsName(const marrow::Animator& animator, std::string_view clipName) {
    return animator.GetCurrentAnimatorStateInfo(0).IsName(clipName);
}

float EngineExtension::GetClipLength(const marrow::Animator* animator, std::string_view clipName) {
    if (animator == nullptr || clipName.empty()) return 0;
    return animator->GetClipLength(clipName);
}

bool EngineExtension::InScene(const marrow::Object& object) {
    return !object.scene().name().empty();
}

void EngineExtension::SetLayerRecursively(marrow::Object& object, int layer) {
    cachedTransforms.clear();
    cachedTransforms.push_back(&object);
    // Breadth first, with the list serving as its own queue. It grows during the walk, so it is
    // indexed: push_back may move the storage and would invalidate iterators.
    for (std::size_t i = 0; i < cachedTransforms.size(); ++i) {
        for (const auto& child : cachedTransforms[i]->children()) cachedTransforms.push_back(child.get());
    }
    for (marrow::Object* each : cachedTransforms) each->SetLayer(layer);
    // Emptied so that no pointer to an object outlives the call.
    cachedTransforms.clear();
}

namespace {

// Changes one coordinate (0 x, 1 y, 2 z) of a vector: replaced, or added to.
glm::vec3 With(glm::vec3 v, int axis, float value, bool add) {
    // For (1, 2, 3), axis 1 and value 5, replacing gives (1, 5, 3) and adding gives (1, 7, 3).
    v[axis] = add ? v[axis] + value : value;
    return v;
}

}  // namespace

void EngineExtension::SetPositionX(marrow::Transform& t, float x) {
    t.SetPosition(With(t.position(), 0, x, false));
}
void EngineExtension::SetPositionY(marrow::Transform& t, float y) {
    t.SetPosition(With(t.position(), 1, y, false));
}
void EngineExtension::SetPositionZ(marrow::Transform& t, float z) {
    t.SetPosition(With(t.position(), 2, z, false));
}
void EngineExtension::AddPositionX(marrow::Transform& t, float x) {
    t.SetPosition(With(t.position(), 0, x, true));
}
void EngineExtension::AddPositionY(marrow::Transform& t, float y) {
    t.SetPosition(With(t.position(), 1, y, true));
}
void EngineExtension::AddPositionZ(marrow::Transform& t, float z) {
    t.SetPosition(With(t.position(), 2, z, true));
}

void EngineExtension::SetLocalPositionX(marrow::Transform& t, float x) {
    t.SetLocalPosition(With(t.localPosition(), 0, x, false));
}
void EngineExtension::SetLocalPositionY(marrow::Transform& t, float y) {
    t.SetLocalPosition(With(t.localPosition(), 1, y, false));
}
void EngineExtension::SetLocalPositionZ(marrow::Transform& t, float z) {
    t.SetLocalPosition(With(t.localPosition(), 2, z, false));
}
void EngineExtension::AddLocalPositionX(marrow::Transform& t, float x) {
    t.SetLocalPosition(With(t.localPosition(), 0, x, true));
}
void EngineExtension::AddLocalPositionY(marrow::Transform& t, float y) {
    t.SetLocalPosition(With(t.localPosition(), 1, y, true));
}
void EngineExtension::AddLocalPositionZ(marrow::Transform& t, float z) {
    t.SetLocalPosition(With(t.localPosition(), 2, z, true));
}

void EngineExtension::SetLocalScaleX(marrow::Transform& t, float x) {
    t.SetLocalScale(With(t.localScale(), 0, x, false));
}
void EngineExtension::SetLocalScaleY(marrow::Transform& t, float y) {
    t.SetLocalScale(With(t.localScale(), 1, y, false));
}
void EngineExtension::SetLocalScaleZ(marrow::Transform& t, float z) {
    t.SetLocalScale(With(t.localScale(), 2, z, false));
}
// Adds to the factor rather than multiplying it: a scale of 2 with x 0.5 becomes 2.5.
void EngineExtension::AddLocalScaleX(marrow::Transform& t, float x) {
    t.SetLocalScale(With(t.localScale(), 0, x, true));
}
void EngineExtension::AddLocalScaleY(marrow::Transform& t, float y) {
    t.SetLocalScale(With(t.localScale(), 1, y, true));
}
void EngineExtension::AddLocalScaleZ(marrow::Transform& t, float z) {
    t.SetLocalScale(With(t.localScale(), 2, z, true));
}

void EngineExtension::LookAt2D(marrow::Transform& t, glm::vec2 point) {
    const glm::vec3 position = t.position();
    // The point's y is a world z, and the height difference is left at 0 so that the transform
    // does not tilt. From (1, 5, 1) to the point (4, 5) the direction is (3, 0, 4), and the target
    // looked at is (4, 5, 5).
    const glm::vec3 direction(point.x - position.x, 0, point.y - position.z);
    // A zero direction gives nothing to face, so the rotation is kept.
    if (glm::dot(direction, direction) == 0) return;
    t.LookAt(position + direction);
}

}  // namespace Morvane
