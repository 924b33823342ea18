// A player for whole-game tests: the playtest driver, touched only as a finger would, with the
// few looks a player has (what is on screen, which pages are open) and a plan for each board.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "tools/playtest/driver.h"

namespace dunmarrow::play {

using Json = nlohmann::json;
using Move = std::pair<int, int>;  // (from peg, to peg), from 0

class Player {
public:
    explicit Player(playtest::Options options);

    // Runs a command; a refusal is kept in `refusals` and answered with its reply.
    Json Do(const std::string& line);
    // Runs a command that may be refused (a tap on a control that is not there yet ...).
    bool Try(const std::string& line);
    Json State();
    // Runs frames in steps of `step` seconds until the condition on the state holds, at most
    // `seconds` of game time; false when it never did.
    bool WaitFor(const std::function<bool(const Json&)>& condition, double seconds, double step = 0.1);

    // The first control whose path ends with `suffix` (at a '/' boundary), or null.
    static const Json* Control(const Json& state, const std::string& suffix);
    // The first control on a page whose path ends with the name: Way(state, "Settlement/btnOk").
    static const Json* Way(const Json& state, const std::string& pageAndName);
    static bool HasPage(const Json& state, const std::string& page);
    // Presses and lets go at a control's centre.
    void TapControl(const Json& control);

    // The fewest moves that free the board of the level now loaded, from its level data: the
    // rope ends as the data ties them, solved on the braid model. Empty when there is no plan.
    static std::vector<Move> Plan(int level, int mode);
    // Plays the plan by drags; false when a drag was refused before the board was won.
    bool PlayBoard();

    playtest::Driver& driver() { return *driver_; }
    // Warnings and errors logged, and refused commands, since the player started.
    std::vector<std::string> problems;
    std::vector<std::string> refusals;

private:
    std::unique_ptr<playtest::Driver> driver_;
};

}  // namespace dunmarrow::play
