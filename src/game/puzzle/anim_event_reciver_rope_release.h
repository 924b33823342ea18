// On the object of a rope end's animator: takes the event of the finish animation at the moment the
// knob bursts, and has its rope end play its colour's stars there.
#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/type_info.h"

namespace Morvane {

class LineCtrlPiont;

class AnimEventReciver_RopeRelease : public marrow::Component {
public:
    static constexpr std::string_view kTypeName = "Morvane.AnimEventReciver_RopeRelease";
    static void Describe(marrow::Describer<AnimEventReciver_RopeRelease>& d);

    marrow::Ref<LineCtrlPiont> lcp;  // set by the rope end when it wakes

    // The animation event; its argument tells nothing here.
    void OnRopeReleaseAnimEvent(int pos);
};

}  // namespace Morvane
