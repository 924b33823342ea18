#include "tools/playtest/driver.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "engine/canvas/ui_system.h"
#include "engine/debug_ui/debug_ui_host.h"
#include "engine/host/device.h"
#include "engine/host/headless_host.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"
#include "engine/scene/json_view.h"
#include "engine/scene/log.h"
#include "game/boot/boot.h"
#include "game/core/game_event.h"
#include "game/core/messenger.h"
#include "game/data/black_board.h"
#include "game/data/game_config_mgr.h"
#include "game/data/level.h"
#include "game/data/record_mgr.h"
#include "game/meta/challenge_pop.h"
#include "game/platform/app_manager.h"
#include "game/platform/real_name/id_card.h"
#include "game/platform/real_name/real_name.h"
#include "game/platform/real_name/real_name_mgr.h"
#include "game/platform/real_name/real_name_ui_page_id.h"
#include "game/puzzle/battle_mgr.h"
#include "game/puzzle/level_mgr.h"
#include "game/puzzle/line_ctrl_piont.h"
#include "game/puzzle/ped.h"
#include "game/puzzle/rope_info.h"
#include "game/screens/battle.h"
#include "game/ui/loc_text.h"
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

// The JSON text of a value; text that is no UTF-8 has its bad bytes replaced rather than failing.
std::string Dump(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// A reply line: "ok" and "frames" first, then any members, with a space after each separator.
std::string Reply(bool ok, std::int64_t frames, const Json& members = Json::object(),
                  const std::string& error = "") {
    std::string line = ok ? fmt::format("{{\"ok\": true, \"frames\": {}", frames)
                          : fmt::format("{{\"ok\": false, \"error\": {}", Dump(error));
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
constexpr int kNormalMode = 0;
constexpr int kChallengeMode = 1;

}  // namespace

struct Driver::Session {
    Options options;
    std::filesystem::path temporary;  // removed at exit when the driver made it
    std::unique_ptr<marrow::HeadlessHost> host;
    std::unique_ptr<marrow::DebugUiHost> debugUi;  // the debug console's overlay, when the scene has one
    std::unique_ptr<Morvane::Boot> game;
    marrow::Engine* engine = nullptr;  // the game's
    std::vector<std::string> problems;
    int logListener = 0;

    explicit Session(Options opts) : options(std::move(opts)) {
        if (options.dataDir.empty()) {
            // mkdtemp makes a folder no one else has: a name from the process id alone can be a
            // folder that a killed run left behind, with its save in it.
            std::string name = (std::filesystem::temp_directory_path() /
                                fmt::format("dunmarrow-playtest-{}-XXXXXX", options.seed))
                                   .string();
            if (::mkdtemp(name.data()) == nullptr) {
                throw std::runtime_error(fmt::format("no temporary folder at {}", name));
            }
            temporary = name;
            options.dataDir = temporary;
        }
        logListener = marrow::Log::AddListener([this](marrow::LogLevel level, std::string_view text) {
            if (level >= marrow::LogLevel::Warning) {
                problems.push_back(fmt::format("{}: {}", marrow::LogLevelName(level), text));
            }
        });
        try {
            marrow::HeadlessHost::Options hostOptions;
            hostOptions.size = {options.width, options.height};
            hostOptions.graphics = true;
            hostOptions.localStart = options.clock;
            host = std::make_unique<marrow::HeadlessHost>(hostOptions);
            debugUi = std::make_unique<marrow::DebugUiHost>(*host);
            marrow::Screen::SetSize(options.width, options.height);
            // Nobody sits at the machine: a web page the game opens is logged, not shown, and the
            // vibration pulses nothing.
            marrow::Device::SetUrlOpener([](const std::string& url) {
                marrow::LogInfo("browser opens {}", url);
                return true;
            });
            marrow::Device::SetVibrator([](int) {});
            game = std::make_unique<Morvane::Boot>(host->clock(),
                                                   Morvane::BootSettings{.dataDirectory = options.dataDir,
                                                                         .assetOverrides = options.assets,
                                                                         .seed = options.seed,
                                                                         .platform = options.platform});
            engine = &game->engine();
        } catch (...) {
            // A game that cannot start (a broken asset) leaves nothing behind: the destructor
            // does not run for a session that was never made.
            Close();
            throw;
        }
    }

    ~Session() { Close(); }

    void Close() {
        marrow::Device::SetUrlOpener(nullptr);
        marrow::Device::SetVibrator(nullptr);
        engine = nullptr;
        game.reset();
        debugUi.reset();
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
        TellDebugUi();
        Frame();
    }
    void Move(glm::vec2 at) {
        engine->input().pointer = at;
        TellDebugUi();
        Frame();
    }
    void Release() {
        marrow::Input& input = engine->input();
        input.pointerHeld = false;
        input.pointerReleased = true;
        TellDebugUi();
        Frame();
    }
    // The debug console's window sees the finger too (in frames that are drawn: run with --draw to
    // click it).
    void TellDebugUi() {
        const marrow::Input& input = engine->input();
        debugUi->SetPointer({input.pointer.x, static_cast<float>(options.height) - input.pointer.y},
                            input.pointerHeld);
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
        // The real-name pane on show, or null while that UI is hidden.
        state["realName"] = nullptr;
        if (Morvane::RealNameMgr* realName = Morvane::RealNameMgr::Instance()) {
            const Morvane::UI::RealName* ui = realName->uiScript.get();
            if (ui != nullptr && ui->object().activeInHierarchy()) {
                for (const auto& [paneName, pane] : Morvane::EnumEntries(Morvane::RealNameUIPageId{})) {
                    if (pane == ui->shownPane()) state["realName"] = std::string(paneName);
                }
            }
        }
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
        if (const Morvane::LevelMgr* level = Morvane::LevelMgr::Instance()) {
            state["level"] = level->levelIndex;
            state["mode"] = level->levelMode;
        }
        BoardState(state);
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

    // The board of the loaded level, or none off the board.
    Morvane::BattleMgr* Board() const {
        Morvane::BattleMgr* board = engine->FindFirst<Morvane::BattleMgr>();
        return board != nullptr && !board->ropeInfos.empty() ? board : nullptr;
    }

    // A world point as the driver speaks of screen places: pixels from the top-left.
    std::optional<glm::vec2> ScreenOf(glm::vec3 world) const {
        marrow::Camera* camera = marrow::Camera::main();
        if (camera == nullptr) return std::nullopt;
        const glm::vec3 p = camera->WorldToScreenPoint(world);
        return glm::vec2(p.x, static_cast<float>(options.height) - p.y);
    }

    static double Round3(float v) { return std::round(static_cast<double>(v) * 1000) / 1000; }

    void BoardState(Json& state) const {
        Json pegs = Json::array();
        Json ropes = Json::array();
        if (Morvane::BattleMgr* board = Board()) {
            for (const auto& ped : board->endPeds) {
                Json peg = Json::object();
                peg["hidden"] = ped->isHide;
                peg["post"] = ped->ctrlPoint ? Json(ped->ctrlPoint->startPedIndex + 1) : Json(nullptr);
                const auto at = ScreenOf(ped->transform().position() + glm::vec3(0, 0.1f, 0));
                peg["screen"] = at ? Json::array({std::lround(at->x), std::lround(at->y)}) : Json(nullptr);
                pegs.push_back(peg);
            }
            for (std::size_t r = 0; r < board->ropeInfos.size(); ++r) {
                const Morvane::RopeInfo* info = board->ropeInfos[r].get();
                if (info == nullptr) continue;
                static constexpr const char* kStates[] = {"Inited", "Releasing", "Destroyed"};
                Json rope = Json::object();
                rope["post"] = info->startPedIndex + 1;
                rope["state"] = kStates[static_cast<int>(info->state)];
                Json points = Json::array();
                // Where a finger can touch the rope: a quarter of the way from its end, below the
                // crossings, which mostly lie half way up.
                Json screen = nullptr;
                const marrow::RopeComponent* component =
                    r < board->ropes.size() ? board->ropes[r].get() : nullptr;
                if (component != nullptr && component->loaded() && component->object().activeInHierarchy()) {
                    const auto& positions = component->Positions();
                    for (const glm::vec3& p : positions)
                        points.push_back({Round3(p.x), Round3(p.y), Round3(p.z)});
                    if (!positions.empty()) {
                        if (const auto at = ScreenOf(positions[positions.size() / 4]))
                            screen = Json::array({std::lround(at->x), std::lround(at->y)});
                    }
                }
                rope["points"] = points;
                rope["screen"] = screen;
                ropes.push_back(rope);
            }
        }
        state["pegs"] = pegs;
        state["ropes"] = ropes;
    }

    // Runs frames until the condition holds, at most `seconds`; false when it never did.
    template <class F>
    bool RunUntil(F condition, double seconds) {
        const int limit = static_cast<int>(std::lround(seconds * options.fps));
        for (int i = 0; i < limit && !engine->quitRequested(); ++i) {
            if (condition()) return true;
            Frame();
        }
        return condition();
    }

    std::string Drag(int from, int to) {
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
            const glm::vec2 finger(engine->input().pointer.x,
                                   static_cast<float>(options.height) - engine->input().pointer.y);
            const glm::vec2 delta = *goal - finger;
            const float length = glm::length(delta);
            if (length <= kPixelsPerFrame) {
                Move(ToEngine(goal->x, goal->y));
                if (std::abs(point->transform().position().z - target->transform().position().z) < 1e-3f)
                    break;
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

    // A timed challenge stands paused behind its start count-down until the player taps it.
    static bool WaitsForCountDown() {
        const Morvane::UIMgr* ui = Morvane::UIMgr::Instance();
        if (ui == nullptr) return false;
        const Morvane::UI::UIBasePage* page = ui->GetPage(Morvane::UIPageId::Battle);
        if (page == nullptr || !page->object().activeInHierarchy()) return false;
        const auto* battle = page->object().Get<Morvane::UI::Battle>();
        constexpr int kTimedChallengeMode = 3;  // the battle page's mode while a timed challenge runs
        return battle != nullptr && battle->mode == kTimedChallengeMode;
    }

    static void CloseOpenPages() {
        Morvane::UIMgr* ui = Morvane::UIMgr::Instance();
        if (ui == nullptr) return;
        std::vector<Morvane::UIPageId> open;
        for (const auto& [id, page] : ui->Pages) {
            if (page && page->object().activeInHierarchy()) open.push_back(id);
        }
        for (Morvane::UIPageId id : open) ui->Close(id);
    }

    // As the debug console or the map would: "LoadLevel", with the pages that were open closed,
    // then frames until the board stands (built, started by its page, no rope end in the air).
    std::string Level(int index, int mode) {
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
        const bool known =
            config != nullptr &&
            (mode != kChallengeMode || static_cast<std::size_t>(index) <= config->LeveDatasChallenge.size());
        if (!known || config->GetLevelData(index, mode) == nullptr)
            return fmt::format("no level {} in mode {}", index, mode);
        // Closed first: a level in the scene already loaded opens its page within the broadcast.
        CloseOpenPages();
        Messenger::Broadcast(Morvane::GameEvent::LOAD_LEVEL, index, mode);
        const Morvane::LevelMgr* level = Morvane::LevelMgr::Instance();
        const bool stood = RunUntil(
            [&] {
                if (level == nullptr || engine->activeScene().name() != level->sceneId) return false;
                const Morvane::BattleMgr* board = Board();
                if (board == nullptr ||
                    !(Morvane::BlackBoard::BattleStateNow == Morvane::BattleState::Playing ||
                      WaitsForCountDown()))
                    return false;
                return std::all_of(board->lineCtrls.begin(), board->lineCtrls.end(),
                                   [](const auto& end) { return end && !end->lifted(); });
            },
            20);
        if (!stood) return "the board did not stand";
        Frames(options.fps / 2);
        return "";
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
        // The real-name panes are no pages of the page manager: "RealName.Info" opens one of them.
        if (name.starts_with(kRealNamePrefix)) return OpenRealNamePane(name.substr(kRealNamePrefix.size()));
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
        if (ui == nullptr) return "page " + name + " cannot open";
        if (id == Morvane::UIPageId::Store) return OpenStore(*ui);
        if (const std::optional<std::string> filled = OpenFilled(*ui, id)) {
            if (!filled->empty()) return *filled;
        } else if (ui->OpenDialog(id) == nullptr) {
            return "page " + name + " cannot open";
        }
        Frame();
        return "";
    }

    // The dress store as the main page's dress button opens it: the scene of the player's level
    // loads as the store's preview and the level flow opens the store in place of the battle page,
    // so no page stands behind it.
    std::string OpenStore(Morvane::UIMgr& ui) {
        Morvane::LevelMgr* level = Morvane::LevelMgr::Instance();
        Morvane::RecordMgr* record = Morvane::RecordMgr::Instance();
        if (level == nullptr || record == nullptr) return "page Store cannot open";
        CloseOpenPages();
        level->LoadLevelForDress(record->Record().Level().levelNow);
        constexpr double kLoadSeconds = 10;  // a scene load takes well under this
        if (!RunUntil([&] { return Shown(ui.GetPage(Morvane::UIPageId::Store)); }, kLoadSeconds))
            return "page Store did not open";
        Frame();
        return "";
    }

    static bool Shown(const Morvane::UI::UIBasePage* page) {
        return page != nullptr && page->object().activeInHierarchy();
    }

    // Dialogs that show zeros when opened bare are opened here as the game's one caller of each
    // opens them: the ad-offer dialog as the challenge pop-up does when the gold is short, the
    // challenge pop-up as the board does for the challenge just unlocked. The confirm dialog has no
    // caller in the game; it gets the ad offer's texts. Returns "" when opened, why not, or nothing
    // for a page that opens bare.
    static std::optional<std::string> OpenFilled(Morvane::UIMgr& ui, Morvane::UIPageId id) {
        using Morvane::LocText;
        const std::string cannot = fmt::format("page {} cannot open", Morvane::PageName(id));
        switch (id) {
            case Morvane::UIPageId::CommonPop:
                ui.CommonPop(LocText::idt_600MoreGold(), LocText::idt_common_button_ok(),
                             LocText::idt_common_button_cancel(), nullptr);
                return Shown(ui.GetPage(id)) ? "" : cannot;
            case Morvane::UIPageId::AdPop:
                Morvane::UI::ChallengePop::OfferGoldVideo(ui);
                return Shown(ui.GetPage(id)) ? "" : cannot;
            case Morvane::UIPageId::ChallengePop: {
                Morvane::GameConfigMgr* config = Morvane::GameConfigMgr::Instance();
                if (config == nullptr || config->GetLevelDataChallenge(kFirstChallenge) == nullptr)
                    return "no challenge data yet";
                // What the win of level 10 leaves on the blackboard.
                Morvane::BlackBoard::NewChallengeLevel = kFirstChallenge;
                Morvane::UI::ChallengePop::IntroduceNewChallenge(ui);
                return Shown(ui.GetPage(id)) ? "" : cannot;
            }
            default:
                return std::nullopt;
        }
    }

    // The first authored challenge, the one that winning level 10 unlocks.
    static constexpr int kFirstChallenge = 1;

    // Made-up people with a certified registration: a plausible name and an age in whole years. No
    // code of the game makes up a person: a registration comes from what the player types.
    struct MadeUpPerson {
        const char* name;
        int age;
    };
    static constexpr MadeUpPerson kAdult{"林晓雨", 28};
    static constexpr MadeUpPerson kMinor{"周子涵", 15};

    // Stores a certified registration of the person as a certification answer leaves it: the name
    // and a made-up ID number in the record, the age and adult flag taken from the number by the
    // game's date. The number (region, birth date, sequence, check character) must pass the game's
    // own check. Returns why not, or "".
    std::string Certify(Morvane::RealNameMgr& mgr, const MadeUpPerson& person) const {
        constexpr std::string_view kRegion = "110105";  // its first two digits: a province code
        constexpr std::string_view kSequence = "032";
        const marrow::DateTime today = engine->clock().LocalNow();
        // Born on 1 January, so the age is whole on any day of the year.
        const std::string first17 =
            fmt::format("{}{:04d}0101{}", kRegion, today.year - person.age, kSequence);
        const std::optional<char> check = Morvane::IdCard::CheckChar(first17);
        if (!check || !mgr.IsIDValid(first17 + *check)) return "the made-up ID number fails the game's check";
        mgr.SetRealNameID(person.name, first17 + *check);
        const Json answer = {{"code", 1}, {"data", "made-up-certification-token"}};
        mgr.SaveRealNameInfo(marrow::JsonView(&answer));
        if (mgr.age != person.age) return fmt::format("the registration reads as age {}", mgr.age);
        return "";
    }

    static constexpr std::string_view kRealNamePrefix = "RealName.";

    std::string OpenRealNamePane(const std::string& name) {
        for (const auto& [paneName, pane] : Morvane::EnumEntries(Morvane::RealNameUIPageId{})) {
            if (paneName != name) continue;
            Morvane::RealNameMgr* mgr = Morvane::RealNameMgr::Instance();
            if (mgr == nullptr || !mgr->uiScript) return "the real-name UI cannot open";
            using Pane = Morvane::RealNameUIPageId;
            // The information pane as the settings page's real-name button opens it for a
            // registered adult; the time-limit pane as the play-time gate shows it to a certified
            // minor.
            if (pane == Pane::Info || pane == Pane::TimeLimit) {
                std::string error = Certify(*mgr, pane == Pane::Info ? kAdult : kMinor);
                if (!error.empty()) return error;
            }
            if (pane == Pane::Info) {
                mgr->ShowInfoInGame();
            } else if (pane == Pane::TimeLimit) {
                mgr->ShowTimeLimit();
            } else {
                mgr->OpenPage(pane);
            }
            Frame();
            return "";
        }
        return "no real-name pane " + name;
    }
};

Driver::Driver(Options options) : session_(std::make_unique<Session>(std::move(options))) {}
Driver::~Driver() = default;

bool Driver::quit() const {
    return session_->engine->quitRequested();
}

std::string Driver::Execute(const std::string& line) {
    Session& s = *session_;
    auto refuse = [&](const std::string& why) { return Reply(false, s.engine->frameCount(), {}, why); };
    // Checked before the line is read, so that a reply never echoes a long or broken line.
    if (line.size() > kMaxLineBytes)
        return refuse(fmt::format("a command line holds at most {} bytes", kMaxLineBytes));
    if (!IsUtf8(line)) return refuse("the command line is not UTF-8");
    const std::optional<Command> parsed = ParseCommand(line);
    if (!parsed) return refuse("no command on the line");
    const Command& c = *parsed;
    auto done = [&] { return Reply(true, s.engine->frameCount()); };
    auto needArgs = [&](std::size_t count) { return c.args.size() == count; };
    auto onScreen = [](const std::optional<double>& v) { return v && std::abs(*v) <= kMaxPointerPixels; };
    try {
        if (c.name == "wait") {
            if (!needArgs(1)) return refuse("wait SECONDS");
            const auto seconds = ParseNumber(c.args[0]);
            if (!seconds || *seconds < 0 || *seconds > kMaxWaitSeconds)
                return refuse(fmt::format("wait takes a number of seconds from 0 to {}", kMaxWaitSeconds));
            s.Frames(static_cast<int>(std::lround(*seconds * s.options.fps)));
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
            const std::string error = s.Level(*index, *mode);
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
