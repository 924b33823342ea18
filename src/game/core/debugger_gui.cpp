// The console's window, drawn with Dear ImGui in the overlay's GUI pass. Sizes are in reference
// units (a 720x1280 screen), scaled by _guiScaleFactor.
#include <imgui.h>

#include <cstring>
#include <locale>
#include <thread>

#include "engine/debug_ui/debug_gui.h"
#include "engine/host/device.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"
#include "engine/scene/version.h"
#include "game/core/debugger.h"
#include "game/core/product.h"
#include "game/platform/app_info.h"

namespace Morvane {
namespace {

constexpr float kRowHeight = 30;         // buttons and tabs
constexpr float kLogListHeight = 165;    // the Console page's list
constexpr float kLogDetailHeight = 100;  // the selected entry
constexpr float kGoWidth = 120;
constexpr float kShrinkButtonWidth = 60;
const ImVec4 kWhite{1, 1, 1, 1};
const ImVec4 kGrey{0.5f, 0.5f, 0.5f, 1};
const ImVec4 kYellow{1, 0.92f, 0.016f, 1};
const ImVec4 kRed{1, 0, 0, 1};

ImVec4 ToIm(const glm::vec4& c) {
    return {c.x, c.y, c.z, c.w};
}

// Matches the level names that LogHandler writes; "Info" falls through to white.
ImVec4 LevelColour(const std::string& type) {
    if (type == "Warning") return kYellow;
    if (type == "Error" || type == "Fatal") return kRed;
    return kWhite;
}

}  // namespace

// Draws one frame of the window. The scale must be refreshed first, because the sizes below and in
// the page methods are multiplied by it.
void Debugger::OnGUI() {
    if (!_allowDebugging) return;
    UIResizing();
    const float s = _guiScaleFactor;
    // Dividing by kGuiScale leaves the screen height over 1280, so the font keeps its own size on
    // the reference screen while the widgets grow by the full scale.
    ImGui::GetIO().FontGlobalScale = s / kGuiScale;
    // Runs once per request. Setting the rectangle at each drawing would pull the window back
    // while it is being dragged.
    if (placeWindow_) {
        ImGui::SetNextWindowPos(ImVec2(_windowRect.x * s, _windowRect.y * s));
        ImGui::SetNextWindowSize(ImVec2(_windowRect.z * s, _windowRect.w * s));
        placeWindow_ = false;
    }
    // The size comes from Expand alone, so resizing by hand is off. NoSavedSettings keeps ImGui
    // from storing the window's place and restoring it over _windowRect.
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoResize |
                                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoScrollbar;
    if (ImGui::Begin("DEBUGGER###debugger", nullptr, flags)) {
        // Stores the dragged position in reference units, so that the next Expand places the
        // window where it was left. At a scale of 1.7, pixel 170 is stored as 100.
        const ImVec2 pos = ImGui::GetWindowPos();
        _windowRect.x = pos.x / s;
        _windowRect.y = pos.y / s;
        if (_expansion) {
            ExpansionGUIWindow(0);
        } else {
            ShrinkGUIWindow(0);
        }
    }
    // ImGui wants End after each Begin, even one that returned false.
    ImGui::End();
}

void Debugger::ShrinkGUIWindow(int /*windowId*/) {
    const float s = _guiScaleFactor;
    ImGui::PushStyleColor(ImGuiCol_Text, ToIm(_fpsColor));
    const std::string label = "FPS:" + std::to_string(_fps);
    if (ImGui::Button(label.c_str(), ImVec2(kShrinkButtonWidth * s, kRowHeight * s))) {
        // Takes effect at the next drawing; this one finishes at the old size.
        Expand(true);
    }
    ImGui::PopStyleColor();
}

// Draws two rows: the frame-rate button with three tabs, then the other three tabs. It runs before
// the page is chosen, so a clicked tab shows its page in the same drawing.
void Debugger::DrawTabs() {
    const float s = _guiScaleFactor;
    const float spacing = ImGui::GetStyle().ItemSpacing.x;
    // Four buttons have three gaps between them, and three buttons have two. With 304 pixels and a
    // spacing of 8, a quarter is 70 and a third is 96.
    const float quarter = (ImGui::GetContentRegionAvail().x - 3 * spacing) / 4;
    const float third = (ImGui::GetContentRegionAvail().x - 2 * spacing) / 3;
    ImGui::PushStyleColor(ImGuiCol_Text, ToIm(_fpsColor));
    const std::string label = "FPS:" + std::to_string(_fps);
    if (ImGui::Button(label.c_str(), ImVec2(quarter, kRowHeight * s))) {
        Expand(false);
    }
    ImGui::PopStyleColor();
    auto tab = [&](const char* name, DebugType type, float width, bool sameLine) {
        if (sameLine) ImGui::SameLine();
        // The colour is picked before the click is known, so a newly chosen tab turns white one
        // drawing later.
        ImGui::PushStyleColor(ImGuiCol_Text, _debugType == type ? kWhite : kGrey);
        if (ImGui::Button(name, ImVec2(width, kRowHeight * s))) _debugType = type;
        ImGui::PopStyleColor();
    };
    tab("Instruct", DebugType::Instruct, quarter, true);
    tab("Console", DebugType::Console, quarter, true);
    tab("Memory", DebugType::Memory, quarter, true);
    // Not placed on the same line, which starts the second row.
    tab("System", DebugType::System, third, false);
    tab("Screen", DebugType::Screen, third, true);
    tab("Environment", DebugType::Environment, third, true);
}

void Debugger::ExpansionGUIWindow(int /*windowId*/) {
    DrawTabs();
    ImGui::Separator();
    switch (_debugType) {
        case DebugType::Instruct:
            DrawInstruct();
            break;
        case DebugType::Console:
            DrawConsole();
            break;
        case DebugType::Memory:
            DrawMemory();
            break;
        case DebugType::System:
            DrawSystem();
            break;
        case DebugType::Screen:
            DrawScreen();
            break;
        case DebugType::Environment:
            DrawEnvironment();
            break;
        // No tab selects this page; the case keeps the switch complete and draws nothing.
        case DebugType::Quality:
            break;
    }
}

void Debugger::DrawInstruct() {
    const float s = _guiScaleFactor;
    if (ImGui::Button("gold 10000", ImVec2(-1, kRowHeight * s))) AddGold();
    // Lowers the plain text to line up with the framed input field beside it.
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted("level :");
    ImGui::SameLine();
    // Room for three digits and the terminator. The zero fill supplies the terminator, as strncpy
    // writes none when it copies three characters.
    char text[kLevelDigits + 1] = {};
    std::strncpy(text, mStr.c_str(), kLevelDigits);
    // Leaves exactly the width of the "go" button and one gap to the right of the field.
    ImGui::SetNextItemWidth(ImGui::GetContentRegionAvail().x - kGoWidth * s -
                            ImGui::GetStyle().ItemSpacing.x);
    // The buffer is rebuilt at each drawing, so an edit lasts only because it is copied to mStr.
    // This happens before the "go" button, which therefore loads the text just typed.
    if (ImGui::InputText("##level", text, sizeof text)) mStr = text;
    ImGui::SameLine();
    if (ImGui::Button("go", ImVec2(kGoWidth * s, kRowHeight * s))) GoToLevel();
    const float half = (ImGui::GetContentRegionAvail().x - ImGui::GetStyle().ItemSpacing.x) / 2;
    if (ImGui::Button("Challenge On", ImVec2(half, kRowHeight * s))) SetChallenges(1);
    ImGui::SameLine();
    if (ImGui::Button("Challenge Off", ImVec2(half, kRowHeight * s))) SetChallenges(0);
}

void Debugger::DrawConsole() {
    const float s = _guiScaleFactor;
    // Comes before the filters are built, so their labels show the cleared counts at once.
    if (ImGui::Button("Clear")) ClearLogs();
    // Points at the member flag so that the checkbox changes it directly; the count is only a copy
    // for the label.
    struct Filter {
        const char* name;
        bool* show;
        int count;
    };
    const Filter filters[] = {{"Info", &_showInfoLog, _infoLogCount},
                              {"Warning", &_showWarningLog, _warningLogCount},
                              {"Error", &_showErrorLog, _errorLogCount},
                              {"Fatal", &_showFatalLog, _fatalLogCount}};
    for (const Filter& f : filters) {
        ImGui::SameLine();
        ImGui::PushStyleColor(ImGuiCol_Text, *f.show ? kWhite : kGrey);
        const std::string label = std::string(f.name) + " [" + std::to_string(f.count) + "]##" + f.name;
        ImGui::Checkbox(label.c_str(), f.show);
        ImGui::PopStyleColor();
    }
    // Anything other than the first three names is treated as fatal, matching the four names that
    // LogHandler writes.
    auto shown = [this](const std::string& type) {
        if (type == "Info") return _showInfoLog;
        if (type == "Warning") return _showWarningLog;
        if (type == "Error") return _showErrorLog;
        return _showFatalLog;
    };
    ImGui::BeginChild("logs", ImVec2(0, kLogListHeight * s), true, ImGuiWindowFlags_HorizontalScrollbar);
    for (int i = 0; i < static_cast<int>(_logInformations.size()); ++i) {
        const LogData& entry = _logInformations[static_cast<std::size_t>(i)];
        // Hidden entries are skipped, not removed, so i stays the index in the full list and the
        // selection survives a change of filter.
        if (!shown(entry.type)) continue;
        bool on = i == _currentLogIndex;
        // The rows share one checkbox label, and the index keeps their ImGui ids apart.
        ImGui::PushID(i);
        // Works like a radio button: ticking a row moves the selection to it, while unticking the
        // selected row changes nothing.
        if (ImGui::Checkbox("##pick", &on) && on) _currentLogIndex = i;
        ImGui::PopID();
        ImGui::SameLine();
        const ImVec4 colour = LevelColour(entry.type);
        // The message is an argument and not the format, so a percent sign in a log line is
        // printed as it is.
        ImGui::TextColored(colour, "[%s] [%s] %s", entry.type.c_str(), entry.time.c_str(),
                           entry.message.c_str());
    }
    ImGui::EndChild();
    ImGui::BeginChild("detail", ImVec2(0, kLogDetailHeight * s), true);
    // Guards against -1, which means no selection, and against an index past the end of the list.
    if (_currentLogIndex >= 0 && _currentLogIndex < static_cast<int>(_logInformations.size())) {
        const LogData& entry = _logInformations[static_cast<std::size_t>(_currentLogIndex)];
        ImGui::TextWrapped("%s", (entry.message + "\r\n\r\n" + entry.stackTrace).c_str());
    }
    ImGui::EndChild();
}

void Debugger::DrawMemory() {
    const float s = _guiScaleFactor;
    ImGui::TextUnformatted("Memory Information");
    ImGui::BeginChild("memory", ImVec2(0, kRowHeight * s), true);
    ImGui::EndChild();
    if (ImGui::Button("卸载未使用的资源", ImVec2(-1, kRowHeight * s))) UnloadUnusedAssets();
    if (ImGui::Button("使用GC垃圾回收", ImVec2(-1, kRowHeight * s))) CollectGarbage();
}

void Debugger::DrawSystem() {
    ImGui::TextUnformatted("System Information");
    // Built again at each drawing, so the page shows what the device reports at that moment.
    const std::vector<std::string> lines = SystemLines(marrow::Device::Info(), Tools::AppInfo::deviceid);
    // A size of 0 by 0 fills the rest of the window, and longer content scrolls.
    ImGui::BeginChild("system", ImVec2(0, 0), true, ImGuiWindowFlags_HorizontalScrollbar);
    for (const std::string& line : lines) ImGui::TextUnformatted(line.c_str());
    // Must be read before EndChild, since ImGui reports the scroll of the window being filled.
    const ImVec2 scroll(ImGui::GetScrollX(), ImGui::GetScrollY());
    _scrollSystemView = {scroll.x, scroll.y};
    ImGui::EndChild();
}

void Debugger::DrawScreen() {
    const float s = _guiScaleFactor;
    ImGui::TextUnformatted("Screen Information");
    // Two rows high, for the two lines that ScreenLines returns.
    ImGui::BeginChild("screen", ImVec2(0, 2 * kRowHeight * s), true);
    for (const std::string& line : ScreenLines(marrow::Screen::width(), marrow::Screen::height(),
                                               marrow::DebugGui::dpi(), marrow::DebugGui::refreshRate())) {
        ImGui::TextUnformatted(line.c_str());
    }
    ImGui::EndChild();
    if (ImGui::Button("全屏", ImVec2(-1, kRowHeight * s))) marrow::DebugGui::RequestFullScreenToggle();
}

void Debugger::DrawEnvironment() {
    const float s = _guiScaleFactor;
    ImGui::TextUnformatted("Environment Information");
    ImGui::BeginChild("environment", ImVec2(0, 4 * kRowHeight * s), true);
    ImGui::Text("项目名称：%s", Product::kName);
    ImGui::Text("项目版本：%s", Product::kVersion);
    ImGui::Text("%s版本：%s", marrow::kEngineName, marrow::kEngineVersion);
    ImGui::Text("公司名称：%s", Product::kPublisher);
    ImGui::EndChild();
    if (ImGui::Button("退出程序", ImVec2(-1, kRowHeight * s))) marrow::Engine::Current().Quit();
}

}  // namespace Morvane
