// UTF-8 to code points, for laying out text. Broken sequences read as U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace marrow {

std::u32string Utf8CodePoints(std::string_view text);

}  // namespace marrow
