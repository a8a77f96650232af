// The soccer player between games: what a game adds, the season change with
// its growth and ageing, potentials, training, prices and WAR.

#include "model/NumberExtensions.h"
#include "model/RandomExtension.h"
#include "model/SeasonWars.h"
#include "sports/soccer/SoccerGameStats.h"
#include "sports/soccer/SoccerPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace xb {
namespace {

// Both game counts are compared with >=, so the promotion comes with the 11th and the 21st game
// themselves, not the one after.
constexpr int kGamesBeforeRegular = 11;
constexpr int kGamesBeforeElite = 21;
constexpr int kEliteSeasonScore = 201;
constexpr int kResultMorale = 10;
constexpr int kPotentialFromAge = 21;
constexpr int kVeteranAge = 31;
constexpr int kOldVeteranAge = 33;
constexpr int kVeryOldAge = 35;
constexpr int kDefenseRatingFloor = 10;
constexpr int kGoalkeepingAgingFloor = 40;
constexpr int kPotentialPassesPerSeason = 3;
constexpr int kMaxContractYears = 3;
constexpr double kMinorPriceCap = 20;

// The double parameters turn the integer counters into fractions, so 3 of 4 gives 0.75 rather than
// 0. An empty denominator yields 0, which spares callers a NaN or an infinity.
double Quotient(double part, double whole) {
    return whole == 0 ? 0 : part / whole;
}

// Minus 3..5, within `floor`..99.
int Aged(int stat, int floor) {
    // The clamp also lifts a stat that starts under the floor: 38 with a floor of 40 comes out as
    // 40 whatever is drawn.
    return std::clamp(stat - RandomExtension::NextInt(3, 5), floor, SoccerPlayer::MAX_RATING);
}

// Season score expected of a replacement over a full season, before GetSeasonWar scales it by
// games and by 0.8. Positions other than defence and middle share the default.
double ReplacementLevel(SoccerPlayer::PositionType position) {
    switch (position) {
    case SoccerPlayer::PositionType::Defense:
        return 28.4;
    case SoccerPlayer::PositionType::Middle:
        return 31.0;
    default:
        return 33.7;
    }
}

// Takes both counters by reference and must add before it clears. A second call adds zero, so
// folding twice does no harm.
void Fold(std::int32_t& season, std::int32_t& career) {
    career += season;
    season = 0;
}

} // namespace

// The result moves morale by 10 even for a player who stayed out, while his own score moves it
// only if he played: a win with a score of 7 gives +10 and then +7. Goalkeeper tallies need both
// the position and an appearance.
void SoccerPlayer::FinishGame(bool hasTeamWon, bool isTie, bool isCleanSheet, const SoccerGameStats& gameStats) {
    const bool played = gameStats.HasPlayed();
    const int score = gameStats.GetGameScore();
    const bool isPlayingGoalkeeper = IsGoalie() && played;
    if (isTie) {
        if (isPlayingGoalkeeper) ++GoalieSeasonDraws;
    } else if (hasTeamWon) {
        addOrRemoveMorale(kResultMorale);
        if (isPlayingGoalkeeper) ++GoalieSeasonWins;
    } else {
        addOrRemoveMorale(-kResultMorale);
        if (isPlayingGoalkeeper) ++GoalieSeasonLoses;
    }
    // Independent of the result, so one draw can add to both the draws and the clean sheets.
    if (isPlayingGoalkeeper && isCleanSheet) ++GoalieSeasonCleanSheets;
    if (played) {
        ++SeasonGames;
        addOrRemoveMorale(score);
        BestRecentGameScore = std::max(BestRecentGameScore, score);
        LastGameScore = score;
        RestForInjury(true);
        // Grows in the same branch as SeasonGames because GetAverageGameRating divides one by the
        // other; counting either elsewhere would skew the average.
        TotalSeasonRating += gameStats.GetGameScoreAsSoccerRating();
    } else {
        RestForInjury(false);
    }
    SeasonGoals += gameStats.Goals;
    SeasonShots += gameStats.Shots;
    SeasonShotsOnTarget += gameStats.ShotsOnTarget;
    SeasonXg += gameStats.XG;
    SeasonAssists += gameStats.Assists;
    SeasonPassesAttempts += gameStats.PassesAttempted;
    SeasonPassesMade += gameStats.PassesCompleted;
    SeasonFouls += gameStats.Fouls;
    SeasonYellowCards += gameStats.YellowCards;
    SeasonRedCards += gameStats.RedCards;
    SeasonStops += gameStats.Stops;
    SeasonInterceptions += gameStats.Interceptions;
}

