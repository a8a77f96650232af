/*
 * Runs the school championship on top of the baseball world cup: it builds the league, tops up
 * short rosters before each day, rewards the coach's team and turns the league over at the end of
 * a year. Each player made for the coach exists twice, as a school record that holds the ratings
 * and as a baseball player who takes the field, and the ratings are copied from the first to the
 * second. The tuning must be attached before almost anything else is called. Teams come first,
 * then the cup, the days, the finish with its newspaper, and the restart, which wipes the results
 * that the finish relied on. Graduates wait in a list that survives the restart.
 */
#include "sports/baseball/HighSchoolSeason.h"

#include "careers/HighSchoolMetadatas.h"
#include "model/ListExtensions.h"
#include "model/Logger.h"
#include "model/RandomExtension.h"
#include "model/SportsContract.h"
#include "model/TeamData.h"
#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballPitcher.h"
#include "sports/baseball/BaseballPlayerGenerator.h"
#include "sports/baseball/BaseballTeamBuilder.h"
#include "sports/baseball/PlayerNames.h"
#include "state/DataContainer.h"
#include "store/RecordRegistration.h"
#include "text/BaseProceduralTextEngine.h"
#include "text/IPostmanEngine.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace xb {
namespace {

// Read once: every school day may fill rosters.
const PlayerNames& Names() {
    static const PlayerNames names = PlayerNames::LoadPackaged();
    return names;
}

// An empty pool gives an empty string, so a missing catalogue or an empty list of texts leaves a
// blank and does not stop the caller.
std::string DrawOrEmpty(const std::vector<std::string>& pool) {
    return pool.empty() ? std::string() : RandomExtension::GetRandomElementOfList(pool);
}

// The search resumes after the inserted value, so a value that contains its own token cannot loop:
// replacing NAME with NAMES in "NAME win" continues at index 5. The token must not be empty.
void ReplaceAll(std::string& text, const std::string& token, const std::string& value) {
    for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
        text.replace(at, token.size(), value);
}

void SetAge(const std::vector<std::shared_ptr<BaseballPlayer>>& players, int age) {
    for (const auto& player : players)
        player->Age = age;
}

int PositionCount() {
    return static_cast<int>(BaseballBatter::POSITIONS_LIST.size());
}

} // namespace

const HighSchoolMetadatas& HighSchoolSeason::Tuning() const {
    if (!Metadatas) throw std::logic_error("The school championship has no tuning");
    return *Metadatas;
}

::xb::CoachHighSchoolTeam& HighSchoolSeason::CoachData() {
    // Created on demand so that callers never meet a null record. One made here has no TeamId yet;
    // GenerateTeams sets that. The member hides the type of the same name inside the class, hence
    // the ::xb:: prefix.
    if (!CoachHighSchoolTeam) CoachHighSchoolTeam = std::make_shared<::xb::CoachHighSchoolTeam>();
    return *CoachHighSchoolTeam;
}

void HighSchoolSeason::GenerateTeams(BaseballSeason& /*season*/,
                                     const ScoutingMetadata& /*scoutingMetadata*/) {
    const auto& tuning = Tuning();
    // Validation comes before the list is cleared, so tuning that is refused with an exception
    // does not cost the existing teams.
    tuning.Validate();
    ListTeams.clear();
    // The coach's team is created first and without players; its roster comes from the coach's own
    // records further down.
    const auto coachTeam = GenerateTeamWithCity(tuning.CoachTeamCity, false);
    CoachTeamId = coachTeam->Id;
    // A copy is shuffled because the tuning is shared and read-only.
    auto cities = tuning.ListCities;
    ListExtensions::Shuffle(cities);
    // The coach's team already holds place 0, so the loop starts at 1. With a LeagueSize of 8 it
    // uses cities[1] to cities[7] and leaves cities[0] out, so the list needs at least LeagueSize
    // entries.
    for (auto index = ListTeams.size(); index < static_cast<std::size_t>(tuning.LeagueSize); ++index)
        GenerateTeamWithCity(cities[index], true);
    // The fresh coach record must be in place before the roster is filled, because
    // FillCoachHighSchoolTeam generates its players through it. Positions are organized last, once
    // there are players to place.
    CoachHighSchoolTeam = std::make_shared<::xb::CoachHighSchoolTeam>();
    CoachHighSchoolTeam->TeamId = CoachTeamId;
    CoachHighSchoolTeam->AddTrainingPoints(tuning.StartingTrainingPoints);
    FillCoachHighSchoolTeam(*coachTeam, false);
    coachTeam->OrganizePositions();
}

