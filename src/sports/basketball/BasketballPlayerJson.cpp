/*
 * Fills a basketball player from a JSON object and then refuses values that could not belong to
 * one. A single member list ties JSON keys to fields and is handed to the shared reader, which
 * sees the common sports fields first. The range checks run after the whole read, so when one
 * throws, the player passed in has already been written to and should be discarded.
 */
#include "sports/basketball/BasketballPlayerJson.h"

#include "model/JsonMembers.h"
#include "model/SportsJson.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace xb {
namespace {

constexpr int MIN_AGE = 14;
constexpr int MAX_AGE = 60;
constexpr int MAX_COUNTER = 1'000'000;

// Being a template on both the reader and the player, the list names no concrete type for either.
// The strings are the keys of the stored document, so renaming a field is harmless but changing a
// string breaks the match with existing data.
template <class Io, class Player> void BasketballPlayerMembers(Io& io, Player& player) {
    SportsPlayerMembers(io, player);
    io("Position", player.Position);
    io("CareerFieldGoalsAttempts", player.CareerFieldGoalsAttempts);
    io("CareerFieldGoalsMade", player.CareerFieldGoalsMade);
    io("Career3FieldGoalsAttempts", player.Career3FieldGoalsAttempts);
    io("Career3FieldGoalsMade", player.Career3FieldGoalsMade);
    io("careerOffensiveRebounds", player.careerOffensiveRebounds);
    io("careerDefensiveRebounds", player.careerDefensiveRebounds);
    io("careerSteals", player.careerSteals);
    io("careerTurnovers", player.careerTurnovers);
    io("careerFreeThrowsAttempts", player.careerFreeThrowsAttempts);
    io("careerFreeThrowsMade", player.careerFreeThrowsMade);
    io("careerAssists", player.careerAssists);
    io("careerBlocks", player.careerBlocks);
    io("DefenseRating", player.DefenseRating);
}

// `what` completes the sentence: "age" gives "A basketball player's age is out of range".
void Require(bool holds, const char* what) {
    if (!holds) throw std::invalid_argument(std::string("A basketball player's ") + what + " is out of range");
}

} // namespace

void from_json(const nlohmann::json& json, BasketballPlayer& player) {
    // A function template cannot be passed as an argument by itself, so a generic lambda wraps it.
    ReadJsonMembers(json, player, [](auto& io, auto& self) { BasketballPlayerMembers(io, self); });
    Require(player.Position >= BasketballPlayer::POSITION_PG && player.Position <= BasketballPlayer::POSITION_CENTER,
            "position");
    Require(player.PlayerLevel >= SportsPlayer::PLAYER_LEVEL_ROOKIE &&
                player.PlayerLevel <= SportsPlayer::PLAYER_LEVEL_ALL_STAR,
            "level");
    Require(player.Age >= MIN_AGE && player.Age <= MAX_AGE, "age");
    // Infinity would pass the comparison with zero, hence the separate finite test.
    Require(std::isfinite(player.InitialGames) && player.InitialGames >= 0, "games");
    Require(player.DefenseRating >= 0 && player.DefenseRating <= 99, "defense rating");
    // One message serves this whole group, so it does not tell which counter failed.
    for (const int counter :
         {player.CareerFieldGoalsAttempts, player.CareerFieldGoalsMade, player.Career3FieldGoalsAttempts,
          player.Career3FieldGoalsMade, player.careerOffensiveRebounds, player.careerDefensiveRebounds,
          player.careerSteals, player.careerTurnovers, player.careerFreeThrowsAttempts, player.careerFreeThrowsMade,
          player.careerAssists, player.careerBlocks})
        Require(counter >= 0 && counter <= MAX_COUNTER, "career counter");
    // Equality is allowed, so a player with 0 made of 0 attempted passes.
    Require(player.CareerFieldGoalsMade <= player.CareerFieldGoalsAttempts, "field goals");
    Require(player.Career3FieldGoalsMade <= player.Career3FieldGoalsAttempts, "three-pointers");
    Require(player.careerFreeThrowsMade <= player.careerFreeThrowsAttempts, "free throws");
}

} // namespace xb
