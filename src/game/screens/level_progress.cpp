/*
 * Draws the strip of levels from the saved record. Awake caches the slot objects by index, and the
 * UpdatePreBattle message runs UpdateState, which works out which block of levels to show and
 * restyles the slots from the reached level and the challenge states. Nothing is redrawn between
 * messages, so a changed record shows only after the next one.
 */
#include "game/screens/level_progress.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/canvas/image.h"
#include "game/data/challenge_info.h"
#include "game/data/record_mgr.h"
#include "game/ui/page_util.h"

namespace Morvane::UI {

void LevelProgress::Describe(marrow::Describer<LevelProgress>& d) {
    d.Field("cupUnreachSprite", &LevelProgress::cupUnreachSprite)
        .Field("cupNowSprite", &LevelProgress::cupNowSprite)
        .Field("cupFailSprite", &LevelProgress::cupFailSprite)
        .Field("cupSuccSprite", &LevelProgress::cupSuccSprite)
        .Field("barUnreachSprite", &LevelProgress::barUnreachSprite)
        .Field("barNowSprite", &LevelProgress::barNowSprite)
        .Field("barSuccSprite", &LevelProgress::barSuccSprite)
        .Message("UpdatePreBattle", &LevelProgress::UpdatePreBattle);
}

void LevelProgress::Awake() {
    _audioMgr = AudioMgr::Instance();
    _uimgr = UIMgr::Instance();
    _recordMgr = RecordMgr::Instance();
    _levelMgr = LevelMgr::Instance();
    container = &transform();
    itemobjs.clear();
    for (int i = 0; i < kSlots; ++i)
        itemobjs.emplace_back(container->object().Find(fmt::format("li_progress_lv ({})", i)));
}

void LevelProgress::UpdateState() {
    auto& record = _recordMgr->Record();
    const int levelNow = record.Level().levelNow;
    // Division rounded up, so a block ends on a multiple of 20: levels 1 to 20 give block 1, and
    // level 21 gives (21 + 19) / 20 = 2.
    const int block = (levelNow + kLevelsPerBlock - 1) / kLevelsPerBlock;
    for (int i = 0; i < static_cast<int>(itemobjs.size()); ++i) {
        marrow::Object* slot = itemobjs[i].get();
        if (slot == nullptr) continue;
        // Block 1 covers levels 0 to 20 and block 2 covers 20 to 40, so the last slot of one block
        // is the first of the next.
        const int level = kLevelsPerBlock * block + i - kLevelsPerBlock;
        marrow::Object* anim = slot->Find("pos/anim");
        marrow::Object* cup = slot->Find("pos/anim/long/imageCup");
        marrow::Object* shortBar = slot->Find("pos/anim/short");
        marrow::Object* longBar = slot->Find("pos/anim/long");
        Show(shortBar, false);
        Show(longBar, false);
        const bool cupSlot = i % kCupEvery == 0;
        Show(cup, cupSlot);
        marrow::Object* bar = shortBar;
        if (cupSlot) {
            bar = longBar;
            // This slot stands for level 0, which has no challenge, so its cup is hidden before
            // any lookup.
            if (block == 1 && i == 0) {
                Show(cup, false);
            } else if (auto* image = cup != nullptr ? cup->Get<marrow::Image>() : nullptr) {
                // Challenges are numbered by tens of levels: the cup at level 30 reads challenge
                // 3.
                const int state = record.Challenge().GetChallengeInfo(level / kCupEvery).state;
                switch (state) {
                    case ChallengeInfo::kUnlocked:
                        image->sprite = cupNowSprite;
                        break;
                    case ChallengeInfo::kLost:
                        image->sprite = cupFailSprite;
                        break;
                    case ChallengeInfo::kWon:
                        image->sprite = cupSuccSprite;
                        break;
                    default:
                        image->sprite = level == levelNow ? cupNowSprite : cupUnreachSprite;
                        break;
                }
            }
        }
        Show(bar, true);
        auto* animator = anim != nullptr ? anim->Get<marrow::Animator>() : nullptr;
        // The animator is stopped before the scale is reset, so a slot that was current at an
        // earlier update does not keep a scale left by its animation. Only the current slot gets
        // it back below.
        if (animator != nullptr) animator->SetEnabled(false);
        if (anim != nullptr) anim->transform().SetLocalScale(glm::vec3(1));
        auto* barImage = bar != nullptr ? bar->Get<marrow::Image>() : nullptr;
        if (barImage == nullptr) continue;
        if (level == levelNow) {
            barImage->sprite = barNowSprite;
            if (animator != nullptr) animator->SetEnabled(true);
        } else {
            barImage->sprite = level > levelNow ? barUnreachSprite : barSuccSprite;
        }
    }
}

}  // namespace Morvane::UI
