/*
 * Plays the game at random through a Player and stops at the first broken rule. Run launches the
 * app, prepares the save, then repeats one action, one state reading and one check until the game
 * time is spent or a failure is recorded. The choices come from one random engine seeded by the
 * settings, so adding, dropping or reordering a draw changes what a seed replays. The checks read
 * the game's live record and board as well as the driver's reply, so a player must be launched
 * before them.
 */
#include "play/monkey.h"

#include <fmt/format.h>
#include <unistd.h>

#include <random>

#include "engine/scene/engine.h"
#include "game/data/record_mgr.h"
#include "game/puzzle/battle_mgr.h"
#include "game/puzzle/line_ctrl_piont.h"
#include "game/puzzle/ped.h"
#include "play/player.h"

namespace dunmarrow::play {
namespace {

constexpr double kWayOnSeconds = 20;  // game time a screen may show nothing to touch (a load, a show)
constexpr int kMidLevel = 42;
constexpr int kLateLevel = 158;
constexpr int kStarsPerLevel = 2;
constexpr long long kMidGold = 2500;
constexpr long long kLateGold = 98000;

// These words must stay the ones `--save` accepts, since Describe prints them for replay.
const char* SaveName(MonkeySave save) {
    switch (save) {
        case MonkeySave::Fresh:
            return "fresh";
        case MonkeySave::MidCampaign:
            return "mid";
        case MonkeySave::Late:
            return "late";
    }
    return "fresh";
}

// The rope ends of the board now loaded: each on one peg, or in the hand. Empty when they are.
std::string RopeEndFault() {
    auto* board = marrow::Engine::Current().FindFirst<Morvane::BattleMgr>();
    if (board == nullptr) return "";
    using State = Morvane::LineCtrlPiont::State;
    for (const auto& point : board->lineCtrls) {
        // Empty slots and destroyed rope ends are exempt from the peg rule.
        if (!point || point->state == State::Destroy) continue;
        int on = 0;
        for (const auto& peg : board->endPeds)
            if (peg && peg->ctrlPoint.get() == point.get()) ++on;
        // Two pegs naming the same rope end is a fault in any remaining state. Posts are reported
        // from 1, so startPedIndex 2 reads as post 3.
        if (on > 1) return fmt::format("the rope end of post {} is on {} pegs", point->startPedIndex + 1, on);
        // Being on no peg is a fault only at rest; an end in another state may be between pegs.
        if (on == 0 && point->state == State::Idle)
            return fmt::format("the rope end of post {} rests on no peg", point->startPedIndex + 1);
    }
    return "";
}

// Answers an empty string when nothing is wrong, which includes having no record manager. Zero
// gold or zero items is allowed, below zero is not.
std::string RecordFault() {
    Morvane::RecordMgr* records = Morvane::RecordMgr::Instance();
    if (records == nullptr) return "";
    Morvane::Record::MyRecord& record = records->Record();
    if (record.Account().gold < 0) return fmt::format("gold is {}", record.Account().gold);
    for (const auto& [name, count] : record.Item().items)
        if (count < 0) return fmt::format("{} items of {}", count, name);
    return "";
}

// Owns the player, the data folder when it is temporary, and the result, which adds up across
// restarts. A non-empty failure is what ends the run.
class Monkey {
public:
    explicit Monkey(const MonkeySettings& settings) : settings_(settings), random_(settings.seed) {
        data_ = settings.dataDir;
        if (data_.empty()) {
            // The process id and seed keep runs in different processes apart; a leftover folder of
            // the same name is emptied so the run starts without an old save.
            data_ = std::filesystem::temp_directory_path() /
                    fmt::format("dunmarrow-monkey-{}-{}", ::getpid(), settings.seed);
            std::filesystem::remove_all(data_);
            temporary_ = true;
        }
    }
    ~Monkey() {
        // The player goes first, so that the game is shut down before its folder is removed. A
        // folder given by the caller is kept.
        player_.reset();
        if (temporary_) std::filesystem::remove_all(data_);
    }

