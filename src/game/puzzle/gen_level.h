// The level editor page: opens in place of the battle page for every level scene when the game
// config's GAME_EDITOR_MODE is on. It drives the board's editor operations through the event bus
// (generate a scramble, replay the stored moves, undo the last logged move, take the solved layout),
// jumps to any normal or challenge level, and edits the level's limits, rope colours and rope kind.
//
// The board shows its rope layout and move log here through the UI messages "OnLogStepReset" and
// "OnLogStep". Editing changes the running level only: nothing is written back to the level assets.
#pragma once

#include <string>
#include <vector>

#include "engine/canvas/button.h"
#include "engine/canvas/dropdown.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/label.h"
#include "engine/canvas/toggle.h"
#include "game/ui/ui_base_page.h"

namespace Morvane {
class AudioMgr;
class UIMgr;
class GameConfigMgr;
}  // namespace Morvane

namespace Morvane::UI {

class GenLevel : public UIBasePage {
public:
    static constexpr std::string_view kTypeName = "Morvane.UI.GenLevel";
    static void Describe(marrow::Describer<GenLevel>& d);

    static constexpr int kModeNormal = 0;
    static constexpr int kModeChallenge = 1;
    static constexpr int kMinRopeCount = 2;  // option 0 of the rope-count dropdown
    static constexpr int kColours = 4;       // rope colours, offered as "1" to "4"

    // Taken when the page wakes; only the game config manager is read.
    AudioMgr* _audioMgr = nullptr;
    UIMgr* _uimgr = nullptr;
    GameConfigMgr* _gameConfigMgr = nullptr;

    // Found by their own names among the page's children when the template leaves them empty.
    marrow::Ref<marrow::Button> btnReset, btnSave, btnDo, btnUnDo, btnJump, btnResetRope, btnGenAuto,
        btnSetStartEnd;
    // Always found by name among the children.
    marrow::Ref<marrow::Label> textInit, textStep, textStepTotal, textTitle;
    marrow::Ref<marrow::Dropdown> dropdownRope;  // rope counts from kMinRopeCount; option texts are numbers
    marrow::Ref<marrow::Dropdown> dropdownLevel;
    marrow::Ref<marrow::Dropdown> dropdownMode;  // kModeNormal, kModeChallenge
    marrow::Ref<marrow::Dropdown> DropdownABTest;
    marrow::Ref<marrow::InputField> inputLevel, inputStep, inputMaxStep, inputMaxTime, inputCost, inputReward,
        inputField3StarLeftStep;
    marrow::Ref<marrow::Object> paneChallenge;  // the child "paneChallenge"
    marrow::Ref<marrow::Object> paneNormal;
    marrow::Ref<marrow::Toggle> toggleRopeAttrib;             // on: the long-rope group
    std::vector<marrow::Ref<marrow::Dropdown>> dropdownMats;  // one per rope: its colour
    // The sheet of level settings over the board, and its open and close buttons; found by name.
    marrow::Ref<marrow::Object> paneSettings;
    marrow::Ref<marrow::Button> btnSettings, btnSettingsClose;

    void OnOpen() override;
    void InitUI();
    void AddEvent();
    void UpdateState();

    // UI messages from the board.
    void OnLogStep(std::string text);
    void OnLogStepReset(std::string text);

    void OnResetClicked();
    void OnSaveClicked();
    void OnDoClicked();
    void OnUnDoClicked();
    void OnJumpClicked();
    void OnResetRopeClicked();
    void OnGenAutoClicked();
    void OnSetStartEndClicked();
    void OnInputLevelChange(const std::string& text);
    void OnDropBoxLevelChange(int index);
    void OnDropBoxModeChange(int index);
    void OnDropBoxABTestChange(int index);
    void OnDropBoxMatChange(int btnId, int index);
    void OnRopeAttribChange(bool isOn);
    void ShowSettings(bool show);

protected:
    void Awake() override;
};

}  // namespace Morvane::UI
