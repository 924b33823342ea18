/*
 * Works out a win's stars and best result from the arguments alone, so equal inputs give equal
 * results.
 */
#include "game/puzzle/battle_rules.h"

namespace Morvane {

int WinStars(int stepLeft, int maxStarLeftStep, bool skipped) {
    if (skipped) return 3;
    if (maxStarLeftStep > 0 && stepLeft > 0) return stepLeft >= maxStarLeftStep ? 3 : 2;
    return 1;
}

int BestOf(int stored, int thisWin) {
    if (stored <= 0) return thisWin;
    return thisWin < stored ? thisWin : stored;
}

}  // namespace Morvane
