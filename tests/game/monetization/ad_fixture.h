// A fresh game for the ad, analytics and purchase tests: an engine on a hand-stepped clock over the
// shipped assets, an empty data directory with its record, fake ad and analytics handlers that
// record what reaches them, and recorders of the reward events and UI messages.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/log.h"
#include "game/core/game_event.h"
#include "game/core/messenger.h"
#include "game/core/statics.h"
#include "game/data/black_board.h"
#include "game/data/game_config_mgr.h"
#include "game/data/record_mgr.h"
#include "game/data/register_data.h"
#include "game/monetization/ad_mgr.h"
#include "game/monetization/ads_manager.h"
#include "game/monetization/analytics_manager.h"
#include "game/platform/register_handlers.h"
#include "game/puzzle/level_mgr.h"
#include "game/ui/ui_mgr.h"
#include "game/ui/ui_page_id.h"
#include "support/asset_folder.h"
#include "support/blank_pages.h"
#include "support/test_engine.h"

namespace Morvane::testing {

// Joins what reached a fake into one line: "ShowBanner main Bottom".
template <class... A>
std::string Line(const A&... parts) {
    // A space goes in only once the line has text, so an empty first part leaves no leading space,
    // while an empty later part leaves a trailing one. Parts must convert to std::string, which is
    // why callers pass numbers through std::to_string.
    std::string line;
    ((line += (line.empty() ? "" : " ") + std::string(parts)), ...);
    return line;
}

// Stands in for a platform's ad handler. It is a component so that a scene object can own it, and
// a handler so that the facade can call it. Each request becomes one line in calls, in order of
// arrival. No video plays: a test decides the outcome by calling video.Watched() or by leaving it
// out.
class FakeAds final : public marrow::Component, public Tools::IAdsHandler {
public:
    static constexpr std::string_view kTypeName = "Test.FakeAds";
    // The id is kept in the slot itself, so the handler and the slot cannot disagree about it.
    const std::string& RewardVideoId() const override { return video.id(); }
    void SetRewardVideoId(const std::string& id) override { video.id() = id; }
    void Init(const Tools::AppConfigs&) override { calls.emplace_back("Init"); }
    void ShowBanner(const std::string& s, Tools::BannerPos p) override {
        calls.push_back(Line("ShowBanner", s, Tools::BannerPosName(p)));
    }
    void HideBanner() override { calls.emplace_back("HideBanner"); }
    // Interstitials, full-screen videos and native ads report ready at all times, so when one of
    // them fails to arrive, a gate or timer held it back.
    bool IsInterstitialReady() override { return true; }
    void ShowInterstitial(const std::string& s) override { calls.push_back(Line("ShowInterstitial", s)); }
    bool IsFullScreenVideoReady() override { return true; }
    void ShowFullScreenVideo(const std::string& s) override {
        calls.push_back(Line("ShowFullScreenVideo", s));
    }
    bool IsRewardVideoReady() override { return ready; }
    void ShowRewardVideo(const std::string& id, Tools::RewardedVideoCallback callback) override {
        calls.push_back(Line("ShowRewardVideo", id));
        // The callback waits here until the test calls video.Watched(). Until then the reward is
        // not granted, which is how a closed video is played out.
        video.Keep(id, std::move(callback));
    }
    bool IsNativeAdReady() override { return true; }
    void ShowNativeAd(const std::string& id, int x, int y, int w, int h) override {
        calls.push_back(Line("ShowNativeAd", id, std::to_string(x), std::to_string(y), std::to_string(w),
                             std::to_string(h)));
    }
    void HideNativeAd() override { calls.emplace_back("HideNativeAd"); }

    // Steers IsRewardVideoReady alone. ShowRewardVideo does not look at it, so a request is noted
    // even when this is false.
    bool ready = true;
    std::vector<std::string> calls;
    Tools::RewardedVideoSlot video;
};

// Notes the analytics calls that the tests compare. Methods with an empty body leave no trace, so
// a call to one of them does not disturb an expected list. Giving one a body would add lines to
// the lists of existing tests.
class FakeAnalytics final : public marrow::Component, public Tools::IAnalyticsHandler {
public:
    static constexpr std::string_view kTypeName = "Test.FakeAnalytics";
    void Init(const Tools::AppConfigs&) override {}
    void Register(const std::string&) override {}
    void Login(const std::string&) override {}
    void OnUserLv(int) override {}
    // The second argument is dropped here and in the other level events, so the expected lines
    // carry the id alone.
    void OnUnlockLevel(const std::string& id, const std::string&) override {
        events.push_back(Line("OnUnlockLevel", id));
    }
    void OnLevelStart(const std::string& id, const std::string&) override {
        events.push_back(Line("OnLevelStart", id));
    }
    void OnLevelGiveUp(const std::string&, const std::string&) override {}
    void OnLevelFailed(const std::string& id, const std::string&) override {
        events.push_back(Line("OnLevelFailed", id));
    }
    void OnLevelFinish(const std::string& id, const std::string&) override {
        events.push_back(Line("OnLevelFinish", id));
    }
    // Left silent so that an impression shows up just as the custom event derived from it, such as
    // "ad_Analytics ad=show_banner_main".
    void OnAdShow(const std::string&, const std::string&, bool) override {}
    void OnAdClick(const std::string&, const std::string&) override {}
    void CustomEvent(const std::string& id) override { events.push_back(id); }
    // Writes the id and then each parameter as key=value, in the container's order: the id
    // ExtraCoin with Action set to open gives "ExtraCoin Action=open".
    void CustomEventWithParams(const std::string& id, const Tools::AnalyticsParams& param) override {
        std::string line = id;
        for (const auto& [k, v] : param) {
            line += ' ';
            line += k;
            line += '=';
            line += v;
        }
        events.push_back(line);
    }
    void TrackingSetEvent(const std::string& id) override { events.push_back(Line("Tracking", id)); }
    void UMengSetEvent(const std::string& id) override { events.push_back(Line("UMeng", id)); }
    // The key and value are dropped, so both overloads write the same line for the same id.
    void UMengSetEvent(const std::string& id, const std::string&, const std::string&) override {
        events.push_back(Line("UMeng", id));
    }
    void AdjustSetEvent(const std::string& id) override { events.push_back(Line("Adjust", id)); }

