/*
 * Turns hockey players into JSON and back, using one member list for both directions so that they
 * can't drift apart. HockeyPlayerJson::FromJson reads a player and then validates it, and both the
 * roster reader and Copy go through it. The plain from_json hook does no range checks. A failed
 * check throws, so callers get a complete result or none.
 */
#include "sports/hockey/HockeyPlayerJson.h"

#include "model/JsonConverter.h"
#include "model/JsonMembers.h"
#include "model/RandomExtension.h"
#include "model/SportsJson.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace xb {
namespace {

// The limits below are inclusive and are applied by Validate alone; changing one changes which
// documents and copies are accepted.
constexpr int kMinAge = 14;
constexpr int kMaxAge = 60;
// Training adds 10 a season to the defence rating without a cap of its own.
constexpr int kMaxDefenseRating = 250;
constexpr int kMaxDurability = 100;
// Shared upper limit for assists, hits and blocks per game.
constexpr double kMaxPerGameRate = 50;
// Applies in both directions, so a bonus may run from -20 to 20.
constexpr int kMaxTrainingBonus = 20;
constexpr std::size_t kMaxSeasons = 60;
constexpr std::size_t kMaxTitles = 2000;

// Player is a template parameter so that the same list serves a const player when writing and a
// mutable one when reading. The strings are the document's keys, so renaming one cuts off existing
// documents. A new field that must survive a save or a Copy has to be added here, as Copy carries
// over only what is listed.
template <class Io, class Player> void HockeyPlayerMembers(Io& io, Player& player) {
    // The members shared with other sports come from the common list; only hockey's own follow.
    SportsPlayerMembers(io, player);
    io("SeasonGoals", player.SeasonGoals);
    io("SeasonAssists", player.SeasonAssists);
    io("SeasonPenaltiesTime", player.SeasonPenaltiesTime);
    io("SeasonEvenStrengthGoals", player.SeasonEvenStrengthGoals);
    io("SeasonPowerPlayGoals", player.SeasonPowerPlayGoals);
    io("SeasonShortHandedGoals", player.SeasonShortHandedGoals);
    io("SeasonGameWinningGoals", player.SeasonGameWinningGoals);
    io("SeasonEvenStrengthAssists", player.SeasonEvenStrengthAssists);
    io("SeasonPowerPlayAssists", player.SeasonPowerPlayAssists);
    io("SeasonShortHandedAssists", player.SeasonShortHandedAssists);
    io("SeasonShotsOnGoal", player.SeasonShotsOnGoal);
    io("SeasonBlocks", player.SeasonBlocks);
    io("SeasonHits", player.SeasonHits);
    io("SeasonFaceoffWins", player.SeasonFaceoffWins);
    io("SeasonFaceoffLosses", player.SeasonFaceoffLosses);
    io("SeasonHatTricks", player.SeasonHatTricks);
    io("SeasonGoalsMadeOnIce", player.SeasonGoalsMadeOnIce);
    io("SeasonGoalsAgainstOnIce", player.SeasonGoalsAgainstOnIce);
    io("HasTrainedDefense", player.HasTrainedDefense);
    io("PotentialBonus", player.PotentialBonus);
    io("DefenseRating", player.DefenseRating);
    io("ListSeasonWars", player.ListSeasonWars);
    io("careerGoals", player.careerGoals);
    io("careerAssists", player.careerAssists);
    io("careerPoints", player.careerPoints);
    io("careerPenaltiesTime", player.careerPenaltiesTime);
    io("careerEvenStrengthGoals", player.careerEvenStrengthGoals);
    io("careerPowerPlayGoals", player.careerPowerPlayGoals);
    io("careerShortHandedGoals", player.careerShortHandedGoals);
    io("careerGameWinningGoals", player.careerGameWinningGoals);
    io("careerEvenStrengthAssists", player.careerEvenStrengthAssists);
    io("careerPowerPlayAssists", player.careerPowerPlayAssists);
    io("careerShortHandedAssists", player.careerShortHandedAssists);
    io("careerShotsOnGoal", player.careerShotsOnGoal);
    io("careerBlocks", player.careerBlocks);
    io("careerHits", player.careerHits);
    io("careerFaceoffWins", player.careerFaceoffWins);
    io("careerFaceoffLosses", player.careerFaceoffLosses);
    io("careerHatTricks", player.careerHatTricks);
    io("careerGoalsMadeOnIce", player.careerGoalsMadeOnIce);
    io("careerGoalsAgainstOnIce", player.careerGoalsAgainstOnIce);
    io("SeasonGoalsAgainst", player.SeasonGoalsAgainst);
    io("SeasonShotsAgainst", player.SeasonShotsAgainst);
    io("SeasonSavesAgainst", player.SeasonSavesAgainst);
    io("SeasonWins", player.SeasonWins);
    io("SeasonLoses", player.SeasonLoses);
    io("SeasonShutouts", player.SeasonShutouts);
    io("SeasonQualityStarts", player.SeasonQualityStarts);
    io("SeasonReallyBadStarts", player.SeasonReallyBadStarts);
    io("careerGoalsAgainst", player.careerGoalsAgainst);
    io("careerShotsAgainst", player.careerShotsAgainst);
    io("careerSavesAgainst", player.careerSavesAgainst);
    io("careerWins", player.careerWins);
    io("careerLoses", player.careerLoses);
    io("careerShutouts", player.careerShutouts);
    io("careerQualityStarts", player.careerQualityStarts);
    io("careerReallyBadStarts", player.careerReallyBadStarts);
    io("goalieDurability", player.goalieDurability);
    io("BaseFieldGoalPercentage", player.BaseFieldGoalPercentage);
    io("BaseAssistsPerGame", player.BaseAssistsPerGame);
    io("BaseHitsPerGame", player.BaseHitsPerGame);
    io("BaseBlocksPerGame", player.BaseBlocksPerGame);
    io("BaseGoalieSavesPercentage", player.BaseGoalieSavesPercentage);
    io("MaxGoals", player.MaxGoals);
    io("MaxAssists", player.MaxAssists);
    io("MaxBlocks", player.MaxBlocks);
    io("MaxSaves", player.MaxSaves);
    io("LastGameScore", player.LastGameScore);
    io("Order", player.Order);
    io("PreferedPosition", player.PreferedPosition);
}

// The text in what completes the message, as in "A hockey player's age is out of range".
void Require(bool holds, const char* what) {
    if (!holds) throw std::invalid_argument(std::string("A hockey player's ") + what + " is out of range");
}

// Turns away NaN and infinities as well as values outside -1 to max. The room below 0 is needed
// because ageing subtracts without a floor: 0.2 blocks per game less 0.3 for a 36-year-old leaves
// -0.1, which still passes.
bool IsRate(double value, double max) {
    return std::isfinite(value) && value >= -1 && value <= max;
}

} // namespace

