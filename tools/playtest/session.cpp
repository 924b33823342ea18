#include "tools/playtest/session.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <glm/geometric.hpp>
#include <stdexcept>

#include "engine/canvas/ui_system.h"
#include "engine/debug_ui/debug_ui_host.h"
#include "engine/host/device.h"
#include "engine/host/headless_host.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/log.h"
#include "game/boot/boot.h"
#include "game/core/game_event.h"
#include "game/core/messenger.h"
#include "game/data/black_board.h"
#include "game/data/game_config_mgr.h"
#include "game/puzzle/battle_mgr.h"
#include "game/puzzle/level_mgr.h"
#include "game/puzzle/line_ctrl_piont.h"
#include "game/puzzle/ped.h"
#include "game/screens/battle.h"
#include "game/ui/ui_mgr.h"

namespace dunmarrow::playtest {

Session::Session(Options options) : options_(std::move(options)) {
    if (options_.dataDir.empty()) {
        // mkdtemp makes a folder no one else has: a name from the process id alone can be a
        // folder that a killed run left behind, with its save in it.
        std::string name = (std::filesystem::temp_directory_path() /
                            fmt::format("dunmarrow-playtest-{}-XXXXXX", options_.seed))
                               .string();
        if (::mkdtemp(name.data()) == nullptr) {
            throw std::runtime_error(fmt::format("no temporary folder at {}", name));
        }
        temporary_ = name;
        options_.dataDir = temporary_;
    }
    logListener_ = marrow::Log::AddListener([this](marrow::LogLevel level, std::string_view text) {
        if (level >= marrow::LogLevel::Warning) {
            problems_.push_back(fmt::format("{}: {}", marrow::LogLevelName(level), text));
        }
    });
    try {
        marrow::HeadlessHost::Options hostOptions;
        hostOptions.size = {options_.width, options_.height};
        hostOptions.graphics = true;
        hostOptions.localStart = options_.clock;
        host_ = std::make_unique<marrow::HeadlessHost>(hostOptions);
        debugUi_ = std::make_unique<marrow::DebugUiHost>(*host_);
        marrow::Screen::SetSize(options_.width, options_.height);
        // Nobody sits at the machine: a web page the game opens is logged, not shown, and the
        // vibration pulses nothing.
        marrow::Device::SetUrlOpener([](const std::string& url) {
            marrow::LogInfo("browser opens {}", url);
            return true;
        });
        marrow::Device::SetVibrator([](int) {});
        game_ = std::make_unique<Morvane::Boot>(host_->clock(),
                                                Morvane::BootSettings{.dataDirectory = options_.dataDir,
                                                                      .assetOverrides = options_.assets,
                                                                      .seed = options_.seed,
                                                                      .platform = options_.platform});
        engine_ = &game_->engine();
    } catch (...) {
        // A game that cannot start (a broken asset) leaves nothing behind: the destructor does
        // not run for a session that was never made.
        Close();
        throw;
    }
}

Session::~Session() {
    Close();
}

void Session::Close() {
    marrow::Device::SetUrlOpener(nullptr);
    marrow::Device::SetVibrator(nullptr);
    engine_ = nullptr;
    game_.reset();
    debugUi_.reset();
    host_.reset();
    marrow::Log::RemoveListener(logListener_);
    if (!temporary_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(temporary_, ec);
    }
}

std::vector<std::string> Session::TakeProblems() {
    std::vector<std::string> taken;
    taken.swap(problems_);
    return taken;
}

void Session::Frame() {
    host_->clock().Advance(1.0 / options_.fps);
    engine_->Step();
    if (options_.draw) host_->Draw();
}

void Session::Frames(int count) {
    for (int i = 0; i < count && !engine_->quitRequested(); ++i) Frame();
}

glm::vec2 Session::ToEngine(double x, double y) const {
    return {static_cast<float>(x), static_cast<float>(options_.height - y)};
}

std::optional<glm::vec2> Session::ScreenOf(glm::vec3 world) const {
    marrow::Camera* camera = marrow::Camera::main();
    if (camera == nullptr) return std::nullopt;
    const glm::vec3 p = camera->WorldToScreenPoint(world);
    return glm::vec2(p.x, static_cast<float>(options_.height) - p.y);
}

void Session::Press(glm::vec2 at) {
    marrow::Input& input = engine_->input();
    input.pointer = at;
    input.pointerHeld = true;
    input.pointerPressed = true;
    TellDebugUi();
    Frame();
}

void Session::Move(glm::vec2 at) {
    engine_->input().pointer = at;
    TellDebugUi();
    Frame();
}

void Session::Release() {
    marrow::Input& input = engine_->input();
    input.pointerHeld = false;
    input.pointerReleased = true;
    TellDebugUi();
    Frame();
}

void Session::TellDebugUi() {
    const marrow::Input& input = engine_->input();
    debugUi_->SetPointer({input.pointer.x, static_cast<float>(options_.height) - input.pointer.y},
                         input.pointerHeld);
}

Morvane::BattleMgr* Session::Board() const {
    Morvane::BattleMgr* board = engine_->FindFirst<Morvane::BattleMgr>();
    return board != nullptr && !board->ropeInfos.empty() ? board : nullptr;
}

std::string Session::Tap(const std::string& suffix) {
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

std::string Session::Drag(int from, int to) {
    Morvane::BattleMgr* board = Board();
    if (board == nullptr) return "no board";
    const int count = static_cast<int>(board->endPeds.size());
    if (from < 0 || from >= count || to < 0 || to >= count) return "no such peg";
    Morvane::Ped* start = board->endPeds[static_cast<std::size_t>(from)].get();
    Morvane::Ped* target = board->endPeds[static_cast<std::size_t>(to)].get();
    if (start->isHide || !start->ctrlPoint) return fmt::format("peg {} holds no rope end", from);
    if (target->isHide) return fmt::format("peg {} is hidden", to);
    if (Morvane::BlackBoard::BattleStateNow != Morvane::BattleState::Playing)
        return "the board is not playing";
    marrow::Ref<Morvane::LineCtrlPiont> point = start->ctrlPoint.get();
    const auto pressAt = ScreenOf(point->transform().position());
    if (!pressAt) return "no camera";
    using State = Morvane::LineCtrlPiont::State;
    Press(ToEngine(pressAt->x, pressAt->y));
    if (!point || point->state == State::Idle) {
        Release();
        return "the rope end did not lift";
    }
    RunUntil([&] { return !point || point->state != State::Up; }, 2);
    if (!point) return "the rope end is gone";
    // Carry the finger to the target at the rope end's height, a little each frame.
    constexpr float kPixelsPerFrame = 12;
    for (int guard = 0; guard < 600 && point; ++guard) {
        glm::vec3 aim = target->transform().position();
        aim.y = point->transform().position().y;
        const auto goal = ScreenOf(aim);
        const glm::vec2 finger(engine_->input().pointer.x,
                               static_cast<float>(options_.height) - engine_->input().pointer.y);
        const glm::vec2 delta = *goal - finger;
        const float length = glm::length(delta);
        if (length <= kPixelsPerFrame) {
            Move(ToEngine(goal->x, goal->y));
            if (std::abs(point->transform().position().z - target->transform().position().z) < 1e-3f) break;
        } else {
            const glm::vec2 next = finger + delta * (kPixelsPerFrame / length);
            Move(ToEngine(next.x, next.y));
        }
    }
    Release();
    RunUntil([&] { return !point || point->state == State::Idle || point->state == State::Destroy; }, 3);
    Frame();
    return "";
}

namespace {

// A timed challenge stands paused behind its start count-down until the player taps it.
bool WaitsForCountDown() {
    const Morvane::UIMgr* ui = Morvane::UIMgr::Instance();
    if (ui == nullptr) return false;
    const Morvane::UI::UIBasePage* page = ui->GetPage(Morvane::UIPageId::Battle);
    if (page == nullptr || !page->object().activeInHierarchy()) return false;
    const auto* battle = page->object().Get<Morvane::UI::Battle>();
    constexpr int kTimedChallengeMode = 3;  // the battle page's mode while a timed challenge runs
    return battle != nullptr && battle->mode == kTimedChallengeMode;
}

}  // namespace

void Session::CloseOpenPages() {
    Morvane::UIMgr* ui = Morvane::UIMgr::Instance();
    if (ui == nullptr) return;
    std::vector<Morvane::UIPageId> open;
    for (const auto& [id, page] : ui->Pages) {
        if (page && page->object().activeInHierarchy()) open.push_back(id);
    }
    for (Morvane::UIPageId id : open) ui->Close(id);
}

// As the debug console or the map would: "LoadLevel", with the pages that were open closed, then
// frames until the board stands (built, started by its page, no rope end in the air).
std::string Session::Level(int index, int mode) {
    Morvane::GameConfigMgr* config = Morvane::GameConfigMgr::Instance();
    // Refused before a frame runs when the config already says there is no such challenge.
    if (config != nullptr && mode == kChallengeMode && index > config->config.LEVEL_COUNT_CHALLENGE)
        return fmt::format("no level {} in mode {}", index, mode);
    // The level list loads a moment after start-up, and start-up then asks for its own first
    // scene; the splash closes before a level's page may open.
    RunUntil(
        [&] {
            const Morvane::LevelMgr* flow = Morvane::LevelMgr::Instance();
            return config != nullptr && !config->LeveDatas.empty() && flow != nullptr &&
                   !flow->sceneId.empty() && Morvane::BlackBoard::LogoOver;
        },
        10);
    // Asked only for a challenge that exists, as the game warns of any other.
    const bool known = config != nullptr && (mode != kChallengeMode || static_cast<std::size_t>(index) <=
                                                                           config->LeveDatasChallenge.size());
    if (!known || config->GetLevelData(index, mode) == nullptr)
        return fmt::format("no level {} in mode {}", index, mode);
    // Closed first: a level in the scene already loaded opens its page within the broadcast.
    CloseOpenPages();
    Messenger::Broadcast(Morvane::GameEvent::LOAD_LEVEL, index, mode);
    const Morvane::LevelMgr* level = Morvane::LevelMgr::Instance();
    const bool stood = RunUntil(
        [&] {
            if (level == nullptr || engine_->activeScene().name() != level->sceneId) return false;
            const Morvane::BattleMgr* board = Board();
            if (board == nullptr || !(Morvane::BlackBoard::BattleStateNow == Morvane::BattleState::Playing ||
                                      WaitsForCountDown()))
                return false;
            return std::all_of(board->lineCtrls.begin(), board->lineCtrls.end(),
                               [](const auto& end) { return end && !end->lifted(); });
        },
        20);
    if (!stood) return "the board did not stand";
    Frames(options_.fps / 2);
    return "";
}

}  // namespace dunmarrow::playtest
