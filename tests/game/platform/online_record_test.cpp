// The online record against a backend stand-in on loopback: login, server time, cloud functions,
// the account's gold, and the failures that must leave the record alone.
#include <mutex>
#include <nlohmann/json.hpp>

#include "game/core/game_define.h"
#include "game/platform/app_info.h"
#include "game/platform/services/backend_settings.h"
#include "game/platform/services/online_mgr.h"
#include "game/platform/services/play_fab_mgr.h"
#include "game/platform/services/result_get_account_record.h"
#include "platform_fixture.h"
#include "support/loopback_server.h"

namespace Morvane {
namespace {

using Json = nlohmann::json;
constexpr const char* kTicket = "TICKET-5e11-secret";

static_assert(!GameDefine::ONLINE_MODE, "the online record ships switched off");

// The backend: records what it was asked, answers as the test says.
class Backend {
public:
    using Handler = std::function<void(const Json& body, httplib::Response&)>;

    Backend() {
        for (const char* call : {"login", "time", "cloud-function"}) {
            server_.routes().Post(std::string("/client/") + call,
                                  [this, call](const httplib::Request& req, httplib::Response& res) {
                                      Handler handler;
                                      const Json body = Json::parse(req.body, nullptr, false);
                                      {
                                          const std::lock_guard lock(mutex_);
                                          seen.push_back({call, req.get_header_value("X-Title-Id"),
                                                          req.get_header_value("X-Session-Ticket"), body});
                                          handler = handlers[call];
                                      }
                                      if (handler) handler(body, res);
                                  });
        }
        handlers["login"] = [](const Json&, httplib::Response& res) {
            res.set_content(
                Json{{"playerId", "P1"}, {"sessionTicket", kTicket}, {"newlyCreated", true}}.dump(),
                "application/json");
        };
        handlers["time"] = [](const Json&, httplib::Response& res) {
            res.set_content(R"({"time":"2021-03-03T02:00:00Z"})", "application/json");
        };
        base = server_.Start();
    }

    struct Seen {
        std::string call, titleId, ticket;
        Json body;
    };
    std::vector<Seen> Requests() {
        const std::lock_guard lock(mutex_);
        return seen;
    }
    void Answer(const std::string& call, Handler handler) {
        const std::lock_guard lock(mutex_);
        handlers[call] = std::move(handler);
    }

    std::string base;

private:
    std::mutex mutex_;
    std::vector<Seen> seen;
    std::map<std::string, Handler> handlers;
    marrow::testing::LoopbackServer server_;
};

class OnlineRecordTest : public testing::PlatformFixture {
protected:
    void StartOnline(const std::string& base, float timeout = 5) {
        WriteAsset(BackendSettings::kAsset,
                   Json{{"baseAddress", base}, {"titleId", "T3ST1"}, {"timeoutSeconds", timeout}}.dump());
        StartGame();
        online = OnlineMgr::Instance();
        ASSERT_NE(online, nullptr);
        online->recordMgr->Record().Account().gold = 120;
    }
    // Logs in as the device that the host described to AppMgr.
    void LogIn(const std::string& platform = "android") {
        Tools::AppInfo::platform = platform;
        Tools::AppInfo::deviceid = "device-1";
        Tools::AppInfo::deviceModel = "Pixel";
        online->playFabmgr->Login();
        ASSERT_TRUE(RunUntil([&] { return LoggedAnywhere(" OnlineMgr, OnGetTime "); }));
    }
    std::int64_t Gold() const { return online->recordMgr->Record().Account().gold; }

    Backend backend;
    OnlineMgr* online = nullptr;
};

TEST_F(OnlineRecordTest, LogsInByDeviceIdThenAsksForTheServerTime) {
    struct Case {
        const char* platform;
        const char* kind;
        bool model;
    };
    const Case cases[] = {{"android", "android", true}, {"ios", "ios", true}, {"windows", "custom", false}};
    StartOnline(backend.base);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.platform);
        lines.clear();
        online->isRecordInited = false;
        const std::size_t before = backend.Requests().size();
        LogIn(c.platform);
        EXPECT_TRUE(online->isRecordInited);
        EXPECT_TRUE(Logged(" OnlineMgr, OnGetTime 2021-03-03T02:00:00Z", marrow::LogLevel::Info));
        const auto seen = backend.Requests();
        ASSERT_EQ(seen.size(), before + 2);
        const auto& login = seen[before];
        EXPECT_EQ(login.call, "login");
        EXPECT_EQ(login.titleId, "T3ST1");
        EXPECT_EQ(login.ticket, "");
        EXPECT_EQ(login.body["kind"], c.kind);
        EXPECT_EQ(login.body["id"], "device-1");
        EXPECT_EQ(login.body.contains("deviceModel"), c.model);
        EXPECT_EQ(login.body["createAccount"], true);
        EXPECT_EQ(login.body["infoRequested"], Json::array());
        EXPECT_EQ(seen[before + 1].call, "time");
        EXPECT_EQ(seen[before + 1].ticket, kTicket);
    }
    EXPECT_FALSE(LoggedAnywhere(kTicket));
}

