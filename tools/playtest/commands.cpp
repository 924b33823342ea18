/*
 * Takes one line of the driver's language from text to JSON reply. The line is checked for length
 * and encoding, split into a name and arguments, and matched against a chain of names whose
 * branches parse their arguments strictly before acting on the session. Refusals and standard
 * exceptions both come back as a reply with ok false and a reason. Nothing is kept here between
 * lines: what carries over lives in the session.
 */
#include "tools/playtest/commands.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <exception>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/host/headless_host.h"
#include "game/data/record_mgr.h"
#include "tools/playtest/pages.h"
#include "tools/playtest/session.h"
#include "tools/playtest/state.h"

namespace dunmarrow::playtest {
namespace {

using Json = nlohmann::ordered_json;

// The JSON text of a value; text that is no UTF-8 has its bad bytes replaced rather than failing.
std::string Dump(const Json& value) {
    // Indent -1 puts the value on one line, and line breaks inside strings are escaped, so a reply
    // cannot spill over several lines. The false leaves non-ASCII text as UTF-8.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// A reply line: "ok" and "frames" first, then any members, with a space after each separator.
std::string Reply(bool ok, std::int64_t frames, const Json& members = Json::object(),
                  const std::string& error = "") {
    // The object stays open here so that members can follow; doubled braces are fmt's escape for
    // one. A refusal carries the reason in place of the frame count, as in {"ok": false, "error":
    // "no command on the line"}.
    std::string line = ok ? fmt::format("{{\"ok\": true, \"frames\": {}", frames)
                          : fmt::format("{{\"ok\": false, \"error\": {}", Dump(error));
    // A null value, which refusals pass, iterates like an empty object and adds nothing.
    for (auto it = members.begin(); it != members.end(); ++it) {
        line += fmt::format(", {}: {}", Dump(it.key()), Dump(it.value()));
    }
    return line + "}";
}

// The longest wait of one command, in simulated seconds: an hour runs in a few seconds of real
// time; longer stretches take several waits.
constexpr double kMaxWaitSeconds = 3600;
// Farthest a press may land from the screen's corner, in pixels: past it no float holds the place
// to the pixel, and no finger reaches it.
constexpr double kMaxPointerPixels = 1e6;

}  // namespace

// Splits off the name at the first blank or tab, so "  drag 1   4" gives drag with the arguments 1
// and 4. Argument counts are left to RunCommand.
std::optional<Command> ParseCommand(const std::string& line) {
    std::string trimmed = line;
    while (!trimmed.empty() && (trimmed.back() == '\r' || trimmed.back() == '\n')) trimmed.pop_back();
    const std::size_t start = trimmed.find_first_not_of(" \t");
    if (start == std::string::npos) return std::nullopt;
    trimmed = trimmed.substr(start);
    Command command;
    const std::size_t space = trimmed.find_first_of(" \t");
    command.name = trimmed.substr(0, space);
    if (space == std::string::npos) return command;
    // Skips exactly one separator, so further blanks belong to the text: "type" followed by two
    // blanks and "hi" types " hi". A bare "type" has returned above without arguments and is
    // refused later.
    const std::string rest = trimmed.substr(space + 1);
    if (command.name == "type") {
        command.args.push_back(rest);
        return command;
    }
    std::istringstream words(rest);
    for (std::string word; words >> word;) command.args.push_back(word);
    return command;
}

bool IsUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        // Plain char may be signed, which would make bytes from 0x80 up negative and break the
        // range tests.
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t c = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            c = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            c = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            c = lead & 0x07;
        } else {
            // Reached by stray continuation bytes, by C0 and C1, which could only start overlong
            // forms, and by F5 and above, which would pass U+10FFFF.
            return false;
        }
        // A sequence cut off by the end of the text is refused before its missing bytes are read.
        if (i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            c = (c << 6) | (next & 0x3F);
        }
        // Indexed by sequence length: the least code point that needs that many bytes. E0 80 AF
        // decodes to 0x2F, below 0x800, and is refused as overlong; ED A0 80 gives the surrogate
        // 0xD800.
        constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < kLeast[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

std::optional<double> ParseNumber(const std::string& word) {
    double value = 0;
    const auto* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    // The whole word must be used up, so "1.5s" fails. The finite test is needed because
    // from_chars itself accepts "inf" and "nan".
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<int> ParseInt(const std::string& word) {
    int value = 0;
    const auto* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    // "3.5" stops at the point and 3000000000 overflows a 32-bit int; both give nothing.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::string RunCommand(Session& s, const std::string& line) {
    auto refuse = [&](const std::string& why) { return Reply(false, s.engine().frameCount(), {}, why); };
    // Checked before the line is read, so that a reply never echoes a long or broken line.
    if (line.size() > kMaxLineBytes)
        return refuse(fmt::format("a command line holds at most {} bytes", kMaxLineBytes));
    if (!IsUtf8(line)) return refuse("the command line is not UTF-8");
    const std::optional<Command> parsed = ParseCommand(line);
    if (!parsed) return refuse("no command on the line");
    const Command& c = *parsed;
    // A lambda rather than a ready reply: the frame count is read after the command has run and
    // includes its frames.
    auto done = [&] { return Reply(true, s.engine().frameCount()); };
    auto needArgs = [&](std::size_t count) { return c.args.size() == count; };
    // False for a word that was no number. Negative places pass, as a press may land outside the
    // screen.
    auto onScreen = [](const std::optional<double>& v) { return v && std::abs(*v) <= kMaxPointerPixels; };
    try {
        if (c.name == "wait") {
            if (!needArgs(1)) return refuse("wait SECONDS");
            const auto seconds = ParseNumber(c.args[0]);
            if (!seconds || *seconds < 0 || *seconds > kMaxWaitSeconds)
                return refuse(fmt::format("wait takes a number of seconds from 0 to {}", kMaxWaitSeconds));
            // Rounds to whole frames: at 90 fps 0.5 seconds is 45 frames, and 0.001 is none. The
            // hour limit keeps the count small, 3,600,000 even at 1000 fps.
            s.Frames(static_cast<int>(std::lround(*seconds * s.options().fps)));
            return done();
        }
        if (c.name == "press" || c.name == "move") {
            if (!needArgs(2)) return refuse(c.name + " X Y");
            const auto x = ParseNumber(c.args[0]);
            const auto y = ParseNumber(c.args[1]);
            if (!onScreen(x) || !onScreen(y)) return refuse(c.name + " takes two numbers of pixels");
            const glm::vec2 at = s.ToEngine(*x, *y);
            if (c.name == "press") {
                s.Press(at);
            } else {
                s.Move(at);
            }
            return done();
        }
        if (c.name == "release") {
            if (!needArgs(0)) return refuse("release takes nothing");
            s.Release();
            return done();
        }
        if (c.name == "tap") {
            if (!needArgs(1)) return refuse("tap PATH");
            // Tap, Drag, Level and OpenPage share one contract: an empty string is success,
            // anything else is the reason sent back.
            const std::string error = s.Tap(c.args[0]);
            return error.empty() ? done() : refuse(error);
        }
        if (c.name == "drag") {
            if (!needArgs(2)) return refuse("drag FROM TO");
            const auto from = ParseInt(c.args[0]);
            const auto to = ParseInt(c.args[1]);
            if (!from || !to) return refuse("drag takes two peg numbers");
            const std::string error = s.Drag(*from, *to);
            return error.empty() ? done() : refuse(error);
        }
        if (c.name == "level") {
            if (!needArgs(2)) return refuse("level N MODE");
            const auto index = ParseInt(c.args[0]);
            const auto mode = ParseInt(c.args[1]);
            if (!index || !mode || (*mode != kNormalMode && *mode != kChallengeMode))
                return refuse("level takes a level number and a mode, 0 or 1");
            // Past the authored list the game plays on, as far as a record can reach.
            if (*index < 1 || (*mode == kNormalMode && *index > Morvane::Record::Level::kMaxLevel))
                return refuse(fmt::format("no level {} in mode {}", *index, *mode));
            // The upper bound above holds for normal mode only; a challenge number from 1 up comes
            // through, and Level has the last word on it.
            const std::string error = s.Level(*index, *mode);
            return error.empty() ? done() : refuse(error);
        }
        if (c.name == "key") {
            if (!needArgs(1)) return refuse("key NAME");
            s.engine().input().keysPressed.push_back(c.args[0]);
            // The frame lets the game meet the key within this command; without it the key would
            // wait for a later command that runs frames.
            s.Frame();
            return done();
        }
        if (c.name == "type") {
            if (!needArgs(1)) return refuse("type TEXT");
            s.engine().input().text = c.args[0];
            s.Frame();
            return done();
        }
        if (c.name == "open") {
            if (!needArgs(1)) return refuse("open PAGE");
            // No frame is run here because OpenPage runs one itself once the page is open.
            const std::string error = OpenPage(s, c.args[0]);
            return error.empty() ? done() : refuse(error);
        }
        if (c.name == "shot") {
            if (!needArgs(1)) return refuse("shot FILE");
            // Arguments split on white space, so a file name with a blank counts as two and is
            // refused above.
            if (!s.host().Shot(c.args[0])) return refuse("cannot write " + c.args[0]);
            return done();
        }
        if (c.name == "state") {
            if (!needArgs(0)) return refuse("state takes nothing");
            return Reply(true, s.engine().frameCount(), ReadState(s));
        }
        // Names are matched by exact case, so "Wait" ends up here.
        return refuse("unknown command " + c.name);
    } catch (const std::exception& e) {
        return refuse(e.what());
    }
}

}  // namespace dunmarrow::playtest
