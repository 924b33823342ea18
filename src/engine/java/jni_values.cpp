// The values of the JNI bridge: C++ arguments to JNI ones, calls by the kind of their result, and
// Java's answers back to the type the caller asked for (with Java's widening of numbers).
#include <string>
#include <vector>

#include "engine/java/jni_runtime.h"
#include "engine/scene/log.h"

namespace marrow::jni {

// Compares the class with the cached primitive classes by the numeric value of Kind, so the enum
// and that array must keep the same order, with Reference after the kinds the loop tries. A class
// that matches none of them, such as the boxed Integer, counts as Reference.
Kind KindOf(JNIEnv* env, jclass type) {
    for (int k = 0; k < static_cast<int>(Kind::Reference); ++k) {
        if (env->IsSameObject(type, TheProcess().reflection.primitive[k])) return static_cast<Kind>(k);
    }
    return Kind::Reference;
}

// Asks Java itself for the name through the cached getName method. The text goes back as a
// std::string, so the caller holds no Java reference from this call.
std::string ClassName(JNIEnv* env, jclass cls) {
    LocalFrame frame(env);
    auto name = static_cast<jstring>(env->CallObjectMethod(cls, TheProcess().reflection.getName));
    // Comes before any use of name, because a call that threw gives no usable result. The "?"
    // still lets the caller finish its log line.
    if (Thrown(env)) return "?";
    return ToUtf8(env, name);
}

std::string ArgumentTypes(std::span<const JavaValue> args) {
    std::string text;
    for (const JavaValue& arg : args) {
        if (!text.empty()) text += ", ";
        // A Void argument is listed as Object because Arguments passes it the same way, as an
        // object reference.
        text += JavaTypeName(arg.type() == JavaType::Void ? JavaType::Object : arg.type());
    }
    return text;
}

// Fills one jvalue per argument, in order. A jvalue is a union without a tag: writing i for a
// parameter that Java declares as long would have the other side read j. The method must therefore
// have been chosen for exactly these argument types.
std::vector<jvalue> Arguments(JNIEnv* env, std::span<const JavaValue> args) {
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

// Works in two steps: the raw value becomes a JavaValue of the nearest type, then is widened if
// the caller wants a larger one. The kind selects which union member is read, so it must be the
// one the call or field read was made with. Nothing comes back when no conversion fits, for
// example a Java long wanted as Int, and Finish turns that into a log line and an empty value.
std::optional<JavaValue> Answer(JNIEnv* env, Kind kind, const jvalue& raw, JavaType want) {
    // Has to precede the switch: a caller that wants no result may call a method of any kind, void
    // included, while Kind::Void below counts as a mismatch.
    if (want == JavaType::Void) return JavaValue{};
    JavaValue value;
    switch (kind) {
        case Kind::Void:
            return std::nullopt;
        case Kind::Boolean:
            value = raw.z != JNI_FALSE;
            break;
        // Byte, char and short all travel as Int. Byte and short keep their sign, so a byte of -1
        // stays -1, while a Java char is unsigned: 'A' gives 65 and the largest gives 65535.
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
            // Tested before the string cases, so a Java String can also be held as a plain object.
            if (want == JavaType::Object) return JavaValue(Hold(env, raw.l));
            // Boxed numbers are not unboxed: an Integer object wanted as Int gives nothing.
            if (want != JavaType::String) return std::nullopt;
            // Null reads as the empty string, so the caller cannot tell the two apart. The test
            // must come before IsInstanceOf, which answers true for null.
            if (raw.l == nullptr) return JavaValue(std::string());
            // The cast to jstring below is valid only for a real Java String, so an object of
            // another class stops here.
            if (!env->IsInstanceOf(raw.l, TheProcess().reflection.stringClass)) return std::nullopt;
            return JavaValue(ToUtf8(env, static_cast<jstring>(raw.l)));
    }
    // Bool can leave only here, since it has no widening below.
    if (value.type() == want) return value;
    // Java's widening conversions of numbers.
    switch (value.type()) {
        case JavaType::Int:
            if (want == JavaType::Long) return JavaValue(static_cast<std::int64_t>(value.as<std::int32_t>()));
            // Large values may round here, as in Java: 16777217 becomes 16777216, because a float
            // holds 24 significant bits.
            if (want == JavaType::Float) return JavaValue(static_cast<float>(value.as<std::int32_t>()));
            if (want == JavaType::Double) return JavaValue(static_cast<double>(value.as<std::int32_t>()));
            break;
        case JavaType::Long:
            if (want == JavaType::Float) return JavaValue(static_cast<float>(value.as<std::int64_t>()));
            // A double holds 53 significant bits, so 9007199254740993 becomes 9007199254740992.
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

// JNI has a separate function for each result type, so the kind must be the method's declared
// return type and args must follow its signature. The result lands in the union member that Answer
// reads for the same kind. The union starts zeroed, which is what a void call leaves. If Java
// throws, the value means nothing until the exception has been looked at, which Finish does first.
jvalue CallStatic(JNIEnv* env, jclass cls, jmethodID method, Kind result, const jvalue* args) {
    jvalue raw{};
    switch (result) {
        case Kind::Void:
            env->CallStaticVoidMethodA(cls, method, args);
            break;
        case Kind::Boolean:
            raw.z = env->CallStaticBooleanMethodA(cls, method, args);
            break;
        case Kind::Byte:
            raw.b = env->CallStaticByteMethodA(cls, method, args);
            break;
        case Kind::Char:
            raw.c = env->CallStaticCharMethodA(cls, method, args);
            break;
        case Kind::Short:
            raw.s = env->CallStaticShortMethodA(cls, method, args);
            break;
        case Kind::Int:
            raw.i = env->CallStaticIntMethodA(cls, method, args);
            break;
        case Kind::Long:
            raw.j = env->CallStaticLongMethodA(cls, method, args);
            break;
        case Kind::Float:
            raw.f = env->CallStaticFloatMethodA(cls, method, args);
            break;
        case Kind::Double:
            raw.d = env->CallStaticDoubleMethodA(cls, method, args);
            break;
        case Kind::Reference:
            raw.l = env->CallStaticObjectMethodA(cls, method, args);
            break;
    }
    return raw;
}

// Follows the same rules as CallStatic, but needs a non-null object. These JNI functions dispatch
// on the object's real class, so an override in a subclass is the one that runs.
jvalue CallInstance(JNIEnv* env, jobject object, jmethodID method, Kind result, const jvalue* args) {
    jvalue raw{};
    switch (result) {
        case Kind::Void:
            env->CallVoidMethodA(object, method, args);
            break;
        case Kind::Boolean:
            raw.z = env->CallBooleanMethodA(object, method, args);
            break;
        case Kind::Byte:
            raw.b = env->CallByteMethodA(object, method, args);
            break;
        case Kind::Char:
            raw.c = env->CallCharMethodA(object, method, args);
            break;
        case Kind::Short:
            raw.s = env->CallShortMethodA(object, method, args);
            break;
        case Kind::Int:
            raw.i = env->CallIntMethodA(object, method, args);
            break;
        case Kind::Long:
            raw.j = env->CallLongMethodA(object, method, args);
            break;
        case Kind::Float:
            raw.f = env->CallFloatMethodA(object, method, args);
            break;
        case Kind::Double:
            raw.d = env->CallDoubleMethodA(object, method, args);
            break;
        case Kind::Reference:
            raw.l = env->CallObjectMethodA(object, method, args);
            break;
    }
    return raw;
}

// Ends a call by checking for an exception, then converting. Both ways of failing log the owner
// and member and return the empty value of the wanted type, so the caller learns of a failure only
// through the log.
JavaValue Finish(JNIEnv* env, Kind kind, const jvalue& raw, JavaType want, std::string_view owner,
                 std::string_view member) {
    // Must run before Answer, since raw is meaningless after a throw and Answer makes further JNI
    // calls, which are not allowed in general while an exception is pending.
    if (Thrown(env)) {
        LogError("Java: {}.{} threw an exception", owner, member);
        return JavaValue::Empty(want);
    }
    std::optional<JavaValue> answer = Answer(env, kind, raw, want);
    if (!answer) {
        std::string given(KindName(kind));
        if (kind == Kind::Reference) {
            LocalFrame frame(env);
            // GetObjectClass needs a real object, so null is named directly. A null wanted as Int,
            // for instance, is logged as giving "null".
            given = raw.l == nullptr ? "null" : ClassName(env, env->GetObjectClass(raw.l));
        }
        LogError("Java: {}.{} gives {}, not {}", owner, member, given, JavaTypeName(want));
        return JavaValue::Empty(want);
    }
    return *answer;
}

// Reads a field the way CallStatic makes a call: the kind must be the field's declared type, and
// the matching union member is filled. No field has type void, so that case leaves the zeroed
// value.
jvalue GetStatic(JNIEnv* env, jclass cls, jfieldID field, Kind type) {
    jvalue raw{};
    switch (type) {
        case Kind::Void:
            break;
        case Kind::Boolean:
            raw.z = env->GetStaticBooleanField(cls, field);
            break;
        case Kind::Byte:
            raw.b = env->GetStaticByteField(cls, field);
            break;
        case Kind::Char:
            raw.c = env->GetStaticCharField(cls, field);
            break;
        case Kind::Short:
            raw.s = env->GetStaticShortField(cls, field);
            break;
        case Kind::Int:
            raw.i = env->GetStaticIntField(cls, field);
            break;
        case Kind::Long:
            raw.j = env->GetStaticLongField(cls, field);
            break;
        case Kind::Float:
            raw.f = env->GetStaticFloatField(cls, field);
            break;
        case Kind::Double:
            raw.d = env->GetStaticDoubleField(cls, field);
            break;
        case Kind::Reference:
            raw.l = env->GetStaticObjectField(cls, field);
            break;
    }
    return raw;
}

}  // namespace marrow::jni
