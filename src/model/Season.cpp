/*
 * Implements the league rules shared by all sports: which windows are open on the current day, the
 * yearly reset, the draft order, the college division swap, the difficulty level and the cup
 * countdowns. Most answers are computed on demand from the calendar fields and the optional
 * configuration, so nothing has to be refreshed when a day passes. Teams, players and records come
 * from the virtual lookups of the sport. RestartSeason moves the cup countdowns on by one year,
 * and the two cup handlers wind them up again.
 */
#include "model/Season.h"

#include "model/GameConsts.h"
#include "model/ListExtensions.h"
#include "model/RandomExtension.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numeric>
#include <stdexcept>

namespace xb {

namespace {

constexpr int kInternationalScoutingFirstDay = 46;
constexpr int kDraftOpenExtraDays = 3;
// Offseason days 0 to 3 are closed to trades; day 4 is the first open one.
constexpr int kOffseasonDaysWithoutTrades = 3;
constexpr int kDdaLevelFloor = -5;
constexpr int kDdaLevelCeiling = 10;
constexpr int kEpicDdaLevelFloor = 0;
constexpr int kSeasonsBetweenCups = 4;
constexpr int kAlumniCupDelayAfterWorldCup = 2;
constexpr int kEarlyDrafteeMinAge = 20;
// The comparison is strict: a rating of 90 does not qualify.
constexpr int kEarlyDrafteeMinRating = 90;
constexpr std::size_t kTeamsSwappingDivisions = 2;

// Indices of `keys` in stable order, lowest key first or highest first. Keys are
// computed once, and one that is not a number ranks below every number.
std::vector<std::size_t> StableOrder(std::vector<double> keys, bool highestFirst) {
    // A NaN would break the strict weak ordering that std::stable_sort requires. As minus infinity
    // it comes first in a lowest-first order and last in a highest-first one.
    for (double& key : keys)
        if (std::isnan(key)) key = -std::numeric_limits<double>::infinity();
    std::vector<std::size_t> order(keys.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Sorts positions rather than keys, so callers can index their own lists with the result. Keys
    // 3, 1, 3 give 1, 0, 2 lowest first and 0, 2, 1 highest first; the equal keys keep their
    // order.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return highestFirst ? keys[a] > keys[b] : keys[a] < keys[b];
    });
    return order;
}

} // namespace

bool Season::IsInternationalScoutingOpen() const {
    return !IsPreseason && !IsOffseason && !IsInPlayoffs() && CurrentDay >= kInternationalScoutingFirstDay &&
           !IsCollegeMode();
}

const SeasonConfig& Season::ConfigOrDefaults() const {
    // One shared object that lives until the program ends, so the returned reference stays valid.
    // A reference into a real configuration lasts only as long as that configuration does. The
    // type needs its full name because the member SeasonConfig hides it.
    static const ::xb::SeasonConfig defaults;
    return SeasonConfig ? *SeasonConfig : defaults;
}

bool Season::AreTradesOpen() const {
    return CurrentDay <= GameConsts::TRADE_PERIOD_END_DAY - 1 &&
           (!IsOffseason || OffseasonDay > kOffseasonDaysWithoutTrades);
}

int Season::GetTeamPlayoffsRanking(const std::string& teamId) const {
    if (!ListExtensions::Contains(ListPlayoffsTeamIds, teamId)) return -1;
    // Tested before the finalists, because the champion may be listed among them too.
    if (teamId == PlayoffsChampionTeamId) return 1;
    if (ListExtensions::Contains(ListPlayoffsFinaleTeamIds, teamId)) return 2;
    return 3;
}

void Season::TrainPlayer(SportsPlayer& selectedPlayer, SportsTeam& selectedTeam) {
    // The price is read before the training, so the team is charged for the level about to be
    // gained and not for the one after it.
    selectedTeam.AddTrainingPoints(-selectedPlayer.GetNextTrainingLevelPrice());
    selectedPlayer.TrainPlayer();
}

