// The offline-earnings page: pays the gold earned while away, once per showing.
#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/label.h"
#include "game/core/audio_mgr.h"
#include "game/data/record_mgr.h"
#include "game/ui/ui_base_page.h"
#include "game/ui/ui_mgr.h"

namespace Morvane::UI {

class OffLineGold : public UIBasePage {
public:
    static constexpr std::string_view kTypeName = "Morvane.UI.OffLineGold";
    static void Describe(marrow::Describer<OffLineGold>& d);

    marrow::Ref<marrow::Label> textGold;
    marrow::Ref<marrow::Button> btnClose, btnOk, btnAd;
    AudioMgr* _audioMgr = nullptr;
    UIMgr* _uimgr = nullptr;
    RecordMgr* _recordMgr = nullptr;
    bool hasVideo = false;
    // Set when the gold of this showing has been paid; a new showing clears it.
    bool paid = false;

    void OnOpen() override;
    void OnCloseClicked();
    void OnOKClicked();
    void OnAdClicked();
    void UpdateState() {}
    void HasVideo(bool video) { hasVideo = video; }

protected:
    void Awake() override;

private:
    void Pay();
};

}  // namespace Morvane::UI
