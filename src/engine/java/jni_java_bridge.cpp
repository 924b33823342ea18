#include "engine/java/jni_java_bridge.h"

#include <dlfcn.h>
#include <jni.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/java/utf16.h"
#include "engine/scene/log.h"

namespace marrow {
namespace {

constexpr jint kJniVersion = JNI_VERSION_1_8;
// Local references one step of a call may hold at once (arguments, reflection objects).
constexpr jint kLocalFrameSize = 32;
// java.lang.reflect.Modifier
constexpr jint kModifierStatic = 0x0008;
constexpr jint kModifierInterface = 0x0200;
constexpr jint kModifierAbstract = 0x0400;
constexpr const char* kMessagesClass = "com/morvane/bridge/GameMessages";

// The kinds of Java type, as a parameter, result or field.
enum class Kind { Void, Boolean, Byte, Char, Short, Int, Long, Float, Double, Reference };

// --- the process's one JVM ---

using CreateVmFunction = jint (*)(JavaVM**, void**, void*);
using CreatedVmsFunction = jint (*)(JavaVM**, jsize, jsize*);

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

Process& TheProcess() {
    static Process* process = new Process;  // never destroyed: JVM threads may still use it at exit
    return *process;
}

jint JNICALL VmOutput(FILE* stream, const char* format, va_list args) {
    char text[2048];
    const int length = std::vsnprintf(text, sizeof text, format, args);
    if (length < 0) return length;
    const auto& output = TheProcess().vmOutput;
    if (output) {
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

JNIEnv* Env() {
    JavaVM* vm = TheProcess().vm;
    if (vm == nullptr) return nullptr;
    void* env = nullptr;
    const jint status = vm->GetEnv(&env, kJniVersion);
    if (status == JNI_OK) return static_cast<JNIEnv*>(env);
    if (status != JNI_EDETACHED) return nullptr;
    if (vm->AttachCurrentThreadAsDaemon(&env, nullptr) != JNI_OK) return nullptr;
    thread_local AttachedThread attached;
    attached.vm = vm;
    return static_cast<JNIEnv*>(env);
}

// Clears a pending Java exception; true when there was one.
bool Thrown(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

// Local references made inside a scope are released when it ends.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env, jint capacity = kLocalFrameSize) : env_(env) {
        ok_ = env_->PushLocalFrame(capacity) == 0;
        if (!ok_) env_->ExceptionClear();
    }
    ~LocalFrame() {
        if (ok_) env_->PopLocalFrame(nullptr);
    }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    JNIEnv* env_;
    bool ok_;
};

std::string ToUtf8(JNIEnv* env, jstring text) {
    if (text == nullptr) return {};
    const jsize length = env->GetStringLength(text);
    std::u16string units(static_cast<std::size_t>(length), u'\0');
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    return Utf16ToUtf8(units);
}

jstring ToJava(JNIEnv* env, std::string_view text) {
    const std::u16string units = Utf8ToUtf16(text);
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

void JNICALL SendFromJava(JNIEnv* env, jclass, jstring object, jstring method, jstring argument) {
    JavaMessage message{ToUtf8(env, object), ToUtf8(env, method), ToUtf8(env, argument)};
    Process& process = TheProcess();
    const std::lock_guard lock(process.receiverMutex);
    if (!process.receivers.empty()) process.receivers.back()->PostMessage(std::move(message));
}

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
        jobject type = env->GetStaticObjectField(boxClass, typeField);
        r.primitive[static_cast<int>(kind)] = static_cast<jclass>(env->NewGlobalRef(type));
        env->DeleteLocalRef(type);
        env->DeleteLocalRef(boxClass);
    }
    env->DeleteLocalRef(method);
    env->DeleteLocalRef(executable);
    env->DeleteLocalRef(field);
    return true;
}

std::string LibjvmPath(const JniOptions& options) {
    if (!options.libjvm.empty()) return options.libjvm;
    if (const char* home = std::getenv("JAVA_HOME"); home != nullptr && *home != '\0') {
        std::filesystem::path path = std::filesystem::path(home) / "lib" / "server" / "libjvm.so";
        std::error_code error;
        if (std::filesystem::exists(path, error)) return path.string();
    }
    return MARROW_LIBJVM;
}

// Starts the VM, or finds the one already running; false after logging why not.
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
    if (createdVms(&vm, 1, &count) == JNI_OK && count > 0) {
        process.vm = vm;
        return true;
    }

