// One item of a pool and whether it is handed out.
#pragma once

namespace Morvane {

template <class T>
class ObjectPoolContainer {
public:
    const T& Item() const { return item; }
    void SetItem(T value) { item = value; }
    bool Used() const { return used_; }

    void Consume() { used_ = true; }
    void Release() { used_ = false; }

private:
    T item{};
    bool used_ = false;
};

}  // namespace Morvane
