/*
 * Fills a football player from a JSON record and refuses one with impossible values. from_json
 * runs the shared list of names and fields through ReadJsonMembers and then hands the filled
 * player to Validate. Since the check comes after the filling, a player whose validation throws
 * still holds the refused values and must not be used.
 */
#include "sports/football/FootballPlayerJson.h"

#include "model/JsonMembers.h"
#include "model/SportsJson.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace xb {
namespace {

// The age limits are inclusive: 14 and 60 both pass.
constexpr int MIN_AGE = 14;
constexpr int MAX_AGE = 60;
constexpr int MAX_LINE_RATING = 99;
// Applies in both directions, so a bonus may run from -20 to 20.
constexpr int MAX_TRAINING_BONUS = 20;
// Far above any career the generator draws, yet small enough that no ratio overflows.
constexpr int MAX_COUNTER = 1'000'000;

// The one place that ties JSON names to football fields. The strings are the keys in the rosters,
// so changing one cuts existing records off from its field. The members shared by all sports go
// first, through SportsPlayerMembers; the football counters named here are career totals, not
// season ones. A new field needs a line here and, if its range matters, a check in Validate.
template <class Io, class Player> void FootballPlayerMembers(Io& io, Player& player) {
    SportsPlayerMembers(io, player);
    io("playerPosition", player.playerPosition);
    io("careerPassingAttempts", player.careerPassingAttempts);
    io("careerPassingMade", player.careerPassingMade);
    io("careerPassingTotalYards", player.careerPassingTotalYards);
    io("careerPassingTouchdown", player.careerPassingTouchdown);
    io("careerReceivedTouchdown", player.careerReceivedTouchdown);
    io("careerRushedTouchdown", player.careerRushedTouchdown);
    io("careerPassingInterceptions", player.careerPassingInterceptions);
    io("careerPassingSacks", player.careerPassingSacks);
    io("careerRushingAttempts", player.careerRushingAttempts);
    io("careerRushingYards", player.careerRushingYards);
    io("careerReceivingTargets", player.careerReceivingTargets);
    io("careerReceivingReceptions", player.careerReceivingReceptions);
    io("careerReceivingYards", player.careerReceivingYards);
    io("careerDefenseInterceptions", player.careerDefenseInterceptions);
    io("careerDefenseInterceptionsYards", player.careerDefenseInterceptionsYards);
    io("careerDefenseFumbles", player.careerDefenseFumbles);
    io("careerDefenseSacks", player.careerDefenseSacks);
    io("careerDefenseTkl", player.careerDefenseTkl);
    io("careerDefenseTklAst", player.careerDefenseTklAst);
    io("careerFgAttempts", player.careerFgAttempts);
    io("careerFgMade", player.careerFgMade);
    io("careerFgYards", player.careerFgYards);
    io("careerPuntsMade", player.careerPuntsMade);
    io("careerPuntsYards", player.careerPuntsYards);
    io("offensiveLinePassingRating", player.offensiveLinePassingRating);
    io("offensiveLineRunningRating", player.offensiveLineRunningRating);
    io("defensiveLinePassingRating", player.defensiveLinePassingRating);
    io("defensiveLineRunningRating", player.defensiveLineRunningRating);
    io("PotentialBonus", player.PotentialBonus);
}

// The text in what is set into the message, so "age" gives "A football player's age is out of
// range".
void Require(bool holds, const char* what) {
    if (!holds) throw std::invalid_argument(std::string("A football player's ") + what + " is out of range");
}

// The codes form two inclusive blocks, from quarterback to tight end and from defensive end to
// kickoff returner. Codes in the gap between them name no position and are refused, which a single
// range check would miss.
bool IsPosition(int position) {
    return (position >= FootballPlayer::POSITION_QUATERBACK &&
            position <= FootballPlayer::POSITION_TIGHT_END) ||
           (position >= FootballPlayer::POSITION_DEFENSIVE_END &&
            position <= FootballPlayer::POSITION_KICKOFF_RETURNER);
}

} // namespace

// nlohmann finds this function by argument-dependent lookup, so it has to stay in the namespace of
// FootballPlayer.
void from_json(const nlohmann::json& json, FootballPlayer& player) {
    ReadJsonMembers(json, player, [](auto& io, auto& self) { FootballPlayerMembers(io, self); });
    FootballPlayerJson::Validate(player);
}

// The checks run in order and the first failure throws: a record with both a bad position and a
// bad age reports the position.
void FootballPlayerJson::Validate(const FootballPlayer& player) {
    Require(IsPosition(player.playerPosition), "position");
    Require(player.PlayerLevel >= SportsPlayer::PLAYER_LEVEL_ROOKIE &&
                player.PlayerLevel <= SportsPlayer::PLAYER_LEVEL_ALL_STAR,
            "level");
    Require(player.Age >= MIN_AGE && player.Age <= MAX_AGE, "age");
    // The finite test matters for infinity, which would pass the lower bound by itself.
    Require(std::isfinite(player.InitialGames) && player.InitialGames >= 0, "games");
    // Both bonuses share one limit and one message, so the error does not tell which of the two
    // was wrong.
    for (const int bonus : {player.TrainingBonus, player.PotentialBonus})
        Require(bonus >= -MAX_TRAINING_BONUS && bonus <= MAX_TRAINING_BONUS, "training bonus");
    for (const int rating : {player.offensiveLinePassingRating, player.offensiveLineRunningRating,
                             player.defensiveLinePassingRating, player.defensiveLineRunningRating})
        Require(rating >= 0 && rating <= MAX_LINE_RATING, "line rating");
    // These totals may be 0 but not negative. Rushing yards are left out of the list because they
    // have a rule of their own below.
    for (const int counter : {player.careerPassingAttempts,
                              player.careerPassingMade,
                              player.careerPassingTotalYards,
                              player.careerPassingTouchdown,
                              player.careerReceivedTouchdown,
                              player.careerRushedTouchdown,
                              player.careerPassingInterceptions,
                              player.careerPassingSacks,
                              player.careerRushingAttempts,
                              player.careerReceivingTargets,
                              player.careerReceivingReceptions,
                              player.careerReceivingYards,
                              player.careerDefenseInterceptions,
                              player.careerDefenseSacks,
                              player.careerDefenseTkl,
                              player.careerFgAttempts,
                              player.careerFgMade,
                              player.careerFgYards,
                              player.careerPuntsMade,
                              player.careerPuntsYards})
        Require(counter >= 0 && counter <= MAX_COUNTER, "career counter");
    // Runs that lose ground can bring the total below zero, so the limit is on the size, not the
    // sign: -30 passes.
    Require(std::abs(player.careerRushingYards) <= MAX_COUNTER, "rushing yards");
    // A part cannot exceed its whole: 20 completions from 15 attempts are refused, 15 from 15
    // pass. The same holds for receptions and field goals below.
    Require(player.careerPassingMade <= player.careerPassingAttempts, "completions");
    Require(player.careerReceivingReceptions <= player.careerReceivingTargets, "receptions");
    Require(player.careerFgMade <= player.careerFgAttempts, "field goals");
}

} // namespace xb