    std::string classPath = "-Djava.class.path=" + std::string(JniJavaBridge::BridgeClasses());
    for (const std::string& entry : options.classPath) classPath += ":" + entry;
    std::vector<std::string> texts{classPath};
    texts.insert(texts.end(), options.vmOptions.begin(), options.vmOptions.end());
    std::vector<JavaVMOption> vmOptions;
    vmOptions.reserve(texts.size());
    for (std::string& text : texts) vmOptions.push_back({text.data(), nullptr});
    process.vmOutput = options.vmOutput;
    std::string hook = "vfprintf";
    vmOptions.push_back({hook.data(), reinterpret_cast<void*>(&VmOutput)});

    JavaVMInitArgs args{};
    args.version = kJniVersion;
    args.nOptions = static_cast<jint>(vmOptions.size());
    args.options = vmOptions.data();
    args.ignoreUnrecognized = JNI_FALSE;
    void* env = nullptr;
    const jint status = createVm(&vm, &env, &args);
    if (status != JNI_OK) {
        LogError("Java bridge: the JVM did not start (error {})", status);
        return false;
    }
    process.vm = vm;
    return true;
}

// --- the reference of a JavaObject ---

class JniReference final : public JavaReference {
public:
    explicit JniReference(jobject global) : global_(global) {}
    ~JniReference() override {
        if (JNIEnv* env = Env()) env->DeleteGlobalRef(global_);
    }
    jobject get() const { return global_; }

private:
    jobject global_;
};

JavaObject Hold(JNIEnv* env, jobject local) {
    if (local == nullptr) return {};
    return JavaObject(std::make_shared<const JniReference>(env->NewGlobalRef(local)));
}

jobject Unwrap(const JavaObject& object) {
    const auto* reference = dynamic_cast<const JniReference*>(object.reference());
    return reference != nullptr ? reference->get() : nullptr;
}

std::string_view KindName(Kind kind) {
    static constexpr std::string_view kNames[] = {"void", "boolean", "byte",  "char",   "short",
                                                  "int",  "long",    "float", "double", "Object"};
    return kNames[static_cast<int>(kind)];
}

}  // namespace

// --- the bridge ---

struct JniJavaBridge::State {
    // A method or constructor found for one shape of call.
    struct Target {
        jmethodID id = nullptr;
        Kind result = Kind::Void;
    };
    struct FieldTarget {
        jclass owner = nullptr;  // borrowed from classes
        jfieldID id = nullptr;
        Kind type = Kind::Void;
    };

    // Guards the caches; recursive because Java may call back into the bridge within a call.
    std::recursive_mutex mutex;
    std::unordered_map<std::string, jclass> classes;  // global references, by dotted name
    std::unordered_map<std::string, Target> targets;  // by call shape (see ShapeKey)
    std::unordered_map<std::string, FieldTarget> fields;

    ~State() {
        if (JNIEnv* env = Env()) {
            for (auto& [name, cls] : classes) env->DeleteGlobalRef(cls);
        }
    }

    const Reflection& reflection() const { return TheProcess().reflection; }

    Kind KindOf(JNIEnv* env, jclass type) const {
        for (int k = 0; k < static_cast<int>(Kind::Reference); ++k) {
            if (env->IsSameObject(type, reflection().primitive[k])) return static_cast<Kind>(k);
        }
        return Kind::Reference;
    }

    std::string ClassName(JNIEnv* env, jclass cls) const {
        LocalFrame frame(env);
        auto name = static_cast<jstring>(env->CallObjectMethod(cls, reflection().getName));
        if (Thrown(env)) return "?";
        return ToUtf8(env, name);
    }

    // The class of that dotted name, or nullptr after logging.
    jclass FindClass(JNIEnv* env, std::string_view name, std::string_view member) {
        const std::string key(name);
        if (auto it = classes.find(key); it != classes.end()) return it->second;
        std::string internal = key;
        for (char& c : internal) {
            if (c == '.') c = '/';
        }
        jclass cls = GlobalClass(env, internal.c_str());
        if (cls == nullptr) {
            LogError("Java: no class {} (for {})", name, member);
            return nullptr;
        }
        classes.emplace(key, cls);
        return cls;
    }

