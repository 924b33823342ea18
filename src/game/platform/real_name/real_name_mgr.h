// China's real-name rules for the game: the legal name and resident ID number check, the
// certification request through the platform facade, the registration kept in the player record,
// the age and adult flag, and the minors' play-time gate (CheckPlayTimeOver, which the main page
// and the battle page call when they open).
//
// Who counts as an adult: the manager's own isAdult, which starts true. It changes when the
// information pane loads the record (a player without an ID number on record then counts as a
// minor for the rest of the run), when a certification succeeds, and when the manager wakes with a
// certified registration on record (its age is then taken from the record's ID number, so a
// certified minor stays a minor after a restart). Without a certified registration the record is
// not read at wake-up.
//
// The manager also owns the real-name UI: it builds it from uiTemplate under its own object
// (outside the UI root, so the panes get no UI messages), shows one pane at a time and the waiting
// spinner. Without a template there is no UI and every pane operation does nothing.
//
// Personal data (name, ID number, certification token) never reaches the log.
//
// The certification request goes to the platform facade (AppManager), the report to the game's
// analytics events (AnalyticsUtil). The manager's object carries the UI's canvas (the first scene
// gives it one, above every page).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/canvas/ui_action.h"
#include "engine/scene/json_view.h"
#include "engine/scene/type_info.h"
#include "game/core/singleton.h"
#include "game/data/record_mgr.h"
#include "game/platform/certify_result.h"
#include "game/platform/real_name/real_name_ui_page_id.h"
#include "game/ui/ui_mgr.h"

namespace marrow {
class Template;
class Camera;
}  // namespace marrow

namespace Morvane {

namespace UI {
class RealName;
}

class RealNameMgr : public Singleton<RealNameMgr> {
public:
    static constexpr std::string_view kTypeName = "Morvane.RealNameMgr";
    static void Describe(marrow::Describer<RealNameMgr>& d);

    // The two values of analyticsScene: which road opened the UI.
    static constexpr std::string_view kSceneLogin = "login";
    static constexpr std::string_view kSceneChange = "change";

    const marrow::Template* uiTemplate = nullptr;  // the real-name UI (root component RealName)
    marrow::Ref<UI::RealName> uiScript;            // the built UI; none without a template
    std::string realName;                          // as typed, or loaded from the record
    std::string idNum;                             // upper case
    std::string pi;                                // certification token
    bool isRealName = true;                        // copied from the record by the information pane
    bool isAdult = true;                           // the gate's test
    int age = 0;                                   // whole years, from the ID number
    int maxPayAmountOfMonth = -1;                  // -1: no cap
    int payBalanceOfMonth = -1;                    // -1: no limit
    int payAmountOfMonth = 0;
    int maxPayEveryTime = -1;  // -1: no cap
    int maxPlayTime = -1;      // -1: none
    int playTimeRemain = -1;   // -1: none
    std::string analyticsScene = std::string(kSceneLogin);
    marrow::UiAction<> onContinueGameClicked;  // called when the UI closes through BackToGame

    // The gate: a minor outside the allowed time sees the time-limit pane.
    void CheckPlayTimeOver();
    // The time-limit pane as the gate shows it; after it the UI counts as opened from the game.
    void ShowTimeLimit();
    // The information pane as the settings page opens it, from within the game.
    void ShowInfoInGame();
    bool IsPlayTimeOver() const;
    bool IsHolidayOrWeekend() const;

    void OpenPage(RealNameUIPageId pageId);
    void ClosePage();
    void OpenWaitingPage();
    void CloseWaitingPage();
    void BackToGame();

    // ID number checks; each failure logs which step failed (never the number).
    bool IsIDValid(std::string_view idNum) const;
    bool CheckIDCard18(std::string_view Id) const;
    bool CheckIDCard15(std::string_view Id) const;
    static bool IsRealNameValid(std::string_view realName);

    void SetRealNameID(std::string_view realName, std::string_view idNum);
    void RealNameCertifyRequest();
    void OnRealNameCertifyRespon(CertifyResult result, std::optional<marrow::JsonView> jObject);
    // An integer member of an answer: 0 when absent or not an integer; a numeric string counts.
    static int GetInt(marrow::JsonView token);
    void SaveRealNameInfo(marrow::JsonView jObject);
    void GetRealNameInfoFromRecord();
    void SetAnalyticsScene(std::string_view scene) { analyticsScene = std::string(scene); }
    bool CanBuy(int price) const;
    void ResetCamera(marrow::Camera* camera);

protected:
    void Awake() override;
    // Replaces the base's handling: a later access finds or makes a manager again.
    void OnDestroy() override {}

private:
    // The record's age from its ID number by today's date, and the adult flag from it, into the
    // manager and the record.
    void TakeAgeFromRecord();
    void Report(const std::string& result, const std::string& adult) const;

    marrow::Ref<UIMgr> _uimgr;  // nothing reads it: the panes live outside the page manager
    marrow::Ref<RecordMgr> _recordMgr;
};

}  // namespace Morvane
