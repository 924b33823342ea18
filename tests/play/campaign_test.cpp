// The whole campaign from a first launch: every level and challenge, won by touches, and on past
// the last authored level, with the app restarted over the same data folder along the way.
#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "game/data/game_config_mgr.h"
#include "game/data/record_mgr.h"
#include "play/player.h"

namespace dunmarrow::play {
namespace {

constexpr int kPastTheLast = 166;      // the campaign ends when this level is reached
constexpr int kRestartEvery = 37;      // wins between restarts; off the tens, where a win unlocks a challenge
constexpr double kScreenSeconds = 30;  // game time a screen may take to offer a way on
constexpr long kMemorySlackBytes = 16L << 20;  // resident memory a late screen may hold beyond an early one
constexpr int kSettleLooks = 8;                // half-second looks for a board's objects to hold still
constexpr int kWarmUpWins = 12;                // wins into a run of the app before the early look at the map

// Resident memory, once the heap has handed back what it holds free (the plans' searches).
long ResidentBytes() {
    ::malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * ::sysconf(_SC_PAGESIZE);
}

// The map with nothing over it but a tutorial's pointer, as a player sees it between levels.
bool OnBareMap(const Json& state) {
    for (const Json& page : state["pages"])
        if (page != "Map" && page != "Guide") return false;
    return Player::HasPage(state, "Map");
}

int ActiveObjects(const marrow::Object& object) {
    if (!object.activeInHierarchy()) return 0;
    int count = 1;
    for (const auto& child : object.children()) count += ActiveObjects(*child);
    return count;
}
int ActiveObjects(const marrow::Scene& scene) {
    int count = 0;
    for (const auto& root : scene.roots()) count += ActiveObjects(*root);
    return count;
}

struct Sample {
    int objects;  // active objects
    long resident;
};

// One screen seen twice in one run of the app, early and late.
struct Repeat {
    std::string screen;
    Sample early, late;
};

class Campaign {
public:
    explicit Campaign(std::filesystem::path data) : data_(std::move(data)) { Launch(); }

    void Launch() {
        player_.reset();
        playtest::Options options;
        options.dataDir = data_;
        options.seed = static_cast<std::uint32_t>(++launches_);
        options.clock.day = 1 + launches_;  // each launch a day later, as a player comes back
        player_ = std::make_unique<Player>(options);
        boards_.clear();
        winsThisLaunch_ = 0;
    }

    Player& player() { return *player_; }

    // One step of play: whatever the screen offers next, as a player who wants on would take it.
    // False when nothing on screen leads on for a long while.
    bool Step() {
        Json state = player_->State();
        CheckAlways(state);
        // Dialogs first, by what a press can reach now: ads, offers to play, pop-ups to leave.
        for (const char* way :
             {"AdsDummyCanvas/interstitial/panel/btnClose", "ChallengePop/btnFree", "ChallengePop/btnOk",
              "ShowMarket/btnClose", "GiftBox/btnClose", "Battle/btnCd"}) {
            if (const Json* control = Player::Way(state, way)) {
                Other(*control);
                return true;
            }
        }
        if (Player::Way(state, "Settlement/btnOk") || Player::Way(state, "ChallengeSettlement/btnOk"))
            return Claim(state);
        if (state["battle"] == "Playing" && !state["pegs"].empty() && OnlyBoardPages(state)) {
            Board(state);
            return true;
        }
        if (OnBareMap(state) && Start(state)) return true;
        // Any other page: the way out a player takes.
        for (const char* way : {"btnClose", "btnBack", "btnCancel", "btnOk", "btnGet"}) {
            if (const Json* control = Player::Control(state, way)) {
                if (control->at("path").get<std::string>().starts_with("Map/")) continue;
                Other(*control);
                return true;
            }
        }
        ++idle_;
        player_->Do("wait 0.5");
        return idle_ * 0.5 < kScreenSeconds;
    }

    int levelNow() const { return levelNow_; }
    std::map<int, int> normalStars;  // best stars by level number, as the player saw them won
    int wins = 0, challengesWon = 0;
    std::vector<std::string> faults;
    std::vector<Repeat> repeats;
    std::set<int> challengeIds;  // the challenges won

private:
    static bool OnlyBoardPages(const Json& state) {
        for (const Json& page : state["pages"])
            if (page != "Battle" && page != "Guide") return false;
        return true;
    }

    void CheckAlways(const Json& state) {
        if (state.contains("gold") && state["gold"].get<long long>() < 0) faults.emplace_back("gold below 0");
        if (state.contains("levelNow")) levelNow_ = state["levelNow"].get<int>();
    }

    void Board(const Json& state) {
        idle_ = 0;
        level_ = state["level"].get<int>();
        mode_ = state["mode"].get<int>();
        // The same board again in this run of the app: the same objects, no more memory.
        const void* data = Morvane::GameConfigMgr::Instance()->GetLevelData(level_, mode_);
        const Sample now = Settled();
        if (auto [seen, first] = boards_.emplace(data, now); !first)
            repeats.push_back({"board of level " + std::to_string(level_), seen->second, now});
        if (!player_->PlayBoard()) faults.push_back("no plan freed level " + std::to_string(level_));
        player_->Do("wait 1");
    }

    // The objects on screen once they hold still (the last screen's effects play out), and memory.
    Sample Settled() {
        marrow::Engine& engine = marrow::Engine::Current();
        auto count = [&] {
            return ActiveObjects(engine.persistentScene()) + ActiveObjects(engine.activeScene());
        };
        int objects = count();
        for (int look = 0; look < kSettleLooks; ++look) {
            player_->Do("wait 0.5");
            const int again = count();
            if (again == objects) break;
            objects = again;
        }
        return {objects, ResidentBytes()};
    }

