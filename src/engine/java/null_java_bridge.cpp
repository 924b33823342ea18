/*
 * Answers calls to Java with empty values of the type asked for, ignoring the target and
 * arguments. The call methods share one notice, logged by whichever of them runs first.
 */
#include "engine/java/null_java_bridge.h"

#include "engine/scene/log.h"

namespace marrow {

// The flag belongs to the object, so a second bridge logs its own notice.
void NullJavaBridge::NoteFirstCall() {
    if (told_) return;
    told_ = true;
    LogInfo("Java bridge: no Java VM on this host; calls to Java answer empty");
}

JavaValue NullJavaBridge::InvokeStatic(std::string_view, std::string_view, std::span<const JavaValue>,
                                       JavaType result) {
    NoteFirstCall();
    return JavaValue::Empty(result);
}

JavaValue NullJavaBridge::Invoke(const JavaObject&, std::string_view, std::span<const JavaValue>,
                                 JavaType result) {
    NoteFirstCall();
    return JavaValue::Empty(result);
}

// The result is a default JavaObject, as there is no type to choose an empty value by.
JavaObject NullJavaBridge::Construct(std::string_view, std::span<const JavaValue>) {
    NoteFirstCall();
    return {};
}

JavaValue NullJavaBridge::ReadStatic(std::string_view, std::string_view, JavaType result) {
    NoteFirstCall();
    return JavaValue::Empty(result);
}

}  // namespace marrow