// nlohmann::json finds this function and from_json by argument lookup, so both must stay in the
// namespace of HockeyPlayer.
void to_json(nlohmann::json& json, const HockeyPlayer& player) {
    WriteJsonMembers(json, player, [](auto& io, auto& self) { HockeyPlayerMembers(io, self); });
}

// Overwrites members of an existing player without checking ranges; call
// HockeyPlayerJson::Validate afterwards when the values come from a document.
void from_json(const nlohmann::json& json, HockeyPlayer& player) {
    ReadJsonMembers(json, player, [](auto& io, auto& self) { HockeyPlayerMembers(io, self); });
}

// The checks run from top to bottom and stop at the first failure, so a player with several bad
// values reports only one. The player itself is never changed or clamped.
void HockeyPlayerJson::Validate(const HockeyPlayer& player) {
    // A range test on the constants: it relies on left wing being the lowest position number and
    // goalie the highest, so a new position must be numbered between them or the test adjusted.
    Require(player.PreferedPosition >= HockeyPlayer::POSITION_LEFT_WING &&
                player.PreferedPosition <= HockeyPlayer::POSITION_GOALIE,
            "position");
    // Likewise relies on rookie and all-star being the lowest and highest level numbers.
    Require(player.PlayerLevel >= SportsPlayer::PLAYER_LEVEL_ROOKIE &&
                player.PlayerLevel <= SportsPlayer::PLAYER_LEVEL_ALL_STAR,
            "level");
    Require(player.Age >= kMinAge && player.Age <= kMaxAge, "age");
    Require(player.DefenseRating >= 0 && player.DefenseRating <= kMaxDefenseRating, "defence rating");
    Require(player.goalieDurability >= 0 && player.goalieDurability <= kMaxDurability, "durability");
    // PotentialBonus shares the limit and the message of the training bonuses, so an error about a
    // training bonus may mean either.
    for (const int bonus : {player.TrainingBonus, player.TrainingBonusStats2, player.TrainingBonusStats3,
                            player.TrainingBonusStats4, player.TrainingBonusStats5, player.PotentialBonus})
        Require(bonus >= -kMaxTrainingBonus && bonus <= kMaxTrainingBonus, "training bonus");
    // The ageing may take a rate a little below 0.
    Require(IsRate(player.BaseFieldGoalPercentage, 1) && IsRate(player.BaseGoalieSavesPercentage, 1), "percentage");
    Require(IsRate(player.BaseAssistsPerGame, kMaxPerGameRate) && IsRate(player.BaseHitsPerGame, kMaxPerGameRate) &&
                IsRate(player.BaseBlocksPerGame, kMaxPerGameRate),
            "rate per game");
    Require(std::isfinite(player.InitialGames) && player.InitialGames >= 0 && player.SeasonGames >= 0, "games");
    // Caps on the two lists keep an oversized document from being accepted; an empty list passes.
    Require(player.ListSeasonWars.size() <= kMaxSeasons, "list of seasons");
    // One NaN or infinity here would spread into any sum made over the seasons.
    for (const double war : player.ListSeasonWars)
        Require(std::isfinite(war), "season value");
    Require(player.ListTitles.size() <= kMaxTitles, "list of titles");
}

