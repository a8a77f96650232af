/*
 * Creates football players, rates and prices them, and carries them from season to season. A
 * generated player gets career totals scaled by level and chance, and these totals, with line
 * ratings and training, are what GetPlayerRating later reads. Price, promotion and the forced
 * rating changes all build on that rating, so a change there moves them as well. During a season
 * games and scores pile up in season fields, which UpdatePlayerAfterSeason clears; promotion
 * through EvolvePlayerIfNeeded therefore has to come before it.
 */
#include "sports/football/FootballPlayer.h"

#include "model/NumberExtensions.h"
#include "model/RandomExtension.h"
#include "sports/football/FootballRatingHelper.h"
#include "store/RecordRegistration.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace xb {
namespace {

// A season of the league's average player at each skill.
constexpr double AVERAGE_PASSING_ATTEMPTS = 580;
constexpr double AVERAGE_PASSING_MADE = 350;
constexpr double AVERAGE_PASSING_INT = 15;
constexpr double AVERAGE_PASSING_YARDS = 5208;
constexpr double AVERAGE_PASSING_SACKS = 27;
constexpr double AVERAGE_PASSING_TD = 37;
constexpr double AVERAGE_RECEIVING_TARGETS = 163;
constexpr double AVERAGE_RECEIVING_RECEPTIONS = 115;
constexpr double AVERAGE_RECEIVING_YARDS = 1023;
constexpr double AVERAGE_RUSHING_MADE = 347;
constexpr double AVERAGE_RUSHING_YARDS = 1801;
// Per game, so they scale with the games played.
constexpr double AVERAGE_DEFENSE_INTERCEPTIONS = 3;
constexpr double AVERAGE_DEFENSE_FUMBLES = 1;
constexpr double AVERAGE_DEFENSE_SACKS = 2;
// Drawn as a career total without the games factor, and so are the tackles, kicks and punts below.
// Only interceptions, fumbles and sacks are multiplied by the games.
constexpr double AVERAGE_DEFENSE_YARDS = 38;
constexpr double AVERAGE_DEFENSE_TKL = 108;
constexpr double AVERAGE_DEFENSE_TKL_AST = 37;
constexpr double AVERAGE_FG_ATTEMPTS = 42;
constexpr double AVERAGE_FG_MADE = 34;
constexpr double AVERAGE_FG_YARDS = 1030;
constexpr double AVERAGE_PUNTS_MADE = 46;
constexpr double AVERAGE_PUNTS_YARDS = 960;

constexpr int GAMES_PER_LEVEL = 12;
constexpr int MAX_RATING = 99;
constexpr int MIN_RATING = 50;
constexpr int MAX_REGULAR_BASE = 94;
constexpr int LEGEND_RATING_FLOOR = 95;
constexpr int LEGEND_BASE = 93;
constexpr int LEGEND_LINE_FLOOR = 90;
constexpr int ALL_STAR_LINE_FLOOR = 85;
constexpr int INJURED_PERCENT = 80;
constexpr int GAMES_TO_EVOLVE = 9;
constexpr int ELITE_RATING = 86;
constexpr int MVP_POPULARITY = 2;
constexpr int DECLINE_AGE = 31;
constexpr int SURE_DECLINE_ABOVE_AGE = 33;
constexpr int STEEP_DECLINE_AGE = 35;
constexpr int LINE_DECLINE = 5;
constexpr int RETIREMENT_AGE = 32;
constexpr int RETIREMENT_GAMES = 32;
constexpr int REALLY_BAD_RATING = 60;
constexpr int ELITE_PLAYER_RATING = 90;
constexpr int FORCING_STEP = 10;

// A fresh draw on every call, so one player's figures vary independently of each other.
double GenerationFactor() {
    return RandomExtension::NextDouble(FootballPlayer::GENERATE_MIN_AMPLITUDE,
                                       FootballPlayer::GENERATE_MAX_AMPLITUDE);
}

// The line rating of a play: the training of its kind, halved while injured,
// never below 90 for a legend.
int LineRatingForPlay(const FootballPlayer& player, int rating, int training, bool ignoreInjuries) {
    int value = rating + training;
    if (player.IsInjured() && !ignoreInjuries) value /= 2;
    // Applied after the halving, so injury cannot take a legend below 90: 88 + 4 = 92 is halved to
    // 46 and then raised to 90.
    if (player.IsLegendary()) value = std::max(value, LEGEND_LINE_FLOOR);
    return value;
}

// Unlike LineRatingForPlay this has no floor for legends, and the halving rounds down.
int InjuredHalf(const FootballPlayer& player, int value) {
    return player.IsInjured() ? value / 2 : value;
}

bool IsBack(int position) {
    return position == FootballPlayer::POSITION_HALFBACK || position == FootballPlayer::POSITION_FULLBACK ||
           position == FootballPlayer::POSITION_WIDE_RECEIVER ||
           position == FootballPlayer::POSITION_TIGHT_END;
}

// Positions in neither this group nor HasOneTraining have two trainings. GetGeneralTrainingLevel
// and HasAccessToTraining both rely on that split, so they must keep using the same two helpers.
bool HasThreeTrainings(int position) {
    return position == FootballPlayer::POSITION_QUATERBACK || IsBack(position);
}

bool HasOneTraining(int position) {
    return position == FootballPlayer::POSITION_KICKER ||
           position == FootballPlayer::POSITION_KICKOFF_RETURNER || position == 8 || position == 9;
}

} // namespace

