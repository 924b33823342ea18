// The interface of a pool of reusable items (see object_pool.h).
#pragma once

namespace Morvane {

template <class T>
class IObjectPool {
public:
    virtual ~IObjectPool() = default;
    // Items the pool has made.
    virtual int Count() const = 0;
    // Items handed out and not yet taken back.
    virtual int CountUsedItems() const = 0;
    virtual T Get() = 0;
    virtual void Reclaim(T instance) = 0;
};

}  // namespace Morvane
