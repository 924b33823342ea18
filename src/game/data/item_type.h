// The three battle items. Config tables name an item as its value + 1; the record counts owned
// items under the item's name.
#pragma once

#include <string_view>

namespace Morvane {

enum class ItemType { Scissors = 0, EndPed = 1, Undo = 2 };

constexpr int kItemTypeCount = 3;

constexpr std::string_view ItemTypeName(ItemType type) {
    switch (type) {
        case ItemType::Scissors:
            return "Scissors";
        case ItemType::EndPed:
            return "EndPed";
        case ItemType::Undo:
            return "Undo";
    }
    return "";
}

}  // namespace Morvane
