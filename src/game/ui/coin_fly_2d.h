// A coin of the coin burst: it spins about the vertical axis on its way and, landed, hides itself
// and announces "FlyCoinStepEnd".
#pragma once

#include "game/ui/fly_motion.h"

namespace Morvane::UI {

class CoinFly2D : public FlyMotion {
public:
    static constexpr std::string_view kTypeName = "Morvane.UI.CoinFly2D";
    static void Describe(marrow::Describer<CoinFly2D>& d);

    float distAngle = 360;  // degrees of spin over the whole flight

    CoinFly2D() { waitTime = 0.35f; }

protected:
    void OnFlyStep(float p, float t) override;
    void OnFlyEnd() override;
};

}  // namespace Morvane::UI
