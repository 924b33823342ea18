// The JNI side of the Java bridge, used by all of its source files (jni_runtime.cpp: the process's one
// JVM; jni_values.cpp: arguments, calls and answers). Only the JNI bridge includes it: it needs the
// JNI header.
#pragma once

#include <jni.h>

#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/java/java_bridge.h"

namespace marrow {

struct JniOptions;

namespace jni {

constexpr jint kJniVersion = JNI_VERSION_1_8;
// Local references one step of a call may hold at once (arguments, reflection objects).
constexpr jint kLocalFrameSize = 32;
// java.lang.reflect.Modifier
constexpr jint kModifierStatic = 0x0008;
constexpr jint kModifierInterface = 0x0200;
constexpr jint kModifierAbstract = 0x0400;

// The kinds of Java type, as a parameter, result or field.
enum class Kind { Void, Boolean, Byte, Char, Short, Int, Long, Float, Double, Reference };

// Reflection handles, looked up once for the life of the JVM.
struct Reflection {
    jclass classClass = nullptr, stringClass = nullptr;
    jmethodID getMethods = nullptr, getConstructors = nullptr, getField = nullptr, getName = nullptr,
              getClassModifiers = nullptr;
    jmethodID methodName = nullptr, methodReturnType = nullptr, methodModifiers = nullptr,
              parameterTypes = nullptr;
    jmethodID fieldType = nullptr, fieldModifiers = nullptr;
    // The primitive classes (int.class ...), by Kind; Reference has none.
    jclass primitive[static_cast<int>(Kind::Reference)] = {};
};

struct Process {
    std::mutex mutex;  // guards the start of the VM
    JavaVM* vm = nullptr;
    Reflection reflection;
    bool messagesRegistered = false;
    std::function<void(std::string_view)> vmOutput;

    // The live bridges, oldest first: the newest receives the messages from Java. Guarded, since a
    // bridge may go while Java sends.
    std::mutex receiverMutex;
    std::vector<JavaBridge*> receivers;
};

Process& TheProcess();

// The calling thread's JNI environment, attaching the thread when it is new to the VM; nullptr
// without a VM.
JNIEnv* Env();
// Clears a pending Java exception; true when there was one.
bool Thrown(JNIEnv* env);

// Local references made inside a scope are released when it ends.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env, jint capacity = kLocalFrameSize);
    ~LocalFrame();
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    JNIEnv* env_;
    bool ok_;
};

std::string ToUtf8(JNIEnv* env, jstring text);
jstring ToJava(JNIEnv* env, std::string_view text);
// A global reference to the class of that internal name ("java/lang/String"), or nullptr.
jclass GlobalClass(JNIEnv* env, const char* name);
bool LookUpReflection(JNIEnv* env, Reflection& r);
// Starts the VM, or finds the one already running; false after logging why not.
bool StartVm(const JniOptions& options);
// Lets Java send messages to scene objects (once a process); warns when the class is missing.
void RegisterMessages(JNIEnv* env);

// The reference of a JavaObject: a global reference, released with the last copy.
class JniReference final : public JavaReference {
public:
    explicit JniReference(jobject global) : global_(global) {}
    ~JniReference() override;
    JniReference(const JniReference&) = delete;
    JniReference& operator=(const JniReference&) = delete;
    jobject get() const { return global_; }

private:
    jobject global_;
};

JavaObject Hold(JNIEnv* env, jobject local);
jobject Unwrap(const JavaObject& object);
std::string_view KindName(Kind kind);

// --- values (jni_values.cpp) ---

Kind KindOf(JNIEnv* env, jclass type);
std::string ClassName(JNIEnv* env, jclass cls);
// The C++ argument types, for messages.
std::string ArgumentTypes(std::span<const JavaValue> args);
// Builds the JNI arguments; strings become local references of the current frame.
std::vector<jvalue> Arguments(JNIEnv* env, std::span<const JavaValue> args);
// Turns what Java answered into the type the caller asked for; nullopt when it cannot be.
std::optional<JavaValue> Answer(JNIEnv* env, Kind kind, const jvalue& raw, JavaType want);
jvalue CallStatic(JNIEnv* env, jclass cls, jmethodID method, Kind result, const jvalue* args);
jvalue CallInstance(JNIEnv* env, jobject object, jmethodID method, Kind result, const jvalue* args);
jvalue GetStatic(JNIEnv* env, jclass cls, jfieldID field, Kind type);
// The result of a finished call, or the empty answer after logging why there is none.
JavaValue Finish(JNIEnv* env, Kind kind, const jvalue& raw, JavaType want, std::string_view owner,
                 std::string_view member);

}  // namespace jni
}  // namespace marrow
