// One item of a clean-up pool (see temp_object_pool.h) and whether it is handed out.
#pragma once

namespace MorvaneTemp {

template <class T>
class ObjectPoolContainer {
public:
    const T& Item() const { return _item; }
    void SetItem(T value) { _item = value; }
    bool Used() const { return used_; }

    void Consume() { used_ = true; }
    void Release() { used_ = false; }

private:
    T _item{};
    bool used_ = false;
};

}  // namespace MorvaneTemp
