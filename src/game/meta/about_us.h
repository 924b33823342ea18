// A small page about the game with only a close button.
#pragma once

#include "engine/canvas/button.h"
#include "game/core/audio_mgr.h"
#include "game/data/record_mgr.h"
#include "game/ui/ui_base_page.h"
#include "game/ui/ui_mgr.h"

namespace Morvane {
// A forward declaration is enough here, because the class holds only a pointer; data_mgr.h is
// included by the source file.
class DataMgr;
}

namespace Morvane::UI {

class AboutUs : public UIBasePage {
public:
    static constexpr std::string_view kTypeName = "Morvane.UI.AboutUs";
    static void Describe(marrow::Describer<AboutUs>& d) { d.Field("btnClose", &AboutUs::btnClose); }

    // The manager pointers are null until Awake() looks them up. The page borrows them and never
    // deletes them, and its handlers use them without a null check.
    AudioMgr* _audioMgr = nullptr;
    UIMgr* _uimgr = nullptr;
    RecordMgr* _recordMgr = nullptr;
    DataMgr* _dataMgr = nullptr;
    marrow::Ref<marrow::Button> btnClose;
    bool hasVideo = false;

    void OnOpen() override;
    void OnClose() override;
    void UpdateState() {}

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Morvane::UI
