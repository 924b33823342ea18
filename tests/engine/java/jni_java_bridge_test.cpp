// The JNI bridge against a real JVM (-Xcheck:jni) and the stand-in classes of tests/java.
#include "engine/java/jni_java_bridge.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/scene/log.h"
#include "test_jvm.h"
#include "test_scene.h"

namespace marrow {
namespace {

constexpr const char* kProbe = "com.morvane.testhost.Probe";
constexpr const char* kHost = "com.morvane.ads_api.MainActivity";
constexpr const char* kHostLog = "com.morvane.testhost.HostLog";

// The errors logged while alive.
struct Errors {
    Errors() {
        id = Log::AddListener([this](LogLevel level, std::string_view text) {
            if (level >= LogLevel::Warning) lines.emplace_back(text);
        });
    }
    ~Errors() { Log::RemoveListener(id); }
    int id;
    std::vector<std::string> lines;
};

class JniJavaBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        java = testing::TestJvm();
        ASSERT_NE(java, nullptr);
        testing::ResetTestHost();
    }
    void TearDown() override {
        // Checked JNI reports misuse as text, not as a crash.
        const std::string printed = testing::TakeJvmOutput();
        EXPECT_EQ(printed.find("WARNING"), std::string::npos) << printed;
        EXPECT_EQ(printed.find("FATAL"), std::string::npos) << printed;
    }

    JniJavaBridge* java = nullptr;
};

TEST_F(JniJavaBridgeTest, StaticCallsOfEveryType) {
    Errors errors;
    EXPECT_TRUE(java->hasJava());
    EXPECT_TRUE(java->CallStatic<bool>(kProbe, "not", false));
    EXPECT_EQ(java->CallStatic<std::int32_t>(kProbe, "twice", 21), 42);
    EXPECT_EQ(java->CallStatic<std::int64_t>(kProbe, "twice", std::int64_t{1} << 40), std::int64_t{1} << 41);
    EXPECT_EQ(java->CallStatic<float>(kProbe, "half", 3.0f), 1.5f);
    EXPECT_EQ(java->CallStatic<double>(kProbe, "half", 0.5), 0.25);
    EXPECT_EQ(java->CallStatic<std::string>(kProbe, "echo", "plain"), "plain");
    EXPECT_EQ(java->CallStatic<std::string>(kProbe, "mix", "s", 1, std::int64_t{2}, 3.5f, 4.25, true),
              "s|1|2|3.5|4.25|true");
    java->CallStatic(kProbe, "nothingBack");
    java->CallStatic(kProbe, "twice", 1);  // a result nobody wants is dropped
    // Narrow Java results widen as Java would.
    EXPECT_EQ(java->CallStatic<std::int32_t>(kProbe, "oneByte"), 5);
    EXPECT_EQ(java->CallStatic<std::int32_t>(kProbe, "letter"), 'A');
    EXPECT_EQ(java->CallStatic<std::int64_t>(kProbe, "twice", 4), 8);
    EXPECT_EQ(java->CallStatic<double>(kProbe, "half", 1.0f), 0.5);
    // References: null, a String behind Object, an object.
    EXPECT_TRUE(java->CallStatic<JavaObject>(kProbe, "nullObject").isNull());
    EXPECT_EQ(java->CallStatic<std::string>(kProbe, "nullObject"), "");
    EXPECT_EQ(java->CallStatic<std::string>(kProbe, "textAsObject"), "held as Object");
    const JavaObject made = java->CallStatic<JavaObject>(kProbe, "make", "made");
    EXPECT_EQ(java->Call<std::string>(made, "name"), "made");
    EXPECT_TRUE(errors.lines.empty()) << errors.lines.front();
}

TEST_F(JniJavaBridgeTest, OverloadsAreChosenByTheArguments) {
    const JavaObject map = java->New("java.util.HashMap");
    const JavaObject probe = java->New(kProbe);
    struct Case {
        JavaValue argument;
        std::string overload;
    };
    const Case cases[] = {
        {7, "int"}, {std::int64_t{7}, "long"}, {"seven", "String"}, {map, "Map"}, {probe, "Object"},
    };
    for (const Case& c : cases) {
        const JavaValue answer = java->InvokeStatic(kProbe, "pick", {&c.argument, 1}, JavaType::String);
        EXPECT_EQ(answer.as<std::string>(), c.overload);
    }
    EXPECT_EQ(java->Call<std::string>(java->New(kProbe, 3), "name"), "number 3");
    EXPECT_EQ(java->Call<std::string>(java->New(kProbe, "named"), "name"), "named");
}

