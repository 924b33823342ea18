// The visual effects that the effect manager plays, by id; the template of id n is entry n - 1.
#pragma once

#include <cstdint>

namespace Morvane {

// The names are the effects' own: coin, stars and bursts in the four rope colours, scissors.
enum class EffectId : std::uint8_t {
    none = 0,
    jinbi = 1,
    star_blue = 2,
    star_green = 3,
    star_red = 4,
    star_yellow = 5,
    baozha_yellow = 6,
    baozha_red = 7,
    baozha_blue = 8,
    baozha_green = 9,
    jiandao = 10,
};

}  // namespace Morvane
