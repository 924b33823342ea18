// Sweeps random tangles through the rope solver and counts where the physics and the braid model
// disagree. Usage:
//   dunmarrow-rope-sweep [--tangles N] [--moves N] [--fps F] [--long] [--wild] [--pegs 5|6] [--seed S]
//                        [--gravity G] [--damping D] [--substeps N] [--bend COMPLIANCE]
//                        [--knob RADIUS] [--joint RADIUS]
// Prints one line per run: landings, braid disagreements, free ropes the judge held, tied ropes it
// let go, and the solver's cost per moving frame.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "tools/ropes/tangle_rig.h"

namespace {

// Totals over the whole run. Each landing adds every rope to either freeCases or tiedCases, which
// are the denominators for freeHeld and tiedLetGo; tanglesWrong goes up at most once per tangle.
struct Counts {
    long landings = 0, braidWrong = 0, freeHeld = 0, freeCases = 0, tiedLetGo = 0, tiedCases = 0;
    long tanglesWrong = 0;
};

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Compares the model's list of free ropes with the judge's, rope by rope. If the model frees ropes
// 0 and 2 and the judge only 0, rope 2 counts as held. The flag is only ever set here, so one
// wrong braid marks the tangle for good; a judge that differs raises its counters but leaves the
// flag alone.
void Tally(const Morvane::TangleLanding& landing, Counts& counts, bool& wrong) {
    ++counts.landings;
    if (!landing.braidAgrees) {
        ++counts.braidWrong;
        wrong = true;
    }
    for (int r = 0; r < Morvane::TangleRig::kRopes; ++r) {
        const bool free = Contains(landing.modelFree, r);
        const bool judged = Contains(landing.judgeFree, r);
        if (free) {
            ++counts.freeCases;
            counts.freeHeld += !judged;
        } else {
            ++counts.tiedCases;
            counts.tiedLetGo += judged;
        }
    }
}

}  // namespace

