#pragma once
// The day's work of the league besides its calendar: every unplayed game of the
// day simulated pitch by pitch and carried into both teams, a new rival after
// a heavy loss of the user's team, the league-wide steps of days 30 and 39, the
// league's pitching balance, the day's injury, the chance of a press interview
// and the franchise player's line of the day. Nothing here advances the day.

#include "sports/baseball/BaseballGameConfig.h"
#include "sports/baseball/BaseballSeason.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace xb {

struct GameDayContext;

class BaseballDayGames {
public:
    using TeamsById = std::unordered_map<std::string, std::shared_ptr<BaseballTeam>>;

    static constexpr int RIVAL_FIRST_DAY = 4;
    static constexpr int RIVAL_BASE_MARGIN = 5;
    static constexpr int RIVAL_MARGIN_DAYS = 10;
    static constexpr int FREE_AGENCY_RESTRICTION_DAY = 30;
    static constexpr int REST_DAY = 39;
    static constexpr int INJURY_FIRST_DAY = 8;
    static constexpr int INJURY_LAST_DAYS = 8;
    static constexpr int INJURY_MAX_ROLL = 29;
    static constexpr int INTERVIEW_FIRST_DAY = 10;
    static constexpr int INTERVIEW_LAST_DAY = 69;
    static constexpr int INTERVIEW_ROLL_BELOW = 3;
    static inline const std::string COMPLETED = "Completed";

    // Simulates every game of today not played yet, each result into both
    // teams before the game is marked played, so a failure in between leaves
    // it to be played again. The day needs its inbox (std::logic_error
    // otherwise); without the user's profile and team, or the storyline, no
    // rival is made.
    static void GenerateGamesForCurrentDay(const GameDayContext& day);
    // The options of a game of the season: its difficulty modes, the user's
    // team and the director's level when dynamic difficulty is on.
    static BaseballGameConfig MakeGameConfig(const BaseballSeason& season, const PlayerProfile* player);
    // A game whose teams are not both in the map is left unplayed.
    static void GenerateScoreForGameScore(const GameDayContext& day, BaseballGameScore& gameScore,
                                          const TeamsById& mapIdsAndTeams);
    // The balance level of the league's average career batting average.
    static void BalancePitching(BaseballSeason& season);
    // From -2 (a weak-hitting league) to 3 (a strong one); 0 for no average.
    static int GetBalanceLevel(double leagueBattingAverage);
    // At most one new injury a day; the user hears of his team's.
    static void ManageInjuries(const GameDayContext& day);
    static bool CanHaveInterview(const BaseballSeason& season);
    static bool ShouldHaveInterview(const BaseballSeason& season);
    // The franchise player's line of today's game of the user's team.
    static void FinishFranchisePlayerDay(const GameDayContext& day);
};

} // namespace xb
