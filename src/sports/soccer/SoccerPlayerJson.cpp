/*
 * Turns soccer players into JSON and back, and refuses players whose values are out of range. One
 * member list, SoccerPlayerMembers, serves both directions through to_json and from_json. Range
 * checks are separate: FromJson reads a player and then runs Validate on him before handing him
 * out. RostersFromJson and Copy both go through FromJson, so their players pass the same checks.
 */
#include "sports/soccer/SoccerPlayerJson.h"

#include "model/JsonMembers.h"
#include "model/RandomExtension.h"
#include "model/SportsJson.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace xb {
namespace {

constexpr int kMinAge = 14;
constexpr int kMaxAge = 60;
// These limits bound what Validate accepts from a document; they do not clamp anything.
constexpr int kMaxPotential = SoccerPlayer::MAX_RATING;
// Applied to both signs, so levels from -20 to 20 pass.
constexpr int kMaxTrainingLevel = 20;
constexpr int kMaxPotentialBonus = 100;
constexpr std::size_t kMaxSeasons = 60;
constexpr std::size_t kMaxTitles = 2000;
// As many as BadgeType has values.
constexpr std::size_t kMaxBadges = 8;

// The quoted names are the keys of the document, so renaming one breaks the match with documents
// already written. A member added to the player has to be listed here as well as in the class's
// serialize, or it is lost in JSON and in Copy.
template <class Io, class Player> void SoccerPlayerMembers(Io& io, Player& player) {
    SportsPlayerMembers(io, player);
    io("LegendaryTiers", player.LegendaryTiers);
    io("Position", player.Position);
    io("PreferredWing", player.PreferredWing);
    io("CurrentLineupPosition", player.CurrentLineupPosition);
    io("CurrentLineupWing", player.CurrentLineupWing);
    io("ShootingRating", player.ShootingRating);
    io("PassingRating", player.PassingRating);
    io("TechnicityRating", player.TechnicityRating);
    io("DefenseRating", player.DefenseRating);
    io("GoalkeeperRating", player.GoalkeeperRating);
    io("SeasonGoals", player.SeasonGoals);
    io("SeasonShots", player.SeasonShots);
    io("SeasonShotsOnTarget", player.SeasonShotsOnTarget);
    io("SeasonAssists", player.SeasonAssists);
    io("SeasonPassesAttempts", player.SeasonPassesAttempts);
    io("SeasonPassesMade", player.SeasonPassesMade);
    io("SeasonPenaltyKicksMade", player.SeasonPenaltyKicksMade);
    io("SeasonPenaltyKicksAttempts", player.SeasonPenaltyKicksAttempts);
    io("SeasonFouls", player.SeasonFouls);
    io("SeasonYellowCards", player.SeasonYellowCards);
    io("SeasonRedCards", player.SeasonRedCards);
    io("SeasonStops", player.SeasonStops);
    io("SeasonXg", player.SeasonXg);
    io("SeasonInterceptions", player.SeasonInterceptions);
    io("GoalieSeasonWins", player.GoalieSeasonWins);
    io("GoalieSeasonDraws", player.GoalieSeasonDraws);
    io("GoalieSeasonLoses", player.GoalieSeasonLoses);
    io("GoalieSeasonCleanSheets", player.GoalieSeasonCleanSheets);
    io("CareerStartedGames", player.CareerStartedGames);
    io("CareerGoals", player.CareerGoals);
    io("CareerShots", player.CareerShots);
    io("CareerShotsOnTarget", player.CareerShotsOnTarget);
    io("CareerAssists", player.CareerAssists);
    io("CareerPassesAttempts", player.CareerPassesAttempts);
    io("CareerPassesMade", player.CareerPassesMade);
    io("CareerPenaltyKicksMade", player.CareerPenaltyKicksMade);
    io("CareerPenaltyKicksAttempts", player.CareerPenaltyKicksAttempts);
    io("CareerFouls", player.CareerFouls);
    io("CareerYellowCards", player.CareerYellowCards);
    io("CareerRedCards", player.CareerRedCards);
    io("CareerStops", player.CareerStops);
    io("CareerXg", player.CareerXg);
    io("GoalieCareerWins", player.GoalieCareerWins);
    io("GoalieCareerDraws", player.GoalieCareerDraws);
    io("GoalieCareerLoses", player.GoalieCareerLoses);
    io("GoalieCareerCleanSheets", player.GoalieCareerCleanSheets);
    io("PotentialShooting", player.PotentialShooting);
    io("PotentialPassing", player.PotentialPassing);
    io("PotentialTechnicity", player.PotentialTechnicity);
    io("PotentialDefense", player.PotentialDefense);
    io("PotentialGoalkeeping", player.PotentialGoalkeeping);
    io("PotentialSpeed", player.PotentialSpeed);
    io("TrainingTechnicityLevel", player.TrainingTechnicityLevel);
    io("TrainingAssistsLevel", player.TrainingAssistsLevel);
    io("TrainingDefenseLevel", player.TrainingDefenseLevel);
    io("PotentialBonus", player.PotentialBonus);
    io("BestRecentGameScore", player.BestRecentGameScore);
    io("LastGameScore", player.LastGameScore);
    io("ListBadges", player.ListBadges);
    io("TotalSeasonRating", player.TotalSeasonRating);
    io("ListSeasonWars", player.ListSeasonWars);
    io("Strategy", player.Strategy);
}

// Throws std::invalid_argument with the given words in the message, as in "A soccer player's age
// is out of range".
void Require(bool holds, const char* what) {
    if (!holds) throw std::invalid_argument(std::string("A soccer player's ") + what + " is out of range");
}

// Includes both ends. An enum with a fixed underlying type can hold numbers that have no name,
// hence the test on the integer. It relies on the values between first and last having no gaps,
// which is true of the enums checked here.
template <class Enum> bool Within(Enum value, Enum first, Enum last) {
    return static_cast<int>(value) >= static_cast<int>(first) && static_cast<int>(value) <= static_cast<int>(last);
}

} // namespace

