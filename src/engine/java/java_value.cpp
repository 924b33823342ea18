/*
 * Maps each JavaType to its Java name and to its empty value.
 */
#include "engine/java/java_value.h"

namespace marrow {

std::string_view JavaTypeName(JavaType type) {
    switch (type) {
        case JavaType::Void:
            return "void";
        case JavaType::Bool:
            return "boolean";
        case JavaType::Int:
            return "int";
        case JavaType::Long:
            return "long";
        case JavaType::Float:
            return "float";
        case JavaType::Double:
            return "double";
        case JavaType::String:
            return "String";
        case JavaType::Object:
            return "Object";
    }
    // Reached only by a value outside the enum, since each enumerator returns above.
    return "void";
}

JavaValue JavaValue::Empty(JavaType type) {
    switch (type) {
        case JavaType::Void:
            return {};
        case JavaType::Bool:
            return false;
        case JavaType::Int:
            // The literal's C++ type picks the constructor, and with it what type() reports: a
            // plain 0 in the Long case would come back as Int. In the same way 0.0f gives Float
            // and 0.0 gives Double.
            return std::int32_t{0};
        case JavaType::Long:
            return std::int64_t{0};
        case JavaType::Float:
            return 0.0f;
        case JavaType::Double:
            return 0.0;
        case JavaType::String:
            return std::string();
        case JavaType::Object:
            return JavaObject{};
    }
    return {};
}

}  // namespace marrow