// The order matters: level and position are set first because the draws depend on them, then the
// games, then the career figures and line ratings, and last the all-star floor.
std::shared_ptr<FootballPlayer> FootballPlayer::generatePlayer(const std::string& name, int position,
                                                               int level, double initialCoeff) {
    auto player = std::make_shared<FootballPlayer>();
    auto& p = *player;
    p.PlayerLevel = level;
    p.Name = name;
    p.playerPosition = position;
    // A coefficient below 0.1, such as 0, means the one that belongs to the level is used.
    const double c = initialCoeff < 0.1 ? p.GetCoeffByLevel() : initialCoeff;
    // Must be set before the career draws, because the per-game figures are multiplied by it. With
    // level 2, a coefficient of 1.0 and a drawn factor of 1.0 it is 3 * 12 = 36 games.
    p.InitialGames = std::trunc((level + 1) * GAMES_PER_LEVEL * c * GenerationFactor());
    // Passing and receiving exclude each other, while rushing is drawn separately for every
    // offensive player.
    if (position == POSITION_QUATERBACK)
        p.DrawPassingCareer(c);
    else if (IsBack(position))
        p.DrawReceivingCareer(c);
    if (p.isOffensive())
        p.DrawRushingCareer(c);
    else if (p.isDefensive())
        p.DrawDefensiveCareer(c);
    else if (position == POSITION_KICKER)
        p.DrawKickingCareer(c);
    else if (position == POSITION_KICKOFF_RETURNER)
        p.DrawPuntingCareer(c);
    if (p.isOffensive()) {
        p.offensiveLinePassingRating = GetLineRating();
        p.offensiveLineRunningRating = GetLineRating();
    }
    // Comes after the ratings are drawn; earlier, the draws would overwrite the floor.
    if (level == PLAYER_LEVEL_ALL_STAR) p.RaiseLineRatingsTo(ALL_STAR_LINE_FLOOR);
    if (level == PLAYER_LEVEL_ROOKIE && p.Potential() == 0) p.GeneratePotential();
    return player;
}

