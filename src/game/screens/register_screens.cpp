/*
 * Lists the screen component types for the engine's registry in one function that keeps no state
 * of its own.
 */
#include "game/screens/register_screens.h"

#include "engine/scene/type_info.h"
#include "game/screens/add_step.h"
#include "game/screens/battle.h"
#include "game/screens/battle_playing.h"
#include "game/screens/battle_playing_items.h"
#include "game/screens/battle_pre.h"
#include "game/screens/challenge_settlement.h"
#include "game/screens/challenge_settlement_fail.h"
#include "game/screens/confirm_dialog.h"
#include "game/screens/level_progress.h"
#include "game/screens/logo.h"
#include "game/screens/settlement.h"
#include "game/screens/settlement_bonus.h"
#include "game/screens/settlement_fail.h"
#include "game/screens/settlement_star.h"
#include "game/screens/show_market.h"

namespace Morvane {

// ConfirmDialog is not in the list: it has no kTypeName, and its two subclasses CommonPop and
// AdPop are added in its place, taking over its fields through Inherit. LevelProgress is a strip
// rather than a full page, yet it needs its own entry like the others. A new component type in
// this group is added here, along with the include of its header.
void RegisterScreenComponents() {
    marrow::Registry::Add<UI::Logo>();
    marrow::Registry::Add<UI::CommonPop>();
    marrow::Registry::Add<UI::AdPop>();
    marrow::Registry::Add<UI::ShowMarket>();
    marrow::Registry::Add<UI::Battle>();
    marrow::Registry::Add<UI::BattlePre>();
    marrow::Registry::Add<UI::LevelProgress>();
    marrow::Registry::Add<UI::BattlePlaying>();
    marrow::Registry::Add<UI::BattlePlayingItems>();
    marrow::Registry::Add<UI::Settlement>();
    marrow::Registry::Add<UI::SettlementBonus>();
    marrow::Registry::Add<UI::SettlementStar>();
    marrow::Registry::Add<UI::AddStep>();
    marrow::Registry::Add<UI::SettlementFail>();
    marrow::Registry::Add<UI::ChallengeSettlement>();
    marrow::Registry::Add<UI::ChallengeSettlementFail>();
}

}  // namespace Morvane
