// LocText: the terms that code reads by name, one function each, giving the term's translation in
// the current language, or an empty text (and no warning) when it has none. Each function bears its
// term's key as name; idt_challenage__Failed reads the term "idt_challenage_ Failed", whose key holds
// a blank that no name can. The last two are no texts but the names of the UI font and of its shadow
// variant in the current language.
#pragma once

#include <span>
#include <string>
#include <string_view>

// X(function name, term key), in declared order.
#define MORVANE_LOC_TEXT_TERMS(X)                                                       \
    X(idt_600MoreGold, "idt_600MoreGold")                                               \
    X(idt_AgeTips1, "idt_AgeTips1")                                                     \
    X(idt_AgeTips2, "idt_AgeTips2")                                                     \
    X(idt_AgeTips3, "idt_AgeTips3")                                                     \
    X(idt_AgeTips4, "idt_AgeTips4")                                                     \
    X(idt_AgeTips5, "idt_AgeTips5")                                                     \
    X(idt_AgeTips6, "idt_AgeTips6")                                                     \
    X(idt_AgeTips7, "idt_AgeTips7")                                                     \
    X(idt_Battle_Double, "idt_Battle_Double")                                           \
    X(idt_Battle_Quad, "idt_Battle_Quad")                                               \
    X(idt_Battle_Triple, "idt_Battle_Triple")                                           \
    X(idt_Button_FirstTimeFree, "idt_Button_FirstTimeFree")                             \
    X(idt_Button_MoreDress, "idt_Button_MoreDress")                                     \
    X(idt_Button_Reset, "idt_Button_Reset")                                             \
    X(idt_Button_Skip, "idt_Button_Skip")                                               \
    X(idt_Buy, "idt_Buy")                                                               \
    X(idt_Chanpingbeian, "idt_Chanpingbeian")                                           \
    X(idt_ChuBanFuWuDanWei, "idt_ChuBanFuWuDanWei")                                     \
    X(idt_ChuBanWuHao, "idt_ChuBanWuHao")                                               \
    X(idt_Email, "idt_Email")                                                           \
    X(idt_GetItNow, "idt_GetItNow")                                                     \
    X(idt_GiftBox, "idt_GiftBox")                                                       \
    X(idt_GiftBox_Background, "idt_GiftBox_Background")                                 \
    X(idt_GiftBox_Base, "idt_GiftBox_Base")                                             \
    X(idt_GiftBox_Buckle, "idt_GiftBox_Buckle")                                         \
    X(idt_GiftBox_Open, "idt_GiftBox_Open")                                             \
    X(idt_GiftBox_Rope, "idt_GiftBox_Rope")                                             \
    X(idt_GiveUp, "idt_GiveUp")                                                         \
    X(idt_Good, "idt_Good")                                                             \
    X(idt_Lucky, "idt_Lucky")                                                           \
    X(idt_LuckyExtra, "idt_LuckyExtra")                                                 \
    X(idt_LuckyGet, "idt_LuckyGet")                                                     \
    X(idt_LuckyOpen, "idt_LuckyOpen")                                                   \
    X(idt_LuckyStar, "idt_LuckyStar")                                                   \
    X(idt_MailAboutUsdesc, "idt_MailAboutUsdesc")                                       \
    X(idt_Maildesc, "idt_Maildesc")                                                     \
    X(idt_Me, "idt_Me")                                                                 \
    X(idt_Money1, "idt_Money1")                                                         \
    X(idt_Money2, "idt_Money2")                                                         \
    X(idt_MoreGame, "idt_MoreGame")                                                     \
    X(idt_Neirong, "idt_Neirong")                                                       \
    X(idt_Neirong1, "idt_Neirong1")                                                     \
    X(idt_Neirong2, "idt_Neirong2")                                                     \
    X(idt_Neirong3, "idt_Neirong3")                                                     \
    X(idt_Neirong4, "idt_Neirong4")                                                     \
    X(idt_Next, "idt_Next")                                                             \
    X(idt_NoLimit, "idt_NoLimit")                                                       \
    X(idt_Phone, "idt_Phone")                                                           \
    X(idt_PiZhunWenHao, "idt_PiZhunWenHao")                                             \
    X(idt_Plus, "idt_Plus")                                                             \
    X(idt_Qq, "idt_Qq")                                                                 \
    X(idt_RealName, "idt_RealName")                                                     \
    X(idt_RemoveADS, "idt_RemoveADS")                                                   \
    X(idt_RemoveAds_SkipVideo, "idt_RemoveAds_SkipVideo")                               \
    X(idt_RuanZhuDengJi, "idt_RuanZhuDengJi")                                           \
    X(idt_Set_Close, "idt_Set_Close")                                                   \
    X(idt_Set_Open, "idt_Set_Open")                                                     \
    X(idt_Settings, "idt_Settings")                                                     \
    X(idt_Settings_Sound, "idt_Settings_Sound")                                         \
    X(idt_Settings_Vibrations, "idt_Settings_Vibrations")                               \
    X(idt_Skin_button_open, "idt_Skin_button_open")                                     \
    X(idt_Treasure, "idt_Treasure")                                                     \
    X(idt_Treasure_GiveUp, "idt_Treasure_GiveUp")                                       \
    X(idt_Uninstall, "idt_Uninstall")                                                   \
    X(idt_UnlockLevel, "idt_UnlockLevel")                                               \
    X(idt_Version, "idt_Version")                                                       \
    X(idt_Wuxing, "idt_Wuxing")                                                         \
    X(idt_YinsiZhengce, "idt_YinsiZhengce")                                             \
    X(idt_YonHuxieYI, "idt_YonHuxieYI")                                                 \
    X(idt_YouXiZhuZuoRen, "idt_YouXiZhuZuoRen")                                         \
    X(idt_challeange_TryAgain, "idt_challeange_TryAgain")                               \
    X(idt_challenage__Failed, "idt_challenage_ Failed")                                 \
    X(idt_challenage_Accept, "idt_challenage_Accept")                                   \
    X(idt_challenage_BestScore, "idt_challenage_BestScore")                             \
    X(idt_challenage_Completed, "idt_challenage_Completed")                             \
    X(idt_challenage_Completed14, "idt_challenage_Completed14")                         \
    X(idt_challenage_Continue, "idt_challenage_Continue")                               \
    X(idt_challenage_GetIt, "idt_challenage_GetIt")                                     \
    X(idt_challenage_Later, "idt_challenage_Later")                                     \
    X(idt_challenage_Level, "idt_challenage_Level")                                     \
    X(idt_challenage_NotavAilable, "idt_challenage_NotavAilable")                       \
    X(idt_challenage_ReachLevel, "idt_challenage_ReachLevel")                           \
    X(idt_challenage_ReachingChallenageLevel, "idt_challenage_ReachingChallenageLevel") \
    X(idt_challenage_Reward, "idt_challenage_Reward")                                   \
    X(idt_challenage_TackleLeveTime, "idt_challenage_TackleLeveTime")                   \
    X(idt_challenage_TackleLevelStep, "idt_challenage_TackleLevelStep")                 \
    X(idt_challenage_TryAgain1, "idt_challenage_TryAgain1")                             \
    X(idt_challenage_challenage, "idt_challenage_challenage")                           \
    X(idt_challenage_level, "idt_challenage_level")                                     \
    X(idt_challenage_time, "idt_challenage_time")                                       \
    X(idt_challengeReward, "idt_challengeReward")                                       \
    X(idt_common_button_cancel, "idt_common_button_cancel")                             \
    X(idt_common_button_ok, "idt_common_button_ok")                                     \
    X(idt_common_money_sign, "idt_common_money_sign")                                   \
    X(idt_common_money_signs, "idt_common_money_signs")                                 \
    X(idt_douyin_end, "idt_douyin_end")                                                 \
    X(idt_douyin_guide1, "idt_douyin_guide1")                                           \
    X(idt_douyin_guide2, "idt_douyin_guide2")                                           \
    X(idt_douyin_start, "idt_douyin_start")                                             \
    X(idt_editor_text_3starstep, "idt_editor_text_3starstep")                           \
    X(idt_editor_text_apply, "idt_editor_text_apply")                                   \
    X(idt_editor_text_auto, "idt_editor_text_auto")                                     \
    X(idt_editor_text_cost, "idt_editor_text_cost")                                     \
    X(idt_editor_text_do, "idt_editor_text_do")                                         \
    X(idt_editor_text_longrope, "idt_editor_text_longrope")                             \
    X(idt_editor_text_maxstep, "idt_editor_text_maxstep")                               \
    X(idt_editor_text_maxtime, "idt_editor_text_maxtime")                               \
    X(idt_editor_text_mode, "idt_editor_text_mode")                                     \
    X(idt_editor_text_mode1, "idt_editor_text_mode1")                                   \
    X(idt_editor_text_reset, "idt_editor_text_reset")                                   \
    X(idt_editor_text_resetrope, "idt_editor_text_resetrope")                           \
    X(idt_editor_text_reward, "idt_editor_text_reward")                                 \
    X(idt_editor_text_ropecount, "idt_editor_text_ropecount")                           \
    X(idt_editor_text_ropematerialindex, "idt_editor_text_ropematerialindex")           \
    X(idt_editor_text_save, "idt_editor_text_save")                                     \
    X(idt_gameplay_Skip, "idt_gameplay_Skip")                                           \
    X(idt_gameplay_level, "idt_gameplay_level")                                         \
    X(idt_gameplay_step, "idt_gameplay_step")                                           \
    X(idt_gameplay_tap, "idt_gameplay_tap")                                             \
    X(idt_loding_game_start, "idt_loding_game_start")                                   \
    X(idt_loding_game_title, "idt_loding_game_title")                                   \
    X(idt_loding_info_text1, "idt_loding_info_text1")                                   \
    X(idt_loding_info_text2, "idt_loding_info_text2")                                   \
    X(idt_loding_info_text3, "idt_loding_info_text3")                                   \
    X(idt_loding_info_text4, "idt_loding_info_text4")                                   \
    X(idt_loding_notice_text, "idt_loding_notice_text")                                 \
    X(idt_main_button_store, "idt_main_button_store")                                   \
    X(idt_set_menu_language, "idt_set_menu_language")                                   \
    X(idt_set_menu_music, "idt_set_menu_music")                                         \
    X(idt_set_menu_shake, "idt_set_menu_shake")                                         \
    X(idt_set_menu_sound, "idt_set_menu_sound")                                         \
    X(idt_set_ui_name, "idt_set_ui_name")                                               \
    X(idt_setting_restore, "idt_setting_restore")                                       \
    X(idt_settle_Awesome, "idt_settle_Awesome")                                         \
    X(idt_settle_Continue, "idt_settle_Continue")                                       \
    X(idt_settle_Equipped, "idt_settle_Equipped")                                       \
    X(idt_settle_Fail, "idt_settle_Fail")                                               \
    X(idt_settle_GetIt, "idt_settle_GetIt")                                             \
    X(idt_settle_GetMoreCoin, "idt_settle_GetMoreCoin")                                 \
    X(idt_settle_GetSetp, "idt_settle_GetSetp")                                         \
    X(idt_settle_GiftBox, "idt_settle_GiftBox")                                         \
    X(idt_settle_GiveUp, "idt_settle_GiveUp")                                           \
    X(idt_settle_NewBackground, "idt_settle_NewBackground")                             \
    X(idt_settle_NewBase, "idt_settle_NewBase")                                         \
    X(idt_settle_NewBuckle, "idt_settle_NewBuckle")                                     \
    X(idt_settle_NewRope, "idt_settle_NewRope")                                         \
    X(idt_settle_SoClose, "idt_settle_SoClose")                                         \
    X(idt_settle_TryAgain, "idt_settle_TryAgain")                                       \
    X(idt_store_text_name0, "idt_store_text_name0")                                     \
    X(idt_tips, "idt_tips")                                                             \
    X(zihun144, "zihun144")                                                             \
    X(zihun144shadow, "zihun144shadow")

