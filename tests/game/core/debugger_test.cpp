/*
 * Checks the debug console's log capture, key handling, screenshot names, information pages,
 * memory collection and level entry. Tests that need a live console create it in an engine on a
 * fixed clock, step one frame so that it subscribes to the log, and then log, press keys or
 * broadcast events and read its fields. The text helpers are static and are tested without an
 * engine. Speed, logs and events go through engine-wide or static state, so the order of steps
 * within a test matters.
 */
#include "game/core/debugger.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core_fixture.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/ui_system.h"
#include "engine/debug_ui/debug_gui.h"
#include "engine/scene/object.h"
#include "game/core/game_event.h"
#include "game/core/messenger.h"
#include "game/data/record_mgr.h"
#include "game/puzzle/level_mgr.h"

namespace Morvane {
namespace {

// Builds consoles in the active scene and feeds them key presses; a test may make more than one,
// and each then reacts to the same logs and broadcasts.
class DebuggerTest : public testing::CoreFixture {
protected:
    // The scene owns the console, so the returned reference is good only while the engine lives.
    // The flag must be set before activation and the frame, because the choice to subscribe is
    // made from it then.
    Debugger& Make(bool allow) {
        marrow::Object& root = engine().activeScene().CreateObject("debugger");
        root.SetActive(false);  // fields first, as the scene sets them
        Debugger& d = root.Add<Debugger>();
        d._allowDebugging = allow;
        root.SetActive(true);
        engine().Step();  // first frame: the log subscription
        return d;
    }
    // The key is queued first and the frame run after it, so the console has already reacted when
    // this returns.
    void Press(const char* key) {
        engine().input().keysPressed.emplace_back(key);
        engine().Step();
    }
};

TEST_F(DebuggerTest, CapturesEachLevelWithItsNameAndLocalTime) {
    Debugger& d = Make(true);
    // Changed after the console exists, which shows that the time is read when each line is
    // logged. Hour 7, minute 5 and second 9 are padded to "07:05:09".
    clock.local = {2021, 10, 1, 7, 5, 9};
    marrow::Log::Write(marrow::LogLevel::Info, "i");
    marrow::LogWarning("w");
    marrow::LogError("e");
    marrow::Log::Write(marrow::LogLevel::Fatal, "f");
    ASSERT_EQ(d._logInformations.size(), 4u);
    const char* names[] = {"Info", "Warning", "Error", "Fatal"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(d._logInformations[i].type, names[i]);
        EXPECT_EQ(d._logInformations[i].time, "07:05:09");
    }
    EXPECT_EQ(d._logInformations[2].message, "e");
    EXPECT_EQ(d._infoLogCount + d._warningLogCount + d._errorLogCount + d._fatalLogCount, 4);
}

TEST_F(DebuggerTest, KeepsTheNewestFiftyButCountsAll) {
    Debugger& d = Make(true);
    for (int i = 1; i <= 51; ++i) marrow::LogInfo("line {}", i);
    ASSERT_EQ(d._logInformations.size(), 50u);
    EXPECT_EQ(d._logInformations.front().message, "line 2");
    EXPECT_EQ(d._logInformations.back().message, "line 51");
    EXPECT_EQ(d._infoLogCount, 51);
}

TEST_F(DebuggerTest, FpsColourFollowsTheWorstLevelUntilClear) {
    Debugger& d = Make(true);
    marrow::LogWarning("w");
    EXPECT_EQ(d._fpsColor, glm::vec4(1, 0.92f, 0.016f, 1));
    marrow::LogError("e");
    // A warning after an error must not turn the red back to yellow.
    marrow::LogWarning("w again");
    EXPECT_EQ(d._fpsColor, glm::vec4(1, 0, 0, 1));
    // A selected entry, to show that clearing drops the selection to -1 along with the entries it
    // pointed into.
    d._currentLogIndex = 1;
    d.ClearLogs();
    EXPECT_EQ(d._fpsColor, glm::vec4(1));
    EXPECT_TRUE(d._logInformations.empty());
    EXPECT_EQ(d._currentLogIndex, -1);
    EXPECT_EQ(d._warningLogCount + d._errorLogCount, 0);
}

TEST_F(DebuggerTest, SwitchShowsButNeverStartsCapture) {
    Debugger& d = Make(false);
    marrow::LogInfo("before");
    // The event flips the flag, so the window shows, but the console had its first frame with the
    // flag off and stays unsubscribed.
    Messenger::Broadcast(GameEvent::SWITCH_CHEAT);
    EXPECT_TRUE(d._allowDebugging);
    marrow::LogInfo("after");
    EXPECT_TRUE(d._logInformations.empty());
    EXPECT_FALSE(d.logSubscribed());

    // The first console is still in the scene with its flag now on, so the next broadcast turns
    // both off. Capture in the second goes on regardless, since hiding does not unsubscribe.
    Debugger& shown = Make(true);
    Messenger::Broadcast(GameEvent::SWITCH_CHEAT);  // both toggle
    EXPECT_FALSE(shown._allowDebugging);
    marrow::LogInfo("still captured");
    EXPECT_EQ(shown._logInformations.size(), 1u);
}

// "=" doubles the speed up to a limit of 4, so 3 gives 4 and not 6; "-" halves it, "0" returns it
// to 1, and other keys such as "x" leave it alone. Each row sets its own starting speed, so no row
// depends on the one before.
TEST_F(DebuggerTest, SpeedKeys) {
    Make(true);
    struct Case {
        const char* key;
        float before, after;
    } cases[] = {{"=", 1, 2},    {"=", 2, 4},        {"=", 4, 4},     {"=", 3, 4},
                 {"-", 1, 0.5f}, {"-", 0.5f, 0.25f}, {"0", 0.25f, 1}, {"x", 2, 2}};
    for (const Case& c : cases) {
        engine().SetTimeScale(c.before);
        Press(c.key);
        EXPECT_FLOAT_EQ(engine().timeScale(), c.after) << c.key << " from " << c.before;
    }
}

TEST_F(DebuggerTest, KeysAreTextWhileAnInputFieldHasFocus) {
    Make(true);
    marrow::Object& field = engine().activeScene().CreateObject("field");
    auto& input = field.Add<marrow::InputField>();
    // The field is both selected and activated, and the two are separate: the second half ends
    // editing without touching the selection.
    marrow::UiSystem::Get().Select(&field);
    input.ActivateInputField();
    Press("=");
    EXPECT_FLOAT_EQ(engine().timeScale(), 1);
    // Editing ended (return, or a press elsewhere): the field may stay selected, the keys act.
    input.DeactivateInputField();
    Press("=");
    EXPECT_FLOAT_EQ(engine().timeScale(), 2);
}

TEST_F(DebuggerTest, ScreenshotNameUsesDayMinuteTwelveHourClock) {
    // The parts are day, minute, hour, minute and second, so 14:07:09 on the 3rd gives
    // 03.07.02.07.09. The hour runs from 1 to 12, and half past midnight therefore reads 12, not
    // 00.
    EXPECT_EQ(Debugger::ScreenShotName({2021, 10, 3, 14, 7, 9}), "ScreenShot03.07.02.07.09.png");
    EXPECT_EQ(Debugger::ScreenShotName({2021, 10, 3, 0, 30, 0}), "ScreenShot03.30.12.30.00.png");
}

TEST_F(DebuggerTest, TheScreenshotKeyLogsTheWholePathFirst) {
    Make(true);
    RecordMgr::SetDataDirectory("/tmp/dunmarrow-data");
    // Drops whatever was logged during creation, so the front line is the first one the key press
    // causes.
    lines.clear();
    Press("s");
    // 2021-10-01 23:30:00 local; the name follows the folder with no separator.
    const std::string path = "/tmp/dunmarrow-dataScreenShot01.30.11.30.00.png";
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), path);
    // Taking the request also shows that the key asked for a picture under the very path it
    // logged.
    EXPECT_EQ(marrow::DebugGui::TakeScreenshotRequest(), path);
    // The directory is static and would otherwise carry over into later tests.
    RecordMgr::SetDataDirectory({});
}

