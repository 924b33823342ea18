/*
 * Runs the part of the console that needs no drawing: it registers with the engine, reads the
 * keys, stores the log and prepares the text and actions that the pages use. Awake adds the GUI
 * pass that calls OnGUI, Update polls the keys, and the log listener fills _logInformations for
 * the Console page. Expand and Resize only write _windowRect and raise placeWindow_, which OnGUI
 * applies at its next drawing. OnDestroy takes back what Awake and Start registered.
 */
#include "game/core/debugger.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "engine/canvas/input_field.h"
#include "engine/canvas/ui_system.h"
#include "engine/debug_ui/debug_gui.h"
#include "engine/host/device.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"
#include "engine/scene/memory.h"
#include "engine/scene/object.h"
#include "game/core/game_event.h"
#include "game/core/messenger.h"
#include "game/data/game_config_mgr.h"
#include "game/data/record_mgr.h"
#include "game/puzzle/level_mgr.h"

namespace Morvane {
namespace {

const glm::vec4 kWhite{1, 1, 1, 1};
const glm::vec4 kYellow{1, 0.92f, 0.016f, 1};
const glm::vec4 kRed{1, 0, 0, 1};
constexpr int kHoursPerHalfDay = 12;
constexpr const char* kUnknown = "未知";

// Labels of the pages in Chinese: the overlay's font must hold their glyphs.
constexpr const char* kChineseLabels =
    "卸载未使用的资源使用GC垃圾回收操作系统：语言：系统内存：处理器：处理器数量：显卡：显卡类型："
    "API版本：显存：显卡标识：显卡供应商：显卡供应商标识码：设备模式：设备名称：设备类型：设备标识："
    "DPI：分辨率：全屏项目名称：项目版本：版本：公司名称：退出程序未知";

}  // namespace

// The switch message and the GUI pass are registered even when the console starts hidden,
// otherwise nothing could show it later.
void Debugger::Awake() {
    marrow::Engine::Current().KeepAcrossLoads(object());
    Messenger::AddListener(GameEvent::SWITCH_CHEAT, Bind(this, &Debugger::SwitchCheat));
    marrow::DebugGui::AddGlyphs(kChineseLabels);
    guiPass_ = marrow::DebugGui::AddPass([this] { OnGUI(); });
}

void Debugger::Start() {
    _windowRect = {10, 10, kShrinkWidth, _shrinkHeight};
    placeWindow_ = true;
    if (_allowDebugging) {
        // The listener passes an empty stack trace, so entries captured this way hold only their
        // message.
        logListener_ = marrow::Log::AddListener(
            [this](marrow::LogLevel level, std::string_view text) { LogHandler(text, "", level); });
    }
}

void Debugger::OnDestroy() {
    Messenger::RemoveListener(GameEvent::SWITCH_CHEAT, Bind(this, &Debugger::SwitchCheat));
    // 0 means that Start did not subscribe because the console was hidden then.
    if (logListener_ != 0) marrow::Log::RemoveListener(logListener_);
    logListener_ = 0;
    // The pass holds this pointer, so it must not outlive the component.
    marrow::DebugGui::RemovePass(guiPass_);
}

// Flips the flag that OnGUI and the frame-rate count test. The screenshot and speed keys do not
// look at it and work while the window is hidden.
void Debugger::SwitchCheat() {
    _allowDebugging = !_allowDebugging;
}

// Text can be typed in two places, the overlay's own fields and the game's canvas, and both are
// asked.
bool Debugger::keysBlocked() const {
    if (marrow::DebugGui::typing()) return true;
    // A selected field that has finished editing takes no keys: they act again.
    marrow::Object* selected = marrow::UiSystem::Get().selected();
    const marrow::InputField* field = selected != nullptr ? selected->Get<marrow::InputField>() : nullptr;
    return field != nullptr && field->isFocused();
}

std::string Debugger::ScreenShotName(const marrow::DateTime& local) {
    // Hours 0 and 12 both become 12, and 15 becomes 3. Day 7 at 15:04:09 gives
    // "ScreenShot07.04.03.04.09.png".
    const int hour12 = local.hour % kHoursPerHalfDay == 0 ? kHoursPerHalfDay : local.hour % kHoursPerHalfDay;
    // "dd.mm.hh.mm.ss": the second field is the minute, not the month.
    return fmt::format("ScreenShot{:02}.{:02}.{:02}.{:02}.{:02}.png", local.day, local.minute, hour12,
                       local.minute, local.second);
}

// From 1, "=" gives 2, then 4, and stays there; "-" gives 0.5, then 0.25, with no lower limit. A
// speed of 0 stays 0 under both, and only "0" brings it back to 1.
float Debugger::SpeedAfterKey(std::string_view key, float speed) {
    if (key == "=") return std::min(speed * 2, kMaxTimeScale);
    if (key == "-") return speed / 2;
    if (key == "0") return 1;
    return speed;
}

// Blocked keys skip the screenshot and the speed change but not the frame count between them, so
// the rate stays right while someone types.
void Debugger::HandleKeys() {
    // Keys typed into a text field are text, not commands.
    const bool keys = !keysBlocked();
    marrow::Engine& engine = marrow::Engine::Current();
    const marrow::Input& input = engine.input();
    if (keys && input.KeyPressed("s")) {
        // The data folder's path with the file name put straight after it, no separator between: the
        // picture lands beside the folder. The whole path goes to the log first.
        const std::filesystem::path& records = RecordMgr::DataDirectory();
        const std::filesystem::path folder = records.empty() ? marrow::Device::DataDirectory() : records;
        const std::string path = folder.string() + ScreenShotName(engine.clock().LocalNow());
        marrow::LogInfo("{}", path);
        marrow::DebugGui::RequestScreenshot(path);
    }
    if (_allowDebugging) {
        _frameNumber += 1;
        // Real time, so that the game speed does not distort the measured rate.
        const float now = static_cast<float>(engine.realTime());
        const float elapsed = now - _lastShowFPSTime;
        if (elapsed >= kFpsInterval) {
            // Divides by the time that really passed, as the last frame overshoots the interval:
            // 61 frames in 1.02 seconds give 59.8, cut to 59.
            _fps = static_cast<int>(static_cast<float>(_frameNumber) / elapsed);
            _frameNumber = 0;
            _lastShowFPSTime = now;
        }
    }
    if (!keys) return;
    // One speed key a frame, in this order.
    for (const char* key : {"=", "-", "0"}) {
        if (input.KeyPressed(key)) {
            engine.SetTimeScale(SpeedAfterKey(key, engine.timeScale()));
            break;
        }
    }
}

void Debugger::Update() {
    HandleKeys();
}

// Stores one log line with its local time and level name, then updates the counts and the colour
// of the frame-rate button. The level names written here are the strings that the Console page
// filters and colours by.
void Debugger::LogHandler(std::string_view condition, std::string_view stackTrace, marrow::LogLevel type) {
    const marrow::DateTime now = marrow::Engine::Current().clock().LocalNow();
    LogData entry{fmt::format("{:02}:{:02}:{:02}", now.hour, now.minute, now.second), "",
                  std::string(condition), std::string(stackTrace)};
    switch (type) {
        case marrow::LogLevel::Info:
            entry.type = "Info";
            ++_infoLogCount;
            break;
        case marrow::LogLevel::Warning:
            entry.type = "Warning";
            ++_warningLogCount;
            break;
        case marrow::LogLevel::Error:
            entry.type = "Error";
            ++_errorLogCount;
            break;
        case marrow::LogLevel::Fatal:
            entry.type = "Fatal";
            ++_fatalLogCount;
            break;
    }
    _logInformations.push_back(std::move(entry));
    // Each call adds one entry, so removing one is enough to keep the limit: with 50, the 51st
    // entry pushes out the first. The counts still include removed entries.
    if (static_cast<int>(_logInformations.size()) > _maxLogCount)
        _logInformations.erase(_logInformations.begin());
    // Red is tested last so that an error wins over a warning. The colour follows the counts, so
    // it stays until ClearLogs.
    if (_warningLogCount > 0) _fpsColor = kYellow;
    if (_errorLogCount > 0) _fpsColor = kRed;
}

void Debugger::ClearLogs() {
    _logInformations.clear();
    _infoLogCount = _warningLogCount = _errorLogCount = _fatalLogCount = 0;
    // The index points into the list just emptied; -1 means that nothing is selected.
    _currentLogIndex = -1;
    _fpsColor = kWhite;
}

// The whole text must be a number: "12a" stops before the end and is refused, as are a leading
// space and a value too large for an int. "-5" parses and is clamped to 1, and "999" to 500.
std::optional<int> Debugger::LevelFromText(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || ptr != end) return std::nullopt;
    return std::clamp(value, kMinLevel, kMaxLevel);
}

