// The Java bridge over JNI, with a Java VM inside this process.
//
// A process has one JVM: the first bridge loads libjvm and starts it with the options given, and
// later bridges share it (their VM options and class path are then ignored); it is never shut
// down. The bridge registers the native method of marrow.bridge.GameMessages, so Java code on
// any thread can send messages to scene objects; the newest live bridge receives them.
//
// Methods are found by reflection among the public methods of the class (inherited ones too), by
// name and by the C++ arguments, and are cached. Text crosses as UTF-16 in both directions.
// This header needs no JNI header: the game may name the class without knowing of JNI.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/java/java_bridge.h"

namespace marrow {

struct JniOptions {
    // Jars and class folders beyond the bridge's own classes, which are always on the class path.
    std::vector<std::string> classPath;
    // Further JVM options, such as "-Xcheck:jni" or "-Xss2m".
    std::vector<std::string> vmOptions;
    // libjvm to load; empty: $JAVA_HOME/lib/server/libjvm.so, else the one found at build time.
    std::string libjvm;
    // Receives each piece of text that the JVM itself prints (such as the warnings of
    // -Xcheck:jni), from any thread; empty: standard error.
    std::function<void(std::string_view)> vmOutput;
};

class JniJavaBridge final : public JavaBridge {
public:
    // Starts or joins the process's JVM; nullptr, after logging why, when it cannot be had.
    static std::unique_ptr<JniJavaBridge> Create(const JniOptions& options = {});
    // The class folder of the bridge's own Java classes (marrow.bridge.GameMessages), as
    // built; a host that packs its own class path includes it.
    static std::string_view BridgeClasses();

    ~JniJavaBridge() override;

    bool hasJava() const override { return true; }
    JavaValue InvokeStatic(std::string_view className, std::string_view method,
                           std::span<const JavaValue> args, JavaType result) override;
    JavaValue Invoke(const JavaObject& target, std::string_view method, std::span<const JavaValue> args,
                     JavaType result) override;
    JavaObject Construct(std::string_view className, std::span<const JavaValue> args) override;
    JavaValue ReadStatic(std::string_view className, std::string_view field, JavaType result) override;

private:
    struct State;
    explicit JniJavaBridge(std::unique_ptr<State> state);

    std::unique_ptr<State> state_;
};

}  // namespace marrow
