// The hockey player between games: the season-end fold, level and ageing, the
// point shares and WAR, the price and the training prices.

#include "model/NumberExtensions.h"
#include "model/RandomExtension.h"
#include "model/SeasonWars.h"
#include "sports/hockey/HockeyPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace xb {
namespace {

constexpr double kTeamSeasonGoals = 194.35;
constexpr double kGoalsPerPointShare = 3.89;
constexpr double kGoalsCreatedWeight = 0.5329341317365269;
constexpr double kGoalieShotsShare = 0.4494;
constexpr double kGoalieMinutesFactor = 1.5833333333333335;
constexpr double kGoalieGoalsPerShot = 0.0421;
constexpr double kReplacementPerGame = 0.03329268292682927;
constexpr double kReplacementCharge = 0.8;
constexpr double kSeasonReplacement = 2.184;
constexpr int kGamesBeforeEvolving = 26;
constexpr int kGamesBeforeElite = 33;
constexpr double kElitePointShares = 5;
constexpr int kVeteranAge = 30;
constexpr int kOldVeteranAge = 33;
constexpr int kVeryOldAge = 35;
constexpr int kDefenseRatingFloor = 10;

// Moves a counter instead of copying it: with season at 0 afterwards, a second call adds nothing
// twice.
void Fold(std::int32_t& season, std::int32_t& career) {
    career += season;
    season = 0;
}

// The defensive share of a number of games and a goal difference on the ice.
double DefensivePointShares(double games, int onIceDifference, bool isForward) {
    if (games == 0) return 0;
    // Scales the team's goals to the games played, with 82 games as the full figure: 41 games give
    // 97.175.
    const double teamGoals = games * kTeamSeasonGoals / 82;
    // Both weights double for anyone who isn't a forward. At 82 games and an even goal difference
    // a forward gets about 0.64 shares and a defender about 7.65.
    const double b = isForward ? 5.0 / 7 : 10.0 / 7;
    const double k = isForward ? 1 : 2;
    const double shares =
        (b / 7 * (onIceDifference - teamGoals / 6) + teamGoals * b * (k / 24) * 5 / 7) / kGoalsPerPointShare * 3;
    // A poor goal difference costs no more than the whole share: at 82 games a forward at -9 would
    // fall just below 0 and gets 0.
    return std::max(0.0, shares);
}

// Needs games above 0, or the division yields NaN; both callers return early for 0. The minutes
// cancel out, so the result follows the shots alone: 1000 shots give about 148.3 goals.
double GoalieExpectedGoals(double games, int shotsAgainst) {
    const double minutes = 60 * games;
    return minutes * (shotsAgainst / minutes / kGoalieShotsShare * kGoalieMinutesFactor) * kGoalieGoalsPerShot;
}

} // namespace

