// The texts of the real-name panes that carry personal data, masked for display, and the checks of
// typed input. Names are UTF-8 and are masked by character, not by byte.
#pragma once

#include <string>
#include <string_view>

namespace Morvane::RealNameText {

// Characters kept at each end of a masked ID number.
constexpr std::size_t kIdKeptEachEnd = 4;

// The first character, then one "*" for every further character ("" stays "").
std::string EncodeName(std::string_view realName);
// The first and last kIdKeptEachEnd characters, "*" for each one between; 8 or fewer unmasked.
std::string EncodeID(std::string_view idNum);
// False for an empty name and for one of white space only (Unicode spaces such as the
// ideographic space U+3000 that Chinese keyboards type count as white space).
bool IsRealNameValid(std::string_view realName);
// The time-limit pane's notice for a player of this age.
std::string TimeLimitText(int age);

}  // namespace Morvane::RealNameText
