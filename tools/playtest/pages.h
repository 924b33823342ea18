// The `open` command: a page by its UIPageId name as a dialog, or a pane of the real-name UI by its
// RealNameUIPageId name after "RealName.", filled as the game's own caller fills it (see
// docs/playtest.md).
#pragma once

#include <string>

namespace dunmarrow::playtest {

class Session;

// Opens the page and runs a frame; returns why it did not open, or "".
std::string OpenPage(Session& session, const std::string& name);

}  // namespace dunmarrow::playtest