void FootballPlayer::DrawPassingCareer(double c) {
    careerPassingAttempts = GenerateCarac(*this, AVERAGE_PASSING_ATTEMPTS, c, false);
    // Derived from the attempts so that completions cannot exceed them: 600 attempts at 350/580
    // and a factor of 1.1 give 398. MakeElitePlayer depends on that limit.
    careerPassingMade =
        static_cast<int>(careerPassingAttempts * (AVERAGE_PASSING_MADE / AVERAGE_PASSING_ATTEMPTS) *
                         RandomExtension::NextDouble(0.9, 1.1));
    careerPassingInterceptions = GenerateCarac(*this, AVERAGE_PASSING_INT, c, false);
    careerPassingTotalYards = GenerateCarac(*this, AVERAGE_PASSING_YARDS, c, false);
    careerPassingSacks = GenerateCarac(*this, AVERAGE_PASSING_SACKS, c, false);
    careerPassingTouchdown = GenerateCarac(*this, AVERAGE_PASSING_TD, c, false);
}

void FootballPlayer::DrawReceivingCareer(double c) {
    careerReceivingTargets = GenerateCarac(*this, AVERAGE_RECEIVING_TARGETS, c, false);
    // Taken from the targets already drawn, not drawn alone, so a player with many targets also
    // has many receptions.
    careerReceivingReceptions = static_cast<int>(careerReceivingTargets * GenerationFactor() *
                                                 (AVERAGE_RECEIVING_RECEPTIONS / AVERAGE_RECEIVING_TARGETS));
    careerReceivingYards = GenerateCarac(*this, AVERAGE_RECEIVING_YARDS, c, false);
}

void FootballPlayer::DrawRushingCareer(double c) {
    careerRushingAttempts = GenerateCarac(*this, AVERAGE_RUSHING_MADE, c, false);
    careerRushingYards = GenerateCarac(*this, AVERAGE_RUSHING_YARDS, c, false);
}

void FootballPlayer::DrawDefensiveCareer(double c) {
    // The true flag multiplies by InitialGames: 36 games at 3 each, with coefficient and factor at
    // 1.0, give 108.
    careerDefenseInterceptions = GenerateCarac(*this, AVERAGE_DEFENSE_INTERCEPTIONS, c, true);
    careerDefenseInterceptionsYards = GenerateCarac(*this, AVERAGE_DEFENSE_YARDS, c, false);
    careerDefenseFumbles = GenerateCarac(*this, AVERAGE_DEFENSE_FUMBLES, c, true);
    careerDefenseSacks = GenerateCarac(*this, AVERAGE_DEFENSE_SACKS, c, true);
    careerDefenseTkl = GenerateCarac(*this, AVERAGE_DEFENSE_TKL, c, false);
    careerDefenseTklAst = GenerateCarac(*this, AVERAGE_DEFENSE_TKL_AST, c, false);
    defensiveLinePassingRating = GetLineRating();
    defensiveLineRunningRating = GetLineRating();
}

void FootballPlayer::DrawKickingCareer(double c) {
    careerFgAttempts = GenerateCarac(*this, AVERAGE_FG_ATTEMPTS, c, false);
    // Made goals follow from the attempts, so the success rate stays near 34 out of 42 whatever
    // the career length.
    careerFgMade =
        static_cast<int>(careerFgAttempts * GenerationFactor() * (AVERAGE_FG_MADE / AVERAGE_FG_ATTEMPTS));
    careerFgYards = GenerateCarac(*this, AVERAGE_FG_YARDS, c, false);
}

void FootballPlayer::DrawPuntingCareer(double c) {
    careerPuntsMade = GenerateCarac(*this, AVERAGE_PUNTS_MADE, c, false);
    careerPuntsYards = GenerateCarac(*this, AVERAGE_PUNTS_YARDS, c, false);
}

// Only the ratings of the player's own side: the others stay 0.
void FootballPlayer::RaiseLineRatingsTo(int floor) {
    if (isOffensive()) {
        offensiveLinePassingRating = std::max(offensiveLinePassingRating, floor);
        offensiveLineRunningRating = std::max(offensiveLineRunningRating, floor);
    } else if (isDefensive()) {
        defensiveLinePassingRating = std::max(defensiveLinePassingRating, floor);
        defensiveLineRunningRating = std::max(defensiveLineRunningRating, floor);
    }
}

