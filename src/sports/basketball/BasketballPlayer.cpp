/*
 * Creates basketball players, rates and prices them, and carries them from one season to the next.
 * GeneratePlayer draws the base values first, then a career that agrees with them, and last the
 * defense bonus and scoring average that depend on both. GetPlayerRating combines the skill
 * ratings, and GetPlayerPrice builds on that rating. At season's end the season counts are added
 * to the career counts and cleared, and the player either uses up potential or, when old enough,
 * declines. Training raises separate levels, of which TrainingBonus goes straight into the rating.
 */
#include "sports/basketball/BasketballPlayer.h"

#include "model/GameConsts.h"
#include "model/RandomExtension.h"
#include "sports/basketball/BasketballRatingHelper.h"
#include "store/RecordRegistration.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace xb {
namespace {

using P = BasketballPlayer;

constexpr int MIN_CREATED_DEFENSE = 10;
constexpr int MAX_CREATED_DEFENSE = 60;
constexpr int MAX_RATING = 99;
constexpr int MIN_RATING = 60;
constexpr int GAMES_PER_LEVEL = 60;
constexpr double FIELD_GOALS_PER_GAME = 12;
constexpr double THREES_PER_POSITION_STEP = 0.7;
constexpr double MIN_ASSISTS_PER_GAME = 0.1;
constexpr double MAX_FREE_THROW_PERCENTAGE = 0.95;
// Before the training bonus a legend rates at least 98 and anyone else at most 96, so 97 is
// reached only through TrainingBonus.
constexpr int LEGEND_RATING_FLOOR = 98;
constexpr int REGULAR_RATING_CEILING = 96;
constexpr int ALL_STAR_RATING_FLOOR = 80;
constexpr int DEFENSE_TRAINING_STEP = 10;
constexpr int DECLINE_AGE = 31;
constexpr int AGE_DEFENSE_LOSS = 5;
constexpr double AGE_PERCENTAGE_LOSS = 0.01;
constexpr int GAMES_TO_EVOLVE = 26;
constexpr int GAMES_TO_BECOME_ELITE = 61;
constexpr float FARM_OR_ROOKIE_MAX_PRICE = 20;

bool HasTitle(const BasketballPlayer& player, int title) {
    return std::find(player.ListTitles.begin(), player.ListTitles.end(), title) != player.ListTitles.end();
}

bool HasAnyTitle(const BasketballPlayer& player, std::initializer_list<int> titles) {
    return std::any_of(titles.begin(), titles.end(),
                       [&player](int title) { return HasTitle(player, title); });
}

// +10 above 1 a game, +20 from 2.
int PerGameDefenseBonus(double perGame) {
    if (perGame >= 2) return 20;
    return perGame > 1 ? 10 : 0;
}

// The limits themselves don't count: exactly 25 points a game earns 2, anything above it 3.
int ScoringBonus(double pointsPerGame) {
    if (pointsPerGame > 30) return 5;
    if (pointsPerGame > 25) return 3;
    return pointsPerGame > 20 ? 2 : 0;
}

} // namespace

BasketballPlayer::BasketballPlayer()
    : DefenseRating(RandomExtension::NextInt(MIN_CREATED_DEFENSE, MAX_CREATED_DEFENSE)) {}

double BasketballPlayer::GetGenVariation() {
    return RandomExtension::NextDouble(GENERATE_MIN_AMPLITUDE, GENERATE_MAX_AMPLITUDE);
}

