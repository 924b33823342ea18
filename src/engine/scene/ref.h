// Weak references to scene objects and components.
//
// A scene owns its objects and an object owns its components and children. Everything else holds a
// Ref<T>, which reads as none from the moment its target is destroyed. Using a dead or empty Ref with
// -> or * throws DeadReference, which names what was asked for: a clear error, never a dangling pointer.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace marrow {

class DeadReference : public std::logic_error {
public:
    explicit DeadReference(const std::string& what) : std::logic_error(what) {}
};

// Base of everything a Ref can point at: carries the token whose expiry marks destruction.
class Living {
public:
    Living() = default;
    Living(const Living&) = delete;
    Living& operator=(const Living&) = delete;
    virtual ~Living() = default;

    bool alive() const { return token_ != nullptr; }

protected:
    // Called when the target is destroyed; every Ref to it reads as none from now on.
    void Expire() { token_.reset(); }

private:
    template <class T>
    friend class Ref;
    std::shared_ptr<const char> token_ = std::make_shared<const char>(0);
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): Ref reads like a pointer
    Ref(T* target) {        // NOLINT(google-explicit-constructor)
        if (target != nullptr && target->token_) {
            target_ = target;
            token_ = target->token_;
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}  // NOLINT(google-explicit-constructor)

    // The target, or nullptr once it is destroyed.
    T* get() const { return token_.expired() ? nullptr : target_; }
    explicit operator bool() const { return get() != nullptr; }

    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = get();
        if (target == nullptr) {
            throw DeadReference(target_ == nullptr ? "use of an empty reference"
                                                   : "use of a reference to a destroyed object");
        }
        return *target;
    }

    void reset() { *this = Ref(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T* target_ = nullptr;
    std::weak_ptr<const char> token_;
};

// A Ref to a subtype, or an empty Ref when the target is not one.
template <class U, class T>
Ref<U> RefCast(const Ref<T>& ref) {
    return Ref<U>(dynamic_cast<U*>(ref.get()));
}

}  // namespace marrow