int FootballPlayer::GenerateCarac(const FootballPlayer& player, double baseValue, double coeff,
                                  bool forEachGame) {
    // For a career total the games count as 1, so its size comes from the coefficient alone. The
    // product is cut down to a whole number, not rounded.
    const double games = forEachGame ? player.InitialGames : 1;
    return static_cast<int>(games * baseValue * coeff * GenerationFactor());
}

int FootballPlayer::GetLineRating() {
    // The second roll lifts the result, and the cap keeps a high pair of rolls at 99.
    return std::min(RandomExtension::RollGaussianD100() + RandomExtension::RollD20(), MAX_RATING);
}

double FootballPlayer::getReceivingPercentage() const {
    // With no targets the answer is 0 even for a trained player; the bonuses only add to a real
    // record.
    if (careerReceivingTargets == 0) return 0;
    // Training weighs twice as much as potential: 60 of 100 with a PotentialBonus of 4 and a
    // TrainingBonus of 5 gives 0.60 + 0.02 + 0.05 = 0.67.
    return Ratio(careerReceivingReceptions, careerReceivingTargets) + PotentialBonus / 200.0 +
           TrainingBonus / 100.0;
}

double FootballPlayer::getFieldGoalSuccessPercentage() const {
    if (careerFgAttempts == 0) return 0;
    return Ratio(careerFgMade, careerFgAttempts) + PotentialBonus / 200.0 + TrainingBonus / 100.0;
}

double FootballPlayer::getFieldGoalYardsAverage() const {
    return Ratio(careerFgYards, careerFgMade);
}

// Running plays use the first training and passing plays the second, so a lineman trained in one
// gains nothing in the other.
int FootballPlayer::GetOffensiveRatingForPlay(bool isRunningPlay, bool ignoreInjuries) const {
    return isRunningPlay
               ? LineRatingForPlay(*this, offensiveLineRunningRating, TrainingBonus, ignoreInjuries)
               : LineRatingForPlay(*this, offensiveLinePassingRating, TrainingBonusStats2, ignoreInjuries);
}

int FootballPlayer::GetDefensiveRatingForPlay(bool isRunningPlay, bool ignoreInjuries) const {
    return isRunningPlay
               ? LineRatingForPlay(*this, defensiveLineRunningRating, TrainingBonus, ignoreInjuries)
               : LineRatingForPlay(*this, defensiveLinePassingRating, TrainingBonusStats2, ignoreInjuries);
}

int FootballPlayer::GetTotalOffensiveLineRunningRating() const {
    return LineRatingForPlay(*this, offensiveLineRunningRating, TrainingBonus, false);
}

// Each part is halved on its own and rounded down: training 5, line ratings 81 and 90 and
// potential 3 give 5 + 40 + 45 + 1 = 91, or 45 when injured.
int FootballPlayer::GetOffensiveTotalRating() const {
    return InjuredHalf(*this, TrainingBonus + offensiveLineRunningRating / 2 +
                                  offensiveLinePassingRating / 2 + PotentialBonus / 2);
}

int FootballPlayer::GetDefensiveTotalRating() const {
    return InjuredHalf(*this, TrainingBonus + defensiveLineRunningRating / 2 +
                                  defensiveLinePassingRating / 2 + PotentialBonus / 2);
}

std::string FootballPlayer::ToString() const {
    return SportsPlayer::ToString() + "- position " + std::to_string(playerPosition);
}

