/*
 * Makes independent copies of players and reads players from JSON. Copies go through the binary
 * save format in memory. JSON reading takes the fields common to both kinds of player first, then
 * those of a batter or pitcher, and brings counts and choices into range afterwards, so a
 * hand-edited or damaged roster cannot bring in negative career counts or more steals than
 * attempts.
 */
#include "baseball/BaseballRosters.h"

#include "model/JsonConverter.h"

#include <algorithm>
#include <cereal/archives/portable_binary.hpp>
#include <sstream>

namespace xb {
namespace {

// Copies through the save format, which lists every field once.
template <class T> std::shared_ptr<T> CopyThroughArchive(const T& player) {
    // T is the declared type of the argument, so an object of a class derived from it would be
    // copied as a plain T.
    std::stringstream buffer;
    {
        // The inner block destroys the output archive before the buffer is read, as cereal only
        // promises complete output once the archive is gone.
        cereal::PortableBinaryOutputArchive output(buffer);
        output(player);
    }
    auto copy = std::make_shared<T>();
    cereal::PortableBinaryInputArchive input(buffer);
    input(*copy);
    return copy;
}

void NotNegative(int& count) {
    count = std::max(0, count);
}

// Reads everything first and corrects the values at the end, so the limits hold whatever order the
// keys have in the JSON.
void ReadSharedFields(const nlohmann::json& json, BaseballPlayer& player) {
    JsonRead(json, "Id", player.Id);
    JsonRead(json, "FirstName", player.FirstName);
    JsonRead(json, "Name", player.Name);
    JsonRead(json, "Nickname", player.Nickname);
    JsonRead(json, "Age", player.Age);
    JsonRead(json, "PlayerLevel", player.PlayerLevel);
    JsonRead(json, "UniqueId", player.UniqueId);
    JsonRead(json, "Gender", player.Gender);
    JsonRead(json, "JerseyNumber", player.JerseyNumber);
    JsonRead(json, "OriginCity", player.OriginCity);
    JsonRead(json, "ContinentId", player.ContinentId);
    JsonRead(json, "InitialGames", player.InitialGames);
    JsonRead(json, "SeasonsCount", player.SeasonsCount);
    JsonRead(json, "ListTitles", player.ListTitles);
    // The potential is reached through a getter and a setter, so it is read into a local. Starting
    // from the current value means that a read which leaves the local alone sets the same
    // potential again.
    int potential = player.Potential();
    JsonRead(json, "Potential", potential);
    player.setPlayerPotential(potential);

    JsonRead(json, "hand", player.hand);
    JsonRead(json, "initialRuns", player.initialRuns);
    JsonRead(json, "initialHits", player.initialHits);
    JsonRead(json, "initialHomeruns", player.initialHomeruns);
    JsonRead(json, "initialBaseOnBall", player.initialBaseOnBall);
    JsonRead(json, "initialStrikeouts", player.initialStrikeouts);
    JsonRead(json, "DefenseRating", player.DefenseRating);
    JsonRead(json, "PotentialBonus", player.PotentialBonus);
    JsonRead(json, "ListSeasonWars", player.ListSeasonWars);
    JsonRead(json, "MaxHits", player.MaxHits);
    JsonRead(json, "MaxRuns", player.MaxRuns);
    JsonRead(json, "MaxHomeruns", player.MaxHomeruns);

    // The unary plus makes temporary values of the constants, since std::clamp takes references
    // and would otherwise bind to the constants themselves.
    player.PlayerLevel = std::clamp(player.PlayerLevel, +SportsPlayer::PLAYER_LEVEL_ROOKIE,
                                    +SportsPlayer::PLAYER_LEVEL_ALL_STAR);
    // Every value other than the female one is read as male, and below every hand other than left
    // as right, so later code meets only the two known values.
    player.Gender = player.Gender == SportsPlayer::GENDER_FEMALE ? SportsPlayer::GENDER_FEMALE
                                                                 : SportsPlayer::GENDER_MALE;
    player.hand =
        player.hand == BaseballPlayer::HAND_LEFT ? BaseballPlayer::HAND_LEFT : BaseballPlayer::HAND_RIGHT;
    // The literal is 0.0 because std::max needs both arguments of the same type.
    player.InitialGames = std::max(0.0, player.InitialGames);
    // A player has at least one season, so 0 or a negative count becomes 1.
    player.SeasonsCount = std::max(1, player.SeasonsCount);
    // The list holds pointers so that the loop changes the player's own fields: -3 becomes 0,
    // while 7 stays 7.
    for (int* count : {&player.initialRuns, &player.initialHits, &player.initialHomeruns,
                       &player.initialBaseOnBall, &player.initialStrikeouts, &player.DefenseRating})
        NotNegative(*count);
}

} // namespace

std::shared_ptr<BaseballBatter> BaseballRosters::Copy(const BaseballBatter& batter) {
    return CopyThroughArchive(batter);
}

std::shared_ptr<BaseballPitcher> BaseballRosters::Copy(const BaseballPitcher& pitcher) {
    return CopyThroughArchive(pitcher);
}

// The JSON library finds this function through the namespace of BaseballBatter, so it has to stay
// in xb. The shared fields come first because the cap on hits below needs initialHits.
void from_json(const nlohmann::json& json, BaseballBatter& batter) {
    ReadSharedFields(json, batter);
    JsonRead(json, "initialAtBat", batter.initialAtBat);
    JsonRead(json, "initialDoubleHits", batter.initialDoubleHits);
    JsonRead(json, "initialTripleHits", batter.initialTripleHits);
    JsonRead(json, "initialRbi", batter.initialRbi);
    JsonRead(json, "initialStealsAttempts", batter.initialStealsAttempts);
    JsonRead(json, "initialSteals", batter.initialSteals);
    JsonRead(json, "MaxRbi", batter.MaxRbi);
    JsonRead(json, "MaxSteals", batter.MaxSteals);
    JsonRead(json, "preferedPosition", batter.preferedPosition);
    JsonRead(json, "IsSwitchHitter", batter.IsSwitchHitter);
    for (int* count : {&batter.initialAtBat, &batter.initialDoubleHits, &batter.initialTripleHits,
                       &batter.initialRbi, &batter.initialStealsAttempts, &batter.initialSteals})
        NotNegative(*count);
    // No more hits than at-bats, no more steals than attempts.
    batter.initialHits = std::min(batter.initialHits, batter.initialAtBat);
    // The caps come after the negative counts are raised to 0. With -5 attempts and 3 steals, the
    // attempts become 0 and then the steals 0; capping first would have left -5 steals.
    batter.initialSteals = std::min(batter.initialSteals, batter.initialStealsAttempts);
}

void from_json(const nlohmann::json& json, BaseballPitcher& pitcher) {
    ReadSharedFields(json, pitcher);
    JsonRead(json, "InitialInningsPlayed", pitcher.InitialInningsPlayed);
    JsonRead(json, "InitialWins", pitcher.InitialWins);
    JsonRead(json, "InitialLoses", pitcher.InitialLoses);
    JsonRead(json, "InitialSaves", pitcher.InitialSaves);
    JsonRead(json, "InitialSavesAttempts", pitcher.InitialSavesAttempts);
    JsonRead(json, "InitialNotEarnedRuns", pitcher.InitialNotEarnedRuns);
    JsonRead(json, "IsStarter", pitcher.IsStarter);
    JsonRead(json, "MaxKs", pitcher.MaxKs);
    JsonRead(json, "MaxIps", pitcher.MaxIps);
    JsonRead(json, "MaxWins", pitcher.MaxWins);
    JsonRead(json, "MaxSaves", pitcher.MaxSaves);
    JsonRead(json, "MaxGamescore", pitcher.MaxGamescore);
    pitcher.InitialInningsPlayed = std::max(0.0, pitcher.InitialInningsPlayed);
    for (int* count : {&pitcher.InitialWins, &pitcher.InitialLoses, &pitcher.InitialSaves,
                       &pitcher.InitialSavesAttempts, &pitcher.InitialNotEarnedRuns})
        NotNegative(*count);
    // With 30 saves read against 25 attempts, 25 saves are kept.
    pitcher.InitialSaves = std::min(pitcher.InitialSaves, pitcher.InitialSavesAttempts);
}

} // namespace xb