std::shared_ptr<HockeyPlayer> HockeyPlayerJson::FromJson(std::string_view json) {
    // The document's values replace whatever a new player draws.
    const RandomExtension::ScratchStream scratch;
    // Validation comes before the return, so no caller ever holds a player that failed it.
    auto player = std::make_shared<HockeyPlayer>(JsonConverter::FromJson<HockeyPlayer>(json));
    Validate(*player);
    return player;
}

// One bad player or roster throws out of the whole call, and the cities already read are dropped
// with it.
std::map<std::string, std::vector<std::shared_ptr<HockeyPlayer>>>
HockeyPlayerJson::RostersFromJson(std::string_view json) {
    std::map<std::string, std::vector<std::shared_ptr<HockeyPlayer>>> rosters;
    // One scratch stream for the whole document: a stream begun per player would
    // give every player without an id in the document the same drawn id.
    const RandomExtension::ScratchStream scratch;
    const auto document = JsonConverter::Parse(json);
    if (!document.is_object()) throw std::invalid_argument("A roster document lists its players by city");
    for (const auto& [city, players] : document.items()) {
        if (!players.is_array()) throw std::invalid_argument("The roster of " + city + " is no list");
        // The entry is made before the players are read, so a city with an empty list still
        // appears, with an empty roster.
        auto& roster = rosters[city];
        // Each player is turned back into text and parsed again, which costs time but gives it
        // exactly the checks of a single document.
        for (const auto& player : players)
            roster.push_back(FromJson(player.dump()));
    }
    return rosters;
}

// The result shares nothing with the source, so either may change without the other. A source
// holding an out-of-range value makes the copy throw instead of yielding a player.
std::shared_ptr<HockeyPlayer> HockeyPlayerJson::Copy(const HockeyPlayer& player) {
    return FromJson(JsonConverter::ToJson(player));
}

} // namespace xb
