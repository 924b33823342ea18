// Whole runs of the game through the driver, from a first launch, played by touches: the board is
// the real one and every reward comes from the simulated ads. A level is solved by undoing the
// scramble stored with it; a wrong move carries a rope end to a free peg and back.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/canvas/rect_transform.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "game/core/game_event.h"
#include "game/core/messenger.h"
#include "game/data/black_board.h"
#include "game/data/game_config_mgr.h"
#include "game/data/item_type.h"
#include "game/data/record_mgr.h"
#include "game/monetization/ads_dummy_controller.h"
#include "game/puzzle/level_mgr.h"
#include "game/ui/ui_event.h"
#include "game/ui/ui_mgr.h"
#include "support/fresh_folder.h"
#include "tools/playtest/driver.h"

namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

constexpr const char* kGetReward = "rewardedVideo/panel/btnGetReward";
constexpr const char* kCloseInterstitial = "interstitial/panel/btnClose";
constexpr int kStarGold = 20;  // gold per new star in the game config

// A folder of the process's own, removed when the process ends.
struct OwnFolder {
    fs::path path;
    ~OwnFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// Two challenges made from level 1: one against the steps, one against the clock.
fs::path ChallengeAssets() {
    static const OwnFolder dir{[] {
        fs::path root = marrow::testing::FreshFolder("dunmarrow-scenarios-assets");
        const fs::path source = fs::path(DUNMARROW_SOURCE_ASSETS) / "Levels";
        fs::create_directories(root / "LevelsChallenge" / "Blueprints");
        Json level = Json::parse(std::ifstream(source / "level_config_1.json"));
        const int ropes = static_cast<int>(level["starts"].size());
        struct Kind {
            int id, maxStep;
            double maxTime;
        };
        for (const Kind kind : {Kind{1, 2, 0}, Kind{2, 0, 20}}) {
            const std::string name = "challenge_config_" + std::to_string(kind.id);
            Json challenge = level;
            challenge["LevelMode"] = 1;
            challenge["maxStep"] = kind.maxStep;
            challenge["maxTime"] = kind.maxTime;
            challenge["maxStarLeftStep"] = 0;
            challenge["cost"] = 100;
            challenge["reward"] = 250;
            std::ofstream(root / "LevelsChallenge" / (name + ".json")) << challenge.dump(1);
            for (int r = 0; r < ropes; ++r) {
                fs::copy_file(
                    source / "Blueprints" / ("level_config_1_blueprint" + std::to_string(r) + ".json"),
                    root / "LevelsChallenge" / "Blueprints" /
                        (name + "_blueprint" + std::to_string(r) + ".json"),
                    fs::copy_options::overwrite_existing);
            }
        }
        return root;
    }()};
    return dir.path;
}

class Game {
public:
    explicit Game(fs::path dataDir, int width = 720, int height = 1280) {
        dunmarrow::playtest::Options options;
        options.dataDir = std::move(dataDir);
        options.width = width;
        options.height = height;
        height_ = height;
        options.assets = {ChallengeAssets()};
        driver_ = std::make_unique<dunmarrow::playtest::Driver>(options);
    }

    Json Run(const std::string& line) {
        Json reply = Json::parse(driver_->Execute(line));
        EXPECT_TRUE(reply.value("ok", false)) << line << ": " << reply.dump();
        return reply;
    }
    bool Try(const std::string& line) { return Json::parse(driver_->Execute(line)).value("ok", false); }
    Json State() { return Run("state"); }

    bool IsOpen(const std::string& page) {
        const Json pages = State()["pages"];
        return std::find(pages.begin(), pages.end(), page) != pages.end();
    }
    // The one control whose path ends with the suffix; null when there is none.
    Json Control(const std::string& suffix) {
        const Json state = State();
        for (const Json& c : state["controls"]) {
            const std::string path = c["path"];
            if (path.ends_with(suffix)) return c;
        }
        return nullptr;
    }
    bool HasControl(const std::string& suffix) {
        const Json state = State();
        for (const Json& c : state["controls"]) {
            const std::string path = c["path"];
            if (path.ends_with(suffix)) return true;
        }
        return false;
    }
    // Runs the game a tenth of a second at a time until the condition holds; false at the limit.
    bool WaitFor(const std::function<bool()>& condition, double seconds) {
        for (double t = 0; t <= seconds; t += 0.1) {
            if (condition()) return true;
            Run("wait 0.1");
        }
        return condition();
    }
    bool WaitForPage(const std::string& page, double seconds = 6) {
        return WaitFor([&] { return IsOpen(page); }, seconds);
    }
    bool WaitForControl(const std::string& suffix, double seconds = 6) {
        return WaitFor([&] { return HasControl(suffix); }, seconds);
    }
    // Watches the simulated video to its end and takes the reward.
    void WatchVideo() {
        ASSERT_TRUE(WaitForControl(kGetReward, 8)) << "no video to watch";
        Run(std::string("tap ") + kGetReward);
        Run("wait 0.2");
    }

