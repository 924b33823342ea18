// What the two level tutorials' panes share: the pointer, the board's end pegs (asked for when the
// pane shows) and the two end pegs of the move the tutorial teaches.
#pragma once

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/rect_transform.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/type_info.h"

namespace Morvane {
class AudioMgr;
class RecordMgr;
class UIMgr;
}  // namespace Morvane

namespace Morvane::UI {

class GuideLevelPane : public marrow::Component {
public:
    static constexpr std::string_view kTypeName = "Morvane.UI.GuideLevelPane";
    static void Describe(marrow::Describer<GuideLevelPane>& d);

    marrow::Ref<marrow::RectTransform> pos;  // the pointer
    AudioMgr* _audioMgr = nullptr;
    UIMgr* _uimgr = nullptr;
    RecordMgr* _recordMgr = nullptr;
    std::string guideIdStr;
    std::vector<marrow::Ref<marrow::Object>> endPeds;
    std::vector<int> stepsPos;  // end-peg indexes (from 0): the move's start and target

    void GetEndPeds(std::vector<marrow::Object*> pegs);

protected:
    // className names the pane in its log lines.
    GuideLevelPane(std::string id, std::string_view className, std::vector<int> steps);
    void Awake() override;
    // Hides the pointer and asks the board for its end pegs (answered at once).
    void AskForPegs();
    // Where end peg `entry` of stepsPos lies in the pointer's parent, as an anchored position; false
    // when the peg is unknown or there is no camera.
    bool PegPoint(std::size_t entry, glm::vec2& point) const;
    void ShowPointer(bool show);
    int Progress() const;
    void SetProgress(int value) const;

private:
    std::string_view className_;
};

}  // namespace Morvane::UI
