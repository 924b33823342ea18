/*
 * Connects the level editor's controls to the board through messages, and shows the current
 * level's stored values in them. Awake finds the controls and adds their listeners; OnOpen then
 * starts the level, sets the panes for its mode and lets UpdateState fill the fields. Clicks
 * mostly broadcast a GameEvent and leave the work to its listeners, while values to be saved
 * travel through BlackBoard. The board's layout and move log come back as UI messages to
 * OnLogStepReset and OnLogStep. Levels, ropes and colours are shown from 1, but dropdown values
 * count from 0, so many handlers add or take away one.
 */
#include "game/puzzle/gen_level.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <type_traits>

#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "game/core/audio_mgr.h"
#include "game/core/game_event.h"
#include "game/core/messenger.h"
#include "game/data/black_board.h"
#include "game/data/game_config_mgr.h"
#include "game/data/level_data.h"
#include "game/puzzle/editor_rules.h"
#include "game/puzzle/level_mgr.h"
#include "game/ui/loc_text.h"
#include "game/ui/ui_event.h"
#include "game/ui/ui_mgr.h"

namespace Morvane::UI {
namespace {

// The first object named name below root, depth first.
marrow::Object* FindByName(marrow::Object& root, std::string_view name) {
    // The root's own name is not tested. A child's whole subtree is searched before its next
    // sibling, so among objects of the same name the first in that order is returned.
    for (const auto& child : root.children()) {
        if (child->name() == name) return child.get();
        if (marrow::Object* found = FindByName(*child, name)) return found;
    }
    return nullptr;
}

template <class T>
void FillFromChild(marrow::Object& root, marrow::Ref<T>& ref, std::string_view name, bool always) {
    // A reference that is already set wins unless always is given. With always, a missing child
    // sets the reference to null, which the users of these controls check for.
    if (ref && !always) return;
    marrow::Object* child = FindByName(root, name);
    ref = child != nullptr ? child->Get<T>() : nullptr;
}

std::vector<marrow::DropdownOption> NumberOptions(int first, int last) {
    std::vector<marrow::DropdownOption> options;
    // Both ends are included, and a last below first gives an empty list. With first 1, option
    // index 4 reads "5".
    for (int n = first; n <= last; ++n) options.push_back({std::to_string(n)});
    return options;
}

const LevelMgr* Level() {
    return LevelMgr::Instance();
}

int LevelModeNow() {
    const LevelMgr* level = Level();
    // Without a level manager the page behaves as in normal mode.
    return level != nullptr ? level->levelMode : GenLevel::kModeNormal;
}

// A field's whole number, or none with an error naming the field.
std::optional<int> FieldNumber(const marrow::Ref<marrow::InputField>& field, std::string_view name) {
    // A missing field reads as empty text, so it too ends in the error and no value.
    const std::string text = field ? field->text() : std::string();
    std::optional<int> value = ParseWholeNumber(text);
    if (!value) marrow::LogError("GenLevel: {} \"{}\" is not a whole number", name, text);
    return value;
}

}  // namespace

void GenLevel::Describe(marrow::Describer<GenLevel>& d) {
    // The names given here tie stored fields to members, and the two messages at the end tie the
    // board's log events to their handlers.
    d.Field("btnReset", &GenLevel::btnReset)
        .Field("btnSave", &GenLevel::btnSave)
        .Field("btnDo", &GenLevel::btnDo)
        .Field("btnUnDo", &GenLevel::btnUnDo)
        .Field("btnJump", &GenLevel::btnJump)
        .Field("btnResetRope", &GenLevel::btnResetRope)
        .Field("btnGenAuto", &GenLevel::btnGenAuto)
        .Field("btnSetStartEnd", &GenLevel::btnSetStartEnd)
        .Field("dropdownRope", &GenLevel::dropdownRope)
        .Field("dropdownLevel", &GenLevel::dropdownLevel)
        .Field("dropdownMode", &GenLevel::dropdownMode)
        .Field("DropdownABTest", &GenLevel::DropdownABTest)
        .Field("inputLevel", &GenLevel::inputLevel)
        .Field("inputStep", &GenLevel::inputStep)
        .Field("inputMaxStep", &GenLevel::inputMaxStep)
        .Field("inputMaxTime", &GenLevel::inputMaxTime)
        .Field("inputCost", &GenLevel::inputCost)
        .Field("inputReward", &GenLevel::inputReward)
        .Field("inputField3StarLeftStep", &GenLevel::inputField3StarLeftStep)
        .Field("paneNormal", &GenLevel::paneNormal)
        .Field("toggleRopeAttrib", &GenLevel::toggleRopeAttrib)
        .Field("dropdownMats", &GenLevel::dropdownMats)
        .Message(UIEvent::ON_LOG_STEP, &GenLevel::OnLogStep)
        .Message(UIEvent::ON_LOG_STEP_RESET, &GenLevel::OnLogStepReset);
}

void GenLevel::Awake() {
    // These three managers are looked up once and may be null, so later uses of _gameConfigMgr
    // test it. The level manager is not kept but asked for at each use through Level().
    _audioMgr = AudioMgr::Instance();
    _uimgr = UIMgr::Instance();
    _gameConfigMgr = GameConfigMgr::Instance();
    // The controls must be found before AddEvent, which skips those that are still null and would
    // leave them without a listener.
    InitUI();
    AddEvent();
}

void GenLevel::InitUI() {
    marrow::Object& root = object();
    FillFromChild(root, btnReset, "btnReset", false);
    FillFromChild(root, btnSave, "btnSave", false);
    FillFromChild(root, btnDo, "btnDo", false);
    FillFromChild(root, btnUnDo, "btnUnDo", false);
    FillFromChild(root, btnJump, "btnJump", false);
    FillFromChild(root, btnResetRope, "btnResetRope", false);
    FillFromChild(root, btnGenAuto, "btnGenAuto", false);
    FillFromChild(root, btnSetStartEnd, "btnSetStartEnd", false);
    FillFromChild(root, textInit, "textInit", true);
    FillFromChild(root, textStep, "textStep", true);
    FillFromChild(root, textStepTotal, "textStepTotal", true);
    FillFromChild(root, textTitle, "textTitle", true);
    // This pane is looked up by name in any case, whereas paneSettings keeps a reference it
    // already has. paneNormal is not searched for, so it has to be set from outside.
    paneChallenge = FindByName(root, "paneChallenge");
    if (!paneSettings) paneSettings = FindByName(root, "paneSettings");
    FillFromChild(root, btnSettings, "btnSettings", false);
    FillFromChild(root, btnSettingsClose, "btnSettingsClose", false);
    if (dropdownMode) {
        // The option's index is used as the level mode itself, both in OnOpen and in
        // OnDropBoxModeChange, so the order here must follow the mode numbers.
        dropdownMode->options = {{LocText::idt_editor_text_mode1()}, {LocText::idt_challenage_challenage()}};
        dropdownMode->RefreshShownValue();
    }
    if (DropdownABTest) {
        // Here too the index is the stored value: "C" stands for GAME_ABTEST_MODE 3.
        DropdownABTest->options = {{"0"}, {"A"}, {"B"}, {"C"}, {"D"}};
        DropdownABTest->RefreshShownValue();
    }
}

void GenLevel::AddEvent() {
    // A tool page: its controls play no sounds, unlike the player's pages.
    const auto click = [this](const marrow::Ref<marrow::Button>& button, void (GenLevel::*handler)()) {
        // A page laid out without one of the buttons still works; that button is passed over.
        if (!button) return;
        button->onClick.AddListener([this, handler] { (this->*handler)(); });
    };
    click(btnReset, &GenLevel::OnResetClicked);
    click(btnSave, &GenLevel::OnSaveClicked);
    click(btnDo, &GenLevel::OnDoClicked);
    click(btnUnDo, &GenLevel::OnUnDoClicked);
    click(btnJump, &GenLevel::OnJumpClicked);
    click(btnResetRope, &GenLevel::OnResetRopeClicked);
    click(btnGenAuto, &GenLevel::OnGenAutoClicked);
    click(btnSetStartEnd, &GenLevel::OnSetStartEndClicked);
    if (inputLevel) {
        // The same handler serves typing and the end of editing. The second call is what refills a
        // field that was left empty, since the first lets an empty focused field be.
        inputLevel->onValueChanged.AddListener([this](const std::string& text) { OnInputLevelChange(text); });
        inputLevel->onEndEdit.AddListener([this](const std::string& text) { OnInputLevelChange(text); });
    }
    if (dropdownLevel) dropdownLevel->onValueChanged.AddListener([this](int i) { OnDropBoxLevelChange(i); });
    if (dropdownMode) dropdownMode->onValueChanged.AddListener([this](int i) { OnDropBoxModeChange(i); });
    if (DropdownABTest)
        DropdownABTest->onValueChanged.AddListener([this](int i) { OnDropBoxABTestChange(i); });
    // Empty entries are skipped but still counted, so a dropdown's place in the list stays the
    // number of its rope.
    for (std::size_t k = 0; k < dropdownMats.size(); ++k) {
        if (!dropdownMats[k]) continue;
        // Each colour dropdown knows its rope.
        dropdownMats[k]->onValueChanged.AddListener(
            [this, btnId = static_cast<int>(k)](int index) { OnDropBoxMatChange(btnId, index); });
    }
    if (toggleRopeAttrib)
        toggleRopeAttrib->onValueChanged.AddListener([this](bool on) { OnRopeAttribChange(on); });
    if (btnSettings) btnSettings->onClick.AddListener([this] { ShowSettings(true); });
    if (btnSettingsClose) btnSettingsClose->onClick.AddListener([this] { ShowSettings(false); });
}

void GenLevel::ShowSettings(bool show) {
    if (paneSettings) paneSettings->SetActive(show);
}

void GenLevel::OnOpen() {
    // The level is started before anything is read, so the mode and the fields below are taken
    // after the listeners of this message have run.
    Messenger::Broadcast(GameEvent::START_LEVEL);
    const int mode = LevelModeNow();
    // OnDropBoxModeChange ignores the mode that is already current, so showing it here does not
    // load a level.
    if (dropdownMode) dropdownMode->SetValue(mode);
    if (DropdownABTest) {
        if (_gameConfigMgr != nullptr) DropdownABTest->SetValue(_gameConfigMgr->config.GAME_ABTEST_MODE);
        DropdownABTest->interactable = false;  // shows the level pack; takes no input
    }
    if (paneChallenge) paneChallenge->SetActive(mode == kModeChallenge);
    if (paneNormal) paneNormal->SetActive(mode == kModeNormal);
    ShowSettings(false);
    UpdateState();
}

void GenLevel::UpdateState() {
    const LevelMgr* level = Level();
    // Without the configuration or a level manager there is nothing to show, and the controls keep
    // their contents.
    if (_gameConfigMgr == nullptr || level == nullptr) return;
    const GameConfig& config = _gameConfigMgr->config;
    // Each mode has its own number of levels, which sets the length of the level list.
    const int count = level->levelMode == kModeChallenge ? config.LEVEL_COUNT_CHALLENGE : config.LEVEL_COUNT;
    if (dropdownLevel) {
        // The options come before the value, because the value is an index into them. Level 7 is
        // option 6.
        dropdownLevel->options = NumberOptions(1, count);
        dropdownLevel->SetValue(level->levelIndex - 1);
        // The text is taken back from the dropdown, so both show the same level.
        if (inputLevel) inputLevel->SetText(std::to_string(dropdownLevel->value() + 1));
    }
    const LevelData* data = _gameConfigMgr->GetLevelData(level->levelIndex, level->levelMode);
    // For a level without data the level list is already up to date, but the fields below keep
    // their old contents.
    if (data == nullptr) return;
    // The first option stands for kMinRopeCount ropes, so the list in the scene must start at that
    // number and rise by one.
    if (dropdownRope) dropdownRope->SetValue(data->GetRopeCount() - kMinRopeCount);
    const auto stored = data->GetSteps();
    // The number of stored moves is offered as the step count for OnGenAutoClicked; a level with
    // no stored moves offers 1.
    if (inputStep) inputStep->SetText(stored.empty() ? "1" : std::to_string(stored.size()));
    if (inputMaxStep) inputMaxStep->SetText(std::to_string(data->maxStep));
    if (inputMaxTime) inputMaxTime->SetText(fmt::format("{}", data->maxTime));
    if (inputCost) inputCost->SetText(std::to_string(data->cost));
    if (inputReward) inputReward->SetText(std::to_string(data->reward));
    if (inputField3StarLeftStep) inputField3StarLeftStep->SetText(std::to_string(data->maxStarLeftStep));
    if (textTitle) textTitle->SetText(fmt::format("{}-level{}", data->LevelMode, level->levelIndex));
    // The colour lists are all filled first, so that the values set in the next loop have options
    // to point to.
    for (const auto& mat : dropdownMats) {
        if (!mat) continue;
        mat->options = NumberOptions(1, kColours);
        mat->RefreshShownValue();
    }
    const std::vector<int> colours = data->GetMaterialIndexs();
    // Stops at the shorter of the two lists, so surplus colours or surplus dropdowns are left
    // alone. Stored colours count from 1: colour 3 selects option 2.
    for (std::size_t j = 0; j < colours.size() && j < dropdownMats.size(); ++j) {
        if (dropdownMats[j]) dropdownMats[j]->SetValue(colours[j] - 1);
    }
    // The toggle knows only two states, the long rope group or not; any other group shows as off.
    if (toggleRopeAttrib) toggleRopeAttrib->SetIsOn(data->ropeAttribGroup == LevelData::kLongRopeGroup);
    // The board sends its layout and move log at every rebuild, but the first rebuild of a scene
    // comes before this page opens; right after a rebuild the log is the level's stored moves.
    OnLogStepReset(RopeLayoutText(data->GetStarts(), data->GetEnds()));
    // The log has to follow the layout, because OnLogStepReset empties the log and sets the total
    // to "x0".
    OnLogStep(MoveLogText(stored));
}

void GenLevel::OnLogStepReset(std::string text) {
    if (textInit) textInit->SetText(std::move(text));
    // A new layout starts with no moves, so the old log and its total go with it.
    if (textStep) textStep->SetText("");
    if (textStepTotal) textStepTotal->SetText("x0");
}

void GenLevel::OnLogStep(std::string text) {
    // The moves are counted before the text is moved into the label, after which it could no
    // longer be read. A log of "p1->p3<br>p2->p1<br>" shows "x2".
    const int moves = CountLoggedMoves(text);
    if (textStep) textStep->SetText(std::move(text));
    if (textStepTotal) textStepTotal->SetText(fmt::format("x{}", moves));
}

void GenLevel::OnResetClicked() {
    Messenger::Broadcast(GameEvent::RESET_LEVEL_STEP);
}

void GenLevel::OnSaveClicked() {
    // In this order; a field that is not a number ends the click there, keeping what came before.
    const auto read = [](const marrow::Ref<marrow::InputField>& field, std::string_view name, auto& target) {
        // The target is written only when the field holds a whole number, so a bad field leaves
        // its old value in place. The cast takes the target's own type, which lets one lambda
        // serve all five values.
        const std::optional<int> value = FieldNumber(field, name);
        if (value) target = static_cast<std::remove_reference_t<decltype(target)>>(*value);
        return value.has_value();
    };
    if (!read(inputMaxStep, "inputMaxStep", BlackBoard::MaxStep) ||
        !read(inputMaxTime, "inputMaxTime", BlackBoard::MaxTime) ||
        !read(inputCost, "inputCost", BlackBoard::ChallengeCost) ||
        !read(inputReward, "inputReward", BlackBoard::ChallengeReward) ||
        !read(inputField3StarLeftStep, "inputField3StarLeftStep", BlackBoard::MaxStarLeftStep))
        return;
    // The message carries no values, so BlackBoard must be filled before it goes out. It is not
    // sent at all when one of the fields was refused.
    Messenger::Broadcast(GameEvent::SAVE_LEVEL_STEP);
}

void GenLevel::OnDoClicked() {
    Messenger::Broadcast(GameEvent::DO_LEVEL_STEP);
}

void GenLevel::OnUnDoClicked() {
    Messenger::Broadcast(GameEvent::UNDO_LEVEL_STEP);
}

void GenLevel::OnJumpClicked() {
    if (!dropdownLevel) return;
    // Loads the level selected in the dropdown, in the mode now being played; the text field
    // counts only through the dropdown it sets.
    Messenger::Broadcast(GameEvent::LOAD_LEVEL, dropdownLevel->value() + 1, LevelModeNow());
}

void GenLevel::OnResetRopeClicked() {
    // An empty list would make the index below point outside the options.
    if (!dropdownRope || dropdownRope->options.empty()) return;
    const int index = dropdownRope->value();
    const std::string& text = dropdownRope->options[static_cast<std::size_t>(index)].text;
    // The rope count comes from the option's label and not from its index, so the labels must be
    // plain whole numbers.
    const std::optional<int> count = ParseWholeNumber(text);
    if (!count) {
        marrow::LogError("GenLevel: rope count \"{}\" is not a whole number", text);
        return;
    }
    marrow::LogInfo(" dropdown.value : {}, text : {} ", index, *count);
    // Listeners get the new rope count first and the order to reset the steps after it.
    Messenger::Broadcast(GameEvent::RESET_LEVEL_STARTSENDS, *count);
    Messenger::Broadcast(GameEvent::RESET_LEVEL_STEP);
}

void GenLevel::OnGenAutoClicked() {
    // The field is read before anything is sent, so a bad number leaves the board as it is. With a
    // good one the old moves are reset before new ones are generated.
    const std::optional<int> minStep = FieldNumber(inputStep, "inputStep");
    if (!minStep) return;
    Messenger::Broadcast(GameEvent::RESET_LEVEL_STEP);
    Messenger::Broadcast(GameEvent::GEN_LEVEL_STEP, *minStep);
}

void GenLevel::OnSetStartEndClicked() {
    Messenger::Broadcast(GameEvent::APPLY_LEVEL_STARTSENDS);
}

void GenLevel::OnInputLevelChange(const std::string& text) {
    // Both controls are needed: the number typed in one selects the level in the other.
    if (!dropdownLevel || !inputLevel) return;
    const std::optional<int> n = ParseWholeNumber(text);
    if (!n) {
        // An emptied field waits for the new number while it is being edited (keys add at the end,
        // so a field refilled at once could never change its first digit); it refills when editing
        // ends. Anything else that is not a number is replaced at once by the selected level.
        if (text.empty() && inputLevel->isFocused()) return;
        inputLevel->SetText(std::to_string(dropdownLevel->value() + 1));
        return;
    }
    const int levelCount = _gameConfigMgr != nullptr ? _gameConfigMgr->config.LEVEL_COUNT : 1;
    // The inner max keeps the upper bound at 1 or more, as clamp needs bounds in order even when
    // the count is 0. With a count of 50, typing 0 selects option 0 and typing 80 selects option
    // 49.
    dropdownLevel->SetValue(std::clamp(*n, 1, std::max(levelCount, 1)) - 1);
}

void GenLevel::OnDropBoxLevelChange(int index) {
    // Keeps the text field in step when the level is picked from the list: option 4 shows as 5.
    if (inputLevel) inputLevel->SetText(std::to_string(index + 1));
}

void GenLevel::OnDropBoxModeChange(int index) {
    // Without this test, showing the current mode in OnOpen could load level 1 over the level
    // being edited.
    if (index == LevelModeNow()) return;
    Messenger::Broadcast(GameEvent::LOAD_LEVEL, 1, index);
}

void GenLevel::OnDropBoxABTestChange(int index) {
    // The level pack is changed in normal mode only; in challenge mode the configuration keeps its
    // value.
    if (LevelModeNow() == kModeNormal && _gameConfigMgr != nullptr)
        _gameConfigMgr->config.GAME_ABTEST_MODE = index;
}

void GenLevel::OnDropBoxMatChange(int btnId, int index) {
    // Both numbers count from 0: picking the colour labelled "3" in the first dropdown sends 0 and
    // 2.
    Messenger::Broadcast(GameEvent::CHANGE_ROPE_MAT, btnId, index);
}

void GenLevel::OnRopeAttribChange(bool isOn) {
    // Only BlackBoard is changed here and no message goes out, so the choice counts when something
    // next reads it.
    BlackBoard::RopeAttribGroup = isOn ? LevelData::kLongRopeGroup : 0;
}

}  // namespace Morvane::UI