    // The moves that solve the level being played: the stored scramble undone. Older levels store
    // the solution itself; the first move that the layout allows tells which.
    std::vector<std::pair<int, int>> Solution() {
        const Morvane::LevelData* data = LevelData();
        std::vector<std::pair<int, int>> moves;
        if (data == nullptr || data->stepsFrom.empty()) return moves;
        for (std::size_t i = data->stepsFrom.size(); i-- > 0;)
            moves.emplace_back(data->stepsTo[i], data->stepsFrom[i]);
        const Json pegs = State()["pegs"];
        const auto [from, to] = moves.front();
        if (pegs[from]["post"].is_null() || !pegs[to]["post"].is_null()) {
            moves.clear();
            for (std::size_t i = 0; i < data->stepsFrom.size(); ++i)
                moves.emplace_back(data->stepsFrom[i], data->stepsTo[i]);
        }
        return moves;
    }
    void Solve() {
        const auto moves = Solution();
        ASSERT_FALSE(moves.empty());
        for (const auto& [from, to] : moves) {
            if (State()["battle"] != "Playing") break;  // the last ropes may come free early
            Run("drag " + std::to_string(from) + " " + std::to_string(to));
            Run("wait 1");
        }
    }
    // A move that solves nothing: the end on a peg the solution does not start from goes to a free
    // peg, or comes back from the peg it went to.
    void WrongMove() {
        const Json pegs = State()["pegs"];
        const auto moves = Solution();
        const int avoid = moves.empty() ? -1 : moves.front().first;
        std::optional<int> from, to;
        if (lastWrong_ && !pegs[*lastWrong_]["post"].is_null()) from = *lastWrong_;
        for (int i = 0; i < static_cast<int>(pegs.size()); ++i) {
            const bool occupied = !pegs[i]["post"].is_null();
            if (!from && occupied && i != avoid) from = i;
            if (!to && !occupied && !pegs[i]["hidden"].get<bool>() && i != lastWrong_) to = i;
        }
        if (!to) {
            for (int i = 0; i < static_cast<int>(pegs.size()); ++i)
                if (!to && pegs[i]["post"].is_null() && !pegs[i]["hidden"].get<bool>()) to = i;
        }
        ASSERT_TRUE(from && to) << pegs.dump();
        Run("drag " + std::to_string(*from) + " " + std::to_string(*to));
        Run("wait 1");
        lastWrong_ = *to;
    }
    // Wrong moves until the level is no longer being played.
    void RunOutOfSteps() {
        for (int guard = 0; guard < 20 && State()["battle"] == "Playing"; ++guard) WrongMove();
        lastWrong_.reset();
    }

