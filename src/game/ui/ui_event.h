// The names of the UI messages that UIMgr::SendMsg delivers to page components by method name.
#pragma once

namespace Morvane {

// Each value has to match the name of the receiving method, so renaming such a method means
// changing the text here, while the constant's own name plays no part in delivery. ON_GET_GOLD,
// for example, reaches a method called OnGetGold. The compiler does not tie the two together. The
// values are plain const char*, so == between two of them compares addresses, not letters.
struct UIEvent {
    static constexpr const char* Focus_On_Main = "FocusOnMain";
    static constexpr const char* START_PLAYING = "StartPlaying";
    static constexpr const char* UPDATE_BATTLEPLAYING = "UpdateBattlePlaying";
    static constexpr const char* ON_LOG_STEP_RESET = "OnLogStepReset";
    static constexpr const char* ON_LOG_STEP = "OnLogStep";
    static constexpr const char* ON_ADD_STEP = "OnAddStep";
    static constexpr const char* ON_ROPE_START_RELEASE = "OnRopeStartRelease";
    static constexpr const char* ON_CTRL_START_UP = "OnCtrlStartUp";
    static constexpr const char* ON_CTRL_START_DOWN = "OnCtrlStartDown";
    // The capitals of a value can't be worked out from its constant: COUNTDOWN here is CountDown
    // in the text.
    static constexpr const char* START_COUNTDOWN_STEP = "StartCountDownStep";
    static constexpr const char* STEP_TO_STAR_PROGRESS = "StepToStarProgress";
    static constexpr const char* UPDATE_BATTLE_ITEM = "UpdateBattleItem";
    static constexpr const char* ON_GET_GOLD = "OnGetGold";
    static constexpr const char* ON_COIN_FLY_OVER = "OnCoinFlyOver";
    // A message apart from ON_COIN_FLY_OVER, with a method name of its own.
    static constexpr const char* ON_FIRST_COIN_FLY_OVER = "OnFirstCoinFlyOver";
    static constexpr const char* ON_BOX_OPEN = "OnBoxOpen";
    static constexpr const char* ON_AD_CHALLENGE_REPLAY = "OnAdChallengeReplay";
    static constexpr const char* ON_STORE_PAGE = "OnStorePage";
    static constexpr const char* ON_START_GACHA = "OnStartGacha";
    static constexpr const char* ON_GACHA_CLOSE = "OnGachaClose";
    static constexpr const char* RESELECT_LEVEL = "ReselectLevel";
    static constexpr const char* SHOW_MAP_START = "ShowMapStart";
    static constexpr const char* ON_GUIDE_START = "OnGuideStart";
    static constexpr const char* GET_ENDPEDS = "GetEndPeds";
    static constexpr const char* CLEAR_GUIDE = "ClearGuide";
    // Success and failure are separate messages, so a page that waits for either outcome needs a
    // method for each.
    static constexpr const char* ON_PURCHASE_SUCC = "OnPurchaseSucc";
    static constexpr const char* ON_PURCHASE_FAILED = "OnPurchaseFailed";
    static constexpr const char* ON_WINDOW_OPEN = "OnWindowOpen";
    static constexpr const char* ON_WINDOW_CLOSE = "OnWindowClose";
};

}  // namespace Morvane
