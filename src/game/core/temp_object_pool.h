// A pool with a list of idle items, oldest first, for the manager that clears idle pools
// (temp_pool_mgr.h). Get() takes the oldest idle item or makes a new one; Release() puts an item at
// the end of the idle list.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/log.h"
#include "game/core/pool_item_text.h"
#include "game/core/temp_object_pool_container.h"

namespace MorvaneTemp {

template <class T>
class ObjectPool {
public:
    explicit ObjectPool(std::function<T()> factory) : _returnT(std::move(factory)) {}

    void CreateSpecifiedContainer(int count) {
        for (int i = 0; i < count; ++i) CreateContainer();
    }

    T Get() {
        if (UnUseList.empty()) CreateContainer();
        ObjectPoolContainer<T>* container = UnUseList.front();
        container->Consume();
        UnUseList.pop_front();
        UserDict[container->Item()] = container;
        return container->Item();
    }

    void Release(T item) {
        const auto it = UserDict.find(item);
        if (it == UserDict.end()) {
            marrow::LogWarning("这池子中不存在包含 {}的容器！", Morvane::PoolItemText(item));
            return;
        }
        it->second->Release();
        UnUseList.push_back(it->second);
        UserDict.erase(it);
    }

    int IdleCount() const { return static_cast<int>(UnUseList.size()); }
    int UsedCount() const { return static_cast<int>(UserDict.size()); }

    int HoldObject = -1;   // kept for the asset's sake; nothing reads it
    std::string PoolName;  // the template's name, set by the manager

private:
    void CreateContainer() {
        auto container = std::make_unique<ObjectPoolContainer<T>>();
        container->SetItem(_returnT());
        UnUseList.push_back(container.get());
        owned_.push_back(std::move(container));
    }

    std::deque<ObjectPoolContainer<T>*> UnUseList;  // idle, oldest first
    std::map<T, ObjectPoolContainer<T>*> UserDict;  // handed-out item -> its container
    std::function<T()> _returnT;
    std::vector<std::unique_ptr<ObjectPoolContainer<T>>> owned_;
};

}  // namespace MorvaneTemp
