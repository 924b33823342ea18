// Build constants of the game.
#pragma once

#include <array>
#include <glm/glm.hpp>

#include "game/core/effect_id.h"

namespace Morvane {

struct GameDefine {
    static constexpr bool AD_TEST_MODE = false;
    static constexpr bool CHEAT_MODE = false;
    // Switches the online record off: nothing creates its manager.
    static constexpr bool ONLINE_MODE = false;
    static constexpr bool ONLINE_DEBUG_MODE = true;
    // The orthographic size of the level camera's Main and Store3 poses.
    static constexpr float ORIGIN_ORTHOGRAPHIC_SIZE = 2.54f;

    // Gold of the two free-gold rewarded videos.
    static constexpr int FREE_GOLD = 600;
    // Suppresses banners, interstitials and full-screen videos, and rewarded videos too unless
    // NOAD_BUT_VIDEO_MODE.
    static inline bool NOAD_MODE = false;
    // Grants each rewarded-video reward at once, without showing a video.
    static inline bool NOAD_BUT_VIDEO_MODE = false;
    // Price of the n-th random skin unlock in the store (n from the statistics key
    // "StoreUnlockTimes", clamped to the last entry).
    static inline std::array<int, 5> UNLOCK_GOLD = {200, 1000, 1500, 2000, 3000};
    // Colours on a 0 to 255 scale.
    static inline std::array<glm::vec4, 5> COLORS_TEST = {
        glm::vec4(40, 193, 223, 255), glm::vec4(0, 135, 242, 255), glm::vec4(0, 51, 172, 255),
        glm::vec4(59, 38, 125, 255), glm::vec4(81, 0, 110, 255)};
    // Played where a freed rope's control point vanishes, by rope colour index 0 to 3.
    static inline std::array<EffectId, 4> VFX_CTRLPOINT_OVER = {EffectId::star_yellow, EffectId::star_red,
                                                                EffectId::star_blue, EffectId::star_green};
    // Played where a freed rope's start point vanishes, by rope colour index 0 to 3.
    static inline std::array<EffectId, 4> VFX_UP_JOINTPOINT_OVER = {
        EffectId::baozha_yellow, EffectId::baozha_red, EffectId::baozha_blue, EffectId::baozha_green};
};

struct Channel {
    static inline bool cheatMode = true;
};

struct SceneName {
    static inline const char* TEST_SCENE = "Level1";
};

}  // namespace Morvane
