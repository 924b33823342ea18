#include "game/platform/services/gbsdk_handler.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/java/java_bridge.h"
#include "engine/scene/engine.h"
#include "engine/scene/log.h"
#include "game/core/random_util.h"
#include "game/core/statics.h"
#include "game/monetization/analytics_manager.h"
#include "game/platform/services/share_settings.h"

namespace Morvane {
namespace {

marrow::Ref<GBSDKHandler>& TheInstance() {
    static marrow::Ref<GBSDKHandler> instance;
    static const bool registered = (GameStatics::AtReset([] { GBSDKHandler::ResetStatics(); }), true);
    (void)registered;
    return instance;
}

marrow::JavaBridge& Java() {
    return marrow::JavaBridge::Current();
}

}  // namespace

void GBSDKHandler::Describe(marrow::Describer<GBSDKHandler>& d) {
    d.Message("initCallback", &GBSDKHandler::initCallback)
        .Message("authorizeCallback", &GBSDKHandler::authorizeCallback)
        .Message("videoShareCallback", &GBSDKHandler::videoShareCallback)
        .Message("imageShareCallback", &GBSDKHandler::imageShareCallback)
        .Message("linkShareCallback", &GBSDKHandler::linkShareCallback)
        .Message("startRecordCallback", &GBSDKHandler::startRecordCallback)
        .Message("saveRecordResultCallback", &GBSDKHandler::saveRecordResultCallback)
        .Message("getScreenRecordSwitchCallback", &GBSDKHandler::getScreenRecordSwitchCallback);
}

GBSDKHandler* GBSDKHandler::Instance() {
    marrow::Ref<GBSDKHandler>& instance = TheInstance();
    if (!instance) {
        marrow::Engine& engine = marrow::Engine::Current();
        marrow::Object& object = engine.activeScene().CreateObject(kReceiver);
        instance = &object.Add<GBSDKHandler>();
        engine.KeepAcrossLoads(object);
    }
    return instance.get();
}

void GBSDKHandler::ResetStatics() {
    TheInstance().reset();
    ajo = {};
    adsActivity.clear();
    tempPath.clear();
    isInstalled = isRecording = false;
    timeStartRecording = timeEndRecording = 0;
    hashtags.clear();
}

void GBSDKHandler::Init(const Tools::AppConfigs& appConfigs) {
    marrow::LogInfo("GBSDKHandler Init");
    hashtags = appConfigs.hashtags;
    adsActivity = kActivityClass;
    ajo = Java().New(ShareSettings::Load().bridgeClass);
    Java().Call(ajo, "init", kReceiver);
    isRecording = false;
    isInstalled = IsDouyinInstalled();
    InitScreenRecord();
    SetScreenRecordSwitch(true, "1");
}

bool GBSDKHandler::IsDouyinInstalled() {
    marrow::LogInfo("GBSDKHandler IsDouyinInstalled");
    return Java().CallStatic<bool>(kActivityClass, "IsDouyinInstalled");
}

void GBSDKHandler::InitScreenRecord() {
    marrow::LogInfo("GBSDKHandler InitScreenRecord");
    Java().Call(ajo, "initScreenRecord");
}

void GBSDKHandler::SetScreenRecordSwitch(bool on, const std::string& mode) {
    Java().Call<std::string>(ajo, "setScreenRecordSwitch", mode, on ? "true" : "false");
}

void GBSDKHandler::GetScreenRecordSwitch(const std::string& mode) {
    Java().Call<std::string>(ajo, "getScreenRecordSwitch", mode, kReceiver);
}

void GBSDKHandler::Authorize() {
    marrow::LogInfo("GBSDKHandler Authorize");
    Java().Call(ajo, "authorize", kReceiver);
}

void GBSDKHandler::VideoShare() {
    marrow::LogInfo("GBSDKHandler VideoShare tempPath : {}", tempPath);
    const int n = static_cast<int>(hashtags.size());
    const int k = std::min(kSharedHashtags, n);
    std::vector<marrow::JavaValue> args{kReceiver, tempPath};
    for (int i = 0; i < k; ++i) {
        // The first two tags always go; the third is drawn from the rest of the list.
        const int index = i < kSharedHashtags - 1 || n <= kSharedHashtags
                              ? i
                              : RandomUtil::RandomInt(kSharedHashtags - 1, n - 1);
        args.emplace_back(hashtags[static_cast<std::size_t>(index)]);
    }
    Java().Invoke(ajo, "videoShare", args, marrow::JavaType::String);
}

void GBSDKHandler::ImageShare() {
    // The picture share is prepared but not offered: no call goes out.
    const std::vector<std::string> args{kReceiver, kPicturePath};
    (void)args;
}

void GBSDKHandler::LinkShare() {
    const ShareSettings settings = ShareSettings::Load();
    Java().Call<std::string>(ajo, "imageShare", kReceiver, "title", settings.linkShareWebUrl,
                             settings.linkSharePictureUrl);
}

void GBSDKHandler::OpenSRSettingPage() {
    marrow::LogInfo("GBSDKHandler OpenSRSettingPage");
    Java().Call(ajo, "openSRSettingPage");
}

void GBSDKHandler::StartRecord() {
    const double now = marrow::Time::realtimeSinceStartup();
    if (isRecording || now - timeEndRecording < kMinRecordGap) return;
    marrow::LogInfo("GBSDKHandler StartRecord");
    Java().Call(ajo, "startRecord", kReceiver);
    isRecording = true;
    timeStartRecording = now;
}

void GBSDKHandler::StopRecord() {
    const double now = marrow::Time::realtimeSinceStartup();
    if (!isRecording || now - timeStartRecording < kMinRecordGap) return;
    if (now - timeStartRecording >= kReportedRecording) Tools::AnalyticsManager::CustomEvent("recording");
    marrow::LogInfo("GBSDKHandler StopRecord");
    Java().Call(ajo, "stopRecord");
    isRecording = false;
    timeEndRecording = now;
}

void GBSDKHandler::ShowSaveWindow() {
    marrow::LogInfo("GBSDKHandler ShowSaveWindow");
    Java().Call(ajo, "showSaveWindow");
}

void GBSDKHandler::HideSaveWindow() {
    marrow::LogInfo("GBSDKHandler HideSaveWindow");
    Java().Call(ajo, "hideSaveWindow");
}

void GBSDKHandler::SaveRecordResult() {
    marrow::LogInfo("GBSDKHandler SaveRecordResult");
    Java().Call(ajo, "saveRecordResult", kReceiver);
}

void GBSDKHandler::OpenVideosPage() {
    marrow::LogInfo("GBSDKHandler OpenVideosPage");
    Java().Call(ajo, "openVideosPage");
}

void GBSDKHandler::StartVideoEditor() {
    marrow::LogInfo("GBSDKHandler StartVideoEditor");
    if (!tempPath.empty()) Java().Call(ajo, "startVideoEditor", tempPath);
}

void GBSDKHandler::LogCallback(std::string_view name, const std::string& text) {
    marrow::LogInfo("GBSDKHandler {} : {}", name, text);
}

void GBSDKHandler::initCallback(const std::string& text) {
    LogCallback("initCallback", text);
}

void GBSDKHandler::authorizeCallback(const std::string&) {
    // The answer may hold an authorization code or token: its text stays out of the log.
    marrow::LogInfo("GBSDKHandler authorizeCallback");
}

void GBSDKHandler::videoShareCallback(const std::string& text) {
    LogCallback("videoShareCallback", text);
}
void GBSDKHandler::imageShareCallback(const std::string& text) {
    LogCallback("imageShareCallback", text);
}
void GBSDKHandler::linkShareCallback(const std::string& text) {
    LogCallback("linkShareCallback", text);
}
void GBSDKHandler::saveRecordResultCallback(const std::string& text) {
    LogCallback("saveRecordResultCallback", text);
}
void GBSDKHandler::getScreenRecordSwitchCallback(const std::string& text) {
    LogCallback("getScreenRecordSwitchCallback", text);
}

void GBSDKHandler::startRecordCallback(const std::string& text) {
    LogCallback("startRecordCallback", text);
    const nlohmann::json answer = nlohmann::json::parse(text, nullptr, false);
    if (!answer.is_object()) return;
    const auto path = answer.find("videoPath");
    if (path == answer.end() || !path->is_string() || path->get<std::string>().empty()) return;
    tempPath = path->get<std::string>();
    VideoShare();
}

}  // namespace Morvane