    MonkeyResult Run() {
        Launch();
        Prepare();
        double sinceRestart = 0;
        double nothingToTouch = 0;
        while (result_.failure.empty() && result_.seconds < settings_.seconds) {
            const double spent = Act();
            result_.seconds += spent;
            sinceRestart += spent;
            ++result_.actions;
            // Must come before Check: State is what collects the logged problems that Check goes
            // through.
            const Json state = player_->State();
            Check(state);
            const bool touchable = !state["controls"].empty() || !state["pegs"].empty();
            // Only an unbroken stretch counts. Waits of 9, 8 and 2 s on an empty screen make 19
            // and pass; 2 s more make 21 and fail.
            nothingToTouch = touchable ? 0 : nothingToTouch + spent;
            if (nothingToTouch > kWayOnSeconds)
                Fail("nothing to touch for " + std::to_string(nothingToTouch) + " s");
            // An app that has quit is started again just as after a timed restart.
            if (player_->driver().quit() || sinceRestart >= settings_.restartSeconds) {
                Restart();
                sinceRestart = 0;
            }
        }
        // Puts the last stretch of play through a save and load too, so a run without failure has
        // at least one restart.
        if (result_.failure.empty()) Restart();
        return result_;
    }

private:
    void Launch() {
        // The old game must end before the new one opens the same data folder.
        player_.reset();
        playtest::Options options;
        options.dataDir = data_;
        options.width = settings_.width;
        options.height = settings_.height;
        options.fps = settings_.fps;
        options.seed = settings_.seed + static_cast<std::uint32_t>(result_.restarts);
        // Keeps the day within 1 to 28, which every month has: 27 restarts give day 28, 28
        // restarts give day 1 again.
        options.clock.day = 1 + result_.restarts % 28;
        player_ = std::make_unique<Player>(options);
        player_->Do("wait 0.5");
    }

    // A save of a player some way into the game, written as the game writes it.
    void Prepare() {
        if (settings_.save == MonkeySave::Fresh) return;
        const bool late = settings_.save == MonkeySave::Late;
        Morvane::Record::MyRecord& record = Morvane::RecordMgr::Instance()->Record();
        const int level = late ? kLateLevel : kMidLevel;
        record.Level().SetMaxLevel(level);
        // Leaves the last index without stars: for level 42, indexes 0 to 40 are set and 41 is
        // not.
        for (int i = 0; i + 1 < level; ++i) record.Level().SetStar(i, late ? 3 : kStarsPerLevel);
        record.Account().AddGold(late ? kLateGold : kMidGold);
        Morvane::RecordMgr::Instance()->Save();
        // Play then begins from a record read back from disk. This counts as a restart, so it also
        // shifts the launch seed and day.
        Restart();
    }

    // Both ends are included and low must not exceed high, so callers check that a list is not
    // empty before passing its size minus 1.
    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    double Seconds(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random_);
    }

    // One random action; the game time it took.
    double Act() {
        const Json state = player_->State();
        const Json& controls = state["controls"];
        const Json& pegs = state["pegs"];
        const double frame = 1.0 / settings_.fps;
        // Out of 100: 35 taps on a control, 20 drags, 8 double taps, 9 presses anywhere, 2 keys,
        // 22 short waits and 4 long ones. A pick whose list is empty falls through to the next
        // test that fits, so 10 with no controls becomes a drag, and with no pegs either a double
        // tap.
        const int pick = Uniform(0, 99);
        if (pick < 35 && !controls.empty()) {
            player_->TapControl(
                controls[static_cast<std::size_t>(Uniform(0, static_cast<int>(controls.size()) - 1))]);
            return 2 * frame;
        }
        if (pick < 55 && !pegs.empty()) return Drag(pegs);
        if (pick < 63) {
            const auto [x, y] = Somewhere(state);
            for (int tap = 0; tap < 2; ++tap) {
                Press(x, y);
                player_->Do("release");
            }
            return 4 * frame;
        }
        if (pick < 72) {
            Press(Uniform(0, settings_.width - 1), Uniform(0, settings_.height - 1));
            // One press in four is held.
            const double hold = Uniform(0, 3) == 0 ? Seconds(0.2, 1.5) : 0;
            if (hold > 0) Wait(hold);
            player_->Do("release");
            return 2 * frame + hold;
        }
        if (pick < 74) {
            player_->Do(Uniform(0, 1) == 0 ? "key escape" : "key backspace");
            return frame;
        }
        const double wait = pick < 96 ? Seconds(0.05, 2.5) : Seconds(3, 9);
        Wait(wait);
        return wait;
    }

    // Aims at a control, a peg or any point with equal chance. An empty list or a target without a
    // screen position falls back to any point.
    std::pair<int, int> Somewhere(const Json& state) {
        const Json& controls = state["controls"];
        const Json& pegs = state["pegs"];
        const int kind = Uniform(0, 2);
        const Json* at = nullptr;
        if (kind == 0 && !controls.empty())
            at = &controls[static_cast<std::size_t>(Uniform(0, static_cast<int>(controls.size()) - 1))]
                          ["screen"];
        if (kind == 1 && !pegs.empty())
            at = &pegs[static_cast<std::size_t>(Uniform(0, static_cast<int>(pegs.size()) - 1))]["screen"];
        if (at != nullptr && at->is_array()) return {(*at)[0].get<int>(), (*at)[1].get<int>()};
        return {Uniform(0, settings_.width - 1), Uniform(0, settings_.height - 1)};
    }

