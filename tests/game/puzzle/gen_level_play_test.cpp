// The level editor page driven by touches through the playtest driver: the game config switched to
// editor mode and level 1 replaced by a small level of known moves, both through --assets.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/core/audio_mgr.h"
#include "game/data/black_board.h"
#include "game/puzzle/gen_level.h"
#include "game/ui/ui_mgr.h"
#include "tools/playtest/driver.h"

namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

// Four untied ropes (posts 1-4 on pegs 1-4 of the five shown, from 0) and two stored moves that
// tie them: peg 4 to 0, then peg 2 to 4.
constexpr const char* kLevel = R"({
  "sceneId": "level1", "starts": [1, 2, 3, 4], "ends": [2, 3, 4, 5], "materialIndexs": [1, 2, 3, 4],
  "stepsFrom": [4, 2], "stepsTo": [0, 4], "isBlueprintsReady": false,
  "maxStep": 6, "maxStarLeftStep": 2, "ropeAttribGroup": 0
})";
constexpr int kStored = 2;
// A timed challenge on the same board.
constexpr const char* kChallenge = R"({
  "sceneId": "level1", "starts": [1, 2], "ends": [2, 3], "materialIndexs": [1, 2], "LevelMode": 1,
  "isBlueprintsReady": false, "maxStep": 0, "maxTime": 60, "cost": 90, "reward": 225
})";
// Start post on each peg after the two stored moves (0 for an empty peg).
const std::vector<int> kReplayed = {4, 1, 0, 3, 2};

