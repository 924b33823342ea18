/*
 * Computes world position, rotation and scale by recursing up the owner objects' parent chain, and
 * turns world values back into the local ones that are stored. A transform without a parent treats
 * local and world as the same space. Rotation is held as a quaternion; Euler angles are converted
 * on the way in and out, so the angles read back can differ from those set while meaning the same
 * turn.
 */
#include "engine/scene/transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/object.h"

namespace marrow {

Transform* Transform::parent() const {
    Object* p = owner_.parent();
    return p != nullptr ? &p->transform() : nullptr;
}

glm::quat Transform::EulerToQuat(glm::vec3 degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat x = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat y = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat z = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    // The rightmost factor acts first: Z, then X, then Y. QuatToEuler relies on this order.
    return y * x * z;
}

glm::vec3 Transform::QuatToEuler(glm::quat q) {
    // Inverse of y * x * z: read the rotation matrix of that product.
    const glm::mat3 m = glm::mat3_cast(q);
    // In this product m[2][1] is -sin(x). The clamp keeps rounding just past 1 from making asin
    // return NaN.
    const float sx = glm::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx);
    float y = 0;
    float z = 0;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near x = ±90 degrees, Y and Z turn about the same axis and can't be told apart, so z
        // stays 0 and y takes the whole turn: (90, 30, 10) reads back as (90, 20, 0).
        y = std::atan2(-m[0][2], m[0][0]);
    }
    glm::vec3 degrees = glm::degrees(glm::vec3(x, y, z));
    for (int i = 0; i < 3; ++i) {
        // Negative angles move up a full turn, so -30 reads back as 330.
        if (degrees[i] < 0) degrees[i] += 360;
    }
    return degrees;
}

glm::vec3 Transform::localEulerAngles() const {
    return QuatToEuler(localRotation_);
}
void Transform::SetLocalEulerAngles(glm::vec3 degrees) {
    localRotation_ = EulerToQuat(degrees);
}

glm::mat4 Transform::localToWorld() const {
    // Scale acts first, then rotation, then translation, so a position isn't affected by the
    // object's own scale.
    glm::mat4 local = glm::translate(glm::mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1), localScale_);
    const Transform* p = parent();
    return p != nullptr ? p->localToWorld() * local : local;
}

glm::vec3 Transform::position() const {
    const Transform* p = parent();
    return p != nullptr ? p->TransformPoint(localPosition_) : localPosition_;
}

glm::quat Transform::rotation() const {
    const Transform* p = parent();
    return p != nullptr ? p->rotation() * localRotation_ : localRotation_;
}

glm::vec3 Transform::eulerAngles() const {
    return QuatToEuler(rotation());
}

glm::vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    // A per-axis product that ignores the rotations between the levels.
    return p != nullptr ? p->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(glm::vec3 world) {
    const Transform* p = parent();
    // Goes through the inverse of the parent's matrix, so no scale up the chain may be zero.
    localPosition_ = p != nullptr ? p->InverseTransformPoint(world) : world;
}

void Transform::SetRotation(glm::quat world) {
    const Transform* p = parent();
    localRotation_ = glm::normalize(p != nullptr ? glm::inverse(p->rotation()) * world : world);
}

void Transform::LookAt(glm::vec3 target, glm::vec3 worldUp) {
    const glm::vec3 dir = target - position();
    // A target within about 1e-6 units gives no direction to normalize, so the rotation stays as
    // it is.
    if (glm::dot(dir, dir) < 1e-12f) return;
    // quatLookAtLH builds a rotation whose +Z faces the direction, as this engine's axes want.
    SetRotation(glm::quatLookAtLH(glm::normalize(dir), worldUp));
}

}  // namespace marrow