std::shared_ptr<BasketballPlayer> BasketballPlayer::GeneratePlayer(const std::string& name, int position,
                                                                   int level, double initialCoeff) {
    auto player = std::make_shared<BasketballPlayer>();
    auto& p = *player;
    // Set before GetCoeffByLevel is asked below, as that reads PlayerLevel.
    p.PlayerLevel = level;
    p.Name = name;
    p.Position = position;
    const double c = initialCoeff < 0.1 ? p.GetCoeffByLevel() : initialCoeff;
    // Level 1 with a coefficient of 1 and a variation of 1.04 gives 2 * 60 * 1.04 = 124.8, cut to
    // 124 games.
    p.InitialGames = std::trunc((level + 1) * GAMES_PER_LEVEL * c * GetGenVariation());
    // Used only by DrawCareer, but drawn here: moving the call would change which random numbers
    // the values below receive.
    const double fieldGoalVolume = GetGenVariation();
    p.BaseFieldGoalPercentage = c * GetGenVariation() * LEAGUE_TWO_POINTS;
    p.Base3FieldGoalPercentage = c * GetGenVariation() * LEAGUE_THREE_POINTS;
    // With coefficient and variation at 1, a point guard gets 4 * 12/7, about 6.9, plus 0.5. A
    // center gets 4 - 4 = 0, and a low variation takes him below zero, so the floor of 0.1 is
    // needed.
    p.BaseAssistsPerGame = (c * GetGenVariation() * 4 - position) * LEAGUE_ASSISTS_PER_GAME;
    if (position == POSITION_PG) p.BaseAssistsPerGame += 0.5;
    p.BaseAssistsPerGame = std::max(p.BaseAssistsPerGame, MIN_ASSISTS_PER_GAME);
    // The position code is a factor, so a point guard, code 0, gets no rebounds at all. A center
    // at coefficient and variation 1 gets 12.5; a defensive share of 0.8 splits them into 10 and
    // 2.5.
    const double rebounds = c * GetGenVariation() * position * LEAGUE_REBOUNDS_PER_GAME;
    const double defensiveShare = RandomExtension::NextDouble(0.6, 0.9);
    p.BaseOffenseReboundsPerGame = rebounds * (1 - defensiveShare);
    p.BaseDefenseReboundsPerGame = rebounds * defensiveShare;
    p.BaseStealsPerGame = c * GetGenVariation() * LEAGUE_STEALS_PER_GAME;
    if (position == POSITION_PG) p.BaseStealsPerGame *= 2;
    // At coefficient and variation 1, a center blocks 0.3 * 7 = 2.1 a game, enough for the full
    // defense bonus of 20, and a power forward 1.5, which earns 10.
    p.BaseBlocksPerGame = c * GetGenVariation() * LEAGUE_BLOCKS_PER_GAME;
    if (position == POSITION_PF) p.BaseBlocksPerGame *= 5;
    if (position == POSITION_CENTER) p.BaseBlocksPerGame *= 7;
    p.BaseTurnoversPerGame = c * GetGenVariation() * LEAGUE_TURNOVERS_PER_GAME;
    p.BaseFoulsPerGame = c * GetGenVariation() * LEAGUE_FOULS_PER_GAME;
    p.BaseFreeThrowsPercentage = c * GetGenVariation() * LEAGUE_FREE_THROW_PERCENTAGE;
    if (position == POSITION_SG) p.BaseFreeThrowsPercentage *= 1.05;
    if (position == POSITION_CENTER) p.BaseFreeThrowsPercentage *= 0.9;
    // Without the cap a shooting guard could pass 100 percent: 0.755 * 1.15 * 1.1 * 1.05 is just
    // over 1.
    p.BaseFreeThrowsPercentage = std::min(p.BaseFreeThrowsPercentage, MAX_FREE_THROW_PERCENTAGE);
    // The order matters from here on: the career needs the base values and InitialGames, the
    // defense bonus needs steals and blocks, and the scoring average is read back from the career
    // just drawn.
    p.DrawCareer(c, fieldGoalVolume);
    p.InitDefenseRating();
    p.BasePointsPerGame = p.GetCareerPtsPerGame();
    return player;
}

