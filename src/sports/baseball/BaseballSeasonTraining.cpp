/*
 * Trains one player at his team's expense, then lets every other league team train one batter too,
 * so that the rest of the league keeps pace. Both public overloads hand their own training step to
 * TrainOtherTeams, which picks the batters and may then publish the news.
 */
#include "sports/baseball/BaseballSeasonTraining.h"

#include "model/Logger.h"
#include "model/RandomExtension.h"
#include "sports/baseball/BaseballPlayerProgression.h"
#include "sports/baseball/BaseballSeason.h"
#include "state/DataContainer.h"
#include "text/ChroniclerEngine.h"
#include "text/IPersonaEngine.h"

#include <exception>

namespace xb {
namespace {

constexpr int kMaxTrainingBonusOfOthers = 5;
constexpr int kTrainingPostRoll = 5;
constexpr int kTrainingChronicleRoll = 9;

} // namespace

void BaseballSeasonTraining::TrainPlayer(SportsPlayer& player, SportsTeam& team) {
    // The Season:: qualifier selects the base class version, bypassing any override in the
    // season's own class.
    season.Season::TrainPlayer(player, team);
    TrainOtherTeams(player, team, [this](BaseballBatter& batter, BaseballTeam& otherTeam) {
        season.Season::TrainPlayer(batter, otherTeam);
    });
}

void BaseballSeasonTraining::TrainPlayer(BaseballPlayer& player, BaseballTeam& team,
                                         BaseballPlayer::TrainingType trainingType) {
    TrainPlayerFromTeam(player, team, trainingType);
    TrainOtherTeams(player, team, [trainingType](BaseballBatter& batter, BaseballTeam& otherTeam) {
        TrainPlayerFromTeam(batter, otherTeam, trainingType);
    });
}

void BaseballSeasonTraining::TrainPlayerFromTeam(BaseballPlayer& player, SportsTeam& team,
                                                 BaseballPlayer::TrainingType trainingType) {
    // The price is for the next level, so it is taken before the training changes the player. The
    // balance is not checked here.
    team.AddTrainingPoints(-BaseballPlayerProgression::GetNextTrainingLevelPrice(player, trainingType));
    BaseballPlayerProgression::TrainPlayer(player, trainingType);
}

template <class Train>
void BaseballSeasonTraining::TrainOtherTeams(SportsPlayer& player, SportsTeam& team, Train train) {
    for (const auto& otherTeam : season.ListTeams) {
        // Teams are compared by address, so the caller must pass the season's own team object, not
        // a copy.
        if (otherTeam.get() == &team) continue;
        std::shared_ptr<BaseballBatter> best;
        // Only batters with a bonus below 5 qualify, and the first of equal ratings stays: a
        // batter rated 80 with bonus 5 loses to one rated 75 with bonus 4.
        for (const auto& batter : otherTeam->listBatters)
            if (batter->TrainingBonus < kMaxTrainingBonusOfOthers &&
                (!best || batter->GetPlayerRating() > best->GetPlayerRating()))
                best = batter;
        if (best) train(*best, *otherTeam);
    }
    if (RandomExtension::RollD100() <= kTrainingPostRoll) {
        // The post is a side note: the training stands when the feed cannot take it.
        try {
            DataContainer::Instance().GetPersonaEngine()->AddTrainingMessage(player, team);
        } catch (const std::exception& e) {
            Logger::LogException(e);
        }
    }
    // A separate roll, so a training can bring a post, a chronicle entry, both or neither.
    if (RandomExtension::RollD100() <= kTrainingChronicleRoll)
        ChroniclerEngine::GetInstance().AddChronicle(Chronicle::ChronicleType::Training, player.Id, team.Id);
}

} // namespace xb
