#include "game/core/pool_mgr.h"

#include <fmt/format.h>

#include "engine/scene/engine.h"
#include "engine/scene/log.h"
#include "game/core/pool_item_text.h"

namespace Morvane {
namespace {

// The address whose asynchronous fetch logs its timing (the splash logo).
constexpr std::string_view kTimedAddress = "Logo";

}  // namespace

void PoolMgr::Reclaim(marrow::Object& instance) {
    if (PoolMgr* manager = Instance()) manager->ReclaimObject(instance);
}

void PoolMgr::WarmPool(const marrow::Template& prefab, int size) {
    if (PoolMgr* manager = Instance()) manager->Warm(prefab, size);
}

void PoolMgr::WarmPoolAsync(std::string address, int size) {
    if (PoolMgr* manager = Instance()) manager->StartRoutine(manager->WarmLater(std::move(address), size));
}

marrow::Object* PoolMgr::Get(const marrow::Template& prefab, glm::vec3 position, glm::quat rotation) {
    PoolMgr* manager = Instance();
    return manager != nullptr ? &manager->GetObject(prefab, position, rotation) : nullptr;
}

AsyncTask<marrow::Object*> PoolMgr::GetAsync(std::string address, glm::vec3 position, glm::quat rotation) {
    AsyncTask<marrow::Object*> task;
    PoolMgr* manager = Instance();
    if (manager == nullptr) {
        task.SetError(std::make_exception_ptr(std::logic_error("the pool manager is gone")));
        return task;
    }
    manager->StartRoutine(manager->GetLater(std::move(address), position, rotation, task));
    return task;
}

void PoolMgr::Awake() {
    marrow::Engine::Current().KeepAcrossLoads(object());
    if (!root) root = &object();
}

void PoolMgr::Update() {
    if (logStatus && dirty) {
        PrintStatus();
        dirty = false;
    }
}

PoolMgr::Pool* PoolMgr::PoolOf(const marrow::Template& prefab) const {
    for (const auto& [key, pool] : templateLookup) {
        if (key == &prefab) return pool;
    }
    return nullptr;
}

const PoolMgr::Pool* PoolMgr::FindPool(const marrow::Template& prefab) const {
    return PoolOf(prefab);
}

void PoolMgr::Warm(const marrow::Template& prefab, int size) {
    const marrow::Template* key = &prefab;
    auto pool = std::make_unique<Pool>([this, key] { return InstantiateTemplate(*key); }, size);
    Pool* made = pool.get();
    pools_.push_back(std::move(pool));
    bool replaced = false;
    for (auto& [existing, slot] : templateLookup) {
        if (existing == key) {
            slot = made;
            replaced = true;
        }
    }
    if (!replaced) templateLookup.emplace_back(key, made);
    dirty = true;
}

marrow::Object* PoolMgr::InstantiateTemplate(const marrow::Template& prefab) {
    marrow::Object& copy = marrow::Engine::Current().Instantiate(prefab, root ? root.get() : &object());
    copy.SetActive(false);
    made_[&copy] = marrow::Ref<marrow::Object>(&copy);
    return &copy;
}

marrow::Object& PoolMgr::GetObject(const marrow::Template& prefab, glm::vec3 position, glm::quat rotation) {
    if (PoolOf(prefab) == nullptr) Warm(prefab, 1);
    Pool* pool = PoolOf(prefab);
    marrow::Object* item = pool->Get();
    // An item destroyed behind the pool's back is a clear error, not a dangling pointer.
    const auto known = made_.find(item);
    if (known == made_.end() || !known->second) {
        throw marrow::DeadReference("a pooled copy of '" + prefab.path() +
                                    "' was destroyed outside its pool");
    }
    item->transform().SetRotation(rotation);
    item->transform().SetPosition(position);
    item->SetActive(true);
    instanceLookup[item] = pool;
    dirty = true;
    return *item;
}

void PoolMgr::ReclaimObject(marrow::Object& instance) {
    instance.SetActive(false);
    instance.SetParent(root ? root.get() : &object());
    const auto it = instanceLookup.find(&instance);
    if (it == instanceLookup.end()) return;
    it->second->Reclaim(&instance);
    instanceLookup.erase(it);
    dirty = true;
}

void PoolMgr::PrintStatus() const {
    for (const auto& [prefab, pool] : templateLookup) {
        marrow::LogInfo("Object Pool for: {}    In Use: {}    Total {}", TemplateName(*prefab),
                        pool->CountUsedItems(), pool->Count());
    }
}

AsyncTask<const marrow::Template*> PoolMgr::LoadTemplateAsync(std::string address) {
    AsyncTask<const marrow::Template*> task;
    StartRoutine(LoadTemplate(std::move(address), task));
    return task;
}

marrow::Routine PoolMgr::LoadTemplate(std::string address, AsyncTask<const marrow::Template*> task) {
    // Loading by address is asynchronous to its callers: the template arrives in the next frame.
    co_await marrow::NextFrame();
    try {
        const marrow::Template& loaded = marrow::Engine::Current().assets().GetTemplateByAddress(address);
        templates[address] = &loaded;
        task.SetResult(&loaded);
    } catch (const std::exception&) {
        task.SetError(std::current_exception());
    }
}

marrow::Routine PoolMgr::GetLater(std::string address, glm::vec3 position, glm::quat rotation,
                                  AsyncTask<marrow::Object*> task) {
    const bool timed = address == kTimedAddress;
    if (timed) marrow::LogInfo(" ---------GetAsync 1 : {}", marrow::Time::realtimeSinceStartup());
    const marrow::Template* prefab = nullptr;
    if (const auto it = templates.find(address); it != templates.end()) prefab = it->second;
    if (prefab == nullptr) {
        if (timed) marrow::LogInfo(" ---------GetAsync 2 : {}", marrow::Time::realtimeSinceStartup());
        AsyncTask<const marrow::Template*> load;
        marrow::Routine loading = LoadTemplate(address, load);
        co_await loading;
        if (load.IsFaulted()) {
            task.SetError(load.Error());
            co_return;
        }
        prefab = load.Result();
    }
    if (timed) marrow::LogInfo(" ---------GetAsync 3 : {}", marrow::Time::realtimeSinceStartup());
    try {
        task.SetResult(&GetObject(*prefab, position, rotation));
    } catch (const std::exception&) {
        task.SetError(std::current_exception());
    }
}

marrow::Routine PoolMgr::WarmLater(std::string address, int size) {
    const marrow::Template* prefab = nullptr;
    if (const auto it = templates.find(address); it != templates.end()) prefab = it->second;
    if (prefab == nullptr) {
        AsyncTask<const marrow::Template*> load;
        marrow::Routine loading = LoadTemplate(address, load);
        co_await loading;
        if (load.IsFaulted()) {
            try {
                load.Result();
            } catch (const std::exception& e) {
                marrow::LogWarning("PoolMgr WarmPoolAsync {}: {}", address, e.what());
            }
            co_return;
        }
        prefab = load.Result();
    }
    Warm(*prefab, size);
}

}  // namespace Morvane
