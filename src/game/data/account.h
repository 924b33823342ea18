// The account section of the record: gold, the first-start date, real-name data and purchase flags.
// realName, idNum and pi are personal data: they never reach the log.
#pragma once

#include <cstdint>
#include <string>

#include "game/data/record_date.h"

namespace Morvane::Record {

class Account {
public:
    // Age from which a player counts as an adult: isAdult is age > kMinorAgeLimit.
    static constexpr int kMinorAgeLimit = 17;
    // How long after the first start the player's first day lasts, in seconds.
    static constexpr std::int64_t kFirstDaySeconds = 86400;
    // The most gold a player can hold; gold added past it is lost. No play comes near it: a level
    // pays at most a few hundred and a rewarded video 600, so it takes over 1.6 million videos.
    // The gold pill shows it on one line.
    static constexpr std::int64_t kMaxGold = 999'999'999;

    std::int64_t offLineTime = 0;  // packed date of the last pause or quit (PackLocalDate); 0 never
    std::string name = "player";
    std::int64_t gold = 0;
    int showMarketState = 0;  // 1 once the rate-us page was offered
    int payTimes = 0;
    bool firstLogin = true;
    bool agreeProtocol = false;
    RecordDate firstLoginDate;  // the minimum date until SetFirstDate stamps it
    std::string realName;
    std::string idNum;
    std::string pi;  // certification token
    bool isRealName = false;
    bool isAdult = true;
    int age = 0;
    bool isRemoveAds = false;
    bool isRemoveAllAds = false;

    // Adds num, which is below 0 for a payment (callers test GoldEnough first). The sum saturates:
    // at kMaxGold above, at the type's least value below.
    void AddGold(std::int64_t num);
    bool GoldEnough(std::int64_t num) const { return gold >= num; }
    // Stamps the engine clock's local time, once: later calls change nothing.
    void SetFirstDate();
    // Whether at most a day has passed since the first start (false before it was stamped).
    bool IsFirstDay() const;
    // The age in whole years from the birth date inside idNum (15 or 18 characters), by today's
    // date on the engine clock; 0 and an error line when there is no valid birth date.
    int CalcAgeByidNum();
    void AddPayTimes() { ++payTimes; }

    friend bool operator==(const Account&, const Account&) = default;
};

}  // namespace Morvane::Record