TEST_F(OnlineRecordTest, OnlyTheAccountRecordSetsTheGold) {
    struct Case {
        const char* what;
        std::function<void()> ask;
        Json answer;
        std::int64_t gold;
        bool playStream = true;  // the request's play-stream event flag
        bool withResult = true;  // the broadcast result carries the function's result
    };
    OnlineMgr* const* mgr = &online;
    const Case cases[] = {
        {"account",
         [mgr] { (*mgr)->GetAccountRecord(); },
         {{"functionName", "GetAccountRecord"}, {"revision", 3}, {"functionResult", {{"gold", 500}}}},
         500},
        {"account as text",
         [mgr] { (*mgr)->GetAccountRecord(); },
         {{"functionName", "GetAccountRecord"}, {"functionResult", R"({"gold": 7, "materials": {"2": 1}})"}},
         7},
        {"characters",
         [mgr] { (*mgr)->GetCharactersRecord(); },
         {{"functionName", "GetCharactersRecord"}, {"functionResult", {{"gold", 900}}}},
         120},
        {"account, typed",
         [mgr] { (*mgr)->playFabmgr->ExecuteCloudScript<ResultGetAccountRecord>("GetAccountRecord", ""); },
         {{"functionName", "GetAccountRecord"}, {"functionResult", {{"gold", 300}}}},
         300,
         false},
        {"typed, but not of its type",
         [mgr] { (*mgr)->playFabmgr->ExecuteCloudScript<ResultGetAccountRecord>("GetAccountRecord", ""); },
         {{"functionName", "GetAccountRecord"}, {"functionResult", {{"gold", 1.5}}}},
         120,
         false,
         false},
        {"upload",
         [mgr] { (*mgr)->playFabmgr->ExecuteCloudScript("UploadRecord", ""); },
         {{"functionName", "UploadRecord"}, {"functionResult", {{"gold", 900}}}},
         120},
        {"gold is no number",
         [mgr] { (*mgr)->GetAccountRecord(); },
         {{"functionName", "GetAccountRecord"}, {"functionResult", {{"gold", "lots"}}}},
         120},
        {"no gold",
         [mgr] { (*mgr)->GetAccountRecord(); },
         {{"functionName", "GetAccountRecord"}, {"functionResult", {{"diamond", 4}}}},
         120},
        {"bad materials",
         [mgr] { (*mgr)->GetAccountRecord(); },
         {{"functionName", "GetAccountRecord"}, {"functionResult", {{"gold", 9}, {"materials", {{"x", 1}}}}}},
         120},
        {"script error",
         [mgr] { (*mgr)->GetAccountRecord(); },
         {{"functionName", "GetAccountRecord"},
          {"revision", 4},
          {"error", {{"error", "JavascriptException"}, {"message", "boom"}, {"stackTrace", "at line 1"}}}},
         120,
         true,
         false},
    };
    StartOnline(backend.base);
    LogIn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        online->recordMgr->Record().Account().gold = 120;
        backend.Answer("cloud-function", [answer = c.answer](const Json&, httplib::Response& res) {
            res.set_content(answer.dump(), "application/json");
        });
        lines.clear();
        c.ask();
        ASSERT_TRUE(RunUntil([&] { return LoggedAnywhere(" OnlineMgr, OnExecuteCloudScript "); }));
        EXPECT_EQ(Gold(), c.gold);
        EXPECT_EQ(LoggedAnywhere(" OnlineMgr, OnExecuteCloudScript, FunctionResult "), c.withResult);
        const auto request = backend.Requests().back();
        EXPECT_EQ(request.body["functionParameter"], "");
        EXPECT_EQ(request.body["generatePlayStreamEvent"], c.playStream);
        EXPECT_EQ(request.ticket, kTicket);
    }
    EXPECT_TRUE(
        Logged(" OnlineMgr, OnExecuteCloudScript  Revision: 4 \n Error: JavascriptException \n Error "
               "Message: boom \n Error StackTrace: at line 1",
               marrow::LogLevel::Error));
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "Save" / "GameData.sav"));  // not saved
}

