/*
 * Runs the store page as one state, the shown type in mode, redrawn from the config and the
 * record. ChangeMode sets the type and calls UpdateState, which refills the list and ends in
 * UpdateBtns for the price and the video button. A purchase is booked and saved at once in
 * OnUnlockClicked; Update then plays the roll from the clock and equips the prize at its end. The
 * roll remembers its own type in gachaMode, because the player may change tabs while it runs.
 */
#include "game/meta/store/store.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/engine.h"
#include "game/core/game_define.h"
#include "game/core/game_event.h"
#include "game/core/messenger.h"
#include "game/data/data_mgr.h"
#include "game/data/dressing_config.h"
#include "game/data/game_config_mgr.h"
#include "game/meta/treasure_mgr.h"
#include "game/monetization/ad_mgr.h"
#include "game/monetization/analytics_util.h"
#include "game/puzzle/camera_mover.h"
#include "game/ui/page_util.h"
#include "game/ui/ui_event.h"

namespace Morvane::UI {
namespace {

constexpr int kTypeCount = Record::Store::kDressTypeCount;

// The level camera's pose for a dress type: the start posts hang high, so their tab looks up.
CameraId PoseOf(int type) {
    return type == DressingConfig::kStartPoint ? CameraId::Store3 : CameraId::Store1;
}

// A null root gives null, so a lookup below an item that is gone needs no check of its own.
marrow::Object* ChildAt(marrow::Object* root, std::string_view path) {
    return root != nullptr ? root->Find(path) : nullptr;
}

}  // namespace

void Store::Describe(marrow::Describer<Store>& d) {
    d.Field("btnClose", &Store::btnClose)
        .Field("btnUnlock", &Store::btnUnlock)
        .Field("btnAd", &Store::btnAd)
        .Field("btnModes", &Store::btnModes)
        .Field("textGold", &Store::textGold)
        .Field("textGoldNow", &Store::textGoldNow)
        .Field("scrollRect", &Store::scrollRect)
        .Field("container", &Store::container)
        .Field("itemTemplate", &Store::itemTemplate)
        .Field("scrollRectBg", &Store::scrollRectBg)
        .Field("containerBg", &Store::containerBg)
        .Field("itemTemplateBg", &Store::itemTemplateBg)
        .Field("gachaGap", &Store::gachaGap)
        .Message(UIEvent::ON_GET_GOLD, &Store::OnGetGold);
}

void Store::Awake() {
    _audioMgr = AudioMgr::Instance();
    _uimgr = UIMgr::Instance();
    _recordMgr = RecordMgr::Instance();
    _dataMgr = DataMgr::Instance();
    TreasureMgr::Instance();
    marrow::Object& root = object();
    FindChild(root, btnClose, "bg/btnClose");
    FindChild(root, btnUnlock, "bg/btnUnlock");
    FindChild(root, btnAd, "bg/btnAd");
    // A reference already set by the layout is kept; the path is a fallback for one that is empty.
    if (!container) container = root.Find("bg/container");
    if (!containerBg) containerBg = root.Find("bg/containerBg");
    if (!textGold && btnUnlock) {
        if (marrow::Object* text = btnUnlock->object().Find("textGold"))
            textGold = text->Get<marrow::Label>();
    }
    if (btnModes.empty()) {
        for (int i = 1; i <= kTypeCount; ++i) {
            marrow::Ref<marrow::Toggle> tab;
            // Object names count from 1 and types from 0: btnDressMode1 is the tab of type 0. The
            // entry is appended whatever the lookup finds, so an index in btnModes always equals
            // its type.
            FindChild(root, tab, "bg/group/btnDressMode" + std::to_string(i));
            btnModes.push_back(tab);
        }
    }
    // The containers may hold placeholders for the layout's sake; items are made from the templates.
    for (const auto& list : {container, containerBg}) {
        if (!list) continue;
        // Collected first and destroyed afterwards, so that the list of children is not changed
        // while it is being walked.
        std::vector<marrow::Object*> placeholders;
        for (const auto& child : list->children()) placeholders.push_back(child.get());
        for (marrow::Object* child : placeholders) marrow::Object::Destroy(child);
    }
    if (btnClose) {
        btnClose->onClick.AddListener([this] {
            _audioMgr->PlaySound("Close");
            // The page stays open while a roll runs, so the roll can reach its end and equip the
            // prize.
            if (isGachaing) return;
            Messenger::Broadcast(GameEvent::LOAD_MAP, true);
            _uimgr->Close(this);
        });
    }
    if (btnUnlock) {
        btnUnlock->onClick.AddListener([this] {
            _audioMgr->PlaySound("Button");
            OnUnlockClicked();
        });
    }
    if (btnAd) {
        btnAd->onClick.AddListener([this] {
            _audioMgr->PlaySound("Button");
            OnAdClicked();
        });
    }
    for (std::size_t i = 0; i < btnModes.size(); ++i) {
        if (!btnModes[i]) continue;
        btnModes[i]->onValueChanged.AddListener([this, i](bool on) {
            // A tab that is switched off reports a change too; just the one switched on selects a
            // type.
            if (!on || !opened) return;
            _audioMgr->PlaySound("Button");
            OnModeChangeClicked(static_cast<int>(i));
        });
    }
}

void Store::OnOpen() {
    // The flag is set before the broadcast, so a listener that reads it already sees the new
    // value. OnClose keeps the same order.
    if (AdMgr* ads = AdMgr::Instance()) ads->isNoBanner = true;
    Messenger::Broadcast(GameEvent::HIDE_BANNER);
    opened = true;
    _uimgr->SendMsg(UIEvent::Focus_On_Main, false);
    _uimgr->SendMsg(UIEvent::ON_STORE_PAGE, true);
    isGachaing = false;
    gachaIndexNow = -1;
    // Called directly, so the list is filled even if the first tab was on already and its toggle
    // has no change to report.
    ChangeMode(0);
    if (!btnModes.empty() && btnModes.front()) btnModes.front()->SetIsOn(true);
    AnalyticsUtil::PageAnalytics("Store", false);
}

void Store::OnClose() {
    if (AdMgr* ads = AdMgr::Instance()) ads->isNoBanner = false;
    Messenger::Broadcast(GameEvent::SHOW_BANNER);
    _uimgr->SendMsg(UIEvent::Focus_On_Main, true);
    _uimgr->SendMsg(UIEvent::ON_STORE_PAGE, false);
    Messenger::Broadcast(GameEvent::SWITCH_CAMERA, CameraId::Main, 0.0f);
}

void Store::OnDisable() {
    AnalyticsUtil::CustomEvent("FreeCoin", "Action", "close");
}

void Store::OnModeChangeClicked(int newMode) {
    ChangeMode(newMode);
}

void Store::ChangeMode(int newMode) {
    Show(scrollRect, newMode != DressingConfig::kBackground);
    Show(scrollRectBg, newMode == DressingConfig::kBackground);
    // Must be set before the calls below, since the camera pose, the list and the equipped skin
    // are all chosen by it.
    mode = newMode;
    for (std::size_t i = 0; i < btnModes.size(); ++i) {
        // The shown type's tab cannot be pressed again; the other tabs can.
        if (btnModes[i]) btnModes[i]->interactable = static_cast<int>(i) != mode;
    }
    Messenger::Broadcast(GameEvent::SWITCH_CAMERA, PoseOf(mode), 0.0f);
    // UpdateState turns every roll highlight off, so the step of a running roll has to be drawn
    // after it.
    UpdateState();
    // A roll bought in this type goes on showing its step when the player comes back to it.
    if (isGachaing && gachaMode == mode && gachaIndexNow >= 0 &&
        gachaIndexNow < static_cast<int>(gachaList.size())) {
        ShowRollStep(gachaList[static_cast<std::size_t>(gachaIndexNow)]);
    }
}

// The items form a pool: the list grows until it holds the index asked for, and existing items are
// reused on later refills. Slot i in the list is skin i of the shown type.
marrow::Object* Store::Item(std::vector<marrow::Ref<marrow::Object>>& list, const std::string& tmpl,
                            marrow::Object* parent, int index) {
    while (static_cast<int>(list.size()) <= index) {
        const int i = static_cast<int>(list.size());
        marrow::Object& item = marrow::Engine::Current().Instantiate(tmpl, parent);
        item.SetName("item" + std::to_string(i + 1));
        if (auto* rect = item.Get<marrow::RectTransform>()) {
            // Items fill rows from the left, centred across and hanging down from the top. Item 4
            // is in column 1, row 1: x = (1 - 1) * 180 = 0 and y = -1.5 * 170 = -255. Item 0 is at
            // -180, -85.
            const int column = i % kColumns;
            const int row = i / kColumns;
            rect->anchoredPosition = {(static_cast<float>(column) - (kColumns - 1) * 0.5f) * kItemPitchX,
                                      -(static_cast<float>(row) + 0.5f) * kItemPitchY};
        }
        if (marrow::Object* button = item.Find("btn_bg")) {
            // Captures the item's own number i, not index, as one call may create several items.
            // The type is not captured: OnItemClicked uses the mode at the time of the click.
            if (auto* b = button->Get<marrow::Button>())
                b->onClick.AddListener([this, i] { OnItemClicked(i); });
        }
        list.emplace_back(&item);
    }
    return list[static_cast<std::size_t>(index)].get();
}

marrow::Object* Store::GetItem(int index) {
    // Backgrounds have their own template and container; the other three types share one pool, so
    // its items must be refilled at each change of type.
    if (mode == DressingConfig::kBackground)
        return Item(itemobjsBg, itemTemplateBg, containerBg.get(), index);
    return Item(itemobjs, itemTemplate, container.get(), index);
}

// Hides both pools in full, so that a type with few skins does not show the leftovers of a longer
// list.
void Store::ClearControls() {
    for (auto& item : itemobjs) Show(item.get(), false);
    for (auto& item : itemobjsBg) Show(item.get(), false);
}

void Store::UpdateState() {
    const DressingConfig& dressing = GameConfigMgr::Instance()->GetDressingConfig();
    Record::Store& store = _recordMgr->Record().Store();
    const int equipped = store.GetEquip(mode);
    const int count = dressing.GetCount(mode);
    ClearControls();
    for (int i = 0; i < count; ++i) {
        marrow::Object* item = GetItem(i);
        Show(item, true);
        const bool owned = store.IsUnlock(mode, i);
        if (marrow::Object* icon = ChildAt(item, "btn_bg/icon")) {
            const std::string name{dressing.GetIcon(mode, i)};
            if (auto* image = icon->Get<marrow::Image>(); image != nullptr && !name.empty())
                image->sprite = _uimgr->GetSprite(name);
            // A locked skin shows its lock in place of the icon.
            Show(icon, owned);
        }
        Show(ChildAt(item, "btn_bg/lock"), !owned);
        Show(ChildAt(item, "btn_bg/hover"), i == equipped);
        Show(ChildAt(item, "btn_bg/hoverGacha"), false);
        if (marrow::Object* button = ChildAt(item, "btn_bg")) {
            // Locked items take no clicks, which is what lets OnItemClicked equip without asking
            // whether the skin is owned.
            if (auto* b = button->Get<marrow::Button>()) b->interactable = owned;
        }
    }
    // The list's content is as tall as its rows, so that the view scrolls exactly over them.
    if (marrow::Object* list = mode == DressingConfig::kBackground ? containerBg.get() : container.get()) {
        if (auto* rect = list->Get<marrow::RectTransform>()) {
            // Rounds up, so a partly filled last row counts: 7 skins give (7 + 2) / 3 = 3 rows,
            // 510 units high.
            const int rows = (count + kColumns - 1) / kColumns;
            rect->sizeDelta.y = static_cast<float>(rows) * kItemPitchY;
        }
    }
    // The list starts at its top whenever it is refilled.
    if (marrow::ScrollRect* view =
            mode == DressingConfig::kBackground ? scrollRectBg.get() : scrollRect.get()) {
        // Any scrolling still under way is stopped first, or it could carry the list away from the
        // top again.
        view->StopMovement();
        view->SetVerticalNormalizedPosition(1);
    }
    UpdateBtns();
}

// The number of purchases so far is the index into the price table. Past its end the last price
// holds for all further purchases, and the clamp also keeps a negative count at the first entry.
int Store::GetUnlockGold() {
    const int unlocks = _recordMgr->Record().Statistics().GetAnalyticsData("StoreUnlockTimes");
    const int last = static_cast<int>(GameDefine::UNLOCK_GOLD.size()) - 1;
    return GameDefine::UNLOCK_GOLD[static_cast<std::size_t>(std::clamp(unlocks, 0, last))];
}

void Store::UpdateBtns() {
    const int price = GetUnlockGold();
    Record::MyRecord& record = _recordMgr->Record();
    if (textGold) textGold->SetText(Signed('-', price));
    SetAvailable(btnUnlock.get(), record.Account().GoldEnough(price));
    AdMgr* ads = AdMgr::Instance();
    // Free gold is offered when the ad manager exists, has a video and this placement is not in
    // its cooldown.
    const bool video = ads != nullptr && ads->HasVideo() && !ads->IsInCd(AdMgr::SceneId::free_gold);
    hasVideo = video;
    SetAvailable(btnAd.get(), video);
    if (video) AnalyticsUtil::OnRewardVideoBtnShow(AdMgr::SceneId::free_gold);
}

void Store::OnItemClicked(int index) {
    _audioMgr->PlaySound("SkinButton");
    _recordMgr->Record().Store().SetEquip(mode, index);
    _recordMgr->Save();
    Messenger::Broadcast(GameEvent::ON_CHANGE_DRESS);
    // Refilling moves the equipped mark to the new skin and also returns the list to its top.
    UpdateState();
}

void Store::OnUnlockClicked() {
    if (isGachaing) return;
    const int price = GetUnlockGold();
    Record::MyRecord& record = _recordMgr->Record();
    if (!record.Account().GoldEnough(price)) return;
    std::vector<int> roll = TreasureMgr::Instance()->GetNewDress(mode);
    // An empty roll means there is no skin to sell in this type. The return comes before any gold
    // is taken or anything is counted.
    if (roll.empty()) return;
    gachaList = std::move(roll);
    gachaMode = mode;
    // The prize is unlocked now, and the payment and the count go into the same save. If the app
    // quits during the roll, the player still owns the skin; just the equipping at the end is
    // missed.
    record.Store().SetUnlock(gachaMode, gachaList.front(), true);
    record.Account().AddGold(-price);
    // Raises the next price. The price paid was read above, before this step.
    record.Statistics().AddAnalyticsData("StoreUnlockTimes", 1);
    _recordMgr->Save();
    isGachaing = true;
    gachaIndexNow = -1;
    gachaStartTime = static_cast<float>(marrow::Time::time());
    // Shows the next purchase's price and whether the remaining gold covers it.
    UpdateBtns();
    AnalyticsUtil::OnShopBtnClick(gachaMode);
}

void Store::OnAdClicked() {
    AdMgr::RequestVideo(AdMgr::SceneId::free_gold);
}

void Store::OnGetGold(const std::string& id) {
    // Gold granted under another id does not refresh the buttons here.
    if (id == "store") UpdateBtns();
}

// Marks one item of the shown type as the current roll step. The equipped mark is hidden on all
// items meanwhile, so a single highlight is visible; UpdateState brings it back when the roll
// ends.
void Store::ShowRollStep(int skin) {
    const auto& items = mode == DressingConfig::kBackground ? itemobjsBg : itemobjs;
    for (std::size_t i = 0; i < items.size(); ++i) {
        marrow::Object* item = items[i].get();
        Show(ChildAt(item, "btn_bg/hover"), false);
        Show(ChildAt(item, "btn_bg/hoverGacha"), static_cast<int>(i) == skin);
    }
}

void Store::Update() {
    // Gold also changes from outside the page (a watched video), so the counter follows the record.
    const std::int64_t gold = _recordMgr->Record().Account().gold;
    // shownGold_ starts at -1, so a balance of 0 is written too. After that the text is rebuilt
    // just when the amount changes.
    if (textGoldNow && gold != shownGold_) {
        shownGold_ = gold;
        textGoldNow->SetText(std::to_string(gold));
    }
    if (!isGachaing) return;
    // The start is kept as a float, which can round above the clock it was read from: never before 0.
    const double elapsed = std::max(0.0, marrow::Time::time() - gachaStartTime);
    // The roll walks the list backwards to the prize at index 0. With 5 entries and a gap of 0.25
    // s, k is 4 at the start, 2 at 0.6 s, 0 from 1 s, and -1 at 1.25 s, which ends the roll. As k
    // comes from the clock, a slow frame skips steps and does not lengthen the roll. gachaGap must
    // be above 0.
    const int k = static_cast<int>(gachaList.size()) - 1 - static_cast<int>(std::floor(elapsed / gachaGap));
    if (k < 0) {
        isGachaing = false;
        gachaIndexNow = -1;
        _audioMgr->PlaySound("RandomResult");
        // The prize is worn in the type it was bought in, whichever tab is shown now.
        _recordMgr->Record().Store().SetEquip(gachaMode, gachaList.front());
        _recordMgr->Save();
        Messenger::Broadcast(GameEvent::ON_CHANGE_DRESS);
        UpdateState();
        return;
    }
    // Update runs every frame, but a step's sound and highlight are wanted once, when the step
    // changes.
    if (k != gachaIndexNow) {
        gachaIndexNow = k;
        _audioMgr->PlaySound("Random");
        // Under another tab the roll goes on with sound alone, as the skin number would mark an
        // unrelated item there. ChangeMode draws the highlight when the player returns.
        if (mode == gachaMode) ShowRollStep(gachaList[static_cast<std::size_t>(k)]);
    }
}

}  // namespace Morvane::UI
