#include "tools/playtest/pages.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "engine/scene/json_view.h"
#include "game/data/black_board.h"
#include "game/data/game_config_mgr.h"
#include "game/data/record_mgr.h"
#include "game/meta/challenge_pop.h"
#include "game/platform/real_name/id_card.h"
#include "game/platform/real_name/real_name_mgr.h"
#include "game/platform/real_name/real_name_ui_page_id.h"
#include "game/puzzle/level_mgr.h"
#include "game/ui/loc_text.h"
#include "game/ui/ui_mgr.h"
#include "tools/playtest/session.h"

namespace dunmarrow::playtest {
namespace {

constexpr std::string_view kRealNamePrefix = "RealName.";

// The first authored challenge, the one that winning level 10 unlocks.
constexpr int kFirstChallenge = 1;

bool Shown(const Morvane::UI::UIBasePage* page) {
    return page != nullptr && page->object().activeInHierarchy();
}

// The dress store as the main page's dress button opens it: the scene of the player's level loads
// as the store's preview and the level flow opens the store in place of the battle page, so no
// page stands behind it.
std::string OpenStore(Session& session, Morvane::UIMgr& ui) {
    Morvane::LevelMgr* level = Morvane::LevelMgr::Instance();
    Morvane::RecordMgr* record = Morvane::RecordMgr::Instance();
    if (level == nullptr || record == nullptr) return "page Store cannot open";
    // The button closes the page it sits on; the driver closes whatever stands, before the load,
    // since a level in the scene already loaded opens its page at once.
    Session::CloseOpenPages();
    level->LoadLevelForDress(record->Record().Level().levelNow);
    constexpr double kLoadSeconds = 10;  // a scene load takes well under this
    if (!session.RunUntil([&] { return Shown(ui.GetPage(Morvane::UIPageId::Store)); }, kLoadSeconds))
        return "page Store did not open";
    session.Frame();
    return "";
}

// Dialogs that show zeros when opened bare are opened here as the game's one caller of each opens
// them: the ad-offer dialog as the challenge pop-up does when the gold is short, the challenge
// pop-up as the board does for the challenge just unlocked. The confirm dialog has no caller in
// the game; it gets the ad offer's texts. Returns "" when opened, why not, or nothing for a page
// that opens bare.
std::optional<std::string> OpenFilled(Morvane::UIMgr& ui, Morvane::UIPageId id) {
    using Morvane::LocText;
    const std::string cannot = fmt::format("page {} cannot open", Morvane::PageName(id));
    switch (id) {
        case Morvane::UIPageId::CommonPop:
            ui.CommonPop(LocText::idt_600MoreGold(), LocText::idt_common_button_ok(),
                         LocText::idt_common_button_cancel(), nullptr);
            return Shown(ui.GetPage(id)) ? "" : cannot;
        case Morvane::UIPageId::AdPop:
            Morvane::UI::ChallengePop::OfferGoldVideo(ui);
            return Shown(ui.GetPage(id)) ? "" : cannot;
        case Morvane::UIPageId::ChallengePop: {
            Morvane::GameConfigMgr* config = Morvane::GameConfigMgr::Instance();
            if (config == nullptr || config->GetLevelDataChallenge(kFirstChallenge) == nullptr)
                return "no challenge data yet";
            // What the win of level 10 leaves on the blackboard.
            Morvane::BlackBoard::NewChallengeLevel = kFirstChallenge;
            Morvane::UI::ChallengePop::IntroduceNewChallenge(ui);
            return Shown(ui.GetPage(id)) ? "" : cannot;
        }
        default:
            return std::nullopt;
    }
}

// Made-up people with a certified registration: a plausible name and an age in whole years. No
// code of the game makes up a person: a registration comes from what the player types.
struct MadeUpPerson {
    const char* name;
    int age;
};
constexpr MadeUpPerson kAdult{"林晓雨", 28};
constexpr MadeUpPerson kMinor{"周子涵", 15};

// Stores a certified registration of the person as a certification answer leaves it: the name and
// a made-up ID number in the record, the age and adult flag taken from the number by the game's
// date. The number (region, birth date, sequence, check character) must pass the game's own check.
// Returns why not, or "".
std::string Certify(const Session& session, Morvane::RealNameMgr& mgr, const MadeUpPerson& person) {
    constexpr std::string_view kRegion = "110105";  // its first two digits: a province code
    constexpr std::string_view kSequence = "032";
    const marrow::DateTime today = session.engine().clock().LocalNow();
    // Born on 1 January, so the age is whole on any day of the year.
    const std::string first17 = fmt::format("{}{:04d}0101{}", kRegion, today.year - person.age, kSequence);
    const std::optional<char> check = Morvane::IdCard::CheckChar(first17);
    if (!check || !mgr.IsIDValid(first17 + *check)) return "the made-up ID number fails the game's check";
    mgr.SetRealNameID(person.name, first17 + *check);
    const nlohmann::ordered_json answer = {{"code", 1}, {"data", "made-up-certification-token"}};
    mgr.SaveRealNameInfo(marrow::JsonView(&answer));
    if (mgr.age != person.age) return fmt::format("the registration reads as age {}", mgr.age);
    return "";
}

std::string OpenRealNamePane(Session& session, const std::string& name) {
    for (const auto& [paneName, pane] : Morvane::EnumEntries(Morvane::RealNameUIPageId{})) {
        if (paneName != name) continue;
        Morvane::RealNameMgr* mgr = Morvane::RealNameMgr::Instance();
        if (mgr == nullptr || !mgr->uiScript) return "the real-name UI cannot open";
        using Pane = Morvane::RealNameUIPageId;
        // The information pane as the settings page's real-name button opens it for a registered
        // adult; the time-limit pane as the play-time gate shows it to a certified minor.
        if (pane == Pane::Info || pane == Pane::TimeLimit) {
            std::string error = Certify(session, *mgr, pane == Pane::Info ? kAdult : kMinor);
            if (!error.empty()) return error;
        }
        if (pane == Pane::Info) {
            mgr->ShowInfoInGame();
        } else if (pane == Pane::TimeLimit) {
            mgr->ShowTimeLimit();
        } else {
            mgr->OpenPage(pane);
        }
        session.Frame();
        return "";
    }
    return "no real-name pane " + name;
}

}  // namespace

std::string OpenPage(Session& session, const std::string& name) {
    // The real-name panes are no pages of the page manager: "RealName.Info" opens one of them.
    if (name.starts_with(kRealNamePrefix))
        return OpenRealNamePane(session, name.substr(kRealNamePrefix.size()));
    Morvane::UIPageId id{};
    bool known = false;
    for (const auto& [pageName, value] : Morvane::EnumEntries(Morvane::UIPageId{})) {
        if (pageName == name) {
            id = value;
            known = true;
        }
    }
    if (!known || id == Morvane::UIPageId::None) return "no page " + name;
    Morvane::UIMgr* ui = Morvane::UIMgr::Instance();
    if (ui == nullptr) return "page " + name + " cannot open";
    if (id == Morvane::UIPageId::Store) return OpenStore(session, *ui);
    if (const std::optional<std::string> filled = OpenFilled(*ui, id)) {
        if (!filled->empty()) return *filled;
    } else if (ui->OpenDialog(id) == nullptr) {
        return "page " + name + " cannot open";
    }
    session.Frame();
    return "";
}

}  // namespace dunmarrow::playtest