std::shared_ptr<BaseballTeam> HighSchoolSeason::GenerateTeamWithCity(const std::string& city,
                                                                     bool isGeneratingPlayers) {
    // Without a catalogue the team still gets its city, coach, id and place in the league, but its
    // name and colour stay empty and no logo is set.
    const auto catalogue = DataContainer::Instance().GetTeamData();
    const auto names = catalogue ? catalogue->getListTeamNames() : std::vector<std::string>{};
    const std::string name = DrawOrEmpty(names);
    std::string colour;
    if (catalogue && !catalogue->listColors.empty())
        colour = "#" + RandomExtension::GetRandomElementOfList(catalogue->listColors).code;
    auto team = std::make_shared<BaseballTeam>(city, name, colour);
    if (catalogue) team->Logo = catalogue->getLogoFromTeamName(name);
    team->CoachName = Names().DrawLastName();
    team->Id = RandomExtension::GenerateShortId();
    if (isGeneratingPlayers) {
        BaseballTeamBuilder::GenerateTeam(*team, Names(), nullptr, nullptr, true, nullptr);
        BaseballTeamBuilder::FillEmptyPlayerSpots(*team, Names(), false);
        // A school team is made of teenagers, whatever the generator drew.
        for (const auto& player : team->GetListAllPlayers())
            player->Age = RandomExtension::NextInt(MIN_AGE, FILLED_PLAYER_AGE);
    }
    ListTeams.push_back(team);
    return team;
}

void HighSchoolSeason::GenerateGameDays() {
    for (int day = 0; day < Tuning().SeasonLength; ++day) {
        auto gameDay = std::make_shared<BaseballGameDay>();
        // Each day shuffles a fresh list of ids and pairs neighbours, the first of each pair
        // playing at home. With 5 teams the pairs are 0-1 and 2-3, and the last one rests. Writing
        // the test as home + 1 < size also keeps an empty list from wrapping around. Days are
        // drawn independently, so the same pairing can come back.
        auto ids = GetListTeamIds();
        ListExtensions::Shuffle(ids);
        for (std::size_t home = 0; home + 1 < ids.size(); home += 2)
            AddGameScore(*gameDay, ids, static_cast<int>(home), static_cast<int>(home + 1));
        listGameDays.push_back(std::move(gameDay));
    }
}

void HighSchoolSeason::GenerateCurrentDayGames() {
    const auto& tuning = Tuning();
    for (const auto& team : ListTeams) {
        // One group below its minimum is enough to trigger a refill. This is also where the
        // coach's team replaces the graduates that RestartCompetition took away.
        const bool isShort = static_cast<int>(team->listBatters.size()) < TEAM_BATTERS ||
                             static_cast<int>(team->ListStarters().size()) < TEAM_STARTERS ||
                             static_cast<int>(team->ListRelievers().size()) < TEAM_RELIEVERS;
        if (!isShort) continue;
        if (team->Id == CoachTeamId)
            FillCoachHighSchoolTeam(*team, true);
        else
            SetAge(BaseballTeamBuilder::FillEmptyPlayerSpots(*team, Names(), false), FILLED_PLAYER_AGE);
    }
    // The score object is fetched before the base call and held across it, so the winner can be
    // read afterwards even if the current day has moved on.
    const auto coachGame = GetCoachGameOfCurrentDay();
    BaseballWorldCup::GenerateCurrentDayGames();
    if (!coachGame) return;
    // With 10 points per game and a bonus of 5, a win brings 15, a loss 10 and a day without a
    // game nothing.
    CoachData().AddTrainingPoints(tuning.TrainingPointsPerGame);
    if (coachGame->GetWinnerTeamId() == CoachTeamId)
        CoachData().AddTrainingPoints(tuning.TrainingPointsPerWinBonus);
}