    int Gold() { return State()["gold"]; }
    // A world point as the driver speaks of screen places: pixels from the top-left.
    glm::vec2 ScreenOf(const Json& p) const {
        const glm::vec3 s = marrow::Camera::main()->WorldToScreenPoint(glm::vec3(p[0], p[1], p[2]));
        return {s.x, static_cast<float>(height_) - s.y};
    }
    int RopesInPlay() {
        const Json state = State();
        return static_cast<int>(std::count_if(state["ropes"].begin(), state["ropes"].end(),
                                              [](const Json& r) { return r["state"] == "Inited"; }));
    }
    // The middle of the first rope still in play.
    glm::vec2 RopeMiddle() {
        const Json state = State();
        for (const Json& rope : state["ropes"]) {
            if (rope["state"] == "Inited" && !rope["points"].empty())
                return ScreenOf(rope["points"][rope["points"].size() / 2]);
        }
        ADD_FAILURE() << "no rope in play";
        return {};
    }
    int PegsShown() {
        int shown = 0;
        const Json state = State();
        for (const Json& p : state["pegs"]) shown += p["hidden"].get<bool>() ? 0 : 1;
        return shown;
    }
    // The screen row of the lower front edge of the board's base. The base is a plank drawn on a
    // quad that faces the camera, with a shadow rim around the plank of this share of its height.
    float BaseFront() const {
        constexpr float kShadowRim = 0.083f;
        const marrow::Object* base = marrow::Engine::Current().FindObject("Base");
        if (base == nullptr) {
            ADD_FAILURE() << "no board base";
            return 0;
        }
        const glm::vec3 edge = base->transform().TransformPoint({0, -0.5f + kShadowRim, 0});
        return static_cast<float>(height_) - marrow::Camera::main()->WorldToScreenPoint(edge).y;
    }
    // The top row of the item bar's tray on screen, while it is shown.
    std::optional<float> TrayTop() const {
        const Morvane::UI::UIBasePage* page = Morvane::UIMgr::Instance()->GetPage(Morvane::UIPageId::Battle);
        const marrow::Object* tray = page ? page->object().Find("panePlaying/paneItemBg") : nullptr;
        if (tray == nullptr || !tray->activeInHierarchy()) return std::nullopt;
        const marrow::UiRect bounds = tray->Get<marrow::RectTransform>()->ScreenBounds();
        return static_cast<float>(height_) - bounds.max().y;
    }
    Json Layout() {
        Json posts = Json::array();
        const Json state = State();
        for (const Json& p : state["pegs"]) posts.push_back(p["post"]);
        return posts;
    }

private:
    static const Morvane::LevelData* LevelData() {
        auto* config = Morvane::GameConfigMgr::Instance();
        const auto* flow = Morvane::LevelMgr::Instance();
        if (config == nullptr || flow == nullptr) return nullptr;
        return config->GetLevelData(flow->levelIndex, flow->levelMode);
    }

    std::unique_ptr<dunmarrow::playtest::Driver> driver_;
    std::optional<int> lastWrong_;
    int height_ = 0;
};

class ScenariosTest : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir_ = marrow::testing::FreshFolder("dunmarrow-scenarios");
        game_ = std::make_unique<Game>(dataDir_);
        // The splash leads to level 1 on a first launch.
        game_->Run("wait 4");
        ASSERT_TRUE(game_->IsOpen("Battle"));
        ASSERT_EQ(game_->State()["level"], 1);
        ASSERT_TRUE(game_->WaitFor([&] { return game_->State()["battle"] == "Playing"; }, 3));
    }
    void TearDown() override {
        game_.reset();
        fs::remove_all(dataDir_);
    }

    fs::path dataDir_;
    std::unique_ptr<Game> game_;
};

