// What the two sharing tutorials' panes share: a tap on the pane's close button ("bg" when the
// template leaves it empty) ends the running tutorial.
#pragma once

#include "engine/canvas/button.h"
#include "engine/scene/component.h"
#include "engine/scene/type_info.h"

namespace Morvane {
class AudioMgr;
class RecordMgr;
class UIMgr;
}  // namespace Morvane

namespace Morvane::UI {

class GuideClosePane : public marrow::Component {
public:
    static constexpr std::string_view kTypeName = "Morvane.UI.GuideClosePane";
    static void Describe(marrow::Describer<GuideClosePane>& d);

    marrow::Ref<marrow::Button> btnClose;
    AudioMgr* _audioMgr = nullptr;
    UIMgr* _uimgr = nullptr;
    RecordMgr* _recordMgr = nullptr;

protected:
    GuideClosePane() = default;
    void Awake() override;
};

}  // namespace Morvane::UI
