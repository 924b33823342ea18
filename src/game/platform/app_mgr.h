// Receives the host's messages about the device and the app (channel, platform, region, save
// path, model, OS version) and stores them in AppInfo. It lives on whichever scene object a scene
// gives it; the host addresses its messages to that object. Nothing in the game asks for it.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/type_info.h"
#include "game/core/singleton.h"

namespace Morvane {

class AppMgr : public Singleton<AppMgr> {
public:
    static constexpr std::string_view kTypeName = "Morvane.AppMgr";
    static void Describe(marrow::Describer<AppMgr>& d);

    void Init();
    void SetChannel(const std::string& text);
    void SetPlatform(const std::string& text);
    void SetRegion(const std::string& text);
    void SetSavePath(const std::string& text);
    void SetDeviceModel(const std::string& text);
    void SetOsVersion(const std::string& text);
    void SetDeviceId(const std::string& text);
    void SetLanguage(int language);
    std::string GetMacAddress();
    // Always empty: no platform gives a device id of its own in this build.
    std::string GetDeviceIDByPlatform() { return {}; }
    // Always "none": the Android id is never read.
    std::string GetAndroidID() { return "none"; }

protected:
    void Awake() override;
};

}  // namespace Morvane
