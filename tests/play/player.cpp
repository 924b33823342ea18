/*
 * Turns test steps into driver command lines and reads the JSON replies. Do records refusals, and
 * State, WaitFor, TapControl and PlayBoard go through it; Try bypasses that record. The lookups
 * return pointers into the state passed in, so that state must outlive them.
 */
#include "play/player.h"

#include <cmath>

#include "game/data/game_config_mgr.h"
#include "game/data/level_data.h"
#include "game/puzzle/braid/braid_board.h"
#include "tools/levels/level_search.h"

namespace dunmarrow::play {
namespace {

constexpr int kPegs = 5;      // the row of a board without the extra peg
constexpr int kNoLimit = 20;  // moves searched for a board without a step limit

}  // namespace

Player::Player(playtest::Options options) : driver_(std::make_unique<playtest::Driver>(std::move(options))) {}

Json Player::Do(const std::string& line) {
    Json reply = Json::parse(driver_->Execute(line));
    if (!reply["ok"].get<bool>()) refusals.push_back(line + ": " + reply.value("error", std::string()));
    return reply;
}

bool Player::Try(const std::string& line) {
    return Json::parse(driver_->Execute(line))["ok"].get<bool>();
}

Json Player::State() {
    Json state = Do("state");
    // Added to what is already held, so problems stay until the caller clears them.
    for (const Json& problem : state["problems"]) problems.push_back(problem.get<std::string>());
    return state;
}

// Tests before waiting, so a condition that already holds costs no game time. The step must be
// above zero for the loop to advance, and a game that quits ends the wait early.
bool Player::WaitFor(const std::function<bool(const Json&)>& condition, double seconds, double step) {
    for (double waited = 0; waited <= seconds; waited += step) {
        if (condition(State())) return true;
        if (driver_->quit()) return false;
        Do("wait " + std::to_string(step));
    }
    return condition(State());
}

const Json* Player::Control(const Json& state, const std::string& suffix) {
    for (const Json& control : state["controls"]) {
        const std::string path = control["path"].get<std::string>();
        // The character before the suffix must be a slash: "btnOk" matches "Settlement/btnOk" but
        // not "Settlement/mybtnOk".
        if (path.size() >= suffix.size() && path.ends_with(suffix) &&
            (path.size() == suffix.size() || path[path.size() - suffix.size() - 1] == '/'))
            return &control;
    }
    return nullptr;
}

const Json* Player::Way(const Json& state, const std::string& pageAndName) {
    // Uses only the part before the first slash and the part after the last, so whatever lies
    // between them in the path is ignored.
    const std::string page = pageAndName.substr(0, pageAndName.find('/'));
    const std::string name = pageAndName.substr(pageAndName.rfind('/') + 1);
    for (const Json& control : state["controls"]) {
        const std::string path = control["path"].get<std::string>();
        if (path.starts_with(page + "/") && path.ends_with("/" + name)) return &control;
    }
    return nullptr;
}

bool Player::HasPage(const Json& state, const std::string& page) {
    for (const Json& open : state["pages"])
        if (open == page) return true;
    return false;
}

void Player::TapControl(const Json& control) {
    const Json& at = control["screen"];
    Do("press " + std::to_string(at[0].get<int>()) + " " + std::to_string(at[1].get<int>()));
    Do("release");
}

std::vector<Move> Player::Plan(int level, int mode) {
    const Morvane::LevelData* data = Morvane::GameConfigMgr::Instance()->GetLevelData(level, mode);
    if (data == nullptr) return {};
    std::vector<int> posts, pegs;
    for (int r = 0; r < data->GetRopeCount(); ++r) {
        // Level data counts from 1 and the board model from 0, so end 3 becomes peg 2.
        posts.push_back(data->starts[static_cast<std::size_t>(r)] - 1);
        pegs.push_back(data->ends[static_cast<std::size_t>(r)] - 1);
    }
    Morvane::BraidBoard board(kPegs, posts, pegs);
    // The level's own steps are played first, so the search starts from the board they leave.
    for (const auto& [from, to] : data->GetSteps()) board.Move(from, to);
    std::vector<Move> path;
    Morvane::ShortestSolution(board, data->maxStep > 0 ? data->maxStep : kNoLimit, &path);
    return path;
}

// An empty plan answers false without touching the board.
bool Player::PlayBoard() {
    const Json state = State();
    const std::vector<Move> plan = Plan(state["level"].get<int>(), state["mode"].get<int>());
    if (plan.empty()) return false;
    for (const auto& [from, to] : plan) {
        // Looked up before every drag: once the battle is no longer being played, the remaining
        // moves are skipped and the answer is still true.
        if (State()["battle"] != "Playing") break;
        if (!Do("drag " + std::to_string(from) + " " + std::to_string(to))["ok"].get<bool>()) return false;
    }
    return true;
}

}  // namespace dunmarrow::play
