// The process's one JVM for the JNI bridge: loading libjvm, starting or joining the VM, attaching
// threads, the reflection handles, text in both directions and the messages that Java sends.
#include "engine/java/jni_runtime.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/java/jni_java_bridge.h"
#include "engine/java/utf16.h"
#include "engine/scene/log.h"

namespace marrow::jni {
namespace {

// Keeps the process's single JVM and the state that all bridges share in one Process object.
// StartVm adopts a running VM or creates one, and from then on Env hands any thread its JNI
// environment, attaching it if needed. LookUpReflection and RegisterMessages take such an
// environment, so they come after the start. In the other direction, Java's native send lands in
// SendFromJava, which posts to the newest bridge. The remaining helpers govern how long references
// live: LocalFrame bounds local ones, while Hold and JniReference own global ones.
constexpr const char* kMessagesClass = "marrow/bridge/GameMessages";

using CreateVmFunction = jint (*)(JavaVM**, void**, void*);
using CreatedVmsFunction = jint (*)(JavaVM**, jsize, jsize*);

// Stands in for vfprintf inside the JVM and so returns the full formatted length, even when the
// text is cut to the buffer.
jint JNICALL VmOutput(FILE* stream, const char* format, va_list args) {
    char text[2048];
    const int length = std::vsnprintf(text, sizeof text, format, args);
    if (length < 0) return length;
    const auto& output = TheProcess().vmOutput;
    if (output) {
        // vsnprintf reports the length it would have needed: for a text of 3000 bytes the buffer
        // holds 2047, and the view must end there.
        output(
            std::string_view(text, std::min<std::size_t>(static_cast<std::size_t>(length), sizeof text - 1)));
    } else {
        std::fputs(text, stream);
    }
    return length;
}

// Detaches, at thread exit, a thread that the bridge attached to the VM.
struct AttachedThread {
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm != nullptr) vm->DetachCurrentThread();
    }
};

// Runs on the Java thread that called send. The texts are converted before the lock is taken, and
// a null string arrives as an empty one. Holding the lock during PostMessage keeps the receiving
// bridge from being destroyed meanwhile; without any bridge the message is dropped.
void JNICALL SendFromJava(JNIEnv* env, jclass, jstring object, jstring method, jstring argument) {
    JavaMessage message{ToUtf8(env, object), ToUtf8(env, method), ToUtf8(env, argument)};
    Process& process = TheProcess();
    const std::lock_guard lock(process.receiverMutex);
    if (!process.receivers.empty()) process.receivers.back()->PostMessage(std::move(message));
}

std::string LibjvmPath(const JniOptions& options) {
    // A path from the options is taken unchecked, so a wrong one fails in dlopen and does not fall
    // back to another JVM.
    if (!options.libjvm.empty()) return options.libjvm;
    if (const char* home = std::getenv("JAVA_HOME"); home != nullptr && *home != '\0') {
        std::filesystem::path path = std::filesystem::path(home) / "lib" / "server" / "libjvm.so";
        // With an error code, a path that cannot be examined counts as absent and does not throw.
        std::error_code error;
        if (std::filesystem::exists(path, error)) return path.string();
    }
    return MARROW_LIBJVM;
}

}  // namespace

Process& TheProcess() {
    static Process* process = new Process;  // never destroyed: JVM threads may still use it at exit
    return *process;
}

// An environment belongs to one thread, so it is asked for anew in each call and must not be
// handed to another thread.
JNIEnv* Env() {
    JavaVM* vm = TheProcess().vm;
    if (vm == nullptr) return nullptr;
    void* env = nullptr;
    const jint status = vm->GetEnv(&env, kJniVersion);
    if (status == JNI_OK) return static_cast<JNIEnv*>(env);
    if (status != JNI_EDETACHED) return nullptr;
    // As a daemon, the thread is not one that the JVM waits for when it shuts down.
    if (vm->AttachCurrentThreadAsDaemon(&env, nullptr) != JNI_OK) return nullptr;
    // Reached only by threads attached just above, so threads that Java made, or that were
    // attached elsewhere, are never detached by the bridge.
    thread_local AttachedThread attached;
    attached.vm = vm;
    return static_cast<JNIEnv*>(env);
}