// Scores the season from the running counters, truncating toward zero. With 10 goals, 5 assists,
// 40 shots and nothing else, 1.75 + 6 - 3 = 4.75, times 10 is 47.5, returned as 47.
int SoccerPlayer::GetSeasonGameScore() const {
    // A single stop selects the goalkeeping formula, whatever the position, and goals then count
    // against the player as goals let in. For 20 goals and 100 stops: (-14 + 10) * 10 = -40. Only
    // this branch has a lower limit.
    if (SeasonStops >= 1) return static_cast<int>(std::max(-100.0, (SeasonGoals * -0.7 + SeasonStops * 0.1) * 10));
    // Shots count against the season, where a single game counts them for the player.
    return static_cast<int>((0.35 * SeasonAssists + 0.6 * SeasonGoals - 0.075 * SeasonShots +
                             0.05 * SeasonInterceptions + 0.03 * SeasonPassesMade - 0.01 * SeasonPassesAttempts -
                             0.1 * SeasonFouls - 0.2 * SeasonYellowCards - 0.9 * SeasonRedCards) *
                            10);
}

// Moves up at most one level per call: a rookie who already meets the elite conditions becomes
// normal first and elite on the next call. The score comes from season counters, so this has to
// run before UpdatePlayerAfterSeason clears them.
void SoccerPlayer::EvolvePlayerIfNeeded() {
    if (SeasonGames >= kGamesBeforeRegular && PlayerLevel == PLAYER_LEVEL_ROOKIE)
        PlayerLevel = PLAYER_LEVEL_NORMAL;
    else if (SeasonGames >= kGamesBeforeElite && GetSeasonGameScore() >= kEliteSeasonScore &&
             PlayerLevel == PLAYER_LEVEL_NORMAL)
        PlayerLevel = PLAYER_LEVEL_ELITE;
}

