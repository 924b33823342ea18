#include "tools/playtest/driver.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/audio/audio_system.h"
#include "engine/canvas/ui_system.h"
#include "engine/host/headless_host.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"
#include "engine/scene/log.h"
#include "engine/stage/stage.h"
#include "game/boot/boot.h"
#include "game/data/black_board.h"
#include "game/data/record_mgr.h"
#include "game/platform/app_manager.h"
#include "game/ui/ui_mgr.h"
#include "tools/playtest/commands.h"

namespace dunmarrow::playtest {
namespace {

using Json = nlohmann::ordered_json;

std::string BattleStateName(Morvane::BattleState state) {
    switch (state) {
        case Morvane::BattleState::Init:
            return "Init";
        case Morvane::BattleState::Playing:
            return "Playing";
        case Morvane::BattleState::UsingItem:
            return "UsingItem";
        case Morvane::BattleState::PreOver:
            return "PreOver";
        case Morvane::BattleState::Over:
            return "Over";
    }
    return "Init";
}

// A reply line: "ok" and "frames" first, then any members, with a space after each separator.
std::string Reply(bool ok, std::int64_t frames, const Json& members = Json::object(),
                  const std::string& error = "") {
    std::string line = ok ? fmt::format("{{\"ok\": true, \"frames\": {}", frames)
                          : fmt::format("{{\"ok\": false, \"error\": {}", Json(error).dump());
    for (auto it = members.begin(); it != members.end(); ++it) {
        line += fmt::format(", {}: {}", Json(it.key()).dump(), it.value().dump());
    }
    return line + "}";
}

}  // namespace

struct Driver::Session {
    Options options;
    std::filesystem::path temporary;  // removed at exit when the driver made it
    std::unique_ptr<marrow::HeadlessHost> host;
    std::unique_ptr<marrow::Engine> engine;
    std::unique_ptr<marrow::Stage> stage;
    std::vector<std::string> problems;
    int logListener = 0;

    explicit Session(Options opts) : options(std::move(opts)) {
        if (options.dataDir.empty()) {
            temporary = std::filesystem::temp_directory_path() /
                        fmt::format("dunmarrow-playtest-{}-{}", ::getpid(), options.seed);
            std::filesystem::create_directories(temporary);
            options.dataDir = temporary;
        }
        logListener = marrow::Log::AddListener([this](marrow::LogLevel level, std::string_view text) {
            if (level >= marrow::LogLevel::Warning) {
                problems.push_back(fmt::format("{}: {}", marrow::LogLevelName(level), text));
            }
        });
        marrow::HeadlessHost::Options hostOptions;
        hostOptions.size = {options.width, options.height};
        hostOptions.graphics = true;
        hostOptions.localStart = options.clock;
        host = std::make_unique<marrow::HeadlessHost>(hostOptions);
        marrow::Screen::SetSize(options.width, options.height);
        engine = std::make_unique<marrow::Engine>(host->clock(), options.seed,
                                                  marrow::Assets::Default(options.assets));
        stage = std::make_unique<marrow::Stage>(*engine);
        Morvane::Tools::AppManager::SetPlatformChoice(Morvane::Tools::PlatformChoice::Desktop);
        Morvane::StartGame(*engine, {options.dataDir});
    }

    ~Session() {
        stage.reset();
        engine.reset();
        marrow::AudioSystem::Close();
        host.reset();
        marrow::Log::RemoveListener(logListener);
        if (!temporary.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(temporary, ec);
        }
    }

    void Frame() {
        host->clock().Advance(1.0 / options.fps);
        engine->Step();
        if (options.draw) host->Draw();
    }

    void Frames(int count) {
        for (int i = 0; i < count && !engine->quitRequested(); ++i) Frame();
    }

    // Screen pixels from the top-left, as the driver speaks, to the engine's bottom-left pixels.
    glm::vec2 ToEngine(double x, double y) const {
        return {static_cast<float>(x), static_cast<float>(options.height - y)};
    }

    void Press(glm::vec2 at) {
        marrow::Input& input = engine->input();
        input.pointer = at;
        input.pointerHeld = true;
        input.pointerPressed = true;
        Frame();
    }
    void Move(glm::vec2 at) {
        engine->input().pointer = at;
        Frame();
    }
    void Release() {
        marrow::Input& input = engine->input();
        input.pointerHeld = false;
        input.pointerReleased = true;
        Frame();
    }

