// The JNI bridge's calls: classes, methods, constructors and static fields found by reflection
// and cached by the shape of the call, then called with the arguments built in jni_values.cpp.
#include "engine/java/jni_java_bridge.h"

#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/java/jni_runtime.h"
#include "engine/scene/log.h"

namespace marrow {

using jni::Arguments;
using jni::ArgumentTypes;
using jni::ClassName;
using jni::Env;
using jni::Finish;
using jni::GlobalClass;
using jni::Hold;
using jni::Kind;
using jni::KindOf;
using jni::kLocalFrameSize;
using jni::kModifierAbstract;
using jni::kModifierInterface;
using jni::kModifierStatic;
using jni::LocalFrame;
using jni::LookUpReflection;
using jni::Process;
using jni::Reflection;
using jni::RegisterMessages;
using jni::StartVm;
using jni::TheProcess;
using jni::Thrown;
using jni::ToJava;
using jni::ToUtf8;
using jni::Unwrap;

// Carries out calls that arrive as class and member names plus C++ values. An entry point gets the
// thread's JNIEnv, locks the state, opens a local frame, resolves the class and the member, and
// then builds the arguments and calls; the methods that yield a JavaValue leave its conversion to
// Finish. Resolving goes through Java reflection, which is slow, so successful results stay in
// three maps that the mutex guards. When something cannot be found, the caller gets an empty value
// and a log line, not a C++ exception. Creating and destroying a bridge also adds it to and
// removes it from the process's list of message receivers.
struct JniJavaBridge::State {
    // A method or constructor found for one shape of call.
    struct Target {
        // A method ID is a plain handle and not a JNI reference, so it is never released and may
        // be used on any thread.
        jmethodID id = nullptr;
        // Selects the JNI call variant later, so a cached target needs no further reflection.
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
    // The key is owner and field name, such as "a.B.count"; no shape is needed because fields are
    // not overloaded by arguments.
    std::unordered_map<std::string, FieldTarget> fields;

    // Runs after the bridge's destructor body has taken it off the receiver list. Env may attach
    // the destroying thread here. FieldTarget::owner points at these same references, so the
    // fields must not be used once this loop has run.
    ~State() {
        if (JNIEnv* env = Env()) {
            for (auto& [name, cls] : classes) env->DeleteGlobalRef(cls);
        }
    }

    const Reflection& reflection() const { return TheProcess().reflection; }

    // The class of that dotted name, or nullptr after logging.
    jclass FindClass(JNIEnv* env, std::string_view name, std::string_view member) {
        const std::string key(name);
        if (auto it = classes.find(key); it != classes.end()) return it->second;
        // JNI wants slashes where callers write dots: "java.util.List" becomes "java/util/List". A
        // nested class must already be named with its dollar sign, as in "a.Outer$Inner", since
        // only dots are replaced.
        std::string internal = key;
        for (char& c : internal) {
            if (c == '.') c = '/';
        }
        jclass cls = GlobalClass(env, internal.c_str());
        if (cls == nullptr) {
            // A miss is not cached, so the next call with this name searches and logs again.
            LogError("Java: no class {} (for {})", name, member);
            return nullptr;
        }
        // The map now owns the global reference, and callers get it borrowed: they must not delete
        // it.
        classes.emplace(key, cls);
        return cls;
    }