std::shared_ptr<BaseballGameScore> HighSchoolSeason::GetCoachGameOfCurrentDay() const {
    // The cast also turns a missing day into null, so having no day and having no game look the
    // same to the caller.
    const auto day = std::dynamic_pointer_cast<BaseballGameDay>(GetCurrentGameDay());
    if (!day) return nullptr;
    for (const auto& score : day->listGameScores)
        if (score->homeTeamId == CoachTeamId || score->visitorTeamId == CoachTeamId) return score;
    return nullptr;
}

void HighSchoolSeason::FinishWorldCup(Season& season, IPersonaEngine* personaEngine,
                                      IPostmanEngine* postmanEngine) {
    // The league's world-cup titles and awards are not the school's to give.
    WorldCup::FinishWorldCup(season, personaEngine, postmanEngine);
    // RestartCompetition counts this same award on the coach's team when it hands the year to the
    // coach's data, so it has to be given before the restart.
    if (const auto champion = GetBaseballTeamById(ChampionTeamId))
        champion->AddAwardTitle(SportsTeam::AWARD_BASEBALL_CUP_CHAMPION);
    // Written now because it needs the champion, the first-round list and the team statistics, all
    // of which the restart clears.
    WriteNewspaper();
}

void HighSchoolSeason::WriteNewspaper() {
    const auto coachTeam = GetCoachTeam();
    const auto stats = GetCoachTeamStats();
    // Without a team or statistics the previous articles stay in place.
    if (!coachTeam || !stats) return;
    const auto& tuning = Tuning();
    const bool isChampion = ChampionTeamId == CoachTeamId;
    const bool madePlayoffs = std::find(ListFirstRoundPlayoffs.begin(), ListFirstRoundPlayoffs.end(),
                                        CoachTeamId) != ListFirstRoundPlayoffs.end();
    // The champion is tested first, since a champion would normally count as a playoff team too.
    // Titles and texts are picked from the same tier but drawn separately, so any title can meet
    // any text of that tier.
    const auto& titles = isChampion     ? tuning.NewspaperListChampionTitles
                         : madePlayoffs ? tuning.NewspaperListPlayoffsTitles
                                        : tuning.NewspaperListRegularTitles;
    const auto& texts = isChampion     ? tuning.NewspaperListChampionTexts
                        : madePlayoffs ? tuning.NewspaperListPlayoffsTexts
                                       : tuning.NewspaperListRegularTexts;
    SeasonEndResultTitle = ReplaceEndSeasonText(DrawOrEmpty(titles), *coachTeam, *stats);
    SeasonEndResultText = ReplaceEndSeasonText(DrawOrEmpty(texts), *coachTeam, *stats);
    SeasonEndMiscNewsTitle =
        ReplaceEndSeasonText(DrawOrEmpty(tuning.NewspaperListMiscNewsTitles), *coachTeam, *stats);
    SeasonEndMiscNewsText =
        ReplaceEndSeasonText(DrawOrEmpty(tuning.NewspaperListMiscNewsTexts), *coachTeam, *stats);
}

std::string HighSchoolSeason::ReplaceEndSeasonText(const std::string& text, const BaseballTeam& coachTeam,
                                                   const SportsTeamStats& teamStats) const {
    const auto& procedural = DataContainer::Instance().ProceduralTextEngine;
    // Procedural text is expanded first, so names inserted below do not pass through that engine.
    // Text it produces can still contain the tokens replaced here.
    std::string expanded = procedural ? procedural->ReplaceAllProceduralText(text) : text;
    ReplaceAll(expanded, "NAME", coachTeam.Name);
    // 12 wins and 3 losses become "12-3".
    ReplaceAll(expanded, "RECORD", std::to_string(teamStats.Wins) + "-" + std::to_string(teamStats.Loses));
    ReplaceAll(expanded, "TROPHY", Tuning().TrophyName);
    ReplaceAll(expanded, "COACH", coachTeam.CoachName);
    return expanded;
}

std::shared_ptr<BaseballTeam> HighSchoolSeason::GetCoachTeam() const {
    return GetBaseballTeamById(CoachTeamId);
}

std::shared_ptr<SportsTeamStats> HighSchoolSeason::GetCoachTeamStats() const {
    return GetTeamStatsById(CoachTeamId);
}

