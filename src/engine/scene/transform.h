// Position, rotation and scale of a scene object relative to its parent.
//
// Axes are left-handed with Y up. Euler angles are degrees applied Z, then X, then Y, so that a yaw
// (about Y) is the outermost turn. World values are derived from the parent chain on each query;
// hierarchies are shallow, so nothing is cached.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace marrow {

class Object;

class Transform {
public:
    explicit Transform(Object& owner) : owner_(owner) {}

    Object& object() const { return owner_; }
    Transform* parent() const;

    glm::vec3 localPosition() const { return localPosition_; }
    glm::quat localRotation() const { return localRotation_; }
    glm::vec3 localScale() const { return localScale_; }
    glm::vec3 localEulerAngles() const;
    void SetLocalPosition(glm::vec3 p) { localPosition_ = p; }
    void SetLocalRotation(glm::quat r) { localRotation_ = glm::normalize(r); }
    void SetLocalEulerAngles(glm::vec3 degrees);
    void SetLocalScale(glm::vec3 s) { localScale_ = s; }

    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 eulerAngles() const;
    glm::vec3 lossyScale() const;
    void SetPosition(glm::vec3 world);
    void SetRotation(glm::quat world);
    void SetEulerAngles(glm::vec3 degrees) { SetRotation(EulerToQuat(degrees)); }

    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }

    glm::mat4 localToWorld() const;
    glm::mat4 worldToLocal() const { return glm::inverse(localToWorld()); }
    glm::vec3 TransformPoint(glm::vec3 local) const {
        return glm::vec3(localToWorld() * glm::vec4(local, 1));
    }
    glm::vec3 InverseTransformPoint(glm::vec3 world) const {
        return glm::vec3(worldToLocal() * glm::vec4(world, 1));
    }
    glm::vec3 TransformDirection(glm::vec3 local) const { return rotation() * local; }

    // Turns the object so that its forward axis points at the target.
    void LookAt(glm::vec3 target, glm::vec3 worldUp = {0, 1, 0});

    static glm::quat EulerToQuat(glm::vec3 degrees);
    static glm::vec3 QuatToEuler(glm::quat q);

private:
    Object& owner_;
    glm::vec3 localPosition_{0};
    glm::quat localRotation_{1, 0, 0, 0};
    glm::vec3 localScale_{1};
};

}  // namespace marrow
