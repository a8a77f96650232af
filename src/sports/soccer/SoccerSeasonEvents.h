#pragma once
// The soccer league's dated events beside its games: the letters and
// articles of the 40-day calendar, the all-stars' nicknames, the cover
// athlete, the day's injury, the clubs' transfers and the award days.

#include "sports/soccer/SoccerDayEvents.h"

namespace xb {

class SoccerSeasonEvents : public SoccerDayEvents {
public:
    static constexpr int COVER_ATHLETE_PRESEASON_DAY = 4;
    static constexpr int LAST_POWER_RANKINGS_DAY = 37;
    static constexpr int POWER_RANKINGS_EVERY_DAYS = 7;
    static constexpr int FIRST_TRADE_DEADLINE_DAY = 5;
    static constexpr int SECOND_TRADE_DEADLINE_DAY = 23;
    static constexpr int SOON_RETIRING_DAY = 27;
    static constexpr int LATE_SEASON_FIRST_DAY = 20;
    static constexpr int EXPIRING_CONTRACTS_EVERY_DAYS = 7;
    static constexpr int HAPPY_LETTER_EVERY_DAYS = 9;
    static constexpr int ANGRY_LETTER_EVERY_DAYS = 8;
    static constexpr int ANGRY_LETTER_LAST_DAY = 18;
    static constexpr double MORALE_LETTER_CHANCE = 0.1;
    // Injuries happen this many days away from either end of the league season.
    static constexpr int INJURY_MARGIN_DAYS = 5;
    static constexpr int INJURY_MAX_DAYS = 20;
    static constexpr int INJURY_VETERAN_AGE = 32;
    static constexpr int INJURY_VETERAN_EXTRA_DAYS = 10;
    static constexpr int LAST_WEEKLY_AWARDS_DAY = 37;
    static constexpr int MONTH_AWARD_EVERY_DAYS = 10;
    static constexpr int WEEK_AWARD_EVERY_DAYS = 4;
    static constexpr int FIRST_WORLD_RANKING_DAY = 8;
    static constexpr int SECOND_WORLD_RANKING_DAY = 31;

    void SendNewsMessages(SoccerSeason& season, const SoccerDayEngines& day, SoccerTeam& playerTeam) override;
    // Fails when the save's options are not a soccer save's.
    void ManageInjuries(SoccerSeason& season, const SoccerDayEngines& day) override;
    std::vector<std::shared_ptr<TradeOffer>>
    GenerateTradeOffersBetweenTeams(SoccerSeason& season, const SoccerDayEngines& day) override;
    // A transfer made is posted to the feed when the feed is soccer's.
    void AcceptTrade(SoccerSeason& season, const SoccerDayEngines& day, const TradeOffer& offer) override;
    void ManageAwardsForPlayers(SoccerSeason& season, const SoccerDayEngines& day) override;
};

} // namespace xb
