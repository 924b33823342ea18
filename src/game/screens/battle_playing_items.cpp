/*
 * Runs the item slots: it picks the owned or the video button for each, keeps their availability
 * current and passes clicks on. UpdateState does the full refresh of buttons, icons and counts,
 * and ends in RefreshInteractable, which Update also calls on a timer. A click changes no stock
 * here; it broadcasts USE_ITEM or requests a video, and the bar is redrawn when UPDATE_BATTLE_ITEM
 * arrives. The slot index doubles as item type, table position and video scene offset, so these
 * orders have to agree.
 */
#include "game/screens/battle_playing_items.h"

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/scene/engine.h"
#include "engine/scene/log.h"
#include "game/core/game_event.h"
#include "game/core/messenger.h"
#include "game/data/black_board.h"
#include "game/data/data_mgr.h"
#include "game/data/item_type.h"
#include "game/data/record_mgr.h"
#include "game/monetization/ad_mgr.h"
#include "game/ui/page_util.h"
#include "game/ui/ui_event.h"

namespace Morvane::UI {
namespace {
// Null when the slot, the child or its button component is absent, so callers can test one result.
marrow::Button* ButtonOf(marrow::Object* slot, const char* name) {
    marrow::Object* o = slot != nullptr ? slot->Find(name) : nullptr;
    return o != nullptr ? o->Get<marrow::Button>() : nullptr;
}
}  // namespace

void BattlePlayingItems::Describe(marrow::Describer<BattlePlayingItems>& d) {
    d.Field("paneItemUndo", &BattlePlayingItems::paneItemUndo)
        .Field("animUndo", &BattlePlayingItems::animUndo)
        .Field("items", &BattlePlayingItems::items)
        .Message(UIEvent::UPDATE_BATTLE_ITEM, &BattlePlayingItems::UpdateBattleItem);
}

void BattlePlayingItems::Awake() {
    _audioMgr = AudioMgr::Instance();
    _uimgr = UIMgr::Instance();
    _recordMgr = RecordMgr::Instance();
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        if (marrow::Button* b = ButtonOf(items[i].get(), "btnItem")) {
            // The index is captured by value, because the loop variable is gone when the click
            // comes.
            b->onClick.AddListener([this, i] { OnItemClicked(i); });
        }
        if (marrow::Button* b = ButtonOf(items[i].get(), "btnAd")) {
            b->onClick.AddListener([this, i] { OnItemAdClicked(i); });
        }
    }
    Messenger::AddListener(GameEvent::ON_STATE_EXIT_ANIM, Bind(this, &BattlePlayingItems::OnStateExitAnim));
}

void BattlePlayingItems::OnDestroy() {
    Messenger::RemoveListener(GameEvent::ON_STATE_EXIT_ANIM,
                              Bind(this, &BattlePlayingItems::OnStateExitAnim));
}

// Other animators report through the same event, so both the animator and the state name must
// match before the pane is hidden.
void BattlePlayingItems::OnStateExitAnim(marrow::Animator* animator, const marrow::AnimatorStateInfo& info) {
    if (animator != nullptr && animator == animUndo.get() && info.IsName("Base Layer.clock"))
        Show(paneItemUndo, false);
}

// The item table's icon; the video button shows the variant with the suffix "ad".
const marrow::Sprite* BattlePlayingItems::Icon(int index, bool video) const {
    // The table counts from 1, the slots from 0: slot 0 reads row 1. A null result makes
    // UpdateState keep the sprite that is already there.
    DataMgr* data = DataMgr::Instance();
    if (data == nullptr || !data->ItemsLists().ExistIndex(index + 1)) return nullptr;
    const std::string& icon = data->ItemsLists().GetByIndex(index + 1).Icon();
    return _uimgr->GetSprite(video ? icon + "ad" : icon);
}

void BattlePlayingItems::OnItemClicked(int index) {
    _audioMgr->PlaySound("Button");
    Messenger::Broadcast(GameEvent::USE_ITEM, index, false);
}

