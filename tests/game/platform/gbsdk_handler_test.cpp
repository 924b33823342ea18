// The record-and-share bridge against the JVM and the stand-in SDK bridge of tests/java.
#include "game/platform/services/gbsdk_handler.h"

#include <set>
#include <sstream>

#include "game/monetization/analytics_manager.h"
#include "platform_fixture.h"
#include "test_jvm.h"

namespace Morvane {
namespace {

// Checks what GBSDKHandler sends to the Java SDK bridge and how it treats the answers. Calls into
// Java are written to a host log as text lines, which a test takes and compares; taking them
// empties the log. Answers come back as messages addressed to an object name and are handled only
// when DeliverMessages runs. The handler keeps its tags, video path and recording state in static
// members, so they carry over from one step or case to the next. Recording rules depend on elapsed
// time, which the tests advance with game->Run.
constexpr const char* kBridge = "com.morvane.gbsdk.GBSDKBridge";
constexpr const char* kHostLog = "com.morvane.testhost.HostLog";

// One entry per line. A newline at the very end adds no empty entry, and empty text gives an empty
// list: "a\nb\n" becomes "a" and "b".
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// Gives a call as the host log writes it, without a newline. The log has newlines only between
// calls, so a single call can be compared with this string directly.
std::string Bridge(const std::string& call) {
    return std::string(kBridge) + "." + call;
}

class GBSDKHandlerTest : public testing::PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        java = marrow::testing::TestJvm();
        ASSERT_NE(java, nullptr);
        // Drops the calls and scripted answers an earlier test left in the host before the game
        // starts and makes new ones.
        marrow::testing::ResetTestHost();
        StartGame();
        game->Run(2.0);  // past the first second, in which no recording may start
    }
    void TearDown() override {
        // Collects what the JVM printed during the test; a warning there fails the test even if
        // its own checks passed.
        const std::string printed = marrow::testing::TakeJvmOutput();
        EXPECT_EQ(printed.find("WARNING"), std::string::npos) << printed;
        PlatformFixture::TearDown();
    }

    // Init with the SDK settings read from a JSON text.
    GBSDKHandler& Installed(std::string_view settings = "{}") {
        GBSDKHandler& handler = *GBSDKHandler::Instance();
        handler.Init(Tools::AppConfigs::FromJson(settings, "test settings"));
        // Init itself calls the bridge. Those lines are thrown away so that a test sees only the
        // calls it causes.
        marrow::testing::TakeHostCalls();
        return handler;
    }

    marrow::JniJavaBridge* java = nullptr;
};

TEST_F(GBSDKHandlerTest, InitCreatesTheSdkBridgeAndSwitchesRecordingOn) {
    Tools::AppConfigs settings;
    settings.hashtags = {"A"};
    GBSDKHandler* handler = GBSDKHandler::Instance();
    EXPECT_EQ(GBSDKHandler::Instance(), handler);
    // Java addresses its messages to this object name, the same text that is passed along in init,
    // startRecord and videoShare.
    EXPECT_EQ(handler->object().name(), "GBSDKHandler");
    // The answer must be in place before Init, which asks the host once and keeps the result in
    // isInstalled.
    java->CallStatic(kHostLog, "answer", "IsDouyinInstalled", true);
    handler->Init(settings);
    EXPECT_EQ(Split(marrow::testing::TakeHostCalls()),
              (std::vector<std::string>{Bridge("<init>()"), Bridge("init(\"GBSDKHandler\")"),
                                        "com.morvane.ads_api.MainActivity.IsDouyinInstalled()",
                                        Bridge("initScreenRecord()"),
                                        Bridge("setScreenRecordSwitch(\"1\", \"true\")")}));
    EXPECT_TRUE(GBSDKHandler::isInstalled);
    EXPECT_EQ(GBSDKHandler::hashtags, settings.hashtags);
}

