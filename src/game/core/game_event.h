// The names of the event bus (see messenger.h). The constant is the name in capitals with
// underscores, but for GET_ENDPEDS ("GetCtrlPoints") and SHOW_BATTLE_NUMBER ("ShowDamageNumber").
#pragma once

namespace Morvane {

// Keys under which the messenger files its handlers. Lookup compares the text and not the pointer,
// so a literal with the same spelling reaches the same handlers, while a misspelt one names a
// separate event that a default broadcast passes over silently. Each text must stay unique,
// because two constants with equal text would share one handler list and one signature. The types
// do not record what arguments an event carries; the first listener added fixes that.
struct GameEvent {
    static constexpr const char* ADD_END_PED = "AddEndPed";
    // Carries one int, as in the example in messenger.h; a broadcast with a float would throw once
    // a listener is registered.
    static constexpr const char* ADD_STEP = "AddStep";
    // The text has no S after Start, unlike the constant; RESET_LEVEL_STARTSENDS follows the same
    // spelling.
    static constexpr const char* APPLY_LEVEL_STARTSENDS = "ApplyLevelStartEnds";
    static constexpr const char* AUTO_MOVE_PED = "AutoMovePed";
    static constexpr const char* CHANGE_ROPE_MAT = "ChangeRopeMat";
    static constexpr const char* CHECK_ROPE_OK = "CheckRopeOk";
    static constexpr const char* DO_LEVEL_STEP = "DoLevelStep";
    static constexpr const char* DO_NEXT_STEP = "DoNextStep";
    // Also the beginning of FLY_COIN_STEP_END's text. Names are matched whole, so a broadcast of
    // one never reaches the listeners of the other.
    static constexpr const char* FLY_COIN = "FlyCoin";
    static constexpr const char* FLY_COIN_STEP_END = "FlyCoinStepEnd";
    static constexpr const char* GEN_LEVEL_STEP = "GenLevelStep";
    static constexpr const char* GEN_NEXT_LEVEL_STEP = "GenNextLevelStep";
    // Search for the text as well as the constant when tracing this event, since messages in
    // exceptions show only the text.
    static constexpr const char* GET_ENDPEDS = "GetCtrlPoints";
    static constexpr const char* HAS_VIDEO = "HasVideo";
    static constexpr const char* HIDE_BANNER = "HideBanner";
    static constexpr const char* HIDE_NATIVE = "HideNative";
    static constexpr const char* JUMP_LEVEL = "JumpLevel";
    // GameEntry sends it with the current level number and 0, both ints.
    static constexpr const char* LOAD_LEVEL = "LoadLevel";
    // GameEntry sends it with a single bool, false, once the player is past level 1.
    static constexpr const char* LOAD_MAP = "LoadMap";
    static constexpr const char* LOG_LEVEL_STEP = "LogLevelStep";
    static constexpr const char* ON_CHANGE_DRESS = "OnChangeDress";
    static constexpr const char* ON_EDITOR_MODE_CHANGE = "OnEditorModeChange";
    static constexpr const char* ON_PLAYFAB_EXECUTECLOUDSCRIPT = "OnPlayFabExecuteCloudScript";
    static constexpr const char* ON_PLAYFAB_GETTIME = "OnPlayFabGetTime";
    static constexpr const char* ON_PLAYFAB_LOGIN = "OnPlayFabLogin";
    static constexpr const char* ON_ROPE_POINT_DOWN = "OnRopePointDown";
    static constexpr const char* ON_ROPE_POINT_START_UP = "OnRopePointStartUp";
    static constexpr const char* ON_ROPE_POINT_UP = "OnRopePointUp";
    static constexpr const char* ON_ROPE_RELEASED = "OnRopeReleased";
    static constexpr const char* ON_SCENE_LOADED = "OnSceneLoaded";
    static constexpr const char* ON_SHOW_VIDEO = "OnShowVideo";
    static constexpr const char* ON_STATE_EXIT_ANIM = "OnStateExitAnim";
    static constexpr const char* ON_STEP_OVER = "OnStepOver";
    static constexpr const char* OPEN_GIFTBOX = "OpenGiftBox";
    static constexpr const char* PAUSE_LEVEL = "PauseLevel";
    // Note the capital S inside the text: the comparison is case-sensitive, so "RestartLevel"
    // would be another event.
    static constexpr const char* RESTART_LEVEL = "ReStartLevel";
    static constexpr const char* RESET_LEVEL_BATTLE = "ResetLevelBattle";
    static constexpr const char* RESET_LEVEL_STARTSENDS = "ResetLevelStartEnds";
    static constexpr const char* RESET_LEVEL_STEP = "ResetLevelStep";
    static constexpr const char* RESET_TOUCH = "ResetTouch";
    static constexpr const char* SAVE_LEVEL_STEP = "SaveLevelStep";
    static constexpr const char* SCISSORS_CHOICE_ROPE = "ScissorsChoiceRope";
    static constexpr const char* SET_FLY_COIN_TARGET_UI = "SetFlyCoinTargetUI";
    static constexpr const char* SETTLE_LEVEL = "SettleLevel";
    static constexpr const char* SHOW_BANNER = "ShowBanner";
    // Appears as "ShowDamageNumber" in the messenger's errors.
    static constexpr const char* SHOW_BATTLE_NUMBER = "ShowDamageNumber";
    static constexpr const char* SHOW_FULLSCREEN_VIDEO = "ShowFullScreenVideo";
    static constexpr const char* SHOW_INTERSTITIAL = "ShowInterstitial";
    static constexpr const char* SHOW_NATIVE = "ShowNative";
    static constexpr const char* SHOW_VIDEO = "ShowVideo";
    static constexpr const char* START_GACHA = "StartGacha";
    static constexpr const char* START_LEVEL = "StartLevel";
    static constexpr const char* STOP_LEVEL = "StopLevel";
    static constexpr const char* SWITCH_CAMERA = "SwitchCamera";
    static constexpr const char* SWITCH_CHEAT = "SwitchCheat";
    static constexpr const char* TIME_OVER_LEVEL = "TimeOverLevel";
    // The capital D belongs to the key, here and in UNDO_LEVEL_STEP_PLAYER, which is an event of
    // its own with its own handlers.
    static constexpr const char* UNDO_LEVEL_STEP = "UnDoLevelStep";
    static constexpr const char* UNDO_LEVEL_STEP_PLAYER = "UnDoLevelStepPlayer";
    static constexpr const char* UPDATE_EXCEL_DATA = "UpdateExcelData";
    static constexpr const char* USE_ITEM = "UseItem";
    static constexpr const char* VIBRATE = "Vibrate";
};

}  // namespace Morvane
