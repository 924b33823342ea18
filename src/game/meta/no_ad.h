// The remove-ads purchase page: two offers, each available until it is bought.
#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/label.h"
#include "game/core/audio_mgr.h"
#include "game/data/record_mgr.h"
#include "game/ui/ui_base_page.h"
#include "game/ui/ui_mgr.h"

namespace Morvane::UI {

class NoAd : public UIBasePage {
public:
    static constexpr std::string_view kTypeName = "Morvane.UI.NoAd";
    static void Describe(marrow::Describer<NoAd>& d);

    AudioMgr* _audioMgr = nullptr;
    UIMgr* _uimgr = nullptr;
    RecordMgr* _recordMgr = nullptr;
    marrow::Ref<marrow::Button> btnClose, btnNoAd1, btnNoAd2;
    marrow::Ref<marrow::Label> textNoAd1, textNoAd2;
    bool hasVideo = false;

    void OnOpen() override;
    void OnClose() override;
    void OnCloseClicked();
    void OnNoAdClicked(int iapId);
    // Prices from the store, and each offer available while it is not owned.
    void UpdateState();
    void OnPurchaseSucc(int iapId);
    void OnPurchaseFailed();

protected:
    void Awake() override;
};

}  // namespace Morvane::UI