    Json State() {
        Json state = Json::object();
        state["scene"] = engine->activeScene().name();
        Json pages = Json::array();
        if (Morvane::UIMgr* ui = Morvane::UIMgr::Instance()) {
            for (const auto& [id, page] : ui->Pages) {
                if (page && page->object().activeInHierarchy())
                    pages.push_back(std::string(Morvane::PageName(id)));
            }
        }
        state["pages"] = pages;
        if (Morvane::RecordMgr* record = Morvane::RecordMgr::Instance()) {
            state["levelNow"] = record->Record().Level().levelNow;
            state["gold"] = record->Record().Account().gold;
        }
        using BB = Morvane::BlackBoard;
        state["battle"] = BattleStateName(BB::BattleStateNow);
        state["stepLeft"] = BB::StepLeft;
        state["maxStep"] = BB::MaxStep;
        state["maxStarLeftStep"] = BB::MaxStarLeftStep;
        state["timeLeft"] = BB::TimeLeft;
        state["maxTime"] = BB::MaxTime;
        state["stars"] = BB::SettleStars;
        Json controls = Json::array();
        for (const marrow::UiControl& control : marrow::UiSystem::Get().ListControls()) {
            const std::string path = control.canvasName == "UIRoot"
                                         ? control.pathInCanvas
                                         : control.canvasName + "/" + control.pathInCanvas;
            controls.push_back({{"path", path},
                                {"screen", {std::lround(control.screen.x), std::lround(control.screen.y)}},
                                {"size", {std::lround(control.size.x), std::lround(control.size.y)}}});
        }
        state["controls"] = controls;
        state["texts"] = marrow::UiSystem::Get().ListTexts();
        state["objects"] = engine->objectCount();
        state["problems"] = problems;
        problems.clear();
        return state;
    }

    std::string Tap(const std::string& suffix) {
        std::vector<marrow::UiControl> found;
        for (const marrow::UiControl& control : marrow::UiSystem::Get().ListControls()) {
            const std::string path = control.canvasName + "/" + control.pathInCanvas;
            if (path.size() >= suffix.size() && path.ends_with(suffix) &&
                (path.size() == suffix.size() || path[path.size() - suffix.size() - 1] == '/')) {
                found.push_back(control);
            }
        }
        if (found.empty()) return "no control ends with " + suffix;
        if (found.size() > 1) return fmt::format("{} controls end with {}", found.size(), suffix);
        const glm::vec2 at = ToEngine(found[0].screen.x, found[0].screen.y);
        Press(at);
        Release();
        return "";
    }

    std::string Open(const std::string& name) {
        Morvane::UIPageId id{};
        bool known = false;
        for (const auto& [pageName, value] : Morvane::EnumEntries(Morvane::UIPageId{})) {
            if (pageName == name) {
                id = value;
                known = true;
            }
        }
        if (!known || id == Morvane::UIPageId::None) return "no page " + name;
        Morvane::UIMgr* ui = Morvane::UIMgr::Instance();
        if (ui == nullptr || ui->OpenDialog(id) == nullptr) return "page " + name + " cannot open";
        Frame();
        return "";
    }
};

Driver::Driver(Options options) : session_(std::make_unique<Session>(std::move(options))) {}
Driver::~Driver() = default;

bool Driver::quit() const {
    return session_->engine->quitRequested();
}

std::string Driver::Execute(const std::string& line) {
    const std::optional<Command> parsed = ParseCommand(line);
    if (!parsed) return "";
    const Command& c = *parsed;
    Session& s = *session_;
    auto refuse = [&](const std::string& why) { return Reply(false, s.engine->frameCount(), {}, why); };
    auto done = [&] { return Reply(true, s.engine->frameCount()); };
    auto needArgs = [&](std::size_t count) { return c.args.size() == count; };
    try {
        if (c.name == "wait") {
            if (!needArgs(1)) return refuse("wait SECONDS");
            const auto seconds = ParseNumber(c.args[0]);
            if (!seconds || *seconds < 0) return refuse("wait takes a number of seconds");
            s.Frames(static_cast<int>(std::lround(*seconds * s.options.fps)));
            return done();
        }
        if (c.name == "press" || c.name == "move") {
            if (!needArgs(2)) return refuse(c.name + " X Y");
            const auto x = ParseNumber(c.args[0]);
            const auto y = ParseNumber(c.args[1]);
            if (!x || !y) return refuse(c.name + " takes two numbers");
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
            const std::string error = s.Tap(c.args[0]);
            return error.empty() ? done() : refuse(error);
        }
        if (c.name == "key") {
            if (!needArgs(1)) return refuse("key NAME");
            s.engine->input().keysPressed.push_back(c.args[0]);
            s.Frame();
            return done();
        }
        if (c.name == "type") {
            if (!needArgs(1)) return refuse("type TEXT");
            s.engine->input().text = c.args[0];
            s.Frame();
            return done();
        }
        if (c.name == "open") {
            if (!needArgs(1)) return refuse("open PAGE");
            const std::string error = s.Open(c.args[0]);
            return error.empty() ? done() : refuse(error);
        }
        if (c.name == "shot") {
            if (!needArgs(1)) return refuse("shot FILE");
            if (!s.host->Shot(c.args[0])) return refuse("cannot write " + c.args[0]);
            return done();
        }
        if (c.name == "state") {
            if (!needArgs(0)) return refuse("state takes nothing");
            return Reply(true, s.engine->frameCount(), s.State());
        }
        return refuse("unknown command " + c.name);
    } catch (const std::exception& e) {
        return refuse(e.what());
    }
}

}  // namespace dunmarrow::playtest