void BattlePlayingItems::OnItemAdClicked(int index) {
    _audioMgr->PlaySound("Button");
    marrow::LogInfo(" BattlePlayingItems OnItemAdClicked -{}", index);
    // Awake connects every entry of items, which may be more than kItemCount, so the index is
    // checked before it becomes a scene id. The scene ids must follow item_scissors in slot order:
    // slot 2 asks for item_scissors + 2.
    if (index < 0 || index >= kItemCount) return;
    AdMgr::RequestVideo(static_cast<AdMgr::SceneId>(static_cast<int>(AdMgr::SceneId::item_scissors) + index));
}

// Slot 0 needs a level in play; slots 1 and 2 depend on flags that the game keeps on BlackBoard.
bool BattlePlayingItems::Allowed(int index) {
    switch (index) {
        case 0:
            return BlackBoard::BattleStateNow == BattleState::Playing;
        case 1:
            return BlackBoard::CanAddPed;
        default:
            return BlackBoard::CanUndo;
    }
}

int BattlePlayingItems::Count(int index) const {
    return _recordMgr->Record().Item().GetItemCount(static_cast<ItemType>(index));
}

// 2 starts the undo clock and -1, sent at a level's start, hides it. Other values leave that pane
// as it is; the slots are refreshed in each case.
void BattlePlayingItems::UpdateBattleItem(int itemIndex) {
    if (itemIndex == 2) {
        Show(paneItemUndo, true);
        // The pane hides itself when the clock's state ends (OnStateExitAnim).
        if (animUndo) animUndo->Play("clock", 0, 0);
    } else if (itemIndex == -1) {
        Show(paneItemUndo, false);
    }
    UpdateState();
}

void BattlePlayingItems::UpdateState() {
    // RefreshInteractable works with this stored answer, so the timed checks do not ask the ad
    // manager again.
    hasVideo = AdMgr::Instance() != nullptr && AdMgr::Instance()->HasVideo();
    for (int i = 0; i < static_cast<int>(items.size()) && i < kItemCount; ++i) {
        marrow::Object* slot = items[i].get();
        if (slot == nullptr) continue;
        marrow::Button* item = ButtonOf(slot, "btnItem");
        marrow::Button* ad = ButtonOf(slot, "btnAd");
        // Both buttons are hidden first, so that a slot whose count has just reached or left 0
        // does not show two. A count of 3 shows btnItem with the badge "3"; a count of 0 shows
        // btnAd with the video icon and no badge.
        Show(item != nullptr ? &item->object() : nullptr, false);
        Show(ad != nullptr ? &ad->object() : nullptr, false);
        const int count = Count(i);
        marrow::Button* shown = count <= 0 ? ad : item;
        if (shown == nullptr) continue;
        Show(&shown->object(), true);
        if (marrow::Object* icon = shown->object().Find("icon")) {
            if (auto* image = icon->Get<marrow::Image>()) {
                if (const marrow::Sprite* s = Icon(i, count <= 0)) image->sprite = s;
            }
        }
        if (count > 0) {
            if (marrow::Object* t = shown->object().Find("countBadge/textCount")) {
                if (auto* label = t->Get<marrow::Label>()) label->SetText(std::to_string(count));
            }
        }
    }
    RefreshInteractable();
}

// Picks the button by the same count test as UpdateState, so it acts on the one that is visible.
// With no undo owned, a video ready and CanUndo false, the button is off: a video does not lift
// the game's own condition.
void BattlePlayingItems::RefreshInteractable() {
    for (int i = 0; i < static_cast<int>(items.size()) && i < kItemCount; ++i) {
        const bool stock = Count(i) > 0;
        marrow::Button* b = ButtonOf(items[i].get(), stock ? "btnItem" : "btnAd");
        if (b == nullptr) continue;
        const bool on = Allowed(i) && (stock || hasVideo);
        if (stock) {
            b->interactable = on;
        } else {
            SetAvailable(b, on);
        }
    }
}

// The flags behind Allowed can change during play without a message to this pane, so they are
// polled.
void BattlePlayingItems::Update() {
    timer += marrow::Time::deltaTime();
    if (timer < kRecheckInterval) return;
    timer = 0;
    RefreshInteractable();
}

}  // namespace Morvane::UI
