// The close of a baseball season: the award calendar of the regular season,
// the titles and money of the season's end, every team's yearly upgrade, the
// college division moves and the restart for the next year.

#include "baseball/BaseballAwarder.h"
#include "baseball/BaseballSeason.h"
#include "baseball/BaseballStatsEngine.h"
#include "baseball/BaseballTeamSeasonRules.h"
#include "careers/ICareerEngines.h"
#include "franchise/CollectableRings.h"
#include "model/BaseballGameConsts.h"
#include "model/IStringProvider.h"
#include "model/Logger.h"
#include "model/PlayerProfile.h"
#include "model/RandomExtension.h"
#include "model/StandingsCalculator.h"
#include "stadium/ISouvenirCollector.h"
#include "state/DataContainer.h"
#include "state/GameDayContext.h"
#include "text/BaseballPersonaEngine.h"
#include "text/BaseballPostmanEngine.h"
#include "text/BaseballQuilloEngine.h"
#include "text/IPostmanEngine.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>

namespace xb {
namespace {

using Vote = BaseballAwarder::AwardVote;

// Inclusive age bound used by UpgradeTeamsAfterSeason: a college player of 19 still at rookie
// level is raised to the normal level, one of 18 stays a rookie.
constexpr int kCollegeVeteranAge = 19;
// The range of the random factor on the fan cut in BalanceFansAfterSeason. It is centred on 1.0,
// so the league total lands near the ceiling and not exactly on it.
constexpr double kFansMalusMin = 0.9;
constexpr double kFansMalusMax = 1.1;
// Upper bound for each group that CollegeChangeDivisions picks; a division with fewer teams gives
// all it has.
constexpr std::size_t kTeamsChangingDivision = 2;

// The engines a day's votes are handed, each cast once to the baseball one.
struct VoteEngines {
    // Borrowed pointers, and any of them may be null. The three baseball ones point to the same
    // objects as persona, quillo and postman, and are null when the object is missing or of
    // another type, so a vote must test exactly the ones it dereferences.
    const IStringProvider* context;
    IPersonaEngine* persona;
    IQuilloEngine* quillo;
    IPostmanEngine* postman;
    BaseballPersonaEngine* baseballPersona;
    BaseballQuilloEngine* baseballQuillo;
    BaseballPostmanEngine* baseballPostman;
};

// The argument is spliced in before "is attached", so callers pass a phrase that reads on from
// "no"; the longer ones end with a comma for that reason.
void LogVoteSkipped(const char* engine) {
    Logger::Log(std::string("An award vote skipped: no ") + engine + " is attached");
}

// Runs one vote when every engine it needs is there; false otherwise.
bool RunVote(Vote vote, const GameDayContext& day, const VoteEngines& e) {
    BaseballSeason& season = day.season;
    const std::string& playerTeamId = day.userTeamId;
    const bool college = season.IsCollegeMode();
    switch (vote) {
    case Vote::PlayersOfWeek:
    case Vote::PlayersOfMonth:
        // The awarder takes its engines by reference, so each case tests the pointers before
        // dereferencing them. Returning false here means nothing of the vote has run, and the
        // caller logs it as skipped.
        if (!e.context || !e.baseballPersona || !e.postman) return false;
        if (vote == Vote::PlayersOfWeek)
            BaseballAwarder::VoteForPlayersOfWeek(day, *e.baseballPersona, *e.postman);
        else
            BaseballAwarder::VoteForPlayersOfMonth(*e.context, season, *e.baseballPersona, playerTeamId,
                                                   *e.postman);
        return true;
    case Vote::AllStarGame:
        if (!e.context || !e.persona || !e.baseballQuillo || !e.postman) return false;
        BaseballAwarder::VoteForAllStarPlayers(*e.context, season, *e.persona, *e.baseballQuillo, *e.postman,
                                               playerTeamId, college);
        return true;
    case Vote::PowerContest:
    case Vote::PitchingContest:
        if (!e.baseballPersona || !e.baseballPostman) return false;
        if (vote == Vote::PowerContest)
            BaseballAwarder::VoteForPowerContest(season, *e.baseballPersona, *e.baseballPostman);
        else
            BaseballAwarder::VoteForPitchingContest(season, *e.baseballPersona, *e.baseballPostman);
        return true;
    case Vote::PositionPlayersOfYear:
        if (!e.context || !e.persona || !e.postman || !e.quillo) return false;
        BaseballAwarder::VoteForPositionPlayersOfTheYear(
            day, e.context->GetStringArray("batter_positions_acronyms"),
            e.context->GetStringArray("batter_positions"), *e.persona, *e.postman, *e.quillo);
        return true;
    case Vote::InternationalBest:
        if (!e.persona || !e.postman) return false;
        BaseballAwarder::VoteForInternationalBest(season, *e.postman, *e.persona);
        return true;
    case Vote::CollegeFreshmanOfYear:
        if (!e.persona || !e.postman) return false;
        BaseballAwarder::VoteForCollegeFreshmanYear(day, *e.persona, *e.postman);
        return true;
    case Vote::DefendersOfYear:
        if (!e.context || !e.persona || !e.baseballPostman) return false;
        // The magazine goes in as a pointer, unlike the other engines, so it is left out of the
        // test above and the vote is held even when it is null.
        BaseballAwarder::VoteForDefenderOfTheYear(day, e.context->GetStringArray("batter_positions_acronyms"),
                                                  *e.persona, *e.baseballPostman, e.baseballQuillo);
        return true;
    case Vote::Mvp:
        if (!e.context || !e.baseballPersona || !e.postman) return false;
        BaseballAwarder::VoteForMvpPlayers(day, *e.baseballPersona, *e.postman);
        return true;
    case Vote::MvpRacePreview:
        if (!e.context || !e.baseballPostman) return false;
        BaseballAwarder::SendMvpRacePreview(*e.context, season, *e.baseballPostman);
        return true;
    case Vote::RookiesOfYear:
        if (!e.context || !e.baseballPersona || !e.postman) return false;
        BaseballAwarder::VoteForRookieOfYear(day, *e.baseballPersona, *e.postman);
        return true;
    case Vote::BestPitchersWorldRanking:
        if (!e.baseballPostman) return false;
        BaseballAwarder::SendBestPitchersWorldRanking(season, *e.baseballPostman);
        return true;
    case Vote::BestBattersWorldRanking:
        if (!e.baseballPostman) return false;
        BaseballAwarder::SendBestBattersWorldRanking(season, *e.baseballPostman);
        return true;
    case Vote::MostImprovedPlayer:
        if (!e.persona || !e.postman) return false;
        BaseballAwarder::VoteForMostImprovedPlayer(day, *e.persona, *e.postman);
        return true;
    }
    // Reached only by a value that none of the cases names, since each case returns by itself;
    // such a vote is reported as skipped.
    return false;
}

// A season without a config counts as having dynamic difficulty off.
bool IsDynamicDifficultyOn(const Season& season) {
    return season.SeasonConfig && season.SeasonConfig->IsDynamicDifficultyOn;
}

bool HasTitle(const SportsTeam& team, int title) {
    return std::find(team.ListTeamTitles.begin(), team.ListTeamTitles.end(), title) != team.ListTeamTitles.end();
}

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The difficulty director's draw: the worse the team's record, the likelier
// the bonus, and a champion's chance is halved.
bool DirectorGrantsPayrollBonus(BaseballSeason& season, const std::string& teamId) {
    // Percentage() is used as a fraction from 0 to 1. A team at 0.6 gets a margin of 40, or 20 if
    // it is the champion; a team without a record counts as 0 and gets the full 100. The margin
    // must be strictly above the roll.
    const auto record = season.GetTeamStatsById(teamId);
    double margin = 100.0 - (record ? record->Percentage() : 0.0) * 100.0;
    if (teamId == season.PlayoffsChampionTeamId) margin /= 2;
    return margin > RandomExtension::RollD100();
}

} // namespace

// Holds the votes that the awarder's calendar sets for CurrentDay, in the calendar's order.
// Outside a league season, or in preseason, it does nothing. On the college awards day the career
// engines frame the votes: the university statistics are reset first and the list of universities
// is saved last.
void BaseballSeason::ManageAwardsForPlayers(const GameDayContext& day) {
    if (seasonType != SEASON_TYPE_LEAGUE || IsPreseason) return;
    const bool college = IsCollegeMode();
    const bool isCollegeAwardsDay = college && CurrentDay == BaseballGameConsts::COLLEGE_AWARDS_DAY;
    // Stays null on every other day, so the later test on careers can succeed on the college
    // awards day alone.
    ICareerEngines* careers = isCollegeAwardsDay ? day.careers : nullptr;
    if (isCollegeAwardsDay) {
        if (careers)
            careers->OnMyUniversityResetSeasonStats();
        else
            LogVoteSkipped("career engine for the university's statistics,");
    }

    // The values are matched to VoteEngines by position, so their order must follow the struct's
    // fields. dynamic_cast gives null both for a null engine and for one of another type, which is
    // how RunVote sees that an engine does not fit.
    const VoteEngines engines{day.strings,
                              day.feed,
                              day.magazine,
                              day.mail,
                              dynamic_cast<BaseballPersonaEngine*>(day.feed),
                              dynamic_cast<BaseballQuilloEngine*>(day.magazine),
                              dynamic_cast<BaseballPostmanEngine*>(day.mail)};
    // A skipped vote is logged and the loop goes on, so one missing engine does not cost the day
    // its other votes.
    for (const auto vote : BaseballAwarder::GetVotesOfDay(CurrentDay, college))
        if (!RunVote(vote, day, engines)) LogVoteSkipped("text engine of the right sport");

    if (isCollegeAwardsDay && careers) careers->SaveListUniversities();
}

// The excluded modes and the config switch refuse outright, while a missing config refuses
// nothing. With dynamic difficulty on, the answer is a fresh random draw, so two calls for the
// same team can differ: ask once for each bonus.
bool BaseballSeason::IsPayrollBonusAllowed(const std::string& teamId) {
    if (IsHardMode() || IsExtremeMode() || IsEpicMode() || IsCollegeMode()) return false;
    if (SeasonConfig && !SeasonConfig->ArePayrollBonusEnabled) return false;
    return !IsDynamicDifficultyOn(*this) || DirectorGrantsPayrollBonus(*this, teamId);
}

// Hands out the season's titles, then the playoffs money, then the champion's rewards. It reads
// the standings, the playoff list and PlayoffsChampionTeamId, so it has to run while these still
// describe the season that has just ended.
void BaseballSeason::AddTeamTitlesAtSeasonEnd(const GameDayContext& day, BaseballTeam& coachTeam,
                                              const CollectableRings& collectableRings) {
    IPostmanEngine* postmanEngine = day.mail;
    const StandingsCalculator<BaseballTeam> standings(ListTeams, ListTeamsStats);
    for (const int conference :
         {SportsTeam::CONFERENCE_WEST, SportsTeam::CONFERENCE_CENTRAL, SportsTeam::CONFERENCE_EAST}) {
        // Takes the first team of the conference in the standings' order, which makes it the
        // leader only as long as that list runs from best to worst. A conference without teams
        // gets no title.
        const auto leader = std::find_if(standings.listTeams.begin(), standings.listTeams.end(),
                                         [&](const auto& team) { return team->Conference == conference; });
        if (leader != standings.listTeams.end()) (*leader)->AddAwardTitle(SportsTeam::AWARD_CONFERENCE_CHAMPION);
    }

    // Membership is tested first, so no draw is made for a team that missed the playoffs. If this
    // team is also the champion, its chance in the draw is already halved here.
    if (Contains(ListPlayoffsTeamIds, coachTeam.Id) && IsPayrollBonusAllowed(coachTeam.Id))
        coachTeam.AddMoneyBonus(PLAYOFFS_MONEY_BONUS);
    // The other playoff teams are paid only under dynamic difficulty, and without a draw or a mode
    // check; the coach's team is left out because its own bonus was settled just above.
    if (IsDynamicDifficultyOn(*this)) {
        for (const auto& teamId : ListPlayoffsTeamIds) {
            if (teamId == coachTeam.Id) continue;
            if (const auto team = GetBaseballTeamById(teamId)) team->AddMoneyBonus(PLAYOFFS_MONEY_BONUS);
        }
    }

    // Without a champion the method stops here: the conference titles and playoffs money already
    // given stay, while the trophies, ring and cup title are not handed out.
    const auto champion = GetBaseballTeamById(PlayoffsChampionTeamId);
    if (!champion) {
        Logger::LogWarning("The season ends without a champion in the league");
        return;
    }
    const bool isCoachChampion = champion->Id == coachTeam.Id;
    // Read before this year's cup title is added: the second cup earns one
    // trophy, the third the other.
    if (HasTitle(*champion, SportsTeam::AWARD_BASEBALL_CUP_CHAMPION)) {
        int trophy = 0;
        // 0 stands for no trophy. A champion that already holds both, as on a fourth cup, leaves
        // it at 0 and gets neither again.
        if (!HasTitle(*champion, SportsTeam::AWARD_FOLWEN_AWARD))
            trophy = SportsTeam::AWARD_FOLWEN_AWARD;
        else if (!HasTitle(*champion, SportsTeam::AWARD_BREMMIK_AWARD))
            trophy = SportsTeam::AWARD_BREMMIK_AWARD;
        if (trophy != 0) {
            champion->AddAwardTitle(trophy);
            // These conditions limit the message alone; the trophy itself has already gone to the
            // champion, whoever coaches it.
            if (isCoachChampion && !IsFranchisePlayerMode() && postmanEngine) {
                if (trophy == SportsTeam::AWARD_FOLWEN_AWARD)
                    postmanEngine->SendFolwenAwardMessage(coachTeam);
                else
                    postmanEngine->SendBremmikAwardMessage(coachTeam);
            }
        }
    }

    if (isCoachChampion) {
        // A second draw, independent of the one for reaching the playoffs, so under dynamic
        // difficulty a champion may receive both bonuses, one or none.
        if (IsPayrollBonusAllowed(coachTeam.Id)) coachTeam.AddMoneyBonus(CHAMPION_MONEY_BONUS);
        if (day.souvenirCollector)
            day.souvenirCollector->AddSouvenir(ISouvenirCollector::SouvenirType::CUP, coachTeam.Id, "");
        // The random pick needs at least one element, so an empty collection simply gives no ring.
        if (!collectableRings.ListRings.empty())
            coachTeam.AddRing(RandomExtension::GetRandomElementOfList(collectableRings.ListRings).Id);
    }

    // Any champion gets this, not just the coach's team. Added before the trophy test, the title
    // would make a first cup look like a second.
    champion->AddAwardTitle(SportsTeam::AWARD_BASEBALL_CUP_CHAMPION);
    champion->AddChampionTitleToPlayers();
}

// Scales the limit to the season's length: half of DAYS_IN_SEASON gives half of
// COACH_CHANGE_MAX_WINS, with any fraction dropped. With whole numbers, dividing first would turn
// a shorter season's limit into 0.
int BaseballSeason::CoachChangeMaxWins() const {
    return COACH_CHANGE_MAX_WINS * DaysInSeason() / DAYS_IN_SEASON;
}

// Runs for every team both at the season's end and in preseason. In preseason the division moves,
// the saved season value, the coach changes and the end of rebuilding are left out, but the
// upgrade, the record reset and the college level change still happen.
void BaseballSeason::UpgradeTeamsAfterSeason(bool isPreseason) {
    auto& hub = DataContainer::Instance();
    const auto playerTeamId = hub.getPlayerTeamId();
    const bool college = IsCollegeMode();
    // Must come before the loop, because the moves rank teams by win percentage and the loop
    // reinitialises the records.
    if (college && !isPreseason) CollegeChangeDivisions();

    // Both averages are taken once, before the loop changes any team or record, so that all teams
    // are measured against the same league figures.
    const double averageRunsPerOut = BaseballStatsEngine::GetAverageRunsPerOut(*this);
    const double averageRuns9 = BaseballStatsEngine::GetAverageRuns9Average(*this);
    const int coachChangeMaxWins = CoachChangeMaxWins();
    // Half the season's days, rounded down. With 160 days this is 80, and a team needs 81 wins to
    // leave rebuilding.
    const int rebuildingEndWins = DaysInSeason() / 2;

    for (const auto& team : ListTeams) {
        const bool isUserTeam = team->Id == playerTeamId;
        if (!isPreseason) BaseballTeamSeasonRules::SaveSeasonWar(*team, averageRunsPerOut, averageRuns9);
        const auto record = GetTeamStatsById(team->Id);
        // A coach goes at or below the win limit, but not the user's own, not one whose team is
        // rebuilding, and not one whose team has no record.
        const bool changesCoach = !isPreseason && record && record->Wins <= coachChangeMaxWins && !isUserTeam &&
                                  !team->EconomyIsRebuilding;
        BaseballTeamSeasonRules::UpgradeTeamAfterSeason(*team, true, isUserTeam, changesCoach, isPreseason);
        if (changesCoach) {
            const auto& lastNames = hub.GetListLastNames();
            if (!lastNames.empty()) team->ChangeCoach(RandomExtension::GetRandomElementOfList(lastNames));
        }
        if (record) {
            // Wins must be read before ReinitStats below, as must the coach test above.
            if (!isPreseason && record->Wins > rebuildingEndWins) team->StopRebuilding();
            record->ReinitStats();
        }
        // Looks at age and level as they stand after the upgrade above, and applies in preseason
        // too.
        if (college)
            for (const auto& player : team->GetListAllPlayers())
                if (player->Age >= kCollegeVeteranAge && player->PlayerLevel == SportsPlayer::PLAYER_LEVEL_ROOKIE)
                    player->PlayerLevel = SportsPlayer::PLAYER_LEVEL_NORMAL;
    }
}

// Runs the base restart first, then clears the baseball playoff state, holds the all-time vote
// when it is due and trims the league's fans.
void BaseballSeason::RestartSeason(const GameDayContext& day) {
    Season::RestartSeason();
    if (!ListTeams.empty()) LegendsContestCity = RandomExtension::GetRandomElementOfList(ListTeams)->City;
    CurrentPlayoffsStep = PlayoffsStep::None;
    ListPlayoffsWildcardTeamIds.clear();
    ListPlayoffsSecondRoundTeamIds.clear();
    HasPickedInternationalProspect = false;

    const PlayerProfile* profile = day.profile;
    // The test for more than 0 matters because 0 % n is 0, which would call the vote before any
    // season is counted. If ALL_TIME_VOTE_SEASONS were 5, the vote would come at counts 5, 10 and
    // 15.
    if (profile && profile->SeasonsCount > 0 && profile->SeasonsCount % ALL_TIME_VOTE_SEASONS == 0 &&
        !IsCollegeMode()) {
        if (day.mail)
            BaseballAwarder::VoteForBestPlayerOfAllTime(*this, *day.mail);
        else
            LogVoteSkipped("mail engine for the all-time vote,");
    }
    BalanceFansAfterSeason();
}

// Keeps the league's total popularity near a ceiling that grows with the number of teams. At or
// below the ceiling nothing changes; the early return for an empty league also protects the
// division by the team count.
void BaseballSeason::BalanceFansAfterSeason() {
    if (ListTeams.empty()) return;
    const long long teams = static_cast<long long>(ListTeams.size());
    long long total = 0;
    for (const auto& team : ListTeams)
        total += team->Popularity();
    const long long ceiling = FANS_POPULARITY_PER_TEAM * teams;
    if (total <= ceiling) return;
    const double excessPerTeam = static_cast<double>(total - ceiling) / static_cast<double>(teams);
    // One factor is drawn for the whole league, so every team is charged the same amount, whatever
    // its own popularity. With 30 teams and a total 3000 over the ceiling, the excess is 100 per
    // team and the cut falls between about 90 and 110. The fraction is dropped, so a tiny excess
    // may cut nothing.
    const int malus = static_cast<int>(RandomExtension::NextDouble(kFansMalusMin, kFansMalusMax) * excessPerTeam);
    for (const auto& team : ListTeams)
        team->AddPopularity(-malus);
}

// Swaps teams between neighbouring divisions: the worst of the upper one go down and the best of
// the lower one go up. Sizes stay the same when each group is full and no team is in two of them.
void BaseballSeason::CollegeChangeDivisions() {
    // Each division's teams in league order, ranked by win percentage.
    const auto ranked = [this](int division, bool bestFirst) {
        std::vector<std::pair<double, std::shared_ptr<BaseballTeam>>> teams;
        for (const auto& team : ListTeams) {
            if (team->Conference != division) continue;
            const auto record = GetTeamStatsById(team->Id);
            // All groups are built before the first move, so this exception leaves every team in
            // its old division.
            if (!record) throw std::out_of_range("BaseballSeason: no record for team " + team->Id);
            teams.emplace_back(record->Percentage(), team);
        }
        // The stable sort keeps teams with equal percentages in league order, in both directions,
        // so ties are settled by the position in ListTeams.
        std::stable_sort(teams.begin(), teams.end(), [bestFirst](const auto& a, const auto& b) {
            return bestFirst ? a.first > b.first : a.first < b.first;
        });
        std::vector<std::shared_ptr<BaseballTeam>> picked;
        for (std::size_t i = 0; i < std::min(kTeamsChangingDivision, teams.size()); ++i)
            picked.push_back(teams[i].second);
        return picked;
    };
    // The conference constants serve as college tiers here, with East between West and Central.
    const int top = SportsTeam::CONFERENCE_WEST;
    const int middle = SportsTeam::CONFERENCE_EAST;
    const int bottom = SportsTeam::CONFERENCE_CENTRAL;
    // Every group is chosen before anyone moves; the later move wins for a
    // team that is in two groups of a small middle division.
    const std::pair<std::vector<std::shared_ptr<BaseballTeam>>, int> moves[] = {
        {ranked(top, false), middle},
        {ranked(middle, true), top},
        {ranked(middle, false), bottom},
        {ranked(bottom, true), middle},
    };
    // Take a middle division of A at .700, B at .500 and C at .300: A and B are picked to go up, C
    // and B to go down. The downward group comes later in the list, so B ends in the bottom
    // division.
    for (const auto& [teams, division] : moves)
        for (const auto& team : teams)
            team->Conference = division;
}

// Applies the same energy change to each batter and pitcher of one team; an unknown id changes
// nothing.
void BaseballSeason::RelaxTeam(const std::string& teamId) {
    const auto team = GetBaseballTeamById(teamId);
    if (!team) return;
    for (const auto& batter : team->listBatters)
        batter->addOrRemoveEnergy(RELAX_ENERGY);
    for (const auto& pitcher : team->listPitchers)
        pitcher->addOrRemoveEnergy(RELAX_ENERGY);
}

} // namespace xb
