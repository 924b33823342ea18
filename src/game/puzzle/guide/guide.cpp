/*
 * Hides the page's children on waking and keeps them by name, then lets two UI messages drive
 * them. A start message records progress and shows the one matching pane; a clear message hides
 * them all.
 */
#include "game/puzzle/guide/guide.h"

#include "engine/scene/log.h"
#include "game/core/audio_mgr.h"
#include "game/data/record_mgr.h"
#include "game/ui/ui_event.h"
#include "game/ui/ui_mgr.h"

namespace Morvane::UI {

void Guide::Describe(marrow::Describer<Guide>& d) {
    d.Message(UIEvent::ON_GUIDE_START, &Guide::OnGuideStart)
        .Message(UIEvent::CLEAR_GUIDE, &Guide::ClearGuide);
}

void Guide::Awake() {
    _audioMgr = AudioMgr::Instance();
    _uimgr = UIMgr::Instance();
    _recordMgr = RecordMgr::Instance();
    panes.clear();
    for (const auto& child : object().children()) {
        panes[child->name()] = marrow::Ref<marrow::Object>(child.get());
        child->SetActive(false);
        marrow::LogInfo(" Guide pane - {} ", child->name());
    }
}

void Guide::OnGuideStart(GuideMgr::GuideId id) {
    if (id == GuideMgr::GuideId::none) return;
    const std::string name(GuideMgr::Name(id));
    // Written before the pane is shown, because GuideFirstLevel reads this value when enabled and
    // shows its pointer only at kStarted. An unfinished run's 2 or 3 goes back to 1.
    GuideMgr::SetProgress(name, GuideMgr::kStarted);
    const auto pane = panes.find(std::string(kPanePrefix) + name);
    if (pane != panes.end() && pane->second) pane->second->SetActive(true);
}

void Guide::ClearGuide() {
    for (auto& [name, pane] : panes) {
        if (pane) pane->SetActive(false);
    }
}

}  // namespace Morvane::UI
