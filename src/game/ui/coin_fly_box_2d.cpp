/*
 * Runs a coin burst from launch to last landing. A FLY_COIN message sets the counters and launches
 * pooled coins; each landed coin reports back by FLY_COIN_STEP_END, which lowers countFlying and
 * sends the page its messages. Listeners exist only while the component is enabled.
 */
#include "game/ui/coin_fly_box_2d.h"

#include <cmath>

#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "game/core/audio_mgr.h"
#include "game/core/game_event.h"
#include "game/core/messenger.h"
#include "game/core/random_util.h"
#include "game/ui/coin_fly_2d.h"
#include "game/ui/ui_event.h"
#include "game/ui/ui_mgr.h"

namespace Morvane::UI {

void CoinFlyBox2D::Describe(marrow::Describer<CoinFlyBox2D>& d) {
    d.Field("min", &CoinFlyBox2D::min)
        .Field("max", &CoinFlyBox2D::max)
        .Field("flyTime", &CoinFlyBox2D::flyTime)
        .Field("coin", &CoinFlyBox2D::coin)
        .Field("target", &CoinFlyBox2D::target);
}

void CoinFlyBox2D::Awake() {
    _uimgr = UIMgr::Instance();
    box = Get<marrow::RectTransform>();
}

void CoinFlyBox2D::OnEnable() {
    Messenger::AddListener(GameEvent::FLY_COIN, Bind(this, &CoinFlyBox2D::GenCoins));
    Messenger::AddListener(GameEvent::FLY_COIN_STEP_END, Bind(this, &CoinFlyBox2D::FlyCoinStepEnd));
    // With a total of 0, late landings from a burst before the disable are ignored.
    countTotal = countFlying = 0;
}

void CoinFlyBox2D::OnDisable() {
    Messenger::RemoveListener(GameEvent::FLY_COIN, Bind(this, &CoinFlyBox2D::GenCoins));
    Messenger::RemoveListener(GameEvent::FLY_COIN_STEP_END, Bind(this, &CoinFlyBox2D::FlyCoinStepEnd));
}

void CoinFlyBox2D::SetFlyCoinTargetUI(marrow::Transform* tar) {
    // Copies the position once; the marker doesn't follow the object if that moves later.
    if (target && tar != nullptr) target->transform().SetPosition(tar->position());
}

void CoinFlyBox2D::GenCoins(float rate) {
    if (AudioMgr* audio = AudioMgr::Instance()) audio->PlaySound("Button2");
    // Rounds up, so a small positive rate still gives a coin: a draw of 13 at rate 0.5 makes 6.5,
    // thus 7 coins.
    const int n = static_cast<int>(std::ceil(static_cast<float>(RandomUtil::RandomInt(min, max)) * rate));
    // Both counters are set before the first launch, because landings are counted against them.
    countTotal = countFlying = n;
    for (int i = 0; i < n; ++i) GenCoin(i);
}

void CoinFlyBox2D::GenCoin(int index) {
    marrow::Object* item = GetItem(index);
    if (item == nullptr) return;
    const glm::vec2 size = box ? glm::vec2(box->rect().width, box->rect().height) : glm::vec2(0);
    const float r1 = RandomUtil::RandomBoxMuller(0.5f, 0.1667f);
    const float r2 = RandomUtil::RandomBoxMuller(0.5f, 0.1667f);
    const float r3 = RandomUtil::RandomBoxMuller(0.5f, 0.1667f);
    // Subtracting 0.5 centres the scatter on the box: a draw of 0.75 on a width of 200 puts the
    // coin at x = 50. Without a box the size is 0 and the coins start at one point.
    item->transform().SetLocalPosition(glm::vec3((r1 - 0.5f) * size.x, (r2 - 0.5f) * size.y, 0));
    item->transform().SetLocalEulerAngles(glm::vec3(0));
    if (auto* fly = item->Get<CoinFly2D>()) {
        // The third draw varies the wait: 0.75 gives 0.25 * 0.2 + 0.35 = 0.4 s.
        fly->StartFly(target ? &target->transform() : nullptr, flyTime,
                      (r3 - 0.5f) * kLaunchSpread + kLaunchWait);
    }
}

marrow::Object* CoinFlyBox2D::GetItem(int index) {
    // The pool grows only up to the index asked for, so a later burst of the same size or smaller
    // creates nothing.
    while (static_cast<int>(coinObjs.size()) < index + 1) {
        if (coin == nullptr) return nullptr;
        coinObjs.emplace_back(&marrow::Engine::Current().Instantiate(*coin, &object()));
    }
    marrow::Object* item = coinObjs[static_cast<std::size_t>(index)].get();
    // A landed coin has switched itself off, so a reused one must be switched on again.
    if (item != nullptr) item->SetActive(true);
    return item;
}

void CoinFlyBox2D::FlyCoinStepEnd() {
    if (countTotal <= 0) return;
    countFlying -= 1;
    Messenger::Broadcast(GameEvent::VIBRATE);
    if (countFlying == 0) _uimgr->SendMsg(UIEvent::ON_COIN_FLY_OVER);
    // True at the first landing alone: of 12 coins 11 are still flying, and 12 == 11 + 1. In a
    // burst of one coin both messages go out, the last-coin message first.
    if (countTotal == countFlying + 1) _uimgr->SendMsg(UIEvent::ON_FIRST_COIN_FLY_OVER);
}

}  // namespace Morvane::UI
