// The event bus: a static, string-keyed publish and subscribe channel between the game's parts.
//
// A listener registers a handler under an event name; a broadcast with that name calls every handler
// registered under it at once, in the order of registration. All handlers of a name share one
// signature: their argument types (0 to 3) and result type. Adding, removing or broadcasting with
// another signature is an error, and so is removing from a name that has no entry. A broadcast calls
// a snapshot of the list, so handlers added or removed by a handler take effect from the next one.
//
//   Messenger::AddListener(GameEvent::ADD_STEP, Bind(this, &BattleMgr::AddStep));     // void(int)
//   Messenger::Broadcast(GameEvent::ADD_STEP, 3);
//
// A handler is a method bound to its target; two handlers are equal when target and method are.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

enum class MessengerMode { DONT_REQUIRE_LISTENER = 0, REQUIRE_LISTENER = 1 };

namespace messenger_detail {
// Texts are passed as std::string whatever the caller writes; other arguments as their plain type.
template <class T>
using Arg = std::conditional_t<std::is_convertible_v<T, std::string_view> &&
                                   !std::is_same_v<std::decay_t<T>, std::nullptr_t>,
                               std::string, std::decay_t<T>>;
std::string TypeName(const std::type_info& type);
}  // namespace messenger_detail

template <class Signature>
class Callback;

// A handler: a callable with the identity of its target and method.
template <class R, class... Args>
class Callback<R(Args...)> {
public:
    template <class T, class M>
    Callback(T* target, M T::*method) : target_(target) {
        static_assert(sizeof(method) <= sizeof(methodKey_), "method pointer too large");
        std::memcpy(methodKey_.data(), &method, sizeof(method));
        call_ = [target, method](Args... args) -> R { return (target->*method)(args...); };
    }
    // A free function; its address is its identity.
    explicit Callback(R (*function)(Args...))
        : target_(reinterpret_cast<const void*>(function)), call_(function) {}

    R operator()(Args... args) const { return call_(args...); }
    friend bool operator==(const Callback& a, const Callback& b) {
        return a.target_ == b.target_ && a.methodKey_ == b.methodKey_;
    }

private:
    const void* target_;
    std::array<unsigned char, 16> methodKey_{};
    std::function<R(Args...)> call_;
};

// Binds a method to its target as a handler: Bind(this, &BattleMgr::AddStep).
template <class T, class R, class... P>
Callback<R(messenger_detail::Arg<P>...)> Bind(T* target, R (T::*method)(P...)) {
    return Callback<R(messenger_detail::Arg<P>...)>(target, method);
}

class MessengerInternal {
public:
    class BroadcastException : public std::runtime_error {
    public:
        explicit BroadcastException(const std::string& message) : std::runtime_error(message) {}
    };
    class ListenerException : public std::runtime_error {
    public:
        explicit ListenerException(const std::string& message) : std::runtime_error(message) {}
    };

    // One name's handlers (internal to the bus).
    struct Entry {
        std::string name;
        std::type_index signature = typeid(void);
        std::string signatureName;
        std::shared_ptr<void> handlers;  // std::vector<Callback<signature>>
        std::size_t count = 0;           // handlers in the list
    };

    static constexpr MessengerMode DEFAULT_MODE = MessengerMode::DONT_REQUIRE_LISTENER;

    template <class Sig>
    static void AddListener(std::string_view eventType, Callback<Sig> handler) {
        Entry& entry = OnListenerAdding(eventType, typeid(Sig));
        if (!entry.handlers) entry.handlers = std::make_shared<std::vector<Callback<Sig>>>();
        auto& list = List<Sig>(entry);
        list.push_back(std::move(handler));
        entry.count = list.size();
    }

    template <class Sig>
    static void RemoveListener(std::string_view eventType, const Callback<Sig>& handler) {
        Entry& entry = OnListenerRemoving(eventType, typeid(Sig));
        auto& list = List<Sig>(entry);
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            if (*it == handler) {
                list.erase(std::next(it).base());
                break;
            }
        }
        entry.count = list.size();
        OnListenerRemoved(eventType);
    }

    // A copy of the name's handlers, empty when the name has no entry.
    template <class Sig>
    static std::vector<Callback<Sig>> GetInvocationList(std::string_view eventType) {
        Entry* entry = Find(eventType);
        if (entry == nullptr) return {};
        if (entry->signature != std::type_index(typeid(Sig))) {
            throw CreateBroadcastSignatureException(eventType);
        }
        return List<Sig>(*entry);
    }

    static void OnBroadcasting(std::string_view eventType, MessengerMode mode);
    static BroadcastException CreateBroadcastSignatureException(std::string_view eventType);

    // For tests: whether a name has an entry, and forgetting every entry (a new game).
    static bool HasEntry(std::string_view eventType) { return Find(eventType) != nullptr; }
    static void Clear();

private:
    template <class Sig>
    static std::vector<Callback<Sig>>& List(Entry& entry) {
        return *std::static_pointer_cast<std::vector<Callback<Sig>>>(entry.handlers);
    }

    static Entry* Find(std::string_view eventType);
    static Entry& OnListenerAdding(std::string_view eventType, const std::type_info& signature);
    static Entry& OnListenerRemoving(std::string_view eventType, const std::type_info& signature);
    static void OnListenerRemoved(std::string_view eventType);
};

// The facade that the game uses: the same three operations for every signature.
class Messenger {
public:
    template <class Sig>
    static void AddListener(std::string_view eventType, Callback<Sig> handler) {
        MessengerInternal::AddListener(eventType, std::move(handler));
    }
    template <class Sig>
    static void RemoveListener(std::string_view eventType, const Callback<Sig>& handler) {
        MessengerInternal::RemoveListener(eventType, handler);
    }

    template <class... A>
    static void Broadcast(std::string_view eventType, A&&... args) {
        BroadcastIn<void(messenger_detail::Arg<A>...)>(eventType, MessengerInternal::DEFAULT_MODE,
                                                       std::forward<A>(args)...);
    }
    template <class... A>
    static void BroadcastWithMode(std::string_view eventType, MessengerMode mode, A&&... args) {
        BroadcastIn<void(messenger_detail::Arg<A>...)>(eventType, mode, std::forward<A>(args)...);
    }
    // Handlers that return a value: each result goes to returnCall, in order.
    template <class R, class... A>
    static void BroadcastReturning(std::string_view eventType, const std::function<void(R)>& returnCall,
                                   A&&... args) {
        BroadcastReturningWithMode<R>(eventType, MessengerInternal::DEFAULT_MODE, returnCall,
                                      std::forward<A>(args)...);
    }
    template <class R, class... A>
    static void BroadcastReturningWithMode(std::string_view eventType, MessengerMode mode,
                                           const std::function<void(R)>& returnCall, A&&... args) {
        MessengerInternal::OnBroadcasting(eventType, mode);
        for (const auto& handler :
             MessengerInternal::GetInvocationList<R(messenger_detail::Arg<A>...)>(eventType)) {
            returnCall(handler(args...));
        }
    }

private:
    template <class Sig, class... A>
    static void BroadcastIn(std::string_view eventType, MessengerMode mode, A&&... args) {
        MessengerInternal::OnBroadcasting(eventType, mode);
        for (const auto& handler : MessengerInternal::GetInvocationList<Sig>(eventType)) handler(args...);
    }
};
