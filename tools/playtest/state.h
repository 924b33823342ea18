// What the `state` command reports of the game: the scene, the open pages, the record and the
// blackboard, the board's pegs and ropes, the controls a finger can reach, the texts on screen and
// the problems logged since the last report (see docs/playtest.md).
#pragma once

#include <nlohmann/json.hpp>

namespace dunmarrow::playtest {

class Session;

// The members of the reply, in the order they are written. Takes the problems logged so far.
nlohmann::ordered_json ReadState(Session& session);

}  // namespace dunmarrow::playtest
