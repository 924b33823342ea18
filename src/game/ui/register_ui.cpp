/*
 * Hands the UI component types to marrow's registry in one call. Add takes no arguments, so what
 * the registry learns of a type comes from the type itself, as with the kTypeName and Describe of
 * PopFly.
 */
#include "game/ui/register_ui.h"

#include "engine/scene/type_info.h"
#include "game/ui/bg_scroller.h"
#include "game/ui/coin_fly_2d.h"
#include "game/ui/coin_fly_box_2d.h"
#include "game/ui/fly_motion.h"
#include "game/ui/glow_effect.h"
#include "game/ui/long_press_button.h"
#include "game/ui/long_press_or_click_event_trigger.h"
#include "game/ui/morvane_number_roller.h"
#include "game/ui/pop_fly.h"
#include "game/ui/star_fly.h"
#include "game/ui/toggle_animator_trigger.h"
#include "game/ui/toggle_slider.h"
#include "game/ui/ui_mgr.h"

namespace Morvane {

void RegisterUiComponents() {
    marrow::Registry::Add<UIMgr>();
    marrow::Registry::Add<UI::MorvaneNumberRoller>();
    // FlyMotion gets no entry of its own here; PopFly and StarFly take in its fields through
    // Inherit in their Describe.
    marrow::Registry::Add<UI::PopFly>();
    marrow::Registry::Add<UI::StarFly>();
    marrow::Registry::Add<UI::CoinFly2D>();
    marrow::Registry::Add<UI::CoinFlyBox2D>();
    marrow::Registry::Add<UI::LongPressOrClickEventTrigger>();
    marrow::Registry::Add<UI::LongPressButton>();
    marrow::Registry::Add<UI::ToggleAnimatorTrigger>();
    marrow::Registry::Add<UI::ToggleSlider>();
    marrow::Registry::Add<UI::BgScroller>();
    marrow::Registry::Add<UI::GlowEffect>();
}

}  // namespace Morvane
