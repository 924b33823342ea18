/*
 * Carries a capsule draw from button press to collected prize. A press of btnOk broadcasts
 * START_GACHA; GachaMgr draws and saves the item, then sends OnStartGacha back, and PlayAnim1 sets
 * the balls and the knob going. From there OnStateExitAnim moves the draw on, from knob to dropped
 * ball to result pane, as each animation ends. The drawing flag ties the steps together: it blocks
 * another draw until OnGetClicked or a fresh OnOpen clears it, and UpdateState reads it to enable
 * the buttons.
 */
#include "game/meta/gacha.h"

#include "engine/scene/engine.h"
#include "game/core/game_event.h"
#include "game/core/messenger.h"
#include "game/data/data_mgr.h"
#include "game/data/game_config_mgr.h"
#include "game/meta/gacha_mgr.h"
#include "game/monetization/ad_mgr.h"
#include "game/ui/page_util.h"

namespace Morvane::UI {
namespace {
void ShowAnimated(marrow::Animator* animator, bool show) {
    if (animator != nullptr) animator->object().SetActive(show);
}
}  // namespace

void Gacha::Describe(marrow::Describer<Gacha>& d) {
    d.Field("btnOk", &Gacha::btnOk)
        .Field("btnBack", &Gacha::btnBack)
        .Field("btnAd", &Gacha::btnAd)
        .Field("btnGet", &Gacha::btnGet)
        .Field("textDesc", &Gacha::textDesc)
        .Field("textStars", &Gacha::textStars)
        .Field("animBall1", &Gacha::animBall1)
        .Field("animBall2", &Gacha::animBall2)
        .Field("animBall3", &Gacha::animBall3)
        .Field("animBall4", &Gacha::animBall4)
        .Field("animBall5", &Gacha::animBall5)
        .Field("animBoxBtn", &Gacha::animBoxBtn)
        .Field("animOutBall", &Gacha::animOutBall)
        .Field("paneGet", &Gacha::paneGet)
        .Field("iconGet", &Gacha::iconGet)
        .Field("paneItem", &Gacha::paneItem)
        .Message("OnStartGacha", &Gacha::PlayAnim1);
}

void Gacha::Awake() {
    _audioMgr = AudioMgr::Instance();
    _uimgr = UIMgr::Instance();
    _recordMgr = RecordMgr::Instance();
    // The return value is not needed: the access finds or makes the manager, whose Awake registers
    // the START_GACHA listener that OnOkClicked depends on.
    GachaMgr::Instance();
    FindChild(object(), btnOk, "bg/btnOk");
    FindChild(object(), btnBack, "bg/btnBack");
    FindChild(object(), btnAd, "bg/btnAd");
    if (btnOk) btnOk->onClick.AddListener([this] { OnOkClicked(); });
    if (btnAd) btnAd->onClick.AddListener([this] { OnAdClicked(); });
    if (btnGet) btnGet->onClick.AddListener([this] { OnGetClicked(); });
    if (btnBack) {
        btnBack->onClick.AddListener([this] {
            _audioMgr->PlaySound("Button");
            _uimgr->Close(this);
            // Map answers this by setting the counter on its capsule button again, since free
            // draws made here change it.
            _uimgr->SendMsg("OnGachaClose");
        });
    }
    // Rows are kept in child order, and UpdateState reads that order as ItemType: child 0 shows
    // type 0, child 1 type 1.
    items.clear();
    if (paneItem) {
        for (const auto& row : paneItem->children()) items.emplace_back(row.get());
    }
    Messenger::AddListener(GameEvent::ON_STATE_EXIT_ANIM, Bind(this, &Gacha::OnStateExitAnim));
}

void Gacha::OnDestroy() {
    // Names the same object and method as the registration in Awake; a listener left behind would
    // point at a destroyed page.
    Messenger::RemoveListener(GameEvent::ON_STATE_EXIT_ANIM, Bind(this, &Gacha::OnStateExitAnim));
}

// Entries may be null where the template has no such ball, so callers test each one.
std::array<marrow::Animator*, Gacha::kBallCount> Gacha::Balls() const {
    return {animBall1.get(), animBall2.get(), animBall3.get(), animBall4.get(), animBall5.get()};
}

void Gacha::OnOpen() {
    // A draw that was left by closing the page is counted and saved already; the page starts afresh.
    drawing = false;
    // Must follow the reset of drawing, which decides whether the shown button is enabled.
    UpdateState();
    ResetAnim();
}

// Shows exactly one way to draw: with 12 stars of 20 the video button, from 20 on the free one.
void Gacha::UpdateState() {
    Record::Level& level = _recordMgr->Record().Level();
    const int next = level.GetStarsCountNextGacha();
    const int total = level.GetStarsTotal();
    _uimgr->SetModelText(textDesc.get(), next);
    if (textStars) textStars->SetText(Ratio(total, next));
    Show(btnOk, false);
    Show(btnAd, false);
    if (total < next) {
        Show(btnAd, true);
        AdMgr* ads = AdMgr::Instance();
        // Kept in a member because SetDrawButtonsAvailable uses it later without asking the ad
        // manager again.
        hasVideo = ads != nullptr && ads->HasVideo();
        SetAvailable(btnAd.get(), hasVideo && !drawing);
    } else {
        Show(btnOk, true);
        SetAvailable(btnOk.get(), !drawing);
    }
    const auto& rows = DataMgr::Instance()->ItemsLists();
    // Bounded by both counts, so surplus children in the pane are left alone and missing ones are
    // not read.
    for (std::size_t i = 0; i < items.size() && i < static_cast<std::size_t>(kItemTypeCount); ++i) {
        marrow::Object* row = items[i].get();
        if (row == nullptr) continue;
        Show(row->Find("btnAd"), false);
        marrow::Object* item = row->Find("btnItem");
        Show(item, true);
        if (item == nullptr) continue;
        // The rows only display icon and count here, so their buttons take no presses.
        if (auto* button = item->Get<marrow::Button>()) button->interactable = false;
        // Table rows are addressed from 1 and ItemType from 0, so type 2 takes its icon from row
        // 3.
        const int index = static_cast<int>(i) + 1;
        if (marrow::Object* icon = item->Find("icon")) {
            if (auto* image = icon->Get<marrow::Image>())
                image->sprite = _uimgr->GetSprite(rows[index].Icon());
        }
        if (marrow::Object* count = item->Find("textCount")) {
            if (auto* label = count->Get<marrow::Label>()) {
                label->SetText(
                    std::to_string(_recordMgr->Record().Item().GetItemCount(static_cast<ItemType>(i))));
            }
        }
    }
}

void Gacha::ResetAnim() {
    for (marrow::Animator* ball : Balls()) {
        if (ball != nullptr) ball->SetInteger("state", 0);
    }
    ShowAnimated(animOutBall.get(), false);
    Show(paneGet, false);
}

// Changes only whether the buttons can be used; which of the two is visible stays as UpdateState
// left it.
void Gacha::SetDrawButtonsAvailable(bool on) {
    if (btnOk) SetAvailable(btnOk.get(), on);
    if (btnAd) SetAvailable(btnAd.get(), on && hasVideo);
}

void Gacha::OnOkClicked() {
    _audioMgr->PlaySound("Button");
    if (drawing) return;
    // Set before the broadcast, so that a further press during the draw stops at the check above.
    drawing = true;
    SetDrawButtonsAvailable(false);
    // False marks a free draw, which GachaMgr counts with AddGachaTimes.
    Messenger::Broadcast(GameEvent::START_GACHA, false);
}

void Gacha::OnAdClicked() {
    _audioMgr->PlaySound("Button");
    if (drawing) return;
    // The flag stays clear here, so a video that brings no draw leaves the page usable; PlayAnim1
    // sets it once a draw has been granted.
    AdMgr::RequestVideo(AdMgr::SceneId::gacha);
}

void Gacha::OnGetClicked() {
    _audioMgr->PlaySound("Button");
    // Lets one draw be collected once: a second press finds the flag clear and only plays the
    // sound.
    if (!drawing) return;
    drawing = false;
    UpdateState();
    ResetAnim();
}

void Gacha::PlayAnim1() {
    _audioMgr->PlaySound("Lottery");
    // A video draw arrives here without a press of the free draw.
    drawing = true;
    SetDrawButtonsAvailable(false);
    for (marrow::Animator* ball : Balls()) {
        if (ball != nullptr) ball->SetInteger("state", 1);
    }
    // Only the knob is started; the dropped ball waits for the end of the knob's state in
    // OnStateExitAnim.
    if (animBoxBtn) animBoxBtn->SetTrigger("start");
}

// The event arrives through the shared Messenger, so both the animator and the state name must
// match before the draw moves on; anything else is ignored.
void Gacha::OnStateExitAnim(marrow::Animator* animator, const marrow::AnimatorStateInfo& info) {
    if (animator == nullptr) return;
    if (animator == animBoxBtn.get() && info.IsName("Base Layer.boxBtn")) {
        // ResetAnim left the ball hidden, so it is shown before its trigger is set.
        ShowAnimated(animOutBall.get(), true);
        if (animOutBall) animOutBall->SetTrigger("start");
    } else if (animator == animOutBall.get() && info.IsName("Base Layer.outBall")) {
        ShowAnimated(animOutBall.get(), false);
        Show(paneGet, true);
        const auto& rows = DataMgr::Instance()->ItemsLists();
        // The item was fixed before the animation began; this only looks it up, with the same
        // shift by one as in UpdateState.
        const int index = static_cast<int>(GachaMgr::Instance()->resultType) + 1;
        if (iconGet) iconGet->sprite = _uimgr->GetSprite(rows[index].Icon());
    }
}

marrow::Routine Gacha::DelayShow() {
    co_await marrow::Seconds(1);
    if (animBoxBtn) animBoxBtn->SetTrigger("start");
}

}  // namespace Morvane::UI
