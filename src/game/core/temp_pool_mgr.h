// MorvaneTemp::PoolMgr: pools of scene objects, one per template, that are deleted once idle.
//
// Get() hands out the oldest idle copy of a template or a new one; Release() hides a copy and parks
// it under a parking object named after its pool. A repeating clean-up, started by the first Get and
// run at once and then every RefreshTime seconds of game time, deletes each pool that has nothing
// handed out (its parking object and the idle copies under it go too) and stops when no pool is
// left. ReleaseObj releases after a delay unless a release of the same object came first.
//
// Objects are known by an id that the manager gives each object it meets (1, 2, ... in that order).
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/assets.h"
#include "engine/scene/type_info.h"
#include "game/core/singleton.h"
#include "game/core/temp_object_pool.h"

namespace MorvaneTemp {

class PoolMgr : public Singleton<PoolMgr> {
public:
    static constexpr std::string_view kTypeName = "MorvaneTemp.PoolMgr";
    static void Describe(marrow::Describer<PoolMgr>& d) { d.Field("RefreshTime", &PoolMgr::RefreshTime); }

    using Pool = ObjectPool<marrow::Object*>;

    marrow::Object& Get(const marrow::Template& prefab);
    // Placed and parented under root, or under the manager when root is nullptr.
    marrow::Object& Get(const marrow::Template& prefab, glm::vec3 position, glm::quat rotation,
                        marrow::Object* root);
    Pool& GetPool(const marrow::Template& prefab);
    void Release(marrow::Object& obj);
    // Releases after delay seconds of game time, unless the object was released before then.
    void ReleaseObj(marrow::Object& obj, float delay);
    // A plain copy of the template, a root of the active scene.
    marrow::Object* InstantiateTemplate(const marrow::Template& prefab);

    // The id the manager knows the object by.
    int InstanceId(const marrow::Object& obj);
    int PoolCount() const { return static_cast<int>(_objectPools.size()); }
    bool Cleaning() const { return _isRoutines; }

    float RefreshTime = 15;  // seconds between clean-ups; 0 or less: no clean-up

protected:
    void Awake() override;

private:
    marrow::Routine ClearObjectPool();
    marrow::Routine ReleaseLater(marrow::Ref<marrow::Object> obj, int id, float delay);
    void ReleaseKnown(marrow::Object& obj, int id);

    bool _isRoutines = false;
    marrow::Ref<marrow::Object> _poolTransform;
    std::map<int, Pool*> _objectIdDict;  // handed-out object's id -> its pool
    // Template -> pool, in the order the pools were made (the clean-up walks them so).
    std::vector<std::pair<const marrow::Template*, std::unique_ptr<Pool>>> _objectPools;
    std::map<std::string, marrow::Ref<marrow::Object>, std::less<>> _unActiveTransform;  // by pool name
    std::vector<int> releaseIds;  // delayed releases pending
    struct Known {
        int id;
        marrow::Ref<marrow::Object> ref;
    };
    std::map<const marrow::Object*, Known> ids_;
    int nextId_ = 1;
};

}  // namespace MorvaneTemp