class EditorAssets {
public:
    EditorAssets() {
        dir = fs::temp_directory_path() / fmt::format("dunmarrow-editor-{}", ::getpid());
        fs::create_directories(dir / "configs");
        fs::create_directories(dir / "Levels");
        fs::create_directories(dir / "LevelsChallenge");
        std::ifstream in(fs::path(DUNMARROW_ASSETS) / "configs/game_config.json");
        Json config = Json::parse(in);
        config["GAME_EDITOR_MODE"] = true;
        if (!config["LEVEL_LIST"].is_array() || config["LEVEL_LIST"].empty())
            config["LEVEL_LIST"] = Json::array({""});
        config["LEVEL_LIST"][0] = "editor_test_level";
        if (!config["LEVEL_LIST_CHALLENGE"].is_array() || config["LEVEL_LIST_CHALLENGE"].empty())
            config["LEVEL_LIST_CHALLENGE"] = Json::array({""});
        config["LEVEL_LIST_CHALLENGE"][0] = "editor_test_challenge";
        levelCount = config["LEVEL_COUNT"].get<int>();
        std::ofstream(dir / "configs/game_config.json") << config.dump(1);
        std::ofstream(dir / "Levels/editor_test_level.json") << kLevel;
        std::ofstream(dir / "LevelsChallenge/editor_test_challenge.json") << kChallenge;
    }
    ~EditorAssets() {
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
    fs::path dir;
    int levelCount = 0;
};

struct Editor {
    explicit Editor(const EditorAssets& assets) : driver(Options(assets)) {
        Do("wait 4");
    }  // past the splash
    static dunmarrow::playtest::Options Options(const EditorAssets& assets) {
        dunmarrow::playtest::Options o;
        o.assets = {assets.dir};
        return o;
    }
    Json Do(const std::string& line) {
        Json reply = Json::parse(driver.Execute(line));
        EXPECT_TRUE(reply["ok"].get<bool>()) << line << ": " << reply.dump();
        return reply;
    }
    // Replaces a field's text as a finger would: tap, erase, type, confirm.
    void Enter(const std::string& field, const std::string& text, int erase = 6) {
        Do(fmt::format("tap {}", field));
        for (int i = 0; i < erase; ++i) Do("key backspace");
        if (!text.empty()) Do(fmt::format("type {}", text));
        Do("key return");
    }
    Morvane::UI::GenLevel& Page() {
        auto* page = dynamic_cast<Morvane::UI::GenLevel*>(
            Morvane::UIMgr::Instance()->Pages.at(Morvane::UIPageId::GenLevel).get());
        EXPECT_NE(page, nullptr);
        return *page;
    }
    std::vector<int> Pegs() {
        std::vector<int> posts;
        const Json state = Do("state");
        for (const Json& peg : state["pegs"])
            posts.push_back(peg["post"].is_null() ? 0 : peg["post"].get<int>());
        posts.resize(kReplayed.size());
        return posts;
    }
    // Presses the listed control whose path ends with suffix, for names that hold blanks.
    void TapListed(const std::string& suffix) {
        const Json state = Do("state");
        for (const Json& control : state["controls"]) {
            const std::string path = control["path"];
            if (!path.ends_with(suffix)) continue;
            Do(fmt::format("press {} {}", control["screen"][0].get<int>(), control["screen"][1].get<int>()));
            Do("release");
            return;
        }
        ADD_FAILURE() << "no control ends with " << suffix;
    }
    std::string Counter() { return Page().textStepTotal->text; }
    dunmarrow::playtest::Driver driver;
};

TEST(EditorPage, OpensInPlaceOfTheBattlePageAndShowsTheLayout) {
    EditorAssets assets;
    Editor editor(assets);
    const Json state = editor.Do("state");
    EXPECT_EQ(state["pages"], Json::array({"GenLevel"}));
    EXPECT_EQ(state["battle"], "Playing");
    Morvane::UI::GenLevel& page = editor.Page();
    EXPECT_EQ(page.textInit->text, "c1-p2<br>c2-p3<br>c3-p4<br>c4-p5");
    EXPECT_EQ(page.textTitle->text, "0-level1");
    EXPECT_EQ(page.textStep->text, "p5->p1<br>p3->p5<br>");  // the log starts with the stored moves
    EXPECT_EQ(editor.Counter(), "x2");
    EXPECT_EQ(page.inputStep->text(), "2");  // the number of stored moves
    EXPECT_EQ(page.inputMaxStep->text(), "6");
    EXPECT_EQ(page.dropdownRope->value(), 2);  // four ropes
    EXPECT_EQ(page.dropdownLevel->options.size(), static_cast<std::size_t>(assets.levelCount));
    EXPECT_FALSE(page.DropdownABTest->interactable);
}

// The generator makes at least the minimum of moves (clamped to 1) and stops when no rope is free;
// undo then takes the last logged move back.
TEST(EditorPage, GeneratesUntilNoRopeIsFreeAndUndoes) {
    EditorAssets assets;
    struct Case {
        const char* typed;
        int atLeast;
    };
    for (const Case c : {Case{"0", 1}, Case{"4", 4}}) {
        Editor editor(assets);
        editor.Enter("inputStep", c.typed);
        editor.Do("tap btnGenAuto");
        for (int i = 0; i < 60 && Morvane::BlackBoard::IsGenLevel; ++i) editor.Do("wait 1");
        ASSERT_FALSE(Morvane::BlackBoard::IsGenLevel) << c.typed;
        editor.Do("wait 0.5");
        const std::string counter = editor.Counter();
        const int moves = std::stoi(counter.substr(1));
        EXPECT_GE(moves, kStored + c.atLeast) << c.typed;  // appended to the stored moves
        const std::vector<int> before = editor.Pegs();
        int held = 0;
        for (int post : before) held += post != 0 ? 1 : 0;
        EXPECT_EQ(held, 4) << c.typed;

        editor.Do("tap btnUnDo");
        editor.Do("wait 1.5");
        EXPECT_EQ(editor.Counter(), fmt::format("x{}", moves - 1)) << c.typed;
        EXPECT_NE(editor.Pegs(), before) << c.typed;
    }
}

// A replay plays the stored moves in order; one cut short by a rebuild leaves nothing behind
// for the next.
TEST(EditorPage, ReplaysTheStoredMovesAndDropsWhatACutReplayLeft) {
    EditorAssets assets;
    for (const bool cut : {false, true}) {
        Editor editor(assets);
        if (cut) {
            editor.Do("tap btnDo");
            editor.Do("wait 1.3");     // the first move is in the air
            editor.Do("tap btnJump");  // the same level again: the board is rebuilt
            editor.Do("wait 1");
            EXPECT_FALSE(Morvane::BlackBoard::IsAutoLevel);
        }
        editor.Do("tap btnDo");
        for (int i = 0; i < 20 && Morvane::BlackBoard::IsAutoLevel; ++i) editor.Do("wait 0.5");
        EXPECT_FALSE(Morvane::BlackBoard::IsAutoLevel) << cut;
        editor.Do("wait 1");
        EXPECT_EQ(editor.Pegs(), kReplayed) << cut;
        EXPECT_EQ(editor.Counter(), "x2") << cut;  // the stored moves; replayed ones are not logged
    }
}

TEST(EditorPage, LevelFieldJumpAndMode) {
    EditorAssets assets;
    Editor editor(assets);
    Morvane::UI::GenLevel& page = editor.Page();
    struct Case {
        const char* typed;
        int erase;  // backspaces first; every number left on the way selects its level
        std::string shown;
    };
    const std::string last = std::to_string(assets.levelCount);
    const Case cases[] = {
        {"2", 6, "2"},
        {"9999", 6, last},  // beyond the count: the last level
        {"x", 0, last},     // "<last>x" is not a number: the selected level comes back
        {"", 6, "1"},       // "15", "1", then empty: refilled with level 1 when editing ends
    };
    for (const Case& c : cases) {
        editor.Enter("inputLevel", c.typed, c.erase);
        EXPECT_EQ(page.inputLevel->text(), c.shown) << c.typed;
        EXPECT_EQ(page.dropdownLevel->value() + 1, std::stoi(c.shown)) << c.typed;
    }
    editor.Enter("inputLevel", "2");
    Json state = editor.Do("state");
    EXPECT_EQ(state["level"], 1);  // typing loads nothing
    editor.Do("tap btnJump");
    editor.Do("wait 1.5");
    state = editor.Do("state");
    EXPECT_EQ(state["level"], 2);
    EXPECT_EQ(state["pages"], Json::array({"GenLevel"}));
    EXPECT_EQ(page.textTitle->text, "0-level2");

    page.dropdownMode->SetValue(0);  // the mode in force: nothing loads
    editor.Do("wait 1");
    EXPECT_EQ(editor.Do("state")["level"], 2);
    editor.Do("tap dropdownMode");
    editor.TapListed(page.dropdownMode->options[1].text);  // the list's row, named with a blank
    editor.Do("wait 1.5");
    state = editor.Do("state");
    EXPECT_EQ(state["mode"], 1);
    EXPECT_EQ(state["level"], 1);
    EXPECT_TRUE(page.paneChallenge->activeSelf());
    EXPECT_FALSE(page.paneNormal->activeSelf());
    EXPECT_EQ(page.textTitle->text, "1-level1");
    EXPECT_EQ(page.inputMaxTime->text(), "60");
    EXPECT_EQ(page.inputReward->text(), "225");
    EXPECT_EQ(page.dropdownRope->value(), 0);  // two ropes
}

// Save writes the fields in order and stops at the first that is not a whole number.
TEST(EditorPage, SaveStopsAtAFieldThatIsNotANumber) {
    EditorAssets assets;
    struct Case {
        const char* maxStep;
        const char* starLeft;
        int wantMaxStep, wantStarLeft;
    };
    const Case cases[] = {
        {"9", "3", 9, 3},
        {"8", "z", 8, 2},  // written up to the bad field
        {"q", "1", 6, 2},  // the first field is bad: nothing is written
    };
    for (const Case& c : cases) {
        Editor editor(assets);
        editor.Do("tap btnSettings");
        editor.Enter("inputMaxStep", c.maxStep);
        editor.Enter("inputField3StarLeftStep", c.starLeft);
        editor.Do("tap btnSave");
        const Json state = editor.Do("state");
        EXPECT_EQ(state["maxStep"], c.wantMaxStep) << c.maxStep << " " << c.starLeft;
        EXPECT_EQ(state["maxStarLeftStep"], c.wantStarLeft) << c.maxStep << " " << c.starLeft;
        editor.Do("tap btnSettingsClose");
        EXPECT_FALSE(editor.Page().paneSettings->activeSelf());
    }
}

// The editor is a tool: none of its controls sounds.
TEST(EditorPage, ItsControlsPlayNoSound) {
    EditorAssets assets;
    Editor editor(assets);
    const marrow::AudioSource& sounds = *Morvane::AudioMgr::Instance()->m_soundSource;
    for (const char* control : {"btnSettings", "btnReset", "btnSave", "btnSettingsClose"}) {
        editor.Do(fmt::format("tap {}", control));
        EXPECT_FALSE(sounds.isPlaying()) << control;
    }
}

}  // namespace
