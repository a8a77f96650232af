#pragma once
// The football season's calendar-driven news: power rankings, fixed-day
// letters, a random mood letter, the weekly trade proposals and the award
// votes of each day.

namespace xb {

struct FootballDay;

class FootballSeasonNews {
public:
    static constexpr int LAST_POWER_RANKINGS_DAY = 14;
    static constexpr int DRAFT_LETTER_DAY = 2;
    static constexpr int MOOD_LETTER_DAYS = 8;
    static constexpr double ANGRY_PLAYER_CHANCE = 0.1;
    static constexpr int TRADE_PROPOSALS_DAYS = 7;
    static constexpr int MAX_TRADE_PROPOSALS_KEPT = 3;
    static constexpr int TEAMS_OF_YEAR_DAY = 13;
    static constexpr int NICKNAME_MAX_ROLL = 2;

    // The news of the day just played; none in the off-season or the preseason.
    static void SendNewsMessages(const FootballDay& day);
    // Every seventh day the computer teams' proposals replace the stored ones.
    static void GenerateTradeOffers(const FootballDay& day);
    // The votes of the new day of the regular season; a failure is logged and
    // ends the day's votes.
    static void ManageAwardsForPlayers(const FootballDay& day);
};

} // namespace xb
