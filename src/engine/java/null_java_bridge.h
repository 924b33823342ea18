// A Java bridge with no Java behind it, for hosts without a JVM (the desktop).
//
// Every call gives the empty answer. The first call logs once that there is no Java; later calls
// log nothing. Messages posted to it are delivered as with any bridge.
#pragma once

#include "engine/java/java_bridge.h"

namespace marrow {

class NullJavaBridge final : public JavaBridge {
public:
    bool hasJava() const override { return false; }

    JavaValue InvokeStatic(std::string_view className, std::string_view method,
                           std::span<const JavaValue> args, JavaType result) override;
    JavaValue Invoke(const JavaObject& target, std::string_view method, std::span<const JavaValue> args,
                     JavaType result) override;
    JavaObject Construct(std::string_view className, std::span<const JavaValue> args) override;
    JavaValue ReadStatic(std::string_view className, std::string_view field, JavaType result) override;

private:
    void NoteFirstCall();

    bool told_ = false;
};

}  // namespace marrow
