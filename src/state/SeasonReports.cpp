/*
 * Carries out season steps that also have something to tell: training by the other teams, a
 * hall-of-fame induction and the end of a college season. The change to the season comes first and
 * the reporting after it. A training note that fails becomes a warning, and a missing inbox or
 * career engine is logged, so neither undoes the step.
 */
#include "state/SeasonReports.h"

#include "careers/ICareerEngines.h"
#include "model/Logger.h"
#include "model/RandomExtension.h"
#include "model/StandingsCalculator.h"
#include "state/ControllerEngines.h"
#include "state/DataContainer.h"
#include "text/ChroniclerEngine.h"
#include "text/IPersonaEngine.h"
#include "text/IPostmanEngine.h"

#include <algorithm>
#include <exception>

namespace xb {
namespace {

// The bound is exclusive: a player with a bonus of 4 can still be picked, one with 5 cannot.
constexpr int kMaxTrainingBonusOfOthers = 5;
constexpr int kTrainingPostRoll = 5;
constexpr int kTrainingChronicleRoll = 9;

// A side note of the training: the training stands when it cannot be written.
template <class Note> void WriteSideNote(const char* what, Note note) {
    try {
        note();
    } catch (const std::exception& e) {
        Logger::LogWarning(std::string(what) + " left out: " + e.what());
    }
}

} // namespace

void SeasonReports::TrainOtherTeams(Season& season, const std::vector<std::shared_ptr<SportsTeam>>& listTeams,
                                    SportsPlayer& selectedPlayer, SportsTeam& selectedTeam,
                                    SportsPlayer::SportsTrainingType trainingType) {
    for (const auto& team : listTeams) {
        // The selected team has already trained in TrainPlayer, so it must not get a second
        // training here.
        if (!team || team->Id == selectedTeam.Id) continue;
        std::shared_ptr<SportsPlayer> best;
        // Picks the highest rating among players under the bonus limit. With ratings 70, 82, 82
        // and bonuses 0, 5, 1, the first 82 is passed over and the second is chosen. On equal
        // ratings the earlier player stays, and a team with nobody eligible does not train.
        for (const auto& player : team->GetListAllPlayers())
            if (player && player->TrainingBonus < kMaxTrainingBonusOfOthers &&
                (!best || player->GetPlayerRating() > best->GetPlayerRating()))
                best = player;
        if (best) season.TrainPlayerFromTeam(*best, *team, trainingType);
    }
    // The post and the chronicle roll separately, so one training can bring both, either or
    // neither.
    if (RandomExtension::RollD100() <= kTrainingPostRoll)
        WriteSideNote("The training post", [&] {
            auto& hub = DataContainer::Instance();
            // WriteSideNote catches this and logs it as a warning, so a missing feed engine costs
            // only the post.
            if (!hub.TextEngineFactory) throw std::logic_error("no feed engine is set");
            hub.GetPersonaEngine()->AddTrainingMessage(selectedPlayer, selectedTeam);
        });
    if (RandomExtension::RollD100() <= kTrainingChronicleRoll)
        WriteSideNote("The training chronicle", [&] {
            ChroniclerEngine::GetInstance().AddChronicle(Chronicle::ChronicleType::Training,
                                                         selectedPlayer.Id, selectedTeam.Id);
        });
}

void SeasonReports::AddPlayerToHallOfFame(Season& season, const std::shared_ptr<SportsTeam>& team,
                                          const std::shared_ptr<SportsTeam>&,
                                          const std::shared_ptr<SportsPlayer>& player,
                                          IPostmanEngine* postmanEngine, bool sendMessage) {
    // Checked before the season is touched, so a bad call records nothing.
    if (!team || !player) throw std::invalid_argument("Season: a hall-of-famer needs a team and a player");
    season.AddPlayerToHallOfFame(team->Id, player);
    // The induction is already made at this point; the switch silences only the letter.
    if (!sendMessage) return;
    if (postmanEngine)
        postmanEngine->SendHofMessage(*team, *player);
    else
        Logger::Log("The hall-of-fame letter is left out: no inbox is given");
}

void SeasonReports::FinishCollegeSeason(Season& season, const SportsTeam& coachTeam,
                                        ICareerEngines* careers) {
    // `ranked` and `place` refer into this object, so it has to live until the ranking has been
    // worked out.
    const StandingsCalculator<SportsTeam> standings(season.GetListTeams(), season.GetListTeamsStats());
    const auto& ranked = standings.listTeams;
    const auto place =
        std::find_if(ranked.begin(), ranked.end(),
                     [&](const std::shared_ptr<SportsTeam>& team) { return team->Id == coachTeam.Id; });
    // Thrown even when there is no career engine, since the place is looked up before the engine
    // is tested.
    if (place == ranked.end())
        throw std::out_of_range("Season: the coach's team " + coachTeam.Id + " is not in the league");
    // The distance from the front is the zero-based rank: the third team gives 2.
    const int ranking = static_cast<int>(place - ranked.begin());
    const auto& playoffTeams = season.ListPlayoffsTeamIds;
    const bool madePlayoffs =
        std::find(playoffTeams.begin(), playoffTeams.end(), coachTeam.Id) != playoffTeams.end();
    // Two empty ids would compare equal, so without the first test a team with no id would pass
    // for champion of a season that has no champion recorded.
    const bool isChampion = !coachTeam.Id.empty() && coachTeam.Id == season.PlayoffsChampionTeamId;
    if (careers)
        careers->OnCollegeSeasonFinished(coachTeam, ranking, madePlayoffs, isChampion);
    else
        ControllerEngines::LogSkipped("The university's season end", "career engine");
}

} // namespace xb
