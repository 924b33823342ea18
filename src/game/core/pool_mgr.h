// PoolMgr: pools of scene objects, one per template.
//
// GetObject hands out a copy of a template from that template's pool (warming a pool of one on first
// use) and ReclaimObject takes it back: the object is hidden and parked under `root` (the manager's
// own object unless a scene sets it). An object that no pool handed out is parked the same way and
// stays hidden there; nothing destroys it. Pools only grow. Templates can also be named by asset
// address ("addresses.json") and loaded asynchronously: the load completes in the next frame.
//
// The manager lives from its first use through Instance() (or from the load of a scene that carries
// it) to the end of the game, across scene loads. Main thread only.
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
#include "game/core/async_task.h"
#include "game/core/object_pool.h"
#include "game/core/singleton.h"

namespace Morvane {

class PoolMgr : public Singleton<PoolMgr> {
public:
    static constexpr std::string_view kTypeName = "Morvane.PoolMgr";
    static void Describe(marrow::Describer<PoolMgr>& d) {
        d.Field("logStatus", &PoolMgr::logStatus).Field("root", &PoolMgr::root);
    }

    using Pool = ObjectPool<marrow::Object*>;

    // The operations of the manager's Instance(); they do nothing once the manager is gone.
    static void Reclaim(marrow::Object& instance);
    static void WarmPool(const marrow::Template& prefab, int size);
    // Fire and forget: an address that cannot be loaded warms nothing (and logs a warning).
    static void WarmPoolAsync(std::string address, int size);
    static marrow::Object* Get(const marrow::Template& prefab, glm::vec3 position = glm::vec3(0),
                               glm::quat rotation = glm::quat(1, 0, 0, 0));
    // Completes with the item, or with the load's error.
    static AsyncTask<marrow::Object*> GetAsync(std::string address, glm::vec3 position = glm::vec3(0),
                                               glm::quat rotation = glm::quat(1, 0, 0, 0));

    marrow::Object& GetObject(const marrow::Template& prefab, glm::vec3 position, glm::quat rotation);
    // A new pool of `size` copies for the template, in place of an earlier one (whose handed-out
    // items still go back to it).
    void Warm(const marrow::Template& prefab, int size);
    void ReclaimObject(marrow::Object& instance);
    AsyncTask<const marrow::Template*> LoadTemplateAsync(std::string address);
    // A copy of the template, hidden, under root.
    marrow::Object* InstantiateTemplate(const marrow::Template& prefab);
    // One line per pool: its template, the items in use and the items made.
    void PrintStatus() const;

    // The pool of a template, or nullptr.
    const Pool* FindPool(const marrow::Template& prefab) const;

    bool logStatus = false;            // print the status after every change
    marrow::Ref<marrow::Object> root;  // where idle items are parked

protected:
    void Awake() override;
    void Update() override;

private:
    marrow::Routine LoadTemplate(std::string address, AsyncTask<const marrow::Template*> task);
    marrow::Routine GetLater(std::string address, glm::vec3 position, glm::quat rotation,
                             AsyncTask<marrow::Object*> task);
    marrow::Routine WarmLater(std::string address, int size);
    Pool* PoolOf(const marrow::Template& prefab) const;

    std::map<std::string, const marrow::Template*, std::less<>> templates;  // by address
    // Template -> pool, in the order the pools were made (the status prints in that order).
    std::vector<std::pair<const marrow::Template*, Pool*>> templateLookup;
    std::map<marrow::Object*, Pool*> instanceLookup;  // handed-out item -> the pool it came from
    std::vector<std::unique_ptr<Pool>> pools_;        // every pool made, replaced ones included
    std::map<const marrow::Object*, marrow::Ref<marrow::Object>> made_;  // tells a destroyed item
    bool dirty = false;
};

}  // namespace Morvane