TEST_F(OnlineRecordTest, AFailedLoginIsLoggedAndChangesNothing) {
    // A port that was just freed: nothing listens there.
    std::string gone;
    {
        marrow::testing::LoopbackServer closed;
        gone = closed.Start();
    }
    struct Case {
        const char* what;
        bool refusedConnection;
        Backend::Handler answer;
        std::string report;
    };
    const Case cases[] = {
        {"connection refused", true, nullptr, "HTTP 0 Refused"},
        {"refused by the service", false,
         [](const Json&, httplib::Response& res) {
             res.status = 403;
             res.set_content(R"({"error":"AccountBanned","errorMessage":"no"})", "application/json");
         },
         "HTTP 403 AccountBanned: no"},
        {"timeout", false,
         [](const Json&, httplib::Response& res) {
             std::this_thread::sleep_for(std::chrono::milliseconds(1200));
             res.set_content("{}", "application/json");
         },
         "HTTP 0 Timeout"},
        {"not JSON", false,
         [](const Json&, httplib::Response& res) { res.set_content("<html>hi</html>", "text/html"); },
         "HTTP 200 InvalidAnswer"},
        {"no ticket", false,
         [](const Json&, httplib::Response& res) { res.set_content("{}", "application/json"); },
         "HTTP 200 InvalidAnswer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.refusedConnection) backend.Answer("login", c.answer);
        StartOnline(c.refusedConnection ? gone : backend.base, 0.4f);
        lines.clear();
        online->playFabmgr->LoginAs({"android", "device-1", "Pixel"});
        ASSERT_TRUE(RunUntil([&] { return LoggedAnywhere(" error information : "); }));
        // A warning, then the error's two lines: the heading and the report.
        const auto failure = std::find_if(lines.begin(), lines.end(), [](const Line& line) {
            return line.text == " PlayFabMgr, OnLoginFailure " && line.level == marrow::LogLevel::Warning;
        });
        ASSERT_GE(std::distance(failure, lines.end()), 3);
        EXPECT_EQ(failure[1].text, " error information : ");
        EXPECT_EQ(failure[1].level, marrow::LogLevel::Error);
        EXPECT_TRUE(failure[2].text.starts_with(c.report)) << failure[2].text;
        EXPECT_EQ(failure[2].level, marrow::LogLevel::Error);
        EXPECT_FALSE(online->isRecordInited);
        EXPECT_FALSE(online->playFabmgr->client().loggedIn());
        game.reset();
        GameStatics::ResetAll();
    }
}

TEST_F(OnlineRecordTest, TheSessionTicketNeverReachesTheLog) {
    StartOnline(backend.base);
    LogIn();
    backend.Answer("cloud-function", [](const Json&, httplib::Response& res) {
        res.status = 401;
        res.set_content(Json{{"error", "NotAuthenticated"},
                             {"errorMessage", std::string("ticket ") + kTicket + " expired"}}
                            .dump(),
                        "application/json");
    });
    lines.clear();
    online->GetAccountRecord();
    ASSERT_TRUE(RunUntil([&] { return LoggedAnywhere(" error information : "); }));
    EXPECT_TRUE(Logged(" PlayFabMgr, OnErrorSharedCallback ", marrow::LogLevel::Warning));
    EXPECT_TRUE(Logged("HTTP 401 NotAuthenticated: ticket [ticket] expired", marrow::LogLevel::Error));
    EXPECT_FALSE(LoggedAnywhere(kTicket));
    EXPECT_EQ(Gold(), 120);
}

TEST_F(OnlineRecordTest, CallsBeforeLoginAndUnsafeAddressesFailWithoutSending) {
    StartOnline("http://backend.example.com");  // plain http off this machine
    lines.clear();
    online->playFabmgr->LoginAs({"android", "d", "m"});
    ASSERT_TRUE(RunUntil([&] { return LoggedAnywhere(" error information : "); }));
    EXPECT_TRUE(LoggedAnywhere("InvalidSettings"));
    game.reset();
    GameStatics::ResetAll();

    StartOnline(backend.base);
    lines.clear();
    online->GetAccountRecord();
    ASSERT_TRUE(RunUntil([&] { return LoggedAnywhere(" error information : "); }));
    EXPECT_TRUE(LoggedAnywhere("NotLoggedIn"));
    EXPECT_TRUE(backend.Requests().empty());

    for (const auto& [address, allowed] :
         std::vector<std::pair<std::string, bool>>{{"https://title.backend.invalid", true},
                                                   {"http://127.0.0.1:8080", true},
                                                   {"http://localhost/", true},
                                                   {"http://127.0.0.1.example.com", false},
                                                   {"http://backend.example.com", false},
                                                   {"https://", false},
                                                   {"ftp://127.0.0.1", false},
                                                   {"http://[::1]:8080/api", true},
                                                   {"http://127.0.0.1:8080@backend.example", false},
                                                   {"http://localhost@backend.example/", false},
                                                   {"http://127.0.0.1:80x", false},
                                                   {"http://[::1", false},
                                                   {"HTTP://LOCALHOST:9000", true}}) {
        EXPECT_EQ(BackendSettings::AddressAllowed(address), allowed) << address;
    }
}

TEST(ResultGetAccountRecordTest, ReadsOnlyAWellFormedAccount) {
    const auto full =
        ResultGetAccountRecord::FromJson(R"({"gold": 5000000000, "diamond": 2, "materials": {"3": 4}})");
    ASSERT_TRUE(full.has_value());
    EXPECT_EQ(full->gold, 5000000000);
    EXPECT_EQ(full->materials.at(3), 4);
    for (const char* bad : {"", "[]", "5", R"({"gold": 1.5})", R"({"gold": 1, "diamond": "x"})",
                            R"({"gold": 1, "materials": []})", R"({"gold": 1, "materials": {"1": "a"}})"}) {
        EXPECT_FALSE(ResultGetAccountRecord::FromJson(bad).has_value()) << bad;
    }
}

}  // namespace
}  // namespace Morvane