    // Whether one argument may be passed as a parameter of that type.
    bool Fits(JNIEnv* env, const JavaValue& arg, jclass param) const {
        const Kind kind = KindOf(env, param);
        switch (arg.type()) {
            case JavaType::Bool:
                return kind == Kind::Boolean;
            case JavaType::Int:
                return kind == Kind::Int;
            case JavaType::Long:
                return kind == Kind::Long;
            case JavaType::Float:
                return kind == Kind::Float;
            case JavaType::Double:
                return kind == Kind::Double;
            case JavaType::String:
                return kind == Kind::Reference && env->IsAssignableFrom(reflection().stringClass, param);
            case JavaType::Void:
            case JavaType::Object: {
                if (kind != Kind::Reference) return false;
                jobject object = Unwrap(arg.as<JavaObject>());
                if (object == nullptr) return true;
                jclass own = env->GetObjectClass(object);
                const bool fits = env->IsAssignableFrom(own, param);
                env->DeleteLocalRef(own);
                return fits;
            }
        }
        return false;
    }

    // A text that tells calls apart that may resolve to different overloads.
    std::string ShapeKey(JNIEnv* env, char what, std::string_view owner, std::string_view name,
                         std::span<const JavaValue> args) const {
        std::string key;
        key += what;
        key += owner;
        key += '.';
        key += name;
        key += '(';
        for (const JavaValue& arg : args) {
            key += JavaTypeName(arg.type());
            if (jobject object = Unwrap(arg.as<JavaObject>())) {
                jclass own = env->GetObjectClass(object);
                key += ':' + ClassName(env, own);
                env->DeleteLocalRef(own);
            }
            key += ',';
        }
        key += ')';
        return key;
    }

    // Picks, among reflected methods or constructors, the most specific one that the arguments fit.
    // Each candidate is given by its parameter types; returns the index of the winner or -1.
    int Choose(JNIEnv* env, jobjectArray candidates, std::span<const JavaValue> args,
               const std::function<bool(jobject)>& eligible) const {
        const jsize count = env->GetArrayLength(candidates);
        int best = -1;
        jobjectArray bestParams = nullptr;
        for (jsize i = 0; i < count; ++i) {
            jobject candidate = env->GetObjectArrayElement(candidates, i);
            bool keep = false;
            if (eligible(candidate)) {
                auto params =
                    static_cast<jobjectArray>(env->CallObjectMethod(candidate, reflection().parameterTypes));
                if (Thrown(env) || params == nullptr) {
                    env->DeleteLocalRef(candidate);
                    continue;
                }
                bool fits = env->GetArrayLength(params) == static_cast<jsize>(args.size());
                for (std::size_t a = 0; fits && a < args.size(); ++a) {
                    auto param =
                        static_cast<jclass>(env->GetObjectArrayElement(params, static_cast<jsize>(a)));
                    fits = Fits(env, args[a], param);
                    env->DeleteLocalRef(param);
                }
                if (fits && (best < 0 || MoreSpecific(env, params, bestParams))) {
                    if (bestParams != nullptr) env->DeleteLocalRef(bestParams);
                    bestParams = params;
                    best = static_cast<int>(i);
                    keep = true;
                }
                if (!keep) env->DeleteLocalRef(params);
            }
            env->DeleteLocalRef(candidate);
        }
        if (bestParams != nullptr) env->DeleteLocalRef(bestParams);
        return best;
    }

    // Whether every parameter of a may be passed where b takes one (a is the narrower overload).
    bool MoreSpecific(JNIEnv* env, jobjectArray a, jobjectArray b) const {
        const jsize count = env->GetArrayLength(a);
        bool narrower = false;
        for (jsize i = 0; i < count; ++i) {
            auto pa = static_cast<jclass>(env->GetObjectArrayElement(a, i));
            auto pb = static_cast<jclass>(env->GetObjectArrayElement(b, i));
            const bool same = env->IsSameObject(pa, pb);
            const bool fits = same || env->IsAssignableFrom(pa, pb);
            narrower = narrower || !same;
            env->DeleteLocalRef(pa);
            env->DeleteLocalRef(pb);
            if (!fits) return false;
        }
        return narrower;
    }

