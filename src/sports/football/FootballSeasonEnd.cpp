// The end of a football season: titles, the yearly upgrade and the reset.
#include "model/ListExtensions.h"
#include "model/StandingsCalculator.h"
#include "sports/football/FootballGameConsts.h"
#include "sports/football/FootballOffseason.h"
#include "sports/football/FootballSeason.h"
#include "state/DataContainer.h"
#include "text/IPostmanEngine.h"

#include <algorithm>
#include <stdexcept>

namespace xb {
namespace {

// Inclusive: a club with 4 wins is failing, one with 5 is not.
constexpr int MOST_WINS_OF_A_FAILING_CLUB = 4;

} // namespace

// Must run before UpgradeTeamsAfterSeason, which resets the records the standings are built from.
// Without a known champion it stops early, but by then the conference titles and the user's
// playoff money have been given.
void FootballSeason::addTeamTitlesAtSeasonEnd(SportsTeam& coachTeam, IPostmanEngine* postmanEngine) {
    const auto standings = StandingsCalculator<FootballTeam>(ListTeams, ListTeamsStats).listTeams;
    for (const int conference : {SportsTeam::CONFERENCE_WEST, SportsTeam::CONFERENCE_EAST}) {
        // The standings are in ranking order, so the first team found of a conference is its
        // leader. A conference without teams gets no title.
        const auto first = std::find_if(standings.begin(), standings.end(), [conference](const auto& team) {
            return team->Conference == conference;
        });
        if (first != standings.end()) (*first)->AddAwardTitle(SportsTeam::AWARD_CONFERENCE_CHAMPION);
    }
    const bool madePlayoffs = std::find(ListPlayoffsTeamIds.begin(), ListPlayoffsTeamIds.end(), coachTeam.Id) !=
                              ListPlayoffsTeamIds.end();
    if (madePlayoffs && !IsHardMode()) coachTeam.AddMoneyBonus(FootballGameConsts::MONEY_BONUS_FOR_PLAYOFFS);

    const auto champion = getTeamById(PlayoffsChampionTeamId);
    if (!champion) return;
    const bool isUserChampion = champion->Id == coachTeam.Id && !IsFranchisePlayerMode();
    // Looks at cups from earlier years, which is why this year's cup is added only after this
    // block. As long as a club keeps its awards, its first cup brings the cup alone, the second
    // adds the Folwen award, the third the Bremmik award, and later ones the cup alone again.
    if (champion->hasAward(SportsTeam::AWARD_BASEBALL_CUP_CHAMPION)) {
        if (!champion->hasAward(SportsTeam::AWARD_FOLWEN_AWARD)) {
            champion->AddAwardTitle(SportsTeam::AWARD_FOLWEN_AWARD);
            if (isUserChampion && postmanEngine) postmanEngine->SendFolwenAwardMessage(coachTeam);
        } else if (!champion->hasAward(SportsTeam::AWARD_BREMMIK_AWARD)) {
            champion->AddAwardTitle(SportsTeam::AWARD_BREMMIK_AWARD);
            if (isUserChampion) {
                if (postmanEngine) postmanEngine->SendBremmikAwardMessage(coachTeam);
                // Paid with or without a mail engine, but not in hard mode; isUserChampion has
                // already ruled out franchise player mode.
                if (!IsHardMode()) coachTeam.AddMoneyBonus(FootballGameConsts::MONEY_BONUS_FOR_CUP);
            }
        }
    }
    champion->AddAwardTitle(SportsTeam::AWARD_BASEBALL_CUP_CHAMPION);
    champion->AddChampionTitleToPlayers();
}

void FootballSeason::UpgradeTeamsAfterSeason(const std::string& coachTeamId, bool isPreseason) {
    const auto& lastNames = DataContainer::Instance().GetListLastNames();
    for (const auto& team : ListTeams) {
        // The wins are taken before ReinitStats clears them at the end of the same pass. A club
        // without a record counts as having 0 wins.
        const auto record = getTeamStatsById(team->Id);
        const int wins = record ? record->Wins : 0;
        // The user's club and clubs already rebuilding keep their coach however few games they
        // won.
        const bool replacesCoach = !isPreseason && wins <= MOST_WINS_OF_A_FAILING_CLUB &&
                                   team->Id != coachTeamId && !team->EconomyIsRebuilding;
        team->upgradeTeamAfterSeason(replacesCoach, isPreseason);
        // With no last names to draw from, the coach stays, although the upgrade above was told of
        // a replacement.
        if (replacesCoach && !lastNames.empty()) team->ChangeCoach(ListExtensions::Sample(lastNames));
        // More than half, with the half rounded down: in a season of 17 days the limit is 8, so 9
        // wins end a rebuild. This holds for the user's club too.
        if (!isPreseason && wins > DaysInSeason() / 2) team->StopRebuilding();
        if (record) record->ReinitStats();
    }
}

void FootballSeason::RestartSeason() {
    Season::RestartSeason();
    // A league without teams keeps its former city, as there is nothing to sample from.
    if (!ListTeams.empty()) LegendsContestCity = ListExtensions::Sample(ListTeams)->City;
    CurrentPlayoffsStep = PlayoffsStep::None;
    ListPlayoffsSecondRoundTeamIds.clear();
}

void FootballSeason::RetireAndReleasePlayer(const std::shared_ptr<SportsTeam>& team,
                                            const std::shared_ptr<SportsTeam>& coachTeam,
                                            const std::shared_ptr<SportsPlayer>& player,
                                            IPostmanEngine* postmanEngine, bool shouldSendMessage) {
    const auto footballTeam = std::dynamic_pointer_cast<FootballTeam>(team);
    const auto footballPlayer = std::dynamic_pointer_cast<FootballPlayer>(player);
    // The casts give null both for a missing object and for one of another sport, so this one test
    // covers both.
    if (!footballTeam || !footballPlayer || !coachTeam)
        throw std::invalid_argument("Only a football club can retire a football player");
    FootballOffseason::RetireAndReleasePlayer(*this, *footballTeam, *coachTeam, footballPlayer, postmanEngine,
                                              shouldSendMessage);
}

} // namespace xb