    // Whether one argument may be passed as a parameter of that type.
    bool Fits(JNIEnv* env, const JavaValue& arg, jclass param) const {
        // Primitives must match exactly, without Java's widening or boxing: an Int argument does
        // not fit a long parameter, nor an Integer one, whose kind is Reference.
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
                // Supertypes of String are accepted too, so a text fits a parameter of type
                // CharSequence or Object.
                return kind == Kind::Reference && env->IsAssignableFrom(reflection().stringClass, param);
            case JavaType::Void:
            case JavaType::Object: {
                if (kind != Kind::Reference) return false;
                jobject object = Unwrap(arg.as<JavaObject>());
                // Null has no class to test, so it fits any reference parameter, but never a
                // primitive one.
                if (object == nullptr) return true;
                // The object's runtime class decides: an ArrayList fits a List parameter however
                // the C++ side came by it.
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
            // Tells whether params has become bestParams; if so, its reference must outlive this
            // iteration.
            bool keep = false;
            if (eligible(candidate)) {
                auto params =
                    static_cast<jobjectArray>(env->CallObjectMethod(candidate, reflection().parameterTypes));
                // Thrown must come first, because it clears the exception that would otherwise be
                // pending during the next JNI calls.
                if (Thrown(env) || params == nullptr) {
                    env->DeleteLocalRef(candidate);
                    continue;
                }
                // Comparing the counts first keeps the loop inside the Java array and lets
                // MoreSpecific assume that both lists have equal length.
                bool fits = env->GetArrayLength(params) == static_cast<jsize>(args.size());
                for (std::size_t a = 0; fits && a < args.size(); ++a) {
                    auto param =
                        static_cast<jclass>(env->GetObjectArrayElement(params, static_cast<jsize>(a)));
                    fits = Fits(env, args[a], param);
                    env->DeleteLocalRef(param);
                }
                // bestParams is null until a first candidate has fitted, so the test of best must
                // come before MoreSpecific.
                if (fits && (best < 0 || MoreSpecific(env, params, bestParams))) {
                    if (bestParams != nullptr) env->DeleteLocalRef(bestParams);
                    bestParams = params;
                    best = static_cast<int>(i);
                    keep = true;
                }
                // Released at once, since a class can have far more methods than the local frame
                // has room reserved for.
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
            // Both lists have already passed Fits for the same arguments, so a primitive at one
            // position is the same primitive in both; the assignability test matters for reference
            // types.
            const bool same = env->IsSameObject(pa, pb);
            const bool fits = same || env->IsAssignableFrom(pa, pb);
            narrower = narrower || !same;
            env->DeleteLocalRef(pa);
            env->DeleteLocalRef(pb);
            if (!fits) return false;
        }
        return narrower;
    }

    // Looks in the cache and otherwise filters the class's public methods by name and staticness
    // and lets Choose decide by the arguments. The caller must hold the state's mutex. Failure
    // gives nullopt without a log line, which is left to the callers, and is not cached. The
    // target is returned by value, so later changes to the map do not affect it.
    std::optional<Target> FindMethod(JNIEnv* env, jclass cls, std::string_view owner, std::string_view name,
                                     bool wantStatic, std::span<const JavaValue> args) {
        std::string key = ShapeKey(env, wantStatic ? 'S' : 'I', owner, name, args);
        if (auto it = targets.find(key); it != targets.end()) return it->second;
        // A frame of its own frees the method array and what is read from it on return; the Target
        // holds no reference, so it outlives the frame.
        LocalFrame frame(env);
        auto methods = static_cast<jobjectArray>(env->CallObjectMethod(cls, reflection().getMethods));
        if (Thrown(env) || methods == nullptr) return std::nullopt;
        const int index = Choose(env, methods, args, [&](jobject method) {
            const jint modifiers = env->CallIntMethod(method, reflection().methodModifiers);
            // The modifiers are tested before the name to avoid fetching a string for methods of
            // the wrong sort. A public static method has 0x0009, and 0x0009 & 0x0008 is not zero,
            // so it passes when wantStatic is true.
            if (Thrown(env) || ((modifiers & kModifierStatic) != 0) != wantStatic) return false;
            auto methodName = static_cast<jstring>(env->CallObjectMethod(method, reflection().methodName));
            if (Thrown(env)) return false;
            const bool same = ToUtf8(env, methodName) == name;
            // The lambda runs for each method of the class, so the name's local reference is not
            // left to pile up in the frame.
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
};

std::string_view JniJavaBridge::BridgeClasses() {
    return MARROW_BRIDGE_CLASSES;
}

// The process mutex is held throughout, so two threads cannot both start the VM or register the
// native method. The order matters: Env needs the VM, and reflection and registration need the
// environment. The bridge joins the receivers last, when it is complete.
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
    RegisterMessages(env);
    // The constructor is private, which rules out std::make_unique here.
    std::unique_ptr<JniJavaBridge> bridge(new JniJavaBridge(std::make_unique<State>()));
    // SendFromJava takes this mutex and not the process mutex, so the list needs its own lock. It
    // holds a raw pointer, which the destructor removes.
    const std::lock_guard receiving(process.receiverMutex);
    process.receivers.push_back(bridge.get());
    return bridge;
}

JniJavaBridge::JniJavaBridge(std::unique_ptr<State> state) : state_(std::move(state)) {}

// Taking receiverMutex waits for a message that is just being posted to finish. After the erase no
// Java thread can reach this bridge, and the next newest one, if any, receives instead.
JniJavaBridge::~JniJavaBridge() {
    Process& process = TheProcess();
    const std::lock_guard receiving(process.receiverMutex);
    std::erase(process.receivers, this);
}

JavaValue JniJavaBridge::InvokeStatic(std::string_view className, std::string_view method,
                                      std::span<const JavaValue> args, JavaType result) {
    JNIEnv* env = Env();
    if (env == nullptr) return JavaValue::Empty(result);
    // Held through the Java call as well: the same thread may enter again from Java, while other
    // threads using this bridge wait until the call returns.
    const std::lock_guard lock(state_->mutex);
    // Each text argument takes a local reference, so the frame grows with the arguments: three of
    // them ask for 32 + 3 = 35.
    LocalFrame frame(env, kLocalFrameSize + static_cast<jint>(args.size()));
    jclass cls = state_->FindClass(env, className, method);
    if (cls == nullptr) return JavaValue::Empty(result);
    const auto target = state_->FindMethod(env, cls, className, method, true, args);
    if (!target) {
        LogError("Java: no static method {}.{}({})", className, method, ArgumentTypes(args));
        return JavaValue::Empty(result);
    }
    const std::vector<jvalue> values = Arguments(env, args);
    const jvalue raw = jni::CallStatic(env, cls, target->id, target->result, values.data());
    // Finish must run while the frame is open, because an object in raw is a local reference that
    // ends with it.
    return Finish(env, target->result, raw, result, className, method);
}

// Searches the runtime class of the target, so the classes map is not used and methods of a
// subclass are found through a reference obtained as its base. The jobject is borrowed from
// target, which must stay alive during the call.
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
    const std::string className = ClassName(env, cls);
    const auto found = state_->FindMethod(env, cls, className, method, false, args);
    if (!found) {
        LogError("Java: no method {}.{}({})", className, method, ArgumentTypes(args));
        return JavaValue::Empty(result);
    }
    const std::vector<jvalue> values = Arguments(env, args);
    const jvalue raw = jni::CallInstance(env, object, found->id, found->result, values.data());
    return Finish(env, found->result, raw, result, className, method);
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
    // Rejects what JNI cannot instantiate before looking for constructors. For java.util.List the
    // modifiers are 0x0601, and 0x0601 & 0x0600 is not zero.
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
        // Thrown clears a failed reflection call before Choose makes further JNI calls. Every
        // candidate is eligible, since getConstructors lists only this class's own public
        // constructors, which have no name or staticness to compare.
        const int index = Thrown(env) || constructors == nullptr
                              ? -1
                              : state_->Choose(env, constructors, args, [](jobject) { return true; });
        if (index < 0) {
            LogError("Java: no constructor {}({})", className, ArgumentTypes(args));
            return {};
        }
        jobject constructor = env->GetObjectArrayElement(constructors, index);
        target = {env->FromReflectedMethod(constructor), Kind::Reference};
        state_->targets.emplace(std::move(key), target);
    }
    const std::vector<jvalue> values = Arguments(env, args);
    jobject made = env->NewObjectA(cls, target.id, values.data());
    // The exception has to be cleared before Hold, which makes a JNI call of its own.
    if (Thrown(env)) {
        LogError("Java: the constructor of {} threw an exception", className);
        return {};
    }
    // The local reference dies with the frame, so the object leaves as a global one.
    return Hold(env, made);
}

// Caches where the field is and not what it holds, so each call reads the current value.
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
        // getField throws when there is no such public field. Thrown clears that and modifiers
        // becomes 0, so the static test below fails and the miss is logged; the second Thrown
        // there covers the modifiers call itself.
        const jint modifiers = Thrown(env) ? 0 : env->CallIntMethod(reflected, r.fieldModifiers);
        if (reflected == nullptr || Thrown(env) || (modifiers & kModifierStatic) == 0) {
            LogError("Java: no static field {}.{}", className, field);
            return JavaValue::Empty(result);
        }
        auto type = static_cast<jclass>(env->CallObjectMethod(reflected, r.fieldType));
        if (Thrown(env)) return JavaValue::Empty(result);
        // The owner is the global reference kept in classes, so the entry stays usable after this
        // frame ends.
        target = {cls, env->FromReflectedField(reflected), KindOf(env, type)};
        state_->fields.emplace(key, target);
    }
    const jvalue raw = jni::GetStatic(env, target.owner, target.id, target.type);
    return Finish(env, target.type, raw, result, className, field);
}

}  // namespace marrow
