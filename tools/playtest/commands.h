// The driver's command language: one command a line, parsed into words and run on the session,
// with one line of JSON as the reply. Texts in "type" keep their spaces; everything else splits on
// white space.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dunmarrow::playtest {

class Session;

struct Command {
    std::string name;
    std::vector<std::string> args;  // for "type": one argument, the rest of the line
};

// The longest command line taken, in bytes; a text to type is far shorter.
constexpr std::size_t kMaxLineBytes = 4096;

// Runs one command line on the session and returns its reply (one line of JSON, no newline). A
// line that is refused, a blank one included, changes nothing.
std::string RunCommand(Session& session, const std::string& line);

// Nothing for a blank line.
std::optional<Command> ParseCommand(const std::string& line);

// Whether the text is well-formed UTF-8 (no overlong forms, surrogates or code points past U+10FFFF).
bool IsUtf8(std::string_view text);

// Finite numbers, whole or with a fraction; nothing when the word is none ("nan" and "inf" are none).
std::optional<double> ParseNumber(const std::string& word);
// Whole numbers that an int holds; nothing otherwise.
std::optional<int> ParseInt(const std::string& word);

}  // namespace dunmarrow::playtest
