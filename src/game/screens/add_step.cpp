/*
 * Runs the offer that appears when the steps are used up. OnOpen resets the page and starts the
 * ring's clock, Update drains the ring and then reveals the give-up button once, and OnClose
 * undoes what the page did to the banner and the native ad. ShowNative measures the button on
 * screen and NativeRectFor turns that height into the ad's rectangle.
 */
#include "game/screens/add_step.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/tween.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/ui_system.h"
#include "engine/scene/engine.h"
#include "game/core/game_event.h"
#include "game/core/messenger.h"
#include "game/monetization/ad_mgr.h"
#include "game/monetization/analytics_util.h"
#include "game/ui/page_util.h"

namespace Morvane::UI {

void AddStep::Describe(marrow::Describer<AddStep>& d) {
    d.Field("btnOk", &AddStep::btnOk).Field("btnAd", &AddStep::btnAd).Field("imageFill", &AddStep::imageFill);
}

void AddStep::Awake() {
    _audioMgr = AudioMgr::Instance();
    _uimgr = UIMgr::Instance();
    FindChild(object(), btnOk, "bg/btnOk");
    FindChild(object(), btnAd, "bg/btnAd");
    FindChild(object(), imageFill, "bg/paneBox/empty/mask");
    if (btnAd) {
        btnAd->onClick.AddListener([this] {
            _audioMgr->PlaySound("Button");
            AdMgr::RequestVideo(AdMgr::SceneId::add_step);
        });
    }
    if (btnOk) {
        btnOk->onClick.AddListener([this] {
            _audioMgr->PlaySound("Button");
            // A click that arrives when the page is already inactive must not close it and open
            // the failure dialog a second time.
            if (!object().activeSelf()) return;
            _uimgr->Close(UIPageId::AddStep);
            _uimgr->OpenDialog(UIPageId::SettlementFail);
        });
    }
}

void AddStep::OnOpen() {
    // The page may be opened again, so the button and flag left by the last run go back to their
    // hidden state.
    Show(btnOk, false);
    giveUpShown_ = false;
    hasVideo = true;
    SetAvailable(btnAd.get(), true);
    fillAnimStartTime = marrow::Time::time();
    if (imageFill) imageFill->fillAmount = 1;
    AnalyticsUtil::OnRewardVideoBtnShow(AdMgr::SceneId::add_step);
    // The ad goes where the give-up button rests, so it is placed before the page pops in.
    ShowNative();
    if (marrow::Object* bg = object().Find("bg")) marrow::Tween::PopIn(*bg);
}

NativeRect AddStep::NativeRectFor(float w, float h, float y) {
    NativeRect r;
    r.shortScreen = h / w <= kShortScreenRatio;
    const float margin = r.shortScreen ? 0.02f : 0.086f;
    // y counts up from the bottom edge while the ad's top counts down from the upper one, hence
    // the 1 - y / h.
    const float top = 1 - y / h + kGapBelowButton / h;
    const float heightShare = std::clamp(1 - top - margin, 0.1f, 0.3f);
    r.width = static_cast<int>(std::floor(0.76f * w));
    r.height = static_cast<int>(std::floor(heightShare * h));
    r.x = static_cast<int>(std::floor(0.12f * w));
    r.y = static_cast<int>(std::floor(top * h));
    return r;
}

void AddStep::ShowNative() {
    const glm::vec2 screen = marrow::UiSystem::Get().screenSize();
    if (screen.x <= 0 || screen.y <= 0) return;
    // Used when the button, its rectangle or a lower edge above 0 cannot be had.
    float y = screen.y * 0.3f;
    if (btnOk) {
        if (auto* rect = btnOk->object().Get<marrow::RectTransform>()) {
            // The ad starts below the button's lower edge, so that it never covers the button on
            // any screen size. The button is hidden until the ring drains, and the canvas lays out
            // shown objects only: place it against its shown parent here, where the template puts it.
            marrow::UiSystem::Get().Refresh();
            marrow::Object* parent = btnOk->object().parent();
            auto* parentRect = parent != nullptr ? parent->Get<marrow::RectTransform>() : nullptr;
            if (!btnOk->object().activeSelf() && parentRect != nullptr && parent->activeInHierarchy()) {
                rect->Layout(parentRect->rect(), parentRect->screenMatrix(), parentRect->drawMatrix());
            }
            const float lowerEdge = rect->ScreenBounds().y;
            if (lowerEdge > 0) y = lowerEdge;
        }
    }
    const NativeRect r = NativeRectFor(screen.x, screen.y, y);
    AdMgr* ads = AdMgr::Instance();
    if (ads == nullptr) return;
    if (r.shortScreen) {
        // On a short screen the banner gives way to the ad; the flag stays set until OnClose.
        ads->isNoBanner = true;
        Messenger::Broadcast(GameEvent::HIDE_BANNER);
    }
    ads->ShowNative(std::string(AdMgr::kNativeAddStep), r.width, r.height, r.x, r.y);
}

void AddStep::OnClose() {
    // The flag is down again before SHOW_BANNER goes out.
    if (AdMgr* ads = AdMgr::Instance()) ads->isNoBanner = false;
    Messenger::Broadcast(GameEvent::SHOW_BANNER);
    Messenger::Broadcast(GameEvent::HIDE_NATIVE);
    AnalyticsUtil::CustomEvent("ExtraStep", "Action", "close");
}

void AddStep::Update() {
    const auto elapsed = static_cast<float>(marrow::Time::time() - fillAnimStartTime);
    if (elapsed <= fillAnimTime) {
        // Halfway, at 1.75 s of 3.5, the ring is half full.
        if (imageFill) imageFill->fillAmount = std::clamp(1 - elapsed / fillAnimTime, 0.0f, 1.0f);
    } else if (!giveUpShown_) {
        // Limits the reveal to one frame per opening; otherwise the scale tween would start anew
        // on each Update.
        giveUpShown_ = true;
        Show(btnOk, true);
        if (btnOk)
            marrow::Tween::ScaleTo(btnOk->object(), glm::vec3(0.6f), glm::vec3(1), 0.3f,
                                   marrow::Ease::OutBack);
        // The last drained frame can stop a little above empty.
        if (imageFill) imageFill->fillAmount = 0;
    }
}

}  // namespace Morvane::UI
