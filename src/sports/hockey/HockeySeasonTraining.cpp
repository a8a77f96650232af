// The user's training of a player, matched by one free training in every computer club.
#include "model/Logger.h"
#include "model/RandomExtension.h"
#include "sports/hockey/HockeySeason.h"
#include "state/DataContainer.h"
#include "text/IPersonaEngine.h"

namespace xb {

void HockeySeason::TrainPlayer(SportsPlayer& selectedPlayer, SportsTeam& selectedTeam) {
    // The club pays in training points; one that cannot pay trains nobody.
    if (selectedTeam.TrainingPoints() < selectedPlayer.GetNextTrainingLevelPrice()) {
        Logger::Log("Not enough training points to train " + selectedPlayer.Name);
        return;
    }
    Season::TrainPlayer(selectedPlayer, selectedTeam);
    for (const auto& team : ListTeams) {
        if (team->Id == selectedTeam.Id) continue;
        std::shared_ptr<HockeyPlayer> best;
        for (const auto& player : team->ListPlayers)
            if (player->CanBeTrained() && (!best || player->GetPlayerRating() > best->GetPlayerRating()))
                best = player;
        if (best) best->TrainPlayer();
    }
    if (RandomExtension::RollD100() <= TRAINING_MESSAGE_MAX_ROLL)
        if (const auto feed = DataContainer::Instance().GetPersonaEngine())
            feed->AddTrainingMessage(selectedPlayer, selectedTeam);
}

} // namespace xb
