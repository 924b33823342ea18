// The map's path as numbers: slots from 1, every eleventh a challenge cup, the rest levels.
// Slot s is cup s / 11 when s % 11 == 0, else level s - s / 11; level L sits in slot L + (L - 1) / 10.
#pragma once

namespace Morvane::MapSlots {

constexpr int kSlotsPerCup = 11;
constexpr int kLevelsPerCup = 10;

constexpr bool IsCup(int slot) {
    return slot % kSlotsPerCup == 0;
}
constexpr int CupOf(int slot) {
    return slot / kSlotsPerCup;
}
constexpr int LevelOf(int slot) {
    return slot - slot / kSlotsPerCup;
}
constexpr int SlotOfLevel(int level) {
    return level + (level - 1) / kLevelsPerCup;
}

// The newest reached slot with levelNow the next level to play; a cup just unlocked by the last win
// (newChallenge > 0) is newer than the level after it.
constexpr int LastSlot(int levelNow, int newChallenge) {
    const int a = levelNow + levelNow / kLevelsPerCup;
    if (levelNow % kLevelsPerCup == 0) return a - 1;
    if ((levelNow - 1) % kLevelsPerCup == 0 && levelNow > 1) return newChallenge > 0 ? a - 1 : a;
    return a;
}

}  // namespace Morvane::MapSlots
