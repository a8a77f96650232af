// The end of a season in a franchise-player career: the player stays, moves
// to another club or looks at his hub first; a career that is over opens its
// end, and the child who takes over starts his first season at once.

#include "careers/MyPlayerEngine.h"
#include "model/NumberExtensions.h"
#include "model/SportsTeamStats.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/SeasonBoard.h"
#include "state/DataContainer.h"
#include "state/VornEngine.h"
#include "text/IPostmanEngine.h"
#include "ui/framework/GenericStringPickerPopup.h"
#include "ui/season/EndSeasonScreen.h"

namespace xb {

// The mode and the loaded season are tested before the engine is asked, since the season is
// dereferenced for the question. With no season the answer is false.
bool EndSeasonScreen::IsFranchisePlayerCareerFinished() {
    return IsInMyPlayerMode() && season && MyPlayerEngine::GetInstance().IsCareerFinished(*season);
}

// A first entry looks for a finished career, a return from another screen for the child who takes
// over. Keeping the two apart stops a return from MyPlayerEnd from opening it again.
void EndSeasonScreen::FollowFranchisePlayerCareer(bool fromBack) {
    auto& engine = MyPlayerEngine::GetInstance();
    if (!fromBack) {
        if (IsFranchisePlayerCareerFinished()) NavigateToScreen("MyPlayer/MyPlayerEnd");
        return;
    }
    const auto record = engine.GetPlayer();
    const auto current = Season();
    if (!record || !record->ShouldPlayChildIntro || !current) return;
    // The child may play for another club: the user's team is his.
    if (const auto team = current->getTeamById(DataContainer::Instance().getPlayerTeamId())) coachTeam = team;
    // The team is looked up first because the contract is extended with whatever coachTeam holds.
    // If the id finds no team, the former one stays.
    ProlongateFranchisePlayerContract();
    StartNextSeason();
}

// Dereferences coachTeam unchecked, so it must be set before the call.
void EndSeasonScreen::ProlongateFranchisePlayerContract() {
    const auto postman = DataContainer::Instance().GetPostmanEngine();
    MyPlayerEngine::GetInstance().ProlongateContract(*coachTeam, true, postman.get());
}

void EndSeasonScreen::AskFranchisePlayerNextSeason() {
    if (!CareerModeTeamPicker || !coachTeam || IsStartingSeason()) return;
    CareerModeTeamPicker
        ->Show(GetString("my_player_next_season"), GetStringArray("my_player_end_season_choices"), -1)
        .then(this, [this](int choice) { OnFranchisePlayerChoicePicked(choice); });
}

// A negative index changes nothing. 0 stays, 2 opens the player's screens, and any other index,
// such as 1, leads to the offered clubs.
void EndSeasonScreen::OnFranchisePlayerChoicePicked(int choice) {
    if (choice < 0 || !coachTeam) return;
    if (choice == FRANCHISE_CHOICE_STAY) {
        ProlongateFranchisePlayerContract();
        StartNextSeason();
    } else if (choice == FRANCHISE_CHOICE_SEE_PLAYER) {
        NavigateToScreen(IsFranchisePlayerCareerFinished() ? "MyPlayer/MyPlayerEnd"
                                                           : "MyPlayer/MyFranchisePlayerScreen2");
    } else {
        OfferFranchisePlayerNewTeams();
    }
}

void EndSeasonScreen::OfferFranchisePlayerNewTeams() {
    const auto current = Season();
    const auto record = MyPlayerEngine::GetInstance().GetPlayer();
    if (!current || !record || !playerProfile || !myPlayerTeamPicker) return;
    const auto teams = current->GetListAvailableTeamsForFranchisePlayer(*playerProfile, *record);
    // Rows follow the order of teams, one for each, so the picked row number is also the index of
    // its team. A team without stats is listed at 0 percent.
    std::vector<std::string> rows;
    for (const auto& team : teams) {
        const auto stats = current->GetTeamStatsById(team->Id);
        const double percentage = stats ? SeasonBoard::WinPercentage(stats->Wins, stats->Loses) : 0;
        rows.push_back(GetString("my_player_next_season_team_row",
                                 {team->City + " " + team->Name, NumberExtensions::ToPercentageString(percentage)}));
    }
    myPlayerTeamPicker->Show(GetString("my_player_next_season_new_team"), rows, -1)
        .then(this, [this, teams](int picked) {
            // The answer comes later, so the season, the record and a running season change are
            // checked anew. The list is captured by copy, as the local one is gone by then.
            const auto current = Season();
            const auto record = MyPlayerEngine::GetInstance().GetPlayer();
            if (picked < 0 || picked >= static_cast<int>(teams.size()) || !current || !record || !coachTeam ||
                IsStartingSeason())
                return;
            // A refused move leaves the screen's fields untouched. The call takes the old club
            // from coachTeam, so that field is overwritten afterwards.
            if (!VornEngine::ChangeTeamInFranchiseMode(*current, *record, *coachTeam, *teams[picked])) return;
            coachTeam = teams[picked];
            playerProfile = DataContainer::Instance().GetPlayer();
            hasChangedTeam = true;
            StartNextSeason();
        });
}

} // namespace xb
