/*
 * Collects reset steps in one function-local list, created on first use, so other files can
 * register during their own static initialisation.
 */
#include "game/core/statics.h"

#include <vector>

namespace Morvane {
namespace {
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}
}  // namespace

void GameStatics::AtReset(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void GameStatics::ResetAll() {
    for (const auto& reset : Resets()) reset();
}

}  // namespace Morvane
