/*
 * Turns a closed box into a skin the player can put on. OnOpen sets the panes back to the closed
 * box, and btnAd requests a video. The OnBoxOpen message then brings the skin's type and index,
 * which OpenBox displays and btnOk equips. Meanwhile Update drives the idle motion and the
 * optional countdown, and PopIcon scales the won icon in as a routine of its own.
 */
#include "game/meta/gift_box.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/canvas/rect_transform.h"
#include "engine/localization/localization.h"
#include "engine/scene/engine.h"
#include "game/core/game_event.h"
#include "game/core/messenger.h"
#include "game/data/game_config_mgr.h"
#include "game/meta/treasure_mgr.h"
#include "game/monetization/ad_mgr.h"
#include "game/monetization/analytics_util.h"
#include "game/ui/page_util.h"

namespace Morvane::UI {
namespace {
// Indexed by boxType, so the order must stay that of the dress types 0 to 3.
constexpr std::string_view kNewSkinTerms[] = {"idt_settle_NewRope", "idt_settle_NewBackground",
                                              "idt_settle_NewBase", "idt_settle_NewBuckle"};
float EaseOutBack(float t) {
    const float c = 2.2f;
    const float u = t - 1;
    return 1 + (c + 1) * u * u * u + c * u * u;
}
}  // namespace

void GiftBox::Describe(marrow::Describer<GiftBox>& d) {
    d.Field("paneOpen", &GiftBox::paneOpen)
        .Field("paneShow", &GiftBox::paneShow)
        .Field("btnAd", &GiftBox::btnAd)
        .Field("btnClose", &GiftBox::btnClose)
        .Field("btnOk", &GiftBox::btnOk)
        .Field("imageBox", &GiftBox::imageBox)
        .Field("paneIcon", &GiftBox::paneIcon)
        .Field("bgIcon", &GiftBox::bgIcon)
        .Field("imageIcon", &GiftBox::imageIcon)
        .Field("bgIconBg", &GiftBox::bgIconBg)
        .Field("imageIconBg", &GiftBox::imageIconBg)
        .Field("textDesc", &GiftBox::textDesc)
        .Field("textAdCd", &GiftBox::textAdCd)
        .Field("glow", &GiftBox::glow)
        .Message("OnBoxOpen", &GiftBox::OnBoxOpen);
}

void GiftBox::Awake() {
    _audioMgr = AudioMgr::Instance();
    _uimgr = UIMgr::Instance();
    _recordMgr = RecordMgr::Instance();
    TreasureMgr::Instance();
    FindChild(object(), btnAd, "bg/btnAd");
    FindChild(object(), btnClose, "bg/btnClose");
    if (btnAd) {
        btnAd->onClick.AddListener([this] {
            _audioMgr->PlaySound("Button");
            AdMgr::RequestVideo(AdMgr::SceneId::gift_box);
        });
    }
    if (btnOk) {
        btnOk->onClick.AddListener([this] {
            _audioMgr->PlaySound("Button");
            // Equipped and saved before the broadcast, so listeners that read the record find the
            // new skin.
            _recordMgr->Record().Store().SetEquip(boxType, boxTheme);
            _recordMgr->Save();
            Messenger::Broadcast(GameEvent::ON_CHANGE_DRESS);
            _uimgr->Close(this);
        });
    }
    if (btnClose) {
        btnClose->onClick.AddListener([this] {
            _audioMgr->PlaySound("Button");
            _uimgr->Close(this);
        });
    }
}

void GiftBox::OnOpen() {
    _audioMgr->PlaySound("Gift");
    // Ends a pop still running from an earlier opening, which would otherwise go on scaling
    // paneIcon.
    StopAllRoutines();
    Show(imageBox, true);
    Show(paneOpen, true);
    Show(paneShow, false);
    Show(paneIcon, false);
    SetAvailable(btnAd.get(), true);
    // Zero keeps the automatic close in Update switched off.
    cdTime = 0;
    time_ = 0;
    AnalyticsUtil::OnRewardVideoBtnShow(AdMgr::SceneId::gift_box);
    AnalyticsUtil::PageAnalytics("GiftBox", true);
}

void GiftBox::OnClose() {
    AnalyticsUtil::CustomEvent("GiftBox", "Action", "close");
}

void GiftBox::OnBoxOpen(glm::ivec2 skin) {
    // Kept in members because btnOk needs them again when the skin is put on.
    boxType = skin.x;
    boxTheme = skin.y;
    OpenBox();
}

void GiftBox::OpenBox() {
    _audioMgr->PlaySound("UnlockBG");
    Show(paneOpen, false);
    Show(imageBox, false);
    Show(paneIcon, true);
    Show(paneShow, true);
    // Both frames are hidden first, so that only the one chosen below shows when the page is used
    // again for another type.
    Show(bgIcon, false);
    Show(bgIconBg, false);
    // A type outside the table leaves the previous text in place instead of reading past the end.
    if (boxType >= 0 && boxType < static_cast<int>(std::size(kNewSkinTerms)) && textDesc) {
        textDesc->SetText(marrow::Localization::GetTranslation(kNewSkinTerms[boxType]).value_or(""));
    }
    const std::string icon{GameConfigMgr::Instance()->GetDressingConfig().GetIcon(boxType, boxTheme)};
    // Without an icon name no sprite is looked up, and the image is given null, which also drops
    // the skin shown before.
    const marrow::Sprite* sprite = icon.empty() ? nullptr : _uimgr->GetSprite(icon);
    // Type 1, the background, has a frame and image of its own; the other types share bgIcon.
    if (boxType == 1) {
        Show(bgIconBg, true);
        if (imageIconBg) imageIconBg->sprite = sprite;
    } else {
        Show(bgIcon, true);
        if (imageIcon) imageIcon->sprite = sprite;
    }
    // Started last, once paneIcon is visible and its sprite is set.
    StartRoutine(PopIcon());
}

marrow::Routine GiftBox::PopIcon() {
    auto* rect = paneIcon ? paneIcon->Get<marrow::RectTransform>() : nullptr;
    for (float t = 0; t < kPopTime; t += marrow::Time::deltaTime()) {
        // The floor of 0 keeps rounding at the start from giving a negative, mirrored scale.
        if (rect != nullptr) rect->visualScale = std::max(0.0f, EaseOutBack(t / kPopTime));
        co_await marrow::NextFrame();
    }
    // The loop leaves once t has reached kPopTime, without drawing that moment, so the exact final
    // size is set here.
    if (rect != nullptr) rect->visualScale = 1;
}

void GiftBox::Update() {
    time_ += marrow::Time::deltaTime();
    // The closed box breathes and rocks a little, so it reads as something to open.
    if (imageBox && imageBox->activeSelf()) {
        if (auto* rect = imageBox->Get<marrow::RectTransform>()) {
            // Each 1.6 s cycle has one swell in its first 0.4 s, peaking at 1.06 when beat is 0.2,
            // and then rests at 1.
            const float beat = std::fmod(time_, 1.6f);
            rect->visualScale = 1 + (beat < 0.4f ? 0.06f * std::sin(beat / 0.4f * 3.14159265f) : 0.0f);
        }
    }
    if (glow && glow->activeInHierarchy()) {
        if (auto* rect = glow->Get<marrow::RectTransform>())
            rect->visualScale = 1 + 0.08f * std::sin(time_ * 3);
    }
    // Runs only for a positive cdTime; once it has dropped to 0 or below, the block is skipped, so
    // Close is called once per countdown.
    if (cdTime > 0) {
        cdTime -= marrow::Time::deltaTime();
        // Shows whole seconds cut down, so 2.9 reads as 2; the floor keeps a long last frame from
        // showing a negative number.
        if (textAdCd) textAdCd->SetText(std::to_string(static_cast<int>(std::max(cdTime, 0.0f))));
        if (cdTime <= 0) _uimgr->Close(this);
    }
}

}  // namespace Morvane::UI