// Clears the counters that GetSeasonPs reads, so the season's WAR, its history record and any
// level change based on it must be taken first.
void HockeyPlayer::UpdatePlayerAfterSeason(bool fromPreSeason) {
    SportsPlayer::UpdatePlayerAfterSeason(fromPreSeason);
    Fold(SeasonGoals, careerGoals);
    Fold(SeasonAssists, careerAssists);
    Fold(SeasonPenaltiesTime, careerPenaltiesTime);
    Fold(SeasonEvenStrengthGoals, careerEvenStrengthGoals);
    Fold(SeasonPowerPlayGoals, careerPowerPlayGoals);
    Fold(SeasonShortHandedGoals, careerShortHandedGoals);
    Fold(SeasonGameWinningGoals, careerGameWinningGoals);
    Fold(SeasonEvenStrengthAssists, careerEvenStrengthAssists);
    Fold(SeasonPowerPlayAssists, careerPowerPlayAssists);
    Fold(SeasonShortHandedAssists, careerShortHandedAssists);
    Fold(SeasonShotsOnGoal, careerShotsOnGoal);
    Fold(SeasonBlocks, careerBlocks);
    Fold(SeasonHits, careerHits);
    Fold(SeasonFaceoffWins, careerFaceoffWins);
    Fold(SeasonFaceoffLosses, careerFaceoffLosses);
    Fold(SeasonHatTricks, careerHatTricks);
    Fold(SeasonGoalsMadeOnIce, careerGoalsMadeOnIce);
    Fold(SeasonGoalsAgainstOnIce, careerGoalsAgainstOnIce);
    Fold(SeasonGoalsAgainst, careerGoalsAgainst);
    Fold(SeasonShotsAgainst, careerShotsAgainst);
    Fold(SeasonSavesAgainst, careerSavesAgainst);
    Fold(SeasonWins, careerWins);
    Fold(SeasonLoses, careerLoses);
    Fold(SeasonShutouts, careerShutouts);
    Fold(SeasonQualityStarts, careerQualityStarts);
    Fold(SeasonReallyBadStarts, careerReallyBadStarts);
    LastGameScore = 0;
    // A preseason only moves its counters into the career; potential and ageing are left alone.
    if (!fromPreSeason) {
        // Remaining potential is used up one point a season, and a player who still has some
        // doesn't decline that season, whatever his age.
        if (Potential() >= 1) {
            setPlayerPotential(Potential() - 1);
            ++PotentialBonus;
        } else if (Age > kVeteranAge) {
            setPlayerPotential(0);
            --PotentialBonus;
            BaseFieldGoalPercentage -= 0.01;
            BaseBlocksPerGame -= 0.2;
            BaseGoalieSavesPercentage -= 0.01;
            // Past 33 the loss is certain. From 31 to 33 legends are spared and others lose it on
            // a roll below 50; the order of the tests means only these others draw a random
            // number.
            if (Age > kOldVeteranAge || (!IsLegendary() && RandomExtension::RollD100() < 50)) DefenseRating -= 5;
            // A rating of 12 drops to 7 and is lifted back to 10.
            DefenseRating = std::max(kDefenseRatingFloor, DefenseRating);
            // Comes on top of the loss above, so a season at 35 or older costs 3 of
            // PotentialBonus, 0.02 of each percentage and 0.3 blocks.
            if (Age >= kVeryOldAge) {
                PotentialBonus -= 2;
                BaseFieldGoalPercentage -= 0.01;
                BaseBlocksPerGame -= 0.1;
                BaseGoalieSavesPercentage -= 0.01;
            }
        }
    }
    const bool isAllStar = std::find(ListTitles.begin(), ListTitles.end(), TITLE_ALL_STAR) != ListTitles.end();
    if (isAllStar && PlayerLevel != PLAYER_LEVEL_ALL_STAR) PlayerLevel = PLAYER_LEVEL_ALL_STAR;
}

// Judges the running season, so it must be called before the counters are folded. A rookie moves
// up one level at most per call, even after an elite season.
void HockeyPlayer::EvolvePlayerIfNeeded() {
    if (SeasonGames < kGamesBeforeEvolving) return;
    if (PlayerLevel == PLAYER_LEVEL_ROOKIE) {
        PlayerLevel = PLAYER_LEVEL_NORMAL;
        return;
    }
    if (SeasonGames >= kGamesBeforeElite && GetSeasonPs() > kElitePointShares) PlayerLevel = PLAYER_LEVEL_ELITE;
}

void HockeyPlayer::BecomesAllStar() {
    SportsPlayer::BecomesAllStar();
    // Repeated selections add repeated entries; the lookups stop at the first, so they count once
    // for level and price.
    ListTitles.push_back(TITLE_ALL_STAR);
}

// An assist counts half a goal: 20 goals and 30 assists make 35, times the weight about 18.65,
// which GetSeasonOps turns into 3.73.
double HockeyPlayer::GetSeasonGoalsCreated() const {
    return (SeasonGoals + 0.5 * SeasonAssists) * kGoalsCreatedWeight;
}

double HockeyPlayer::GetSeasonOps() const {
    return GetSeasonGoalsCreated() / 5;
}

double HockeyPlayer::GetSeasonDps() const {
    return DefensivePointShares(SeasonGames, SeasonGoalsMadeOnIce - SeasonGoalsAgainstOnIce, IsOffensivePlayer());
}

double HockeyPlayer::GetSeasonGps() const {
    if (SeasonGames == 0) return 0;
    // Goals prevented against expectation, with no floor: 1000 shots and 130 goals give about
    // 0.52, while more than 148 goals give a negative share.
    return (GoalieExpectedGoals(SeasonGames, SeasonShotsAgainst) - SeasonGoalsAgainst) / kGoalsPerPointShare / 9;
}

double HockeyPlayer::GetSeasonPs() const {
    return IsGoalie() ? GetSeasonGps() : GetSeasonDps() + GetSeasonOps();
}

double HockeyPlayer::GetGoalsCreated() const {
    const double games = PlayedGames();
    if (games == 0) return 0;
    // Career totals are brought to an 82-game pace first: 100 goals and 100 assists in 164 games
    // count as 50 and 50, giving about 39.97.
    return (Goals() * 82 / games + Assists() * 82 / games * 0.5) * kGoalsCreatedWeight;
}

double HockeyPlayer::GetOps() const {
    return GetGoalsCreated() / 5;
}

double HockeyPlayer::GetDps() const {
    return DefensivePointShares(PlayedGames(), careerGoalsMadeOnIce - careerGoalsAgainstOnIce, IsOffensivePlayer());
}

