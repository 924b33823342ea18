// The player's record: all persistent state, in eight sections. The sections live as long as the
// record and are never replaced: a load fills them in place, so a section's address is stable.
//
// The record holds the player's legal name, ID number and certification token (in Account): it is
// never written anywhere in plain form, not even to the log.
#pragma once

#include "game/data/account.h"
#include "game/data/challenge.h"
#include "game/data/config.h"
#include "game/data/gift_box.h"
#include "game/data/item.h"
#include "game/data/level.h"
#include "game/data/record_store.h"
#include "game/data/statistics.h"

namespace Morvane::Record {

class MyRecord {
public:
    Record::Account& Account() { return account_; }
    Record::Config& Config() { return config_; }
    Record::Store& Store() { return store_; }
    Record::Statistics& Statistics() { return statistics_; }
    Record::Level& Level() { return level_; }
    Record::GiftBox& GiftBox() { return giftBox_; }
    Record::Challenge& Challenge() { return challenge_; }
    Record::Item& Item() { return item_; }

    const Record::Account& Account() const { return account_; }
    const Record::Config& Config() const { return config_; }
    const Record::Store& Store() const { return store_; }
    const Record::Statistics& Statistics() const { return statistics_; }
    const Record::Level& Level() const { return level_; }
    const Record::GiftBox& GiftBox() const { return giftBox_; }
    const Record::Challenge& Challenge() const { return challenge_; }
    const Record::Item& Item() const { return item_; }

    friend bool operator==(const MyRecord&, const MyRecord&) = default;

private:
    Record::Account account_;
    Record::Config config_;
    Record::Store store_;
    Record::Statistics statistics_;
    Record::Level level_;
    Record::GiftBox giftBox_;
    Record::Challenge challenge_;
    Record::Item item_;
};

}  // namespace Morvane::Record

namespace Morvane {
using Record::MyRecord;
}
