// A registration from typed input through certification to the saved record, and the gate after a
// restart; the answers that are no certification; the information pane; the register pane.
#include <gtest/gtest.h>

#include <string>

#include "game/platform/real_name/real_name_info.h"
#include "game/platform/real_name/real_name_register.h"
#include "game/platform/real_name/real_name_waiting.h"
#include "real_name_fixture.h"

namespace Morvane::testing {
namespace {

// Invented numbers: born 2010-03-15 (a minor in October 2021) and 1990-01-01.
constexpr const char* kMinorId = "11010520100315005x";
constexpr const char* kAdultId = "440305199001010181";
const std::string kName = "李小明";
const std::string kToken = "tok-7f3a9c";

// Form and Waiting reach through uiScript, so they need a manager made with the UI template.
class RegistrationTest : public RealNameFixture {
protected:
    UI::RealNameRegister& Form(RealNameMgr& mgr) {
        return *mgr.uiScript->panes[RealNameUIPageId::Register]->Get<UI::RealNameRegister>();
    }
    marrow::Object& Waiting(RealNameMgr& mgr) { return *mgr.uiScript->waitingPage; }

    // Types into the register pane's two fields and taps OK.
    void TypeAndSend(RealNameMgr& mgr, const std::string& name, const std::string& id) {
        // Opening the pane comes first: it clears the fields, and a hidden button could not be
        // tapped.
        mgr.OpenPage(RealNameUIPageId::Register);
        UI::RealNameRegister& form = Form(mgr);
        Type(*form.inputName, name);
        Type(*form.inputID, id);
        // A failed ASSERT leaves only this helper, not the test that called it, so the caller's
        // own checks still run.
        ASSERT_TRUE(Tap(*form.btnOk));
    }
    static std::string Shown(const marrow::Ref<marrow::Label>& label) { return label->text; }
};

TEST_F(RegistrationTest, ACertifiedRegistrationIsSavedAndHoldsTheGateAfterARestart) {
    struct Case {
        const char* id;
        bool adult;
        int age;
    };
    // Ages are full years on the fixture's date, 14 October 2021: from 15 March 2010 that is 11,
    // from 1 January 1990 it is 31.
    const Case cases[] = {{kMinorId, false, 11}, {kAdultId, true, 31}};
    for (const Case& c : cases) {
        StartGame();
        // StartGame keeps the data directory, so the save of the earlier case is removed before a
        // manager is made; otherwise its registration could pass for this one's.
        std::filesystem::remove(saveFile());
        RealNameMgr& mgr = MakeManager();
        TypeAndSend(mgr, kName, c.id);

        // The request went out (its spinner shows) with the name as typed, the number upper-cased.
        EXPECT_TRUE(Waiting(mgr).activeSelf());
        EXPECT_EQ(mgr.realName, kName);
        std::string upper = c.id;
        // Only the minor's number ends in a letter, so that case alone proves the upper-casing.
        // The cast to unsigned char is needed because std::toupper is undefined for negative
        // values.
        for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        EXPECT_EQ(mgr.idNum, upper);

        // The "data" string of the answer is the token that must come back as pi in the saved
        // account.
        AnswerCertification(CertifyResult::Success, R"({"code": 1, "data": ")" + kToken + R"("})");
        EXPECT_FALSE(Waiting(mgr).activeSelf());
        EXPECT_EQ(mgr.uiScript->shownPane(), RealNameUIPageId::RegisterSucc);
        EXPECT_EQ(mgr.isAdult, c.adult);
        EXPECT_TRUE(std::filesystem::exists(saveFile()));

        // The game ends (on a Thursday morning, closed to minors) and starts again.
        StartGame();
        // The restart destroyed the engine with its scene, so mgr must not be used from here on.
        // Nothing sets isAdult on the new manager by hand: its value below has to come from the
        // saved record.
        RealNameMgr& again = MakeManager();
        const Record::Account& account = Account();
        EXPECT_TRUE(account.isRealName);
        EXPECT_EQ(account.realName, kName);
        EXPECT_EQ(account.idNum, upper);
        EXPECT_EQ(account.pi, kToken);
        EXPECT_EQ(account.age, c.age);
        EXPECT_EQ(again.isAdult, c.adult) << c.id;
        again.CheckPlayTimeOver();
        EXPECT_EQ(again.uiScript->object().activeSelf(), !c.adult);
        if (!c.adult) {
            EXPECT_EQ(again.uiScript->shownPane(), RealNameUIPageId::TimeLimit);
            EXPECT_NE(Shown(again.uiScript->textTimeLimit1).find("11岁"), std::string::npos);
            clock.Set(2021, 10, 16, 20, 30);  // Saturday evening: open
            EXPECT_FALSE(again.IsPlayTimeOver());
            // StartGame does not reset the clock, so the next case would otherwise begin on
            // Saturday evening.
            clock.Set(2021, 10, 14, 10, 0);
        }
    }
    // Nothing personal reached the log on the whole way.
    for (const std::string& line : lines) {
        // Nothing clears lines in this test, so the search covers both cases and their restarts.
        // The minor's number is looked for in both spellings, as typed and as stored.
        for (const std::string& secret : {kName, std::string(kMinorId), std::string("11010520100315005X"),
                                          std::string(kAdultId), kToken}) {
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
    }
}

TEST_F(RegistrationTest, AnswersThatAreNoCertificationEndOnTheFailurePaneAndSaveNothing) {
    struct Case {
        CertifyResult result;
        std::optional<std::string> json;
        bool certified;
        const char* log;
    };
    // A number or a numeric string equal to 1 certifies, even without "data"; a missing code, a
    // word or 1.5 counts as 0. Any result other than Success fails before the code matters, as the
    // Timeout row with code 1 shows. A null log means that the row checks no log line.
    const Case cases[] = {
        {CertifyResult::Success, R"({"code": 0, "data": "t"})", false, "fail code : 0"},
        {CertifyResult::Success, R"({"data": "t"})", false, "fail code : 0"},
        {CertifyResult::Success, R"({"code": "yes", "data": "t"})", false, "fail code : 0"},
        {CertifyResult::Success, R"({"code": 1.5, "data": "t"})", false, "fail code : 0"},
        {CertifyResult::Timeout, R"({"code": 1, "data": "t"})", false, "fail result : Timeout"},
        {CertifyResult::Success, std::nullopt, false, nullptr},
        {CertifyResult::Success, R"({"code": "1", "data": "t"})", true, nullptr},
        {CertifyResult::Success, R"({"code": 1})", true, nullptr},
    };
    for (const Case& c : cases) {
        StartGame();
        std::filesystem::remove(saveFile());
        // Several rows expect the same "fail code : 0", so a line left by an earlier row would
        // satisfy a later one.
        lines.clear();
        RealNameMgr& mgr = MakeManager();
        TypeAndSend(mgr, kName, kMinorId);
        ASSERT_TRUE(Waiting(mgr).activeSelf());
        AnswerCertification(c.result, c.json);
        const std::string what = c.json.value_or("no object");
        EXPECT_EQ(mgr.uiScript->shownPane(),
                  c.certified ? RealNameUIPageId::RegisterSucc : RealNameUIPageId::RegisterFail)
            << what;
        EXPECT_EQ(Account().isRealName, c.certified) << what;
        EXPECT_EQ(std::filesystem::exists(saveFile()), c.certified) << what;
        // A new manager counts its player as an adult, and the number typed here is a minor's, so
        // the flag turns false only when the answer certifies.
        EXPECT_EQ(mgr.isAdult, !c.certified) << what;
        if (c.log != nullptr) {
            EXPECT_TRUE(Logged(c.log)) << what;
        }
        EXPECT_FALSE(Waiting(mgr).activeSelf());
    }
}

TEST_F(RegistrationTest, UnansweredTheSpinnerGivesThePaneBackAfterItsRealTime) {
    // The platform facade's certification request is never answered in this build.
    RealNameMgr& mgr = MakeManager();
    TypeAndSend(mgr, kName, kMinorId);
    ASSERT_TRUE(Waiting(mgr).activeSelf());
    marrow::Engine::Current().SetTimeScale(0);  // paused: the wait runs on real time
    const float wait = Waiting(mgr).Get<UI::RealNameWaiting>()->waitTime;
    double waited = 0;
    // The limit of ten seconds ends the loop if the spinner never closes; the comparison after it
    // then fails instead of the test hanging.
    while (Waiting(mgr).activeSelf() && waited < 10) {
        Frame(0.1);
        waited += 0.1;
    }
    // Time moves in steps of 0.1 s and the tap has already used a few short frames, so the
    // measured wait can miss waitTime by about one step.
    EXPECT_NEAR(waited, wait, 0.15);
    EXPECT_EQ(mgr.uiScript->shownPane(), RealNameUIPageId::Register);
    EXPECT_FALSE(Account().isRealName);
}

// With no number on record the pane works out age 0, and opening it is enough to turn the
// manager's flag to minor, which closes the gate.
TEST_F(RegistrationTest, TheInformationPaneWithoutARegistrationMakesAMinorUntilTheGameRestarts) {
    clock.Set(2021, 10, 14, 20, 30);  // Thursday: closed to minors all day
    RealNameMgr& mgr = MakeManager();
    EXPECT_FALSE(mgr.IsPlayTimeOver());
    mgr.analyticsScene = "change";
    mgr.OpenPage(RealNameUIPageId::Info);
    auto* info = mgr.uiScript->panes[RealNameUIPageId::Info]->Get<UI::RealNameInfo>();
    EXPECT_EQ(Shown(info->textAge), "0");
    EXPECT_EQ(Shown(info->textName), "");
    EXPECT_FALSE(mgr.isAdult);
    EXPECT_TRUE(mgr.IsPlayTimeOver());
    EXPECT_FALSE(Account().isAdult);

    StartGame();
    // The clock still stands at Thursday 20:30, closed to minors, so an open gate means that the
    // new manager is an adult again.
    EXPECT_FALSE(MakeManager().IsPlayTimeOver());
}

TEST_F(RegistrationTest, TheInformationPaneShowsTheRecordMasked) {
    MakeManager();
    Account().isRealName = true;
    Account().realName = kName;
    // The birth date sits in digits 7 to 14, here 20100315, which gives the age 11 expected below
    // although the test never sets the account's age. The mask leaves 4 + 10 stars + 4 of the 18
    // characters.
    Account().idNum = "110105201003150041";
    RealNameMgr& mgr = *RealNameMgr::Instance();
    mgr.OpenPage(RealNameUIPageId::Info);
    auto* info = mgr.uiScript->panes[RealNameUIPageId::Info]->Get<UI::RealNameInfo>();
    EXPECT_EQ(Shown(info->textName), "李**");
    EXPECT_EQ(Shown(info->textID), "1101**********0041");
    EXPECT_EQ(Shown(info->textAge), "11");
    EXPECT_FALSE(mgr.isAdult);
}

// The analytics scene decides which button shows. In a new manager it is "login" and the pane
// offers the exit; after a stop it is "change" and the pane offers the way back to the information
// pane.
TEST_F(RegistrationTest, TheRegisterPaneOffersBackOrExitByTheRoadThatOpenedIt) {
    RealNameMgr& mgr = MakeManager();
    UI::RealNameRegister& form = Form(mgr);
    mgr.OpenPage(RealNameUIPageId::Register);
    EXPECT_TRUE(form.btnNo->object().activeSelf());
    EXPECT_FALSE(form.btnBack->object().activeSelf());
    ASSERT_TRUE(Tap(*form.btnNo));
    EXPECT_EQ(exits(), 1);

    // Without this the manager would still hold an adult, the check would stop nobody and the time
    // limit pane with its OK button would not appear.
    mgr.isAdult = false;
    mgr.CheckPlayTimeOver();  // Thursday morning: stopped, the road becomes "change"
    ASSERT_TRUE(Tap(*mgr.uiScript->btnTimeLimitOk));
    EXPECT_EQ(mgr.uiScript->shownPane(), RealNameUIPageId::Register);
    EXPECT_TRUE(form.btnBack->object().activeSelf());
    EXPECT_FALSE(form.btnNo->object().activeSelf());
    ASSERT_TRUE(Tap(*form.btnBack));
    EXPECT_EQ(mgr.uiScript->shownPane(), RealNameUIPageId::Info);
}

TEST_F(RegistrationTest, InvalidInputShowsItsWarningsAndSendsNothing) {
    struct Case {
        std::string name, id;
        bool nameWarning, idWarning;
    };
    // In 110105201003150040 only the check digit is wrong: the weighted sum of the first 17 digits
    // is 121, which leaves 0 modulo 11 and calls for a final 1. The last row is valid and shows
    // that a request does go out.
    const Case cases[] = {
        {"   ", kMinorId, true, false},  {"\u3000", kMinorId, true, false},  // an ideographic space
        {"", "12345", true, true},       {kName, "110105201003150040", false, true},
        {kName, kMinorId, false, false},
    };
    RealNameMgr& mgr = MakeManager();
    UI::RealNameRegister& form = Form(mgr);
    for (const Case& c : cases) {
        // A spinner left by an earlier send would take the tap on OK, and TypeAndSend would fail
        // there.
        mgr.CloseWaitingPage();
        TypeAndSend(mgr, c.name, c.id);
        EXPECT_EQ(form.tipName->activeSelf(), c.nameWarning) << c.name << " " << c.id;
        EXPECT_EQ(form.tipID->activeSelf(), c.idWarning) << c.name << " " << c.id;
        // A request shows the spinner; invalid input sends none.
        EXPECT_EQ(Waiting(mgr).activeSelf(), !c.nameWarning && !c.idWarning);
    }
    // Showing the pane again clears what was typed and the warnings (once the spinner, which takes
    // every press while it shows, has gone).
    mgr.CloseWaitingPage();
    // Empty input raises the warnings, so that the next opening has something to clear.
    TypeAndSend(mgr, "", "");
    mgr.OpenPage(RealNameUIPageId::Register);
    EXPECT_FALSE(form.tipName->activeSelf());
    EXPECT_TRUE(form.inputName->text().empty());
}

}  // namespace
}  // namespace Morvane::testing
