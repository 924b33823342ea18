package com.morvane.ads_api;

import com.morvane.testhost.Answers;
import com.morvane.testhost.HostLog;
import java.util.HashMap;

/**
 * A stand-in for the Android host activity that the game's platform, ad and analytics handlers
 * call: every static method records its call and answers what the test set in HostLog.
 */
public class MainActivity {
    private static final String OWNER = "com.morvane.ads_api.MainActivity";

    /** An instance method, as called on the current activity (see marrow.bridge.GamePlayer). */
    public void OpenPage(String page) { HostLog.record(OWNER, "OpenPage", page); }

    // Platform.
    public static void ExitGame() { HostLog.record(OWNER, "ExitGame"); }
    public static boolean IsAgreePolicy() { HostLog.record(OWNER, "IsAgreePolicy"); return Answers.bool("IsAgreePolicy"); }
    public static boolean GetSwitchState(String switchType) {
        HostLog.record(OWNER, "GetSwitchState", switchType);
        return Answers.bool("GetSwitchState");
    }
    public static void GotoMarket() { HostLog.record(OWNER, "GotoMarket"); }
    public static void LeisureGameSubject() { HostLog.record(OWNER, "LeisureGameSubject"); }
    public static void ShowUserCenter() { HostLog.record(OWNER, "ShowUserCenter"); }
    public static String GetChannelName() { HostLog.record(OWNER, "GetChannelName"); return Answers.string("GetChannelName"); }
    public static void ShowUserProtocolDetail() { HostLog.record(OWNER, "ShowUserProtocolDetail"); }
    public static void ShowPrivacyPolicyDetail() { HostLog.record(OWNER, "ShowPrivacyPolicyDetail"); }
    public static String GetString(String key) { HostLog.record(OWNER, "GetString", key); return Answers.string("GetString"); }
    public static int GetInt(String key) { HostLog.record(OWNER, "GetInt", key); return Answers.integer("GetInt"); }
    public static float GetFloat(String key) { HostLog.record(OWNER, "GetFloat", key); return Answers.real("GetFloat"); }
    public static boolean GetBool(String key) { HostLog.record(OWNER, "GetBool", key); return Answers.bool("GetBool"); }
    public static String GetProductName() { HostLog.record(OWNER, "GetProductName"); return Answers.string("GetProductName"); }
    public static boolean IsDouyinInstalled() { HostLog.record(OWNER, "IsDouyinInstalled"); return Answers.bool("IsDouyinInstalled"); }

    // Ads.
    public static void LoadInterstitial() { HostLog.record(OWNER, "LoadInterstitial"); }
    public static void LoadRewardVideo() { HostLog.record(OWNER, "LoadRewardVideo"); }
    public static void LoadFullScreenVideo() { HostLog.record(OWNER, "LoadFullScreenVideo"); }
    public static void LoadNativeAd() { HostLog.record(OWNER, "LoadNativeAd"); }
    public static void ShowBanner(String sceneId, String position) { HostLog.record(OWNER, "ShowBanner", sceneId, position); }
    public static void HideBanner() { HostLog.record(OWNER, "HideBanner"); }
    public static boolean IsInterstitialReady() { HostLog.record(OWNER, "IsInterstitialReady"); return Answers.bool("IsInterstitialReady"); }
    public static void ShowInterstitial(String sceneId) { HostLog.record(OWNER, "ShowInterstitial", sceneId); }
    public static boolean IsFullScreenVideoReady() {
        HostLog.record(OWNER, "IsFullScreenVideoReady");
        return Answers.bool("IsFullScreenVideoReady");
    }
    public static void ShowFullScreenVideo(String sceneId) { HostLog.record(OWNER, "ShowFullScreenVideo", sceneId); }
    public static boolean IsRewardVideoReady() { HostLog.record(OWNER, "IsRewardVideoReady"); return Answers.bool("IsRewardVideoReady"); }
    public static boolean IsRewardVideoSwitchON() {
        HostLog.record(OWNER, "IsRewardVideoSwitchON");
        return Answers.bool("IsRewardVideoSwitchON");
    }
    public static void ShowRewardVideo(String id) { HostLog.record(OWNER, "ShowRewardVideo", id); }
    public static boolean IsNativeAdReady() { HostLog.record(OWNER, "IsNativeAdReady"); return Answers.bool("IsNativeAdReady"); }
    public static void ShowNativeAd(String id, int x, int y, int width, int height) {
        HostLog.record(OWNER, "ShowNativeAd", id, x, y, width, height);
    }
    public static void HideNativeAd() { HostLog.record(OWNER, "HideNativeAd"); }

    // Analytics.
    public static void OnUserLv(int lv) { HostLog.record(OWNER, "OnUserLv", lv); }
    public static void OnUnlockLevel(String levelId) { HostLog.record(OWNER, "OnUnlockLevel", levelId); }
    public static void OnLevelStart(String levelId, String scene) { HostLog.record(OWNER, "OnLevelStart", levelId, scene); }
    public static void OnLevelGiveUp(String levelId) { HostLog.record(OWNER, "OnLevelGiveUp", levelId); }
    public static void OnLevelFailed(String levelId) { HostLog.record(OWNER, "OnLevelFailed", levelId); }
    public static void OnLevelFinish(String levelId) { HostLog.record(OWNER, "OnLevelFinish", levelId); }
    public static void CustomEvent(String eventId) { HostLog.record(OWNER, "CustomEvent", eventId); }
    public static void CustomEventWithParams(String eventId, HashMap<String, String> params) {
        HostLog.record(OWNER, "CustomEventWithParams", eventId, params);
    }
}