TEST_F(ScenariosTest, FirstWinsArePaidPlainlyAndByVideoAndSaved) {
    Game& g = *game_;
    EXPECT_EQ(g.Gold(), 0);
    g.Solve();
    // The stars fly to the HUD's capsule counter, which counts toward its draw: "3/20".
    const auto capsuleCounter = [&g] {
        const Json state = g.State();
        for (const Json& text : state["texts"]) {
            if (text.get<std::string>().ends_with("/20")) return true;
        }
        return false;
    };
    EXPECT_TRUE(g.WaitFor(capsuleCounter, 6));
    ASSERT_TRUE(g.WaitForPage("Settlement"));
    EXPECT_FALSE(g.IsOpen("Battle"));
    const int plain = Morvane::BlackBoard::SettleStarsNewAdd * kStarGold;
    EXPECT_GT(plain, 0);
    ASSERT_TRUE(g.WaitForControl("paneNewStar/btnOk", 1.2));
    EXPECT_FALSE(g.HasControl("bg/btnNext"));
    g.Run("tap paneNewStar/btnOk");
    g.Try("tap paneNewStar/btnOk");  // a second, quick tap pays nothing more
    g.Try("tap paneNewStar/btnAd");
    EXPECT_TRUE(g.WaitFor([&] { return !g.IsOpen("Settlement"); }, 4));
    EXPECT_EQ(g.Gold(), plain);

    g.Run("level 2 0");
    ASSERT_TRUE(g.WaitFor([&] { return g.State()["battle"] == "Playing"; }, 3));
    g.Solve();
    ASSERT_TRUE(g.WaitForPage("Settlement"));
    const int levelGold = static_cast<int>(Morvane::BlackBoard::GoldInLevel);
    ASSERT_GT(levelGold, 0);
    g.Run("tap paneNewStar/btnAd");
    g.WatchVideo();
    const int paid = g.Gold() - plain;
    EXPECT_EQ(paid % levelGold, 0) << paid;
    EXPECT_GE(paid / levelGold, 2);
    EXPECT_LE(paid / levelGold, 5);
    g.Try("tap paneNewStar/btnOk");
    EXPECT_TRUE(g.WaitFor([&] { return !g.IsOpen("Settlement"); }, 4));
    const int total = g.Gold();
    EXPECT_EQ(total, plain + paid);

    // A replay that brings no new star offers only "next", and pays nothing.
    g.Run("level 1 0");
    ASSERT_TRUE(g.WaitFor([&] { return g.State()["battle"] == "Playing"; }, 3));
    g.Solve();
    ASSERT_TRUE(g.WaitForPage("Settlement"));
    g.Run("wait 1.5");
    EXPECT_TRUE(g.HasControl("bg/btnNext"));
    EXPECT_FALSE(g.HasControl("btnOk"));
    EXPECT_FALSE(g.HasControl("btnAd"));
    g.Run("tap bg/btnNext");
    EXPECT_FALSE(g.Try("tap bg/btnNext"));
    EXPECT_FALSE(g.IsOpen("Settlement"));
    EXPECT_EQ(g.Gold(), total);

    // Every tenth level carries a gift box, offered over the result page.
    g.Run("level 10 0");
    ASSERT_TRUE(g.WaitFor([&] { return g.State()["battle"] == "Playing"; }, 3));
    g.Solve();
    ASSERT_TRUE(g.WaitForPage("Settlement"));
    EXPECT_TRUE(g.IsOpen("GiftBox"));

    // The gold is on disk: the next launch shows it.
    game_.reset();
    game_ = std::make_unique<Game>(dataDir_);
    game_->Run("wait 4");
    EXPECT_EQ(game_->Gold(), total);
}

TEST_F(ScenariosTest, OutOfStepsReviveGiveUpAndRetry) {
    Game& g = *game_;
    const int maxStep = g.State()["maxStep"];
    g.RunOutOfSteps();
    ASSERT_TRUE(g.WaitForPage("AddStep", 2));
    EXPECT_FALSE(g.HasControl("AddStep/bg/btnOk"));  // giving up is offered after the ring drains
    g.Run("tap AddStep/bg/btnAd");
    g.WatchVideo();
    EXPECT_FALSE(g.IsOpen("AddStep"));
    EXPECT_EQ(g.State()["stepLeft"], 3);
    EXPECT_EQ(g.State()["battle"], "Playing");

    g.RunOutOfSteps();
    ASSERT_TRUE(g.WaitForPage("AddStep", 2));
    ASSERT_TRUE(g.WaitForControl("AddStep/bg/btnOk", 4));
    g.Run("tap AddStep/bg/btnOk");
    g.Try("tap AddStep/bg/btnOk");
    ASSERT_TRUE(g.IsOpen("SettlementFail"));
    EXPECT_FALSE(g.IsOpen("AddStep"));
    EXPECT_FALSE(g.HasControl("btnSetting"));  // the dialog keeps taps from the battle page
    g.Run("tap SettlementFail/bg/btnOk");
    EXPECT_FALSE(g.Try("tap SettlementFail/bg/btnOk"));
    // The retry comes with a full-screen video.
    ASSERT_TRUE(g.WaitForControl(kCloseInterstitial, 3));
    g.Run(std::string("tap ") + kCloseInterstitial);
    ASSERT_TRUE(g.WaitFor([&] { return g.State()["battle"] == "Playing"; }, 6));
    EXPECT_EQ(g.State()["stepLeft"], maxStep);
    EXPECT_TRUE(g.IsOpen("Battle"));
}

