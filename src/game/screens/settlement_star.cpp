/*
 * Lights the won stars by counting them against a clock. UpdateState darkens the row and resets
 * count and clock; after that Update lights at most one star a frame until the count reaches the
 * level's result, then does nothing until the next reset.
 */
#include "game/screens/settlement_star.h"

#include "engine/animation/tween.h"
#include "engine/render/particle_system.h"
#include "engine/scene/engine.h"
#include "game/core/audio_mgr.h"
#include "game/data/black_board.h"
#include "game/ui/page_util.h"

namespace Morvane::UI {

void SettlementStar::Describe(marrow::Describer<SettlementStar>& d) {
    d.Field("itemStars", &SettlementStar::itemStars).Field("lightStargap", &SettlementStar::lightStargap);
}

void SettlementStar::UpdateState() {
    lightStarCount = 0;
    startTime = marrow::Time::time();
    for (auto& star : itemStars) {
        if (!star) continue;
        Show(star->Find("starup"), false);
        if (marrow::Object* burst = star->Find("star_jiesuan")) {
            Show(burst, false);
            // Clears particles left from an earlier showing, so they don't reappear when the burst
            // is shown again.
            if (auto* effect = burst->Get<marrow::ParticleSystem>()) effect->Clear();
        }
    }
}

void SettlementStar::Update() {
    // The result comes from the shared BlackBoard and is capped at the row's length, which keeps
    // the index below within itemStars.
    const int count = std::min(BlackBoard::SettleStars, static_cast<int>(itemStars.size()));
    if (lightStarCount >= count) return;
    // Each due time is measured from the reset, not from the previous star: with a gap of 0.55 the
    // stars light at 0.55, 1.10 and 1.65 s.
    if (marrow::Time::time() - startTime < lightStargap * static_cast<float>(lightStarCount + 1)) return;
    const auto k = static_cast<std::size_t>(lightStarCount);
    // A star beyond the sound list still lights, only silently.
    if (AudioMgr* audio = AudioMgr::Instance(); audio != nullptr && k < starSound.size())
        audio->PlaySound(starSound[k]);
    if (itemStars[k]) {
        if (marrow::Object* up = itemStars[k]->Find("starup")) {
            Show(up, true);
            // The star starts at 2.2 times its size and drops to 1 in 0.4 s.
            marrow::Tween::ScaleTo(*up, glm::vec3(2.2f), glm::vec3(1), 0.4f, marrow::Ease::OutBack);
        }
        if (marrow::Object* burst = itemStars[k]->Find("star_jiesuan")) {
            Show(burst, true);
            if (auto* effect = burst->Get<marrow::ParticleSystem>()) effect->Play();
            // A glow flashes behind the burst and fades; the sparks run out by themselves.
            if (marrow::Object* glow = burst->Find("glow")) {
                Show(glow, true);
                marrow::Tween::ScaleTo(*glow, glm::vec3(0.3f), glm::vec3(1.3f), 0.5f, marrow::Ease::OutQuad);
                // This tween changes nothing while it runs; it serves as a 0.5 s timer, as long as
                // the scaling above, whose end hides the glow.
                marrow::Tween::Run(
                    *glow, 0.5f, marrow::Ease::Linear, [](float) {}, [glow] { glow->SetActive(false); },
                    false);
            }
        }
    }
    // Counts even when the slot is empty, otherwise the row would wait at that slot and light no
    // later star.
    ++lightStarCount;
}

}  // namespace Morvane::UI
