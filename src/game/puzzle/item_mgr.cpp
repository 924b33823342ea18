/*
 * Turns a USE_ITEM event into an action on the board. UseItem picks the handler by item type,
 * Spend settles the payment, and Used counts the use, broadcasts the item's own event and then
 * tells the UI. Used runs only after Spend has returned true, so a refused use changes no counter
 * and sends no event.
 */
#include "game/puzzle/item_mgr.h"

#include "engine/scene/engine.h"
#include "game/core/game_event.h"
#include "game/core/messenger.h"
#include "game/data/black_board.h"
#include "game/data/record_mgr.h"
#include "game/ui/ui_mgr.h"

namespace Morvane {

void ItemMgr::Awake() {
    marrow::Engine::Current().KeepAcrossLoads(object());
    Messenger::AddListener(GameEvent::USE_ITEM, Bind(this, &ItemMgr::UseItem));
}

void ItemMgr::UseItem(int index, bool isAd) {
    switch (index) {
        case static_cast<int>(ItemType::Scissors):
            UseScissors(isAd);
            break;
        case static_cast<int>(ItemType::EndPed):
            UsePed(isAd);
            break;
        case static_cast<int>(ItemType::Undo):
            UseUndo(isAd);
            break;
        // An index that matches no item is ignored.
        default:
            break;
    }
}

bool ItemMgr::Spend(ItemType type, bool isAd) {
    if (isAd) return true;
    RecordMgr* record = RecordMgr::Instance();
    // Without a record manager the use is refused, just as with a count of 0.
    if (record == nullptr || record->Record().Item().GetItemCount(type) < 1) return false;
    record->Record().Item().AddItemCount(type, -1);
    // Saved before the item acts, so the spent count is handed to the record first.
    record->Save();
    return true;
}

void ItemMgr::Used(ItemType type, const char* event) {
    const auto index = static_cast<std::size_t>(type);
    // The counter list may still be short or empty; growing it first keeps the index below in
    // range.
    if (BlackBoard::ItemUseTimes.size() <= index) BlackBoard::ItemUseTimes.resize(kItemTypeCount, 0);
    BlackBoard::ItemUseTimes[index] += 1;
    Messenger::Broadcast(event);
    if (UIMgr* ui = UIMgr::Instance()) ui->SendMsg("UpdateBattleItem", static_cast<int>(type));
}

void ItemMgr::UseScissors(bool isAd) {
    if (Spend(ItemType::Scissors, isAd)) Used(ItemType::Scissors, GameEvent::SCISSORS_CHOICE_ROPE);
}

void ItemMgr::UsePed(bool isAd) {
    if (Spend(ItemType::EndPed, isAd)) Used(ItemType::EndPed, GameEvent::ADD_END_PED);
}

void ItemMgr::UseUndo(bool isAd) {
    // Checked before Spend, so an undo that cannot run costs no item.
    if (!BlackBoard::CanUndo || BlackBoard::IsUndoing || BlackBoard::IsAutoLevel || BlackBoard::IsGenLevel)
        return;
    if (Spend(ItemType::Undo, isAd)) Used(ItemType::Undo, GameEvent::UNDO_LEVEL_STEP_PLAYER);
}

}  // namespace Morvane