double HockeyPlayer::GetGps() const {
    const double games = PlayedGames();
    if (games == 0) return 0;
    return (GoalieExpectedGoals(games, GoalieShotsAgainst()) - GoalieGoalsAgainst()) / kGoalsPerPointShare *
           0.2857142857142857 / 9;
}

double HockeyPlayer::GetPs() const {
    return GetDps() + GetOps();
}

// The replacement level grows with the games passed in, not with those the player played.
double HockeyPlayer::GetSeasonWar(int seasonGames) const {
    return (GetSeasonPs() - seasonGames * kReplacementPerGame * kReplacementCharge) * 0.5;
}

// The fixed deduction matches GetSeasonWar for 82 games: 5 point shares store (5 - 2.184) * 0.5 =
// 1.408. Each call appends one entry, so call it once a season.
void HockeyPlayer::SaveSeasonWar() {
    ListSeasonWars.push_back((GetSeasonPs() - kSeasonReplacement) * 0.5);
}

double HockeyPlayer::GetWeightedWarFromWars(const std::vector<double>& listYearlyWars, int age) {
    return SeasonWars::WeightedFromWars(listYearlyWars, age);
}

double HockeyPlayer::GetProjectedWar() const {
    return SeasonWars::Projected(ListSeasonWars, Age);
}

double HockeyPlayer::GetWarForAge(int age) const {
    return SeasonWars::ForAge(ListSeasonWars, Age, age);
}

bool HockeyPlayer::IsMvp() const {
    return std::find(ListTitles.begin(), ListTitles.end(), TITLE_MVP) != ListTitles.end();
}

int HockeyPlayer::GetPlayerPrice() const {
    const int rating = GetPlayerRating();
    // The curve is lowest near a rating of 57, where it dips below 0; a rating of 80 gives about
    // 6.8 before the base price.
    double value = 0.0148 * rating * rating - 1.6738 * rating + 46 + GetBasePrice();
    // The floor of 1 comes before the title bonuses, so those still add in full.
    if (PlayerLevel > PLAYER_LEVEL_ROOKIE) value = std::max(value, 1.0);
    const auto holds = [this](int title) {
        return std::find(ListTitles.begin(), ListTitles.end(), title) != ListTitles.end();
    };
    // Only the best title pays: an MVP who is also an all-star gets 5, not 8. Legendary status is
    // added on top.
    if (holds(TITLE_MVP))
        value += 5;
    else if (holds(TITLE_MVP_CANDIDATE) || holds(TITLE_ALL_STAR) || holds(TITLE_ROOKIE_YEAR))
        value += 3;
    else if (holds(TITLE_POSITION_YEAR))
        value += 2;
    if (IsLegendary()) value += 2;
    return GetPriceForValue(value, PreferedPosition);
}

int HockeyPlayer::GetPriceForValue(double value, int position) {
    if (position == POSITION_GOALIE)
        value *= 0.5;
    else if (position == POSITION_DEFENSE && value > 24)
        value *= 0.8;
    // Halves round to the even number, so a goalie valued at 25 costs 12, and negative values cost
    // 0.
    return NumberExtensions::RoundHalfToEvenToInt(std::max(0.0, value));
}

int HockeyPlayer::GetGeneralTrainingLevel() const {
    if (IsGoalie()) return TrainingBonus;
    // Integer division drops the remainder: bonuses of 3, 2, 2 and 2 give level 2.
    return (TrainingBonus + TrainingBonusStats2 + TrainingBonusStats3 + TrainingBonusStats4) / 4;
}

int HockeyPlayer::GetNextTrainingLevelPrice() const {
    // A negative bonus costs as much to train as a positive one of the same size.
    const int bonus = std::abs(TrainingBonus);
    int price = (PlayerLevel + bonus) * 100 + 100;
    if (PlayerLevel == PLAYER_LEVEL_ALL_STAR) price += 60 * bonus + 1;
    if (IsLegendary()) price += 75 * bonus + 1;
    return price;
}

// A forced training neither checks nor sets the flag, so it leaves the ordinary one still
// available.
void HockeyPlayer::TrainDefense(bool forceTraining) {
    if (HasTrainedDefense && !forceTraining) return;
    if (!forceTraining) HasTrainedDefense = true;
    DefenseRating += 10;
}

int HockeyPlayer::GetDefenseTrainingPrice() const {
    // The cap of 10 keeps the power of 3 within an int. A rating of 50 costs 343, while 40 is
    // raised to 300 and 90 is cut to 7000.
    const int exponent = std::clamp(DefenseRating / 10, 0, 10);
    const int price = static_cast<int>(std::pow(3.0, exponent) + 100);
    return std::clamp(price, 300, 7000);
}

} // namespace xb
