/*
 * Gives a tutorial pane its pointer, its stored progress and the maths that puts the pointer over
 * a peg. AskForPegs broadcasts a request, GetEndPeds stores the pegs that come back, and PegPoint
 * then turns an entry of stepsPos into a position; while no pegs are held it returns false.
 */
#include "game/puzzle/guide/guide_level_pane.h"

#include "engine/render/camera.h"
#include "engine/scene/log.h"
#include "game/core/audio_mgr.h"
#include "game/core/game_event.h"
#include "game/core/messenger.h"
#include "game/data/record_mgr.h"
#include "game/puzzle/guide/guide_mgr.h"
#include "game/ui/ui_event.h"
#include "game/ui/ui_mgr.h"

namespace Morvane::UI {

void GuideLevelPane::Describe(marrow::Describer<GuideLevelPane>& d) {
    d.Field("pos", &GuideLevelPane::pos).Message(UIEvent::GET_ENDPEDS, &GuideLevelPane::GetEndPeds);
}

// className_ is a view and copies no text, so className has to outlive the pane, as a string
// literal does.
GuideLevelPane::GuideLevelPane(std::string id, std::string_view className, std::vector<int> steps)
    : guideIdStr(std::move(id)), stepsPos(std::move(steps)), className_(className) {}

void GuideLevelPane::Awake() {
    _audioMgr = AudioMgr::Instance();
    _uimgr = UIMgr::Instance();
    _recordMgr = RecordMgr::Instance();
}

void GuideLevelPane::GetEndPeds(std::vector<marrow::Object*> pegs) {
    marrow::LogInfo(" {} GetEndPeds ", className_);
    endPeds.assign(pegs.begin(), pegs.end());
}

void GuideLevelPane::AskForPegs() {
    ShowPointer(false);
    Messenger::Broadcast(GameEvent::GET_ENDPEDS);
}

bool GuideLevelPane::PegPoint(std::size_t entry, glm::vec2& point) const {
    if (entry >= stepsPos.size() || !pos) return false;
    const int peg = stepsPos[entry];
    // The sign is tested before the cast, since -1 as a size_t would be a huge index.
    if (peg < 0 || static_cast<std::size_t>(peg) >= endPeds.size() || !endPeds[peg]) return false;
    const marrow::Camera* camera = marrow::Camera::main();
    marrow::Object* parent = pos->object().parent();
    const auto* frame = parent != nullptr ? parent->Get<marrow::RectTransform>() : nullptr;
    if (camera == nullptr || frame == nullptr) return false;
    // The peg on screen, then into the pointer's parent: the pointer sits over the peg as seen.
    const glm::vec3 screen = camera->WorldToScreenPoint(endPeds[peg]->transform().position());
    glm::vec2 local;
    if (!frame->ScreenToLocal(glm::vec2(screen), local)) return false;
    const marrow::UiRect box = frame->rect();
    // The result is measured from the pointer's anchor. In a 1000 by 600 parent with min (-500,
    // -300), anchorMin (0.5, 0.5) puts the anchor at (0, 0) and point equals local; with anchorMin
    // (0, 0), local (0, 0) gives (500, 300).
    const glm::vec2 anchor = box.min() + glm::vec2(box.width, box.height) * pos->anchorMin;
    point = local - anchor;
    return true;
}

void GuideLevelPane::ShowPointer(bool show) {
    if (pos) pos->object().SetActive(show);
}

int GuideLevelPane::Progress() const {
    return GuideMgr::Progress(guideIdStr);
}

void GuideLevelPane::SetProgress(int value) const {
    GuideMgr::SetProgress(guideIdStr, value);
}

}  // namespace Morvane::UI