// Works in two steps: a raw figure from the skills of the position, then limits and training that
// are the same for all positions. Injury is left out here; GetPlayerRatingAdjusted adds it.
int FootballPlayer::GetPlayerRating() const {
    using Helper = FootballRatingHelper;
    int raw = 0;
    switch (playerPosition) {
    case POSITION_QUATERBACK:
        // The 100 / 80 stretches the passing figure so that 80 becomes 100 before it is averaged
        // with the long passes: 72 becomes 90, and with 80 for long passes the raw rating is 85.
        raw =
            (Helper::GetPassingRating(*this) * 100 / 80 + Helper::GetLongPassingRatingForDisplay(*this)) / 2;
        break;
    case POSITION_HALFBACK:
    case POSITION_FULLBACK:
    case POSITION_TIGHT_END:
        // The average is stretched in the same way: 70 receiving and 66 running average 68, which
        // becomes 85.
        raw = (Helper::getReceivingRating(*this) + Helper::getRunningRating(*this)) / 2 * 100 / 80;
        break;
    case POSITION_WIDE_RECEIVER:
        raw = Helper::getReceivingRating(*this) * 100 / 80;
        break;
    case POSITION_CENTER:
    case POSITION_GUARD:
    case POSITION_TACKLE:
        raw = Helper::getOffenseRating(*this);
        break;
    case POSITION_DEFENSIVE_END:
    case POSITION_DEFENSIVE_TACLE:
        // The weights 1.5, 1.5 and 1 add up to the divisor 4. Line ratings of 80 and 90 with a
        // sacks rating of 64 give 120 + 135 + 80 = 335, and 335 / 4 is 83.
        raw = static_cast<int>(1.5 * defensiveLineRunningRating + 1.5 * defensiveLinePassingRating +
                               Helper::getSacksRating(*this) * 100 / 80) /
              4;
        break;
    case POSITION_LINEBACKER:
    case POSITION_CORNER_BACK:
    case POSITION_SAFETY:
        raw = Helper::getDefenseRating(*this);
        break;
    case POSITION_KICKER:
        raw = Helper::getFieldGoalRating(*this) * 100 / 80;
        break;
    case POSITION_KICKOFF_RETURNER:
        raw = Helper::getPuntRating(*this) * 100 / 80;
        break;
    // An unlisted position keeps a raw rating of 0, which ends at the minimum of 50 for a regular
    // player, or at the legend base.
    default:
        break;
    }
    // A legend keeps a raw rating of 95 or more and otherwise gets 93, so a raw 80 becomes 93. A
    // regular player is held to 94, so a raw 97 becomes 94.
    const int base =
        IsLegendary() ? (raw >= LEGEND_RATING_FLOOR ? raw : LEGEND_BASE) : std::min(raw, MAX_REGULAR_BASE);
    // Training is added after those limits and may lift a regular player above 94: 94 with a
    // training level of 3 is 97. The result stays within 50 to 99.
    return std::max(std::min(base + GetGeneralTrainingLevel(), MAX_RATING), MIN_RATING);
}

int FootballPlayer::GetPlayerRatingAdjusted() const {
    const int rating = GetPlayerRating();
    // Applied after the limits, so an injured player can fall below 50: 60 becomes 48.
    return IsInjured() ? rating * INJURED_PERCENT / 100 : rating;
}

std::string FootballPlayer::GetFormattedRating() const {
    return PlayerLevel == PLAYER_LEVEL_ROOKIE ? "?" : std::to_string(GetPlayerRating());
}

float FootballPlayer::GetBasePrice() const {
    // Half the potential rounded down, at most 5: potential 7 gives 3, potential 12 gives 5.
    if (PlayerLevel == PLAYER_LEVEL_ROOKIE) return static_cast<float>(std::min(5, Potential() / 2));
    return 1.5f;
}