TEST_F(ScenariosTest, RestartsSkipAndItems) {
    Game& g = *game_;
    const int maxStep = g.State()["maxStep"];
    auto playing = [&] { return g.State()["battle"] == "Playing"; };

    auto& items = Morvane::RecordMgr::Instance()->Record().Item();
    for (const auto type : {Morvane::ItemType::Scissors, Morvane::ItemType::EndPed, Morvane::ItemType::Undo})
        items.items[std::string(Morvane::ItemTypeName(type))] = 1;

    // The first restart is free, the next one is paid by a video.
    g.WrongMove();
    EXPECT_EQ(g.State()["stepLeft"], maxStep - 1);
    g.Run("tap btnReset");
    ASSERT_TRUE(g.WaitFor([&] { return playing() && g.State()["stepLeft"] == maxStep; }, 6));
    EXPECT_FALSE(g.HasControl(kGetReward));
    g.WrongMove();
    g.Run("tap btnReset");
    g.WatchVideo();
    ASSERT_TRUE(g.WaitFor([&] { return playing() && g.State()["stepLeft"] == maxStep; }, 6));

    // Items, each owned (one of each, shown from the next restart on) and then by video.
    for (const bool video : {false, true}) {
        SCOPED_TRACE(video ? "by video" : "owned");
        const std::string button = video ? "/btnAd" : "/btnItem";
        g.WrongMove();
        const Json before = g.Layout();
        g.Run("wait 0.3");
        g.Run("tap item2" + button);
        if (video) g.WatchVideo();
        ASSERT_TRUE(g.WaitFor([&] { return playing() && g.Layout() != before; }, 5)) << "undo";
        const int shown = g.PegsShown();
        g.Run("tap item1" + button);
        if (video) g.WatchVideo();
        EXPECT_TRUE(g.WaitFor([&] { return g.PegsShown() > shown; }, 3)) << "extra peg";
        g.Run("wait 0.5");
        g.Run("tap item0" + button);
        if (video) g.WatchVideo();
        EXPECT_EQ(g.State()["battle"], "UsingItem");
        EXPECT_EQ(items.GetItemCount(Morvane::ItemType::Scissors), 0);
        // The scissors cut the rope picked next.
        const int ropes = g.RopesInPlay();
        const glm::vec2 onRope = g.RopeMiddle();
        g.Run("press " + std::to_string(static_cast<int>(onRope.x)) + " " +
              std::to_string(static_cast<int>(onRope.y)));
        g.Run("release");
        EXPECT_TRUE(g.WaitFor(playing, 2));
        EXPECT_EQ(g.RopesInPlay(), ropes - 1) << "scissors";
        if (video) break;
        // The next round starts afresh, with nothing left in stock.
        g.Run("tap btnReset");
        g.WatchVideo();
        ASSERT_TRUE(g.WaitFor([&] { return playing() && g.State()["stepLeft"] == maxStep; }, 6));
        g.Run("wait 0.6");
    }

    // The skip wins the level with three stars, by video.
    ASSERT_TRUE(g.WaitForControl("btnJump", 1));
    g.Run("tap btnJump");
    g.WatchVideo();
    ASSERT_TRUE(g.WaitForPage("Settlement"));
    EXPECT_EQ(g.State()["stars"], 3);
}