// What the machine cannot tell reads "未知", never a number that looks measured.
TEST(DebuggerSystem, LinesShowTheDevicesFactsAndUnknownForTheRest) {
    marrow::DeviceInfo bare;  // no GL context, nothing read
    const std::vector<std::string> none = Debugger::SystemLines(bare, "");
    for (const char* line :
         {"显卡：未知", "显卡类型：未知", "API版本：未知", "显存：未知", "显卡标识：未知", "显卡供应商：未知",
          "显卡供应商标识码：未知", "设备标识：未知", "系统内存：未知"}) {
        EXPECT_NE(std::find(none.begin(), none.end(), line), none.end()) << line;
    }
    marrow::DeviceInfo info;
    info.processor = "Example CPU @ 3.00GHz";
    info.model = "Example Board";
    info.name = "desk";
    info.type = "Desktop";
    info.language = "zh_CN";
    info.memoryMegabytes = 16000;
    info.processorCount = 8;
    // Filled by position: the API type, vendor, renderer, version and then memory in megabytes, as
    // the expected lines below show.
    info.graphics = {"OpenGLES3", "Mesa", "llvmpipe (LLVM 15.0.6, 256 bits)", "OpenGL ES 3.2 Mesa 22.3.6",
                     2048};
    const std::vector<std::string> lines = Debugger::SystemLines(info, "62C8C01EDACF");
    for (const char* line :
         {"语言：ChineseSimplified", "系统内存：16000MB", "处理器：Example CPU @ 3.00GHz", "处理器数量：8",
          "显卡：llvmpipe (LLVM 15.0.6, 256 bits)", "显卡类型：OpenGLES3",
          "API版本：OpenGL ES 3.2 Mesa 22.3.6", "显存：2048MB", "显卡供应商：Mesa", "设备模式：Example Board",
          "设备名称：desk", "设备类型：Desktop", "设备标识：62C8C01EDACF"}) {
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    }
    // The console test picks lines out of this list by index, so the number and order of lines
    // matter beyond this test.
    EXPECT_EQ(lines.size(), 16u);
}

