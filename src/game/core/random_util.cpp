#include "game/core/random_util.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/engine.h"

namespace Morvane {

int RandomUtil::RandomInt(int imin, int imax) {
    // A float over [imin, imax + 1]; the rare draw of exactly imax + 1 also counts as imax.
    const float drawn = RandomFloat(static_cast<float>(imin), static_cast<float>(imax) + 1.0f);
    return std::min(static_cast<int>(std::floor(drawn)), imax);
}

float RandomUtil::RandomFloat(float fmin, float fmax) {
    return fmin + (fmax - fmin) * marrow::Engine::Current().RandomValue();
}

float RandomUtil::RandomUniform() {
    return marrow::Engine::Current().RandomValue();
}

bool RandomUtil::RandomChance(float rate) {
    return RandomUniform() <= rate;
}

float RandomUtil::RandomBoxMuller(float mu, float sigma) {
    const float u1 = RandomUniform();
    const float u2 = RandomUniform();
    // u1 of exactly 0 gives an infinite radius, which the clamp below turns into 0 or 1.
    const double normal = std::sqrt(-2.0 * std::log(static_cast<double>(u1))) *
                          std::cos(2.0 * std::numbers::pi * static_cast<double>(u2));
    return static_cast<float>(std::clamp(normal * sigma + mu, 0.0, 1.0));
}

void RandomUtil::WarnNoWeight() {
    marrow::LogWarning(" RandomRate total = 0 !!! ");
}

}  // namespace Morvane
