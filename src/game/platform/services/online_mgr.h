// The online copy of the player's account: listens to the backend manager's events and applies
// the account fetched by the cloud function "GetAccountRecord" to the local record (its gold, kept
// in memory until the record's next save). Switched off by GameDefine::ONLINE_MODE: nothing makes
// this manager then, so no login ever starts.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/ref.h"
#include "game/core/singleton.h"
#include "game/platform/services/play_fab_results.h"

namespace Morvane {

class PlayFabMgr;
class RecordMgr;
class DataMgr;

class OnlineMgr : public Singleton<OnlineMgr> {
public:
    static constexpr std::string_view kTypeName = "Morvane.OnlineMgr";
    static constexpr const char* kGetAccountRecord = "GetAccountRecord";
    static constexpr const char* kGetCharactersRecord = "GetCharactersRecord";
    static constexpr const char* kUploadRecord = "UploadRecord";  // recognised in answers; never called

    marrow::Ref<PlayFabMgr> playFabmgr;
    marrow::Ref<RecordMgr> recordMgr;
    marrow::Ref<DataMgr> dataMgr;  // nobody reads it
    bool isRecordInited = false;   // a login succeeded; nobody reads it

    // Sends nothing and logs in nowhere.
    void Init(const std::string& channelname);
    void GetAccountRecord();
    void GetCharactersRecord();
    void OnPlayerProfile() {}

    void OnLoginSuccess(const LoginResult& result);
    void OnGetTime(const GetTimeResult& result);
    void OnExecuteCloudScript(const ExecuteCloudScriptResult& result);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Morvane
