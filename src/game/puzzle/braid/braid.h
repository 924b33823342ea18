// A tangle of ropes as a braid: strands run from the start posts (top) to the rope ends (bottom),
// numbered by their place across the row at the top. A generator k (1-based) crosses the strands at
// places k-1 and k (0-based): +k when the one coming from place k-1 passes over, -k when it passes
// under. "Over" is higher up (+Y); places are ordered along +Z.
//
// Two braids are the same tangle when one can be moved into the other without passing a rope
// through another. SameAs decides it through the Burau matrices of both words over a large prime
// field: equal braids always agree, and different ones agree only by a coincidence of the chance
// size of one in 2^55 for words of a few hundred crossings.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Morvane {

class Braid {
public:
    Braid() = default;
    explicit Braid(int strands, const std::vector<int>& word = {});

    int strands() const { return strands_; }
    const std::vector<int>& word() const { return word_; }
    void Append(int generator);
    void Append(const Braid& other);

    // Where each strand (by its place at the top) ends up at the bottom.
    std::vector<int> Permutation() const;
    // Signed count of the crossings between two strands (by their places at the top): the two-rope
    // braid that is left when every other rope is taken away is a twist of this many half turns.
    int PairTwist(int strandA, int strandB) const;
    // The braid with one strand (by its place at the top) taken out.
    Braid Without(int strand) const;
    // The word with neighbouring inverse crossings cancelled (the same braid, shorter).
    Braid Reduced() const;

    // The prime of the field that SameAs works in: the Mersenne prime 2^61 - 1.
    static constexpr std::uint64_t kFieldPrime = (std::uint64_t{1} << 61) - 1;
    // The unreduced Burau matrix of the word at t (0 < t < kFieldPrime), as strands() rows of
    // strands() numbers modulo kFieldPrime; a braid's matrix does not depend on how it is written.
    std::vector<std::uint64_t> Burau(std::uint64_t t) const;

    bool SameAs(const Braid& other) const;
    bool IsTrivial() const { return SameAs(Braid(strands_)); }
    std::string ToString() const;

private:
    int strands_ = 0;
    std::vector<int> word_;
};

}  // namespace Morvane
