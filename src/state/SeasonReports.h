#pragma once
// The season's steps that reach the feed, the inbox, the chronicle and the
// university engine, apart from the season's own rules.

#include "model/Season.h"
#include "model/SportsPlayer.h"

#include <memory>
#include <vector>

namespace xb {

class ICareerEngines;
class IPostmanEngine;
class SportsTeam;

class SeasonReports {
public:
    // The user's training of one stat; then every other team of `listTeams`
    // trains its best player below the top general level in the same stat, and
    // now and then the feed posts about it and the chronicle records it.
    template <class TTeam>
    static void TrainPlayer(Season& season, const std::vector<std::shared_ptr<TTeam>>& listTeams,
                            SportsPlayer& selectedPlayer, SportsTeam& selectedTeam,
                            SportsPlayer::SportsTrainingType trainingType) {
        season.TrainPlayerFromTeam(selectedPlayer, selectedTeam, trainingType);
        TrainOtherTeams(season, std::vector<std::shared_ptr<SportsTeam>>(listTeams.begin(), listTeams.end()),
                        selectedPlayer, selectedTeam, trainingType);
    }

    // Inducts the player into `team`'s hall of fame and, when `sendMessage`, sends
    // the hall-of-fame letter (none without an inbox). The coach's team is the
    // sports' to use.
    static void AddPlayerToHallOfFame(Season& season, const std::shared_ptr<SportsTeam>& team,
                                      const std::shared_ptr<SportsTeam>& coachTeam,
                                      const std::shared_ptr<SportsPlayer>& player,
                                      IPostmanEngine* postmanEngine, bool sendMessage);

    // Tells the university engine where the coach's team finished in the ranked
    // standings (0 = first), and whether it reached the playoffs and won them.
    static void FinishCollegeSeason(Season& season, const SportsTeam& coachTeam, ICareerEngines* careers);

private:
    static void TrainOtherTeams(Season& season, const std::vector<std::shared_ptr<SportsTeam>>& listTeams,
                                SportsPlayer& selectedPlayer, SportsTeam& selectedTeam,
                                SportsPlayer::SportsTrainingType trainingType);
};

} // namespace xb