void to_json(nlohmann::json& json, const SoccerPlayer& player) {
    WriteJsonMembers(json, player, [](auto& io, auto& self) { SoccerPlayerMembers(io, self); });
}

// Does no range check of its own; code that reads a player this way must call Validate itself, as
// FromJson does.
void from_json(const nlohmann::json& json, SoccerPlayer& player) {
    ReadJsonMembers(json, player, [](auto& io, auto& self) { SoccerPlayerMembers(io, self); });
}

// Stops at the first value that fails and changes nothing in the player, so the exception names
// one problem even if there are several.
void SoccerPlayerJson::Validate(const SoccerPlayer& player) {
    using Player = SoccerPlayer;
    // The natural line ends at Attack, while the lineup line below may also be ReadyToShoot.
    Require(Within(player.Position, Player::PositionType::Goalkeeper, Player::PositionType::Attack), "position");
    Require(Within(player.CurrentLineupPosition, Player::PositionType::Goalkeeper, Player::PositionType::ReadyToShoot),
            "lineup line");
    // None is accepted, being the state of a player who is not on the pitch.
    Require(Within(player.CurrentLineupWing, Player::WingPosition::Left, Player::WingPosition::None), "lineup wing");
    Require(Within(player.PreferredWing, Player::PreferredWingType::Left, Player::PreferredWingType::Right),
            "preferred wing");
    Require(Within(player.PotentialSpeed, Player::PotentialLearningSpeed::Slow, Player::PotentialLearningSpeed::Fast),
            "learning speed");
    Require(Within(player.Strategy, Player::IndividualStrategy::NONE, Player::IndividualStrategy::OFFENSE_SHOT),
            "strategy");
    Require(player.PlayerLevel >= SportsPlayer::PLAYER_LEVEL_ROOKIE &&
                player.PlayerLevel <= SportsPlayer::PLAYER_LEVEL_ALL_STAR,
            "level");
    Require(player.Age >= kMinAge && player.Age <= kMaxAge, "age");
    // A packaged player may leave his technicity at 0 to have it drawn.
    for (const int rating : {player.ShootingRating, player.PassingRating, player.TechnicityRating,
                             player.DefenseRating, player.GoalkeeperRating})
        Require(rating >= 0 && rating <= Player::MAX_RATING, "rating");
    // Potentials are points still to gain and may not be negative, unlike the training levels that
    // follow.
    for (const int potential : {player.PotentialShooting, player.PotentialPassing, player.PotentialTechnicity,
                                player.PotentialDefense, player.PotentialGoalkeeping})
        Require(potential >= 0 && potential <= kMaxPotential, "potential");
    for (const int level : {player.TrainingBonus, player.TrainingTechnicityLevel, player.TrainingAssistsLevel,
                            player.TrainingDefenseLevel})
        Require(level >= -kMaxTrainingLevel && level <= kMaxTrainingLevel, "training level");
    // The bonus may have either sign, so its size is what gets limited: -100 and 100 both pass.
    Require(std::abs(player.PotentialBonus) <= kMaxPotentialBonus, "potential bonus");
    // An empty list passes, since all_of holds for no elements. The count and the values are
    // checked, but not whether a badge appears twice.
    Require(player.ListBadges.size() <= kMaxBadges &&
                std::all_of(player.ListBadges.begin(), player.ListBadges.end(),
                            [](auto badge) {
                                return Within(badge, Player::BadgeType::LONG_RANGE_SHOOT,
                                              Player::BadgeType::FREE_KICK_SPECIALIST);
                            }),
            "list of badges");
    // The finite test is needed beside the comparison, because infinity would pass as being at
    // least 0.
    Require(std::isfinite(player.InitialGames) && player.InitialGames >= 0 && player.SeasonGames >= 0, "games");
    // Negative values pass here. A NaN or an infinity would spread through later sums, such as
    // season plus career Xg.
    Require(std::isfinite(player.SeasonXg) && std::isfinite(player.CareerXg) &&
                std::isfinite(player.TotalSeasonRating),
            "season value");
    Require(player.ListSeasonWars.size() <= kMaxSeasons &&
                std::all_of(player.ListSeasonWars.begin(), player.ListSeasonWars.end(),
                            [](double war) { return std::isfinite(war); }),
            "list of seasons");
    // Bounds how many titles there are, not which numbers they hold.
    Require(player.ListTitles.size() <= kMaxTitles, "list of titles");
}

