// A football team's roster at league creation: the packaged roster of its city
// when there is one, random players up to a playable squad, and fillers for
// every position still short.

#include "model/ListExtensions.h"
#include "model/RandomExtension.h"
#include "model/SeasonConfig.h"
#include "sports/football/FootballTeam.h"
#include "sports/football/FootballTeamHelper.h"
#include "store/RecordCodec.h"

#include <algorithm>

namespace xb {
namespace {

// A packaged roster is cut to this size, which already lies above both thresholds for random
// players below.
constexpr std::size_t MAX_EXISTING_PLAYERS = 25;
constexpr std::size_t RANDOM_BACKS_UP_TO = 23;
constexpr std::size_t RANDOM_FILL_UP_TO = 19;
constexpr std::size_t RANDOM_FILL_TARGET = 20;
constexpr int MAX_GENERATION_PRICE = 25;
constexpr int LAST_POSITION = FootballPlayer::POSITION_KICKOFF_RETURNER;
constexpr int LAST_RANDOM_POSITION = FootballPlayer::POSITION_SAFETY;
constexpr double FILLER_COEFF = 0.85;
constexpr int FILLER_MAX_LINE_RATING = 50;
constexpr int COLLEGE_FILLER_AGE = 21;
constexpr double MONEY_ABOVE_PAYROLL = 5;

bool IsUnusedPosition(int position) {
    return position == 8 || position == 9;
}

// A rookie drawn once is drawn again, and the second draw stands.
int DrawLevel() {
    // Rookies come out only when two draws in a row give that level, so they are rarer than
    // GetRandomPlayerLevel alone would make them.
    const int level = SportsPlayer::GetRandomPlayerLevel();
    return level == SportsPlayer::PLAYER_LEVEL_ROOKIE ? SportsPlayer::GetRandomPlayerLevel() : level;
}

// Works on its own copy of the list, so the shuffle and the cuts never touch the map's entry,
// though the player pointers are still shared with it. An unknown city or an empty entry gives an
// empty roster, which GenerateTeam then fills.
FootballTeam::Players ExistingRoster(const FootballTeam& team,
                                     const FootballTeam::RosterMap* listExistingPlayers,
                                     bool useRandomRosters) {
    if (!listExistingPlayers || useRandomRosters) return {};
    const auto entry = listExistingPlayers->find(team.City);
    if (entry == listExistingPlayers->end() || entry->second.empty()) return {};
    FootballTeam::Players roster = entry->second;
    // The free agents keep one player picked at random. The entry is known to be non-empty here,
    // so the resize can only shrink the list and never adds a null pointer.
    if (team.Name == SportsTeam::FREE_AGENTS_NAME) {
        ListExtensions::Shuffle(roster);
        roster.resize(1);
    }
    if (roster.size() > MAX_EXISTING_PLAYERS) roster.resize(MAX_EXISTING_PLAYERS);
    return roster;
}

} // namespace

// Each step measures the roster the previous one left, so their order matters. The money and the
// playing order come last because both need the complete squad with its contracts.
void FootballTeam::GenerateTeam(const std::vector<std::string>& listLastNames,
                                const RosterMap* listExistingPlayers, bool useRandomRosters,
                                const SeasonConfig* seasonConfig) {
    for (const auto& packaged : ExistingRoster(*this, listExistingPlayers, useRandomRosters)) {
        // The league's players are its own copies: the packaged roster stays as it was read.
        auto player = RecordCodec::Copy(*packaged);
        // Replaces whatever contract the packaged record brought with one drawn for this league.
        AddContractToPlayerAtTeamGen(*player);
        AddNewPlayer(player, false);
    }
    // The size is tested once, before the loop: a roster of 23 still gets one player for each code
    // from quarterback to tight end, while a roster of 24 gets none.
    if (ListPlayers.size() <= RANDOM_BACKS_UP_TO)
        for (int position = FootballPlayer::POSITION_QUATERBACK;
             position <= FootballPlayer::POSITION_TIGHT_END; ++position)
            AddContractToPlayerAtTeamGen(*AddRandomPlayer(listLastNames, position, DrawLevel(), 0.0));
    // With 15 players at this point the loop adds five; with 20 or more it adds none.
    if (ListPlayers.size() <= RANDOM_FILL_UP_TO) {
        while (ListPlayers.size() < RANDOM_FILL_TARGET) {
            const int position = RandomExtension::NextInt(0, LAST_POSITION);
            AddContractToPlayerAtTeamGen(*AddRandomPlayer(listLastNames, position, DrawLevel(), 0.0));
        }
    }
    FillEmptyPlayerSpots(listLastNames, seasonConfig && seasonConfig->SpecialSelectedGameMode ==
                                                            SeasonConfig::SpecialGameMode::College);
    DrawCoachingStrategies();
    SetTeamMoney(currentPayroll() + MONEY_ABOVE_PAYROLL);
    FootballTeamHelper::OrganizeTeam(*this);
}

std::shared_ptr<FootballPlayer> FootballTeam::AddRandomPlayer(const std::vector<std::string>& listLastNames,
                                                              int positionIndex, int level, double coeff) {
    const std::string name = ListExtensions::Sample(listLastNames);
    // Codes 8 and 9 never reach generatePlayer: a draw with bounds 0 and 7 replaces them, so the
    // player's position can differ from the one asked for.
    const int position = IsUnusedPosition(positionIndex) ? RandomExtension::NextInt(0, 7) : positionIndex;
    auto player = FootballPlayer::generatePlayer(name, position, level, coeff);
    AddNewPlayer(player, false);
    return player;
}

std::shared_ptr<FootballPlayer> FootballTeam::AddRandomPlayer(const std::vector<std::string>& listLastNames,
                                                              int positionIndex) {
    return AddRandomPlayer(listLastNames, positionIndex, DrawLevel(), 0.0);
}

std::shared_ptr<FootballPlayer>
FootballTeam::AddRandomPlayerOfLevel(const std::vector<std::string>& listLastNames, int level, double coeff,
                                     int position) {
    // A position of -1 asks for a random one. The draw is bounded by safety, short of the kicker
    // and kickoff returner that GenerateTeam's own draw can reach.
    const int drawn = position == -1 ? RandomExtension::NextInt(0, LAST_RANDOM_POSITION) : position;
    return AddRandomPlayer(listLastNames, drawn, level, coeff);
}

bool FootballTeam::DoesItHaveEnoughPlayersAtPosition(int position) const {
    const auto count = std::count_if(ListPlayers.begin(), ListPlayers.end(),
                                     [position](const auto& p) { return p->playerPosition == position; });
    return count >= GetRequireNumberOfPlayersAtPosition(position);
}

void FootballTeam::FillEmptyPlayerSpots(const std::vector<std::string>& listLastNames, bool isCollegeMode) {
    for (const int position : ROSTER_POSITIONS) {
        // The count is taken again after each filler. AddRandomPlayer swaps codes 8 and 9 for
        // others, so a requirement at either code could not be met by this loop.
        while (!DoesItHaveEnoughPlayersAtPosition(position)) {
            const auto filler =
                AddRandomPlayer(listLastNames, position, FootballPlayer::PLAYER_LEVEL_ROOKIE, FILLER_COEFF);
            filler->MakeReallyBad();
            // The filler is generated as a rookie but carries the normal level from here on, so
            // later tests on PlayerLevel don't treat him as one.
            filler->PlayerLevel = FootballPlayer::PLAYER_LEVEL_NORMAL;
            // Caps the four line ratings in place: 62 becomes 50, while 41 stays 41.
            for (std::int32_t* rating :
                 {&filler->offensiveLinePassingRating, &filler->offensiveLineRunningRating,
                  &filler->defensiveLinePassingRating, &filler->defensiveLineRunningRating})
                *rating = std::min(*rating, FILLER_MAX_LINE_RATING);
            // One year at price 0, set directly: fillers skip the coin toss and add nothing to the
            // payroll.
            filler->CurrentContract = std::make_shared<SportsContract>(1, 0, false, false);
            filler->setPlayerPotential(0);
            if (isCollegeMode) filler->Age = COLLEGE_FILLER_AGE;
        }
    }
}

void FootballTeam::AddContractToPlayerAtTeamGen(FootballPlayer& player) {
    // Rookies cost nothing; others are held between 1 and 25, so a price of 40 becomes 25 and a
    // price of 0 becomes 1.
    const int price = player.PlayerLevel == FootballPlayer::PLAYER_LEVEL_ROOKIE
                          ? 0
                          : std::max(1, std::min(player.GetPlayerPrice(), MAX_GENERATION_PRICE));
    AddContractToPlayerAtTeamGen(player, price);
}

void FootballTeam::AddContractToPlayerAtTeamGen(FootballPlayer& player, int contractPrice) {
    const int level = player.PlayerLevel;
    // From elite upwards the level itself is the number of years; below that it is one. Heads adds
    // a year except for rookies, so an ordinary player gets one or two years.
    int years = level >= FootballPlayer::PLAYER_LEVEL_ELITE ? level : 1;
    // The coin is tossed for every player, so the draws stay in step whatever the level.
    const bool heads = RandomExtension::GetRandomBool();
    if (heads && level != FootballPlayer::PLAYER_LEVEL_ROOKIE) ++years;
    player.CurrentContract = std::make_shared<SportsContract>(years, contractPrice, false, false);
}

} // namespace xb