void Debugger::UnloadUnusedAssets() {
    marrow::Engine::Current().UnloadUnusedAssets();
}

void Debugger::CollectGarbage() {
    marrow::ReleaseFreeMemory();
}

void Debugger::AddGold() {
    if (RecordMgr* records = RecordMgr::Instance()) records->Record().Account().AddGold(kGold);
}

// Reads the text kept in mStr by the Instruct page. Text that is not a number sends nothing;
// without a level manager the mode sent is 0.
void Debugger::GoToLevel() {
    const std::optional<int> level = LevelFromText(mStr);
    if (!level) return;
    const LevelMgr* levels = LevelMgr::Instance();
    const int mode = levels != nullptr ? levels->levelMode : 0;
    Messenger::Broadcast(GameEvent::LOAD_LEVEL, *level, mode);
}

// Needs both managers: the configuration gives the number of challenges and the record holds their
// states. Ids run from 1 up to and including that number.
void Debugger::SetChallenges(int state) {
    RecordMgr* records = RecordMgr::Instance();
    GameConfigMgr* configs = GameConfigMgr::Instance();
    if (records == nullptr || configs == nullptr) return;
    for (int id = 1; id <= configs->config.LEVEL_COUNT_CHALLENGE; ++id) {
        records->Record().Challenge().GetChallengeInfo(id).state = state;
    }
}

