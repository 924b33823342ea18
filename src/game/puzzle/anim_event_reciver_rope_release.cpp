/*
 * Forwards a named animation event to the rope end; the name given in Describe must match the
 * animation's, and an empty lcp makes the event do nothing.
 */
#include "game/puzzle/anim_event_reciver_rope_release.h"

#include "game/puzzle/line_ctrl_piont.h"

namespace Morvane {

void AnimEventReciver_RopeRelease::Describe(marrow::Describer<AnimEventReciver_RopeRelease>& d) {
    d.Message("OnRopeReleaseAnimEvent", &AnimEventReciver_RopeRelease::OnRopeReleaseAnimEvent);
}

void AnimEventReciver_RopeRelease::OnRopeReleaseAnimEvent(int /*pos*/) {
    if (lcp) lcp->PlayDestoryEffect();
}

}  // namespace Morvane
