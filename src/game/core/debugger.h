// The developer console: a small draggable "DEBUGGER" window over the game (a frame-rate button when
// collapsed, six pages when expanded: cheats, the captured log, memory, system, screen and build
// facts), and desktop keys for a screenshot (S) and the game speed (=, -, 0).
//
// It sits on a scene object (the scene decides whether it starts shown) and keeps that object across
// scene loads. "SwitchCheat" shows or hides it. The log is captured from the first frame only when it
// is shown then; hiding it later stops the frame-rate count but not the capture.
//
// The window is drawn by the host's debug overlay (marrow::DebugGui) in its GUI pass; everything
// else here runs without one, so tests drive it with no GL context. Nothing of the player's record
// is logged here.
#pragma once

#include <array>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/device.h"
#include "engine/scene/clock.h"
#include "engine/scene/component.h"
#include "engine/scene/log.h"
#include "engine/scene/type_info.h"
#include "game/core/debug_type.h"
#include "game/core/log_data.h"

namespace Morvane {

class Debugger : public marrow::Component {
public:
    static constexpr std::string_view kTypeName = "Morvane.Debugger";
    static void Describe(marrow::Describer<Debugger>& d) {
        d.Field("_allowDebugging", &Debugger::_allowDebugging)
            .Field("_maxLogCount", &Debugger::_maxLogCount)
            .Field("_shrinkHeight", &Debugger::_shrinkHeight);
    }

    // Game speed keys: the largest scale the equals key reaches.
    static constexpr float kMaxTimeScale = 4.0f;
    // The level numbers "go" accepts (beyond the configured levels the level manager decides).
    static constexpr int kMinLevel = 1;
    static constexpr int kMaxLevel = 500;
    static constexpr int kGold = 10000;  // what "gold 10000" adds
    static constexpr int kLevelDigits = 3;
    // Window sizes in reference units (scaled by _guiScaleFactor when drawn).
    static constexpr glm::vec2 kExpandedSize{300, 600};
    static constexpr float kShrinkWidth = 80;
    static constexpr float kFpsInterval = 1.0f;  // seconds of real time per frame-rate measurement
    inline static const glm::vec2 NativeResolution{720, 1280};
    // Text scale of the window against the reference screen height.
    static constexpr float kGuiScale = 1.7f;

    bool _allowDebugging = true;
    int _maxLogCount = 50;
    DebugType _debugType = DebugType::Console;
    std::vector<LogData> _logInformations;  // oldest first
    int _currentLogIndex = -1;
    int _infoLogCount = 0, _warningLogCount = 0, _errorLogCount = 0, _fatalLogCount = 0;
    bool _showInfoLog = true, _showWarningLog = true, _showErrorLog = true, _showFatalLog = true;
    glm::vec2 _scrollLogView{0}, _scrollCurrentLogView{0}, _scrollSystemView{0}, _scrollAttrView{0};
    bool _expansion = false;
    glm::vec4 _windowRect{0};  // x, y, width, height in reference units from the top left
    float _shrinkHeight = 60;
    int _fps = 0;
    glm::vec4 _fpsColor{1};
    int _frameNumber = 0;
    float _lastShowFPSTime = 0;  // real seconds
    inline static float _guiScaleFactor = -1;
    std::string mStr = "1";
    int toolBarInt = 0;
    std::array<float, 6> timeScale{1, 0, 0.5f, 2, 4, 8};
    std::array<const char*, 6> toolBarString{"X1.0", "Pause", "X0.5", "X2.0", "X4.0", "X8.0"};

    void SwitchCheat();
    void LogHandler(std::string_view condition, std::string_view stackTrace, marrow::LogLevel type);
    // Empties the list and the counts (the Console page's "Clear").
    void ClearLogs();
    void UIResizing();
    // Draws the window (the GUI pass); nothing while hidden.
    void OnGUI();
    void ExpansionGUIWindow(int windowId);
    void ShrinkGUIWindow(int windowId);
    // Expands or collapses the window (the frame-rate button), resizing it.
    void Expand(bool on);
    void ChangeSpeed() {}
    void DrawEditorDebugInstruct() {}

    // The Memory page's actions: forget the loaded files that nothing uses any more, and give the
    // memory that the game has freed back to the system.
    void UnloadUnusedAssets();
    void CollectGarbage();

    // The Instruct page's actions.
    void AddGold();
    void GoToLevel();
    void SetChallenges(int state);

    bool logSubscribed() const { return logListener_ != 0; }
    // Screenshot file name for a local time: "ScreenShot" + "dd.mm.hh.mm.ss" (day, minute, hour of
    // the 12-hour clock, minute, second) + ".png".
    static std::string ScreenShotName(const marrow::DateTime& local);
    // The level "go" loads for the typed text: none unless a whole number, else clamped.
    static std::optional<int> LevelFromText(std::string_view text);
    // The game speed after a speed key ("=", "-", "0"); the speed unchanged for any other key.
    static float SpeedAfterKey(std::string_view key, float speed);
    // The System page's lines for what the device tells and the device id the game uses; "未知"
    // stands for what the machine cannot tell.
    static std::vector<std::string> SystemLines(const marrow::DeviceInfo& info, const std::string& deviceId);
    // The Screen page's two lines: the display's density and the resolution, "未知" or no refresh
    // rate where the host cannot tell them (0).
    static std::vector<std::string> ScreenLines(int width, int height, float dpi, int refreshRate);
    // The name of a locale's language ("zh_CN" is "ChineseSimplified"); "Unknown" when none fits.
    static std::string LanguageName(std::string_view locale);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void HandleKeys();
    bool keysBlocked() const;
    void DrawTabs();
    void DrawInstruct();
    void DrawConsole();
    void DrawMemory();
    void DrawSystem();
    void DrawScreen();
    void DrawEnvironment();
    void Resize(glm::vec2 size);

    int logListener_ = 0;
    int guiPass_ = 0;
    bool placeWindow_ = true;  // the next drawing sets the window's rectangle (else dragging owns it)
};

}  // namespace Morvane
