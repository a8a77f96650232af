#pragma once
// The hockey league's dated events beside its games: the letters and
// articles of the calendar, the all-stars' nicknames, the cover athlete, the
// day's injury, the trader's weekly proposals and the award votes.

#include "sports/hockey/HockeyDayEvents.h"

namespace xb {

class HockeySeasonEvents : public HockeyDayEvents {
public:
    static constexpr int COVER_ATHLETE_PRESEASON_DAY = 4;
    static constexpr int LAST_POWER_RANKINGS_DAY = 78;
    static constexpr int POWER_RANKINGS_EVERY_DAYS = 7;
    static constexpr int TRADE_DEADLINE_DAY = 43;
    static constexpr int DRAFT_LETTER_DAY = 20;
    static constexpr int SOON_RETIRING_DAY = 27;
    static constexpr int LATE_SEASON_FIRST_DAY = 41;
    static constexpr int EXPIRING_CONTRACTS_EVERY_DAYS = 7;
    static constexpr int HAPPY_LETTER_EVERY_DAYS = 9;
    static constexpr int ANGRY_LETTER_EVERY_DAYS = 8;
    static constexpr int ANGRY_LETTER_LAST_DAY = 39;
    static constexpr double MORALE_LETTER_CHANCE = 0.1;
    static constexpr int NICKNAME_DAY = 62;
    // Injuries happen this many days away from either end of the league season.
    static constexpr int INJURY_MARGIN_DAYS = 8;
    static constexpr int INJURY_MAX_ROLL = 19;
    static constexpr int LAST_WEEKLY_AWARDS_DAY = 78;
    static constexpr int MONTH_AWARD_EVERY_DAYS = 20;
    static constexpr int WEEK_AWARD_EVERY_DAYS = 5;
    static constexpr int ALL_STAR_DAY = 40;
    static constexpr int MVP_DAY = 79;
    static constexpr int SEASON_AWARDS_DAY = 80;

    void SendNewsMessages(HockeySeason& season, const HockeyDayEngines& day, HockeyTeam& playerTeam) override;
    void ManageInjuries(HockeySeason& season, const HockeyDayEngines& day) override;
    std::vector<std::shared_ptr<TradeOffer>> GenerateTradeOffersBetweenTeams(HockeySeason& season,
                                                                             const HockeyDayEngines& day) override;
    void AcceptTrade(HockeySeason& season, const TradeOffer& offer) override;
    void ManageAwardsForPlayers(HockeySeason& season, const HockeyDayEngines& day) override;

    // Rolls only for all-stars without a nickname; the user hears of his own.
    static void GiveNicknameToAllStars(HockeySeason& season, const HockeyDayEngines& day);
    // One of the three most popular clubs, then one of its three best-rated players.
    static void SendXbCoverAthleteMessage(HockeySeason& season, const HockeyDayEngines& day);
};

} // namespace xb
