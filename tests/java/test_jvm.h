// The JVM of a test process, with the stand-in host classes of tests/java on its class path.
#pragma once

#include <string>

#include "engine/java/jni_java_bridge.h"

namespace marrow::testing {

// The process's JNI bridge, made on first use with -Xcheck:jni and installed as
// JavaBridge::Current(); nullptr when no JVM can start.
JniJavaBridge* TestJvm();
// Empties the stand-ins' call log, answers and replies, and the bridge's message queue.
void ResetTestHost();
// The calls the stand-ins received since the last look, one a line (see HostLog.java).
std::string TakeHostCalls();
// What the JVM printed since the last look; the warnings of -Xcheck:jni land here.
std::string TakeJvmOutput();

}  // namespace marrow::testing