    // Both pegs are drawn independently, so a drag may start and end at the same one. The end is
    // shifted at random so that drops also land beside a peg.
    double Drag(const Json& pegs) {
        const Json& from =
            pegs[static_cast<std::size_t>(Uniform(0, static_cast<int>(pegs.size()) - 1))]["screen"];
        const Json& to =
            pegs[static_cast<std::size_t>(Uniform(0, static_cast<int>(pegs.size()) - 1))]["screen"];
        if (!from.is_array() || !to.is_array()) return 0;
        const int x0 = from[0].get<int>(), y0 = from[1].get<int>();
        const int x1 = to[0].get<int>() + Uniform(-40, 40), y1 = to[1].get<int>() + Uniform(-120, 40);
        Press(x0, y0);
        if (Uniform(0, 1) == 0) Wait(Seconds(0.05, 0.4));  // some drags wait for the rope end to lift
        const int steps = Uniform(1, 40);
        // Multiplying before dividing keeps the integer path even and ends it exactly on the
        // target: from 100 to 200 in 3 steps gives 133, 166, 200.
        for (int i = 1; i <= steps; ++i)
            player_->Do(fmt::format("move {} {}", x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps));
        player_->Do("release");
        return (steps + 2.0) / settings_.fps;
    }

    void Press(int x, int y) { player_->Do(fmt::format("press {} {}", x, y)); }
    void Wait(double seconds) { player_->Do(fmt::format("wait {:.3f}", seconds)); }

    void Check(const Json& state) {
        for (const std::string& problem : player_->problems) {
            // Only errors and fatal messages fail the run; other problems, such as warnings, are
            // dropped by the clear below.
            if (problem.starts_with("Error") || problem.starts_with("Fatal"))
                return Fail("logged " + problem);
        }
        player_->problems.clear();
        // Returns on the first entry, so any refused command is a failure. The list needs no
        // clearing because the run ends there.
        for (const std::string& refused : player_->refusals) return Fail("refused " + refused);
        if (const std::string fault = RecordFault(); !fault.empty()) return Fail(fault);
        if (const std::string fault = RopeEndFault(); !fault.empty()) return Fail(fault);
        (void)state;
    }

    // Ends the app and starts it again over the same data: the save must load as it was left.
    void Restart() {
        // Read before the relaunch, which replaces the record it is compared with.
        const int levelNow = Morvane::RecordMgr::Instance()->Record().Level().levelNow;
        Morvane::RecordMgr::Instance()->Save();
        // Counted before Launch, which derives the seed and day from it.
        ++result_.restarts;
        Launch();
        // A file of this name after the launch is taken as the sign that the save was rejected.
        const std::filesystem::path bad = data_ / "Save" / "GameData.sav.bad";
        if (std::filesystem::exists(bad)) return Fail("the save did not load");
        const int loaded = Morvane::RecordMgr::Instance()->Record().Level().levelNow;
        if (loaded != levelNow) Fail(fmt::format("the save came back at level {}, not {}", loaded, levelNow));
        // Catches problems logged while starting and faults in the record just loaded.
        Check(player_->State());
    }

    void Fail(const std::string& why) {
        // The first failure stands; later ones, for example from a check after a failed restart,
        // do not overwrite it.
        if (!result_.failure.empty()) return;
        result_.failure = fmt::format("{} after {} actions ({:.1f} s of play): {}", Describe(settings_),
                                      result_.actions, result_.seconds, why);
    }

    MonkeySettings settings_;
    std::mt19937 random_;
    std::filesystem::path data_;
    bool temporary_ = false;
    std::unique_ptr<Player> player_;
    MonkeyResult result_;
};

}  // namespace

// The option names must match those that main registers, or a printed failure can't be replayed.
std::string Describe(const MonkeySettings& s) {
    return fmt::format("--seed {} --save {} --size {}x{} --fps {} --seconds {} --restart {}", s.seed,
                       SaveName(s.save), s.width, s.height, s.fps, s.seconds, s.restartSeconds);
}

MonkeyResult RunMonkey(const MonkeySettings& settings) {
    Monkey monkey(settings);
    return monkey.Run();
}

}  // namespace dunmarrow::play