// Exits with 0 when no tangle went wrong, 1 when at least one did, and 2 for an unknown option.
int main(int argc, char** argv) {
    int tangles = 200, moves = 20, pegs = 5;
    unsigned seed = 1;
    float fps = 90;
    bool longRopes = false, wild = false;
    Morvane::TangleRigSettings base;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Steps i onto the option's value, so the loop does not read it as an option. An option
        // that comes last without a value gets "0".
        auto next = [&] { return i + 1 < argc ? argv[++i] : "0"; };
        if (arg == "--tangles")
            tangles = std::atoi(next());
        else if (arg == "--moves")
            moves = std::atoi(next());
        else if (arg == "--fps")
            fps = static_cast<float>(std::atof(next()));
        else if (arg == "--pegs")
            pegs = std::atoi(next());
        else if (arg == "--seed")
            seed = static_cast<unsigned>(std::atoi(next()));
        else if (arg == "--long")
            longRopes = true;
        else if (arg == "--gravity")
            base.solver.gravity.y = -static_cast<float>(std::atof(next()));
        else if (arg == "--damping")
            base.solver.damping = static_cast<float>(std::atof(next()));
        else if (arg == "--substeps")
            base.solver.substeps = std::atoi(next());
        else if (arg == "--bend")
            base.normalRope.bendCompliance = base.longRope.bendCompliance =
                static_cast<float>(std::atof(next()));
        else if (arg == "--knob")
            base.knobRadius = static_cast<float>(std::atof(next()));
        else if (arg == "--joint")
            base.jointRadius = static_cast<float>(std::atof(next()));
        else if (arg == "--wild")
            wild = true;
        else {
            std::fprintf(stderr, "unknown option %s\n", arg.c_str());
            return 2;
        }
    }
    // One generator serves the whole run, so each tangle depends on the draws before it: to repeat
    // a late tangle, keep the seed and options and run the earlier ones too.
    std::mt19937 random(seed);
    Counts counts;
    double seconds = 0;
    long long fixedSteps = 0;
    for (int t = 0; t < tangles; ++t) {
        // A fresh copy for each tangle, so the start pegs chosen below do not leak into the next
        // one.
        Morvane::TangleRigSettings settings = base;
        settings.pegCount = pegs;
        settings.longRopes = longRopes;
        settings.fps = fps;
        // Rope ends start in the order of their posts, on random pegs.
        std::vector<int> all(pegs);
        for (int p = 0; p < pegs; ++p) all[p] = p;
        std::shuffle(all.begin(), all.end(), random);
        // Takes the first kRopes of the shuffled pegs, so there must be at least that many. With
        // three ropes, a shuffle of 3, 0, 4, 1, 2 gives 3, 0, 4, sorted to 0, 3, 4.
        settings.startPegs.assign(all.begin(), all.begin() + Morvane::TangleRig::kRopes);
        std::sort(settings.startPegs.begin(), settings.startPegs.end());
        Morvane::TangleRig rig(settings);
        rig.Settle(1);
        bool wrong = false;
        for (int m = 0; m < moves; ++m) {
            std::vector<int> taken, free;
            // Rebuilt before every move, as the last one may have changed which pegs are occupied.
            // A negative rope index means an empty peg.
            for (int p = 0; p < pegs; ++p) (rig.model().RopeOnPeg(p) >= 0 ? taken : free).push_back(p);
            const int from = taken[random() % taken.size()];
            // A wild drag gets a random length and no target peg. A plain move needs an empty peg
            // to go to, so it takes more pegs than ropes.
            if (wild) {
                std::uniform_real_distribution<float> length(0.3f, 2.0f);
                rig.WildDrag(from, length(random), random);
            } else {
                rig.Move(from, free[random() % free.size()]);
            }
            // Kept from before the tally, so the debug output can tell whether this very landing
            // added a held rope.
            const long held = counts.freeHeld;
            Tally(rig.lastLanding(), counts, wrong);
            if (std::getenv("ROPE_SWEEP_DEBUG") != nullptr && counts.freeHeld != held) {
                const auto before = rig.Judge();
                // Shows whether the judge frees the rope once it has had time to rest. It also
                // moves the simulation on, so later moves can start from other rope shapes than in
                // a run without the variable.
                rig.Settle(2);
                const auto after = rig.Judge();
                std::printf(
                    "held: tangle %d move %d (%d->%d) braid %s model free %zu judge %zu, after 2 s %zu\n", t,
                    m, rig.lastLanding().from, rig.lastLanding().to,
                    rig.model().braid().Reduced().ToString().c_str(), rig.lastLanding().modelFree.size(),
                    before.size(), after.size());
            }
        }
        rig.Settle(1);
        // Compares the braid read from the resting ropes with the model once more, so a tangle can
        // fail here even if each landing agreed.
        if (!rig.Read().SameAs(rig.model().braid())) {
            wrong = true;
            if (std::getenv("ROPE_SWEEP_DEBUG") != nullptr) {
                std::printf("tangle %d wrong after settling: model %s read %s\n", t,
                            rig.model().braid().Reduced().ToString().c_str(),
                            rig.Read().Reduced().ToString().c_str());
                for (int r = 0; r < Morvane::TangleRig::kRopes; ++r) {
                    for (glm::vec3 p : rig.solver().Positions(rig.rope(r)))
                        std::printf("P %d %f %f %f\n", r, p.x, p.y, p.z);
                }
            }
        }
        // Adds 1 for a wrong tangle and 0 otherwise, however many of its landings failed.
        counts.tanglesWrong += wrong;
        seconds += rig.solverSeconds();
        fixedSteps += rig.fixedSteps();
    }
    // The cost is averaged over the steps of all tangles: 0.9 s of solver time over 45,000 steps
    // prints as 20.0 us.
    std::printf(
        "%s ropes, %s, %d pegs, %.0f fps: %d tangles of %d moves, %ld tangles wrong, %ld of %ld landings "
        "with a wrong braid, free ropes held %ld of %ld, tied ropes let go %ld of %ld, %.1f us a 1/90 s "
        "step\n",
        longRopes ? "long" : "normal", wild ? "wild drags" : "full speed", pegs, fps, tangles, moves,
        counts.tanglesWrong, counts.braidWrong, counts.landings, counts.freeHeld, counts.freeCases,
        counts.tiedLetGo, counts.tiedCases, 1e6 * seconds / static_cast<double>(fixedSteps));
    // Only the braid decides the result; ropes the judge held or let go are printed but do not
    // fail the run.
    return counts.tanglesWrong == 0 ? 0 : 1;
}
