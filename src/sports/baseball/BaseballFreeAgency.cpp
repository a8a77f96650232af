/*
 * Runs the yearly passage of players from teams to the free-agent pool and back.
 * ExpiredPlayersInListGoToFreeAgency is the core step for one list; StartFreeAgency applies it to
 * each team and to the user's farm, then trims rosters, holds the college draft or sends the
 * letters that the mode calls for. SignRemainingBigFreeAgents works on what is left in the
 * season's pool, so it belongs after that. A contract ages by a year on each pass, which means a
 * list must go through once per season.
 */
#include "sports/baseball/BaseballFreeAgency.h"

#include "model/DotNetFormat.h"
#include "model/Logger.h"
#include "sports/baseball/BaseballMinorTeam.h"
#include "sports/baseball/BaseballRosterLimits.h"
#include "sports/baseball/BaseballSeason.h"
#include "state/DataContainer.h"
#include "state/GameDayContext.h"
#include "state/SeasonCollegeDraft.h"
#include "text/IPostmanEngine.h"

#include <algorithm>

namespace xb {
namespace {

constexpr std::size_t kOpeningLetterPlayers = 5;
constexpr double kBigFreeAgentMoneyFloor = 8.0;
constexpr int kStarPrice = 18;

// The best rated first; equal ratings keep the pool order.
template <class Player>
void AppendBestRated(std::vector<std::shared_ptr<Player>> players,
                     std::vector<std::shared_ptr<SportsPlayer>>& list) {
    // `players` is a copy, so the sort leaves the team's own order alone.
    std::stable_sort(players.begin(), players.end(), [](const auto& a, const auto& b) {
        return a->GetPlayerRating() > b->GetPlayerRating();
    });
    // The size test matters: resize on a shorter list would pad it with null players.
    if (players.size() > kOpeningLetterPlayers) players.resize(kOpeningLetterPlayers);
    list.insert(list.end(), players.begin(), players.end());
}

// The price limit is inclusive, and the stars keep the order of the lists they come from.
template <class Player>
void AppendStars(const std::vector<std::shared_ptr<Player>>& players,
                 std::vector<std::shared_ptr<SportsPlayer>>& stars) {
    for (const auto& player : players)
        if (player->GetPlayerPrice() >= kStarPrice) stars.push_back(player);
}

} // namespace

// `listPlayers` may be the team's own list, as in ExpiredPlayersGoToFreeAgency. The players who go
// are therefore gathered first and removed after the loop; removing inside it would invalidate the
// iteration.
template <class Player>
void BaseballFreeAgency::ExpiredPlayersInListGoToFreeAgency(
    BaseballTeam& team, const std::vector<std::shared_ptr<Player>>& listPlayers,
    std::vector<std::shared_ptr<SportsPlayer>>& listNewFreeAgents) {
    std::vector<std::shared_ptr<SportsPlayer>> leaving;
    std::vector<std::shared_ptr<Player>> newFreeAgents;
    for (const auto& player : listPlayers) {
        // The contract is aged before it is tested, so one that ends with this year counts as
        // ended now.
        player->addOneYearToContract();
        // In college mode a player at the age limit leaves even when he still has a contract.
        const bool stays = player->CurrentContract &&
                           !(season.IsCollegeMode() && player->Age >= SportsPlayer::COLLEGE_MAX_AGE);
        if (stays) continue;
        player->GoesToFreeAgency();
        player->LastTeamId = team.Id;
        leaving.push_back(player);
        // One who retires still leaves the team through `leaving`, but he reaches neither the pool
        // nor the caller's list.
        if (!player->ShouldRetireBecauseOfPerformance()) newFreeAgents.push_back(player);
    }
    team.RemoveGivenPlayers(leaving);
    AddPlayersToFreeAgency(newFreeAgents);
    listNewFreeAgents.insert(listNewFreeAgents.end(), newFreeAgents.begin(), newFreeAgents.end());
}

// The pool is put in order once, after the last player is in, rather than at each addition.
template <class Player>
void BaseballFreeAgency::AddPlayersToFreeAgency(const std::vector<std::shared_ptr<Player>>& listNewFreeAgents) {
    const auto pool = season.GetFreeAgentsTeam();
    for (const auto& player : listNewFreeAgents)
        pool->AddNewPlayer(player, false);
    pool->ReorganizePitchers();
    std::stable_sort(pool->listBatters.begin(), pool->listBatters.end(), SportsPlayer::PRICE_COMPARATOR);
}

// The template bodies live in this source file, so other files can link only the instantiations
// named here. Another player type would need its own lines.
template void BaseballFreeAgency::ExpiredPlayersInListGoToFreeAgency(
    BaseballTeam&, const std::vector<std::shared_ptr<BaseballBatter>>&,
    std::vector<std::shared_ptr<SportsPlayer>>&);
template void BaseballFreeAgency::ExpiredPlayersInListGoToFreeAgency(
    BaseballTeam&, const std::vector<std::shared_ptr<BaseballPitcher>>&,
    std::vector<std::shared_ptr<SportsPlayer>>&);
template void
BaseballFreeAgency::AddPlayersToFreeAgency(const std::vector<std::shared_ptr<BaseballBatter>>&);
template void
BaseballFreeAgency::AddPlayersToFreeAgency(const std::vector<std::shared_ptr<BaseballPitcher>>&);

// The result holds the batters before the pitchers, without those who retired.
std::vector<std::shared_ptr<SportsPlayer>> BaseballFreeAgency::ExpiredPlayersGoToFreeAgency(BaseballTeam& team) {
    std::vector<std::shared_ptr<SportsPlayer>> newFreeAgents;
    ExpiredPlayersInListGoToFreeAgency(team, team.listBatters, newFreeAgents);
    ExpiredPlayersInListGoToFreeAgency(team, team.listPitchers, newFreeAgents);
    return newFreeAgents;
}

// The season's steps run in a fixed order: contracts age, rosters are trimmed, the farm follows,
// and the letters come last because they read the pool the earlier steps filled.
void BaseballFreeAgency::StartFreeAgency(const GameDayContext& day, BaseballMinorTeam* minorTeam,
                                         const std::shared_ptr<BaseballTeam>& freeAgentsTeam) {
    const std::string& playerTeamId = day.userTeamId;
    IPostmanEngine* postmanEngine = day.mail;
    const bool isCollege = season.IsCollegeMode();
    const bool isFranchisePlayer = season.IsFranchisePlayerMode();
    // Must come before the contracts age: AddPlayersToFreeAgency asks the season for its pool at
    // each call, and the college players who leave now should land in the new one.
    if (isCollege) season.GenerateNewFreeAgentsTeam();

    const auto playerTeam = season.GetBaseballTeamById(playerTeamId);
    // Walks a copy of the team list, so a change to the season's list during the loop cannot upset
    // the iteration.
    for (const auto& team : std::vector<std::shared_ptr<BaseballTeam>>(season.ListTeams)) {
        const auto newFreeAgents = ExpiredPlayersGoToFreeAgency(*team);
        if (team->Id == playerTeamId && postmanEngine && !isFranchisePlayer && !isCollege)
            postmanEngine->SendNewFreeAgentsMessage(*team, newFreeAgents);
        // Draftees whose farm contracts became roster contracts may leave no room.
        if (!isCollege) BaseballRosterLimits::KeepWithinLimits(season, *team);
    }

    if (minorTeam && playerTeam && !isCollege) {
        // The farm players' club is the user's; those whose contract ended leave the farm.
        const auto farmPlayers = minorTeam->GetListPlayers();
        std::vector<std::shared_ptr<SportsPlayer>> newFreeAgents;
        // Passing the user's club makes it the last team of the farm players. The call removes
        // them from that club's roster only, which is why the farm is cleared separately below.
        ExpiredPlayersInListGoToFreeAgency(*playerTeam, minorTeam->ListBatters, newFreeAgents);
        ExpiredPlayersInListGoToFreeAgency(*playerTeam, minorTeam->ListPitchers, newFreeAgents);
        std::vector<std::shared_ptr<SportsPlayer>> leaving;
        // The missing contract is tested on the players gathered beforehand, because
        // `newFreeAgents` lacks those who retired and they have to leave the farm too.
        for (const auto& player : farmPlayers)
            if (!player->CurrentContract) leaving.push_back(player);
        minorTeam->RemoveGivenPlayers(leaving);
        if (postmanEngine) postmanEngine->SendNewFreeAgentsMessage(*playerTeam, newFreeAgents);
    }

    if (isCollege && playerTeam)
        SeasonCollegeDraft::OrganizeDraftInCollegeMode(season, *playerTeam, postmanEngine, day.careers);
    // Everything below is mail; the rosters and the pool are final for this call.
    if (isFranchisePlayer || isCollege || !freeAgentsTeam || !postmanEngine) return;

    // Batters and pitchers are ranked apart, so the letter holds up to ten players: five batters,
    // then five pitchers, not merged by rating.
    std::vector<std::shared_ptr<SportsPlayer>> greatFreeAgents;
    AppendBestRated(freeAgentsTeam->listBatters, greatFreeAgents);
    AppendBestRated(freeAgentsTeam->listPitchers, greatFreeAgents);
    postmanEngine->SendFreeAgencyOpeningMessage(greatFreeAgents);

    const auto& watchList = DataContainer::Instance().GetWatchList();
    if (watchList.empty() || !playerTeam) return;
    std::vector<std::shared_ptr<SportsPlayer>> watched;
    for (const auto& player : freeAgentsTeam->GetListAllPlayers())
        if (std::find(watchList.begin(), watchList.end(), player->Id) != watchList.end())
            watched.push_back(player);
    if (!watched.empty()) postmanEngine->SendFreeAgentsFromWatchlistMessage(*playerTeam, watched);
}

// Clubs take turns from the richest down, each passing once, so a club gets one star at most. The
// user's club is left out.
void BaseballFreeAgency::SignRemainingBigFreeAgents(const std::string& playerTeamId) {
    std::vector<std::shared_ptr<BaseballTeam>> teams;
    for (const auto& team : season.ListTeams)
        if (team->Id != playerTeamId && team->moneyForFreeAgents() >= kBigFreeAgentMoneyFloor)
            teams.push_back(team);
    std::stable_sort(teams.begin(), teams.end(), [](const auto& a, const auto& b) {
        return a->moneyForFreeAgents() > b->moneyForFreeAgents();
    });

    const auto pool = season.GetFreeAgentsTeam();
    std::vector<std::shared_ptr<SportsPlayer>> stars;
    AppendStars(pool->listBatters, stars);
    AppendStars(pool->listPitchers, stars);

    for (const auto& team : teams) {
        // The first star left that the club has room for.
        const auto star = std::find_if(stars.begin(), stars.end(),
                                       [&team](const auto& player) { return team->HasRoomFor(*player); });
        // Goes on to the next club rather than stopping, since a poorer one may have room where
        // this one has none.
        if (star == stars.end()) continue;
        // The pointer is copied before the erase, which invalidates `star`; the copy also keeps
        // the player alive while he changes teams.
        const auto player = *star;
        stars.erase(star);
        // The club pays the price or whatever it has, if that is less. A star priced 20 signs for
        // 12 with a club that has 12, and for 20 with one that has 25.
        const double money =
            std::min(team->moneyForFreeAgents(), static_cast<double>(player->GetPlayerPrice()));
        player->AcceptContract(std::make_shared<SportsContract>(1, money, false, false, team->Id,
                                                                SportsContract::DEFAULT_FAN_FACTOR),
                               true);
        team->AddNewPlayer(player, std::dynamic_pointer_cast<BaseballPitcher>(player) != nullptr);
        pool->RemovePlayerById(player->Id);
        if (Logger::CanLog())
            Logger::Log(player->Name + " had no team, so he signed for " + team->City + " for " +
                        DotNetFormat::ToString(money));
    }
}

} // namespace xb