// Must follow directly after a call that may throw, as most JNI functions may not be called with
// an exception pending. The exception is discarded, so its details are gone for the caller's log
// line.
bool Thrown(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

LocalFrame::LocalFrame(JNIEnv* env, jint capacity) : env_(env) {
    ok_ = env_->PushLocalFrame(capacity) == 0;
    // A failed push leaves an OutOfMemoryError pending. With ok_ false, the destructor pops
    // nothing; otherwise it would release the frame of an outer scope.
    if (!ok_) env_->ExceptionClear();
}

LocalFrame::~LocalFrame() {
    // Passing nullptr carries no reference out, so an object that must outlive the scope needs a
    // global reference before this point.
    if (ok_) env_->PopLocalFrame(nullptr);
}

// Copies the UTF-16 units and avoids JNI's own UTF functions, whose modified UTF-8 writes a
// character beyond U+FFFF as six bytes and U+0000 as two.
std::string ToUtf8(JNIEnv* env, jstring text) {
    if (text == nullptr) return {};
    const jsize length = env->GetStringLength(text);
    std::u16string units(static_cast<std::size_t>(length), u'\0');
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    return Utf16ToUtf8(units);
}

// Returns a local reference of the current frame. The length is passed along, so zero characters
// within the text do not end it.
jstring ToJava(JNIEnv* env, std::string_view text) {
    const std::u16string units = Utf8ToUtf16(text);
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

// The caller owns the result. A failed search leaves a Java exception pending, which is cleared
// here so that a missing class is an ordinary nullptr.
jclass GlobalClass(JNIEnv* env, const char* name) {
    jclass local = env->FindClass(name);
    if (local == nullptr) {
        env->ExceptionClear();
        return nullptr;
    }
    auto global = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    return global;
}

bool LookUpReflection(JNIEnv* env, Reflection& r) {
    r.classClass = GlobalClass(env, "java/lang/Class");
    r.stringClass = GlobalClass(env, "java/lang/String");
    jclass method = env->FindClass("java/lang/reflect/Method");
    jclass executable = env->FindClass("java/lang/reflect/Executable");
    jclass field = env->FindClass("java/lang/reflect/Field");
    if (r.classClass == nullptr || r.stringClass == nullptr || method == nullptr || executable == nullptr ||
        field == nullptr) {
        env->ExceptionClear();
        return false;
    }
    r.getMethods = env->GetMethodID(r.classClass, "getMethods", "()[Ljava/lang/reflect/Method;");
    r.getConstructors =
        env->GetMethodID(r.classClass, "getConstructors", "()[Ljava/lang/reflect/Constructor;");
    r.getField = env->GetMethodID(r.classClass, "getField", "(Ljava/lang/String;)Ljava/lang/reflect/Field;");
    r.getName = env->GetMethodID(r.classClass, "getName", "()Ljava/lang/String;");
    r.getClassModifiers = env->GetMethodID(r.classClass, "getModifiers", "()I");
    r.methodName = env->GetMethodID(method, "getName", "()Ljava/lang/String;");
    r.methodReturnType = env->GetMethodID(method, "getReturnType", "()Ljava/lang/Class;");
    r.methodModifiers = env->GetMethodID(method, "getModifiers", "()I");
    // Taken from Executable, the base of Method and Constructor, so that Choose can use one ID for
    // both.
    r.parameterTypes = env->GetMethodID(executable, "getParameterTypes", "()[Ljava/lang/Class;");
    r.fieldType = env->GetMethodID(field, "getType", "()Ljava/lang/Class;");
    r.fieldModifiers = env->GetMethodID(field, "getModifiers", "()I");
    if (Thrown(env)) return false;
    static constexpr std::pair<Kind, const char*> kBoxes[] = {
        {Kind::Void, "java/lang/Void"},     {Kind::Boolean, "java/lang/Boolean"},
        {Kind::Byte, "java/lang/Byte"},     {Kind::Char, "java/lang/Character"},
        {Kind::Short, "java/lang/Short"},   {Kind::Int, "java/lang/Integer"},
        {Kind::Long, "java/lang/Long"},     {Kind::Float, "java/lang/Float"},
        {Kind::Double, "java/lang/Double"},
    };
    for (const auto& [kind, box] : kBoxes) {
        jclass boxClass = env->FindClass(box);
        if (boxClass == nullptr) {
            env->ExceptionClear();
            return false;
        }
        jfieldID typeField = env->GetStaticFieldID(boxClass, "TYPE", "Ljava/lang/Class;");
        if (typeField == nullptr) {
            env->ExceptionClear();
            return false;
        }
        // FindClass cannot find primitive types, but the box classes hold them in TYPE:
        // Integer.TYPE is int.class, stored at index 5, the value of Kind::Int.
        jobject type = env->GetStaticObjectField(boxClass, typeField);
        r.primitive[static_cast<int>(kind)] = static_cast<jclass>(env->NewGlobalRef(type));
        env->DeleteLocalRef(type);
        env->DeleteLocalRef(boxClass);
    }
    // The method IDs stay valid without these references, since the JVM does not unload its core
    // classes.
    env->DeleteLocalRef(method);
    env->DeleteLocalRef(executable);
    env->DeleteLocalRef(field);
    return true;
}

// The caller must hold the process mutex, as Create does, because vm is tested and set without a
// lock here.
bool StartVm(const JniOptions& options) {
    Process& process = TheProcess();
    if (process.vm != nullptr) return true;
    const std::string libjvm = LibjvmPath(options);
    void* library = dlopen(libjvm.c_str(), RTLD_NOW | RTLD_GLOBAL);
    if (library == nullptr) {
        LogError("Java bridge: cannot load {}", libjvm);
        return false;
    }
    auto createdVms = reinterpret_cast<CreatedVmsFunction>(dlsym(library, "JNI_GetCreatedJavaVMs"));
    auto createVm = reinterpret_cast<CreateVmFunction>(dlsym(library, "JNI_CreateJavaVM"));
    if (createdVms == nullptr || createVm == nullptr) {
        LogError("Java bridge: {} is no JVM", libjvm);
        return false;
    }
    JavaVM* vm = nullptr;
    jsize count = 0;
    // JNI allows one VM in a process, so one that other code has already started is adopted.
    if (createdVms(&vm, 1, &count) == JNI_OK && count > 0) {
        process.vm = vm;
        return true;
    }

    std::string classPath = "-Djava.class.path=" + std::string(JniJavaBridge::BridgeClasses());
    // Entries follow the bridge's own folder, which is thus searched first: with folder /b and
    // entries x.jar and y, the path is /b:x.jar:y.
    for (const std::string& entry : options.classPath) classPath += ":" + entry;
    std::vector<std::string> texts{classPath};
    texts.insert(texts.end(), options.vmOptions.begin(), options.vmOptions.end());
    std::vector<JavaVMOption> vmOptions;
    vmOptions.reserve(texts.size());
    // The options point into the strings of texts, which must stay unchanged and alive until
    // createVm returns.
    for (std::string& text : texts) vmOptions.push_back({text.data(), nullptr});
    // Set before the VM is created, because the JVM may already print while it starts.
    process.vmOutput = options.vmOutput;
    std::string hook = "vfprintf";
    vmOptions.push_back({hook.data(), reinterpret_cast<void*>(&VmOutput)});

    JavaVMInitArgs args{};
    args.version = kJniVersion;
    args.nOptions = static_cast<jint>(vmOptions.size());
    args.options = vmOptions.data();
    // An option that the JVM does not know makes the start fail and is not silently skipped.
    args.ignoreUnrecognized = JNI_FALSE;
    void* env = nullptr;
    // This also attaches the calling thread, so Env finds it attached and sets up no detaching for
    // it.
    const jint status = createVm(&vm, &env, &args);
    if (status != JNI_OK) {
        LogError("Java bridge: the JVM did not start (error {})", status);
        return false;
    }
    // Set only on success, so after a failure Env keeps returning nullptr and the next bridge goes
    // through the start again.
    process.vm = vm;
    return true;
}

void RegisterMessages(JNIEnv* env) {
    Process& process = TheProcess();
    if (process.messagesRegistered) return;
    LocalFrame frame(env);
    jclass messages = env->FindClass(kMessagesClass);
    // The signature, three strings and no result, must agree with the parameters of SendFromJava
    // after the environment and the class.
    static const JNINativeMethod kSend{
        const_cast<char*>("send"),
        const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
        reinterpret_cast<void*>(&SendFromJava)};
    if (messages == nullptr || env->RegisterNatives(messages, &kSend, 1) != JNI_OK) {
        // Covers a missing class as well as a class without a matching native method. The flag
        // stays false, so the next bridge tries again, and this one still works for calls into
        // Java.
        env->ExceptionClear();
        LogWarning("Java bridge: no class marrow.bridge.GameMessages; Java cannot send messages");
    } else {
        process.messagesRegistered = true;
    }
}

// The last copy may go on any thread, which Env then attaches; global references may be deleted
// from any of them.
JniReference::~JniReference() {
    if (JNIEnv* env = Env()) env->DeleteGlobalRef(global_);
}

// The local reference stays the caller's, and null becomes an empty JavaObject without a
// reference.
JavaObject Hold(JNIEnv* env, jobject local) {
    if (local == nullptr) return {};
    return JavaObject(std::make_shared<const JniReference>(env->NewGlobalRef(local)));
}

// Gives nullptr both for an empty object and for a reference that is not a JniReference. The
// result is borrowed and valid only while some copy of the JavaObject lives.
jobject Unwrap(const JavaObject& object) {
    const auto* reference = dynamic_cast<const JniReference*>(object.reference());
    return reference != nullptr ? reference->get() : nullptr;
}

// The names stand in the order of Kind, so a new kind needs its name at the same position:
// Kind::Int is 5 and gives "int".
std::string_view KindName(Kind kind) {
    static constexpr std::string_view kNames[] = {"void", "boolean", "byte",  "char",   "short",
                                                  "int",  "long",    "float", "double", "Object"};
    return kNames[static_cast<int>(kind)];
}

}  // namespace marrow::jni
