#pragma once
// One soccer player's season line, frozen when the season ended, with the id
// of the club he was counted for. Every counter is kept, goalkeeper or not;
// a goalkeeper's goals are those he let in.

#include "sports/soccer/SoccerPlayer.h"

#include <cereal/types/string.hpp>
#include <cstdint>
#include <string>

namespace xb {

class SoccerPlayerHistory {
public:
    SoccerPlayerHistory() = default;
    SoccerPlayerHistory(const SoccerPlayer& player, std::string teamId);

    // Each 0 when there is nothing to divide by.
    double GetSeasonPassingCompletion() const;
    double GetSeasonShootingPercentage() const;
    double GetSeasonInterceptionsPerGame() const;
    int GetGoalieSeasonShotsOnTarget() const { return SeasonGoals + SeasonStops; }
    double GetSeasonSavePercentage() const;
    double GetSeasonCleanSheetPercentage() const;

    std::string PlayerId;
    std::string TeamId;
    std::int32_t SeasonGames = 0;
    std::int32_t SeasonGoals = 0;
    std::int32_t SeasonShots = 0;
    std::int32_t SeasonShotsOnTarget = 0;
    double SeasonXg = 0;
    std::int32_t SeasonAssists = 0;
    std::int32_t SeasonPassesAttempts = 0;
    std::int32_t SeasonPassesMade = 0;
    std::int32_t SeasonFouls = 0;
    std::int32_t SeasonYellowCards = 0;
    std::int32_t SeasonRedCards = 0;
    std::int32_t SeasonStops = 0;
    std::int32_t SeasonInterceptions = 0;
    std::int32_t GoalieSeasonWins = 0;
    std::int32_t GoalieSeasonDraws = 0;
    std::int32_t GoalieSeasonLoses = 0;
    std::int32_t GoalieSeasonCleanSheets = 0;

    template <class Archive> void serialize(Archive& ar) {
        ar(PlayerId, TeamId, SeasonGames, SeasonGoals, SeasonShots, SeasonShotsOnTarget, SeasonXg, SeasonAssists,
           SeasonPassesAttempts, SeasonPassesMade, SeasonFouls, SeasonYellowCards, SeasonRedCards, SeasonStops,
           SeasonInterceptions, GoalieSeasonWins, GoalieSeasonDraws, GoalieSeasonLoses, GoalieSeasonCleanSheets);
    }
};

} // namespace xb
