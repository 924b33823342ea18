// A pool that makes items with a factory and hands them out in rotation.
//
// Get() searches from just after the last item handed out, so items are reused in turn; when all
// are out it makes one more. The pool never destroys an item: what it made stays its own.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/scene/log.h"
#include "game/core/i_object_pool.h"
#include "game/core/object_pool_container.h"
#include "game/core/pool_item_text.h"

namespace Morvane {

template <class T>
class ObjectPool : public IObjectPool<T> {
public:
    // Makes initialSize items at once.
    ObjectPool(std::function<T()> factory, int initialSize) : factoryFunc(std::move(factory)) {
        list.reserve(static_cast<std::size_t>(initialSize > 0 ? initialSize : 0));
        Warm(initialSize);
    }

    void Warm(int capacity) {
        for (int i = 0; i < capacity; ++i) CreateConatiner();
    }

    int Count() const override { return static_cast<int>(list.size()); }
    int CountUsedItems() const override { return static_cast<int>(lookup.size()); }

    T Get() override {
        ObjectPoolContainer<T>* container = nullptr;
        // The cursor moves before each probe, so a fresh pool of two or more hands out index 1 first.
        for (int i = 0; i < Count(); ++i) {
            ++lastIndex;
            if (lastIndex > Count() - 1) lastIndex = 0;
            if (list[static_cast<std::size_t>(lastIndex)]->Used()) continue;
            container = list[static_cast<std::size_t>(lastIndex)].get();
            break;
        }
        if (container == nullptr) container = &CreateConatiner();
        container->Consume();
        lookup[container->Item()] = container;
        return container->Item();
    }

    void Reclaim(T item) override {
        const auto it = lookup.find(item);
        if (it == lookup.end()) {
            marrow::LogWarning("This object pool does not contain the item provided: {}", PoolItemText(item));
            return;
        }
        it->second->Release();
        lookup.erase(it);
    }

    // Every item made, in creation order (for the owner's bookkeeping).
    const std::vector<std::unique_ptr<ObjectPoolContainer<T>>>& containers() const { return list; }

private:
    ObjectPoolContainer<T>& CreateConatiner() {
        auto container = std::make_unique<ObjectPoolContainer<T>>();
        container->SetItem(factoryFunc());
        list.push_back(std::move(container));
        return *list.back();
    }

    std::vector<std::unique_ptr<ObjectPoolContainer<T>>> list;  // owned; addresses stay put
    std::map<T, ObjectPoolContainer<T>*> lookup;                // handed-out item -> its container
    std::function<T()> factoryFunc;
    int lastIndex = 0;
};

}  // namespace Morvane