std::vector<std::shared_ptr<BaseballTeam>> HighSchoolSeason::GetStandings() const {
    std::vector<std::pair<double, std::shared_ptr<BaseballTeam>>> keyed;
    for (const auto& team : ListTeams) {
        const auto stats = GetTeamStatsById(team->Id);
        // The percentage is read once per team before sorting. A team without statistics counts as
        // 0.0.
        keyed.emplace_back(stats ? stats->Percentage() : 0.0, team);
    }
    // The stable sort keeps ties in league order: A at 0.600, B at 0.750 and C at 0.600 come out
    // as B, A, C.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::shared_ptr<BaseballTeam>> standings;
    for (auto& entry : keyed)
        standings.push_back(std::move(entry.second));
    return standings;
}

void HighSchoolSeason::FillCoachHighSchoolTeam(BaseballTeam& playerTeam, bool shouldBeScrubs) {
    std::vector<std::shared_ptr<BaseballPlayer>> added;
    // Only the shortfall is generated. With a target of 13 and 11 batters present, 2 are added; a
    // roster above the target would give a negative number, which is raised to 0.
    const int batters = std::max(0, TEAM_BATTERS - static_cast<int>(playerTeam.listBatters.size()));
    for (const auto& record : CoachData().GeneratePlayers(batters, shouldBeScrubs))
        added.push_back(GenerateSportsPlayerFromHsPlayer(
            *record, RandomExtension::NextInt(0, PositionCount() - 1), true, false));
    const int starters = std::max(0, TEAM_STARTERS - static_cast<int>(playerTeam.ListStarters().size()));
    const int relievers = std::max(0, TEAM_RELIEVERS - static_cast<int>(playerTeam.ListRelievers().size()));
    int index = 0;
    // The starters are taken from the front of the generated records: with 2 starters and 1
    // reliever missing, records 0 and 1 become starters and record 2 the reliever.
    for (const auto& record : CoachData().GeneratePlayers(starters + relievers, shouldBeScrubs))
        added.push_back(GenerateSportsPlayerFromHsPlayer(*record, 0, false, index++ < starters));
    for (const auto& player : added) {
        player->CurrentContract = std::make_shared<SportsContract>();
        playerTeam.AddNewPlayer(player, false);
        // Fill-in players all get the same age, replacing the one drawn when they were generated.
        if (shouldBeScrubs) player->Age = FILLED_PLAYER_AGE;
    }
}

std::shared_ptr<BaseballPlayer> HighSchoolSeason::GenerateSportsPlayerFromHsPlayer(HighSchoolPlayer& hsPlayer,
                                                                                   int position,
                                                                                   bool isBatter,
                                                                                   bool isStarter) const {
    const std::string name = Names().DrawLastName();
    std::shared_ptr<BaseballPlayer> player;
    // The position matters for batters only, and at() throws when it lies outside the list.
    // isStarter matters for pitchers only.
    if (isBatter)
        player = BaseballPlayerGenerator::GenerateBatter(
            name, BaseballBatter::POSITIONS_LIST.at(static_cast<std::size_t>(position)), 1, 0);
    else
        player = BaseballPlayerGenerator::GeneratePitcher(name, 1, isStarter, 0);
    player->Age = RandomExtension::NextInt(MIN_AGE, FILLED_PLAYER_AGE);
    // Comes last so that the ratings of the school record are applied over what the generator
    // drew.
    hsPlayer.UpdateSportsPlayerFromRatings(*player);
    return player;
}