    std::vector<std::string> events;
};

// The reward events of the bus, as lines: "AddStep 3", "UseItem 1 true".
struct BusRecorder {
    // All handlers write into one list, so a test sees the order between different events as well
    // as their arguments. Events broadcast before the recorder is made are missed.
    BusRecorder() {
        Messenger::AddListener(GameEvent::OPEN_GIFTBOX, Bind(this, &BusRecorder::OpenGiftBox));
        Messenger::AddListener(GameEvent::ADD_STEP, Bind(this, &BusRecorder::AddStep));
        Messenger::AddListener(GameEvent::JUMP_LEVEL, Bind(this, &BusRecorder::JumpLevel));
        Messenger::AddListener(GameEvent::LOAD_LEVEL, Bind(this, &BusRecorder::LoadLevel));
        Messenger::AddListener(GameEvent::RESTART_LEVEL, Bind(this, &BusRecorder::ReStartLevel));
        Messenger::AddListener(GameEvent::START_GACHA, Bind(this, &BusRecorder::StartGacha));
        Messenger::AddListener(GameEvent::USE_ITEM, Bind(this, &BusRecorder::UseItem));
        Messenger::AddListener(GameEvent::HIDE_BANNER, Bind(this, &BusRecorder::HideBanner));
    }
    void OpenGiftBox() { heard.emplace_back("OpenGiftBox"); }
    void AddStep(int n) { heard.push_back(Line("AddStep", std::to_string(n))); }
    void JumpLevel() { heard.emplace_back("JumpLevel"); }
    // The level comes first and the mode second: "LoadLevel 4 1" is level 4 in mode 1.
    void LoadLevel(int level, int mode) {
        heard.push_back(Line("LoadLevel", std::to_string(level), std::to_string(mode)));
    }
    void ReStartLevel() { heard.emplace_back("ReStartLevel"); }
    void StartGacha(bool ad) { heard.push_back(Line("StartGacha", ad ? "true" : "false")); }
    void UseItem(int item, bool ad) {
        heard.push_back(Line("UseItem", std::to_string(item), ad ? "true" : "false"));
    }
    void HideBanner() { heard.emplace_back("HideBanner"); }
    // Grows until a test clears it, so a test that compares several steps has to clear it between
    // them.
    std::vector<std::string> heard;
};

// A component under the UI root that notes the UI messages of the ad policy and the purchases.
class UiEar final : public marrow::Component {
public:
    static constexpr std::string_view kTypeName = "Test.UiEar";
    // Messages are found by these strings, so each name has to match the sender's letter for
    // letter.
    static void Describe(marrow::Describer<UiEar>& d) {
        d.Message("OnGetGold", &UiEar::OnGetGold)
            .Message("OnAdChallengeReplay", &UiEar::OnAdChallengeReplay)
            .Message("OnPurchaseSucc", &UiEar::OnPurchaseSucc)
            .Message("OnPurchaseFailed", &UiEar::OnPurchaseFailed);
    }
    void OnGetGold(const std::string& from) { Note("OnGetGold " + from); }
    void OnAdChallengeReplay() { Note("OnAdChallengeReplay"); }
    void OnPurchaseSucc(int id) { Note("OnPurchaseSucc " + std::to_string(id)); }
    void OnPurchaseFailed() { Note("OnPurchaseFailed"); }
    // Static because the engine creates this component from JSON and the fixture holds no pointer
    // to it. It points at the fixture's ui list while a test runs and is null otherwise.
    static inline std::vector<std::string>* heard = nullptr;

private:
    static void Note(std::string line) {
        // Messages sent while no fixture is listening, such as those during start-up, are dropped
        // here.
        if (heard != nullptr) heard->push_back(std::move(line));
    }
};

// Builds the game in SetUp but leaves the platform handlers alone. A test that needs the fakes
// calls InstallFakes afterwards, and until then ads and analytics are null. The engine owns the
// scene objects, and the fixture keeps borrowed pointers into them.
class AdFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes first so that managers and static values from an earlier test do not reach this
        // one.
        GameStatics::ResetAll();
        RegisterDataComponents();
        RegisterHandlerComponents();
        marrow::Registry::Add<FakeAds>();
        marrow::Registry::Add<FakeAnalytics>();
        // The process id separates parallel runs and the counter separates the tests within one
        // process, so each test starts with an empty folder.
        root_ = std::filesystem::temp_directory_path() /
                ("dunmarrow-ads-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
        std::filesystem::create_directories(root_);
        // Has to come before the first access to the record, which would otherwise use another
        // folder.
        RecordMgr::SetDataDirectory(root_);
        // The component types named in the UI root's JSON must be registered before it is
        // instantiated below.
        marrow::Registry::Add<UIMgr>();
        marrow::Registry::Add<UiEar>();
        WriteUiRoot();
        // Two asset folders are passed: the one just written, which holds the UI root and the
        // blank page, and the shipped one, which holds the game's own data.
        game = std::make_unique<marrow::testing::TestEngine>(
            std::vector<std::filesystem::path>{uiAssets_.path(), DUNMARROW_SHIPPED_ASSETS});
        game->engine->Instantiate("test/ui_root.json");
        // The config manager takes the level manager when it wakes; the tests play level 7.
        GameConfigMgr::Instance();
        levels().levelIndex = 7;
        // Mode 0 is ordinary play, and the tests switch to 1 for a challenge.
        levels().levelMode = 0;
        UiEar::heard = &ui;
        // Added after start-up, so problems holds only what is logged from here on. The lambda
        // captures this fixture, so TearDown has to remove it before the fixture goes away.
        logId_ = marrow::Log::AddListener([this](marrow::LogLevel level, std::string_view text) {
            if (level >= marrow::LogLevel::Warning) problems.emplace_back(text);
        });
        bus = std::make_unique<BusRecorder>();
        marrow::Log::SetEchoLevel(marrow::LogLevel::Warning);
    }
    void TearDown() override {
        marrow::Log::RemoveListener(logId_);
        bus.reset();
        // The engine goes while the statics still exist, and they are reset afterwards. The fakes
        // live on a scene object, so ads and analytics must not be used after this line.
        game.reset();
        UiEar::heard = nullptr;
        GameStatics::ResetAll();
        // The error-code overload reports a failed removal instead of throwing, so a leftover
        // folder does not fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

    // The current level, as the ad policy and analytics read it.
    LevelMgr& levels() { return *LevelMgr::Instance(); }

    // Installs the fakes in place of the handlers of a platform.
    void InstallFakes() {
        // This object owns both fakes, so they live as long as the scene does.
        marrow::Object& host = game->engine->activeScene().CreateObject("FakeHost");
        ads = &host.Add<FakeAds>();
        analytics = &host.Add<FakeAnalytics>();
        // The facades are given their handlers before the ad policy is created below, so the
        // policy finds the fakes in place from its first call.
        Tools::AdsManager::Install(ads);
        Tools::AnalyticsManager::Install(analytics);
        AdMgr::Instance();  // as start-up makes it, listening on the bus
    }
    AdMgr& Ads() { return *AdMgr::Instance(); }
    Record::Account& Account() { return RecordMgr::Instance()->Record().Account(); }

    // One frame in which the pointer goes down.
    void Press() {
        game->engine->input().pointerPressed = true;
        game->Frame();
    }

    std::unique_ptr<marrow::testing::TestEngine> game;
    std::unique_ptr<BusRecorder> bus;
    // Borrowed from the scene, and null until InstallFakes has run.
    FakeAds* ads = nullptr;
    FakeAnalytics* analytics = nullptr;
    std::vector<std::string> ui;
    // Texts logged at warning level or above, for tests that expect a complaint or expect none.
    std::vector<std::string> problems;

private:
    // The page manager with blank pages, and one shown component under it that hears every message.
    void WriteUiRoot() {
        // Registered before the page manager is instantiated, because its templates use this
        // component.
        marrow::Registry::Add<marrow::testing::BlankPage>();
        uiAssets_.Write("test/blank_page.json", marrow::testing::kBlankPageJson);
        std::string pages;
        // Writes one template for each page id, all naming the same blank page, so any page can be
        // opened. The comma precedes every entry but the first, which keeps the JSON array valid.
        for (int i = 0; i < kPageCount; ++i)
            pages += i == 0 ? R"("test/blank_page")" : R"(, "test/blank_page")";
        uiAssets_.Write("test/ui_root.json",
                        R"({"name": "UIRoot", "components": [{"type": "UIMgr", "pageTemplates2": [)" + pages +
                            R"(]}], "children": [{"name": "ear", "components": [{"type": "UiEar"}]}]})");
    }

    marrow::testing::AssetFolder uiAssets_;
    std::filesystem::path root_;
    // Handed out by AddListener and needed again in TearDown to remove the same listener.
    int logId_ = 0;
    // Static because gtest makes a new fixture object for each test, and an ordinary member would
    // start at 0 every time.
    static inline int counter_ = 0;
};

}  // namespace Morvane::testing
