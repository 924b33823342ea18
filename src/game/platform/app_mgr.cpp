/*
 * Fills the shared AppInfo record in two steps: Awake writes starting values through Init, then
 * the host's messages overwrite them one field at a time. Each setter stores its text and logs it,
 * and the last message for a field wins.
 */
#include "game/platform/app_mgr.h"

#include <algorithm>
#include <cctype>

#include "engine/scene/log.h"
#include "game/platform/app_info.h"
#include "game/platform/device_id.h"

namespace Morvane {

using Tools::AppInfo;

namespace {
std::string Trim(std::string_view text) {
    // std::isspace is undefined for negative values, so bytes above 127 must arrive as unsigned
    // char.
    const auto space = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!text.empty() && space(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && space(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    // " abc \n" becomes "abc"; text of nothing but whitespace becomes empty.
    return std::string(text);
}
}  // namespace

void AppMgr::Describe(marrow::Describer<AppMgr>& d) {
    // These strings are the names the host sends, so they must not change alone. SetLanguage is
    // not registered and is reached only from code.
    d.Message("SetChannel", &AppMgr::SetChannel)
        .Message("SetPlatform", &AppMgr::SetPlatform)
        .Message("SetRegion", &AppMgr::SetRegion)
        .Message("SetSavePath", &AppMgr::SetSavePath)
        .Message("SetDeviceModel", &AppMgr::SetDeviceModel)
        .Message("SetOsVersion", &AppMgr::SetOsVersion)
        .Message("SetDeviceId", &AppMgr::SetDeviceId);
}

void AppMgr::Awake() {
    // The object outlives scene loads, so the host can go on addressing it.
    marrow::Engine::Current().KeepAcrossLoads(object());
    Init();
}

void AppMgr::Init() {
    marrow::LogInfo(" AppMgr Init ");
    AppInfo::platform = "android";
    AppInfo::channel = "android";
    SetLanguage(AppInfo::LANGUAGE_EN);
    // Region, save path, model and OS version get no starting value here and keep what they had
    // until a message comes.
    SetDeviceId(GetMacAddress());
}

void AppMgr::SetChannel(const std::string& text) {
    AppInfo::channel = Trim(text);
    marrow::LogInfo(" AppMgr SetChannel : {}", AppInfo::channel);
}

void AppMgr::SetPlatform(const std::string& text) {
    AppInfo::platform = Trim(text);
    marrow::LogInfo(" AppMgr SetPlatform : {}", AppInfo::platform);
}

void AppMgr::SetRegion(const std::string& text) {
    // Stored as received, unlike the channel and platform, which are trimmed.
    AppInfo::region = text;
    marrow::LogInfo(" AppMgr SetRegion : {}", AppInfo::region);
}

void AppMgr::SetSavePath(const std::string& text) {
    AppInfo::savepath = text;
    marrow::LogInfo(" AppMgr SetSavePath : [{}]", text);
}

void AppMgr::SetDeviceModel(const std::string& text) {
    AppInfo::deviceModel = text;
    marrow::LogInfo(" AppMgr SetDeviceModel : [{}]", text);
}

void AppMgr::SetOsVersion(const std::string& text) {
    AppInfo::osVersion = text;
    marrow::LogInfo(" AppMgr SetOsVersion : [{}]", text);
}

void AppMgr::SetDeviceId(const std::string& text) {
    AppInfo::deviceid = text;
    marrow::LogInfo(" AppMgr SetDeviceId : {}", text);
}

void AppMgr::SetLanguage(int language) {
    AppInfo::language = language;
    marrow::LogInfo(" AppMgr SetLanguage : {}", language);
}

std::string AppMgr::GetMacAddress() {
    const auto interfaces = Tools::ListNetInterfaces();
    return Tools::PickDeviceId(interfaces);
}

}  // namespace Morvane