TEST(DebuggerSystem, ScreenLinesSayUnknownForWhatTheHostCannotTell) {
    // Zero stands for unknown in both values, but they read differently: the DPI line says so,
    // while the refresh rate is simply left off.
    EXPECT_EQ(Debugger::ScreenLines(720, 1280, 0, 0),
              (std::vector<std::string>{"DPI：未知", "分辨率：720 x 1280"}));
    // The density is shown as a whole number, so 401.4 becomes 401.
    EXPECT_EQ(Debugger::ScreenLines(1080, 2340, 401.4f, 60),
              (std::vector<std::string>{"DPI：401", "分辨率：1080 x 2340 @ 60Hz"}));
}

// For Chinese the region decides between the two scripts, and a bare "zh" counts as simplified. An
// empty or unlisted locale gives "Unknown".
TEST(DebuggerSystem, LanguageNames) {
    struct Case {
        const char* locale;
        const char* name;
    } cases[] = {{"zh_CN", "ChineseSimplified"},
                 {"zh_TW", "ChineseTraditional"},
                 {"zh", "ChineseSimplified"},
                 {"en_US", "English"},
                 {"ja", "Japanese"},
                 {"", "Unknown"},
                 {"xx_YY", "Unknown"}};
    for (const Case& c : cases) EXPECT_EQ(Debugger::LanguageName(c.locale), c.name) << c.locale;
}

namespace {
// Resident memory of the process, in bytes.
long ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    // The first two fields are the total and resident sizes in pages; only the second is used. If
    // the file cannot be read, both stay 0.
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}
}  // namespace

// "使用GC垃圾回收" gives the memory that the game has freed back to the system: here 64 MB of small
// blocks freed below one that stays, which the C library would otherwise keep.
TEST_F(DebuggerTest, CollectingGivesFreedMemoryBack) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator keeps freed memory its own way";
#else
    Debugger& d = Make(true);
    // 4096 bytes times 16384 blocks is 64 MiB.
    constexpr std::size_t kBlock = 4096, kBlocks = 16384;
    std::vector<std::unique_ptr<char[]>> blocks(kBlocks);
    for (auto& block : blocks) {
        block = std::make_unique<char[]>(kBlock);
        // Writing to each block makes its pages resident; untouched memory might not show up in
        // the measurement.
        std::memset(block.get(), 1, kBlock);
    }
    auto last = std::make_unique<char[]>(kBlock);  // holds the heap's end in place
    blocks.clear();
    // Measured after the blocks are freed, so any drop from here on comes from the collection and
    // not from clear().
    const long freed = ResidentBytes();
    d.CollectGarbage();
    // Asks for a fall of more than half, 32 MiB, which leaves room for pages that the allocator
    // keeps and for other memory use.
    EXPECT_LT(ResidentBytes(), freed - static_cast<long>(kBlock * kBlocks / 2));
#endif
}

// Numbers are brought into 1 to 500, so "999" gives 500 and "-4" gives 1. Text that is not wholly
// a number, such as "1a" or an empty string, gives no level at all.
TEST_F(DebuggerTest, LevelTextIsClampedOrRefused) {
    struct Case {
        const char* text;
        std::optional<int> level;
    } cases[] = {{"999", 500},         {"7", 7},          {"0", 1}, {"-4", 1}, {"ab", std::nullopt},
                 {"1a", std::nullopt}, {"", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(Debugger::LevelFromText(c.text), c.level) << c.text;
}

// "go" loads in the level manager's current mode; the game's configs let the manager wake.
class DebuggerGoTest : public DebuggerTest {
protected:
    // Set in the constructor because the base SetUp hands the folders to the engine.
    DebuggerGoTest() { assetFolders = {DUNMARROW_ASSETS}; }
};

TEST_F(DebuggerGoTest, GoBroadcastsTheClampedLevelInTheCurrentMode) {
    Debugger& d = Make(true);
    // A mode other than 0, so the pair caught below shows that the mode comes from the manager.
    LevelMgr::Instance()->levelMode = 1;
    struct Catcher {
        std::vector<std::pair<int, int>> loads;
        void Load(int level, int mode) { loads.emplace_back(level, mode); }
    } catcher;
    Messenger::AddListener(GameEvent::LOAD_LEVEL, Bind(&catcher, &Catcher::Load));
    d.mStr = "999";
    d.GoToLevel();
    // Refused text must broadcast nothing, which is why a single load is expected after two calls.
    d.mStr = "x1";
    d.GoToLevel();
    // Binding the same object and method again identifies the listener to remove; it must go
    // before the local catcher does.
    Messenger::RemoveListener(GameEvent::LOAD_LEVEL, Bind(&catcher, &Catcher::Load));
    EXPECT_EQ(catcher.loads, (std::vector<std::pair<int, int>>{{500, 1}}));
}

}  // namespace
}  // namespace Morvane