// The history behind the base values, over InitialGames games.
void BasketballPlayer::DrawCareer(double c, double fieldGoalVolume) {
    const double games = InitialGames;
    CareerFieldGoalsAttempts = static_cast<int>(c * FIELD_GOALS_PER_GAME * fieldGoalVolume * games);
    // Made shots come from the truncated attempts and are truncated again, so the career
    // percentage can lie slightly below the base one.
    CareerFieldGoalsMade = static_cast<int>(BaseFieldGoalPercentage * CareerFieldGoalsAttempts);
    // Falls with the position code: 3.5 a game for a point guard and 0.7 for a center before the
    // variation. The guards' extra factor can then double theirs.
    double threesPerGame = (5 - Position) * THREES_PER_POSITION_STEP * GetGenVariation();
    if (Position == POSITION_PG || Position == POSITION_SG)
        threesPerGame *= RandomExtension::NextDouble(1.0, 2.0);
    Career3FieldGoalsAttempts = static_cast<int>(threesPerGame * games);
    Career3FieldGoalsMade = static_cast<int>(Base3FieldGoalPercentage * Career3FieldGoalsAttempts);
    careerAssists = static_cast<int>(BaseAssistsPerGame * games);
    careerOffensiveRebounds = static_cast<int>(BaseOffenseReboundsPerGame * games);
    careerDefensiveRebounds = static_cast<int>(BaseDefenseReboundsPerGame * games);
    careerSteals = static_cast<int>(BaseStealsPerGame * games);
    careerBlocks = static_cast<int>(BaseBlocksPerGame * games);
    careerTurnovers = static_cast<int>(BaseTurnoversPerGame * games);
    careerFreeThrowsAttempts =
        static_cast<int>(RandomExtension::NextDouble(0.15, 0.25) * CareerFieldGoalsAttempts);
    careerFreeThrowsMade = static_cast<int>(BaseFreeThrowsPercentage * careerFreeThrowsAttempts);
}

int BasketballPlayer::StealAndBlockBonus() const {
    return PerGameDefenseBonus(BaseStealsPerGame) + PerGameDefenseBonus(BaseBlocksPerGame);
}

// The part actually added is remembered, not the full bonus. A rating of 90 with a bonus of 20
// stops at 99 and stores 9, so the next call gets back to 90 before adding again.
void BasketballPlayer::InitDefenseRating() {
    const int withoutBonus = DefenseRating - appliedDefenseBonus_;
    DefenseRating = std::min(MAX_RATING, withoutBonus + StealAndBlockBonus());
    appliedDefenseBonus_ = DefenseRating - withoutBonus;
}

// Scoring is averaged over season and career together, the other values over the career counts
// alone. Without games or attempts a value becomes 0. Fouls have no career count, so
// BaseFoulsPerGame keeps its value.
void BasketballPlayer::CalculateBaseStats() {
    BasePointsPerGame = GetCareerPtsPerGame();
    BaseFieldGoalPercentage = Ratio(CareerFieldGoalsMade, CareerFieldGoalsAttempts);
    Base3FieldGoalPercentage = Ratio(Career3FieldGoalsMade, Career3FieldGoalsAttempts);
    BaseFreeThrowsPercentage = Ratio(careerFreeThrowsMade, careerFreeThrowsAttempts);
    BaseOffenseReboundsPerGame = Ratio(careerOffensiveRebounds, InitialGames);
    BaseDefenseReboundsPerGame = Ratio(careerDefensiveRebounds, InitialGames);
    BaseAssistsPerGame = Ratio(careerAssists, InitialGames);
    BaseStealsPerGame = Ratio(careerSteals, InitialGames);
    BaseBlocksPerGame = Ratio(careerBlocks, InitialGames);
    BaseTurnoversPerGame = Ratio(careerTurnovers, InitialGames);
    InitDefenseRating();
}

double BasketballPlayer::GetSeasonEfficiency() const {
    const int missed = (SeasonFieldGoalsAttempts - SeasonFieldGoalsMade) +
                       (Season3FieldGoalsAttempts - Season3FieldGoalsMade) +
                       (SeasonFreeThrowsAttempts - SeasonFreeThrowsMade);
    return PerSeasonGame(GetSeasonPointsMade() + GetSeasonRebounds() + SeasonAssists + SeasonSteals +
                         SeasonBlocks - missed - SeasonTurnovers);
}

