// The user's training of one skill, matched in every computer club.
#include "model/Logger.h"
#include "model/RandomExtension.h"
#include "sports/soccer/SoccerSeason.h"
#include "state/DataContainer.h"
#include "text/IPersonaEngine.h"

namespace xb {

// The user's club must afford the next level, or nobody trains at all, the computer clubs
// included. Once it has paid, every other club trains one player in the same skill.
void SoccerSeason::TrainPlayer(SoccerPlayer& selectedPlayer, SportsTeam& selectedTeam,
                               SoccerPlayer::TrainingType trainingType) {
    if (selectedTeam.TrainingPoints() < selectedPlayer.GetNextTrainingLevelPrice(trainingType)) {
        Logger::Log("Not enough training points to train " + selectedPlayer.Name);
        return;
    }
    TrainPlayerFromTeam(selectedPlayer, selectedTeam, trainingType);
    for (const auto& team : ListTeams) {
        if (team->Id == selectedTeam.Id) continue;
        std::shared_ptr<SoccerPlayer> best;
        // Picks the best rated player who can still be trained in this skill. On equal ratings the
        // earlier one on the roster stays, and a club with no candidate is passed over.
        for (const auto& player : team->ListPlayers)
            if (player->CanBeTrained(trainingType) &&
                (!best || player->GetPlayerRating() > best->GetPlayerRating()))
                best = player;
        if (best) TrainPlayerFromTeam(*best, *team, trainingType);
    }
    if (RandomExtension::RollD100() <= TRAINING_MESSAGE_MAX_ROLL)
        if (const auto feed = DataContainer::Instance().GetPersonaEngine())
            feed->AddTrainingMessage(selectedPlayer, selectedTeam);
}

void SoccerSeason::TrainPlayerFromTeam(SoccerPlayer& player, SportsTeam& team,
                                       SoccerPlayer::TrainingType trainingType) {
    // The price is that of the next level, so it is read and charged before the training can
    // change it.
    team.AddTrainingPoints(-player.GetNextTrainingLevelPrice(trainingType));
    player.TrainPlayer(trainingType);
}

} // namespace xb
