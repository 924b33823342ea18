/*
 * Lends out copies of templates from one pool per template and deletes pools that have nothing
 * lent out. Get takes an item from the pool and files its id against that pool; Release and
 * ReleaseObj both end in ReleaseKnown, which parks the object and drops the id again. That id
 * entry is what marks an object as handed out. The clean-up coroutine walks the same pools between
 * waits, and _isRoutines keeps a second one from being started beside it.
 */
#include "game/core/temp_pool_mgr.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/scene/log.h"
#include "game/core/pool_item_text.h"

namespace MorvaneTemp {

void PoolMgr::Awake() {
    _poolTransform = &object();
}

int PoolMgr::InstanceId(const marrow::Object& obj) {
    const auto it = ids_.find(&obj);
    // An address can be used again after its object is destroyed. The stored reference no longer
    // yields the object then, so the newcomer gets a fresh id instead of inheriting the old one.
    if (it != ids_.end() && it->second.ref.get() == &obj) return it->second.id;
    const int id = nextId_++;
    ids_[&obj] = Known{id, marrow::Ref<marrow::Object>(const_cast<marrow::Object*>(&obj))};
    return id;
}

marrow::Object* PoolMgr::InstantiateTemplate(const marrow::Template& prefab) {
    return &marrow::Engine::Current().Instantiate(prefab);
}

PoolMgr::Pool& PoolMgr::GetPool(const marrow::Template& prefab) {
    // Pools are matched by the template's address, not by its name.
    for (auto& [key, pool] : _objectPools) {
        if (key == &prefab) return *pool;
    }
    const marrow::Template* key = &prefab;
    // The factory keeps only the template's address, so the template must outlive its pool.
    auto pool = std::make_unique<Pool>([this, key] { return InstantiateTemplate(*key); });
    pool->PoolName = Morvane::TemplateName(prefab);
    _objectPools.emplace_back(key, std::move(pool));
    return *_objectPools.back().second;
}

marrow::Object& PoolMgr::Get(const marrow::Template& prefab) {
    Pool& pool = GetPool(prefab);
    marrow::Object* item = pool.Get();
    const int id = InstanceId(*item);
    _objectIdDict.emplace(id, &pool);
    item->SetActive(true);
    // The flag is set before the routine starts, because the first pass may run inside
    // StartRoutine. The item is already counted as used by then, so that pass leaves its pool
    // alone.
    if (RefreshTime > 0 && !_isRoutines) {
        _isRoutines = true;
        StartRoutine(ClearObjectPool());
        marrow::LogInfo("ObjectPool:开始刷新，定时清除不活跃对象");
    }
    return *item;
}

marrow::Object& PoolMgr::Get(const marrow::Template& prefab, glm::vec3 position, glm::quat rotation,
                             marrow::Object* root) {
    marrow::Object& item = Get(prefab);
    item.transform().SetPosition(position);
    item.transform().SetRotation(rotation);
    item.SetParent(root != nullptr ? root : &object());
    return item;
}

void PoolMgr::Release(marrow::Object& obj) {
    const int id = InstanceId(obj);
    // An object that was not handed out here, or was already released, has no entry, so a second
    // release ends in this error and does not put the item on the idle list twice.
    if (!_objectIdDict.contains(id)) {
        marrow::LogError("不存在{}相关对象池; id:{}", obj.name(), id);
        return;
    }
    ReleaseKnown(obj, id);
}

void PoolMgr::ReleaseKnown(marrow::Object& obj, int id) {
    Pool* pool = _objectIdDict.at(id);
    marrow::Ref<marrow::Object>& parking = _unActiveTransform[pool->PoolName];
    // The parking object is made on the first release, and made again if the earlier one has been
    // destroyed.
    if (!parking) parking = &object().CreateChild(pool->PoolName);
    obj.SetActive(false);
    obj.SetParent(parking.get());
    pool->Release(&obj);
    _objectIdDict.erase(id);
    // Dropping the id cancels a pending delayed release: when its wait ends, ReleaseLater finds no
    // id and returns quietly.
    std::erase(releaseIds, id);
}

void PoolMgr::ReleaseObj(marrow::Object& obj, float delay) {
    const int id = InstanceId(obj);
    // An id is listed once, however many delayed releases are asked for.
    if (std::find(releaseIds.begin(), releaseIds.end(), id) == releaseIds.end()) releaseIds.push_back(id);
    StartRoutine(ReleaseLater(marrow::Ref<marrow::Object>(&obj), id, delay));
}

marrow::Routine PoolMgr::ReleaseLater(marrow::Ref<marrow::Object> obj, int id, float delay) {
    co_await marrow::Seconds(delay);
    // A release that came first has taken the id off the list: nothing is left to do.
    if (std::find(releaseIds.begin(), releaseIds.end(), id) == releaseIds.end()) co_return;
    // The object may have been destroyed during the wait, which is why a weakly held reference is
    // tested before it is used.
    if (!_objectIdDict.contains(id) || !obj) {
        std::erase(releaseIds, id);
        marrow::LogError("不存在{}相关对象池; id:{} delay: {}", obj ? obj->name() : "null", id, delay);
        co_return;
    }
    ReleaseKnown(*obj, id);
}

marrow::Routine PoolMgr::ClearObjectPool() {
    while (true) {
        if (!_objectPools.empty()) {
            // The pass walks a copy because erasing from _objectPools shifts its entries. The
            // copied pool pointers stay good until their own pool is erased, since each pool is a
            // separate allocation.
            std::vector<std::pair<const marrow::Template*, Pool*>> snapshot;
            for (const auto& [key, pool] : _objectPools) snapshot.emplace_back(key, pool.get());
            for (const auto& [key, pool] : snapshot) {
                if (pool->UsedCount() == 0 && pool->IdleCount() > 0) {
                    marrow::LogInfo("ObjectPool:{}不活跃删除该池子", Morvane::TemplateName(*key));
                    if (const auto parking = _unActiveTransform.find(pool->PoolName);
                        parking != _unActiveTransform.end()) {
                        marrow::Object::Destroy(parking->second.get());
                        _unActiveTransform.erase(parking);
                    }
                    Pool* idle = pool;
                    std::erase_if(_objectPools,
                                  [idle](const auto& entry) { return entry.second.get() == idle; });
                }
                // Clearing the flag before leaving lets the next Get start a new clean-up.
                if (_objectPools.empty()) {
                    _isRoutines = false;
                    marrow::LogInfo("ObjectPool:清空池子，停止刷新");
                    co_return;
                }
            }
        }
        // RefreshTime is read for each wait, so a changed value counts from the next one.
        co_await marrow::Seconds(RefreshTime);
    }
}

}  // namespace MorvaneTemp