double BasketballPlayer::GetCareerEfficiency() const {
    const int missed = (CareerFieldGoalsAttempts - CareerFieldGoalsMade) +
                       (Career3FieldGoalsAttempts - Career3FieldGoalsMade) +
                       (careerFreeThrowsAttempts - careerFreeThrowsMade);
    return Ratio(GetCareerPointsMade() + GetCareerRebounds() + careerAssists + careerSteals + careerBlocks -
                     missed - careerTurnovers,
                 InitialGames);
}

double BasketballPlayer::GetMvpEfficiency() const {
    // The division below doesn't go through Ratio, so it needs its own check for a season without
    // games.
    if (SeasonGames == 0) return 0;
    const auto f = [](int value) { return static_cast<float>(value); };
    const float sum = f(GetSeasonPointsMade()) + 0.5f * f(GetSeasonRebounds()) + f(SeasonAssists) +
                      f(SeasonSteals) + f(SeasonBlocks) - f(SeasonFieldGoalsAttempts - SeasonFieldGoalsMade) -
                      f(Season3FieldGoalsAttempts - Season3FieldGoalsMade) -
                      f(SeasonFreeThrowsAttempts - SeasonFreeThrowsMade) - f(SeasonTurnovers);
    return sum / f(SeasonGames);
}

int BasketballPlayer::GetPlayerRating() const {
    using Helper = BasketballRatingHelper;
    std::array<int, 4> skills{Helper::GetShootingRating(*this), Helper::Get3PtsShootingRating(*this),
                              Helper::GetPassingRating(*this), Helper::GetReboundsRating(*this)};
    // Four values, highest first, sorted in place: a library sort of four calls out and moves them with memmove.
    for (std::size_t i = 1; i < skills.size(); ++i)
        for (std::size_t j = i; j > 0 && skills[j - 1] < skills[j]; --j)
            std::swap(skills[j - 1], skills[j]);
    // Defense stays out of the sort and always weighs a tenth, while the weakest of the four
    // skills is dropped. Skills of 90, 80, 70 and 60 with defense 50 give 45 + 20 + 10.5 + 5 =
    // 80.5, and 55 + 0.4 * 80.5 = 87.2 becomes 87.
    const int defense = Helper::GetDefenseRating(*this);
    int rating = static_cast<int>(
        std::floor(55 + 0.4 * (0.5 * skills[0] + 0.25 * skills[1] + 0.15 * skills[2] + 0.1 * defense)));
    rating += ScoringBonus(BasePointsPerGame);
    rating = IsLegendary() ? std::max(rating, LEGEND_RATING_FLOOR) : std::min(rating, REGULAR_RATING_CEILING);
    if (PlayerLevel == PLAYER_LEVEL_ALL_STAR) rating = std::max(rating, ALL_STAR_RATING_FLOOR);
    // Training is added after the floors and the ceiling, so it still counts for a player they
    // hold: an all-star raised from 78 to 80 with a bonus of 3 rates 83.
    return std::clamp(rating + TrainingBonus, MIN_RATING, MAX_RATING);
}

std::string BasketballPlayer::GetFormattedRating() const {
    return PlayerLevel == PLAYER_LEVEL_ROOKIE ? "?" : std::to_string(GetPlayerRating());
}

int BasketballPlayer::GetPlayerPrice() const {
    const auto rating = static_cast<float>(GetPlayerRating());
    // The curve has its lowest point near 59.4, so over ratings of 60 to 99 the price only rises.
    // It adds about -1.7 at 60, 9.0 at 80 and 21.9 at 90.
    float price = GetBasePrice() + (86.774f - 2.9802f * rating + 0.0251f * rating * rating);
    if (PlayerLevel >= PLAYER_LEVEL_NORMAL) price = std::max(price, 1.0f);
    // Only the first matching group pays: an MVP who is also an all-star gets 5, not 8.
    if (HasTitle(*this, TITLE_MVP))
        price += 5;
    else if (HasAnyTitle(*this, {TITLE_MVP_CANDIDATE, TITLE_ALL_STAR, TITLE_ROOKIE_YEAR}))
        price += 3;
    else if (HasAnyTitle(*this, {TITLE_DEFENDER_YEAR, TITLE_POSITION_YEAR}))
        price += 2;
    if (IsLegendary()) price += 2;
    if (IsHot()) price *= 1.05f;
    // The cap comes after all the bonuses, so no title lifts a farm player or a rookie above 20.
    if ((CurrentContract && CurrentContract->isMinorTeam) || PlayerLevel == PLAYER_LEVEL_ROOKIE)
        price = std::min(price, FARM_OR_ROOKIE_MAX_PRICE);
    // Halves go to the even neighbour under the default rounding mode.
    return static_cast<int>(std::nearbyint(std::max(price, 0.0f)));
}

