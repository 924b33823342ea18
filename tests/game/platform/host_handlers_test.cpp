// The Android and Google Play handlers against a real JVM (-Xcheck:jni) and the stand-in host
// activities of tests/java: what the host receives, and what it sends back.
#include <gtest/gtest.h>

#include <functional>

#include "engine/host/device.h"
#include "engine/java/java_bridge.h"
#include "engine/scene/log.h"
#include "game/monetization/ad_fixture.h"
#include "game/monetization/analytics_util.h"
#include "game/monetization/iap_mgr.h"
#include "game/platform/app_info.h"
#include "game/platform/app_manager.h"
#include "game/platform/app_mgr.h"
#include "game/platform/google_play_handler.h"
#include "test_jvm.h"

namespace Morvane::testing {
namespace {

using Tools::AppManager;
using Tools::PlatformChoice;

// Follows calls from the game's facades through the chosen platform handler into static Java
// methods, and messages from Java back into game objects. HostLog is scripted first: which value a
// method answers, which message it sends in reply, or that it fails. The test then calls the
// facade and reads the recorded calls with Host. Messages from Java wait in a queue until
// DeliverMessages hands them to the object they name, so their effect is missing until then.
constexpr const char* kHostLog = "com.morvane.testhost.HostLog";
constexpr const char* kAndroid = "com.morvane.ads_api.MainActivity";
constexpr const char* kGooglePlay = "com.morvane.MainActivity";
constexpr const char* kProbe = "com.morvane.testhost.Probe";

class HostHandlersTest : public AdFixture {
protected:
    void SetUp() override {
        java = marrow::testing::TestJvm();
        ASSERT_NE(java, nullptr);
        // The host state lives in the JVM, which serves more than one test, so old calls and
        // scripted answers are cleared before the base fixture starts the game.
        marrow::testing::ResetTestHost();
        AdFixture::SetUp();
    }
    void TearDown() override {
        AppManager::SetPlatformChoice(PlatformChoice::Android);
        AdFixture::TearDown();
        // Taken after the base TearDown so that JNI complaints raised while the game shuts down
        // are caught as well.
        const std::string printed = marrow::testing::TakeJvmOutput();
        EXPECT_EQ(printed.find("WARNING"), std::string::npos) << printed;
        EXPECT_EQ(printed.find("FATAL"), std::string::npos) << printed;
    }
    // The platform must be chosen before Init, which installs the handlers for it. Asking for
    // AdMgr last brings the ad side up on those handlers.
    void StartUp(PlatformChoice choice) {
        AppManager::SetPlatformChoice(choice);
        AppManager::Init();
        AdMgr::Instance();
    }
    // The host's calls of one activity since the last look, without its class name.
    std::vector<std::string> Host(std::string_view activity = kAndroid) {
        std::vector<std::string> calls;
        // Empties the log for both activities. Lines of the one not asked for are dropped, so a
        // second call cannot fetch them.
        std::string all = marrow::testing::TakeHostCalls();
        std::size_t at = 0;
        while (at < all.size()) {
            std::size_t end = all.find('\n', at);
            // The last line has no newline after it, so it runs to the end of the text.
            if (end == std::string::npos) end = all.size();
            std::string line = all.substr(at, end - at);
            // The dot belongs to the prefix, so that only methods of exactly this class match and
            // the method name is left without it.
            const std::string prefix = std::string(activity) + ".";
            if (line.starts_with(prefix)) calls.push_back(line.substr(prefix.size()));
            at = end + 1;
        }
        return calls;
    }
    // Sets a bool answer for a host method. Answers of other types are scripted by calling HostLog
    // directly, as the overload in Java depends on the argument's type.
    void Answer(const char* method, bool value) { java->CallStatic(kHostLog, "answer", method, value); }
    // Makes the host send a message to the named object when the given method is called. The
    // script must therefore stand before the request that triggers it.
    void Reply(const char* method, const char* object, const char* message, const char* argument) {
        java->CallStatic(kHostLog, "replyTo", method, object, message, argument);
    }

