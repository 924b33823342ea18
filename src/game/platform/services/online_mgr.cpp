/*
 * Turns the backend's broadcast answers into changes of the local record. Awake looks up the
 * managers and subscribes to three events; a request goes out through the backend manager and
 * returns nothing, since its answer arrives later as an event. OnExecuteCloudScript tells answers
 * apart by function name and writes the fetched gold into the record. OnDestroy takes the
 * subscriptions back.
 */
#include "game/platform/services/online_mgr.h"

#include "engine/scene/log.h"
#include "game/core/game_event.h"
#include "game/core/messenger.h"
#include "game/data/data_mgr.h"
#include "game/data/record_mgr.h"
#include "game/platform/services/play_fab_mgr.h"
#include "game/platform/services/result_get_account_record.h"

namespace Morvane {

void OnlineMgr::Awake() {
    marrow::Engine::Current().KeepAcrossLoads(object());
    Messenger::AddListener(GameEvent::ON_PLAYFAB_LOGIN, Bind(this, &OnlineMgr::OnLoginSuccess));
    Messenger::AddListener(GameEvent::ON_PLAYFAB_GETTIME, Bind(this, &OnlineMgr::OnGetTime));
    Messenger::AddListener(GameEvent::ON_PLAYFAB_EXECUTECLOUDSCRIPT,
                           Bind(this, &OnlineMgr::OnExecuteCloudScript));
    playFabmgr = PlayFabMgr::Instance();
    recordMgr = RecordMgr::Instance();
    dataMgr = DataMgr::Instance();
    isRecordInited = false;
}

void OnlineMgr::OnDestroy() {
    // Replaces the base's handling: a later access finds or makes a manager again.
    const auto remove = [](const char* event, const auto& handler) {
        // An event that has no entry left on the bus is passed over, so the order of teardown does
        // not matter here.
        if (MessengerInternal::HasEntry(event)) Messenger::RemoveListener(event, handler);
    };
    // The pairs of event and method must match those added in Awake; a listener added there needs
    // its line here too.
    remove(GameEvent::ON_PLAYFAB_LOGIN, Bind(this, &OnlineMgr::OnLoginSuccess));
    remove(GameEvent::ON_PLAYFAB_GETTIME, Bind(this, &OnlineMgr::OnGetTime));
    remove(GameEvent::ON_PLAYFAB_EXECUTECLOUDSCRIPT, Bind(this, &OnlineMgr::OnExecuteCloudScript));
}

void OnlineMgr::Init(const std::string&) {}

void OnlineMgr::GetAccountRecord() {
    // Without a backend manager the request is dropped silently. The empty text is the function's
    // parameter.
    if (playFabmgr) playFabmgr->ExecuteCloudScript(kGetAccountRecord, "");
}

void OnlineMgr::GetCharactersRecord() {
    if (playFabmgr) playFabmgr->ExecuteCloudScript(kGetCharactersRecord, "");
}

void OnlineMgr::OnLoginSuccess(const LoginResult&) {
    marrow::LogInfo(" OnlineMgr, OnLoginSuccess ");
    isRecordInited = true;
}

void OnlineMgr::OnGetTime(const GetTimeResult& result) {
    marrow::LogInfo(" OnlineMgr, OnGetTime {}", result.Time);
}

void OnlineMgr::OnExecuteCloudScript(const ExecuteCloudScriptResult& result) {
    marrow::LogInfo(" OnlineMgr, OnExecuteCloudScript {}", result.FunctionName);
    // A result takes precedence over an error, and an answer with neither changes nothing and logs
    // just its name.
    if (result.FunctionResult) {
        marrow::LogInfo(" OnlineMgr, OnExecuteCloudScript, FunctionResult {}", *result.FunctionResult);
        if (result.FunctionName != kGetAccountRecord) return;  // "UploadRecord" and the rest change nothing
        const auto account = ResultGetAccountRecord::FromJson(*result.FunctionResult);
        // The server's value replaces the local gold rather than adding to it: 50 locally and 80
        // fetched gives 80. Text that does not read as an account leaves the gold as it was.
        if (account && recordMgr) recordMgr->Record().Account().gold = account->gold;
    } else if (result.Error) {
        marrow::LogError(
            " OnlineMgr, OnExecuteCloudScript  Revision: {} \n Error: {} \n Error Message: {} \n Error "
            "StackTrace: {}",
            result.Revision, result.Error->Error, result.Error->Message, result.Error->StackTrace);
    }
}

}  // namespace Morvane
