// A picture of every authored level, one cell each: the tied ropes seen from above with a little
// tilt, higher parts drawn over lower ones, in the ropes' colours. Written as a binary PPM.
#pragma once

#include <filesystem>
#include <vector>

#include "tools/levels/level_author.h"

namespace Morvane {

bool WriteContactSheet(const std::vector<AuthoredLevel>& levels, const std::filesystem::path& file);

}  // namespace Morvane
