// The meta game as a player goes through it: every step is a touch on the real game, through the
// playtest driver; the test reads the record and the scene only to check what the touches did.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_resources.h"
#include "engine/scene/engine.h"
#include "game/data/dressing_config.h"
#include "game/data/game_config_mgr.h"
#include "game/data/record_mgr.h"
#include "game/meta/map/map_mgr.h"
#include "game/puzzle/battle_mgr.h"
#include "game/puzzle/face_anim.h"
#include "game/puzzle/level_mgr.h"
#include "game/puzzle/line_ctrl_piont.h"
#include "tools/playtest/driver.h"

namespace Morvane {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

class MetaScenarioTest : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir_ =
            fs::temp_directory_path() / ("meta_scenario_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dataDir_);
    }
    void TearDown() override {
        driver_.reset();
        fs::remove_all(dataDir_);
    }
    // Starts the game (again) on the same data directory, as a player who closes and reopens it.
    void Start(int width = 720, int height = 1280) {
        driver_.reset();
        dunmarrow::playtest::Options options;
        options.dataDir = dataDir_;
        options.width = width;
        options.height = height;
        height_ = height;
        driver_ = std::make_unique<dunmarrow::playtest::Driver>(options);
        Run("wait 4");
        State();  // the start-up's warnings are not the scenario's
    }
    json Run(const std::string& command) {
        json reply = json::parse(driver_->Execute(command));
        EXPECT_TRUE(reply.value("ok", false)) << command << ": " << reply.dump();
        return reply;
    }
    json State() { return Run("state"); }
    std::vector<std::string> Pages() { return State()["pages"].get<std::vector<std::string>>(); }
    bool IsOpen(const std::string& page) {
        const auto pages = Pages();
        return std::find(pages.begin(), pages.end(), page) != pages.end();
    }
    bool HasControl(const std::string& suffix) {
        const json state = State();
        for (const json& c : state["controls"]) {
            if (c["path"].get<std::string>().ends_with(suffix)) return true;
        }
        return false;
    }
    // Taps the control once it is there, waiting up to `seconds` for it.
    void TapWhenThere(const std::string& suffix, double seconds = 8) {
        for (double t = 0; t < seconds && !HasControl(suffix); t += 0.25) Run("wait 0.25");
        Run("tap " + suffix);
    }
    Record::MyRecord& record() { return RecordMgr::Instance()->Record(); }
    void SaveRecord() { RecordMgr::Instance()->Save(); }

    // The level on the board, as its data has it, solved move by move. Level data holds a move
    // list between its untangled ends and its tangled start: played forward when it starts from the
    // board's layout, otherwise undone from the last move.
    void SolveBoard() {
        LevelMgr* levels = LevelMgr::Instance();
        const LevelData* data =
            GameConfigMgr::Instance()->GetLevelData(levels->levelIndex, levels->levelMode);
        ASSERT_NE(data, nullptr);
        std::set<int> taken;
        for (int end : data->readyEnds) taken.insert(end - 1);
        std::vector<std::pair<int, int>> forward, undone;
        for (std::size_t i = 0; i < data->stepsFrom.size(); ++i)
            forward.emplace_back(data->stepsFrom[i], data->stepsTo[i]);
        for (auto it = forward.rbegin(); it != forward.rend(); ++it)
            undone.emplace_back(it->second, it->first);
        auto legal = [&taken](const std::vector<std::pair<int, int>>& moves) {
            std::set<int> pegs = taken;
            for (const auto& [from, to] : moves) {
                if (!pegs.contains(from) || pegs.contains(to)) return false;
                pegs.erase(from);
                pegs.insert(to);
            }
            return true;
        };
        const auto& moves = legal(forward) ? forward : undone;
        ASSERT_TRUE(legal(moves));
        for (const auto& [from, to] : moves) Run("drag " + std::to_string(from) + " " + std::to_string(to));
    }
    // Moves a rope end there and back until the steps run out, leaving the board tangled.
    void WasteSteps() {
        const json state = State();
        int from = -1, to = -1;
        for (std::size_t i = 0; i < state["pegs"].size(); ++i) {
            const json& peg = state["pegs"][i];
            if (peg["hidden"].get<bool>()) continue;
            if (peg["post"].is_null() && to < 0) to = static_cast<int>(i);
            if (!peg["post"].is_null() && from < 0) from = static_cast<int>(i);
        }
        ASSERT_GE(from, 0);
        ASSERT_GE(to, 0);
        for (int left = State()["stepLeft"]; left > 0 && State()["battle"] != "Over"; --left) {
            Run("drag " + std::to_string(from) + " " + std::to_string(to));
            std::swap(from, to);
        }
    }

