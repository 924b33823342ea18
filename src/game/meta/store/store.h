// The dress store: skins of the four dress types (0 rope, 1 background, 2 rope end, 3 start post)
// shown over a live board. A tab picks the type; an owned skin is worn at a tap; a purchase buys
// one random locked skin of the shown type at a price that rises with each purchase and rolls a
// highlight over the locked skins before it lands on the prize; a video grants free gold.
//
// Every change of what is worn is broadcast as "OnChangeDress", on which the board dresses itself
// again, so the board behind the page is the preview.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/canvas/button.h"
#include "engine/canvas/label.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/toggle.h"
#include "game/core/audio_mgr.h"
#include "game/data/record_mgr.h"
#include "game/ui/ui_base_page.h"
#include "game/ui/ui_mgr.h"

namespace Morvane {
class DataMgr;
}

namespace Morvane::UI {

class Store : public UIBasePage {
public:
    static constexpr std::string_view kTypeName = "Morvane.UI.Store";
    static void Describe(marrow::Describer<Store>& d);

    static constexpr int kColumns = 3;         // items a row
    static constexpr float kItemPitchX = 180;  // units between item centres, across
    static constexpr float kItemPitchY = 170;  // units between item centres, down

    AudioMgr* _audioMgr = nullptr;
    UIMgr* _uimgr = nullptr;
    RecordMgr* _recordMgr = nullptr;
    DataMgr* _dataMgr = nullptr;
    marrow::Ref<marrow::Button> btnClose, btnUnlock, btnAd;
    std::vector<marrow::Ref<marrow::Toggle>> btnModes;  // the type tabs, types 0 to 3
    marrow::Ref<marrow::Label> textGold;                // the price on btnUnlock
    marrow::Ref<marrow::Label> textGoldNow;             // the player's gold (optional)
    marrow::Ref<marrow::ScrollRect> scrollRect;         // the list of types 0, 2 and 3
    marrow::Ref<marrow::Object> container;
    std::vector<marrow::Ref<marrow::Object>> itemobjs;
    std::string itemTemplate = "pages/store_item";
    marrow::Ref<marrow::ScrollRect> scrollRectBg;  // the list of backgrounds
    marrow::Ref<marrow::Object> containerBg;
    std::vector<marrow::Ref<marrow::Object>> itemobjsBg;
    std::string itemTemplateBg = "pages/store_item_bg";

    int mode = 0;                // the dress type shown
    bool hasVideo = false;       // the video button is offered
    std::vector<int> gachaList;  // the running roll, its first element the prize
    int gachaMode = 0;           // the dress type the running roll was bought in
    bool isGachaing = false;     // a roll runs
    int gachaIndexNow = -1;      // the roll step shown
    float gachaStartTime = 0;    // s of game time at which the roll began
    float gachaGap = 0.25f;      // s a roll step is shown
    bool opened = false;         // the tabs react only after the first open

    void OnOpen() override;
    void OnClose() override;
    void ChangeMode(int newMode);
    void UpdateState();
    void UpdateBtns();
    int GetUnlockGold();
    marrow::Object* GetItem(int index);
    void ClearControls();
    void OnItemClicked(int index);
    void OnUnlockClicked();
    void OnAdClicked();
    void OnModeChangeClicked(int newMode);
    void OnGetGold(const std::string& id);
    void OnAdConfirm(bool) {}

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void ShowRollStep(int skin);
    std::int64_t shownGold_ = -1;  // the gold the counter shows
    marrow::Object* Item(std::vector<marrow::Ref<marrow::Object>>& list, const std::string& tmpl,
                         marrow::Object* parent, int index);
};

}  // namespace Morvane::UI
