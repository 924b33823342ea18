// The driver's command language: one command a line, parsed into words. Texts in "type" keep their
// spaces; everything else splits on white space.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace dunmarrow::playtest {

struct Command {
    std::string name;
    std::vector<std::string> args;  // for "type": one argument, the rest of the line
};

// Nothing for a blank line.
std::optional<Command> ParseCommand(const std::string& line);

// Whole numbers and numbers with a fraction; nothing when the word is neither.
std::optional<double> ParseNumber(const std::string& word);
std::optional<int> ParseInt(const std::string& word);

}  // namespace dunmarrow::playtest
