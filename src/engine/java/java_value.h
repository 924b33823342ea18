// Values that cross the Java bridge: arguments of calls into Java and the answers that come back.
//
// A C++ argument picks the Java parameter type it matches: bool -> boolean, a 32-bit or smaller
// integer -> int, a 64-bit integer -> long, float -> float, double -> double, text -> String (and
// any reference type a String fits, such as Object), a JavaObject -> its class or any supertype,
// and a null object (nullptr or an empty JavaObject) -> any reference type.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace marrow {

// The kinds of value the bridge passes. Void is the answer of a method that returns nothing, and
// the empty answer of a call that failed.
enum class JavaType { Void, Bool, Int, Long, Float, Double, String, Object };

std::string_view JavaTypeName(JavaType type);

// What a bridge implementation keeps for one live Java object; it lets the object go when the
// last JavaObject that shares it is destroyed.
class JavaReference {
public:
    virtual ~JavaReference() = default;
};

// A Java object held from C++. Copies share one reference; an empty JavaObject is Java's null.
class JavaObject {
public:
    JavaObject() = default;
    explicit JavaObject(std::shared_ptr<const JavaReference> reference) : reference_(std::move(reference)) {}

    bool isNull() const { return reference_ == nullptr; }
    explicit operator bool() const { return reference_ != nullptr; }
    // For the bridge that made it: null for Java's null.
    const JavaReference* reference() const { return reference_.get(); }

private:
    std::shared_ptr<const JavaReference> reference_;
};

class JavaValue {
public:
    JavaValue() = default;  // Void
    JavaValue(bool value) : value_(value) {}
    template <class I>
    requires(std::is_integral_v<I> && !std::is_same_v<I, bool> && sizeof(I) <= 4) JavaValue(I value)
        : value_(static_cast<std::int32_t>(value)) {}
    template <class I>
    requires(std::is_integral_v<I> && sizeof(I) == 8) JavaValue(I value)
        : value_(static_cast<std::int64_t>(value)) {}
    JavaValue(float value) : value_(value) {}
    JavaValue(double value) : value_(value) {}
    JavaValue(std::string value) : value_(std::move(value)) {}
    JavaValue(std::string_view value) : value_(std::string(value)) {}
    JavaValue(const char* value) : value_(std::string(value)) {}
    JavaValue(JavaObject value) : value_(std::move(value)) {}
    JavaValue(std::nullptr_t) : value_(JavaObject{}) {}

    JavaType type() const { return static_cast<JavaType>(value_.index()); }

    // The value when it is of type T, else T's empty value (false, 0, "", null).
    template <class T>
    T as() const;

    // The empty value of a type: what a failed call answers.
    static JavaValue Empty(JavaType type);

private:
    // In the order of JavaType.
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string, JavaObject>
        value_;
};

// The JavaType a C++ result type asks for.
template <class T>
struct JavaTypeOf;
template <>
struct JavaTypeOf<void> {
    static constexpr JavaType value = JavaType::Void;
};
template <>
struct JavaTypeOf<bool> {
    static constexpr JavaType value = JavaType::Bool;
};
template <>
struct JavaTypeOf<std::int32_t> {
    static constexpr JavaType value = JavaType::Int;
};
template <>
struct JavaTypeOf<std::int64_t> {
    static constexpr JavaType value = JavaType::Long;
};
template <>
struct JavaTypeOf<float> {
    static constexpr JavaType value = JavaType::Float;
};
template <>
struct JavaTypeOf<double> {
    static constexpr JavaType value = JavaType::Double;
};
template <>
struct JavaTypeOf<std::string> {
    static constexpr JavaType value = JavaType::String;
};
template <>
struct JavaTypeOf<JavaObject> {
    static constexpr JavaType value = JavaType::Object;
};

template <class T>
T JavaValue::as() const {
    if (const T* held = std::get_if<T>(&value_)) return *held;
    return T{};
}

}  // namespace marrow
