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

// Never destroyed, like the VM: its threads print at any time, also while the process exits, and
// would otherwise append to a string whose destructor has already run.
Output& VmOutput() {
    static Output* output = new Output;
    return *output;
}

}  // namespace

JniJavaBridge* TestJvm() {
    // Kept to the end of the process: the VM outlives every static, so the bridge's global
    // references must not be dropped from a thread that exit() has already detached.
    static JniJavaBridge* bridge = [] {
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
        return made.release();
    }();
    return bridge;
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