std::shared_ptr<SoccerPlayer> SoccerPlayerJson::FromJson(std::string_view json) {
    // The document's values replace whatever a new player draws.
    const RandomExtension::ScratchStream scratch;
    auto player = std::make_shared<SoccerPlayer>(JsonConverter::FromJson<SoccerPlayer>(json));
    // Checked before the pointer is returned, so a caller gets either a player within the limits
    // or an exception.
    Validate(*player);
    return player;
}

// All or nothing: one bad roster or player throws, and the rosters read up to then are dropped.
std::map<std::string, std::vector<std::shared_ptr<SoccerPlayer>>>
SoccerPlayerJson::RostersFromJson(std::string_view json) {
    std::map<std::string, std::vector<std::shared_ptr<SoccerPlayer>>> rosters;
    const auto document = JsonConverter::Parse(json);
    if (!document.is_object()) throw std::invalid_argument("A roster document lists its players by city");
    for (const auto& [city, players] : document.items()) {
        if (!players.is_array()) throw std::invalid_argument("The roster of " + city + " is no list");
        // Creates the entry before any player is read, so a city with an empty list still appears
        // in the result with an empty roster.
        auto& roster = rosters[city];
        // Writes the player back to text so that he takes the same path as a single one, with the
        // scratch random stream and the range checks.
        for (const auto& player : players)
            roster.push_back(FromJson(player.dump()));
    }
    return rosters;
}

// Copies by way of JSON, so just the members listed for JSON are carried over, and a player
// outside the limits of Validate makes it throw instead of being copied.
std::shared_ptr<SoccerPlayer> SoccerPlayerJson::Copy(const SoccerPlayer& player) {
    return FromJson(JsonConverter::ToJson(player));
}

} // namespace xb