void Season::RetireAndReleasePlayer(const std::shared_ptr<SportsTeam>&, const std::shared_ptr<SportsTeam>&,
                                    const std::shared_ptr<SportsPlayer>&, IPostmanEngine*, bool) {}

std::vector<std::shared_ptr<SportsPlayer>> Season::GetListEarlyDraftees() {
    std::vector<std::shared_ptr<SportsPlayer>> draftees;
    // The list is returned by value, so moving pointers out of it takes nothing away from the
    // league.
    for (auto& player : GetAllListPlayers())
        if (player && player->Age >= kEarlyDrafteeMinAge &&
            player->GetPlayerRating() > kEarlyDrafteeMinRating)
            draftees.push_back(std::move(player));
    return draftees;
}

void Season::CollegeChangeDivisions() {
    std::vector<std::shared_ptr<SportsTeam>> west;
    std::vector<std::shared_ptr<SportsTeam>> east;
    for (auto& team : GetListTeams()) {
        if (!team) continue;
        if (team->Conference == SportsTeam::CONFERENCE_WEST)
            west.push_back(std::move(team));
        else if (team->Conference == SportsTeam::CONFERENCE_EAST)
            east.push_back(std::move(team));
    }
    // Throws when a team has no record. Both groups are ranked before the first Conference is
    // written, so a throw here leaves the divisions as they were.
    const auto percentages = [this](const std::vector<std::shared_ptr<SportsTeam>>& teams) {
        std::vector<double> keys;
        keys.reserve(teams.size());
        for (const auto& team : teams) {
            const auto record = GetTeamStatsById(team->Id);
            if (!record) throw std::out_of_range("Season: no record for team " + team->Id);
            keys.push_back(record->Percentage());
        }
        return keys;
    };
    // Both groups are chosen before anyone moves.
    const auto westOrder = StableOrder(percentages(west), false);
    const auto eastOrder = StableOrder(percentages(east), true);
    // With west percentages 0.600, 0.300 and 0.450 the order is 1, 2, 0, so the second and third
    // teams move. The minimum covers a conference with fewer than two teams.
    for (std::size_t i = 0; i < std::min(kTeamsSwappingDivisions, westOrder.size()); ++i)
        west[westOrder[i]]->Conference = SportsTeam::CONFERENCE_EAST;
    for (std::size_t i = 0; i < std::min(kTeamsSwappingDivisions, eastOrder.size()); ++i)
        east[eastOrder[i]]->Conference = SportsTeam::CONFERENCE_WEST;
}

void Season::StartSeason() {
    Id = RandomExtension::GenerateId();
    CurrentDay = 0;
}

// Id, DdaLevel, TradeBlock and the hall of fame are not touched and carry over into the new year.
void Season::RestartSeason() {
    PlayoffsChampionTeamId.clear();
    arePlayoffsFinished = false;
    seasonType = SEASON_TYPE_LEAGUE;
    PlayoffsDay = 1;
    currentPlayoffsStep = 1;
    ListPlayoffsTeamIds.clear();
    ListPlayoffsFinaleTeamIds.clear();

    OffseasonDay = 0;
    HasDraftedPlayers = false;
    IsOffseason = false;
    CurrentDay = 0;
    listMadeTradeOffers.clear();

    // The countdowns may fall below 0. The availability checks test for 0 or less, so a cup that
    // was not played remains due in later years.
    --SeasonsBeforeWorldCup;
    --SeasonsBeforeAlumniCup;

    hasPickedInternationalProspect = false;
    FansTrend = RandomExtension::NextInt(FANS_TREND_NEUTRAL, FANS_TREND_DEFENSE);
}

bool Season::IsDraftOpen() const {
    const int draftDay = DraftDay();
    // Both ends count: with a draft day of 100 the draft is open on days 100 to 103, unless
    // HasDraftedPlayers closes it sooner.
    return !HasDraftedPlayers && CurrentDay >= draftDay && CurrentDay <= draftDay + kDraftOpenExtraDays;
}

