// The Java bridge: how the engine and the game talk to the Java layer of an Android host.
//
// Calls go into Java by name: a static method of a class ("com.example.Host", "IsReady"), an
// instance method of a JavaObject, a constructor, or a static field. The Java method is chosen by
// its name and by the C++ arguments (see java_value.h for which C++ type matches which Java
// type); the C++ result type says what the caller expects back:
//
//   JavaBridge& java = JavaBridge::Current();
//   bool ready = java.CallStatic<bool>("com.example.Host", "IsReady");
//   JavaObject map = java.New("java.util.HashMap");
//   java.Call(map, "put", "level", "12");
//   java.CallStatic("com.example.Host", "Report", "level_end", map);
//
// Nothing here ever throws or ends the game because of Java. A missing class, method or field, a
// Java exception, or a result of another type than asked for, is logged with the class and member
// name only (never the arguments, which may carry personal data) and gives the empty answer:
// false, 0, "", a null JavaObject. Calls are synchronous and are made from the main thread.
//
// Java answers later by sending messages to named scene objects (an object name, a method name and
// one text argument), from any of its threads. They wait in the bridge's queue and are delivered on
// the main thread between frames through Engine::SendMessage with a std::string argument, in the
// order they were sent: by DeliverMessages(), which the frame loop calls, or by an early system
// that DeliverMessagesEachFrame() adds.
//
// Two implementations: JniJavaBridge runs a JVM in the process (Android, tests), NullJavaBridge
// has no Java at all (the desktop) and answers every call empty.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/java/java_message_queue.h"
#include "engine/java/java_value.h"

namespace marrow {

class Engine;

class JavaBridge {
public:
    JavaBridge();
    virtual ~JavaBridge();
    JavaBridge(const JavaBridge&) = delete;
    JavaBridge& operator=(const JavaBridge&) = delete;

    // The bridge the game uses: the one installed with SetCurrent, else a bridge without Java.
    static JavaBridge& Current();
    // Installs a bridge, which the caller keeps alive (nullptr: back to no Java). A bridge that is
    // destroyed while current uninstalls itself.
    static void SetCurrent(JavaBridge* bridge);

    // Whether a Java VM stands behind this bridge.
    virtual bool hasJava() const = 0;

    // The calls, with the result type spelled out: void, bool, std::int32_t (int), std::int64_t,
    // float, double, std::string or JavaObject.
    template <class R = void, class... Args>
    R CallStatic(std::string_view className, std::string_view method, Args&&... args);
    template <class R = void, class... Args>
    R Call(const JavaObject& target, std::string_view method, Args&&... args);
    template <class... Args>
    JavaObject New(std::string_view className, Args&&... args);
    template <class R>
    R GetStatic(std::string_view className, std::string_view field);

    // The same calls with the arguments as a list and the result type as a value; the answer is of
    // type `result`, or empty.
    virtual JavaValue InvokeStatic(std::string_view className, std::string_view method,
                                   std::span<const JavaValue> args, JavaType result) = 0;
    virtual JavaValue Invoke(const JavaObject& target, std::string_view method,
                             std::span<const JavaValue> args, JavaType result) = 0;
    virtual JavaObject Construct(std::string_view className, std::span<const JavaValue> args) = 0;
    virtual JavaValue ReadStatic(std::string_view className, std::string_view field, JavaType result) = 0;

    // Messages to scene objects. Post is thread-safe: Java's callbacks come through it, and a
    // stand-in for the host (such as a desktop ad simulation) may post as Java would.
    void PostMessage(JavaMessage message) { messages_.Post(std::move(message)); }
    std::vector<JavaMessage> TakeMessages() { return messages_.TakeAll(); }
    // Sends every message queued so far to its object on the current engine, in order; messages
    // that arrive meanwhile wait for the next call. Returns how many were sent.
    int DeliverMessages();
    // Adds an early system to the engine that delivers the queued messages each frame, until the
    // bridge or the engine goes.
    void DeliverMessagesEachFrame(Engine& engine);

protected:
    JavaMessageQueue& messageQueue() { return messages_; }

private:
    struct Delivery;

    JavaMessageQueue messages_;
    std::shared_ptr<Delivery> delivery_;
};

namespace detail {
template <class R>
R FromJava(const JavaValue& value) {
    if constexpr (!std::is_void_v<R>) return value.as<R>();
}
}  // namespace detail

template <class R, class... Args>
R JavaBridge::CallStatic(std::string_view className, std::string_view method, Args&&... args) {
    const std::array<JavaValue, sizeof...(Args)> list{JavaValue(std::forward<Args>(args))...};
    return detail::FromJava<R>(InvokeStatic(className, method, list, JavaTypeOf<R>::value));
}

template <class R, class... Args>
R JavaBridge::Call(const JavaObject& target, std::string_view method, Args&&... args) {
    const std::array<JavaValue, sizeof...(Args)> list{JavaValue(std::forward<Args>(args))...};
    return detail::FromJava<R>(Invoke(target, method, list, JavaTypeOf<R>::value));
}

template <class... Args>
JavaObject JavaBridge::New(std::string_view className, Args&&... args) {
    const std::array<JavaValue, sizeof...(Args)> list{JavaValue(std::forward<Args>(args))...};
    return Construct(className, list);
}

template <class R>
R JavaBridge::GetStatic(std::string_view className, std::string_view field) {
    return ReadStatic(className, field, JavaTypeOf<R>::value).template as<R>();
}

}  // namespace marrow
