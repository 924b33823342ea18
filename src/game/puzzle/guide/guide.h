// The tutorials' overlay page: one pane per tutorial, named "pane_" + the tutorial's name. It shows
// the pane of a starting tutorial and hides them all when one ends; the page itself stays open,
// showing nothing.
#pragma once

#include <map>
#include <string>

#include "engine/scene/object.h"
#include "game/puzzle/guide/guide_mgr.h"
#include "game/ui/ui_base_page.h"

namespace Morvane {
class AudioMgr;
class RecordMgr;
class UIMgr;
}  // namespace Morvane

namespace Morvane::UI {

class Guide : public UIBasePage {
public:
    static constexpr std::string_view kTypeName = "Morvane.UI.Guide";
    static void Describe(marrow::Describer<Guide>& d);
    static constexpr std::string_view kPanePrefix = "pane_";

    std::map<std::string, marrow::Ref<marrow::Object>> panes;  // the page's children by name
    AudioMgr* _audioMgr = nullptr;
    UIMgr* _uimgr = nullptr;
    RecordMgr* _recordMgr = nullptr;

    void OnOpen() override {}
    void OnGuideStart(GuideMgr::GuideId id);
    void ClearGuide();

protected:
    void Awake() override;
};

}  // namespace Morvane::UI