// Closes the season in a fixed order: counters go to the career totals, then potential is spent,
// then age takes its toll, then training gives points back. With fromPreSeason set, the counters
// are still folded but growth and ageing are skipped. Anything that reads season figures, such as
// SaveSeasonWar, must come before it.
void SoccerPlayer::UpdatePlayerAfterSeason(bool fromPreSeason) {
    SportsPlayer::UpdatePlayerAfterSeason(fromPreSeason);
    Fold(SeasonGoals, CareerGoals);
    Fold(SeasonShots, CareerShots);
    Fold(SeasonShotsOnTarget, CareerShotsOnTarget);
    Fold(SeasonAssists, CareerAssists);
    Fold(SeasonPassesAttempts, CareerPassesAttempts);
    Fold(SeasonPassesMade, CareerPassesMade);
    Fold(SeasonPenaltyKicksMade, CareerPenaltyKicksMade);
    Fold(SeasonPenaltyKicksAttempts, CareerPenaltyKicksAttempts);
    Fold(SeasonFouls, CareerFouls);
    Fold(SeasonYellowCards, CareerYellowCards);
    Fold(SeasonRedCards, CareerRedCards);
    Fold(SeasonStops, CareerStops);
    Fold(GoalieSeasonWins, GoalieCareerWins);
    Fold(GoalieSeasonDraws, GoalieCareerDraws);
    Fold(GoalieSeasonLoses, GoalieCareerLoses);
    Fold(GoalieSeasonCleanSheets, GoalieCareerCleanSheets);
    CareerXg += SeasonXg;
    SeasonXg = 0;
    SeasonInterceptions = 0;
    TotalSeasonRating = 0;
    LastGameScore = 0;
    if (!fromPreSeason) {
        // Each season from 21 on turns one point of potential into bonus. Because this precedes
        // the ageing check, a player of 31 with one point left spends it and starts ageing in the
        // same call, for a net bonus change of +1 - 2 = -1.
        if (Potential() >= 1 && Age >= kPotentialFromAge) {
            setPlayerPotential(Potential() - 1);
            ++PotentialBonus;
        }
        if (Potential() <= 0 && Age >= kVeteranAge) {
            setPlayerPotential(0);
            PotentialBonus -= 2;
            // From 33 the ratings always drop, legends included. At 31 and 32 a legend is spared
            // and the others drop only on a roll under 50; the short-circuit means no roll is
            // drawn in the other cases.
            if (Age >= kOldVeteranAge || (!IsLegendary() && RandomExtension::RollD100() < 50)) {
                ShootingRating = Aged(ShootingRating, MIN_RATING);
                PassingRating = Aged(PassingRating, MIN_RATING);
                TechnicityRating = Aged(TechnicityRating, MIN_RATING);
                GoalkeeperRating = Aged(GoalkeeperRating, kGoalkeepingAgingFloor);
            }
            // Defence takes no ageing loss here, it is only kept at 10 or more, and that happens
            // whether or not the other ratings dropped.
            DefenseRating = std::max(DefenseRating, kDefenseRatingFloor);
            // Comes on top of the 2 already taken, so a season at 35 or older costs 5 bonus
            // points.
            if (Age >= kVeryOldAge) PotentialBonus -= 3;
        }
        // Runs after ageing, so points still in reserve offset the loss: a rating that fell by 4
        // with at least 3 in reserve ends the season 1 lower.
        for (int pass = 0; pass < kPotentialPassesPerSeason; ++pass)
            ApplyPotentialTraining();
    }
    // Outside the fromPreSeason check, so the title sets the level on both kinds of change,
    // replacing whatever level the player had.
    if (HoldsTitle(TITLE_ALL_STAR)) PlayerLevel = PLAYER_LEVEL_ALL_STAR;
}

int SoccerPlayer::ApplyAgingMalus(int stat) {
    return Aged(stat, MIN_RATING);
}

// Moves part of each rating into a reserve that ApplyPotentialTraining later pays back. Meant for
// one call per player: another would overwrite the reserves and lower the ratings again, losing
// the points held back.
void SoccerPlayer::GeneratePotential() {
    SportsPlayer::GeneratePotential();
    // One share is drawn for all five ratings, and each reserve is truncated. A draw of 3 gives
    // 0.3, so a rating of 65 sets 19 aside (from 19.5) and starts at 46.
    const double share = RandomExtension::NextInt(2, 5) * 10 / 100.0;
    PotentialShooting = static_cast<int>(share * ShootingRating);
    PotentialPassing = static_cast<int>(share * PassingRating);
    PotentialTechnicity = static_cast<int>(share * TechnicityRating);
    PotentialDefense = static_cast<int>(share * DefenseRating);
    PotentialGoalkeeping = static_cast<int>(share * GoalkeeperRating);
    // The number is cast as drawn, so the bounds must stay in step with the values of the
    // enumerators.
    PotentialSpeed = static_cast<PotentialLearningSpeed>(RandomExtension::NextInt(0, 2));
    // The player starts lower and regains the points over the seasons.
    ShootingRating -= std::min(ShootingRating, PotentialShooting);
    PassingRating -= std::min(PassingRating, PotentialPassing);
    TechnicityRating -= std::min(TechnicityRating, PotentialTechnicity);
    DefenseRating -= std::min(DefenseRating, PotentialDefense);
    GoalkeeperRating -= std::min(GoalkeeperRating, PotentialGoalkeeping);
}