TEST_F(ScenariosTest, ChallengesAgainstStepsAndClock) {
    Game& g = *game_;
    const int gold = g.Gold();
    // Against the steps: lost, replayed by video, won, and won again for nothing.
    g.Run("level 1 1");
    g.RunOutOfSteps();
    ASSERT_TRUE(g.WaitForPage("ChallengeSettlementFail", 3));
    g.Run("tap ChallengeSettlementFail/bg/btnAd");
    g.WatchVideo();
    ASSERT_TRUE(g.WaitFor([&] { return g.State()["battle"] == "Playing"; }, 6));
    EXPECT_FALSE(g.IsOpen("ChallengeSettlementFail"));
    g.Solve();
    ASSERT_TRUE(g.WaitForPage("ChallengeSettlement", 4));
    EXPECT_EQ(g.Gold(), gold + 250);  // the first win pays at once
    ASSERT_TRUE(g.WaitForControl("paneFirst/btnOk", 1.5));
    g.Run("tap paneFirst/btnOk");
    g.Try("tap paneFirst/btnOk");
    EXPECT_TRUE(g.WaitFor([&] { return !g.IsOpen("ChallengeSettlement"); }, 4));
    ASSERT_TRUE(g.WaitForControl(kCloseInterstitial, 2));
    g.Run(std::string("tap ") + kCloseInterstitial);
    EXPECT_EQ(g.Gold(), gold + 250);

    g.Run("level 1 1");
    g.Solve();
    ASSERT_TRUE(g.WaitForPage("ChallengeSettlement", 4));
    g.Run("wait 1.5");
    EXPECT_FALSE(g.HasControl("btnOk"));
    EXPECT_FALSE(g.HasControl("btnAd"));
    g.Run("tap ChallengeSettlement/bg/btnNext");
    EXPECT_FALSE(g.Try("tap ChallengeSettlement/bg/btnNext"));
    EXPECT_EQ(g.Gold(), gold + 250);

    // Against the clock: it waits for the tap, counts down, and is lost when the time is up.
    g.Run("level 2 1");
    g.Run("wait 2");
    EXPECT_EQ(g.State()["timeLeft"], 20);
    g.Run("tap btnCd");
    g.Run("wait 5");
    ASSERT_TRUE(g.WaitFor([&] { return g.State()["battle"] == "Playing"; }, 1));
    g.Run("wait 21");
    ASSERT_TRUE(g.WaitForPage("ChallengeSettlementFail", 3));
    ASSERT_TRUE(g.WaitForControl("ChallengeSettlementFail/bg/btnOk", 1.5));
    g.Run("tap ChallengeSettlementFail/bg/btnOk");
    EXPECT_FALSE(g.IsOpen("ChallengeSettlementFail"));

    g.Run("level 2 1");
    g.Run("tap btnCd");
    g.Run("wait 5.1");
    g.Solve();
    ASSERT_TRUE(g.WaitForPage("ChallengeSettlement", 4));
    ASSERT_TRUE(g.WaitForControl("paneFirst/btnAd", 1));
    g.Run("tap paneFirst/btnAd");
    g.WatchVideo();
    EXPECT_EQ(g.Gold(), gold + 250 + 2 * 250);  // the video pays the reward once more
    EXPECT_TRUE(g.WaitFor([&] { return !g.IsOpen("ChallengeSettlement"); }, 4));
    EXPECT_FALSE(g.HasControl(kCloseInterstitial));
}

std::vector<float> flyRates;
void RecordFlyCoin(float rate) {
    flyRates.push_back(rate);
}

// A video reward that comes in after the plain claim still flies its coins; the page itself never
// pays, so no claim pays twice.
TEST_F(ScenariosTest, ChallengeVideoRewardFliesCoinsWhateverTheClaim) {
    Game& g = *game_;
    g.Run("level 1 1");
    g.Solve();
    ASSERT_TRUE(g.WaitForPage("ChallengeSettlement", 4));
    ASSERT_TRUE(g.WaitForControl("paneFirst/btnOk", 1.5));
    const int paid = g.Gold();
    flyRates.clear();
    const Callback<void(float)> record(&RecordFlyCoin);
    Messenger::AddListener(Morvane::GameEvent::FLY_COIN, record);
    g.Run("tap paneFirst/btnOk");
    // What the ad manager sends once it has paid a watched video.
    Morvane::UIMgr::Instance()->SendMsg(Morvane::UIEvent::ON_GET_GOLD, std::string("challenge_settlement"));
    g.Try("tap paneFirst/btnAd");
    g.Try("tap paneFirst/btnOk");
    Messenger::RemoveListener(Morvane::GameEvent::FLY_COIN, record);
    EXPECT_EQ(flyRates, (std::vector<float>{1.0f, 1.5f}));
    EXPECT_EQ(g.Gold(), paid);
}

// The native ad under the out-of-steps page lies where the give-up button puts it, on the first
// showing of a launch as on every later one.
TEST(AddStepNativeTest, EveryShowingPlacesTheAdBelowTheGiveUpButton) {
    for (const int height : {1280, 1680}) {
        SCOPED_TRACE("720x" + std::to_string(height));
        const OwnFolder dataDir{marrow::testing::FreshFolder("dunmarrow-native")};
        Game g(dataDir.path, 720, height);
        g.Run("wait 4");
        g.Run("level 3 0");
        std::vector<Json> closes;
        for (int showing = 0; showing < 2; ++showing) {
            g.RunOutOfSteps();
            ASSERT_TRUE(g.WaitForPage("AddStep", 2));
            Json close = g.Control("nativeAd/btnClose");
            ASSERT_FALSE(close.is_null());
            ASSERT_TRUE(g.WaitForControl("AddStep/bg/btnOk", 4));
            g.Run("wait 0.5");  // the button has popped in
            // The ad's top lies 80 px below the give-up button once that has shown, and it has not moved.
            const Json giveUp = g.Control("AddStep/bg/btnOk");
            const float giveUpBottom = giveUp["screen"][1].get<float>() + giveUp["size"][1].get<float>() / 2;
            auto* ads = marrow::Engine::Current().FindFirst<Morvane::Tools::AdsDummyController>();
            ASSERT_NE(ads, nullptr);
            const marrow::UiRect card = ads->nativeRectTransform->ScreenBounds();
            EXPECT_NEAR(static_cast<float>(height) - (card.y + card.height), giveUpBottom + 80, 1.5f);
            EXPECT_EQ(g.Control("nativeAd/btnClose")["screen"], close["screen"]);
            closes.push_back(close);
            g.Run("tap AddStep/bg/btnAd");
            g.WatchVideo();
            ASSERT_FALSE(g.IsOpen("AddStep"));
        }
        EXPECT_EQ(closes[0]["screen"], closes[1]["screen"]);
        EXPECT_EQ(closes[0]["size"], closes[1]["size"]);
    }
}