    marrow::JniJavaBridge* java = nullptr;
};

using Lines = std::vector<std::string>;

TEST_F(HostHandlersTest, StartUpPreloadsTheFourAdKinds) {
    StartUp(PlatformChoice::Android);
    EXPECT_EQ(Host(),
              (Lines{"LoadInterstitial()", "LoadRewardVideo()", "LoadFullScreenVideo()", "LoadNativeAd()"}));
    // The host finds the handlers by these object names when it sends messages, as with
    // AdsOndriHandler and OnRewardVideoWatched, so renaming an object would cut off its answers.
    EXPECT_NE(game->engine->FindObject("AndroidHandler"), nullptr);
    EXPECT_NE(game->engine->FindObject("AdsOndriHandler"), nullptr);
    EXPECT_NE(game->engine->FindObject("AnalyticsOndriHandler"), nullptr);
}

TEST_F(HostHandlersTest, ALevelsAnalyticsArriveWithTheirParameterMaps) {
    StartUp(PlatformChoice::Android);
    // Throws away the preload calls of start-up, so that the list below holds the level's
    // analytics alone.
    Host();
    // With 12 steps in all and 4 left, 8 were used, which gives the ending 12_8 in
    // level_7_finish_12_8.
    BlackBoard::MaxStep = 12;
    BlackBoard::StepLeft = 4;
    Tools::AnalyticsManager::OnLevelStart("7", "");
    AnalyticsUtil::LevelAnalytics("start");
    // The host's method takes one argument, so the second, empty one stays behind. The same holds
    // for OnLevelFinish, while OnLevelStart passes both.
    Tools::AnalyticsManager::OnUnlockLevel("7", "");
    AnalyticsUtil::OnLevelSucc(7);
    AnalyticsUtil::UploadStep("finish");
    AnalyticsUtil::LevelAnalytics("success");
    Tools::AnalyticsManager::OnLevelFinish("7", "");
    EXPECT_EQ(
        Host(),
        (Lines{
            R"(OnLevelStart("7", ""))",
            R"(CustomEventWithParams("level_Analytics", java.util.HashMap{"level"="level_7_start"}))",
            R"(OnUnlockLevel("7"))",
            R"(CustomEvent("level_7"))",
            R"(CustomEvent("event_4"))",
            R"(CustomEventWithParams("level_step", java.util.HashMap{"level_step"="level_7_finish_12_8"}))",
            R"(CustomEventWithParams("level_Analytics", java.util.HashMap{"level"="level_7_success"}))",
            R"(OnLevelFinish("7"))",
        }));
}

TEST_F(HostHandlersTest, AWatchedVideoArrivesAsTheHostSendsIt) {
    StartUp(PlatformChoice::Android);
    Answer("IsRewardVideoReady", true);
    Answer("IsRewardVideoSwitchON", true);
    Host();
    EXPECT_TRUE(Ads().HasVideo());
    // Being ready takes two answers from the host, the loaded video and the switch. A new load is
    // asked for even though both are true.
    EXPECT_EQ(Host(), (Lines{"IsRewardVideoReady()", "IsRewardVideoSwitchON()", "LoadRewardVideo()"}));

    // Closed early: the host sends nothing, and nothing is granted.
    AdMgr::RequestVideo(AdMgr::SceneId::free_gold);
    game->Frame();
    EXPECT_EQ(Account().gold, 0);
    EXPECT_EQ(Host(), (Lines{R"(ShowRewardVideo("free_gold"))",
                             R"(CustomEventWithParams("FreeCoin", java.util.HashMap{"Action"="show"}))"}));

    // Watched: the host's message, from a thread of its own, lands between frames.
    Reply("ShowRewardVideo", "AdsOndriHandler", "OnRewardVideoWatched", "");
    AdMgr::RequestVideo(AdMgr::SceneId::free_gold);
    // The host has already replied, but the message is still queued: the reward must wait for the
    // delivery.
    EXPECT_EQ(Account().gold, 0);
    EXPECT_EQ(java->DeliverMessages(), 1);
    EXPECT_EQ(Account().gold, 600);
    EXPECT_EQ(ui, Lines{"OnGetGold store"});
    // A watched message with nothing pending grants nothing.
    java->PostMessage({"AdsOndriHandler", "OnRewardVideoWatched", ""});
    java->DeliverMessages();
    // Two requests were made and one video was watched. The grant uses up the pending request, so
    // the gold stays at 600 and does not reach 1200.
    EXPECT_EQ(Account().gold, 600);
}

TEST_F(HostHandlersTest, RemoteValuesAndTheBannerCrossAsTheHostExpects) {
    StartUp(PlatformChoice::Android);
    // The answer is a Java float, so it bypasses the bool helper.
    java->CallStatic(kHostLog, "answer", "GetFloat", 90.0f);
    java->CallStatic(kHostLog, "answer", "GetChannelName", "oppo-cn");
    Host();
    EXPECT_EQ(AppManager::GetChannelName(), "oppo-cn");
    EXPECT_EQ(AppManager::GetFloat("time"), 90.0f);
    // The Android handler gives this price itself: no GetPriceById appears among the host's calls
    // below.
    EXPECT_EQ(AppManager::GetPriceById(1), "$2.99");
    Messenger::Broadcast(GameEvent::SHOW_BANNER);
    // The game passes the size first and the position second, and the host wants them the other
    // way round: 500, 200, 10, 20 arrives as 10, 20, 500, 200.
    Ads().ShowNative("addstep", 500, 200, 10, 20);
    EXPECT_EQ(Host(), (Lines{"GetChannelName()", R"(GetFloat("time"))", R"(ShowBanner("main", "Bottom"))",
                             R"(ShowNativeAd("addstep", 10, 20, 500, 200))"}));
}

// One completion text from the host, and whether the game must take it as a purchase.
struct CompletionCase {
    const char* text;
    bool bought;
};

TEST_F(HostHandlersTest, AGooglePlayPurchaseArrivesAsTheHostSendsIt) {
    StartUp(PlatformChoice::GooglePlay);
    IAPMgr* iap = IAPMgr::Instance();
    const std::vector<CompletionCase> cases = {{"1", true},           {"-1", true},   {"x1", false},
                                               {"", false},           {"1.0", false}, {" 1", false},
                                               {"99999999999", false}};
    for (const CompletionCase& c : cases) {
        SCOPED_TRACE(c.text);
        // A case that bought the item leaves both flags set, so they are cleared on the record and
        // on the ad manager before the next one.
        Account().isRemoveAllAds = Ads().isRemoveAllAds = false;
        ui.clear();
        // Must come before Reply, since a reset afterwards would remove the reply just scripted.
        marrow::testing::ResetTestHost();
        Reply("PurchaseInApp", "GooglePlayHandler", "OnPurchaseCompleted", c.text);
        iap->Purchase(IapId::NoAds2);
        EXPECT_EQ(Host(kGooglePlay), Lines{"PurchaseInApp(1)"});
        EXPECT_EQ(java->DeliverMessages(), 1);
        EXPECT_EQ(Account().isRemoveAllAds, c.bought);
        EXPECT_EQ(Ads().isRemoveAllAds, c.bought);
        // The text "-1" also reports item 1, because it is resolved to the item last asked for,
        // here NoAds2. Text that is no integer takes the failure path.
        EXPECT_EQ(ui, Lines{c.bought ? "OnPurchaseSucc 1" : "OnPurchaseFailed"});
        // The callbacks are gone: a second completion changes nothing.
        ui.clear();
        // The text "0" is a valid item id, so the silence that follows comes from the missing
        // callbacks and not from a refused number.
        java->PostMessage({"GooglePlayHandler", "OnPurchaseCompleted", "0"});
        java->DeliverMessages();
        EXPECT_TRUE(ui.empty());
    }
}

TEST_F(HostHandlersTest, GooglePlayAdsAndAnalytics) {
    StartUp(PlatformChoice::GooglePlay);
    EXPECT_TRUE(Host(kGooglePlay).empty()) << "nothing is preloaded";
    java->CallStatic(kHostLog, "answer", "GetPriceById", "HK$23.00");
    // The host's text is shown unchanged, currency and all, in place of the built-in price.
    EXPECT_EQ(IAPMgr::Instance()->GetPriceStr(IapId::NoAds), "HK$23.00");
    // Answered by the handler without asking the host: the list of calls below has no
    // GetSwitchState.
    EXPECT_TRUE(AppManager::GetSwitchState("showMarket"));
    EXPECT_FALSE(AppManager::GetSwitchState("other"));
    Reply("ShowRewardVideo", "AdsGooglePlayHandler", "OnRewardVideoWatched", "");
    AdMgr::RequestVideo(AdMgr::SceneId::gift_box);
    java->DeliverMessages();
    EXPECT_EQ(bus->heard, Lines{"OpenGiftBox"});
    Tools::AnalyticsManager::OnLevelFailed("3007", "");
    // Only events with the key rewardAdPage go on, sorted by the start of their value:
    // showPage_gift_box becomes OnRVButtonShow with gift_box, and clickBtn_free_gold becomes
    // OnRVButtonClick with free_gold. The third event has another key and leaves no line.
    Tools::AnalyticsManager::UMengSetEvent("e", "rewardAdPage", "showPage_gift_box");
    Tools::AnalyticsManager::UMengSetEvent("e", "rewardAdPage", "clickBtn_free_gold");
    Tools::AnalyticsManager::UMengSetEvent("e", "other", "showPage_x");
    EXPECT_EQ(Host(kGooglePlay),
              (Lines{R"(GetPriceById(0))", R"(ShowRewardVideo("gift_box"))", R"(OnLevelFailed("3007", ""))",
                     R"(OnRVButtonShow("gift_box"))", R"(OnRVButtonClick("free_gold"))"}));
}

TEST_F(HostHandlersTest, AFailingHostGivesTheEmptyAnswerAndTheGameGoesOn) {
    StartUp(PlatformChoice::Android);
    java->CallStatic(kHostLog, "failOn", "GetInt");
    java->CallStatic(kHostLog, "failOn", "ShowRewardVideo");
    // Problems may have been logged already, so the count is compared with this starting value and
    // must grow by at least two, one for each failing method.
    const std::size_t before = problems.size();
    EXPECT_EQ(AppManager::GetInt("successLimit"), 0);
    AdMgr::RequestVideo(AdMgr::SceneId::gift_box);
    EXPECT_GE(problems.size(), before + 2) << "each failure is logged";
    game->Frame();
    // The show call failed, so no watched message comes and no gift box opens.
    EXPECT_TRUE(bus->heard.empty());
    // The Google Play host has no "IsFullScreenVideoReady": it is never asked.
    AppManager::SetPlatformChoice(PlatformChoice::GooglePlay);
    // A second Init in the same game puts the Google Play handlers in place of the Android ones.
    AppManager::Init();
    // The Google Play handler gives true on its own account.
    EXPECT_TRUE(Tools::AdsManager::IsFullScreenVideoReady());
}

TEST_F(HostHandlersTest, TheHostsDeviceMessagesAndTheRemainingPlatformCalls) {
    StartUp(PlatformChoice::Android);
    std::vector<std::string> logged;
    // The listener gathers lines of every level, so the comparisons below also fail on an
    // unexpected extra line.
    const int listener =
        marrow::Log::AddListener([&](marrow::LogLevel, std::string_view text) { logged.emplace_back(text); });
    // The host's messages about the device, sent from Java to the object that carries AppMgr: the
    // channel and platform lose their surrounding blanks, the rest keep them.
    game->engine->activeScene().CreateObject("AppMgr").Add<AppMgr>();
    // A message, the static field it must fill, the value expected there and the exact log line.
    struct Message {
        const char* method;
        const char* text;
        const std::string* field;
        const char* stored;
        const char* log;
    };
    const Message messages[] = {
        {"SetChannel", " oppo\t", &Tools::AppInfo::channel, "oppo", " AppMgr SetChannel : oppo"},
        {"SetPlatform", "\nandroid ", &Tools::AppInfo::platform, "android", " AppMgr SetPlatform : android"},
        {"SetRegion", " CN ", &Tools::AppInfo::region, " CN ", " AppMgr SetRegion :  CN "},
        {"SetSavePath", " /data/x ", &Tools::AppInfo::savepath, " /data/x ",
         " AppMgr SetSavePath : [ /data/x ]"},
        {"SetDeviceModel", " Pixel 7 ", &Tools::AppInfo::deviceModel, " Pixel 7 ",
         " AppMgr SetDeviceModel : [ Pixel 7 ]"},
        {"SetOsVersion", "14 ", &Tools::AppInfo::osVersion, "14 ", " AppMgr SetOsVersion : [14 ]"},
        {"SetDeviceId", " 02:00:5e ", &Tools::AppInfo::deviceid, " 02:00:5e ",
         " AppMgr SetDeviceId :  02:00:5e "},
    };
    for (const Message& m : messages) {
        SCOPED_TRACE(m.method);
        // Starts each message with an empty list, so the check below demands exactly one line.
        logged.clear();
        java->CallStatic(kProbe, "sendNow", "AppMgr", m.method, m.text);
        // The message is only queued by Java. The field and the log change during this call, and
        // the count shows that nothing else was waiting.
        EXPECT_EQ(java->DeliverMessages(), 1);
        EXPECT_EQ(*m.field, m.stored);
        EXPECT_EQ(logged, Lines{m.log});
    }

    // The platform handler's other calls, each a static call on the host activity, logged as below.
    Answer("IsAgreePolicy", true);
    Answer("GetSwitchState", true);
    Answer("GetBool", true);
    java->CallStatic(kHostLog, "answer", "GetString", "B");
    java->CallStatic(kHostLog, "answer", "GetInt", 3);
    java->CallStatic(kHostLog, "answer", "GetProductName", "Dunmarrow");
    // A facade call with its three visible results: the call on the host, the log line and the
    // answer turned into text.
    struct Call {
        std::function<std::string()> run;  // the facade's answer as text ("" for none)
        const char* host;
        const char* log;
        const char* answer;
    };
    // Adapts a facade function without a result to the table by returning empty text. The
    // parameter type accepts only functions returning void, so IsAgreePolicy fits because the
    // facade passes no answer back.
    const auto none = [](void (*call)()) {
        return [call] {
            call();
            return std::string();
        };
    };
    // A bool shows up in two forms: "1" in the answer, from std::to_string, and True in the log
    // line.
    const Call calls[] = {
        {none(&AppManager::ExitGame), "ExitGame()", "AndroidHandler ExitGame", ""},
        {none(&AppManager::IsAgreePolicy), "IsAgreePolicy()", "AndroidHandler IsAgreePolicy", ""},
        {[] { return std::to_string(AppManager::GetSwitchState("showMarket")); },
         R"(GetSwitchState("showMarket"))", "AndroidHandler GetSwitchState showMarket True", "1"},
        {none(&AppManager::GotoMarket), "GotoMarket()", "AndroidHandler GotoMarket", ""},
        {none(&AppManager::LeisureGameSubject), "LeisureGameSubject()", "AndroidHandler LeisureGameSubject",
         ""},
        {none(&AppManager::ShowUserCenter), "ShowUserCenter()", "AndroidHandler ShowUserCenter", ""},
        {none(&AppManager::ShowUserProtocolDetail), "ShowUserProtocolDetail()",
         "AndroidHandler ShowUserProtocolDetail", ""},
        {none(&AppManager::ShowPrivacyPolicyDetail), "ShowPrivacyPolicyDetail()",
         "AndroidHandler ShowPrivacyPolicyDetail", ""},
        {[] { return AppManager::GetString("levelpack"); }, R"(GetString("levelpack"))",
         "AndroidHandler GetString levelpack B", "B"},
        {[] { return std::to_string(AppManager::GetInt("successLimit")); }, R"(GetInt("successLimit"))",
         "AndroidHandler GetInt successLimit 3", "3"},
        {[] { return std::to_string(AppManager::GetBool("k")); }, R"(GetBool("k"))",
         "AndroidHandler GetBool k True", "1"},
        {[] { return AppManager::GetProductName(); }, "GetProductName()",
         "AndroidHandler GetProductNameDunmarrow", "Dunmarrow"},
    };
    Host();
    for (const Call& c : calls) {
        SCOPED_TRACE(c.host);
        logged.clear();
        EXPECT_EQ(c.run(), c.answer);
        // Host empties its log on each look, so every entry is compared with its own call alone,
        // and a repeated call to Java would fail here.
        EXPECT_EQ(Host(), Lines{c.host});
        EXPECT_EQ(logged, Lines{c.log});
    }
    // The listener refers to a local vector, so it must be gone before the test returns.
    marrow::Log::RemoveListener(listener);
}

TEST_F(HostHandlersTest, TheGooglePlayPolicyPagesOpenInTheBrowser) {
    StartUp(PlatformChoice::GooglePlay);
    // The machine's browser, replaced at the engine's edge.
    std::vector<std::string> opened;
    // The opener records the address and reports success, so no browser starts. It refers to a
    // local vector and is taken out again below, before the test ends.
    marrow::Device::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    AppManager::ShowUserProtocolDetail();
    AppManager::ShowPrivacyPolicyDetail();
    marrow::Device::SetUrlOpener(nullptr);
    EXPECT_EQ(opened,
              (Lines{AppManager::appConfigs().TermsOfServiceUrl, AppManager::appConfigs().PrivacyPolicyUrl}));
    // Two empty addresses would also compare equal above, so the first is checked to hold
    // something.
    EXPECT_FALSE(opened.front().empty());
}

}  // namespace
}  // namespace Morvane::testing
