// The bridge without a JVM: empty answers, and the delivery of queued messages to scene objects.
#include "engine/java/java_bridge.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/java/null_java_bridge.h"
#include "engine/scene/log.h"
#include "test_scene.h"

namespace marrow {
namespace {

using testing::TestScene;

struct LogLines {
    LogLines() {
        id = Log::AddListener([this](LogLevel, std::string_view text) { lines.emplace_back(text); });
    }
    ~LogLines() { Log::RemoveListener(id); }
    int id;
    std::vector<std::string> lines;
};

TEST(NullJavaBridge, AnswersEveryCallEmptyAndSaysSoOnce) {
    NullJavaBridge java;
    LogLines log;
    EXPECT_FALSE(java.hasJava());
    java.CallStatic("com.morvane.ads_api.MainActivity", "ShowBanner", "level", "Bottom");
    EXPECT_FALSE(java.CallStatic<bool>("A", "b"));
    EXPECT_EQ(java.CallStatic<std::int32_t>("A", "b", 5), 0);
    EXPECT_EQ(java.CallStatic<std::int64_t>("A", "b"), 0);
    EXPECT_EQ(java.CallStatic<float>("A", "b", 1.5f), 0.0f);
    EXPECT_EQ(java.CallStatic<double>("A", "b"), 0.0);
    EXPECT_EQ(java.CallStatic<std::string>("A", "b"), "");
    const JavaObject map = java.New("java.util.HashMap");
    EXPECT_TRUE(map.isNull());
    EXPECT_EQ(java.Call<std::string>(map, "put", "k", "v"), "");
    EXPECT_TRUE(java.CallStatic<JavaObject>("A", "b").isNull());
    EXPECT_EQ(java.GetStatic<std::int32_t>("A", "COUNT"), 0);
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(JavaBridge, CurrentFallsBackToNoJava) {
    EXPECT_FALSE(JavaBridge::Current().hasJava());
    {
        NullJavaBridge installed;
        JavaBridge::SetCurrent(&installed);
        EXPECT_EQ(&JavaBridge::Current(), &installed);
    }
    // Destroyed while current: the fallback again, never a dangling bridge.
    EXPECT_FALSE(JavaBridge::Current().hasJava());
    EXPECT_EQ(JavaBridge::Current().CallStatic<std::string>("A", "b"), "");
}

TEST(JavaBridge, DeliversQueuedMessagesInOrderOnTheCallingThread) {
    TestScene scene;
    NullJavaBridge java;
    std::thread poster([&] {
        for (int i = 0; i < 100; ++i) java.PostMessage({"Ear", "Heard", std::to_string(i)});
    });
    poster.join();
    java.PostMessage({"Ear", "Poke", "ignored"});  // a handler without argument takes it too
    java.PostMessage({"Nobody", "Heard", "x"});    // no such object: a warning, nothing more
    EXPECT_EQ(java.DeliverMessages(), 102);
    ASSERT_EQ(scene.listener->heard.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(scene.listener->heard[i], std::to_string(i));
    for (const auto& thread : scene.listener->threads) EXPECT_EQ(thread, std::this_thread::get_id());
    EXPECT_EQ(scene.listener->pokes, 1);
    EXPECT_EQ(java.DeliverMessages(), 0);
}

TEST(JavaBridge, DeliversEachFrameUntilTheBridgeGoes) {
    TestScene scene;
    {
        NullJavaBridge java;
        java.DeliverMessagesEachFrame(scene.engine);
        java.PostMessage({"Ear", "Heard", "one"});
        EXPECT_TRUE(scene.listener->heard.empty());  // nothing before the frame
        scene.engine.Step();
        EXPECT_EQ(scene.listener->heard, std::vector<std::string>{"one"});
    }
    scene.engine.Step();  // the bridge's system went with it
    EXPECT_EQ(scene.listener->heard.size(), 1u);
}

TEST(JavaBridge, OutlivesTheEngineItDeliveredTo) {
    NullJavaBridge java;
    {
        TestScene scene;
        java.DeliverMessagesEachFrame(scene.engine);
    }
    java.PostMessage({"Ear", "Heard", "late"});
    TestScene next;
    java.DeliverMessagesEachFrame(next.engine);
    next.engine.Step();
    EXPECT_EQ(next.listener->heard, std::vector<std::string>{"late"});
}

}  // namespace
}  // namespace marrow