TEST_F(GBSDKHandlerTest, ASharedVideoCarriesTwoTagsAndOneOfTheRest) {
    struct Case {
        const char* what;
        const char* settings;
        std::vector<std::string> first;  // the tags that always go, in order
        std::set<std::string> third;     // where the third comes from (empty: no third)
    };
    const Case cases[] = {
        {"five tags", R"({"hashtags": ["A", "B", "C", "D", "E"]})", {"A", "B"}, {"C", "D", "E"}},
        {"three tags", R"({"hashtags": ["A", "B", "C"]})", {"A", "B"}, {"C"}},
        {"two tags", R"({"hashtags": ["A", "B"]})", {"A", "B"}, {}},
        {"one tag", R"({"hashtags": ["A"]})", {"A"}, {}},
        {"no list", "{}", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same handler is set up again for each case, so the tags must be replaced, not added
        // to. The last case has no list and must end with no tags although the one before it left
        // "A".
        Installed(c.settings);
        GBSDKHandler::tempPath = "/videos/v.mp4";
        std::set<std::string> thirds;
        // The third tag is drawn at random. If three candidates are equally likely, one given tag
        // is missed in all forty draws with a chance of about (2/3)^40, roughly 1 in 11 million,
        // so the check on the full set is stable.
        for (int i = 0; i < 40; ++i) {
            GBSDKHandler::Instance()->VideoShare();
            // The closing bracket is left off on purpose: what follows this prefix is either ")"
            // alone or the third tag and the bracket.
            std::string expected = "videoShare(\"GBSDKHandler\", \"/videos/v.mp4\"";
            for (const auto& tag : c.first) expected += ", \"" + tag + "\"";
            const std::string call = marrow::testing::TakeHostCalls();
            ASSERT_TRUE(call.starts_with(Bridge(expected))) << call;
            std::string rest = call.substr(Bridge(expected).size());
            if (c.third.empty()) {
                EXPECT_EQ(rest, ")");
            } else {
                // With a one-letter tag the rest is six characters, as in , "C") and the letter
                // stands at index 3.
                ASSERT_TRUE(rest.size() == 6 && rest.starts_with(", \"")) << rest;
                thirds.insert(rest.substr(3, 1));
            }
        }
        EXPECT_EQ(thirds, c.third);  // forty draws reach every candidate
    }
}

TEST_F(GBSDKHandlerTest, RecordingsKeepTheirMinimumLengthsAndLongOnesAreReported) {
    // The report goes through the analytics facade to the host's analytics.
    Tools::AnalyticsManager::Init(Tools::AppConfigs{});
    GBSDKHandler& handler = Installed();
    const std::string reported = "com.morvane.ads_api.MainActivity.CustomEvent(\"recording\")\n";

    struct Case {
        double runFor;  // seconds of real time between start and stop
        bool stopped;
        bool reported;
    };
    // Half a second is too short and the stop is refused; 3 s stops without a report; 6 s stops
    // and is reported.
    const Case cases[] = {{0.5, false, false}, {3.0, true, false}, {6.0, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.runFor);
        game->Run(1.5);  // clear of the last stop
        handler.StartRecord();
        EXPECT_EQ(marrow::testing::TakeHostCalls(), Bridge("startRecord(\"GBSDKHandler\")"));
        game->Run(c.runFor);
        handler.StopRecord();
        // The report comes before the stop. Its text ends in a newline because stopRecord follows
        // it in the log.
        EXPECT_EQ(marrow::testing::TakeHostCalls(),
                  (c.reported ? reported : "") + (c.stopped ? Bridge("stopRecord()") : ""));
        EXPECT_EQ(GBSDKHandler::isRecording, !c.stopped);
        // After the refused stop at 0.5 s the recording has run 1.5 s by the next stop, which is
        // accepted. The log shows only stopRecord, so the second start did not reach the SDK, and
        // no report is sent for so short a recording.
        if (!c.stopped) {  // still running: a second start is ignored, a later stop ends it
            handler.StartRecord();
            game->Run(1.0);
            handler.StopRecord();
            EXPECT_EQ(marrow::testing::TakeHostCalls(), Bridge("stopRecord()"));
        }
    }
    // Within a second of a stop, nothing starts.
    game->Run(0.5);
    handler.StartRecord();
    EXPECT_EQ(marrow::testing::TakeHostCalls(), "");
    EXPECT_FALSE(GBSDKHandler::isRecording);
}

TEST_F(GBSDKHandlerTest, AFinishedRecordingIsOfferedForSharing) {
    GBSDKHandler& handler = Installed();
    handler.StartVideoEditor();  // nothing recorded yet: it only logs
    EXPECT_EQ(marrow::testing::TakeHostCalls(), "");

    struct Case {
        std::string answer;
        std::string path;  // tempPath afterwards
    };
    // Only a JSON object with a non-empty string under videoPath counts. Broken text, an array, an
    // empty string and a number all leave the path empty, and further keys such as size do no
    // harm.
    const Case cases[] = {
        {"not json", ""},
        {R"(["videoPath"])", ""},
        {R"({"videoPath": ""})", ""},
        {R"({"videoPath": 7})", ""},
        {R"({"videoPath": "/sdcard/rec/1.mp4", "size": 100})", "/sdcard/rec/1.mp4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // The path is static; clearing it makes sure that a value seen below comes from this
        // case's answer.
        GBSDKHandler::tempPath.clear();
        // The SDK answers the start of a recording from a thread of its own.
        java->CallStatic(kHostLog, "replyTo", "startRecord", "GBSDKHandler", "startRecordCallback", c.answer);
        game->Run(1.5);
        handler.StartRecord();
        game->Run(1.5);
        handler.StopRecord();
        // Removes the start and stop calls from the log. The answer is still queued, so what
        // appears after DeliverMessages is the work of the callback alone.
        marrow::testing::TakeHostCalls();
        java->DeliverMessages();
        EXPECT_EQ(GBSDKHandler::tempPath, c.path);
        // A usable path is shared at once. The call carries no tags because the handler was
        // installed with empty settings.
        EXPECT_EQ(marrow::testing::TakeHostCalls(),
                  c.path.empty() ? "" : Bridge("videoShare(\"GBSDKHandler\", \"" + c.path + "\")"));
        // Takes back the scripted reply so that the next case can set its own.
        java->CallStatic(kHostLog, "reset");
    }
    handler.StartVideoEditor();  // the last recording's video goes to the editor
    EXPECT_EQ(marrow::testing::TakeHostCalls(), Bridge("startVideoEditor(\"/sdcard/rec/1.mp4\")"));
}

TEST_F(GBSDKHandlerTest, TheAuthorizationAnswerIsLoggedByNameOnly) {
    Installed();
    const std::string secret = R"({"code":"AUTH-CODE-7f3a91","ticket":"T-55aa"})";
    java->PostMessage({"GBSDKHandler", "authorizeCallback", secret});
    java->PostMessage({"GBSDKHandler", "videoShareCallback", "shared"});
    EXPECT_EQ(java->DeliverMessages(), 2);
    // The callback leaves a trace in the log, but neither the code nor the ticket from its
    // argument may appear at any level. The share callback, in contrast, logs its text in full.
    EXPECT_TRUE(Logged("GBSDKHandler authorizeCallback", marrow::LogLevel::Info));
    EXPECT_FALSE(LoggedAnywhere("AUTH-CODE-7f3a91"));
    EXPECT_FALSE(LoggedAnywhere("T-55aa"));
    EXPECT_TRUE(Logged("GBSDKHandler videoShareCallback : shared", marrow::LogLevel::Info));
}

TEST_F(GBSDKHandlerTest, ALinkShareSendsTheLinksOfTheSettings) {
    GBSDKHandler& handler = Installed();
    handler.LinkShare();
    handler.ImageShare();  // prepared, never sent
    // The link share travels through the bridge's imageShare call with a title, a link and a
    // picture address. One line for two calls shows that ImageShare sent nothing.
    EXPECT_EQ(marrow::testing::TakeHostCalls(),
              Bridge("imageShare(\"GBSDKHandler\", \"title\", \"https://example.invalid/dunmarrow\", "
                     "\"https://example.invalid/dunmarrow/share.png\")"));
}

}  // namespace
}  // namespace Morvane