int FootballPlayer::GetPlayerPrice() const {
    const double rating = GetPlayerRating();
    // Grows steeply at the top: about -0.7 at rating 50, 15.2 at 90 and 25.3 at 99. A regular
    // linebacker rated 90 thus costs (1.5 + 15.2) * 0.5, about 8.4, which rounds to 8.
    const double curve = 46 - 1.6738 * rating + 0.0148 * rating * rating;
    auto price = static_cast<float>((GetBasePrice() + curve) * 0.5);
    if (PlayerLevel >= PLAYER_LEVEL_NORMAL) price = std::max(price, 1.0f);
    if (IsLegendary()) price += 3;
    if (PlayerLevel == PLAYER_LEVEL_ALL_STAR) price += 1;
    if (IsMvp()) price += 1;
    if (playerPosition == POSITION_QUATERBACK) price *= 1.5f;
    // Capped after the quarterback factor but before the position discounts below, so a guard at
    // the cap of 12 costs 4.
    if ((CurrentContract && CurrentContract->isMinorTeam) || PlayerLevel == PLAYER_LEVEL_ROOKIE)
        price = std::min(price, 12.0f);
    if (playerPosition == POSITION_GUARD || playerPosition == POSITION_TACKLE)
        price /= 3;
    else if (playerPosition == POSITION_KICKOFF_RETURNER)
        price /= 5;
    else if (playerPosition == POSITION_KICKER)
        price *= 0.25f;
    // The floor is applied before rounding, so no player costs less than 1, whatever his discount.
    return static_cast<int>(std::nearbyint(std::max(price, 1.0f)));
}

bool FootballPlayer::IsReadyForRetirement() const {
    return PlayerLevel == PLAYER_LEVEL_ROOKIE || (Age >= RETIREMENT_AGE && PlayedGames() >= RETIREMENT_GAMES);
}

bool FootballPlayer::IsMvp() const {
    return std::find(ListTitles.begin(), ListTitles.end(), TITLE_PLAYER_MVP) != ListTitles.end();
}

void FootballPlayer::EvolvePlayerIfNeeded() {
    // SeasonGames goes back to 0 in UpdatePlayerAfterSeason, so a call made after that changes
    // nothing.
    if (SeasonGames < GAMES_TO_EVOLVE) return;
    if (PlayerLevel == PLAYER_LEVEL_ROOKIE)
        PlayerLevel = PLAYER_LEVEL_NORMAL;
    else if (PlayerLevel == PLAYER_LEVEL_NORMAL && GetPlayerRating() >= ELITE_RATING)
        PlayerLevel = PLAYER_LEVEL_ELITE;
}

bool FootballPlayer::IsPlayingAtPosition(const std::string& position) const {
    // Compared as exact text, so the argument must be the plain number, as std::to_string writes
    // it.
    return std::to_string(playerPosition) == position;
}

void FootballPlayer::FinishGame(bool hasTeamWon, bool wasPlaying, int /*gameScore*/) {
    if (wasPlaying) {
        ++SeasonGames;
        addOrRemoveMorale(hasTeamWon ? 10 : -7);
    }
    // Runs whether or not he played, since an injured player has to heal while he sits out.
    RestForInjury(wasPlaying);
}

int FootballPlayer::GetGeneralTrainingLevel() const {
    if (HasOneTraining(playerPosition)) return TrainingBonus;
    if (HasThreeTrainings(playerPosition))
        return (TrainingBonus + TrainingBonusStats2 + TrainingBonusStats3) / 3;
    return (TrainingBonus + TrainingBonusStats2) / 2;
}

// Opens exactly the trainings that GetGeneralTrainingLevel averages. Opening one more here without
// counting it there would let a player train with no gain in rating.
bool FootballPlayer::HasAccessToTraining(SportsTrainingType trainingType) const {
    if (trainingType == SportsTrainingType::Stat1) return true;
    if (HasOneTraining(playerPosition)) return false;
    if (trainingType == SportsTrainingType::Stat2) return true;
    return trainingType == SportsTrainingType::Stat3 && HasThreeTrainings(playerPosition);
}

