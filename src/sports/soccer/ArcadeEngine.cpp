/*
 * Plays out what follows each arcade game for the user's club. After a game,
 * ArcadeEngine::OnGameEnd moves the youth team on, lets the profile count the result and draw the
 * next opponent after a win, pays the training points and then stores everything. The profile is
 * fetched on first use and kept in arcadeUserProfile until RestartGame drops it.
 */
#include "sports/soccer/ArcadeEngine.h"

#include "model/ListExtensions.h"
#include "sports/soccer/SoccerDataContainer.h"
#include "sports/soccer/SoccerMinorTeam.h"
#include "sports/soccer/SoccerVornEngine.h"
#include "state/DataContainer.h"
#include "store/SlotChanges.h"
#include "text/IPostmanEngine.h"

#include <algorithm>
#include <stdexcept>

namespace xb {

void ArcadeUserProfile::GenerateNewTeam() {
    auto& keeper = *SoccerDataContainer::Instance();
    const auto catalogue = keeper.GetSoccerTeamData();
    if (!catalogue || catalogue->ListCountries.empty() || catalogue->listTeamNames.empty())
        throw std::logic_error("The arcade opponent needs the soccer team catalogue");
    const auto& country = ListExtensions::Sample(catalogue->ListCountries);
    if (country.ListCities.empty()) throw std::logic_error("The arcade opponent's country has no city");
    const auto& city = ListExtensions::Sample(country.ListCities);
    const auto& teamName = ListExtensions::Sample(catalogue->listTeamNames);
    auto team = std::make_shared<SoccerTeam>(city.name, teamName.name, city.color);
    team->Conference = city.conference;
    team->Logo = teamName.logo;
    team->GenerateTeam(DataContainer::Instance().GetListLastNames(), nullptr, true, &keeper.Badges());
    // NextTeam is replaced only once the new team is complete, so a throw above leaves the
    // previous opponent in place.
    NextTeam = std::move(team);
}

void ArcadeUserProfile::OnGameEnd(bool isWin) {
    if (!isWin) {
        ++Losses;
        return;
    }
    ++Wins;
    ++CurrentTeamIndex;
    GenerateNewTeam();
}

ArcadeEngine& ArcadeEngine::GetInstance() {
    static ArcadeEngine instance;
    return instance;
}

ArcadeUserProfile& ArcadeEngine::GetArcadeProfile() {
    if (!arcadeUserProfile)
        arcadeUserProfile = DataContainer::Instance().Saver().Load<ArcadeUserProfile>(PREFS_ARCADE_PROFILE);
    if (!arcadeUserProfile) {
        arcadeUserProfile = std::make_shared<ArcadeUserProfile>();
        arcadeUserProfile->Init();
    }
    return *arcadeUserProfile;
}

void ArcadeEngine::SaveArcadeProfile() {
    // Fills the cache first, so that Save is not handed an empty pointer when no profile has been
    // used yet.
    GetArcadeProfile();
    DataContainer::Instance().Saver().Save(PREFS_ARCADE_PROFILE, arcadeUserProfile);
}

// A 3:1 win earns 150 + 30 - 5 = 175. A 1:4 loss earns 50 + 5 - 5 = 50, since 4 / 3 in whole
// numbers is one penalty. A 0:33 loss comes to 50 - 55 = -5 and is raised to 0.
int ArcadeEngine::TrainingPointsForGame(bool isWin, int coachScore, int otherTeamScore) {
    const int points =
        isWin ? WIN_POINTS + WIN_POINTS_PER_GOAL * coachScore - POINTS_PER_GOAL_CONCEDED * otherTeamScore
              : LOSS_POINTS + LOSS_POINTS_PER_GOAL * coachScore -
                    POINTS_PER_GOAL_CONCEDED * (otherTeamScore / LOSS_GOALS_PER_PENALTY);
    return std::max(0, points);
}

void ArcadeEngine::OnGameEnd(SoccerTeam& coachTeam, bool isWin, int coachScore, int otherTeamScore) {
    auto& hub = DataContainer::Instance();
    const auto minorTeam = hub.GetMinorTeam<SoccerMinorTeam>();
    if (minorTeam) minorTeam->HandleMinorTeam(coachTeam, isWin, SoccerVornEngine::PostmanOrNone().get());
    auto& profile = GetArcadeProfile();
    profile.OnGameEnd(isWin);
    coachTeam.AddTrainingPoints(TrainingPointsForGame(isWin, coachScore, otherTeamScore));
    // The profile has already counted this game, so the 25th game itself brings the season change.
    if (minorTeam && profile.GamesPlayed() > 0 && profile.GamesPlayed() % GAMES_PER_YOUTH_SEASON == 0)
        minorTeam->UpgradeTeamAfterSeason(false, hub.GetMinorTeamServices());
    // The run, the youth team and the club's points are one save: a restart finds all three as they were.
    SlotChanges changes(hub.Saver());
    SaveArcadeProfile();
    if (minorTeam) hub.SaveMinorTeam();
    auto& keeper = *SoccerDataContainer::Instance();
    // The points went into coachTeam itself, so the season is saved only when it holds that very
    // object, not merely a team with the same Id.
    if (const auto season = keeper.GetSeason();
        season && season->getTeamById(coachTeam.Id).get() == &coachTeam)
        keeper.SaveSeason(season, false);
    changes.Commit();
}

} // namespace xb