double BasketballPlayer::GetCoeffByLevel() const {
    switch (PlayerLevel) {
    case PLAYER_LEVEL_ROOKIE: {
        // Drawn anew on each call, so two calls for the same rookie can differ; GeneratePlayer
        // asks once and reuses the answer. A roll of 55 gives 1.0, and one of 90 or more gives the
        // all-star coefficient.
        const int roll = RandomExtension::NextInt(0, 100);
        if (roll < 20) return ROOKIE_LEVEL_COEFF;
        if (roll < 40) return RandomExtension::NextDouble(ROOKIE_LEVEL_COEFF, ELITE_LEVEL_COEFF);
        if (roll < 70) return 1.0;
        if (roll < 90) return ELITE_LEVEL_COEFF;
        return 1.15;
    }
    case PLAYER_LEVEL_ELITE:
        return 1.1;
    case PLAYER_LEVEL_ALL_STAR:
        return 1.15;
    default:
        return 1.0;
    }
}

bool BasketballPlayer::IsMvp() const {
    return HasTitle(*this, TITLE_MVP);
}

bool BasketballPlayer::IsPlayingAtPosition(const std::string& position) const {
    // The text is the position code in digits, so "4" matches a center and a position's name
    // matches nothing.
    return std::to_string(Position) == position;
}

void BasketballPlayer::AddTitle(int title) {
    SportsPlayer::AddTitle(title);
    // Within 0..20 like every popularity change.
    if (title == TITLE_CUP_MVP || title == TITLE_MVP_CANDIDATE)
        AddPopularity(1);
    else if (title == TITLE_MVP)
        AddPopularity(2);
}

void BasketballPlayer::BecomesAllStar() {
    SportsPlayer::BecomesAllStar();
    AddTitle(TITLE_ALL_STAR);
}

// Judges the season counts, so it has to run before they are cleared. A rookie returns after his
// one step: even 70 games at 25 points make him a normal player, not an elite one. The limits are
// strict, so exactly 20 points a game doesn't stand out.
void BasketballPlayer::EvolvePlayerIfNeeded() {
    if (SeasonGames < GAMES_TO_EVOLVE) return;
    if (PlayerLevel == PLAYER_LEVEL_ROOKIE) {
        PlayerLevel = PLAYER_LEVEL_NORMAL;
        return;
    }
    const bool standsOut =
        GetSeasonPtsPerGame() > 20 || GetSeasonReboundsPerGame() > 10 || GetSeasonAssistsPerGame() > 8;
    if (SeasonGames >= GAMES_TO_BECOME_ELITE && standsOut) upgradePlayerLevel(PLAYER_LEVEL_ELITE);
}

void BasketballPlayer::UpdatePlayerAfterSeason(bool fromPreSeason) {
    SportsPlayer::UpdatePlayerAfterSeason(fromPreSeason);
    SeasonStartedGames = 0;
    FoldSeasonIntoCareer();
    BaseAssistsPerGame = std::max(BaseAssistsPerGame, MIN_ASSISTS_PER_GAME);
    LastGameScore = 0;
    // Each season moves one point from potential to PotentialBonus. While a point is left the
    // player doesn't decline, whatever his age; from 31 on, the first season that starts without
    // one costs him defense and shooting.
    if (Potential() >= 1) {
        setPlayerPotential(Potential() - 1);
        ++PotentialBonus;
    } else if (Age >= DECLINE_AGE) {
        DefenseRating -= AGE_DEFENSE_LOSS;
        BaseFieldGoalPercentage -= AGE_PERCENTAGE_LOSS;
        Base3FieldGoalPercentage -= AGE_PERCENTAGE_LOSS;
    }
}

