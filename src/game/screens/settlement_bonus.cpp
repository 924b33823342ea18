/*
 * Keeps one slot of the wheel unmasked and moves that gap on by one slot per step. UpdateState
 * picks the slot and starts the clock, Update does the steps, and GetBonusNow turns the current
 * slot into a multiplier, so a caller stops the wheel first if the value must stay put.
 */
#include "game/screens/settlement_bonus.h"

#include <fmt/format.h>

#include "engine/canvas/label.h"
#include "engine/scene/engine.h"
#include "game/data/game_config_mgr.h"
#include "game/ui/page_util.h"

namespace Morvane::UI {
namespace {
const std::vector<int>& Bonuses() {
    // The default list is static because a reference to it is handed out; it serves while no
    // config manager exists.
    static const std::vector<int> fallback = GameConfig{}.SETTLE_BONUS_LIST;
    GameConfigMgr* mgr = GameConfigMgr::Instance();
    return mgr != nullptr ? mgr->config.SETTLE_BONUS_LIST : fallback;
}
}  // namespace

void SettlementBonus::Describe(marrow::Describer<SettlementBonus>& d) {
    d.Field("items", &SettlementBonus::items).Field("timeGap", &SettlementBonus::timeGap);
}

void SettlementBonus::Awake() {
    const auto& list = Bonuses();
    for (std::size_t i = 0; i < items.size(); ++i) {
        marrow::Object* slot = items[i].get();
        if (slot == nullptr) continue;
        Show(slot, i < list.size());
        if (i >= list.size()) continue;
        if (marrow::Object* label = slot->Find("label")) {
            if (auto* text = label->Get<marrow::Label>()) text->SetText(fmt::format("x{}", list[i]));
        }
    }
}

void SettlementBonus::Mask(int pos, bool covered) {
    // Positions outside the row and empty slots are ignored, so callers need no check of their
    // own.
    if (pos < 0 || pos >= static_cast<int>(items.size()) || !items[pos]) return;
    Show(items[pos]->Find("mask"), covered);
}

void SettlementBonus::UpdateState(int pos) {
    posNow = pos;
    startTime = marrow::Time::time();
    moving = true;
    for (int i = 0; i < static_cast<int>(items.size()); ++i) Mask(i, i != posNow);
}

int SettlementBonus::GetBonusNow() const {
    const auto& list = Bonuses();
    // With no multipliers configured the bonus is 1, which also keeps the modulo below from
    // dividing by zero.
    if (list.empty()) return 1;
    return list[static_cast<std::size_t>(posNow) % list.size()];
}

void SettlementBonus::Update() {
    if (!moving || marrow::Time::time() - startTime < timeGap) return;
    // The clock restarts from now, so a long frame makes one step and not several.
    startTime = marrow::Time::time();
    Mask(posNow, true);
    const int n = static_cast<int>(Bonuses().size());
    // Wraps at the length of the multiplier list, not of the slots, so hidden slots are not
    // visited: with 5 multipliers slot 4 is followed by slot 0.
    posNow = n > 0 ? (posNow + 1) % n : 0;
    Mask(posNow, false);
}

}  // namespace Morvane::UI