bool Season::IsCollegeMode() const {
    return SeasonConfig && SeasonConfig->SpecialSelectedGameMode == SeasonConfig::SpecialGameMode::College;
}

bool Season::IsEpicMode() const {
    return SeasonConfig && SeasonConfig->SpecialSelectedGameMode == SeasonConfig::SpecialGameMode::EpicTiers;
}

bool Season::AreSkillsEnabled() const {
    return IsEpicMode() || IsCollegeMode() ||
           (SeasonConfig && (SeasonConfig->IsMyFranchisePlayerMode || SeasonConfig->AreSkillsForcedEnabled));
}

void Season::ChangeDdaLevel(int bonus, int epicTiersMaxLevel) {
    const bool epic = IsEpicMode();
    const int floor = epic ? kEpicDdaLevelFloor : kDdaLevelFloor;
    // A tuning whose top tier lies below the floor must not invert the range.
    const int ceiling = epic ? std::max(floor, epicTiersMaxLevel) : kDdaLevelCeiling;
    // Added in 64 bits so that a large bonus cannot overflow before the clamp. Outside the epic
    // mode, level 8 with a bonus of 5 gives 13 and is cut to 10. std::clamp is undefined when its
    // lower bound exceeds the upper one, which is why the ceiling is never below the floor.
    const long long level = static_cast<long long>(DdaLevel) + bonus;
    DdaLevel = static_cast<int>(std::clamp<long long>(level, floor, ceiling));
}

void Season::SetDraftOrder() {
    const auto records = GetListTeamsStats();
    std::vector<double> wins;
    wins.reserve(records.size());
    // A null record is ranked as 0 wins so that positions still match the indices of `records`. It
    // is skipped below, which leaves its draft position unused.
    for (const auto& record : records)
        wins.push_back(record ? record->Wins : 0);
    const auto order = StableOrder(std::move(wins), false);
    // Positions count from 0: wins of 10, 4 and 7 give the second team DraftOrder 0, the third 1
    // and the first 2.
    for (std::size_t position = 0; position < order.size(); ++position) {
        const auto& record = records[order[position]];
        if (!record) continue;
        if (const auto team = GetTeamById(record->TeamId)) team->DraftOrder = static_cast<int>(position);
    }
}

void Season::AddPlayerToHallOfFame(const std::string& teamId, std::shared_ptr<SportsPlayer> player) {
    // The first inductee of a team creates its entry in the map.
    MapHallOfFame[teamId].push_back(std::move(player));
}

bool Season::IsWorldCupAvailable() const {
    // The countdown starts at 0 in a new season object, so the first preseason can already offer
    // the cup; the alumni cup starts at 3 and needs three restarts.
    return SeasonsBeforeWorldCup <= 0 && IsPreseason && !IsOffseason && !IsCollegeMode();
}

void Season::OnWorldCupPlayed() {
    SeasonsBeforeWorldCup = kSeasonsBetweenCups;
    // Keeps the two cups from falling on the same season.
    if (SeasonsBeforeAlumniCup == 0) SeasonsBeforeAlumniCup = kAlumniCupDelayAfterWorldCup;
}

bool Season::IsAlumniCupAvailable() const {
    return SeasonsBeforeAlumniCup <= 0 && IsPreseason && !IsOffseason && !IsCollegeMode();
}

void Season::OnAlumniCupPlayed() {
    SeasonsBeforeAlumniCup = kSeasonsBetweenCups;
}

void Season::TrainPlayerFromTeam(SportsPlayer& player, SportsTeam& team,
                                 SportsPlayer::SportsTrainingType trainingType) {
    // As in TrainPlayer, the price is taken before the stat rises, here for the one stat being
    // trained.
    team.AddTrainingPoints(-player.GetNextTrainingLevelPrice(trainingType));
    player.TrainPlayer(trainingType);
}

} // namespace xb