int FootballPlayer::getNextTrainingLevelPrice() const {
    // Only the first training sets the price, and a negative bonus costs as much as a positive one
    // of the same size.
    const int trained = std::abs(TrainingBonus);
    const int steps = PlayerLevel + trained + 1;
    if (PlayerLevel == PLAYER_LEVEL_ROOKIE) return steps * 55;
    const int price = steps * 85;
    // With a PlayerLevel of 2 and a TrainingBonus of 3 there are 6 steps, so the base price is
    // 510; an all-star pays 50 * 3 + 1 on top of his own base.
    return PlayerLevel == PLAYER_LEVEL_ALL_STAR ? price + 50 * trained + 1 : price;
}

void FootballPlayer::AddTitle(int title) {
    SportsPlayer::AddTitle(title);
    // Being a candidate is enough: it raises level and popularity just as winning does.
    if (title == TITLE_PLAYER_MVP_CANDIDATE || title == TITLE_PLAYER_MVP) {
        PlayerLevel = PLAYER_LEVEL_ALL_STAR;
        // Within 0..20 like every popularity change.
        AddPopularity(MVP_POPULARITY);
    }
}

void FootballPlayer::BecomesAllStar() {
    SportsPlayer::BecomesAllStar();
    // The title is what makes the status last: UpdatePlayerAfterSeason looks for it and sets the
    // level again.
    AddTitle(TITLE_PLAYER_ALL_STAR);
}

void FootballPlayer::BecomesXfCoverAthlete() {
    IsXfCoverAthlete = true;
    AddPopularity(1);
}

void FootballPlayer::ResetLastGamescore() {
    // Clearing the last score after adding it means a second call adds 0, so a game is not counted
    // twice.
    SeasonGamescore += lastGameScore;
    lastGameScore = 0;
}

// Runs at the season's end with false and again when spring training ends with true. The counters
// are cleared both times, while potential and ageing move only on the first.
void FootballPlayer::UpdatePlayerAfterSeason(bool fromPreSeason) {
    SportsPlayer::UpdatePlayerAfterSeason(fromPreSeason);
    lastGameScore = 0;
    SeasonGamescore = 0;
    SeasonGames = 0;
    ClearSeasonCounters();
    if (!fromPreSeason) {
        // One point of potential becomes one point of PotentialBonus each season: 3 becomes 2 and
        // the bonus rises by 1. Decline waits until no potential is left, even for a player past
        // 31.
        if (Potential() >= 1) {
            setPlayerPotential(Potential() - 1);
            ++PotentialBonus;
        } else if (Age >= DECLINE_AGE) {
            DeclineWithAge();
        }
    }
    const bool isAllStar =
        std::find(ListTitles.begin(), ListTitles.end(), TITLE_PLAYER_ALL_STAR) != ListTitles.end();
    if (isAllStar) PlayerLevel = PLAYER_LEVEL_ALL_STAR;
}

void FootballPlayer::ClearSeasonCounters() {
    // The list is written out by hand, so a new season counter has to be added here or it carries
    // over into the next season. Career totals are deliberately absent.
    for (std::int32_t* counter : {&seasonPassingAttempts,
                                  &seasonPassingMade,
                                  &seasonPassingTotalYards,
                                  &seasonPassingTouchdown,
                                  &seasonReceivedTouchdown,
                                  &seasonRushedTouchdown,
                                  &seasonPassingInterceptions,
                                  &seasonPassingSacks,
                                  &seasonReceivingTargets,
                                  &seasonReceivingReceptions,
                                  &seasonReceivingYards,
                                  &seasonDefenseInterceptions,
                                  &seasonDefenseSacks,
                                  &seasonDefenseTkl,
                                  &seasonRushingAttempts,
                                  &seasonRushingYards,
                                  &seasonFgAttempts,
                                  &seasonFgMade,
                                  &seasonFgYards,
                                  &seasonPuntsMade,
                                  &seasonPuntsYards})
        *counter = 0;
}

