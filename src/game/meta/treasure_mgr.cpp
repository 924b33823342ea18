/*
 * Awards skins that are still locked. A gift box draws by the box table's weights, then records,
 * saves and announces its prize, while the store's roll returns a sequence of indices and unlocks
 * nothing itself. The gift checks and the box draw use the same test for a winnable skin, so a
 * level offers a gift only while a draw can succeed. Awake must have run first, as the methods use
 * its cached managers.
 */
#include "game/meta/treasure_mgr.h"

#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

#include "game/core/game_event.h"
#include "game/core/messenger.h"
#include "game/core/random_util.h"
#include "game/data/data_mgr.h"
#include "game/data/game_config_mgr.h"
#include "game/data/record_mgr.h"
#include "game/puzzle/level_mgr.h"
#include "game/ui/ui_mgr.h"

namespace Morvane {

void TreasureMgr::Awake() {
    _uimgr = UIMgr::Instance();
    _recordMgr = RecordMgr::Instance();
    _dataMgr = DataMgr::Instance();
    Messenger::AddListener(GameEvent::OPEN_GIFTBOX, Bind(this, &TreasureMgr::OpenGiftBox));
}

void TreasureMgr::OnDestroy() {
    Messenger::RemoveListener(GameEvent::OPEN_GIFTBOX, Bind(this, &TreasureMgr::OpenGiftBox));
}

bool TreasureMgr::HasGiftBox() {
    Record::Store& store = _recordMgr->Record().Store();
    for (const Data::Box& box : _dataMgr->BoxLists()) {
        const Data::Reward& reward = _dataMgr->RewardLists()[box.Reward()];
        // Reward rows count dress types and skins from 1, the store from 0: Skin 2 with SkinNumber
        // 5 asks for IsUnlock(1, 4). A Skin of 0 or less is not a skin reward.
        if (reward.Skin() > 0 && !store.IsUnlock(reward.Skin() - 1, reward.SkinNumber() - 1)) return true;
    }
    return false;
}

bool TreasureMgr::LevelHasGift(int level) {
    const GameConfig& config = GameConfigMgr::Instance()->config;
    if (level > config.LEVEL_COUNT || config.GIFT_BOX_SCORE <= 0) return false;
    // A score of 30 gives ceil(3.33) = 4, so levels 4, 8 and 12 qualify.
    const int every = static_cast<int>(std::ceil(100.0 / static_cast<double>(config.GIFT_BOX_SCORE)));
    if (level % every != 0) return false;
    return HasGiftBox() && !_recordMgr->Record().GiftBox().IsGiftGetted(level);
}

std::vector<int> TreasureMgr::GetNewDress(int type) {
    Record::Store& store = _recordMgr->Record().Store();
    const int count = GameConfigMgr::Instance()->GetDressingConfig().GetCount(type);
    std::vector<std::pair<int, int>> weights;  // locked skin index -> weight, in index order
    for (int i = 0; i < count; ++i) {
        if (!store.IsUnlock(type, i)) weights.emplace_back(i, 1);
    }
    std::vector<int> roll;
    if (weights.empty()) return roll;
    // A single locked skin is the whole roll, since zeroing its weight below would leave nothing
    // to draw.
    if (weights.size() == 1) {
        roll.push_back(weights.front().first);
        return roll;
    }
    auto setWeight = [&weights](int index, int weight) {
        for (auto& entry : weights) {
            if (entry.first == index) entry.second = weight;
        }
    };
    roll.push_back(RandomUtil::RandomRate(weights));
    setWeight(roll.back(), 0);
    roll.push_back(RandomUtil::RandomRate(weights));
    // Each further step may be anything but the step before it.
    const int steps = static_cast<int>(weights.size()) + RandomUtil::RandomInt(1, 4) - 2;
    // Five locked skins and a random 2 give 5 steps, so 7 elements with the two above. Before each
    // draw the element before last regains its weight and the last one loses it, which keeps one
    // entry at zero.
    for (int n = 0; n < steps; ++n) {
        setWeight(roll[roll.size() - 2], 1);
        setWeight(roll.back(), 0);
        roll.push_back(RandomUtil::RandomRate(weights));
    }
    return roll;
}

void TreasureMgr::OpenGiftBox() {
    Record::MyRecord& record = _recordMgr->Record();
    std::vector<std::pair<int, int>> weights;
    for (const Data::Box& box : _dataMgr->BoxLists()) {
        const Data::Reward& reward = _dataMgr->RewardLists()[box.Reward()];
        if (reward.Skin() <= 0 || record.Store().IsUnlock(reward.Skin() - 1, reward.SkinNumber() - 1))
            continue;
        // The draw returns a reward index, so that index must be unique among the candidates.
        for (const auto& entry : weights) {
            if (entry.first == box.Reward())
                throw std::invalid_argument("two gift boxes name reward " + std::to_string(box.Reward()));
        }
        weights.emplace_back(box.Reward(), box.Weight());
    }
    // With nothing left to win, the level's gift stays unmarked.
    if (weights.empty()) return;
    const Data::Reward& reward = _dataMgr->RewardLists()[RandomUtil::RandomRate(weights)];
    const int type = reward.Skin() - 1;
    const int index = reward.SkinNumber() - 1;
    record.Store().SetUnlock(type, index, true);
    record.GiftBox().SetGiftGetted(LevelMgr::Instance()->levelIndex);
    _recordMgr->Save();
    if (_uimgr != nullptr) _uimgr->SendMsg("OnBoxOpen", glm::ivec2(type, index));
}

}  // namespace Morvane