std::string Debugger::LanguageName(std::string_view locale) {
    // Without a separator the search returns npos and the whole locale is the language. "pt-BR"
    // splits into "pt" and "BR".
    const std::string_view language = locale.substr(0, locale.find_first_of("_-"));
    // The size test matters: with no separator, substr would start past the end and throw.
    const std::string_view region = language.size() < locale.size() ? locale.substr(language.size() + 1) : "";
    // Chinese is the one language whose name depends on the region: "zh_TW" is traditional, while
    // "zh_CN" and a bare "zh" are simplified.
    if (language == "zh") {
        const bool traditional = region == "TW" || region == "HK" || region == "MO" || region == "Hant";
        return traditional ? "ChineseTraditional" : "ChineseSimplified";
    }
    struct Name {
        std::string_view code, name;
    };
    static constexpr Name kNames[] = {
        {"en", "English"}, {"ja", "Japanese"}, {"ko", "Korean"},     {"fr", "French"},     {"de", "German"},
        {"es", "Spanish"}, {"it", "Italian"},  {"pt", "Portuguese"}, {"ru", "Russian"},    {"ar", "Arabic"},
        {"nl", "Dutch"},   {"th", "Thai"},     {"vi", "Vietnamese"}, {"id", "Indonesian"}, {"tr", "Turkish"}};
    // The comparison is case-sensitive, so codes must arrive in lower case.
    for (const Name& n : kNames) {
        if (n.code == language) return std::string(n.name);
    }
    return "Unknown";
}

std::vector<std::string> Debugger::SystemLines(const marrow::DeviceInfo& info, const std::string& deviceId) {
    const auto known = [](const std::string& text) { return text.empty() ? std::string(kUnknown) : text; };
    const marrow::GraphicsFacts& gpu = info.graphics;
    // Zero means unknown for system memory and processor count, but for video memory only a
    // negative value does, so 0 is shown as "0MB".
    return {
        "操作系统：" + known(info.osVersion),
        "语言：" + LanguageName(info.language),
        "系统内存：" + (info.memoryMegabytes > 0 ? std::to_string(info.memoryMegabytes) + "MB" : kUnknown),
        "处理器：" + known(info.processor),
        "处理器数量：" + (info.processorCount > 0 ? std::to_string(info.processorCount) : kUnknown),
        "显卡：" + known(gpu.renderer),
        "显卡类型：" + known(gpu.api),
        "API版本：" + known(gpu.version),
        "显存：" + (gpu.memoryMegabytes >= 0 ? std::to_string(gpu.memoryMegabytes) + "MB" : kUnknown),
        // GL names no device or vendor by number.
        "显卡标识：" + std::string(kUnknown),
        "显卡供应商：" + known(gpu.vendor),
        "显卡供应商标识码：" + std::string(kUnknown),
        "设备模式：" + known(info.model),
        "设备名称：" + known(info.name),
        "设备类型：" + known(info.type),
        "设备标识：" + known(deviceId),
    };
}

// A 1080 by 1920 display at 420.4 dpi and 60 Hz gives "DPI：420" and "分辨率：1080 x 1920 @ 60Hz".
std::vector<std::string> Debugger::ScreenLines(int width, int height, float dpi, int refreshRate) {
    std::string resolution = fmt::format("{} x {}", width, height);
    if (refreshRate > 0) resolution += fmt::format(" @ {}Hz", refreshRate);
    return {"DPI：" + (dpi > 0 ? fmt::format("{:.0f}", dpi) : std::string(kUnknown)),
            "分辨率：" + resolution};
}

// Only the height counts: a screen 1280 high gives 1.7 and one 640 high gives 0.85. OnGUI calls
// this at each drawing, so the window follows a change of screen size.
void Debugger::UIResizing() {
    _guiScaleFactor = static_cast<float>(marrow::Screen::height()) / NativeResolution.y * kGuiScale;
}

void Debugger::Expand(bool on) {
    _expansion = on;
    Resize(on ? kExpandedSize : glm::vec2{kShrinkWidth, _shrinkHeight});
}

// Leaves x and y alone, so the window grows and shrinks from its top left corner. Without
// placeWindow_ the new size would never reach ImGui.
void Debugger::Resize(glm::vec2 size) {
    _windowRect.z = size.x;
    _windowRect.w = size.y;
    placeWindow_ = true;
}

}  // namespace Morvane
