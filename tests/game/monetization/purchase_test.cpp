// The remove-ads purchases against a platform handler that answers as a test says.
#include <gtest/gtest.h>

#include "ad_fixture.h"
#include "game/monetization/iap_mgr.h"
#include "game/platform/app_manager.h"

namespace Morvane::testing {
namespace {

// Drives purchases and restores through IAPMgr and checks what they leave in the account record,
// the ad flags, the message bus and the UI log. FakeStore never answers by itself: it keeps the
// callbacks it is handed, so a test makes the request first and then calls succ, restoreSucc or
// fail in the platform's place. The fail slot serves both kinds of request, so a later request
// replaces the callback of an earlier one.
class FakeStore final : public marrow::Component, public Tools::IPlatformHandler {
public:
    static constexpr std::string_view kTypeName = "Test.FakeStore";
    void Init(const Tools::AppConfigs&) override {}
    void ExitGame() override {}
    bool IsAgreePolicy() override { return false; }
    bool GetSwitchState(const std::string&) override { return false; }
    void GotoMarket() override {}
    void LeisureGameSubject() override {}
    void ShowUserCenter() override {}
    std::string GetChannelName() override { return {}; }
    void ShowUserProtocolDetail() override {}
    void ShowPrivacyPolicyDetail() override {}
    std::string GetString(const std::string&) override { return {}; }
    int GetInt(const std::string&) override { return 0; }
    float GetFloat(const std::string&) override { return 0; }
    bool GetBool(const std::string&) override { return false; }
    std::string GetProductName() override { return {}; }
    void RestoredPurchase(RestoreSucc s, Failure f) override {
        restoreSucc = std::move(s);
        fail = std::move(f);
    }
    void PurchaseInApp(int id, PurchaseSucc s, Failure f) override {
        asked.push_back(id);
        succ = std::move(s);
        fail = std::move(f);
    }
    std::string GetPriceById(int) override { return price; }

    std::string price;
    std::vector<int> asked;
    PurchaseSucc succ;
    RestoreSucc restoreSucc;
    Failure fail;
};

class PurchaseTest : public AdFixture {
protected:
    void SetUp() override {
        AdFixture::SetUp();
        marrow::Registry::Add<FakeStore>();
        InstallFakes();
        // The component is created in the active scene, and the installed handler and the tests
        // share its address. Price and callbacks set through store are therefore the ones IAPMgr
        // meets.
        store = &game->engine->activeScene().CreateObject("FakeStore").Add<FakeStore>();
        Tools::AppManager::Install(store);
        iap = IAPMgr::Instance();
    }
    FakeStore* store = nullptr;
    IAPMgr* iap = nullptr;
};

// FakeStore's price starts empty, and an empty answer makes GetPriceStr fall back to its own text
// for the item. A non-empty one is shown as it stands: NoAds2 goes from "$4.99" to "$2.99".
TEST_F(PurchaseTest, PricesFromTheStoreElseTheBuiltInOnes) {
    EXPECT_EQ(iap->GetPriceStr(IapId::NoAds), "$1.99");
    EXPECT_EQ(iap->GetPriceStr(IapId::NoAds2), "$4.99");
    store->price = "$2.99";
    EXPECT_EQ(iap->GetPriceStr(IapId::NoAds2), "$2.99");
}

TEST_F(PurchaseTest, ABoughtItemRemovesAdsAndSurvivesInTheRecord) {
    iap->Purchase(IapId::NoAds2);
    // NoAds2 reaches the store as the number 1, the same number the UI is told on success.
    EXPECT_EQ(store->asked, std::vector<int>{1});
    store->succ(IAPMgr::kPendingId);  // -1: the item of the last purchase
    EXPECT_TRUE(Account().isRemoveAds);
    EXPECT_TRUE(Account().isRemoveAllAds);
    EXPECT_EQ(Account().payTimes, 1);
    EXPECT_TRUE(Ads().isRemoveAllAds);
    EXPECT_EQ(bus->heard, std::vector<std::string>{"HideBanner"});
    EXPECT_EQ(ui, std::vector<std::string>{"OnPurchaseSucc 1"});

    // Rewards now come at once, without asking the ad host.
    ads->ready = false;
    EXPECT_TRUE(Ads().HasVideo());
    AdMgr::RequestVideo(AdMgr::SceneId::free_gold);
    EXPECT_EQ(Account().gold, 600);
    EXPECT_TRUE(ads->calls.empty() || ads->calls.back() != "ShowRewardVideo free_gold");

    // The save holds the flags.
    RecordMgr::Instance()->Load();
    EXPECT_TRUE(Account().isRemoveAllAds);
}

TEST_F(PurchaseTest, RestoringAppliesEveryItemInOrder) {
    iap->RestoredPurchase();
    // Two items in one answer are handled as two purchases: payTimes reaches 2, and HideBanner and
    // OnPurchaseSucc come once per item, 0 before 1.
    store->restoreSucc({0, 1});
    EXPECT_EQ(Account().payTimes, 2);
    EXPECT_EQ(bus->heard, (std::vector<std::string>{"HideBanner", "HideBanner"}));
    EXPECT_EQ(ui, (std::vector<std::string>{"OnPurchaseSucc 0", "OnPurchaseSucc 1"}));
    EXPECT_TRUE(Ads().isRemoveAds && Ads().isRemoveAllAds);
}

TEST_F(PurchaseTest, AFailureChangesNothing) {
    iap->Purchase(IapId::NoAds);
    store->fail("cancelled");
    // The flag and the payment count stay as they were; the UI still hears of the failure, without
    // the reason text.
    EXPECT_FALSE(Account().isRemoveAds);
    EXPECT_EQ(Account().payTimes, 0);
    EXPECT_EQ(ui, std::vector<std::string>{"OnPurchaseFailed"});
}

}  // namespace
}  // namespace Morvane::testing
