// The compliance screens in the running game, through the playtest driver: a registration typed
// into the real-name pane up to the saved record and the gate after a restart, and the consent page.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/host/device.h"
#include "engine/scene/log.h"
#include "game/data/my_io_helper.h"
#include "game/platform/app_manager.h"
#include "game/platform/real_name/real_name.h"
#include "game/platform/real_name/real_name_mgr.h"
#include "tools/playtest/driver.h"

namespace {

using Morvane::CertifyResult;

// Invented: a legal name and an ID number of someone born on 15 March 2010 (11 in October 2021).
const std::string kName = "李小明";
const std::string kMinorId = "11010520100315005X";
const std::string kToken = "tok-7f3a9c";

class CompliancePlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir_ =
            std::filesystem::temp_directory_path() / ("dunmarrow-compliance-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir_);
        std::filesystem::create_directories(dataDir_);
        listener_ = marrow::Log::AddListener(
            [this](marrow::LogLevel, std::string_view text) { log_.emplace_back(text); });
    }
    void TearDown() override {
        driver_.reset();
        marrow::Log::RemoveListener(listener_);
        std::filesystem::remove_all(dataDir_);
    }

    // Starts the game anew on the same data folder, at a local time.
    void Start(marrow::DateTime clock) {
        driver_.reset();
        dunmarrow::playtest::Options options;
        options.dataDir = dataDir_;
        options.clock = clock;
        driver_ = std::make_unique<dunmarrow::playtest::Driver>(options);
    }

    nlohmann::json Run(const std::string& line) {
        nlohmann::json reply = nlohmann::json::parse(driver_->Execute(line));
        EXPECT_TRUE(reply["ok"].get<bool>()) << line << ": " << reply.dump();
        return reply;
    }

    Morvane::MyRecord Saved() const {
        return Morvane::MyIOHelper::GetData(dataDir_ / "Save" / "GameData.sav");
    }

    std::filesystem::path dataDir_;
    std::unique_ptr<dunmarrow::playtest::Driver> driver_;
    std::vector<std::string> log_;
    int listener_ = 0;
};

// A Thursday morning: closed to minors. A Saturday evening at 20:30: open to them.
constexpr marrow::DateTime kThursdayMorning{2021, 10, 14, 10, 0, 0, 4};
constexpr marrow::DateTime kSaturdayEvening{2021, 10, 16, 20, 30, 0, 6};

TEST_F(CompliancePlayTest, ARegistrationTypedInIsSavedAndHoldsTheGateAfterARestart) {
    Start(kThursdayMorning);
    Run("wait 4");  // a first launch: the splash leads to the battle page; an adult passes the gate
    EXPECT_TRUE(Run("state")["realName"].is_null());

    Run("open RealName.Register");
    Run("tap InputFieldName");
    Run("type " + kName);
    Run("tap InputFieldID");
    Run("type " + kMinorId.substr(0, 17) + "x");  // a lower-case check character is the same number
    // What the player typed is drawn but never listed.
    const nlohmann::json typed = Run("state");
    for (const auto& text : typed["texts"]) {
        EXPECT_EQ(text.get<std::string>().find(kName), std::string::npos);
        EXPECT_EQ(text.get<std::string>().find(kMinorId.substr(0, 17)), std::string::npos);
    }
    Run("tap btnOk");
    // The request goes to the platform facade with what was typed, the spinner over the pane; this
    // build's facade never answers, so the answer a platform would give is delivered here.
    Morvane::RealNameMgr* mgr = Morvane::RealNameMgr::Instance();
    EXPECT_TRUE(mgr->uiScript->waitingPage->activeSelf());
    EXPECT_EQ(std::make_pair(mgr->realName, mgr->idNum), std::make_pair(kName, kMinorId));

    const nlohmann::ordered_json answer = {{"code", 1}, {"data", kToken}};
    mgr->OnRealNameCertifyRespon(CertifyResult::Success, marrow::JsonView(&answer));
    EXPECT_EQ(Run("state")["realName"], "RegisterSucc");
    const Morvane::MyRecord saved = Saved();
    EXPECT_TRUE(saved.Account().isRealName);
    EXPECT_EQ(saved.Account().realName, kName);
    EXPECT_EQ(saved.Account().idNum, kMinorId);
    EXPECT_EQ(saved.Account().pi, kToken);
    EXPECT_EQ(saved.Account().age, 11);
    EXPECT_FALSE(saved.Account().isAdult);
    Run("tap btnOk");
    EXPECT_TRUE(Run("state")["realName"].is_null());

    // Started again on a Thursday morning, the certified minor meets the time-limit pane, whose
    // notice gives the age on record.
    Start(kThursdayMorning);
    Run("wait 4");
    const nlohmann::json state = Run("state");
    EXPECT_EQ(state["realName"], "TimeLimit");
    bool notice = false;
    for (const auto& text : state["texts"])
        notice = notice || text.get<std::string>().find("11岁") != std::string::npos;
    EXPECT_TRUE(notice);

    // On a Saturday evening the same player goes in.
    Start(kSaturdayEvening);
    Run("wait 4");
    EXPECT_TRUE(Run("state")["realName"].is_null());

    // Nothing personal reached the log on the whole way.
    for (const std::string& line : log_) {
        for (const std::string& secret : {kName, kMinorId, kMinorId.substr(0, 17), kToken}) {
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
    }
}

TEST_F(CompliancePlayTest, TheConsentPageShowsBothPoliciesAndEitherAnswerIsSavedAndLeadsToTheSplash) {
    for (const bool agree : {true, false}) {
        Start(kSaturdayEvening);
        Run("wait 4");
        Run("open Protocol");
        // The machine's browser, replaced at the engine's edge.
        std::vector<std::string> opened;
        marrow::Device::SetUrlOpener([&](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        Run("tap btnContract");
        Run("tap btnPrivacy");
        marrow::Device::SetUrlOpener(nullptr);
        EXPECT_EQ(opened,
                  (std::vector<std::string>{Morvane::Tools::AppManager::appConfigs().TermsOfServiceUrl,
                                            Morvane::Tools::AppManager::appConfigs().PrivacyPolicyUrl}));
        EXPECT_FALSE(opened.front().empty());
        Run(agree ? "tap Protocol/bg/btnOk" : "tap btnNo");
        const nlohmann::json state = Run("state");
        std::vector<std::string> pages = state["pages"];
        EXPECT_EQ(std::count(pages.begin(), pages.end(), "Protocol"), 0);
        EXPECT_EQ(std::count(pages.begin(), pages.end(), "Logo"), 1);
        const Morvane::MyRecord saved = Saved();
        EXPECT_FALSE(saved.Account().firstLogin);
        EXPECT_EQ(saved.Account().agreeProtocol, agree);
    }
}

}  // namespace
