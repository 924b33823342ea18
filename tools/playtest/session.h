// The game the driver runs: a headless host with the game booted on it, a simulated clock stepped
// one frame at a time, and one finger. The commands act through it (see docs/playtest.md).
#pragma once

#include <cmath>
#include <filesystem>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/engine.h"
#include "tools/playtest/options.h"

namespace marrow {
class DebugUiHost;
class HeadlessHost;
}  // namespace marrow

namespace Morvane {
class Boot;
class BattleMgr;
}  // namespace Morvane

namespace dunmarrow::playtest {

class Session {
public:
    // Starts the game; throws when it cannot start, leaving nothing behind.
    explicit Session(Options options);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    const Options& options() const { return options_; }
    marrow::Engine& engine() const { return *engine_; }
    marrow::HeadlessHost& host() const { return *host_; }

    // The warnings and errors logged since the last call.
    std::vector<std::string> TakeProblems();

    // One frame of 1/fps simulated seconds; drawn only with Options::draw.
    void Frame();
    // Up to `count` frames, fewer when the game quits.
    void Frames(int count);
    // Runs frames until the condition holds, at most `seconds`; false when it never did.
    template <class F>
    bool RunUntil(F condition, double seconds);

    // Screen pixels from the top-left, as the driver speaks, to the engine's bottom-left pixels.
    glm::vec2 ToEngine(double x, double y) const;
    // A world point as the driver speaks of screen places: pixels from the top-left; none without
    // a camera.
    std::optional<glm::vec2> ScreenOf(glm::vec3 world) const;

    // The finger: each is one pointer event, then one frame.
    void Press(glm::vec2 at);
    void Move(glm::vec2 at);
    void Release();

    // The board of the loaded level, or none off the board.
    Morvane::BattleMgr* Board() const;

    // The commands that act on the game; each returns why it was refused, or "".
    std::string Tap(const std::string& suffix);
    std::string Drag(int from, int to);
    std::string Level(int index, int mode);

    // Closes every page of the page manager that is open.
    static void CloseOpenPages();

private:
    void Close();
    // The debug console's window sees the finger too (in frames that are drawn: run with --draw to
    // click it).
    void TellDebugUi();

    Options options_;
    std::filesystem::path temporary_;  // removed at exit when the driver made it
    std::unique_ptr<marrow::HeadlessHost> host_;
    std::unique_ptr<marrow::DebugUiHost> debugUi_;  // the debug console's overlay, when the scene has one
    std::unique_ptr<Morvane::Boot> game_;
    marrow::Engine* engine_ = nullptr;  // the game's
    std::vector<std::string> problems_;
    int logListener_ = 0;
};

template <class F>
bool Session::RunUntil(F condition, double seconds) {
    const int limit = static_cast<int>(std::lround(seconds * options_.fps));
    for (int i = 0; i < limit && !engine_->quitRequested(); ++i) {
        if (condition()) return true;
        Frame();
    }
    return condition();
}

// The level modes that the `level` command takes.
constexpr int kNormalMode = 0;
constexpr int kChallengeMode = 1;

}  // namespace dunmarrow::playtest
