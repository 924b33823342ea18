// The coin burst: on "FlyCoin"(rate) it scatters a handful of coins over its own rectangle and flies
// them to the target marker, counts them as they land and tells the page when the first and the
// last have landed ("OnFirstCoinFlyOver", "OnCoinFlyOver"). Coins are made once and reused.
#pragma once

#include <vector>

#include "engine/canvas/rect_transform.h"
#include "engine/scene/component.h"
#include "engine/scene/type_info.h"

namespace marrow {
class Template;
}

namespace Morvane {
class UIMgr;
}

namespace Morvane::UI {

class CoinFlyBox2D : public marrow::Component {
public:
    static constexpr std::string_view kTypeName = "Morvane.UI.CoinFlyBox2D";
    static void Describe(marrow::Describer<CoinFlyBox2D>& d);
    // Spread of the launch: most coins leave kLaunchWait s after the call, within +-kLaunchSpread/2.
    static constexpr float kLaunchWait = 0.35f;
    static constexpr float kLaunchSpread = 0.2f;

    int min = 10;  // coin count bounds before the rate, both included
    int max = 16;
    float flyTime = 0.5f;
    const marrow::Template* coin = nullptr;  // the coin (it carries a CoinFly2D)
    marrow::Ref<marrow::Object> target;      // where the coins land
    std::vector<marrow::Ref<marrow::Object>> coinObjs;
    marrow::Ref<marrow::RectTransform> box;
    int countTotal = 0;
    int countFlying = 0;

    // Moves the landing marker onto that object.
    void SetFlyCoinTargetUI(marrow::Transform* tar);
    void GenCoins(float rate);
    void GenCoin(int index);
    marrow::Object* GetItem(int index);
    void FlyCoinStepEnd();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    UIMgr* _uimgr = nullptr;
};

}  // namespace Morvane::UI
