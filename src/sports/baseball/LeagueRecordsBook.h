#pragma once
// The league's all-time records, folded season by season from the stored
// finished seasons, oldest first: single-season leaders and career leaders of
// batters and pitchers. A record goes to the first season that sets it, so a
// later tie never takes it away.

#include "sports/baseball/BaseballSeasonHistory.h"

#include <memory>
#include <string>
#include <vector>

namespace xb {

struct LeagueRecord {
    std::string LabelKey;
    std::string PlayerName;
    // Empty for the season leaders' rows, which open no player card.
    std::string PlayerId;
    std::string TeamId;
    double Value = 0;
    // Formatted as the row shows it.
    std::string ValueText;
    // The season's number in the save, 1 for the first.
    int Year = 0;
};

class LeagueRecordsBook {
public:
    LeagueRecordsBook();

    // Seasons must come in stored order, oldest first.
    void Add(const BaseballSeasonHistory& season);
    static LeagueRecordsBook Of(const std::vector<std::shared_ptr<BaseballSeasonHistory>>& seasons);

    // Only the rows some season holds, in the screen's order.
    std::vector<LeagueRecord> Batters() const { return Held(0, PITCHER_ROWS_START); }
    std::vector<LeagueRecord> Pitchers() const { return Held(PITCHER_ROWS_START, holders_.size()); }

    // The calendar year of a season number.
    static int CalendarYear(int originYear, int seasonNumber) { return originYear + seasonNumber - 1; }

private:
    static constexpr std::size_t PITCHER_ROWS_START = 10;

    struct Holder {
        bool isHeld = false;
        LeagueRecord record;
    };

    std::vector<LeagueRecord> Held(std::size_t begin, std::size_t end) const;

    std::vector<Holder> holders_;
};

} // namespace xb