    std::optional<Target> FindMethod(JNIEnv* env, jclass cls, std::string_view owner, std::string_view name,
                                     bool wantStatic, std::span<const JavaValue> args) {
        std::string key = ShapeKey(env, wantStatic ? 'S' : 'I', owner, name, args);
        if (auto it = targets.find(key); it != targets.end()) return it->second;
        LocalFrame frame(env);
        auto methods = static_cast<jobjectArray>(env->CallObjectMethod(cls, reflection().getMethods));
        if (Thrown(env) || methods == nullptr) return std::nullopt;
        const int index = Choose(env, methods, args, [&](jobject method) {
            const jint modifiers = env->CallIntMethod(method, reflection().methodModifiers);
            if (Thrown(env) || ((modifiers & kModifierStatic) != 0) != wantStatic) return false;
            auto methodName = static_cast<jstring>(env->CallObjectMethod(method, reflection().methodName));
            if (Thrown(env)) return false;
            const bool same = ToUtf8(env, methodName) == name;
            env->DeleteLocalRef(methodName);
            return same;
        });
        if (index < 0) return std::nullopt;
        jobject method = env->GetObjectArrayElement(methods, index);
        auto returnType = static_cast<jclass>(env->CallObjectMethod(method, reflection().methodReturnType));
        if (Thrown(env)) return std::nullopt;
        Target target{env->FromReflectedMethod(method), KindOf(env, returnType)};
        targets.emplace(std::move(key), target);
        return target;
    }

    std::string ArgumentTypes(std::span<const JavaValue> args) const {
        std::string text;
        for (const JavaValue& arg : args) {
            if (!text.empty()) text += ", ";
            text += JavaTypeName(arg.type() == JavaType::Void ? JavaType::Object : arg.type());
        }
        return text;
    }

    // Builds the JNI arguments; strings become local references of the current frame.
    std::vector<jvalue> Arguments(JNIEnv* env, std::span<const JavaValue> args) const {
        std::vector<jvalue> values(args.size());
        for (std::size_t i = 0; i < args.size(); ++i) {
            const JavaValue& arg = args[i];
            switch (arg.type()) {
                case JavaType::Bool:
                    values[i].z = arg.as<bool>() ? JNI_TRUE : JNI_FALSE;
                    break;
                case JavaType::Int:
                    values[i].i = arg.as<std::int32_t>();
                    break;
                case JavaType::Long:
                    values[i].j = arg.as<std::int64_t>();
                    break;
                case JavaType::Float:
                    values[i].f = arg.as<float>();
                    break;
                case JavaType::Double:
                    values[i].d = arg.as<double>();
                    break;
                case JavaType::String:
                    values[i].l = ToJava(env, arg.as<std::string>());
                    break;
                case JavaType::Void:
                case JavaType::Object:
                    values[i].l = Unwrap(arg.as<JavaObject>());
                    break;
            }
        }
        return values;
    }

    // Turns what Java answered into the type the caller asked for; nullopt when it cannot be.
    std::optional<JavaValue> Answer(JNIEnv* env, Kind kind, const jvalue& raw, JavaType want) const {
        if (want == JavaType::Void) return JavaValue{};
        JavaValue value;
        switch (kind) {
            case Kind::Void:
                return std::nullopt;
            case Kind::Boolean:
                value = raw.z != JNI_FALSE;
                break;
            case Kind::Byte:
                value = static_cast<std::int32_t>(raw.b);
                break;
            case Kind::Char:
                value = static_cast<std::int32_t>(raw.c);
                break;
            case Kind::Short:
                value = static_cast<std::int32_t>(raw.s);
                break;
            case Kind::Int:
                value = static_cast<std::int32_t>(raw.i);
                break;
            case Kind::Long:
                value = static_cast<std::int64_t>(raw.j);
                break;
            case Kind::Float:
                value = raw.f;
                break;
            case Kind::Double:
                value = raw.d;
                break;
            case Kind::Reference:
                if (want == JavaType::Object) return JavaValue(Hold(env, raw.l));
                if (want != JavaType::String) return std::nullopt;
                if (raw.l == nullptr) return JavaValue(std::string());
                if (!env->IsInstanceOf(raw.l, reflection().stringClass)) return std::nullopt;
                return JavaValue(ToUtf8(env, static_cast<jstring>(raw.l)));
        }
        if (value.type() == want) return value;
        // Java's widening conversions of numbers.
        switch (value.type()) {
            case JavaType::Int:
                if (want == JavaType::Long)
                    return JavaValue(static_cast<std::int64_t>(value.as<std::int32_t>()));
                if (want == JavaType::Float) return JavaValue(static_cast<float>(value.as<std::int32_t>()));
                if (want == JavaType::Double) return JavaValue(static_cast<double>(value.as<std::int32_t>()));
                break;
            case JavaType::Long:
                if (want == JavaType::Float) return JavaValue(static_cast<float>(value.as<std::int64_t>()));
                if (want == JavaType::Double) return JavaValue(static_cast<double>(value.as<std::int64_t>()));
                break;
            case JavaType::Float:
                if (want == JavaType::Double) return JavaValue(static_cast<double>(value.as<float>()));
                break;
            default:
                break;
        }
        return std::nullopt;
    }