namespace Morvane {

// Needs no instance, since all its functions are static. The list above is the single source: a
// new row gives the declaration here, and the definition and the entry in Terms in loc_text.cpp.
// The functions do not fill placeholders; a term with parameters comes back with its "{0}" still
// in it and belongs with Loc::GetModelText. The text is returned by value in the language of the
// moment, so a kept copy does not change after Loc::ChangeLanguageTo and must be read again.
class LocText {
public:
// Uses the name and ignores the key, so X(idt_Buy, "idt_Buy") becomes "static std::string
// idt_Buy();". A key that differs from its name, or is misspelt, therefore goes unnoticed by the
// compiler and shows up as an empty text when the function is called. The helper is undefined
// right after use to keep it out of the files that include this header, while the list macro must
// stay defined for loc_text.cpp.
#define MORVANE_LOC_TEXT_DECLARE(name, key) static std::string name();
    // No semicolon follows because each row brings its own. Names must be unique, as a repeated
    // one would declare the same member twice and fail to compile; names that differ in case
    // alone, such as idt_challenage_Level and idt_challenage_level, are separate functions with
    // separate keys. Removing a row breaks the build wherever its function is called, whereas
    // moving a row changes nothing but the order of Terms.
    MORVANE_LOC_TEXT_TERMS(MORVANE_LOC_TEXT_DECLARE)
#undef MORVANE_LOC_TEXT_DECLARE

    // Every term key above, in declared order.
    static std::span<const std::string_view> Terms();
};

}  // namespace Morvane