    bool Claim(const Json& state) {
        idle_ = 0;
        const Json* ok = Player::Way(state, "Settlement/btnOk");
        if (ok == nullptr) ok = Player::Way(state, "ChallengeSettlement/btnOk");
        if (ok == nullptr) {
            player_->Do("wait 0.25");
            return true;
        }
        const int stars = state["stars"].get<int>();
        const long long gold = state["gold"].get<long long>();
        player_->TapControl(*ok);
        // Back on the map: the claim paid what the stars earned.
        if (!player_->WaitFor(
                [](const Json& s) {
                    return !Player::HasPage(s, "Settlement") && !Player::HasPage(s, "ChallengeSettlement");
                },
                kScreenSeconds)) {
            faults.push_back("the result page never left after level " + std::to_string(level_));
            return false;
        }
        const long long paid = player_->State()["gold"].get<long long>() - gold;
        if (mode_ == 0) {
            int& best = normalStars[level_];
            const int fresh = std::max(0, stars - best);
            best = std::max(best, stars);
            const long long expected =
                static_cast<long long>(fresh) * Morvane::GameConfigMgr::Instance()->config.LEVEL_STAR_GOLD;
            if (paid != expected)
                faults.push_back("level " + std::to_string(level_) + " paid " + std::to_string(paid) +
                                 " for " + std::to_string(fresh) + " new stars");
            ++wins;
            ++winsThisLaunch_;
        } else {
            ++challengesWon;
            challengeIds.insert(level_);
        }
        if (wins > 0 && wins % kRestartEvery == 0 && mode_ == 0) Restart();
        return true;
    }

    bool Start(const Json& state) {
        for (const Json& control : state["controls"])
            if (control["path"].get<std::string>().starts_with("AdsDummyCanvas/")) return false;
        for (const char* way : {"btnStart", "btnStartFree", "btnStartUnlock"}) {
            if (const Json* control = Player::Control(state, way)) {
                idle_ = 0;
                Note(state);
                player_->TapControl(*control);
                player_->WaitFor([](const Json& s) { return !s["pegs"].empty() && s["battle"] == "Playing"; },
                                 kScreenSeconds);
                return true;
            }
        }
        return false;
    }

    void Other(const Json& control) {
        idle_ = 0;
        player_->TapControl(control);
        player_->Do("wait 0.5");
    }

    // The pages over a bare map, a while into this run of the app (every page and effect used once)
    // and at its end.
    void Note(const Json&) {
        const Sample now{ActiveObjects(marrow::Engine::Current().persistentScene()), ResidentBytes()};
        if (winsThisLaunch_ == kWarmUpWins) mapEarly_ = now;
        if (winsThisLaunch_ > kWarmUpWins) mapLate_ = now;
    }

    void Restart() {
        if (mapLate_.objects > 0) repeats.push_back({"the map's pages", mapEarly_, mapLate_});
        mapEarly_ = mapLate_ = {};
        Launch();
    }

    std::filesystem::path data_;
    std::unique_ptr<Player> player_;
    int launches_ = 0;
    int idle_ = 0;
    int level_ = 0, mode_ = 0, levelNow_ = 1;
    Sample mapEarly_{}, mapLate_{};
    int winsThisLaunch_ = 0;
    std::map<const void*, Sample> boards_;  // by level data, this run of the app
};

TEST(Campaign, EveryLevelAndChallengeAndOnPastTheLast) {
    const auto data =
        std::filesystem::temp_directory_path() / ("dunmarrow-campaign-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    {
        Campaign campaign(data);
        const Morvane::GameConfig& config = Morvane::GameConfigMgr::Instance()->config;
        const int challenges = config.LEVEL_COUNT_CHALLENGE;
        ASSERT_GE(config.LEVEL_COUNT, 150) << "the shipped levels are not in the assets";
        while (campaign.levelNow() < kPastTheLast || !OnBareMap(campaign.player().State())) {
            if (!campaign.Step()) {
                const Json state = campaign.player().State();
                FAIL() << "stuck at level " << campaign.levelNow() << ": " << state["pages"].dump() << " "
                       << state["controls"].dump();
            }
            if (!campaign.faults.empty()) break;
        }
        EXPECT_EQ(campaign.faults, std::vector<std::string>{});
        EXPECT_EQ(campaign.player().problems, std::vector<std::string>{});
        EXPECT_EQ(static_cast<int>(campaign.challengeIds.size()), challenges);

        // The record holds the stars the player won and the gold they were paid, after a restart.
        campaign.Launch();
        Morvane::Record::MyRecord& record = Morvane::RecordMgr::Instance()->Record();
        int stars = 0;
        for (const auto& [level, best] : campaign.normalStars) {
            EXPECT_EQ(record.Level().GetStar(level - 1), best) << "level " << level;
            stars += best;
        }
        EXPECT_EQ(record.Level().GetStarsTotal(), stars);
        EXPECT_GE(record.Level().levelNow, kPastTheLast);

        // The same screen costs the same late in a run of the app as early.
        EXPECT_GT(campaign.repeats.size(), 3u);
        for (const Repeat& r : campaign.repeats) {
            EXPECT_EQ(r.late.objects, r.early.objects) << r.screen;
            EXPECT_LE(r.late.resident, r.early.resident + kMemorySlackBytes) << r.screen;
        }
    }
    std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace dunmarrow::play
