// The end of a soccer season and the way into the next: titles and money,
// the yearly upgrade, the reset, the start of the off-season with its hall of
// fame, the preseason and the new calendar, and the clubs a career may move to.
#include "careers/MyFranchisePlayer.h"
#include "franchise/AiDirector.h"
#include "model/ListExtensions.h"
#include "model/Logger.h"
#include "model/PlayerProfile.h"
#include "model/StandingsCalculator.h"
#include "sports/soccer/SoccerDataContainer.h"
#include "sports/soccer/SoccerMinorTeam.h"
#include "sports/soccer/SoccerSeason.h"
#include "state/DataContainer.h"
#include "text/IPersonaEngine.h"
#include "text/IPostmanEngine.h"

#include <algorithm>

namespace xb {
namespace {

constexpr double PLAYOFFS_BONUS = 0.5;
constexpr double REPEAT_CHAMPION_COACH_BONUS = 1.0;
constexpr double CHAMPION_TRANSFER_MONEY_CAP = 50.0;
constexpr double CHAMPION_TRANSFER_MONEY = 5.0;

} // namespace

// Gives out the season's titles and bonus money. It reads the standings and the playoffs lists, so
// it has to run before UpgradeTeamsAfterSeason clears the records and RestartSeason clears the
// season.
void SoccerSeason::AddTeamTitlesAtSeasonEnd(SoccerTeam& coachTeam, IPostmanEngine* postmanEngine) {
    const auto table = StandingsCalculator<SoccerTeam>::SortTeamsByWinPoints(ListTeams, ListTeamsStats);
    if (!table.empty()) table.front()->AddAwardTitle(SportsTeam::AWARD_CONFERENCE_CHAMPION);

    const bool isDynamicDifficulty = SeasonConfig && SeasonConfig->IsDynamicDifficultyOn;
    // The difficulty director draws afresh at every test.
    const auto bonusHolds = [&] {
        // The cheap option tests come first, and the director is asked only under dynamic
        // difficulty. Hard and extreme mode rule the bonus out whatever the options say.
        return !IsHardMode() && !IsExtremeMode() && SeasonConfig && SeasonConfig->ArePayrollBonusEnabled &&
               (!isDynamicDifficulty || AiDirector::CanReceivePayrollBonus(*this, coachTeam.Id));
    };
    // This test and the one for a repeat champion are separate draws under dynamic difficulty, so
    // a coach may get one bonus and miss the other.
    if (ListExtensions::Contains(ListPlayoffsTeamIds, coachTeam.Id) && bonusHolds())
        coachTeam.AddMoneyBonus(PLAYOFFS_BONUS);
    // The other playoffs clubs get the same sum without a draw, but only under dynamic difficulty;
    // the user's club is left out because it was handled above.
    if (isDynamicDifficulty)
        for (const auto& id : ListPlayoffsTeamIds)
            if (const auto team = getTeamById(id); team && id != coachTeam.Id) team->AddMoneyBonus(PLAYOFFS_BONUS);

    const auto champion = getTeamById(PlayoffsChampionTeamId);
    if (!champion) return;
    const bool isCoachChampion = champion->Id == coachTeam.Id;
    const bool sendsLetter = isCoachChampion && postmanEngine && !IsFranchisePlayerMode();
    // Looks for a cup from an earlier season, so it must come before this season's cup is added
    // below; otherwise a first title would count as a repeat. A club's first cup brings only the
    // cup, the second adds the Folwen award, the third the Bremmik award, and a fourth no further
    // award, though a coach may still get the money.
    if (champion->hasAward(SportsTeam::AWARD_BASEBALL_CUP_CHAMPION)) {
        if (!champion->hasAward(SportsTeam::AWARD_FOLWEN_AWARD)) {
            champion->AddAwardTitle(SportsTeam::AWARD_FOLWEN_AWARD);
            if (sendsLetter) postmanEngine->SendFolwenAwardMessage(coachTeam);
        } else if (!champion->hasAward(SportsTeam::AWARD_BREMMIK_AWARD)) {
            champion->AddAwardTitle(SportsTeam::AWARD_BREMMIK_AWARD);
            if (sendsLetter) postmanEngine->SendBremmikAwardMessage(coachTeam);
        }
        if (isCoachChampion && bonusHolds()) coachTeam.AddMoneyBonus(REPEAT_CHAMPION_COACH_BONUS);
    }
    champion->AddAwardTitle(SportsTeam::AWARD_BASEBALL_CUP_CHAMPION);
    champion->AddChampionTitleToPlayers();
    // The cap is tested before the money is added: a club with 49.0 still gets the full 5.0, one
    // with 50.0 gets nothing. The user's club is never paid here.
    if (!isCoachChampion && champion->TransferMoney < CHAMPION_TRANSFER_MONEY_CAP)
        champion->AddTransferMoney(CHAMPION_TRANSFER_MONEY);
}

// Upgrades each club and clears its record. EndSpringTraining calls it with isPreseason true: no
// coach or strategy changes and no rebuilding ends then, but the records are still cleared, so
// preseason results do not count in the league.
void SoccerSeason::UpgradeTeamsAfterSeason(const std::string& coachTeamId, bool isPreseason) {
    const auto& lastNames = DataContainer::Instance().GetListLastNames();
    for (const auto& team : ListTeams) {
        const auto record = GetTeamStatsById<SoccerTeamStats>(team->Id);
        // A weak season costs a club its strategy. The user's club is spared while the user
        // coaches it, but not in franchise player mode, where the computer runs it.
        const bool shouldChangeStrategy = !isPreseason && record &&
                                          record->GetSeasonPoints() <= STRATEGY_CHANGE_MAX_POINTS &&
                                          (team->Id != coachTeamId || IsFranchisePlayerMode());
        // Without last names to draw from the coach stays, yet the strategy still changes in the
        // upgrade below.
        if (shouldChangeStrategy && !lastNames.empty()) team->ChangeCoach(ListExtensions::Sample(lastNames));
        team->UpgradeTeamAfterSeason(true, shouldChangeStrategy, isPreseason);
        // More than half the season's days must be wins: with 40 days, 20 wins are not enough and
        // 21 are.
        if (!isPreseason && record && record->Wins > DaysInSeason() / 2) team->StopRebuilding();
        // Cleared last, because the points and wins tested above come from this record.
        if (record) record->ReinitStats();
    }
}

void SoccerSeason::RestartSeason() {
    Season::RestartSeason();
    // The contest goes to the city of a club drawn at random; the draw needs at least one club, so
    // an empty league keeps the old city.
    if (!ListTeams.empty()) LegendsContestCity = ListExtensions::Sample(ListTeams)->City;
    SetCurrentPlayoffsStep(PlayoffsStep::None);
    ListPlayoffsWildcardTeamIds.clear();
    ListPlayoffsFirstRoundTeamIds.clear();
    ListPlayoffsSecondRoundTeamIds.clear();
}

// Records the player in the hall and, when sendMessage is set, tells the user. StartOffseason sets
// it only for players of the user's club.
void SoccerSeason::AddPlayerToHallOfFame(const SoccerTeam& team, const SoccerTeam& coachTeam,
                                         const std::shared_ptr<SportsPlayer>& player, IPostmanEngine* postmanEngine,
                                         bool sendMessage) {
    Season::AddPlayerToHallOfFame(team.Id, player);
    if (!sendMessage) return;
    if (postmanEngine) postmanEngine->SendHofMessage(team, *player);
    auto& hub = DataContainer::Instance();
    const auto minorTeam = hub.GetMinorTeam<SoccerMinorTeam>();
    // Only the user's own club has a youth team to tell, and it is saved only when OnPlayerRetires
    // returns true.
    if (minorTeam && team.Id == coachTeam.Id && minorTeam->OnPlayerRetires(*player, hub.GetMinorTeamServices()))
        hub.SaveMinorTeam();
}

// Opens the off-season: free agents are considered for the hall and released, then each club
// extends contracts, takes in youth players and retires its old ones, who are considered in turn.
void SoccerSeason::StartOffseason(const std::string& playerTeamId, IPostmanEngine* postmanEngine) {
    IsOffseason = true;
    OffseasonDay = 0;
    const bool isFranchisePlayerMode = IsFranchisePlayerMode();
    const auto coachTeam = getTeamById(playerTeamId);
    // The single way into the hall for free agents and retired players alike. Without the user's
    // club the base version records the player and no letter goes out.
    const auto enterHall = [&](const SoccerTeam& team, const std::shared_ptr<SportsPlayer>& player) {
        if (!IsPlayerWorthyOfTheHall(*player)) return;
        if (coachTeam)
            AddPlayerToHallOfFame(team, *coachTeam, player, postmanEngine, team.Id == playerTeamId);
        else
            Season::AddPlayerToHallOfFame(team.Id, player);
    };
    // A free agent enters the hall under his last club. One without a last club, or whose club is
    // no longer found, is not considered, but leaves with the rest when the pool is emptied.
    const auto& pool = GetFreeAgentsTeam();
    for (const auto& player : pool->ListPlayers)
        if (const auto lastTeam = player->LastTeamId.empty() ? nullptr : getTeamById(player->LastTeamId))
            enterHall(*lastTeam, player);
    pool->ListPlayers.clear();

    const auto& lastNames = DataContainer::Instance().GetListLastNames();
    const SoccerBadges* badges = &SoccerDataContainer::Instance()->Badges();
    for (const auto& team : ListTeams) {
        const bool isPlayerTeam = team->Id == playerTeamId;
        // The user looks after contracts and youth players as a coach; in franchise player mode
        // the computer does it for that club too.
        if (!isPlayerTeam || isFranchisePlayerMode) {
            team->OffersExtensionToBestPlayers();
            if (SeasonConfig)
                team->AddFakeMinorPlayers(*SeasonConfig, OFFSEASON_YOUTH_PLAYERS, true, lastNames, badges);
        }
        const auto retired = team->RetireOldPlayers(isPlayerTeam);
        if (retired.empty()) continue;
        if (isPlayerTeam && postmanEngine && !isFranchisePlayerMode)
            postmanEngine->SendRetiringPlayersMessage(*team, retired);
        for (const auto& player : retired)
            enterHall(*team, player);
    }
}

void SoccerSeason::GenerateDaysForSeason(int days) {
    GenerateCalendarDays(days);
}

// Starts the preseason with a short calendar of its own. The old game days are deleted before the
// new ones are generated, and the user's lineup is left as the user set it.
void SoccerSeason::StartSpringTraining(const std::string& playerTeamId, IPostmanEngine* postmanEngine) {
    Logger::Log("isPreseason = true");
    IsPreseason = true;
    DeleteAllGameDays();
    GenerateDaysForSeason(PRESEASON_DAYS);
    for (const auto& team : ListTeams)
        if (team->Id != playerTeamId) team->OrganizePositions();
    if (postmanEngine) postmanEngine->SendSpringTrainingBeginningMessage();
}

// Replaces the preseason calendar with the league's and readies the clubs. ChangePhase calls it
// when the preseason days are used up.
void SoccerSeason::EndSpringTraining(const std::string& playerTeamId, IPersonaEngine* personaEngine,
                                     IPostmanEngine* postmanEngine) {
    Logger::Log("This is the end of spring training");
    IsPreseason = false;
    if (personaEngine) personaEngine->CreateNewSeasonMessage();
    DeleteAllGameDays();
    // The preseason has counted this up to its own length; without the reset the league would
    // begin some days in.
    CurrentDay = 0;
    GenerateDaysForSeason(DaysInSeason());
    UpgradeTeamsAfterSeason(playerTeamId, true);
    if (postmanEngine) postmanEngine->SendSpringTrainingEndMessage();
    const auto& lastNames = DataContainer::Instance().GetListLastNames();
    for (const auto& team : ListTeams) {
        // Empty places are filled before the lineup is arranged, so newcomers can be placed in it.
        // The user's club is filled as well, but a coach keeps his own lineup.
        team->FillEmptyPlayerSpots(lastNames);
        if (team->Id != playerTeamId || IsFranchisePlayerMode()) team->OrganizePositions();
    }
}

// Offers a window of clubs that moves from the weakest to the strongest as the coach's reputation
// grows. With 20 clubs and 5 choices, a reputation of 3 gives the fourth to eighth weakest, and
// one of 40 is held at 15, which gives the five strongest.
SoccerSeason::TeamList SoccerSeason::GetListAvailableTeamsForCoachCareer(const PlayerProfile& profile) const {
    auto weakestFirst = StandingsCalculator<SoccerTeam>::SortTeamsByWinPoints(ListTeams, ListTeamsStats);
    std::reverse(weakestFirst.begin(), weakestFirst.end());
    const int clubs = static_cast<int>(weakestFirst.size());
    // The inner max keeps the upper bound from going below 0 when there are fewer clubs than
    // choices, as std::clamp needs bounds in order.
    const int skip = std::clamp(profile.CoachReputation, 0, std::max(0, clubs - COACH_CAREER_CHOICES));
    TeamList offered;
    // The coach's present club is dropped after the window is set, so the list can be one shorter
    // than the number of choices.
    for (int index = skip; index < std::min(clubs, skip + COACH_CAREER_CHOICES); ++index)
        if (weakestFirst[static_cast<std::size_t>(index)]->Id != profile.TeamId)
            offered.push_back(weakestFirst[static_cast<std::size_t>(index)]);
    return offered;
}

// Better statistics open more clubs, counted from the weakest up, and the list is returned
// strongest first without the player's present club.
SoccerSeason::TeamList
SoccerSeason::GetListAvailableTeamsForFranchisePlayer(const PlayerProfile& profile,
                                                      const MyFranchisePlayer& franchisePlayer) const {
    const int stats = franchisePlayer.Stat1 + franchisePlayer.Stat2 + franchisePlayer.Stat3 +
                      franchisePlayer.Stat4 + franchisePlayer.Stat5;
    // Whole division: if every 50 points gave a choice, a total of 320 would give 6. A low total
    // still gets the minimum.
    const int count = std::max(FRANCHISE_PLAYER_MIN_CHOICES, stats / FRANCHISE_PLAYER_STATS_PER_CHOICE);
    auto weakestFirst = StandingsCalculator<SoccerTeam>::SortTeamsByWinPoints(ListTeams, ListTeamsStats);
    std::reverse(weakestFirst.begin(), weakestFirst.end());
    // The min keeps resize from growing the list, which would add null clubs that the filter below
    // would dereference.
    weakestFirst.resize(std::min(weakestFirst.size(), static_cast<std::size_t>(count)));
    std::reverse(weakestFirst.begin(), weakestFirst.end());
    std::erase_if(weakestFirst, [&profile](const auto& team) { return team->Id == profile.TeamId; });
    return weakestFirst;
}

} // namespace xb
