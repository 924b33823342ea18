// A pane that points at the screen-sharing button; a tap on it closes the running
// tutorial. Nothing shows it in this build, which has no sharing.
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

class GuideDouyinShare : public marrow::Component {
public:
    static constexpr std::string_view kTypeName = "Morvane.UI.GuideDouyinShare";
    static void Describe(marrow::Describer<GuideDouyinShare>& d);

    marrow::Ref<marrow::Button> btnClose;
    AudioMgr* _audioMgr = nullptr;
    UIMgr* _uimgr = nullptr;
    RecordMgr* _recordMgr = nullptr;

protected:
    void Awake() override;
};

}  // namespace Morvane::UI
