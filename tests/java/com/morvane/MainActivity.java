package com.morvane;

import com.morvane.testhost.Answers;
import com.morvane.testhost.HostLog;

/**
 * A stand-in for the host activity of a Google Play build: every static method records its call
 * and answers what the test set in HostLog.
 */
public class MainActivity {
    private static final String OWNER = "com.morvane.MainActivity";

    // Platform.
    public static void GotoMarket() { HostLog.record(OWNER, "GotoMarket"); }
    public static String GetString(String key) { HostLog.record(OWNER, "GetString", key); return Answers.string("GetString"); }
    public static int GetInt(String key) { HostLog.record(OWNER, "GetInt", key); return Answers.integer("GetInt"); }
    public static float GetFloat(String key) { HostLog.record(OWNER, "GetFloat", key); return Answers.real("GetFloat"); }
    public static boolean GetBool(String key) { HostLog.record(OWNER, "GetBool", key); return Answers.bool("GetBool"); }
    public static void PurchaseInApp(int iapId) { HostLog.record(OWNER, "PurchaseInApp", iapId); }
    public static String GetPriceById(int iapId) { HostLog.record(OWNER, "GetPriceById", iapId); return Answers.string("GetPriceById"); }

    // Ads.
    public static void ShowBanner(String sceneId, String position) { HostLog.record(OWNER, "ShowBanner", sceneId, position); }
    public static void HideBanner() { HostLog.record(OWNER, "HideBanner"); }
    public static boolean IsInterstitialReady() { HostLog.record(OWNER, "IsInterstitialReady"); return Answers.bool("IsInterstitialReady"); }
    public static void ShowInterstitial(String sceneId) { HostLog.record(OWNER, "ShowInterstitial", sceneId); }
    public static void ShowFullScreenVideo(String sceneId) { HostLog.record(OWNER, "ShowFullScreenVideo", sceneId); }
    public static boolean IsRewardVideoReady() { HostLog.record(OWNER, "IsRewardVideoReady"); return Answers.bool("IsRewardVideoReady"); }
    public static void ShowRewardVideo(String id) { HostLog.record(OWNER, "ShowRewardVideo", id); }
    public static boolean IsNativeAdReady() { HostLog.record(OWNER, "IsNativeAdReady"); return Answers.bool("IsNativeAdReady"); }
    public static void ShowNativeAd(String id, int x, int y, int width, int height) {
        HostLog.record(OWNER, "ShowNativeAd", id, x, y, width, height);
    }
    public static void HideNativeAd() { HostLog.record(OWNER, "HideNativeAd"); }

    // Analytics.
    public static void OnLevelStart(String levelId, String scene) { HostLog.record(OWNER, "OnLevelStart", levelId, scene); }
    public static void OnLevelFailed(String levelId, String scene) { HostLog.record(OWNER, "OnLevelFailed", levelId, scene); }
    public static void OnLevelFinish(String levelId, String scene) { HostLog.record(OWNER, "OnLevelFinish", levelId, scene); }
    public static void OnRVButtonShow(String scene) { HostLog.record(OWNER, "OnRVButtonShow", scene); }
    public static void OnRVButtonClick(String scene) { HostLog.record(OWNER, "OnRVButtonClick", scene); }
}
