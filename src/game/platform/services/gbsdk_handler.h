// The bridge to the short-video SDK on Android: authorization, screen recording of play, and
// sharing the recorded video (with hashtags), a picture or a link.
//
// Requests are instance calls on one Java object of the SDK's Android bridge class (a setting, see
// share_settings.h); the SDK answers later with messages by method name to this handler's scene
// object, "GBSDKHandler", each with one text. The handler's state is static and lives for the
// process; the object survives scene loads. The game installs nothing of this by default: the
// record and share buttons stay hidden.
//
// The authorization answer may carry a credential, so it is logged by name only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/java/java_value.h"
#include "engine/scene/type_info.h"
#include "game/platform/app_configs.h"

namespace Morvane {

class GBSDKHandler : public marrow::Component {
public:
    static constexpr std::string_view kTypeName = "Morvane.GBSDKHandler";
    // The receiver name passed to the SDK, and the name of the handler's object.
    static constexpr const char* kReceiver = "GBSDKHandler";
    static constexpr const char* kActivityClass = "com.morvane.ads_api.MainActivity";
    // A recording starts no sooner than this after the last one stopped, and stops no sooner than
    // this after it started, in seconds of real time.
    static constexpr double kMinRecordGap = 1.0;
    // A recording at least this long (seconds) is reported as the analytics event "recording"
    // (AnalyticsManager::CustomEvent).
    static constexpr double kReportedRecording = 5.0;
    static constexpr int kSharedHashtags = 3;
    static constexpr const char* kPicturePath = "storage/emulated/0/Pictures/dunmarrow_share.png";

    static void Describe(marrow::Describer<GBSDKHandler>& d);

    // The one handler, made with its object on first use (and again after that object was
    // destroyed).
    static GBSDKHandler* Instance();

    // Takes a copy of the settings' hashtags (none when the asset or its list is absent).
    void Init(const Tools::AppConfigs& appConfigs);
    bool IsDouyinInstalled();
    void InitScreenRecord();
    void SetScreenRecordSwitch(bool on, const std::string& mode);
    void GetScreenRecordSwitch(const std::string& mode);
    void Authorize();
    void VideoShare();
    void ImageShare();
    void LinkShare();
    void OpenSRSettingPage();
    void StartRecord();
    void StopRecord();
    void ShowSaveWindow();
    void HideSaveWindow();
    void SaveRecordResult();
    void OpenVideosPage();
    void StartVideoEditor();

    // Messages from the SDK.
    void initCallback(const std::string& text);
    void authorizeCallback(const std::string& text);
    void videoShareCallback(const std::string& text);
    void imageShareCallback(const std::string& text);
    void linkShareCallback(const std::string& text);
    void startRecordCallback(const std::string& text);
    void saveRecordResultCallback(const std::string& text);
    void getScreenRecordSwitchCallback(const std::string& text);

    // The static state, in declared order.
    static inline marrow::JavaObject ajo;
    static inline std::string adsActivity;  // the activity class, once Init has opened it
    static inline std::string tempPath;
    static inline bool isInstalled = false;  // nobody reads it
    static inline bool isRecording = false;
    static inline double timeStartRecording = 0;  // real time since start-up, seconds
    static inline double timeEndRecording = 0;
    static inline std::vector<std::string> hashtags;  // empty when the settings had no list

    // Back to the state of a new process (for tests and a new game).
    static void ResetStatics();

private:
    static void LogCallback(std::string_view name, const std::string& text);
};

}  // namespace Morvane