// Each count is cleared once added, so a second call changes nothing. A new season count needs a
// row here, or it would neither reach the career nor restart. The array size must match the rows:
// a spare entry would hold null pointers, which the loop dereferences.
void BasketballPlayer::FoldSeasonIntoCareer() {
    const std::array<std::pair<std::int32_t*, std::int32_t*>, 12> counts{{
        {&SeasonFieldGoalsAttempts, &CareerFieldGoalsAttempts},
        {&SeasonFieldGoalsMade, &CareerFieldGoalsMade},
        {&Season3FieldGoalsAttempts, &Career3FieldGoalsAttempts},
        {&Season3FieldGoalsMade, &Career3FieldGoalsMade},
        {&SeasonOffensiveRebounds, &careerOffensiveRebounds},
        {&SeasonDefensiveRebounds, &careerDefensiveRebounds},
        {&SeasonSteals, &careerSteals},
        {&SeasonTurnovers, &careerTurnovers},
        {&SeasonFreeThrowsAttempts, &careerFreeThrowsAttempts},
        {&SeasonFreeThrowsMade, &careerFreeThrowsMade},
        {&SeasonAssists, &careerAssists},
        {&SeasonBlocks, &careerBlocks},
    }};
    for (const auto& [season, career] : counts) {
        *career += *season;
        *season = 0;
    }
}

int BasketballPlayer::GetTrainingLevel(TrainingType type) const {
    switch (type) {
    case TrainingType::Rebounds:
        return TrainingReboundsLevel;
    case TrainingType::Assists:
        return TrainingAssistsLevel;
    case TrainingType::Defense:
        return TrainingDefenseLevel;
    // Shooting has no case of its own and lands here.
    default:
        return TrainingBonus;
    }
}

bool BasketballPlayer::CanTrain(TrainingType type) const {
    return GetTrainingLevel(type) < GameConsts::TRAINING_MAX_LEVEL;
}

void BasketballPlayer::TrainPlayer(TrainingType type) {
    switch (type) {
    case TrainingType::Rebounds:
        ++TrainingReboundsLevel;
        break;
    case TrainingType::Assists:
        ++TrainingAssistsLevel;
        break;
    case TrainingType::Defense:
        ++TrainingDefenseLevel;
        break;
    default:
        ++TrainingBonus;
        break;
    }
}

int BasketballPlayer::GetGeneralTrainingLevel() const {
    // Whole-number division: levels 3, 2, 1 and 1 add up to 7 and give 1.
    return (TrainingBonus + TrainingReboundsLevel + TrainingAssistsLevel + TrainingDefenseLevel) / 4;
}

int BasketballPlayer::GetNextTrainingLevelPrice() const {
    // The size of the bonus sets the price, so -2 costs as much as 2. With three levels trained,
    // an all-star pays 451 on top and a legend 301.
    const int trained = std::abs(TrainingBonus);
    int price = PlayerLevel * 110 + trained * 100 + 100;
    if (PlayerLevel == PLAYER_LEVEL_ALL_STAR) price += trained * 150 + 1;
    if (IsLegendary()) price += trained * 100 + 1;
    return price;
}

void BasketballPlayer::TrainDefense(bool force) {
    // A forced call leaves the flag alone, so it neither needs nor uses up the one unforced
    // training.
    if (!force) {
        if (HasTrainedDefense) return;
        HasTrainedDefense = true;
    }
    DefenseRating += DEFENSE_TRAINING_STEP;
}

int BasketballPlayer::GetDefenseTrainingPrice() const {
    // The price triples with each ten points of defense: 60 costs 729 + 100 = 829. At 49 the sum
    // is 181 and the minimum of 300 applies; from 90 on the maximum of 7000 does.
    const int steps = std::clamp(DefenseRating / 10, 0, 10);
    return std::clamp(static_cast<int>(std::pow(3.0, steps) + 100), 300, 7000);
}

} // namespace xb

XB_REGISTER_RECORD(xb::BasketballPlayer)