    jvalue CallStatic(JNIEnv* env, jclass cls, const Target& target, const jvalue* args) const {
        jvalue raw{};
        switch (target.result) {
            case Kind::Void:
                env->CallStaticVoidMethodA(cls, target.id, args);
                break;
            case Kind::Boolean:
                raw.z = env->CallStaticBooleanMethodA(cls, target.id, args);
                break;
            case Kind::Byte:
                raw.b = env->CallStaticByteMethodA(cls, target.id, args);
                break;
            case Kind::Char:
                raw.c = env->CallStaticCharMethodA(cls, target.id, args);
                break;
            case Kind::Short:
                raw.s = env->CallStaticShortMethodA(cls, target.id, args);
                break;
            case Kind::Int:
                raw.i = env->CallStaticIntMethodA(cls, target.id, args);
                break;
            case Kind::Long:
                raw.j = env->CallStaticLongMethodA(cls, target.id, args);
                break;
            case Kind::Float:
                raw.f = env->CallStaticFloatMethodA(cls, target.id, args);
                break;
            case Kind::Double:
                raw.d = env->CallStaticDoubleMethodA(cls, target.id, args);
                break;
            case Kind::Reference:
                raw.l = env->CallStaticObjectMethodA(cls, target.id, args);
                break;
        }
        return raw;
    }

    jvalue CallInstance(JNIEnv* env, jobject object, const Target& target, const jvalue* args) const {
        jvalue raw{};
        switch (target.result) {
            case Kind::Void:
                env->CallVoidMethodA(object, target.id, args);
                break;
            case Kind::Boolean:
                raw.z = env->CallBooleanMethodA(object, target.id, args);
                break;
            case Kind::Byte:
                raw.b = env->CallByteMethodA(object, target.id, args);
                break;
            case Kind::Char:
                raw.c = env->CallCharMethodA(object, target.id, args);
                break;
            case Kind::Short:
                raw.s = env->CallShortMethodA(object, target.id, args);
                break;
            case Kind::Int:
                raw.i = env->CallIntMethodA(object, target.id, args);
                break;
            case Kind::Long:
                raw.j = env->CallLongMethodA(object, target.id, args);
                break;
            case Kind::Float:
                raw.f = env->CallFloatMethodA(object, target.id, args);
                break;
            case Kind::Double:
                raw.d = env->CallDoubleMethodA(object, target.id, args);
                break;
            case Kind::Reference:
                raw.l = env->CallObjectMethodA(object, target.id, args);
                break;
        }
        return raw;
    }

    // The result of a finished call, or the empty answer after logging why there is none.
    JavaValue Finish(JNIEnv* env, Kind kind, const jvalue& raw, JavaType want, std::string_view owner,
                     std::string_view member) const {
        if (Thrown(env)) {
            LogError("Java: {}.{} threw an exception", owner, member);
            return JavaValue::Empty(want);
        }
        std::optional<JavaValue> answer = Answer(env, kind, raw, want);
        if (!answer) {
            std::string given(KindName(kind));
            if (kind == Kind::Reference) {
                LocalFrame frame(env);
                given = raw.l == nullptr ? "null" : ClassName(env, env->GetObjectClass(raw.l));
            }
            LogError("Java: {}.{} gives {}, not {}", owner, member, given, JavaTypeName(want));
            return JavaValue::Empty(want);
        }
        return *answer;
    }
};