void HighSchoolSeason::GenerateFreeAgents(int budget) {
    // Both lists are emptied together, so no record is left behind without its player.
    ListFreeAgents.clear();
    ListFreeAgentsHighSchoolData.clear();
    std::vector<std::shared_ptr<BaseballPlayer>> batters;
    std::vector<std::shared_ptr<BaseballPlayer>> relievers;
    std::vector<std::shared_ptr<BaseballPlayer>> starters;
    // The scouting budget adds candidates one for one: a budget of 4 on a base count of 10 gives
    // 14.
    for (int i = 0; i < budget + Tuning().FreeAgentsPlayersCount; ++i) {
        auto record = std::make_shared<HighSchoolPlayer>();
        record->GenerateRandomRatingsForPlayer(false);
        const int position = RandomExtension::NextInt(0, PositionCount() - 1);
        const bool isBatter = RandomExtension::GetRandomBool();
        const bool isStarter = RandomExtension::RollD100() < STARTER_CHANCE;
        auto player = GenerateSportsPlayerFromHsPlayer(*record, position, isBatter, isStarter);
        (isBatter ? batters : isStarter ? starters : relievers).push_back(player);
        ListFreeAgentsHighSchoolData.push_back(std::move(record));
    }
    // Players are grouped as batters, relievers, then starters, while the records stay in the
    // order they were drawn. The same index therefore does not mean the same player in both lists;
    // use GetFreeAgentRecord to find the match.
    ListFreeAgents = std::move(batters);
    ListFreeAgents.insert(ListFreeAgents.end(), relievers.begin(), relievers.end());
    ListFreeAgents.insert(ListFreeAgents.end(), starters.begin(), starters.end());
}

std::shared_ptr<HighSchoolPlayer> HighSchoolSeason::GetFreeAgentRecord(const std::string& playerId) const {
    for (const auto& record : ListFreeAgentsHighSchoolData)
        if (record && record->PlayerId == playerId) return record;
    return nullptr;
}

void HighSchoolSeason::RestartCompetition(const SportsTeam& coachTeam, IPostmanEngine* postmanEngine) {
    const auto& tuning = Tuning();
    const auto school = GetCoachTeam();
    // Checked before anything is changed, so this exception leaves the finished year intact.
    if (!school) throw std::logic_error("The school championship has lost the coach's team");
    const auto stats = GetCoachTeamStats();
    // A copy, because ReinitStats below resets the shared object while the closing letter still
    // needs the year's wins and losses.
    const SportsTeamStats yearStats = stats ? *stats : SportsTeamStats(CoachTeamId);
    const bool madePlayoffs = std::find(ListFirstRoundPlayoffs.begin(), ListFirstRoundPlayoffs.end(),
                                        CoachTeamId) != ListFirstRoundPlayoffs.end();
    const bool hasWon = ChampionTeamId == CoachTeamId;
    // The coach's data takes in the year's results before the lines below erase them.
    CoachData().RestartSeason(tuning, yearStats, madePlayoffs, hasWon,
                              school->GetAwardsCount(SportsTeam::AWARD_BASEBALL_CUP_CHAMPION));

    CurrentStep = CHAMPIONSHIP;
    CurrentChampionshipDay = 0;
    ListFirstRoundPlayoffs.clear();
    ListFinalePlayoffs.clear();
    listGameDays.clear();
    ChampionTeamId.clear();
    // The statistics objects are reset in place, so the teams keep their entries for the new year.
    for (const auto& teamStats : ListTeamStats)
        teamStats->ReinitStats();
    StartCup(nullptr);

    // Only graduates of earlier years are in the list at this point, so this year's leavers do not
    // age an extra year. If LAST_DRAFTABLE_AGE were 22, a graduate who turns 23 here would drop
    // out.
    for (const auto& graduate : ListPlayersGoingToUniversity)
        ++graduate->Age;
    std::erase_if(ListPlayersGoingToUniversity,
                  [](const auto& graduate) { return graduate->Age > LAST_DRAFTABLE_AGE; });

    // The ids are noted before the leavers are removed, because afterwards the roster no longer
    // tells who played for the coach.
    std::vector<std::string> coachPlayerIds;
    for (const auto& player : school->GetListAllPlayers())
        coachPlayerIds.push_back(player->Id);
    std::vector<std::shared_ptr<SportsPlayer>> leavers;
    for (const auto& team : ListTeams) {
        std::vector<std::shared_ptr<SportsPlayer>> teamLeavers;
        for (const auto& player : team->GetListAllPlayers()) {
            player->UpdatePlayerAfterSeason(false);
            // The age is tested after the season update, so a change made there already counts.
            if (player->Age >= tuning.EndHighSchoolAge) teamLeavers.push_back(player);
        }
        team->RemoveGivenPlayers(teamLeavers);
        leavers.insert(leavers.end(), teamLeavers.begin(), teamLeavers.end());
        // The coach's team gets no automatic newcomers. Its gaps stay open for hired free agents,
        // and whatever is still missing is filled before the next school day.
        if (team->Id == CoachTeamId) continue;
        std::vector<std::shared_ptr<BaseballPlayer>> newcomers;
        for (int i = 0; i < tuning.FreeAgentsCountPerYearForAi; ++i)
            newcomers.push_back(BaseballTeamBuilder::AddRandomPlayer(*team, Names()));
        // Newcomers start at the youngest age; players added only to close the remaining gaps get
        // the fill-in age.
        SetAge(newcomers, MIN_AGE);
        SetAge(BaseballTeamBuilder::FillEmptyPlayerSpots(*team, Names(), false), FILLED_PLAYER_AGE);
    }
    const int count = SendLeaversToCollege(leavers, coachPlayerIds);
    if (postmanEngine)
        postmanEngine->SendHighSchoolSeasonEndMessage(coachTeam, yearStats.Wins, yearStats.Loses, count);
}