TEST_F(JniJavaBridgeTest, InstanceCallsAndHashMapParameters) {
    const JavaObject probe = java->New(kProbe, "Ada");
    ASSERT_FALSE(probe.isNull());
    EXPECT_EQ(java->Call<std::string>(probe, "greet", "Bo"), "Ada greets Bo");
    EXPECT_EQ(java->Call<std::int32_t>(probe, "add", 2, 3), 5);

    const JavaObject map = java->New("java.util.HashMap");
    java->Call(map, "put", "level", "12");
    java->Call(map, "put", "关卡", "第一关");
    EXPECT_EQ(java->Call<std::string>(map, "put", "level", "13"), "12");  // the value it replaced
    EXPECT_EQ(java->Call<std::int32_t>(map, "size"), 2);
    EXPECT_EQ(java->CallStatic<std::int32_t>(kProbe, "size", map), 2);
    EXPECT_EQ(java->CallStatic<std::int32_t>(kProbe, "size", nullptr), -1);
    EXPECT_EQ(java->CallStatic<std::string>(kProbe, "get", map, "关卡"), "第一关");

    // As the analytics handler passes one to the host.
    java->CallStatic(kHost, "CustomEventWithParams", "level_end", map);
    java->CallStatic(kHost, "CustomEventWithParams", "no_params", JavaObject{});
    EXPECT_EQ(testing::TakeHostCalls(),
              "com.morvane.ads_api.MainActivity.CustomEventWithParams(\"level_end\", "
              "java.util.HashMap{\"level\"=\"13\", \"关卡\"=\"第一关\"})\n"
              "com.morvane.ads_api.MainActivity.CustomEventWithParams(\"no_params\", null)");
}

TEST_F(JniJavaBridgeTest, HostCallsAreRecordedWithTheirArguments) {
    java->CallStatic(kHostLog, "answer", "IsRewardVideoReady", true);
    java->CallStatic(kHostLog, "answer", "GetFloat", 60.0f);
    java->CallStatic(kHostLog, "answer", "GetInt", 3);
    java->CallStatic(kHostLog, "answer", "GetChannelName", "oppo");
    EXPECT_TRUE(java->CallStatic<bool>(kHost, "IsRewardVideoReady"));
    EXPECT_FALSE(java->CallStatic<bool>(kHost, "IsRewardVideoSwitchON"));
    EXPECT_EQ(java->CallStatic<float>(kHost, "GetFloat", "time"), 60.0f);
    EXPECT_EQ(java->CallStatic<std::int32_t>(kHost, "GetInt", "successLimit"), 3);
    EXPECT_EQ(java->CallStatic<std::string>(kHost, "GetChannelName"), "oppo");
    java->CallStatic(kHost, "ShowBanner", "main", "Bottom");
    java->CallStatic(kHost, "ShowNativeAd", "native", 10, 20, 300, 150);
    java->CallStatic("com.morvane.MainActivity", "PurchaseInApp", 1);
    EXPECT_EQ(testing::TakeHostCalls(),
              "com.morvane.ads_api.MainActivity.IsRewardVideoReady()\n"
              "com.morvane.ads_api.MainActivity.IsRewardVideoSwitchON()\n"
              "com.morvane.ads_api.MainActivity.GetFloat(\"time\")\n"
              "com.morvane.ads_api.MainActivity.GetInt(\"successLimit\")\n"
              "com.morvane.ads_api.MainActivity.GetChannelName()\n"
              "com.morvane.ads_api.MainActivity.ShowBanner(\"main\", \"Bottom\")\n"
              "com.morvane.ads_api.MainActivity.ShowNativeAd(\"native\", 10, 20, 300, 150)\n"
              "com.morvane.MainActivity.PurchaseInApp(1)");
}

TEST_F(JniJavaBridgeTest, StaticFields) {
    EXPECT_EQ(java->GetStatic<std::string>(kProbe, "NAME"), "探针 🧪");
    EXPECT_EQ(java->GetStatic<std::int32_t>(kProbe, "COUNT"), 42);
    EXPECT_EQ(java->GetStatic<std::int64_t>(kProbe, "BIG"), std::int64_t{1} << 40);
    EXPECT_EQ(java->GetStatic<float>(kProbe, "RATIO"), 0.25f);
    EXPECT_EQ(java->GetStatic<double>(kProbe, "PRECISE"), 0.1);
    EXPECT_TRUE(java->GetStatic<bool>(kProbe, "FLAG"));
    EXPECT_EQ(java->GetStatic<std::int32_t>(kProbe, "SMALL"), 7);
    EXPECT_EQ(java->GetStatic<std::string>(kProbe, "NOTHING"), "");
    const JavaObject shared = java->GetStatic<JavaObject>(kProbe, "SHARED");
    EXPECT_EQ(java->Call<std::string>(shared, "name"), "shared");

    // The host's current activity, as the game reaches it for instance calls.
    const JavaObject activity = java->GetStatic<JavaObject>("marrow.bridge.GamePlayer", "currentActivity");
    java->Call(activity, "OpenPage", "privacy");
    EXPECT_EQ(testing::TakeHostCalls(), "com.morvane.ads_api.MainActivity.OpenPage(\"privacy\")");
}

