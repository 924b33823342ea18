// The challenge list: one card per challenge with its icon, kind and the start that its record
// offers (free, gold or video), its best result once won, or the level that unlocks it.
#pragma once

#include <string>
#include <vector>

#include "engine/canvas/button.h"
#include "engine/canvas/scroll_rect.h"
#include "game/core/audio_mgr.h"
#include "game/data/record_mgr.h"
#include "game/ui/ui_base_page.h"
#include "game/ui/ui_mgr.h"

namespace Morvane {
class DataMgr;
}

namespace Morvane::UI {

class Challenge : public UIBasePage {
public:
    static constexpr std::string_view kTypeName = "Morvane.UI.Challenge";
    static void Describe(marrow::Describer<Challenge>& d);

    AudioMgr* _audioMgr = nullptr;
    UIMgr* _uimgr = nullptr;
    RecordMgr* _recordMgr = nullptr;
    DataMgr* _dataMgr = nullptr;
    marrow::Ref<marrow::Button> btnClose;
    marrow::Ref<marrow::ScrollRect> scrollRect;
    marrow::Ref<marrow::Object> container;
    std::vector<marrow::Ref<marrow::Object>> itemobjs;  // one card per challenge, made on first use
    std::string itemTemplate = "pages/challenge_item";  // template of a card
    bool hasVideo = false;

    void OnOpen() override;
    void OnClose() override;
    void UpdateState();
    void OnUnlockClicked(int index);
    void OnPlayClicked(int index);
    void OnAdClicked(int index);
    void OnAdChallengeReplay();
    void OnAdConfirm(bool) {}

protected:
    void Awake() override;

private:
    marrow::Object* Card(int index);
};

}  // namespace Morvane::UI