int HighSchoolSeason::SendLeaversToCollege(const std::vector<std::shared_ptr<SportsPlayer>>& leavers,
                                           const std::vector<std::string>& coachPlayerIds) {
    const auto& tuning = Tuning();
    const auto isCoachPlayer = [&coachPlayerIds](const SportsPlayer& player) {
        return std::find(coachPlayerIds.begin(), coachPlayerIds.end(), player.Id) != coachPlayerIds.end();
    };
    Logger::Log("We have " + std::to_string(leavers.size()) + " players ready to leave for college!");
    // One draw per player, before sorting: a comparator must see fixed keys.
    std::vector<int> keys;
    // The random part lets a weaker player overtake a stronger one: a 70 that draws -5 has key 65
    // and falls behind a 62 that draws +6 and has 68.
    for (const auto& player : leavers)
        keys.push_back(player->GetPlayerRating() +
                       RandomExtension::NextInt(-GRADUATE_KEY_SPREAD, GRADUATE_KEY_SPREAD));
    // Positions are sorted instead of players, so each index still leads to both its key and its
    // player.
    std::vector<std::size_t> order(leavers.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&keys](std::size_t a, std::size_t b) { return keys[a] > keys[b]; });
    // With 40 leavers and a limit of 25, 25 stay; with 10 leavers all 10 do. A negative limit is
    // raised to 0 first, as the cast to an unsigned type would turn it into a huge number.
    order.resize(
        std::min(order.size(), static_cast<std::size_t>(std::max(0, tuning.CountPlayersGoingToUniversity))));

    std::vector<std::shared_ptr<BaseballPlayer>> kept;
    int count = 0;
    for (const auto index : order) {
        auto player = std::dynamic_pointer_cast<BaseballPlayer>(leavers[index]);
        if (!player) continue;
        player->PlayerLevel = 0;
        player->CurrentContract = nullptr;
        if (isCoachPlayer(*player)) ++count;
        kept.push_back(std::move(player));
    }
    Logger::Log("Only " + std::to_string(kept.size()) + " of them are actually getting there!");
    Logger::Log("We have " + std::to_string(count) +
                " players from the coach team who are leaving for college");
    // The dice are rolled only when no player of the coach made the cut. The extra player
    // therefore cannot be in the list already, and comes on top of the limit: 25 become 26.
    if (count == 0 && RandomExtension::RollD100() < tuning.ProbabilityForceAddCoachPlayerToUniversity) {
        std::vector<std::shared_ptr<BaseballPlayer>> coachLeavers;
        for (const auto& player : leavers)
            if (isCoachPlayer(*player))
                if (auto baseball = std::dynamic_pointer_cast<BaseballPlayer>(player))
                    coachLeavers.push_back(baseball);
        if (coachLeavers.empty()) {
            Logger::Log("No coach player are leaving HS this year");
        } else {
            Logger::Log("Forcing the addition of a coach college player");
            kept.push_back(RandomExtension::GetRandomElementOfList(coachLeavers));
            count = 1;
        }
    }
    // Added behind the graduates of earlier years who are still waiting for the draft, so the list
    // is not sorted as a whole.
    ListPlayersGoingToUniversity.insert(ListPlayersGoingToUniversity.end(), kept.begin(), kept.end());
    return count;
}

} // namespace xb

XB_REGISTER_RECORD(xb::HighSchoolSeason)
