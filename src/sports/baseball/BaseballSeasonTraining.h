#pragma once
// Training in the season: the user's player trains, then every other team
// trains its best batter who can still gain, and the feed and the chronicle
// may mention it.

#include "sports/baseball/BaseballPlayer.h"

namespace xb {

class BaseballSeason;
class BaseballTeam;
class SportsPlayer;
class SportsTeam;

class BaseballSeasonTraining {
public:
    explicit BaseballSeasonTraining(BaseballSeason& season) : season(season) {}

    // The general level, as every sport trains it.
    void TrainPlayer(SportsPlayer& player, SportsTeam& team);
    void TrainPlayer(BaseballPlayer& player, BaseballTeam& team, BaseballPlayer::TrainingType trainingType);
    // The team pays the price of the track (its points never go below 0), then the player trains it.
    static void TrainPlayerFromTeam(BaseballPlayer& player, SportsTeam& team,
                                    BaseballPlayer::TrainingType trainingType);

private:
    // Every other team's best batter below a training bonus of 5 trains, then the
    // feed and the chronicle may mention it.
    template <class Train> void TrainOtherTeams(SportsPlayer& player, SportsTeam& team, Train train);

    BaseballSeason& season;
};

} // namespace xb