// Looks at the five per-rating reserves, not at Potential(), which is a separate number with its
// own yearly countdown.
bool SoccerPlayer::HasPotentialToTrain() const {
    return PotentialShooting >= 1 || PotentialPassing >= 1 || PotentialTechnicity >= 1 || PotentialDefense >= 1 ||
           PotentialGoalkeeping >= 1;
}

// One pass moves a single point from each non-empty reserve to its rating, leaving their sum
// unchanged. The pairs hold pointers, so the loop alters the members themselves although each pair
// is copied.
void SoccerPlayer::ApplyPotentialTraining() {
    for (auto [rating, potential] : {std::pair{&ShootingRating, &PotentialShooting},
                                     std::pair{&PassingRating, &PotentialPassing},
                                     std::pair{&TechnicityRating, &PotentialTechnicity},
                                     std::pair{&DefenseRating, &PotentialDefense},
                                     std::pair{&GoalkeeperRating, &PotentialGoalkeeping}})
        if (*potential > 0) {
            --*potential;
            ++*rating;
        }
}

// Reserves are added as plain points on top of the overall rating, not averaged: 5, 4, 3 and 2 add
// 14.
int SoccerPlayer::GetPlayerRatingWithPotential() const {
    return GetPlayerRating() + PotentialShooting + PotentialPassing + PotentialTechnicity + PotentialDefense;
}

int SoccerPlayer::GetTrainingLevel(TrainingType type) const {
    switch (type) {
    case TrainingType::Passing:
        return TrainingAssistsLevel;
    case TrainingType::Technicity:
        return TrainingTechnicityLevel;
    case TrainingType::Defense:
        return TrainingDefenseLevel;
    // Shooting has no case of its own: its level is TrainingBonus, and any type not listed above
    // ends up here too. TrainPlayer uses the same mapping, and the two must agree for the price to
    // match the level being bought.
    default:
        return TrainingBonus;
    }
}

// Integer division drops the remainder: levels 3, 2, 2 and 2 give 9 / 4 = 2.
int SoccerPlayer::GetGeneralTrainingLevel() const {
    return (TrainingBonus + TrainingTechnicityLevel + TrainingAssistsLevel + TrainingDefenseLevel) / 4;
}

void SoccerPlayer::TrainPlayer(TrainingType type) {
    switch (type) {
    case TrainingType::Passing:
        TrainingAssistsLevel = std::min(TrainingAssistsLevel + 1, MAX_TRAINING_LEVEL);
        break;
    case TrainingType::Technicity:
        TrainingTechnicityLevel = std::min(TrainingTechnicityLevel + 1, MAX_TRAINING_LEVEL);
        break;
    case TrainingType::Defense:
        TrainingDefenseLevel = std::min(TrainingDefenseLevel + 1, MAX_TRAINING_LEVEL);
        break;
    default:
        // Shooting has its own maximum, apart from the one the other three share. At the maximum a
        // further call changes nothing.
        TrainingBonus = std::min(TrainingBonus + 1, MAX_SHOOTING_TRAINING_LEVEL);
        break;
    }
}

int SoccerPlayer::GetNextTrainingLevelPrice(TrainingType type) const {
    return GetNextTrainingLevelPrice(GetTrainingLevel(type));
}

int SoccerPlayer::GetNextTrainingLevelPrice(int currentLevel) const {
    // At 25 with a current level of 2 the base is 85 * 3 = 255, plus 85 for each step of
    // PlayerLevel.
    int price = (Age + 60) * (std::abs(currentLevel) + 1) + PlayerLevel * 85;
    // The all-star surcharge follows the shooting level whichever type is being priced, since only
    // the level is passed in.
    if (PlayerLevel == PLAYER_LEVEL_ALL_STAR) price += std::abs(TrainingBonus) * 32 + 1;
    if (IsLegendary()) price += currentLevel * 75;
    return price;
}

