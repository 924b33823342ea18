#include "test_jvm.h"

#include <memory>
#include <mutex>

namespace marrow::testing {
namespace {

constexpr const char* kHostLog = "com.morvane.testhost.HostLog";

struct Output {
    std::mutex mutex;
    std::string text;
};

Output& VmOutput() {
    static Output output;
    return output;
}

}  // namespace

JniJavaBridge* TestJvm() {
    static std::unique_ptr<JniJavaBridge> bridge = [] {
        JniOptions options;
        options.classPath.emplace_back(DUNMARROW_TEST_HOST_CLASSES);
        options.vmOptions = {"-Xcheck:jni"};
        options.vmOutput = [](std::string_view text) {
            Output& output = VmOutput();
            const std::lock_guard lock(output.mutex);
            output.text += text;
        };
        auto made = JniJavaBridge::Create(options);
        JavaBridge::SetCurrent(made.get());
        return made;
    }();
    return bridge.get();
}

void ResetTestHost() {
    JniJavaBridge* bridge = TestJvm();
    if (bridge == nullptr) return;
    bridge->CallStatic(kHostLog, "reset");
    bridge->TakeMessages();
}

std::string TakeHostCalls() {
    JniJavaBridge* bridge = TestJvm();
    return bridge != nullptr ? bridge->CallStatic<std::string>(kHostLog, "take") : std::string();
}

std::string TakeJvmOutput() {
    Output& output = VmOutput();
    const std::lock_guard lock(output.mutex);
    return std::exchange(output.text, {});
}

}  // namespace marrow::testing