    // Whether every piece of the board wears the equipped skin of the dress type.
    static bool BoardWears(int type) {
        BattleMgr* board = marrow::Engine::Current().FindFirst<BattleMgr>();
        if (board == nullptr || board->ropes.empty()) return false;
        const DressingConfig& skins = GameConfigMgr::Instance()->dressingConfig2;
        const int skin = RecordMgr::Instance()->Record().Store().GetEquip(type);
        auto wears = [](marrow::Object* object, const std::string& material) {
            auto* renderer = object != nullptr ? object->Get<marrow::MeshRenderer>() : nullptr;
            return renderer != nullptr &&
                   renderer->sharedMaterial ==
                       marrow::RenderResources::Get().MaterialAt("materials/" + material);
        };
        const auto at = static_cast<std::size_t>(skin);
        switch (type) {
            case DressingConfig::kRope:
                for (std::size_t r = 0; r < board->ropes.size(); ++r) {
                    const auto colour =
                        static_cast<std::size_t>(board->GetRopeMaterialIndex(static_cast<int>(r)));
                    if (!wears(&board->ropes[r]->object(), skins.ropeMaterials[at].materials[colour]))
                        return false;
                }
                return true;
            case DressingConfig::kBackground:
                return wears(board->background.get(), skins.bgMaterials[at].material);
            case DressingConfig::kCtrlPoint:
                for (const auto& end : board->lineCtrls) {
                    bool any = false;
                    for (const auto& colour : skins.ctrlPiontMaterials[at].singleDressingData)
                        any = any || wears(&end->faceAnim->object(), colour.idleMaterial);
                    if (!any) return false;
                }
                return !board->lineCtrls.empty();
            default:
                return wears(board->stick->Find("shangkou/shangkou"), skins.startPiontMaterials[at].material);
        }
    }
    // Presses and lets go at a point of the map scene.
    void TapWorld(glm::vec3 world) {
        const glm::vec3 p = marrow::Camera::main()->WorldToScreenPoint(world);
        Run("press " + std::to_string(static_cast<int>(p.x)) + " " +
            std::to_string(height_ - static_cast<int>(p.y)));
        Run("release");
    }
    // Plays a simulated rewarded video to its end.
    void WatchVideo() { TapWhenThere("rewardedVideo/panel/btnGetReward", 40); }

    fs::path dataDir_;
    int height_ = 1280;
    std::unique_ptr<dunmarrow::playtest::Driver> driver_;
};