// Level 3 gives one point to each of four ratings, level 2 gives ten to defence alone, and other
// levels do nothing. Gains stop at MAX_RATING.
void SoccerPlayer::LevelUpFavoritePlayer(int level) {
    if (level == 3) {
        for (auto* rating : {&ShootingRating, &PassingRating, &TechnicityRating, &DefenseRating})
            *rating = std::min(*rating + 1, MAX_RATING);
    } else if (level == 2) {
        DefenseRating = std::min(DefenseRating + 10, MAX_RATING);
    }
}

// The arguments are positional: shooting, passing, technicity, defence. The fifth goes only to the
// base class.
void SoccerPlayer::UpdateFromFranchisePlayer(int stat1, int stat2, int stat3, int stat4, int stat5) {
    SportsPlayer::UpdateFromFranchisePlayer(stat1, stat2, stat3, stat4, stat5);
    ShootingRating = stat1;
    PassingRating = stat2;
    TechnicityRating = stat3;
    DefenseRating = stat4;
}

// Works from a fitted curve of the rating plus 1. A rating of 80 gives about 9.75 + 1 = 10.75, so
// a normal-level player without titles, badges or a minor contract costs 11.
int SoccerPlayer::GetPlayerPrice() const {
    const double r = GetPlayerRating();
    const auto curve = static_cast<float>(7.3628e-6 * std::pow(r, 4) - 0.001636 * std::pow(r, 3) + 0.1321 * r * r -
                                          4.371 * r + 50.046);
    double value = static_cast<double>(curve) + 1;
    if (PlayerLevel >= PLAYER_LEVEL_NORMAL) value = std::max(value, 0.5);
    // The two titles do not add up, the MVP bonus wins; the legend bonus below comes on top of
    // either.
    if (HoldsTitle(TITLE_MVP))
        value += 2;
    else if (HoldsTitle(TITLE_ALL_STAR))
        value += 1;
    if (IsLegendary()) value += 2;
    // The cap falls after titles and legend status but before badges, so badges can still lift the
    // price past it: 26 is cut to 20, and two badges make it 22.
    if ((CurrentContract && CurrentContract->isMinorTeam) || PlayerLevel == PLAYER_LEVEL_ROOKIE)
        value = std::min(value, kMinorPriceCap);
    value = std::max(1.0, value + static_cast<double>(ListBadges.size()));
    // Exact halves go to the even number: 10.5 becomes 10 and 11.5 becomes 12.
    return NumberExtensions::RoundHalfToEvenToInt(value);
}

// Prices move in steps of a half, never under 0.5. A rating of 70 without badges gives about
// 22.66; doubled, rounded to 45 and halved, that is 22.5.
double SoccerPlayer::GetTransferPrice() const {
    const double r = GetPlayerRating();
    double value = 6.687e-6 * std::pow(r, 4) + 6.0812e-5 * std::pow(r, 3) - 0.0885 * r * r + 4.99 * r - 74.4;
    if (r <= 50) value = std::max(value, 5.0);
    // Must follow the check for 50, as it replaces that minimum of 5 with a flat 1 for the weakest
    // players.
    if (r <= 30) value = 1.0;
    value += 5.0 * static_cast<double>(ListBadges.size());
    return std::max(0.5, std::round(value * 2) * 0.5);
}

int SoccerPlayer::GetYearsWantedForContract() const {
    return std::min(SportsPlayer::GetYearsWantedForContract(), kMaxContractYears);
}

void SoccerPlayer::GetAnInjury(bool isHardcoreInjury, int days) {
    // Zero asks for a random length; any other value is passed on as it is, without the extra days
    // for age.
    if (days == 0) {
        days = RandomExtension::NextInt(1, 20);
        if (Age > 32) days += RandomExtension::NextInt(1, 10);
    }
    SportsPlayer::GetAnInjury(isHardcoreInjury, days);
}

