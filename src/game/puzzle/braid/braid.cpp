/*
 * Keeps a braid as a list of signed crossings and answers questions by walking it from top to
 * bottom. Permutation, PairTwist and Without follow the strands by swapping two neighbours per
 * crossing, while Burau updates two matrix columns per crossing. SameAs compares permutations
 * first, which is cheap, and then the matrices at two points. The walks index by crossing without
 * a check, so the word must hold only what Append accepts.
 */
#include "game/puzzle/braid/braid.h"

#include <numeric>
#include <stdexcept>
#include <utility>

namespace Morvane {
namespace {

// Arithmetic modulo the Mersenne prime 2^61 - 1.
constexpr std::uint64_t kPrime = Braid::kFieldPrime;
__extension__ using Wide = unsigned __int128;  // the compiler's double-width integer

// Since 2^61 is 1 modulo kPrime, the bits above the low 61 can be added to them. With both inputs
// below kPrime one subtraction then suffices. The same with 7 = 2^3 - 1: 5 * 6 = 30 splits into 6
// and 3, and 9 - 7 = 2.
std::uint64_t MulMod(std::uint64_t a, std::uint64_t b) {
    const Wide p = static_cast<Wide>(a) * b;
    std::uint64_t r = static_cast<std::uint64_t>(p & kPrime) + static_cast<std::uint64_t>(p >> 61);
    if (r >= kPrime) r -= kPrime;
    return r;
}

std::uint64_t AddMod(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t r = a + b;
    return r >= kPrime ? r - kPrime : r;
}

// kPrime is added before b is taken off, so the unsigned value cannot wrap below 0.
std::uint64_t SubMod(std::uint64_t a, std::uint64_t b) {
    return a >= b ? a - b : a + kPrime - b;
}

std::uint64_t PowMod(std::uint64_t a, std::uint64_t e) {
    std::uint64_t r = 1;
    for (; e != 0; e >>= 1, a = MulMod(a, a)) {
        if ((e & 1) != 0) r = MulMod(r, a);
    }
    return r;
}

// Two fixed, unremarkable points of the field at which both words are compared.
constexpr std::uint64_t kPoints[] = {0x1f3a5c7e9b2d4f61ull % kPrime, 0x0badc0ffee123457ull % kPrime};

}  // namespace

// Each crossing changes two columns: for generator +k at places (i, i+1), column i becomes
// (1-t) c_i + c_{i+1} and column i+1 becomes t c_i; the inverse undoes that.
std::vector<std::uint64_t> Braid::Burau(std::uint64_t t) const {
    const int n = strands_;
    // By Fermat's little theorem t^(p-2) is the inverse of t modulo a prime p, which needs t not
    // to be 0.
    const std::uint64_t tInverse = PowMod(t, kPrime - 2);
    std::vector<std::uint64_t> m(static_cast<std::size_t>(n) * n, 0);
    for (int i = 0; i < n; ++i) m[i * n + i] = 1;
    for (int g : word_) {
        const int i = std::abs(g) - 1;
        for (int row = 0; row < n; ++row) {
            std::uint64_t& a = m[row * n + i];
            std::uint64_t& b = m[row * n + i + 1];
            // Both old values are copied, because a is overwritten before b is worked out from
            // them.
            const std::uint64_t ca = a, cb = b;
            if (g > 0) {
                a = AddMod(MulMod(SubMod(1, t), ca), cb);
                b = MulMod(t, ca);
            } else {
                a = MulMod(tInverse, cb);
                b = AddMod(ca, MulMod(SubMod(1, tInverse), cb));
            }
        }
    }
    return m;
}

Braid::Braid(int strands, const std::vector<int>& word) : strands_(strands) {
    for (int g : word) Append(g);
}

void Braid::Append(int generator) {
    // With 3 strands the valid generators are 1, 2, -1 and -2.
    if (generator == 0 || std::abs(generator) >= strands_)
        throw std::out_of_range("braid generator out of range");
    word_.push_back(generator);
}

void Braid::Append(const Braid& other) {
    if (other.strands_ != strands_) throw std::invalid_argument("braids of different strand counts");
    word_.insert(word_.end(), other.word_.begin(), other.word_.end());
}

std::vector<int> Braid::Permutation() const {
    // place -> strand, walked down the word, then inverted to strand -> final place.
    std::vector<int> at(strands_);
    std::iota(at.begin(), at.end(), 0);
    for (int g : word_) std::swap(at[std::abs(g) - 1], at[std::abs(g)]);
    std::vector<int> end(strands_);
    // For 3 strands and the word 1 2, at ends as 1 2 0, so strand 0 finishes at place 2 and the
    // result is 2 0 1.
    for (int place = 0; place < strands_; ++place) end[at[place]] = place;
    return end;
}

int Braid::PairTwist(int strandA, int strandB) const {
    std::vector<int> at(strands_);
    std::iota(at.begin(), at.end(), 0);
    int twist = 0;
    for (int g : word_) {
        const int i = std::abs(g) - 1;
        const int lo = at[i], hi = at[i + 1];
        // Either order of the two strands counts, and the sign comes from the crossing: 1 1 gives
        // 2 for strands 0 and 1, while 1 -1 gives 0.
        if ((lo == strandA && hi == strandB) || (lo == strandB && hi == strandA)) twist += g > 0 ? 1 : -1;
        std::swap(at[i], at[i + 1]);
    }
    return twist;
}

Braid Braid::Without(int strand) const {
    if (strand < 0 || strand >= strands_) throw std::out_of_range("no such strand");
    Braid out(strands_ - 1);
    std::vector<int> at(strands_);
    std::iota(at.begin(), at.end(), 0);
    int place = strand;  // where the strand taken out is now
    for (int g : word_) {
        const int i = std::abs(g) - 1;
        // A crossing with the removed strand is dropped and only moves its place.
        if (i == place) {
            place = i + 1;
        } else if (i + 1 == place) {
            place = i;
        } else {
            // Places past the removed strand move down by one.
            const int k = i < place ? i + 1 : i;
            // With the removed strand at place 0, generator 3 becomes 2; with it at place 2,
            // generator 1 stays 1.
            out.word_.push_back(g > 0 ? k : -k);
        }
        std::swap(at[i], at[i + 1]);
    }
    return out;
}

// The output works as a stack, so one pass also cancels nested pairs: 1 2 -2 -1 becomes empty.
Braid Braid::Reduced() const {
    Braid out(strands_);
    for (int g : word_) {
        if (!out.word_.empty() && out.word_.back() == -g) {
            out.word_.pop_back();
        } else {
            out.word_.push_back(g);
        }
    }
    return out;
}

bool Braid::SameAs(const Braid& other) const {
    if (strands_ != other.strands_) return false;
    if (Permutation() != other.Permutation()) return false;
    for (std::uint64_t t : kPoints) {
        if (Burau(t) != other.Burau(t)) return false;
    }
    return true;
}

std::string Braid::ToString() const {
    std::string text;
    for (int g : word_) {
        if (!text.empty()) text += ' ';
        text += std::to_string(g);
    }
    return text.empty() ? "1" : text;
}

}  // namespace Morvane