std::string_view JniJavaBridge::BridgeClasses() {
    return MARROW_BRIDGE_CLASSES;
}

std::unique_ptr<JniJavaBridge> JniJavaBridge::Create(const JniOptions& options) {
    Process& process = TheProcess();
    const std::lock_guard lock(process.mutex);
    if (!StartVm(options)) return nullptr;
    JNIEnv* env = Env();
    if (env == nullptr) {
        LogError("Java bridge: this thread cannot join the JVM");
        return nullptr;
    }
    if (process.reflection.classClass == nullptr && !LookUpReflection(env, process.reflection)) {
        LogError("Java bridge: the JVM lacks its reflection classes");
        return nullptr;
    }
    if (!process.messagesRegistered) {
        LocalFrame frame(env);
        jclass messages = env->FindClass(kMessagesClass);
        static const JNINativeMethod kSend{
            const_cast<char*>("send"),
            const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
            reinterpret_cast<void*>(&SendFromJava)};
        if (messages == nullptr || env->RegisterNatives(messages, &kSend, 1) != JNI_OK) {
            env->ExceptionClear();
            LogWarning("Java bridge: no class com.morvane.bridge.GameMessages; Java cannot send messages");
        } else {
            process.messagesRegistered = true;
        }
    }
    std::unique_ptr<JniJavaBridge> bridge(new JniJavaBridge(std::make_unique<State>()));
    const std::lock_guard receiving(process.receiverMutex);
    process.receivers.push_back(bridge.get());
    return bridge;
}

JniJavaBridge::JniJavaBridge(std::unique_ptr<State> state) : state_(std::move(state)) {}

JniJavaBridge::~JniJavaBridge() {
    Process& process = TheProcess();
    const std::lock_guard receiving(process.receiverMutex);
    std::erase(process.receivers, this);
}

JavaValue JniJavaBridge::InvokeStatic(std::string_view className, std::string_view method,
                                      std::span<const JavaValue> args, JavaType result) {
    JNIEnv* env = Env();
    if (env == nullptr) return JavaValue::Empty(result);
    const std::lock_guard lock(state_->mutex);
    LocalFrame frame(env, kLocalFrameSize + static_cast<jint>(args.size()));
    jclass cls = state_->FindClass(env, className, method);
    if (cls == nullptr) return JavaValue::Empty(result);
    const auto target = state_->FindMethod(env, cls, className, method, true, args);
    if (!target) {
        LogError("Java: no static method {}.{}({})", className, method, state_->ArgumentTypes(args));
        return JavaValue::Empty(result);
    }
    const std::vector<jvalue> values = state_->Arguments(env, args);
    const jvalue raw = state_->CallStatic(env, cls, *target, values.data());
    return state_->Finish(env, target->result, raw, result, className, method);
}

JavaValue JniJavaBridge::Invoke(const JavaObject& target, std::string_view method,
                                std::span<const JavaValue> args, JavaType result) {
    JNIEnv* env = Env();
    if (env == nullptr) return JavaValue::Empty(result);
    jobject object = Unwrap(target);
    if (object == nullptr) {
        LogError("Java: {} called on null", method);
        return JavaValue::Empty(result);
    }
    const std::lock_guard lock(state_->mutex);
    LocalFrame frame(env, kLocalFrameSize + static_cast<jint>(args.size()));
    jclass cls = env->GetObjectClass(object);
    const std::string className = state_->ClassName(env, cls);
    const auto found = state_->FindMethod(env, cls, className, method, false, args);
    if (!found) {
        LogError("Java: no method {}.{}({})", className, method, state_->ArgumentTypes(args));
        return JavaValue::Empty(result);
    }
    const std::vector<jvalue> values = state_->Arguments(env, args);
    const jvalue raw = state_->CallInstance(env, object, *found, values.data());
    return state_->Finish(env, found->result, raw, result, className, method);
}

