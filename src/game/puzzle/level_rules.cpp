/*
 * Checks level data against the board's size and returns the first fault found, or nothing.
 * FindLevelFault compares the list lengths first, then runs the lists through FindListFault for
 * range and double use, and last tries to read the stored blueprints. ReadStoredBlueprint does the
 * same read for real use, and throws where the check would return a fault.
 */
#include "game/puzzle/level_rules.h"

#include <vector>

namespace Morvane {
namespace {

// Names an entry the way a level author finds it: At("ends", 2) gives "ends[2]".
std::string At(const char* name, std::size_t i) {
    return std::string(name) + "[" + std::to_string(i) + "]";
}

// Each entry names one of `count` pieces from `first` (1 for pegs and posts, 0 for stored moves),
// and with `alone` no two entries name the same piece.
std::optional<LevelFault> FindListFault(const char* name, const std::vector<int>& list, int first, int count,
                                        const char* piece, bool alone) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Six pegs give 1 to 6 when counted from 1, and 0 to 5 when counted from 0.
        const int last = first + count - 1;
        if (list[i] < first || list[i] > last) {
            return LevelFault{{},
                              At(name, i) + ": " + piece + " " + std::to_string(list[i]) +
                                  " is not on the board (" + std::to_string(first) + " to " +
                                  std::to_string(last) + ")"};
        }
        // Compares with earlier entries, so the later of two is reported: ends {2, 3, 2} gives
        // "ends[2]: peg 2 already holds rope 0".
        for (std::size_t j = 0; alone && j < i; ++j) {
            if (list[j] == list[i])
                return LevelFault{{},
                                  At(name, i) + ": " + piece + " " + std::to_string(list[i]) +
                                      " already holds rope " + std::to_string(j)};
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<LevelFault> FindLevelFault(const LevelData& level, BoardShape board) {
    const std::size_t ropes = level.starts.size();
    if (ropes == 0) return LevelFault{{}, "starts: the level has no rope"};
    if (level.ends.size() != ropes) return LevelFault{{}, "ends: must have as many entries as starts"};
    // The ready lists need one entry per rope only when the blueprints are marked ready; otherwise
    // their length is free.
    if (level.isBlueprintsReady && (level.readyStarts.size() != ropes || level.readyEnds.size() != ropes)) {
        return LevelFault{{},
                          std::string(level.readyStarts.size() != ropes ? "readyStarts" : "readyEnds") +
                              ": must have as many entries as starts when the blueprints are ready"};
    }
    // Holds a reference into the level, so an entry must not outlive the call.
    struct List {
        const char* name;
        const std::vector<int>& values;
        int first;
        int count;
        const char* piece;
        bool alone;
    };
    // The order decides which fault is reported first. Entries present in the ready lists are
    // checked even when the blueprints are not marked ready, and empty lists pass.
    const List lists[] = {
        {"starts", level.starts, 1, board.posts, "post", true},
        {"ends", level.ends, 1, board.pegs, "peg", true},
        {"readyStarts", level.readyStarts, 1, board.posts, "post", true},
        {"readyEnds", level.readyEnds, 1, board.pegs, "peg", true},
        {"stepsFrom", level.stepsFrom, 0, board.pegs, "peg", false},
        {"stepsTo", level.stepsTo, 0, board.pegs, "peg", false},
        {"materialIndexs", level.materialIndexs, 1, kRopeColours, "colour", false},
    };
    for (const List& list : lists) {
        if (auto fault =
                FindListFault(list.name, list.values, list.first, list.count, list.piece, list.alone))
            return fault;
    }
    // Moves are pairs, with entry i of one list belonging to entry i of the other.
    if (level.stepsFrom.size() != level.stepsTo.size())
        return LevelFault{{}, "stepsTo: must have as many entries as stepsFrom"};
    // Extra colours are allowed; too few would leave a rope without one.
    if (level.materialIndexs.size() < ropes)
        return LevelFault{{}, "materialIndexs: must give a colour to every rope"};
    for (std::size_t r = 0; r < ropes; ++r) {
        // The blueprint list may be shorter than the ropes; a rope past its end counts as having
        // none.
        const RopeBlueprint* stored = r < level.blueprints.size() ? level.blueprints[r] : nullptr;
        if (stored == nullptr) {
            if (!level.isBlueprintsReady) continue;  // the board makes a fresh rope
            return LevelFault{{}, "isBlueprintsReady: no stored blueprint for rope " + std::to_string(r)};
        }
        try {
            // The result is dropped: the read is done for the exception it throws on bad data. A
            // stored blueprint is tried even when the level is not marked ready.
            marrow::RopeBlueprint::Read(stored->root());
        } catch (const marrow::AssetError& e) {
            // The file is named here because the fault lies in the blueprint and not in the level.
            return LevelFault{stored->path(), e.what()};
        }
    }
    return std::nullopt;
}

marrow::RopeBlueprint ReadStoredBlueprint(const RopeBlueprint& stored) {
    try {
        return marrow::RopeBlueprint::Read(stored.root());
    } catch (const marrow::AssetError& e) {
        // Puts the blueprint's path in front, so whoever catches the error can tell which file
        // failed.
        throw marrow::AssetError(stored.path() + ": " + e.what());
    }
}

}  // namespace Morvane
