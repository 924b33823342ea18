#include "game/data/record_store.h"

#include "game/data/game_config_mgr.h"

namespace Morvane::Record {
namespace {

// Skins of a dress type in the dressing config; nothing while no config is at hand.
std::optional<int> SkinCount(int type) {
    const GameConfigMgr* configs = GameConfigMgr::Instance();
    if (configs == nullptr) return std::nullopt;
    return configs->dressingConfig2.GetCount(type);
}

}  // namespace

std::vector<bool>& Store::Flags(int type, int index) {
    std::vector<bool>& flags = unlooks.GetOrAdd(type, {true});
    if (flags.empty()) flags.push_back(true);
    if (index >= 0 && static_cast<std::size_t>(index) >= flags.size()) flags.resize(index + 1, false);
    return flags;
}

bool Store::IsUnlock(int type, int index) {
    std::vector<bool>& flags = Flags(type, index);
    return index >= 0 && flags[index];
}

void Store::SetUnlock(int type, int index, bool unlock) {
    std::vector<bool>& flags = Flags(type, index);
    if (index >= 0) flags[index] = unlock;
}

int Store::GetEquip(int type) {
    const int index = equips.GetOrAdd(type, 0);
    // A skin that an older build had, or a damaged file: fall back to the skin every player owns.
    const std::optional<int> count = SkinCount(type);
    if (index < 0 || (count && *count > 0 && index >= *count)) return 0;
    return index;
}

void Store::SetEquip(int type, int index) {
    equips.GetOrAdd(type, 0) = index;
}

int Store::GetLockItemCount(int type) {
    const int count = SkinCount(type).value_or(0);
    if (count <= 0) return 0;
    Flags(type, count - 1);
    int locked = 0;
    for (int i = 0; i < count; ++i) {
        if (!IsUnlock(type, i)) ++locked;
    }
    return locked;
}

int Store::GetLockItemCount() {
    int locked = 0;
    for (int type = 0; type < kDressTypeCount; ++type) locked += GetLockItemCount(type);
    return locked;
}

}  // namespace Morvane::Record