TEST_F(MetaScenarioTest, GiftBoxCupAndChallengeRetriesSurviveARestart) {
    Start();
    record().Level().levelNow = 10;
    SaveRecord();
    Start();
    Run("tap paneStart/btnStart");
    Run("wait 3");
    ASSERT_EQ(LevelMgr::Instance()->levelIndex, 10);
    SolveBoard();
    TapWhenThere("GiftBox/bg/paneOpen/btnAd");
    WatchVideo();
    TapWhenThere("GiftBox/bg/paneShow/btnOk");
    // The box gave one locked skin and the player wears it: on the board as well.
    int dressed = -1;
    for (int type = 0; type < Record::Store::kDressTypeCount; ++type) {
        if (record().Store().GetEquip(type) != 0) dressed = type;
    }
    ASSERT_GE(dressed, 0);
    EXPECT_TRUE(record().Store().IsUnlock(dressed, record().Store().GetEquip(dressed)));
    if (dressed != DressingConfig::kCtrlPoint) {  // the won board has no rope end left
        EXPECT_TRUE(BoardWears(dressed));
    }
    EXPECT_TRUE(record().GiftBox().IsGiftGetted(10));

    // The claim leads to the map, where the cup arrives and its challenge starts by itself.
    TapWhenThere("Settlement/bg/paneNewStar/btnOk");
    bool arrived = false;  // the cup's slot came in as the newest one
    for (int i = 0; i < 200 && !HasControl("ChallengePop/bg/btnFree"); ++i) {
        if (State()["scene"] == "Map" && MapMgr::Instance()->isAutoMoving)
            arrived = arrived || MapMgr::Instance()->selectLevel == 11;
        if (HasControl("interstitial/panel/btnClose")) Run("tap interstitial/panel/btnClose");
        Run("wait 0.1");
    }
    EXPECT_TRUE(arrived);
    TapWhenThere("ChallengePop/bg/btnFree");
    EXPECT_EQ(LevelMgr::Instance()->levelMode, 1);
    EXPECT_EQ(LevelMgr::Instance()->levelIndex, 1);
    WasteSteps();
    TapWhenThere("ChallengeSettlementFail/bg/btnOk");
    Run("wait 3");
    ASSERT_EQ(State()["scene"], "Map");

    // A retry costs gold: the store's free-gold video pays for it.
    const int cost = GameConfigMgr::Instance()->GetLevelDataChallenge(1)->cost;
    Run("tap Map/btnDress");
    TapWhenThere("Store/bg/btnAd");
    WatchVideo();
    Run("wait 0.5");
    const std::int64_t gold = record().Account().gold;
    EXPECT_GE(gold, cost);
    Run("tap Store/bg/btnClose");
    Run("wait 4");
    ASSERT_EQ(State()["scene"], "Map");
    TapWorld(MapMgr::Instance()->mapPeds.at(10)->Find("anniu")->transform().position());
    TapWhenThere("paneStart/btnStartUnlock");
    Run("wait 3");
    EXPECT_EQ(record().Account().gold, gold - cost);
    EXPECT_EQ(LevelMgr::Instance()->levelMode, 1);
    WasteSteps();
    const ChallengeInfo played = record().Challenge().GetChallengeInfo(1);
    // Lost again: a video restarts it.
    TapWhenThere("ChallengeSettlementFail/bg/btnAd");
    WatchVideo();
    Run("wait 3");
    EXPECT_EQ(State()["battle"], "Playing");
    EXPECT_EQ(LevelMgr::Instance()->levelMode, 1);
    const int dress = record().Store().GetEquip(dressed);
    EXPECT_TRUE(State()["problems"].empty()) << State()["problems"].dump();

    Start();
    EXPECT_EQ(record().Level().levelNow, 11);
    EXPECT_EQ(record().Account().gold, gold - cost);
    EXPECT_TRUE(record().GiftBox().IsGiftGetted(10));
    EXPECT_EQ(record().Store().GetEquip(dressed), dress);
    EXPECT_EQ(record().Challenge().GetChallengeInfo(1).playTimes, played.playTimes);
    EXPECT_EQ(record().Challenge().GetChallengeInfo(1).state, played.state);
}