// No control lies over a peg, a rope or a lifted rope end, and the item bar stands clear of the
// front of the board's base, from the widest screen to the tallest.
TEST(LayoutTest, NoControlCoversTheBoard) {
    struct Size {
        int width, height;
    };
    for (const Size size : {Size{960, 1280}, Size{720, 1280}, Size{720, 1440}, Size{720, 1680}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        const OwnFolder dataDir{marrow::testing::FreshFolder("dunmarrow-layout")};
        Game g(dataDir.path, size.width, size.height);
        g.Run("wait 4");
        // A knob and its socket take a finger's width around the peg.
        const float reach = 0.05f * static_cast<float>(size.width);
        auto covered = [&](const Json& controls, float x, float y, float margin) -> std::string {
            for (const Json& c : controls) {
                const float cx = c["screen"][0], cy = c["screen"][1], w = c["size"][0], h = c["size"][1];
                if (std::abs(x - cx) < w / 2 + margin && std::abs(y - cy) < h / 2 + margin) return c["path"];
            }
            return "";
        };
        const int levels =
            std::min<int>(7, static_cast<int>(Morvane::GameConfigMgr::Instance()->LeveDatas.size()));
        for (int level = 1; level <= levels; ++level) {
            SCOPED_TRACE("level " + std::to_string(level));
            g.Run("level " + std::to_string(level) + " 0");
            g.Run("wait 1");
            Json state = g.State();
            const Json controls = state["controls"];
            int lift = -1;
            for (std::size_t i = 0; i < state["pegs"].size(); ++i) {
                const Json& peg = state["pegs"][i];
                if (peg["hidden"].get<bool>() || peg["screen"].is_null()) continue;
                if (lift < 0 && !peg["post"].is_null()) lift = static_cast<int>(i);
                EXPECT_EQ(covered(controls, peg["screen"][0], peg["screen"][1], reach), "") << "peg " << i;
            }
            for (const Json& rope : state["ropes"]) {
                for (const Json& p : rope["points"]) {
                    const glm::vec2 s = g.ScreenOf(p);
                    const std::string over = covered(controls, s.x, s.y, 0);
                    EXPECT_EQ(over, "") << "rope " << rope["post"];
                    if (!over.empty()) break;
                }
            }
            // The item bar, its tray and buttons, stands clear of the front of the board's base.
            const float front = g.BaseFront();
            for (const Json& c : controls) {
                const std::string path = c["path"];
                if (path.find("paneItems/") == std::string::npos) continue;
                EXPECT_GE(c["screen"][1].get<float>() - c["size"][1].get<float>() / 2, front) << path;
            }
            if (const std::optional<float> tray = g.TrayTop()) {
                EXPECT_GE(*tray, front) << "item bar tray";
            }
            ASSERT_GE(lift, 0);
            const Json at = state["pegs"][lift]["screen"];
            g.Run("press " + std::to_string(at[0].get<int>()) + " " + std::to_string(at[1].get<int>()));
            g.Run("wait 0.4");
            const Json lifted = g.State();
            for (const Json& rope : lifted["ropes"]) {
                if (rope["post"] != state["pegs"][lift]["post"] || rope["points"].empty()) continue;
                const glm::vec2 end = g.ScreenOf(rope["points"][0]);
                EXPECT_EQ(covered(controls, end.x, end.y, reach), "") << "lifted end";
            }
            g.Run("release");
            g.Run("wait 1");
        }
    }
}

}  // namespace
