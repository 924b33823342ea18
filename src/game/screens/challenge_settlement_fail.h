// The challenge loss page: back to the map, or replay the challenge at once after a video.
#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/label.h"
#include "game/core/audio_mgr.h"
#include "game/ui/ui_base_page.h"
#include "game/ui/ui_mgr.h"

namespace Morvane::UI {

class ChallengeSettlementFail : public UIBasePage {
public:
    static constexpr std::string_view kTypeName = "Morvane.UI.ChallengeSettlementFail";
    static void Describe(marrow::Describer<ChallengeSettlementFail>& d);
    static constexpr float kOkDelay = 1.2f;  // s before the map button shows

    marrow::Ref<marrow::Button> btnOk;
    marrow::Ref<marrow::Button> btnAd;
    marrow::Ref<marrow::Label> textReward;
    bool hasVideo = false;
    double startTime = 0;

    void OnOpen() override;
    void OnClose() override;
    void OnAdChallengeReplay();

protected:
    void Awake() override;
    void Update() override;

private:
    AudioMgr* _audioMgr = nullptr;
    UIMgr* _uimgr = nullptr;
    bool left_ = false;
};

}  // namespace Morvane::UI