TEST_F(JniJavaBridgeTest, UnicodeCrossesBothWays) {
    const std::string text = "解开绳子 😀🎉 é";
    EXPECT_EQ(java->CallStatic<std::string>(kProbe, "echo", text), text);
    // Java sees the characters themselves: the emoji as one code point of two UTF-16 units.
    EXPECT_EQ(java->CallStatic<std::string>(kProbe, "codePoints", "解😀"), "89e3 1f600");
    EXPECT_EQ(java->CallStatic<std::int32_t>(kProbe, "units", "解😀"), 3);
    EXPECT_EQ(java->CallStatic<std::string>(kProbe, "unicode"), "解绳 🎉");
}

TEST_F(JniJavaBridgeTest, FailuresAreLoggedByNameAndAnswerEmpty) {
    struct Case {
        const char* className;
        const char* method;
        std::string logged;
    };
    const Case cases[] = {
        {kProbe, "failInt", "Java: com.morvane.testhost.Probe.failInt threw an exception"},
        {kProbe, "missing", "Java: no static method com.morvane.testhost.Probe.missing()"},
        {"com.morvane.NoSuchClass", "failInt", "Java: no class com.morvane.NoSuchClass (for failInt)"},
        {kProbe, "nothingBack", "Java: com.morvane.testhost.Probe.nothingBack gives void, not int"},
    };
    for (const Case& c : cases) {
        Errors errors;
        EXPECT_EQ(java->CallStatic<std::int32_t>(c.className, c.method), 0);
        EXPECT_EQ(errors.lines, std::vector<std::string>{c.logged});
    }

    Errors errors;
    // The exception's message may carry data; only the names are logged.
    java->CallStatic(kProbe, "fail", "secret-id-110101");
    EXPECT_EQ(java->CallStatic<std::string>(kProbe, "echo", 5), "");    // no echo(int)
    EXPECT_EQ(java->CallStatic<std::int32_t>(kProbe, "echo", "x"), 0);  // gives String, not int
    EXPECT_EQ(java->GetStatic<std::int32_t>(kProbe, "own"), 0);         // not static
    EXPECT_EQ(java->GetStatic<std::int32_t>(kProbe, "NOPE"), 0);
    EXPECT_TRUE(java->New("java.util.Map").isNull());  // an interface
    EXPECT_TRUE(java->New(kProbe, 1.5).isNull());      // no such constructor
    const JavaObject probe = java->New(kProbe);
    java->Call(probe, "fail");
    EXPECT_EQ(java->Call<std::string>(JavaObject{}, "name"), "");
    ASSERT_EQ(errors.lines.size(), 9u);
    for (const std::string& line : errors.lines) EXPECT_EQ(line.find("secret"), std::string::npos) << line;
    EXPECT_EQ(errors.lines[0], "Java: com.morvane.testhost.Probe.fail threw an exception");
    EXPECT_EQ(errors.lines[1], "Java: no static method com.morvane.testhost.Probe.echo(int)");
    EXPECT_EQ(errors.lines[2], "Java: com.morvane.testhost.Probe.echo gives java.lang.String, not int");

    // The bridge goes on working after all of that.
    EXPECT_EQ(java->CallStatic<std::int32_t>(kProbe, "twice", 2), 4);
}

TEST_F(JniJavaBridgeTest, MessagesFromJavaThreadsArriveOnTheMainThreadInOrder) {
    testing::TestScene scene;
    java->DeliverMessagesEachFrame(scene.engine);
    java->CallStatic(kProbe, "sendInOrder", "Ear", "Heard", 50);
    java->CallStatic(kProbe, "sendNow", "Ear", "Heard", "表情 😀");
    EXPECT_TRUE(scene.listener->heard.empty());  // queued, not delivered inside the call
    scene.engine.Step();
    ASSERT_EQ(scene.listener->heard.size(), 51u);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(scene.listener->heard[i], std::to_string(i));
    EXPECT_EQ(scene.listener->heard[50], "表情 😀");
    for (const auto& thread : scene.listener->threads) EXPECT_EQ(thread, std::this_thread::get_id());

    // A host that answers a call with a message, from a thread of its own, as an ad SDK does.
    java->CallStatic(kHostLog, "replyTo", "ShowRewardVideo", "Ear", "Poke", "");
    java->CallStatic(kHost, "ShowRewardVideo", "gold");
    scene.engine.Step();
    EXPECT_EQ(scene.listener->pokes, 1);
}

TEST_F(JniJavaBridgeTest, JavaThreadsMayCallWhileTheMainThreadDoes) {
    // Another C++ thread joins the JVM on its first call and leaves it when it ends.
    std::string fromThread;
    std::thread other([&] { fromThread = java->CallStatic<std::string>(kProbe, "echo", "from a thread"); });
    other.join();
    EXPECT_EQ(fromThread, "from a thread");
    EXPECT_EQ(java->CallStatic<std::string>(kProbe, "echo", "main"), "main");
}

TEST_F(JniJavaBridgeTest, ALaterBridgeSharesTheOneJvm) {
    auto second = JniJavaBridge::Create();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->CallStatic<std::int32_t>(kProbe, "twice", 5), 10);
}

}  // namespace
}  // namespace marrow
