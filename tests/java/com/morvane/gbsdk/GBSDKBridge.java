package com.morvane.gbsdk;

import com.morvane.testhost.Answers;
import com.morvane.testhost.HostLog;

/**
 * A stand-in for the short-video SDK's Android bridge: an object the game creates and calls;
 * every call is recorded, and text answers come from HostLog.
 */
public class GBSDKBridge {
    private static final String OWNER = "com.morvane.gbsdk.GBSDKBridge";

    public GBSDKBridge() { HostLog.record(OWNER, "<init>"); }

    public void init(String receiver) { HostLog.record(OWNER, "init", receiver); }
    public void initScreenRecord() { HostLog.record(OWNER, "initScreenRecord"); }
    public String setScreenRecordSwitch(String mode, String on) {
        HostLog.record(OWNER, "setScreenRecordSwitch", mode, on);
        return Answers.string("setScreenRecordSwitch");
    }
    public String getScreenRecordSwitch(String mode, String receiver) {
        HostLog.record(OWNER, "getScreenRecordSwitch", mode, receiver);
        return Answers.string("getScreenRecordSwitch");
    }
    public void authorize(String receiver) { HostLog.record(OWNER, "authorize", receiver); }

    // A video goes with zero to three hashtags.
    public String videoShare(String receiver, String path) {
        HostLog.record(OWNER, "videoShare", receiver, path);
        return Answers.string("videoShare");
    }
    public String videoShare(String receiver, String path, String tag1) {
        HostLog.record(OWNER, "videoShare", receiver, path, tag1);
        return Answers.string("videoShare");
    }
    public String videoShare(String receiver, String path, String tag1, String tag2) {
        HostLog.record(OWNER, "videoShare", receiver, path, tag1, tag2);
        return Answers.string("videoShare");
    }
    public String videoShare(String receiver, String path, String tag1, String tag2, String tag3) {
        HostLog.record(OWNER, "videoShare", receiver, path, tag1, tag2, tag3);
        return Answers.string("videoShare");
    }

    public String imageShare(String receiver, String title, String webUrl, String pictureUrl) {
        HostLog.record(OWNER, "imageShare", receiver, title, webUrl, pictureUrl);
        return Answers.string("imageShare");
    }
    public void openSRSettingPage() { HostLog.record(OWNER, "openSRSettingPage"); }
    public void startRecord(String receiver) { HostLog.record(OWNER, "startRecord", receiver); }
    public void stopRecord() { HostLog.record(OWNER, "stopRecord"); }
    public void showSaveWindow() { HostLog.record(OWNER, "showSaveWindow"); }
    public void hideSaveWindow() { HostLog.record(OWNER, "hideSaveWindow"); }
    public void saveRecordResult(String receiver) { HostLog.record(OWNER, "saveRecordResult", receiver); }
    public void openVideosPage() { HostLog.record(OWNER, "openVideosPage"); }
    public void startVideoEditor(String path) { HostLog.record(OWNER, "startVideoEditor", path); }
}