TEST_F(MetaScenarioTest, StoreBuysRollsAndDressesTheLiveBoard) {
    Start();
    record().Level().levelNow = 2;
    record().Account().gold = 20000;
    SaveRecord();
    Start();
    Run("tap Map/btnDress");
    Run("wait 2");
    ASSERT_EQ(Pages(), std::vector<std::string>{"Store"});
    for (int type = 0; type < Record::Store::kDressTypeCount; ++type) EXPECT_TRUE(BoardWears(type)) << type;

    // One purchase in each type, at the rising prices; the roll ends on the prize, which is worn.
    const int prices[] = {200, 1000, 1500, 2000};
    std::int64_t gold = record().Account().gold;
    for (int type = 0; type < Record::Store::kDressTypeCount; ++type) {
        if (type > 0) Run("tap btnDressMode" + std::to_string(type + 1));
        Run("tap Store/bg/btnUnlock");
        gold -= prices[type];
        EXPECT_EQ(record().Account().gold, gold);
        EXPECT_EQ(record().Store().GetLockItemCount(type), 4) << type;
        Run("tap Store/bg/btnClose");  // refused while the roll runs
        EXPECT_EQ(Pages(), std::vector<std::string>{"Store"});
        Run("wait 2.5");
        const int prize = record().Store().GetEquip(type);
        EXPECT_NE(prize, 0) << type;
        EXPECT_TRUE(record().Store().IsUnlock(type, prize)) << type;
        EXPECT_TRUE(BoardWears(type)) << type;
    }

    // A tab changed during a roll: the prize is worn in the type it was bought in.
    Run("tap btnDressMode1");
    const int backgroundBefore = record().Store().GetEquip(DressingConfig::kBackground);
    Run("tap Store/bg/btnUnlock");
    Run("wait 0.3");
    Run("tap btnDressMode2");
    Run("wait 2.5");
    EXPECT_EQ(record().Store().GetLockItemCount(DressingConfig::kRope), 3);
    EXPECT_EQ(record().Store().GetEquip(DressingConfig::kBackground), backgroundBefore);
    const int rope = record().Store().GetEquip(DressingConfig::kRope);
    EXPECT_TRUE(record().Store().IsUnlock(DressingConfig::kRope, rope));
    EXPECT_TRUE(BoardWears(DressingConfig::kRope));

    // Skin 0, owned from the start, is worn again at a tap; locked skins take no tap.
    Run("tap containerBg/item1/btn_bg");
    EXPECT_EQ(record().Store().GetEquip(DressingConfig::kBackground), 0);
    EXPECT_TRUE(BoardWears(DressingConfig::kBackground));
    int lockedTaps = 0;
    for (int i = 1; i <= 6; ++i) {
        if (!record().Store().IsUnlock(DressingConfig::kBackground, i - 1))
            lockedTaps += HasControl("containerBg/item" + std::to_string(i) + "/btn_bg") ? 1 : 0;
    }
    EXPECT_EQ(lockedTaps, 0);
    EXPECT_TRUE(State()["problems"].empty()) << State()["problems"].dump();
    Run("tap Store/bg/btnClose");
    Run("wait 3");
    EXPECT_EQ(State()["scene"], "Map");

    int worn[Record::Store::kDressTypeCount];
    for (int type = 0; type < Record::Store::kDressTypeCount; ++type)
        worn[type] = record().Store().GetEquip(type);
    Start();
    Run("tap Map/btnDress");
    Run("wait 2");
    for (int type = 0; type < Record::Store::kDressTypeCount; ++type) {
        EXPECT_EQ(record().Store().GetEquip(type), worn[type]) << type;
        EXPECT_TRUE(BoardWears(type)) << type;
    }
    EXPECT_EQ(record().Account().gold, gold - 3000);
}

TEST_F(MetaScenarioTest, CapsulesAndSoundSurviveARestart) {
    Start();
    record().Level().levelNow = 2;
    SaveRecord();
    Start();
    auto items = [this] {
        int count = 0;
        for (const auto& [name, n] : record().Item().items) count += n;
        return count;
    };
    Run("tap Map/btnGacha");
    TapWhenThere("Gacha/bg/btnAd");
    WatchVideo();
    // The prize is shown until it is collected; the button takes a tap once the capsule is out.
    for (int i = 0; i < 20 && !HasControl("Gacha/bg/btnBack"); ++i) {
        if (HasControl("paneGet/btnGet")) Run("tap paneGet/btnGet");
        Run("wait 0.5");
    }
    EXPECT_EQ(items(), 1);
    Run("tap Gacha/bg/btnBack");
    Run("tap Map/btnSetting");
    Run("tap btnSound");
    Run("tap Setting/bg/btnClose");
    EXPECT_TRUE(record().Config().isMute);
    Start();
    EXPECT_TRUE(record().Config().isMute);
    EXPECT_EQ(items(), 1);
}

}  // namespace
}  // namespace Morvane
