// Small helpers on the engine's objects: components, colours, layers, vectors on the ground plane
// and the setters of one coordinate of a transform.
//
// Not here yet: the animator helpers (IsDone, IsName, GetClipLength) and WaitForEvent on UI events
// belong over the animation and canvas libraries and come with them.
//
// The JSON rule by which the save file and the config tables fill members that are not public has
// no class in this code: every record and table type reads its own fields from JSON (its readers
// are its own or its friends), so its private fields are filled where they are declared and no
// mapping resolver stands between the reader and the type.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace Morvane {

class EngineExtension {
public:
    // The object's component of the type, attaching a new one when it has none.
    template <class T>
    static T& GetOrAddComponent(marrow::Object& object) {
        if (T* found = object.Get<T>()) return *found;
        return object.Add<T>();
    }

    // RGB from cyan, magenta, yellow and key (each 0 to 1), keeping the colour's alpha.
    static glm::vec4 FromCMYK(glm::vec4 color, float c, float m, float y, float k);
    static void GetCMYK(glm::vec4 color, float& c, float& m, float& y, float& k);

    // Whether the object belongs to a loaded scene, that is one with a name.
    static bool InScene(const marrow::Object& object);
    // The layer of the object and of all its descendants, hidden ones included.
    static void SetLayerRecursively(marrow::Object& object, int layer);

    // The ground plane is x-z: a 2-vector (x, y) stands for (x, 0, y).
    static glm::vec2 ToVector2(glm::vec3 v) { return {v.x, v.z}; }
    static glm::vec3 ToVector3(glm::vec2 v) { return {v.x, 0, v.y}; }
    static glm::vec3 ToVector3(glm::vec2 v, float y) { return {v.x, y, v.y}; }

    static void SetPositionX(marrow::Transform& t, float x);
    static void SetPositionY(marrow::Transform& t, float y);
    static void SetPositionZ(marrow::Transform& t, float z);
    static void AddPositionX(marrow::Transform& t, float x);
    static void AddPositionY(marrow::Transform& t, float y);
    static void AddPositionZ(marrow::Transform& t, float z);
    static void SetLocalPositionX(marrow::Transform& t, float x);
    static void SetLocalPositionY(marrow::Transform& t, float y);
    static void SetLocalPositionZ(marrow::Transform& t, float z);
    static void AddLocalPositionX(marrow::Transform& t, float x);
    static void AddLocalPositionY(marrow::Transform& t, float y);
    static void AddLocalPositionZ(marrow::Transform& t, float z);
    static void SetLocalScaleX(marrow::Transform& t, float x);
    static void SetLocalScaleY(marrow::Transform& t, float y);
    static void SetLocalScaleZ(marrow::Transform& t, float z);
    static void AddLocalScaleX(marrow::Transform& t, float x);
    static void AddLocalScaleY(marrow::Transform& t, float y);
    static void AddLocalScaleZ(marrow::Transform& t, float z);

    // Turns the transform about the vertical axis to face the ground point (x, z) = point; nothing
    // when the point is straight above or below it.
    static void LookAt2D(marrow::Transform& t, glm::vec2 point);

private:
    // Reused by SetLayerRecursively, empty between calls; not reentrant.
    static std::vector<marrow::Object*> cachedTransforms;
};

}  // namespace Morvane
