/*
 * Runs the real-name registration from typed data to saved record and keeps the adult flag that
 * the play-time gate and the purchase limits test. SetRealNameID has to store the name and number
 * before RealNameCertifyRequest sends them. The answer comes back to OnRealNameCertifyRespon,
 * which saves a certified registration and picks the result pane. TakeAgeFromRecord derives age
 * and flag at wake-up, after certification and on loading the record. Panes are reached through
 * uiScript, which stays empty without a template, so pane calls test it first.
 */
#include "game/platform/real_name/real_name_mgr.h"

#include <cctype>
#include <charconv>

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text_layout.h"
#include "engine/render/camera.h"
#include "engine/scene/log.h"
#include "engine/scene/type_info.h"
#include "game/monetization/analytics_util.h"
#include "game/platform/app_manager.h"
#include "game/platform/real_name/id_card.h"
#include "game/platform/real_name/play_time.h"
#include "game/platform/real_name/real_name.h"
#include "game/platform/real_name/real_name_text.h"

namespace Morvane {
namespace {

// The labels of the real-name analytics report.
const std::string kResultSuccess = "success";
const std::string kResultFailed = "failed";
const std::string kLabelUnknown = "unknown";
const std::string kLabelAdult = "adult";
const std::string kLabelTeenager = "teenager";
// The answer's members: "code" 1 means certified, "data" is the certification token.
constexpr std::string_view kMemberCode = "code";
constexpr std::string_view kMemberData = "data";
constexpr int kCodeCertified = 1;

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

}  // namespace

void RealNameMgr::Describe(marrow::Describer<RealNameMgr>& d) {
    d.Field("uiTemplate", &RealNameMgr::uiTemplate);
}

void RealNameMgr::Awake() {
    marrow::Engine::Current().KeepAcrossLoads(object());
    _uimgr = UIMgr::Instance();
    _recordMgr = RecordMgr::Instance();
    // A certified registration decides the age from the start, so that the gate holds a certified
    // minor after a restart too. Without one the manager stays an adult until the information pane
    // loads the record.
    if (_recordMgr && _recordMgr->Record().Account().isRealName) TakeAgeFromRecord();

    if (uiTemplate == nullptr) return;
    marrow::Object& ui = marrow::Engine::Current().Instantiate(*uiTemplate, &object());
    uiScript = ui.GetInChildren<UI::RealName>(true);
    if (!uiScript)
        marrow::LogError(" RealNameMgr Awake : the UI template {} has no RealName", uiTemplate->path());
    ui.SetActive(false);
}

void RealNameMgr::CheckPlayTimeOver() {
    if (IsPlayTimeOver()) ShowTimeLimit();
}

void RealNameMgr::ShowTimeLimit() {
    OpenPage(RealNameUIPageId::TimeLimit);
    // A certification started from this pane is then reported under kSceneChange rather than
    // kSceneLogin.
    analyticsScene = std::string(kSceneChange);
}

void RealNameMgr::ShowInfoInGame() {
    analyticsScene = std::string(kSceneChange);
    OpenPage(RealNameUIPageId::Info);
}

bool RealNameMgr::IsPlayTimeOver() const {
    return PlayTime::IsPlayTimeOver(isAdult, marrow::Engine::Current().clock().LocalNow());
}

bool RealNameMgr::IsHolidayOrWeekend() const {
    return PlayTime::IsHolidayOrWeekend(marrow::Engine::Current().clock().LocalNow());
}

void RealNameMgr::OpenPage(RealNameUIPageId pageId) {
    if (!uiScript) return;
    // The root is activated here because Awake and ClosePage leave it inactive; ChangeMode only
    // switches the panes beneath it.
    uiScript->object().SetActive(true);
    uiScript->ChangeMode(pageId);
}

void RealNameMgr::ClosePage() {
    if (uiScript) uiScript->object().SetActive(false);
}

void RealNameMgr::OpenWaitingPage() {
    if (uiScript && uiScript->waitingPage) uiScript->waitingPage->SetActive(true);
}

void RealNameMgr::CloseWaitingPage() {
    if (uiScript && uiScript->waitingPage) uiScript->waitingPage->SetActive(false);
}

void RealNameMgr::BackToGame() {
    // Closing comes first, so that a listener which opens a pane again is not undone.
    ClosePage();
    onContinueGameClicked.Invoke();
}

bool RealNameMgr::IsIDValid(std::string_view id) const {
    // Typed text may hold any character: the form is chosen by characters, not bytes.
    const std::size_t characters = marrow::DecodeUtf8(id).size();
    if (characters == IdCard::kLength15) return CheckIDCard15(id);
    if (characters == IdCard::kLength18) return CheckIDCard18(id);
    marrow::LogError(" RealNameMgr IsIDValid : 输入的数字位数不对");
    return false;
}

bool RealNameMgr::CheckIDCard18(std::string_view Id) const {
    switch (IdCard::CheckIDCard18(Id)) {
        case IdCard::Check18::Digits:
            marrow::LogError(" RealNameMgr IsIDValid : 数字验证错误");
            return false;
        case IdCard::Check18::Province:
            marrow::LogError(" RealNameMgr IsIDValid : 省份验证错误");
            return false;
        case IdCard::Check18::Birthday:
            marrow::LogError(" RealNameMgr IsIDValid : 生日验证错误");
            return false;
        case IdCard::Check18::CheckChar:
            marrow::LogError(" RealNameMgr IsIDValid : 校验码验证错误");
            return false;
        case IdCard::Check18::Valid:
            break;
    }
    marrow::LogInfo(" RealNameMgr IsIDValid : 符合GB11643-1999标准");
    return true;
}

bool RealNameMgr::CheckIDCard15(std::string_view Id) const {
    return IdCard::CheckIDCard15(Id);
}

bool RealNameMgr::IsRealNameValid(std::string_view name) {
    return RealNameText::IsRealNameValid(name);
}

void RealNameMgr::SetRealNameID(std::string_view name, std::string_view id) {
    realName = std::string(name);
    idNum = std::string(id);
    // Turns a final x into X, so the number is sent and saved in one form; digits are unchanged.
    for (char& c : idNum) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

void RealNameMgr::RealNameCertifyRequest() {
    // The spinner goes up before the request, so that a platform answering at once closes it.
    OpenWaitingPage();
    // The callback holds a Ref and tests it before use, since the answer may arrive when the
    // manager no longer exists.
    marrow::Ref<RealNameMgr> self = this;
    Tools::AppManager::RealNameCertifyRequest(
        realName, idNum, [self](CertifyResult result, std::optional<marrow::JsonView> answer) {
            if (self) self->OnRealNameCertifyRespon(result, answer);
        });
}

// Certification needs three things: an answer that is an object, the Success result, and code 1.
// Anything else ends on the failure pane with a failed report and the unknown label. The spinner
// is closed before any of these tests, so no outcome leaves it up.
void RealNameMgr::OnRealNameCertifyRespon(CertifyResult result, std::optional<marrow::JsonView> jObject) {
    CloseWaitingPage();
    if (!jObject || !jObject->IsObject()) {
        OpenPage(RealNameUIPageId::RegisterFail);
        Report(kResultFailed, kLabelUnknown);
        return;
    }
    if (result == CertifyResult::Success) {
        OpenPage(RealNameUIPageId::RegisterSucc);
        marrow::LogInfo(" RealNameMgr OnRealNameCertifyRespon : the answer arrived");
        const int code = GetInt(jObject->Get(kMemberCode));
        if (code == kCodeCertified) {
            // Saving comes before the report because it recomputes isAdult, from which the label
            // is chosen.
            SaveRealNameInfo(*jObject);
            OpenPage(RealNameUIPageId::RegisterSucc);
            Report(kResultSuccess, isAdult ? kLabelAdult : kLabelTeenager);
            return;
        }
        marrow::LogWarning(" RealNameMgr OnRealNameCertifyRespon fail code : {}", code);
    } else {
        marrow::LogWarning(" RealNameMgr OnRealNameCertifyRespon fail result : {}",
                           CertifyResultName(result));
    }
    OpenPage(RealNameUIPageId::RegisterFail);
    Report(kResultFailed, kLabelUnknown);
}

// The parse must succeed and use up the whole text: the string " +7 " gives 7, while "7.0", "7a",
// an empty string and a value too large for int give 0.
int RealNameMgr::GetInt(marrow::JsonView token) {
    std::string text;
    if (token.IsString()) {
        text = token.AsString();
    } else if (token.IsNumber()) {
        text = token.Dump();
    } else {
        return 0;
    }
    std::string_view digits = Trim(text);
    // std::from_chars accepts no leading plus sign, so it is dropped here.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    int value = 0;
    const char* end = digits.data() + digits.size();
    auto [ptr, ec] = std::from_chars(digits.data(), end, value);
    return ec == std::errc() && ptr == end ? value : 0;
}

void RealNameMgr::SaveRealNameInfo(marrow::JsonView jObject) {
    const marrow::JsonView data = jObject.Get(kMemberData);
    // A string token is kept as its plain text, another non-null value as its JSON text; null
    // gives an empty token.
    pi = data.IsNull() ? std::string() : data.IsString() ? data.AsString() : data.Dump();
    if (!_recordMgr) return;
    Record::Account& account = _recordMgr->Record().Account();
    account.isRealName = true;
    account.pi = pi;
    account.realName = realName;
    account.idNum = idNum;
    // The age is computed from the record's number, so idNum must be stored there first; Save
    // follows so that the new adult flag is kept too.
    TakeAgeFromRecord();
    _recordMgr->Save();
}

void RealNameMgr::GetRealNameInfoFromRecord() {
    if (!_recordMgr) return;
    const Record::Account& account = _recordMgr->Record().Account();
    isRealName = account.isRealName;
    pi = account.pi;
    realName = account.realName;
    idNum = account.idNum;
    TakeAgeFromRecord();
    // Loading also saves, because TakeAgeFromRecord has just rewritten the record's adult flag.
    _recordMgr->Save();
}

// Callers must have checked _recordMgr, which is dereferenced here without a test. The manager's
// flag and the record's are set together so that they agree.
void RealNameMgr::TakeAgeFromRecord() {
    Record::Account& account = _recordMgr->Record().Account();
    age = account.CalcAgeByidNum();
    // The comparison is strict: an age equal to the limit still counts as a minor.
    isAdult = age > Record::Account::kMinorAgeLimit;
    account.isAdult = isAdult;
}

// A negative value in either limit lifts both checks. Otherwise the price must fit both: with a
// balance of 100 and a cap of 50 per purchase, a price of 50 passes and 60 is refused.
bool RealNameMgr::CanBuy(int price) const {
    if (isAdult || maxPayEveryTime < 0 || payBalanceOfMonth < 0) return true;
    return payBalanceOfMonth >= price && maxPayEveryTime >= price;
}

void RealNameMgr::ResetCamera(marrow::Camera* camera) {
    marrow::LogInfo(" RealNameMgr ResetCamera ");
    // Falls back to the main camera; when there is none either, the canvas is given no camera.
    if (camera == nullptr) camera = marrow::Camera::main();
    if (auto* canvas = object().Get<marrow::Canvas>())
        canvas->SetCamera(camera ? &camera->object() : nullptr);
    if (!uiScript) return;
    if (auto* rect = uiScript->object().Get<marrow::RectTransform>()) rect->FillParent();
}

void RealNameMgr::Report(const std::string& result, const std::string& adult) const {
    AnalyticsUtil::RealNameAnalytics(analyticsScene, result, adult);
}

}  // namespace Morvane
