/*
 * Maps the baseball records to JSON and back through one member list per record, so a field and
 * its key are stated once and serve both directions. The lists nest: those for batters and
 * pitchers begin with the shared player list, which itself begins with the general sports one. The
 * to_json and from_json overloads hand a list to WriteJsonMembers or ReadJsonMembers. For a batter
 * or pitcher, reading ends with BringIntoRange, which corrects values in place instead of
 * rejecting the record.
 */
#include "sports/baseball/BaseballTeamJson.h"

#include "model/SportsJson.h"

#include <algorithm>

namespace xb {
namespace {

// The record type is a template parameter so that the same body accepts a const record when
// writing and a mutable one when reading.
template <class Io, class Learner> void LearnerMembers(Io& io, Learner& learner) {
    io("lineupOpsEfficiency", learner.lineupOpsEfficiency);
    io("lineupObpEfficiency", learner.lineupObpEfficiency);
    io("lineupSlgEfficiency", learner.lineupSlgEfficiency);
    io("lineupWobaEfficiency", learner.lineupWobaEfficiency);
}

// The keys are the stored format, mixed capitals included. Renaming one changes writing and
// reading together, so a document written under the old key would no longer match.
template <class Io, class Player> void BaseballPlayerMembers(Io& io, Player& player) {
    SportsPlayerMembers(io, player);
    io("hand", player.hand);
    io("initialRuns", player.initialRuns);
    io("seasonRuns", player.seasonRuns);
    io("initialHits", player.initialHits);
    io("seasonHits", player.seasonHits);
    io("initialHomeruns", player.initialHomeruns);
    io("seasonHomeruns", player.seasonHomeruns);
    io("initialBaseOnBall", player.initialBaseOnBall);
    io("seasonWalks", player.seasonWalks);
    io("initialStrikeouts", player.initialStrikeouts);
    io("seasonStrikeouts", player.seasonStrikeouts);
    io("SeasonErrors", player.SeasonErrors);
    io("BonusHits", player.BonusHits);
    io("DefenseRating", player.DefenseRating);
    io("HasTrainedDefense", player.HasTrainedDefense);
    io("PotentialBonus", player.PotentialBonus);
    io("ListSeasonWars", player.ListSeasonWars);
    io("IsProdigy", player.IsProdigy);
    io("TrainingPowerLevel", player.TrainingPowerLevel);
    io("TrainingSpeedOrCommandLevel", player.TrainingSpeedOrCommandLevel);
    io("MaxHits", player.MaxHits);
    io("MaxRuns", player.MaxRuns);
    io("MaxHomeruns", player.MaxHomeruns);
    io("Strategy", player.Strategy);
}

// The shared members go into the same flat object as the batter's own, so a key added here must
// not repeat one from BaseballPlayerMembers.
template <class Io, class Batter> void BatterMembers(Io& io, Batter& batter) {
    BaseballPlayerMembers(io, batter);
    io("initialAtBat", batter.initialAtBat);
    io("seasonAtBat", batter.seasonAtBat);
    io("initialDoubleHits", batter.initialDoubleHits);
    io("seasonDoubleHits", batter.seasonDoubleHits);
    io("initialTripleHits", batter.initialTripleHits);
    io("seasonTripleHits", batter.seasonTripleHits);
    io("initialRbi", batter.initialRbi);
    io("seasonRbi", batter.seasonRbi);
    io("initialStealsAttempts", batter.initialStealsAttempts);
    io("seasonStealsAttempts", batter.seasonStealsAttempts);
    io("initialSteals", batter.initialSteals);
    io("seasonSteals", batter.seasonSteals);
    io("SeasonStealsAgainstAttempts", batter.SeasonStealsAgainstAttempts);
    io("SeasonStealsAgainstMade", batter.SeasonStealsAgainstMade);
    io("MaxRbi", batter.MaxRbi);
    io("MaxSteals", batter.MaxSteals);
    io("lastGameScore", batter.lastGameScore);
    io("preferedPosition", batter.preferedPosition);
    io("currentPosition", batter.currentPosition);
    io("IsSwitchHitter", batter.IsSwitchHitter);
    io("FocusStrategy", batter.FocusStrategy);
    io("BaseCareerOps", batter.BaseCareerOps);
    io("BaseBattingAverage", batter.BaseBattingAverage);
    io("BaseAtBat", batter.BaseAtBat);
    io("BaseHits", batter.BaseHits);
    io("BaseDoubles", batter.BaseDoubles);
    io("BaseTriples", batter.BaseTriples);
    io("BaseHomeruns", batter.BaseHomeruns);
    io("BaseSteals", batter.BaseSteals);
    io("HasChangedPosition", batter.HasChangedPosition);
}

// lastGameScore is listed here and in BatterMembers, not in the shared list, so a change to its
// key has to be made in both places.
template <class Io, class Pitcher> void PitcherMembers(Io& io, Pitcher& pitcher) {
    BaseballPlayerMembers(io, pitcher);
    io("InitialInningsPlayed", pitcher.InitialInningsPlayed);
    io("SeasonInningsPlayed", pitcher.SeasonInningsPlayed);
    io("InitialWins", pitcher.InitialWins);
    io("SeasonWins", pitcher.SeasonWins);
    io("InitialLoses", pitcher.InitialLoses);
    io("SeasonLoses", pitcher.SeasonLoses);
    io("SeasonSaves", pitcher.SeasonSaves);
    io("SeasonSavesAttempts", pitcher.SeasonSavesAttempts);
    io("InitialSaves", pitcher.InitialSaves);
    io("InitialSavesAttempts", pitcher.InitialSavesAttempts);
    io("InitialNotEarnedRuns", pitcher.InitialNotEarnedRuns);
    io("SeasonNotEarnedRuns", pitcher.SeasonNotEarnedRuns);
    io("IsStarter", pitcher.IsStarter);
    io("IsSetAsReliever", pitcher.IsSetAsReliever);
    io("lastGameScore", pitcher.lastGameScore);
    io("SeasonQualityStartsCount", pitcher.SeasonQualityStartsCount);
    io("SeasonCompleteGames", pitcher.SeasonCompleteGames);
    io("SeasonShutouts", pitcher.SeasonShutouts);
    io("BaseCareerEra", pitcher.BaseCareerEra);
    io("BaseCareerWhip", pitcher.BaseCareerWhip);
    io("BaseCareerStrikeoutsPerPa", pitcher.BaseCareerStrikeoutsPerPa);
    io("BaseCareerWalksPerPa", pitcher.BaseCareerWalksPerPa);
    io("IsSetAsCloser", pitcher.IsSetAsCloser);
    io("LastGamePitchesCount", pitcher.LastGamePitchesCount);
    io("ListSeasonGameScores", pitcher.ListSeasonGameScores);
    io("MaxKs", pitcher.MaxKs);
    io("MaxIps", pitcher.MaxIps);
    io("MaxWins", pitcher.MaxWins);
    io("MaxSaves", pitcher.MaxSaves);
    io("MaxGamescore", pitcher.MaxGamescore);
}

// Starts with the general team members and adds the baseball ones to the same object. Both to_json
// and WriteBaseballTeamMembers run this list, so a field added here reaches both forms.
template <class Io, class Team> void TeamMembers(Io& io, Team& team) {
    SportsTeamMembers(io, team);
    io("listBatters", team.listBatters);
    io("listPitchers", team.listPitchers);
    io("stealStrategy", team.stealStrategy);
    io("pitchingStrategy", team.pitchingStrategy);
    io("draftBattersStrategy", team.draftBattersStrategy);
    io("draftPitchersStrategy", team.draftPitchersStrategy);
    io("teamStrategyLearner", team.teamStrategyLearner);
    io("MvpBattersCount", team.MvpBattersCount);
    io("MvpPitchersCount", team.MvpPitchersCount);
    io("CloserYearCount", team.CloserYearCount);
    io("RookieYearCount", team.RookieYearCount);
    io("MipBattersCount", team.MipBattersCount);
}

// Changes the field through the reference: -3 becomes 0, while 7 stays 7.
void NotNegative(int& count) {
    count = std::max(0, count);
}

// A player read from outside (a roster document, a server's team) is brought
// back into the ranges every change of the game keeps.
void BringIntoRange(BaseballPlayer& player) {
    // std::clamp takes references, and the unary plus hands it temporary values instead of the
    // class constants themselves. The result is copied into PlayerLevel before those temporaries
    // end. The rookie level must not exceed the all-star level, as std::clamp is undefined for
    // reversed bounds.
    player.PlayerLevel = std::clamp(player.PlayerLevel, +SportsPlayer::PLAYER_LEVEL_ROOKIE,
                                    +SportsPlayer::PLAYER_LEVEL_ALL_STAR);
    // Any code other than GENDER_FEMALE, unknown ones included, ends as GENDER_MALE. The hand
    // below works the same way, with HAND_RIGHT as the fallback.
    player.Gender = player.Gender == SportsPlayer::GENDER_FEMALE ? SportsPlayer::GENDER_FEMALE
                                                                 : SportsPlayer::GENDER_MALE;
    player.hand =
        player.hand == BaseballPlayer::HAND_LEFT ? BaseballPlayer::HAND_LEFT : BaseballPlayer::HAND_RIGHT;
    player.InitialGames = std::max(0.0, player.InitialGames);
    // The floor is 1 here, not 0: a player read with 0 or -2 seasons gets 1.
    player.SeasonsCount = std::max(1, player.SeasonsCount);
    // Looping over addresses lets NotNegative alter the fields themselves. A new int count that
    // must not go below zero only needs its address added to the list.
    for (int* count : {&player.initialRuns, &player.initialHits, &player.initialHomeruns,
                       &player.initialBaseOnBall, &player.initialStrikeouts, &player.DefenseRating})
        NotNegative(*count);
}

void BringIntoRange(BaseballBatter& batter) {
    // The cast selects the overload for the shared player part. Without it the call would resolve
    // to this same function and recurse without end.
    BringIntoRange(static_cast<BaseballPlayer&>(batter));
    for (int* count : {&batter.initialAtBat, &batter.initialDoubleHits, &batter.initialTripleHits,
                       &batter.initialRbi, &batter.initialStealsAttempts, &batter.initialSteals})
        NotNegative(*count);
    // No more hits than at-bats, no more steals than attempts.
    batter.initialHits = std::min(batter.initialHits, batter.initialAtBat);
    // With -4 attempts and 3 steals read, the loop raises the attempts to 0 and this line lowers
    // the steals to 0. The limit must already be floored, or a negative one would pass into the
    // capped count; the same holds for hits and at-bats above.
    batter.initialSteals = std::min(batter.initialSteals, batter.initialStealsAttempts);
}

void BringIntoRange(BaseballPitcher& pitcher) {
    // As for batters, the cast avoids a call of this function to itself and applies the shared
    // floors first.
    BringIntoRange(static_cast<BaseballPlayer&>(pitcher));
    // Innings are a double, so they are floored on their own; the loop below takes only int
    // fields.
    pitcher.InitialInningsPlayed = std::max(0.0, pitcher.InitialInningsPlayed);
    for (int* count : {&pitcher.InitialWins, &pitcher.InitialLoses, &pitcher.InitialSaves,
                       &pitcher.InitialSavesAttempts, &pitcher.InitialNotEarnedRuns})
        NotNegative(*count);
    // Saves cannot exceed attempts: 30 saves with 25 attempts read become 25.
    pitcher.InitialSaves = std::min(pitcher.InitialSaves, pitcher.InitialSavesAttempts);
}

} // namespace

// These overloads sit in namespace xb, outside the unnamed one, because nlohmann::json finds them
// by argument-dependent lookup in the namespace of the record type.
void to_json(nlohmann::json& json, const TeamStrategyLearner& learner) {
    // A function template cannot be passed as an argument by itself, so a generic lambda wraps the
    // member list and lets the types be deduced at the call.
    WriteJsonMembers(json, learner, [](auto& io, auto& record) { LearnerMembers(io, record); });
}
void from_json(const nlohmann::json& json, TeamStrategyLearner& learner) {
    ReadJsonMembers(json, learner, [](auto& io, auto& record) { LearnerMembers(io, record); });
}
void to_json(nlohmann::json& json, const BaseballBatter& batter) {
    WriteJsonMembers(json, batter, [](auto& io, auto& record) { BatterMembers(io, record); });
}
void from_json(const nlohmann::json& json, BaseballBatter& batter) {
    ReadJsonMembers(json, batter, [](auto& io, auto& record) { BatterMembers(io, record); });
    // Runs after the whole record is read, since the caps compare two fields and both must hold
    // their final input values.
    BringIntoRange(batter);
}
void to_json(nlohmann::json& json, const BaseballPitcher& pitcher) {
    WriteJsonMembers(json, pitcher, [](auto& io, auto& record) { PitcherMembers(io, record); });
}
void from_json(const nlohmann::json& json, BaseballPitcher& pitcher) {
    ReadJsonMembers(json, pitcher, [](auto& io, auto& record) { PitcherMembers(io, record); });
    BringIntoRange(pitcher);
}
void to_json(nlohmann::json& json, const BaseballTeam& team) {
    WriteJsonMembers(json, team, [](auto& io, auto& record) { TeamMembers(io, record); });
}
void from_json(const nlohmann::json& json, BaseballTeam& team) {
    // The player limits are applied in the batter and pitcher overloads above, so the team level
    // only reads its member list.
    ReadJsonMembers(json, team, [](auto& io, auto& record) { TeamMembers(io, record); });
}

void WriteBaseballTeamMembers(nlohmann::json& json, const BaseballTeam& team) {
    // The writer is built straight on the caller's object, and the list is the one to_json uses,
    // so both forms carry the same keys.
    JsonMemberWriter writer(json);
    TeamMembers(writer, team);
}

} // namespace xb
