// The gift box page: a closed box that a rewarded video opens on one new skin, which can be worn at
// once. The closed box breathes while it waits; the won skin bursts out of it.
#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/scene/routine.h"
#include "game/core/audio_mgr.h"
#include "game/data/record_mgr.h"
#include "game/ui/ui_base_page.h"
#include "game/ui/ui_mgr.h"

namespace Morvane::UI {

class GiftBox : public UIBasePage {
public:
    static constexpr std::string_view kTypeName = "Morvane.UI.GiftBox";
    static void Describe(marrow::Describer<GiftBox>& d);

    static constexpr float kPopTime = 0.45f;  // s, the won skin's pop

    AudioMgr* _audioMgr = nullptr;
    UIMgr* _uimgr = nullptr;
    RecordMgr* _recordMgr = nullptr;
    marrow::Ref<marrow::Object> paneOpen, paneShow;
    marrow::Ref<marrow::Button> btnAd, btnClose, btnOk;
    marrow::Ref<marrow::Object> imageBox, paneIcon, bgIcon, bgIconBg;
    marrow::Ref<marrow::Image> imageIcon, imageIconBg;
    marrow::Ref<marrow::Label> textDesc, textAdCd;
    marrow::Ref<marrow::Object> glow;  // the burst behind the won skin (optional)
    int boxType = 0;                   // dress type of the won skin
    int boxTheme = 0;                  // skin index
    float cdTime = 0;                  // s left of an automatic close; 0 = off

    void OnOpen() override;
    void OnClose() override;
    // "OnBoxOpen": x = dress type, y = skin index.
    void OnBoxOpen(glm::ivec2 skin);
    void OpenBox();

protected:
    void Awake() override;
    void Update() override;

private:
    marrow::Routine PopIcon();
    float time_ = 0;  // s since open, for the waiting box's breath
};

}  // namespace Morvane::UI