void SoccerPlayer::BecomesAllStar() {
    SportsPlayer::BecomesAllStar();
    // UpdatePlayerAfterSeason and GetPlayerPrice look for this title, so it carries the all-star
    // status into the next level and price.
    AddTitle(TITLE_ALL_STAR);
}

// The bar shrinks with `games` and is truncated before use. For a defender over SEASON_GAMES it is
// 28.4 * 0.8 = 22.72, so 22; a season score of 62 then gives 40 * 0.05 = 2. A score under the bar
// gives a negative result.
double SoccerPlayer::GetSeasonWar(int games) const {
    if (games == 0 || SeasonGames == 0) return 0;
    const int replacement = static_cast<int>(ReplacementLevel(Position) * games / SEASON_GAMES * 0.8);
    return (GetSeasonGameScore() - replacement) * 0.05;
}

// Appends, so the newest season is last, the order GetBestPlayerWorldScore relies on. Call it
// before UpdatePlayerAfterSeason, or the score is computed from cleared counters.
void SoccerPlayer::SaveSeasonWar() {
    ListSeasonWars.push_back(GetSeasonWar(SEASON_GAMES));
}

double SoccerPlayer::GetWeightedWarFromWars(const std::vector<double>& listYearlyWars, int age) {
    return SeasonWars::WeightedFromWars(listYearlyWars, age);
}

double SoccerPlayer::GetProjectedWar() const {
    return SeasonWars::Projected(ListSeasonWars, Age);
}

double SoccerPlayer::GetWarForAge(int age) const {
    return SeasonWars::ForAge(ListSeasonWars, Age, age);
}

// Needs two saved seasons, otherwise 0. The running season is measured over the player's own
// games: 4 now, 3 last season and 2 before give 1.8 + 1.05 + 0.4 = 3.25.
double SoccerPlayer::GetBestPlayerWorldScore() const {
    const auto count = ListSeasonWars.size();
    if (count < 2) return 0;
    return 0.45 * GetSeasonWar(SeasonGames) + 0.35 * ListSeasonWars[count - 1] + 0.2 * ListSeasonWars[count - 2];
}

double SoccerPlayer::GetSeasonPassingCompletion() const {
    return Quotient(SeasonPassesMade, SeasonPassesAttempts);
}

// Career counters lack the running season until it is folded in, so both parts are added here.
double SoccerPlayer::GetCareerPassingCompletion() const {
    return Quotient(SeasonPassesMade + CareerPassesMade, SeasonPassesAttempts + CareerPassesAttempts);
}

double SoccerPlayer::GetSeasonShootingPercentage() const {
    return Quotient(SeasonGoals, SeasonShots);
}

double SoccerPlayer::GetCareerShootingPercentage() const {
    return Quotient(Goals(), Shots());
}

double SoccerPlayer::GetSeasonInterceptionsPerGame() const {
    return Quotient(SeasonInterceptions, SeasonGames);
}

double SoccerPlayer::GetAverageGameRating() const {
    return Quotient(TotalSeasonRating, SeasonGames);
}

// SeasonGoals is read as goals let in. With 20 goals and 80 stops, 100 were faced and the result
// is 0.8, a fraction. Without the cast the integer division would lose it.
double SoccerPlayer::GetSeasonSavePercentage() const {
    const int faced = SeasonGoals + SeasonStops;
    return faced == 0 ? 0 : 1 - static_cast<double>(SeasonGoals) / faced;
}

double SoccerPlayer::GetSavePercentage() const {
    const int faced = Goals() + Stops();
    return faced == 0 ? 0 : 1 - static_cast<double>(Goals()) / faced;
}

double SoccerPlayer::GetSeasonCleanSheetPercentage() const {
    return Quotient(GoalieSeasonCleanSheets, SeasonGames);
}

double SoccerPlayer::GetCleanSheetPercentage() const {
    return Quotient(GoalieCleanSheets(), PlayedGames());
}

} // namespace xb