void FootballPlayer::DeclineWithAge() {
    --PotentialBonus;
    // Above 33 the line ratings always drop, for legends too. From 31 to 33 a regular player loses
    // them only on a roll below 50, and a legend keeps them.
    if (Age > SURE_DECLINE_ABOVE_AGE || (!IsLegendary() && RandomExtension::RollD100() < 50))
        AddToLineRatings(-LINE_DECLINE);
    // Together with the decrement above, a player of 35 or more loses 3 points of PotentialBonus a
    // season.
    if (Age >= STEEP_DECLINE_AGE) PotentialBonus -= 2;
}

void FootballPlayer::AddToLineRatings(int bonus) {
    for (std::int32_t* rating : {&offensiveLinePassingRating, &offensiveLineRunningRating,
                                 &defensiveLinePassingRating, &defensiveLineRunningRating})
        *rating = std::max(0, *rating + bonus);
}

// Turns stats from 1 to 100 into career totals by replacing the ratios behind them; attempts and
// games stay as they are.
void FootballPlayer::UpdateFromFranchisePlayer(int stat1, int stat2, int stat3, int stat4, int /*stat5*/) {
    const auto remap = [](int stat, float low, float high) {
        return NumberExtensions::Remap(static_cast<float>(stat), 1.0f, 100.0f, low, high);
    };
    // Must come before the yards, which are multiplied by the new completions. With 580 attempts,
    // a stat1 of 100 gives about 406 completions, and a stat2 of 100 then gives about 18 yards for
    // each.
    careerPassingMade =
        static_cast<int>(remap(stat1, 0.6f, 0.7f) * static_cast<float>(careerPassingAttempts));
    careerPassingTotalYards =
        static_cast<int>(remap(stat2, 11.0f, 18.0f) * static_cast<float>(careerPassingMade));
    careerRushingYards =
        static_cast<int>(remap(stat3, 2.0f, 9.0f) * static_cast<float>(careerRushingAttempts));
    // Inverted, because fewer sacks are better: a stat4 of 99 gives 1 sack a game, and lower
    // values give more.
    careerPassingSacks = static_cast<int>(PlayedGames() * remap(100 - stat4, 1.0f, 5.0f));
}

void FootballPlayer::MakeReallyBad() {
    // Each step lowers a counter; a counter at 0 cannot lower the rating any more.
    if (IsBack(playerPosition)) {
        // The rating is worked out again after each step, so the loop stops soon after it reaches
        // 60. Positions other than backs and quarterbacks are left unchanged.
        while (GetPlayerRating() > REALLY_BAD_RATING &&
               (careerReceivingReceptions > 0 || careerRushingYards > 0)) {
            careerReceivingReceptions = std::max(0, careerReceivingReceptions - FORCING_STEP);
            careerRushingYards = std::max(0, careerRushingYards - FORCING_STEP);
        }
    } else if (playerPosition == POSITION_QUATERBACK) {
        while (GetPlayerRating() > REALLY_BAD_RATING && careerPassingMade > 0)
            careerPassingMade = std::max(0, careerPassingMade - FORCING_STEP);
    }
}

void FootballPlayer::MakeElitePlayer() {
    // Completions never pass attempts nor receptions targets, so a player whose
    // counters are full stops short of 90.
    if (IsBack(playerPosition)) {
        while (GetPlayerRating() < ELITE_PLAYER_RATING &&
               (careerReceivingReceptions < careerReceivingTargets || careerRushingAttempts > 0)) {
            // The last step is shortened to fit: 108 receptions on 112 targets become 112, not
            // 118.
            careerReceivingReceptions =
                std::min(careerReceivingTargets, careerReceivingReceptions + FORCING_STEP);
            careerRushingYards += FORCING_STEP;
        }
    } else if (playerPosition == POSITION_QUATERBACK) {
        while (GetPlayerRating() < ELITE_PLAYER_RATING && careerPassingMade < careerPassingAttempts)
            careerPassingMade = std::min(careerPassingAttempts, careerPassingMade + FORCING_STEP);
    }
}

} // namespace xb

XB_REGISTER_RECORD(xb::FootballPlayer)
