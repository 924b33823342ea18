/*
 * Works on the braid model alone, without simulated ropes. Boards are compared through hashes of
 * their braid and peg occupancy, which lets the breadth-first search skip positions it has already
 * reached by another path. The same braid hash goes into the text key that tells whether two
 * tangles are the same puzzle.
 */
#include "tools/levels/level_search.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

namespace Morvane {
namespace {

// Where the Burau matrix is taken.
constexpr std::uint64_t kPoint = 0x1234567890abcdULL % Braid::kFieldPrime;

// The result depends on the order of the values, so the same numbers in other places give another
// hash.
std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h;
}

}  // namespace

// Plays the scramble without releasing any rope, so callers can still ask which ropes are free at
// the start.
BraidBoard Tangle::Tied() const {
    BraidBoard board(pegCount, posts, untied);
    for (const Move& m : moves) board.Move(m.first, m.second);
    return board;
}

// The Burau matrix depends on the braid and not on how its word is spelled, so two move orders
// that tie the same braid hash alike.
std::uint64_t BraidHash(const Braid& braid) {
    const int n = braid.strands();
    const std::vector<std::uint64_t> m = braid.Burau(kPoint);
    std::uint64_t h = static_cast<std::uint64_t>(n);
    for (std::uint64_t v : m) h = Mix(h, v);
    for (int p : braid.Permutation()) h = Mix(h, static_cast<std::uint64_t>(p));
    return h;
}

// FreeRopes is asked once, before the first release, and not again afterwards.
void ReleaseFree(BraidBoard& board) {
    for (int r : board.FreeRopes()) board.Release(r);
}

namespace {

std::uint64_t BoardHash(const BraidBoard& board) {
    std::uint64_t h = BraidHash(board.braid());
    // The braid alone does not say which pegs are empty, so the occupancy is mixed in. Adding 1
    // turns an empty peg's -1 into 0.
    for (int p = 0; p < board.pegCount(); ++p) h = Mix(h, static_cast<std::uint64_t>(board.RopeOnPeg(p)) + 1);
    return h;
}

}  // namespace

// Returns the fewest moves that release every rope, 0 if none is in play (path is then left as it
// was), or -1 if limit moves are not enough.
int ShortestSolution(const BraidBoard& start, int limit, std::vector<Move>* path) {
    if (start.AllReleased()) return 0;
    struct Node {
        BraidBoard board;
        int parent;
        Move move;
        int depth;
    };
    // Serves as both the queue and the tree of parents. Entries are reached by index because
    // push_back may move them.
    std::vector<Node> nodes;
    std::unordered_map<std::uint64_t, int> seen;
    nodes.push_back({start, -1, {0, 0}, 0});
    seen.emplace(BoardHash(start), 0);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        // Nodes are stored in order of depth, so every later one is at least as deep.
        if (nodes[i].depth >= limit) break;
        for (int from = 0; from < start.pegCount(); ++from) {
            if (nodes[i].board.RopeOnPeg(from) < 0) continue;
            for (int to = 0; to < start.pegCount(); ++to) {
                if (to == from || nodes[i].board.RopeOnPeg(to) >= 0) continue;
                BraidBoard next = nodes[i].board;
                next.Move(from, to);
                ReleaseFree(next);
                if (!seen.emplace(BoardHash(next), static_cast<int>(nodes.size())).second) continue;
                const bool done = next.AllReleased();
                nodes.push_back({std::move(next), static_cast<int>(i), {from, to}, nodes[i].depth + 1});
                // Testing a board when it is made is enough: depths never fall, so the first
                // solved board is also a nearest one.
                if (done) {
                    if (path) {
                        path->clear();
                        // Walks back to the start, whose parent is -1 and whose placeholder move
                        // is left out.
                        for (int at = static_cast<int>(nodes.size()) - 1; nodes[at].parent >= 0;
                             at = nodes[at].parent)
                            path->push_back(nodes[at].move);
                        std::reverse(path->begin(), path->end());
                    }
                    return nodes.back().depth;
                }
            }
        }
    }
    return -1;
}

std::string TangleKey(const BraidBoard& board) {
    // Ropes in play by post; their posts and pegs as offsets from the first; the braid's hash.
    std::vector<int> ropes;
    for (int r = 0; r < board.ropeCount(); ++r)
        if (board.InPlay(r)) ropes.push_back(r);
    std::sort(ropes.begin(), ropes.end(),
              [&](int a, int b) { return board.PostOfRope(a) < board.PostOfRope(b); });
    // Negating and reversing keeps the ropes in post order: posts 0, 1, 3 become -3, -1, 0 and, as
    // offsets, 0, 2, 3. At least one rope must be in play for the minimums to exist.
    auto key = [&](bool mirrored) {
        std::vector<int> posts, pegs;
        for (int r : ropes) {
            posts.push_back(mirrored ? -board.PostOfRope(r) : board.PostOfRope(r));
            pegs.push_back(mirrored ? -board.PegOfRope(r) : board.PegOfRope(r));
        }
        if (mirrored) {
            std::reverse(posts.begin(), posts.end());
            std::reverse(pegs.begin(), pegs.end());
        }
        const int post0 = *std::min_element(posts.begin(), posts.end());
        const int peg0 = *std::min_element(pegs.begin(), pegs.end());
        std::vector<int> word = board.braid().word();
        // With four strands, crossing 1 becomes -3 and crossing -1 becomes 3.
        const int n = board.braid().strands();
        // Mirroring the row turns a crossing k over into crossing n - k under.
        if (mirrored)
            for (int& g : word) g = g > 0 ? -(n - g) : (n + g);
        std::string text;
        for (int p : posts) text += std::to_string(p - post0) + ",";
        text += "|";
        for (int p : pegs) text += std::to_string(p - peg0) + ",";
        return text + "|" + std::to_string(BraidHash(Braid(n, word)));
    };
    // Taking the smaller text gives a tangle and its mirror image the same key.
    return std::min(key(false), key(true));
}

}  // namespace Morvane
