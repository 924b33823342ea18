// The settings dialog: sound and vibration switches kept in the record's settings, saved when the
// dialog closes, and the way to the channel's user centre. Its other buttons exist for channels that
// need them and stay hidden in this build.
#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/label.h"
#include "engine/canvas/toggle.h"
#include "game/core/audio_mgr.h"
#include "game/data/record_mgr.h"
#include "game/ui/ui_base_page.h"
#include "game/ui/ui_mgr.h"

namespace Morvane::UI {

class Setting : public UIBasePage {
public:
    static constexpr std::string_view kTypeName = "Morvane.UI.Setting";
    static void Describe(marrow::Describer<Setting>& d);

    marrow::Ref<marrow::Button> btnCheat, btnAboutUs, btnContract, btnPrivacy, btnRealName, btnRestore,
        btnClose;
    marrow::Ref<marrow::Toggle> btnSound, btnVibration;
    marrow::Ref<marrow::Object> imageOnSound, imageOffSound, imageOnVibration, imageOffVibration;
    marrow::Ref<marrow::Label> textSegment;

    AudioMgr* _audioMgr = nullptr;
    UIMgr* _uimgr = nullptr;
    RecordMgr* _recordMgr = nullptr;

    void OnOpen() override;
    // Shows the record's settings on the switches and hides the buttons this build does not offer.
    void UpdateInfo();
    // Runs when the real-name pages close through their continue button.
    void OnBackToGame();

protected:
    void Awake() override;

private:
    void OnSoundChanged(bool on);
    void OnVibrationChanged(bool on);
    void OnCloseClicked();
};

}  // namespace Morvane::UI