JavaObject JniJavaBridge::Construct(std::string_view className, std::span<const JavaValue> args) {
    JNIEnv* env = Env();
    if (env == nullptr) return {};
    const std::lock_guard lock(state_->mutex);
    LocalFrame frame(env, kLocalFrameSize + static_cast<jint>(args.size()));
    jclass cls = state_->FindClass(env, className, "<init>");
    if (cls == nullptr) return {};
    const Reflection& r = state_->reflection();
    const jint modifiers = env->CallIntMethod(cls, r.getClassModifiers);
    if (Thrown(env) || (modifiers & (kModifierAbstract | kModifierInterface)) != 0) {
        LogError("Java: {} cannot be constructed", className);
        return {};
    }
    std::string key = state_->ShapeKey(env, 'N', className, "<init>", args);
    State::Target target;
    if (auto it = state_->targets.find(key); it != state_->targets.end()) {
        target = it->second;
    } else {
        auto constructors = static_cast<jobjectArray>(env->CallObjectMethod(cls, r.getConstructors));
        const int index = Thrown(env) || constructors == nullptr
                              ? -1
                              : state_->Choose(env, constructors, args, [](jobject) { return true; });
        if (index < 0) {
            LogError("Java: no constructor {}({})", className, state_->ArgumentTypes(args));
            return {};
        }
        jobject constructor = env->GetObjectArrayElement(constructors, index);
        target = {env->FromReflectedMethod(constructor), Kind::Reference};
        state_->targets.emplace(std::move(key), target);
    }
    const std::vector<jvalue> values = state_->Arguments(env, args);
    jobject made = env->NewObjectA(cls, target.id, values.data());
    if (Thrown(env)) {
        LogError("Java: the constructor of {} threw an exception", className);
        return {};
    }
    return Hold(env, made);
}

JavaValue JniJavaBridge::ReadStatic(std::string_view className, std::string_view field, JavaType result) {
    JNIEnv* env = Env();
    if (env == nullptr) return JavaValue::Empty(result);
    const std::lock_guard lock(state_->mutex);
    LocalFrame frame(env);
    const std::string key = std::string(className) + '.' + std::string(field);
    State::FieldTarget target;
    if (auto it = state_->fields.find(key); it != state_->fields.end()) {
        target = it->second;
    } else {
        jclass cls = state_->FindClass(env, className, field);
        if (cls == nullptr) return JavaValue::Empty(result);
        const Reflection& r = state_->reflection();
        jobject reflected = env->CallObjectMethod(cls, r.getField, ToJava(env, field));
        const jint modifiers = Thrown(env) ? 0 : env->CallIntMethod(reflected, r.fieldModifiers);
        if (reflected == nullptr || Thrown(env) || (modifiers & kModifierStatic) == 0) {
            LogError("Java: no static field {}.{}", className, field);
            return JavaValue::Empty(result);
        }
        auto type = static_cast<jclass>(env->CallObjectMethod(reflected, r.fieldType));
        if (Thrown(env)) return JavaValue::Empty(result);
        target = {cls, env->FromReflectedField(reflected), state_->KindOf(env, type)};
        state_->fields.emplace(key, target);
    }
    jvalue raw{};
    jclass cls = target.owner;
    switch (target.type) {
        case Kind::Void:
            break;
        case Kind::Boolean:
            raw.z = env->GetStaticBooleanField(cls, target.id);
            break;
        case Kind::Byte:
            raw.b = env->GetStaticByteField(cls, target.id);
            break;
        case Kind::Char:
            raw.c = env->GetStaticCharField(cls, target.id);
            break;
        case Kind::Short:
            raw.s = env->GetStaticShortField(cls, target.id);
            break;
        case Kind::Int:
            raw.i = env->GetStaticIntField(cls, target.id);
            break;
        case Kind::Long:
            raw.j = env->GetStaticLongField(cls, target.id);
            break;
        case Kind::Float:
            raw.f = env->GetStaticFloatField(cls, target.id);
            break;
        case Kind::Double:
            raw.d = env->GetStaticDoubleField(cls, target.id);
            break;
        case Kind::Reference:
            raw.l = env->GetStaticObjectField(cls, target.id);
            break;
    }
    return state_->Finish(env, target.type, raw, result, className, field);
}

}  // namespace marrow
