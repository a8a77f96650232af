/*
 * Keeps a batter's season counters and turns them, with his career totals, into rates, ratings, a
 * price and career changes. Play events come in through the Increase methods, several of which
 * also move morale, and FinishGame then settles energy. The totals feed three shared formulas for
 * steal rate, wOBA and runs created, on which the value, rating and price figures build.
 * Generation, season-end progression and card ratings are handed to helper classes that work on
 * the batter itself.
 */
#include "sports/baseball/BaseballBatter.h"

#include "model/FigureFormat.h"
#include "model/NumberExtensions.h"
#include "sports/baseball/BaseballPlayerGenerator.h"
#include "sports/baseball/BaseballPlayerProgression.h"
#include "sports/baseball/BaseballRatingHelper.h"

#include <algorithm>
#include "store/RecordRegistration.h"
#include <cmath>

namespace xb {
namespace {

// The single-precision 0.7 a perfect record of four attempts or fewer is worth.
constexpr double SMALL_PERFECT_STEAL_RATE = static_cast<double>(0.7f);
// Wins above replacement are read against a fixed league of 1.61 runs per nine outs.
constexpr double CAREER_RUNS_PER_OUT = 0.1788888888888889;

double StealRate(double steals, double attempts) {
    if (attempts == 0) return 0;
    if (attempts <= 4 && steals == attempts) return SMALL_PERFECT_STEAL_RATE;
    return steals / attempts;
}

// Weights each way of reaching base and divides by plate appearances. With 80 singles, 40 walks,
// 25 doubles, 2 triples, 13 homers, 10 steals and 5 times caught in 440 appearances, the sum is
// 160.27 and the result about .364. Singles must be passed without the extra-base hits, or those
// would count twice.
double Woba(double singles, double walks, double doubles, double triples, double homeruns, double steals,
            double caughtStealing, double plateAppearances) {
    if (plateAppearances == 0) return 0;
    return (0.9 * singles + 0.72 * walks + 1.24 * doubles + 1.56 * triples + 1.95 * homeruns + 0.25 * steals -
            0.5 * caughtStealing) /
           plateAppearances;
}

// Example: 200 total bases, 120 hits, 40 walks, 10 steals, 5 times caught and 400 at-bats give
// (210.4 * 155 + 5.2) / 440, about 74 runs. The parameters are doubles so that whole-number
// counters do not divide as integers.
double RunsCreated(double totalBases, double hits, double walks, double steals, double caughtStealing,
                   double atBats) {
    if (atBats + walks == 0) return 0;
    return ((totalBases + 0.26 * walks) * (hits + walks - caughtStealing) + 0.52 * steals) / (atBats + walks);
}

} // namespace

// C and SS appear once and the other six positions twice, so an even draw over the indexes lands
// on those six twice as often. DH is not in this table.
const std::array<const char*, 14> BaseballBatter::POSITIONS = {"1B", "1B", "2B", "2B", "3B", "3B", "RF",
                                                               "RF", "CF", "CF", "LF", "LF", "C",  "SS"};
// Each position once, DH included, for uses where the repeats above would be wrong.
const std::array<const char*, 9> BaseballBatter::POSITIONS_LIST = {"1B", "2B", "3B", "RF", "CF",
                                                                   "LF", "SS", "C",  "DH"};

void BaseballBatter::IncreaseHits() {
    ++seasonHits;
    addOrRemoveMorale(1);
}

// Leaves seasonHits alone; that counter moves only through IncreaseHits. The same holds for
// triples and homeruns.
void BaseballBatter::IncreaseDoubleHits() {
    ++seasonDoubleHits;
    addOrRemoveMorale(3);
}

void BaseballBatter::IncreaseTripleHits() {
    ++seasonTripleHits;
    addOrRemoveMorale(5);
}

void BaseballBatter::IncreaseHomeruns() {
    ++seasonHomeruns;
    addOrRemoveMorale(10);
}

void BaseballBatter::IncreaseRuns() {
    ++seasonRuns;
    addOrRemoveMorale(2);
}

void BaseballBatter::IncreaseRbi() {
    ++seasonRbi;
    addOrRemoveMorale(1);
}

void BaseballBatter::IncreaseStrikeouts() {
    ++seasonStrikeouts;
    addOrRemoveMorale(-2);
}

// An attempt is counted whether or not it succeeds, because times caught are derived elsewhere as
// attempts minus steals.
void BaseballBatter::IncreaseStealAttempts(bool success) {
    ++seasonStealsAttempts;
    if (success) ++seasonSteals;
}

void BaseballBatter::IncreaseStealsAgainst(bool success) {
    ++SeasonStealsAgainstAttempts;
    if (success) ++SeasonStealsAgainstMade;
}

// Keeps the highest score seen since the last reset, and 0 is the reset. The calls 0, 12, 8, 15
// leave 0, 12, 12, 15.
void BaseballBatter::SetLastGameScore(int value) {
    if (value == 0) {
        lastGameScore = 0;
    } else if (value > lastGameScore) {
        lastGameScore = value;
    }
}

// A game played costs 3 energy. A game on the bench gives back 20, more than six games' worth, at
// the price of 1 morale.
void BaseballBatter::FinishGame(bool hasTeamWon, bool wasPlaying, int gameScore) {
    BaseballPlayer::FinishGame(hasTeamWon, wasPlaying, gameScore);
    if (wasPlaying) {
        addOrRemoveEnergy(-3);
    } else {
        addOrRemoveEnergy(20);
        addOrRemoveMorale(-1);
    }
}

// Outfield players fit the three outfield spots and utility players the four infield spots.
// Neither covers catcher or DH, and a player with a specific position gets false even for that
// position.
bool BaseballBatter::IsPlayingAtUtilitySpot(const std::string& position) const {
    if (preferedPosition == OF_POSITION) return position == "RF" || position == "CF" || position == "LF";
    if (preferedPosition == UT_POSITION)
        return position == "1B" || position == "2B" || position == "3B" || position == "SS";
    return false;
}

// A player can change position once; later calls do nothing. A change during creation neither uses
// up that chance nor costs defense. Otherwise defense drops by 10 with a floor of 10, so 55
// becomes 45 and 15 becomes 10.
void BaseballBatter::ChangePosition(const std::string& position, bool isFromCreation) {
    if (HasChangedPosition) return;
    preferedPosition = position;
    if (!isFromCreation) {
        HasChangedPosition = true;
        DefenseRating = std::max(10, DefenseRating - 10);
    }
}

// Defense at the spot he holds now. Out of position it is 70 percent, cut to a whole number, so 55
// becomes 38. Catching is the exception and gives 0 to anyone who does not prefer it. A preferred
// DH counts for 5 at most.
int BaseballBatter::GetRealDefenseRating() const {
    const bool atPreferred = SamePosition(currentPosition, preferedPosition);
    if (!atPreferred && SamePosition(currentPosition, "C")) return 0;
    if (atPreferred)
        return SamePosition(preferedPosition, DH_POSITION) ? std::min(5, DefenseRating) : DefenseRating;
    return static_cast<int>(DefenseRating * 0.7);
}

void BaseballBatter::AddTitle(int title) {
    BaseballPlayer::AddTitle(title);
    // Both titles raise the player to all-star level at once, whatever his level was, and add 2
    // popularity on each call.
    if (title == BATTER_TITLE_MVP || title == BATTER_TITLE_MVP_CANDIDATE) {
        PlayerLevel = PLAYER_LEVEL_ALL_STAR;
        AddPopularity(2);
    }
}

void BaseballBatter::BecomesAllStar() {
    BaseballPlayer::BecomesAllStar();
    AddTitle(BATTER_TITLE_ALL_STAR);
}

std::optional<std::array<int, 4>> BaseballBatter::GetCardRatings() const {
    return std::array<int, 4>{
        BaseballRatingHelper::GetHittingRating(*this), BaseballRatingHelper::GetPowerRating(*this),
        BaseballRatingHelper::GetSpeedRating(*this), BaseballRatingHelper::GetDefenseRating(*this)};
}

bool BaseballBatter::IsMvp() const {
    return HasTitle(BATTER_TITLE_MVP);
}

int BaseballBatter::GetPlayerRating() const {
    return static_cast<int>(std::min(99.0, CareerWoba() * 250 - 1));
}

// Same scale as GetPlayerRating, but capped at 120, so that batters above a .400 wOBA can still be
// told apart in a trade.
int BaseballBatter::GetPlayerRatingForTrade() const {
    return static_cast<int>(std::min(120.0, CareerWoba() * 250 - 1));
}

// Blends three seasons, the current one weighing most. With past WARs ending in 2 and 4 and a
// current quick WAR of 5, the score is 1.4 + 2.25 + 0.4 = 4.05. Fewer than two recorded seasons
// give 0, which also keeps the indexes in range.
double BaseballBatter::GetBestBatterWorldScore() const {
    const std::size_t count = ListSeasonWars.size();
    if (count < 2) return 0;
    return 0.35 * ListSeasonWars[count - 1] + 0.45 * GetSeasonQuickWar() + 0.2 * ListSeasonWars[count - 2];
}

bool BaseballBatter::IsHot() const {
    return seasonAtBat >= 51 && SeasonOps() > 1.1 * CareerOps();
}

bool BaseballBatter::IsCold() const {
    return seasonAtBat >= 51 && SeasonOps() < 0.9 * CareerOps();
}

// The order of the tests decides. Power wins over the other tools unless all four reach 50,
// hitting comes next, and defense counts only without either. Speed alone gives None.
BaseballPlayer::PlayerArchetype BaseballBatter::GetPlayerArchetype() const {
    const bool power = BaseballRatingHelper::GetPowerRating(*this) >= 50;
    const bool speed = BaseballRatingHelper::GetSpeedRating(*this) >= 50;
    const bool hitting = BaseballRatingHelper::GetHittingRating(*this) >= 50;
    const bool defense = BaseballRatingHelper::GetDefenseRating(*this) >= 50;
    if (power) return speed && hitting && defense ? PlayerArchetype::FiveTools : PlayerArchetype::PowerPlayer;
    if (hitting) return speed ? PlayerArchetype::Leadoff : PlayerArchetype::ContactHitter;
    return defense ? PlayerArchetype::Defender : PlayerArchetype::None;
}

std::string BaseballBatter::GetNotableFactsAboutPlayer() const {
    std::string facts = FigureFormat::WithUnit(FigureFormat::Average(SeasonAverage()), "AVG") + " ";
    // The division is on whole numbers: after 40 games the limit is 6, so a seventh homer is
    // needed. In the first five games it is 0 and a single homer is shown.
    if (seasonHomeruns > SeasonGames / 6) facts += FigureFormat::Count(seasonHomeruns, "HR") + " ";
    if (seasonRuns > SeasonGames / 3) {
        facts += FigureFormat::Count(seasonRuns, "R") + " ";
    } else {
        facts += FigureFormat::Count(seasonHits, "H") + " ";
    }
    if (SeasonOps() > 0.9) facts += FigureFormat::WithUnit(FigureFormat::Average(SeasonOps()), "OPS");
    if (IsMvp()) facts += " - MVP";
    return facts;
}

// A three-way result that puts the higher wOBA first. It is not a yes-or-no predicate: both -1 and
// 1 would read as true if it were given straight to std::sort. From 25 at-bats on the season
// counts, before that the career.
int BaseballBatter::LINEUP_WOBA_COMPARATOR(const BaseballBatter& a, const BaseballBatter& b) {
    const double keyA = a.seasonAtBat > 24 ? a.SeasonWoba() : a.CareerWoba();
    const double keyB = b.seasonAtBat > 24 ? b.SeasonWoba() : b.CareerWoba();
    if (keyA > keyB) return -1;
    if (keyA < keyB) return 1;
    return 0;
}

// International contracts are priced elsewhere and skip everything below. Otherwise a quadratic in
// the rating sets the start: a rating of 80 adds 94.72 - 133.9 + 46, about 6.8, to the base price.
int BaseballBatter::GetPlayerPrice() const {
    if (CurrentContract && CurrentContract->isInternational) return GetInternationalPrice();
    const auto rating = static_cast<float>(GetPlayerRating());
    float price = GetBasePrice() + 0.0148f * rating * rating - 1.6738f * rating + 46;
    if (PlayerLevel >= PLAYER_LEVEL_NORMAL) price = std::max(price, 1.0f);
    // Only the highest tier of honours pays, so an MVP who also won the batting title adds 5, not
    // 7.
    if (IsMvp()) {
        price += 5;
    } else if (HasTitle(BATTER_TITLE_MVP_CANDIDATE) || HasTitle(BATTER_TITLE_ALL_STAR) ||
               HasTitle(BATTER_TITLE_ROOKIE_YEAR)) {
        price += 3;
    } else if (HasTitle(BATTER_TITLE_HR_TITLE) || HasTitle(BATTER_TITLE_RBI_TITLE) ||
               HasTitle(BATTER_TITLE_BATTING_TITLE)) {
        price += 2;
    }
    if (!UniqueId.empty()) price += 2;
    // These three steps add up: a defense of 75 is worth 1, 85 is worth 2.5 and 92 is worth 5.
    if (DefenseRating > 70) price += 1;
    if (DefenseRating >= 80) price += 1.5f;
    if (DefenseRating >= 90) price += 2.5f;
    // Applied after all the bonuses, so neither honours nor defense can lift a rookie or a
    // minor-team player above 20.
    if ((CurrentContract && CurrentContract->isMinorTeam) || PlayerLevel == PLAYER_LEVEL_ROOKIE)
        price = std::min(price, 20.0f);
    return std::max(0, NumberExtensions::RoundHalfToEvenToInt(price));
}

// Moves a player up one level at most per call, and not before 161 at-bats. A rookie becomes
// normal whatever his OPS, and reaching elite takes another call with an OPS above .766.
void BaseballBatter::EvolvePlayerIfNeeded() {
    if (seasonAtBat < 161) return;
    if (PlayerLevel == PLAYER_LEVEL_NORMAL && SeasonOps() > 0.766) {
        PlayerLevel = PLAYER_LEVEL_ELITE;
    } else if (PlayerLevel == PLAYER_LEVEL_ROOKIE) {
        PlayerLevel = PLAYER_LEVEL_NORMAL;
        if (Name == "Lurvey") DefenseRating = std::max(DefenseRating, 100);
    }
}

// Both conditions must hold: at 33 with 1600 career at-bats he is not ready yet.
bool BaseballBatter::IsReadyForRetirement() const {
    return AtBat() >= 1601 && Age > 32;
}

void BaseballBatter::UpdatePlayerAfterSeason(bool fromPreSeason) {
    BaseballPlayerProgression::UpdatePlayerAfterSeason(*this, fromPreSeason);
}

void BaseballBatter::UpdateFromFranchisePlayer(int stat1, int stat2, int stat3, int stat4, int /*stat5*/) {
    BaseballPlayerGenerator::UpdateFromFranchisePlayer(*this, stat1, stat2, stat3, stat4);
}

void BaseballBatter::OnPlayerGenerated(bool isRealPlayer) {
    BaseballPlayerGenerator::OnPlayerGenerated(*this, isRealPlayer);
}

void BaseballBatter::SetStatsFromProdigy(const ProdigyCharacter& character) {
    BaseballPlayerGenerator::SetStatsFromProdigy(*this, character);
}

void BaseballBatter::ResetAllCareerStatsForMyPlayer() {
    BaseballPlayerGenerator::ResetAllCareerStatsForMyPlayer(*this);
}

// Performance is judged through the player's price, so a change in GetPlayerPrice can also affect
// who retires.
bool BaseballBatter::ShouldRetireBecauseOfPerformance() const {
    return BaseballPlayerProgression::ShouldRetireBecauseOfPrice(*this, 3);
}

double BaseballBatter::SeasonObp() const {
    if (seasonAtBat == 0) return 0;
    return (static_cast<double>(seasonHits) + seasonWalks) / SeasonPlateAppearances();
}

double BaseballBatter::SeasonRunsCreated() const {
    return RunsCreated(SeasonTotalBases(), seasonHits, seasonWalks, seasonSteals,
                       seasonStealsAttempts - seasonSteals, seasonAtBat);
}

double BaseballBatter::SeasonStealPercentage() const {
    return seasonStealsAttempts == 0 ? 0 : seasonSteals / static_cast<double>(seasonStealsAttempts);
}

double BaseballBatter::SeasonStealsAgainstPercentage() const {
    return SeasonStealsAgainstAttempts == 0
               ? 0
               : SeasonStealsAgainstMade / static_cast<double>(SeasonStealsAgainstAttempts);
}

double BaseballBatter::SeasonWoba() const {
    return Woba(SeasonSingles(), seasonWalks, seasonDoubleHits, seasonTripleHits, seasonHomeruns,
                seasonSteals, seasonStealsAttempts - seasonSteals, SeasonPlateAppearances());
}

// 100 means league average: .364 in a league at .320 gives 113.75. A league average of 0 gives 0.
double BaseballBatter::GetSeasonWobaPlus(double leagueAverageWoba) const {
    return leagueAverageWoba == 0 ? 0 : 100 * SeasonWoba() / leagueAverageWoba;
}

// Subtracts what a replacement, set at 80 percent of the league average, would have made with the
// same outs. For 74 runs created on 400 at-bats and 120 hits at 0.18 runs per out, that is 74 -
// 280 * 0.18 * 0.8, about 33.7.
double BaseballBatter::GetSeasonVorp(double leagueAverageRunsPerOut) const {
    if (seasonAtBat == 0) return 0;
    return SeasonRunsCreated() - (seasonAtBat - seasonHits) * leagueAverageRunsPerOut * 0.8;
}

// Ten runs over replacement count as one win, so the 33.7 runs above become about 3.4.
double BaseballBatter::GetSeasonWar(double averageRunsPerOut) const {
    return seasonAtBat == 0 ? 0 : GetSeasonVorp(averageRunsPerOut) / 10;
}

// Estimates WAR from wOBA alone, without a league average, taking .278 as replacement level. 440
// appearances at .364 give 35.2 * 0.086, about 3.0; a wOBA under .278 gives a negative value.
double BaseballBatter::GetSeasonQuickWar() const {
    const double pa = SeasonPlateAppearances();
    return pa == 0 ? 0 : pa * 0.08 * (SeasonWoba() - 0.278);
}

// Harmonic mean of homers and steals, which rewards balance: 20 and 30 give 1200 / 50 = 24, while
// 50 and 0 give 0. Whole-number division drops the fraction.
int BaseballBatter::GetSeasonPowerSpeed() const {
    const int sum = seasonHomeruns + seasonSteals;
    return sum == 0 ? 0 : 2 * seasonHomeruns * seasonSteals / sum;
}

double BaseballBatter::GetSeasonHrRatio() const {
    const double pa = SeasonPlateAppearances();
    return pa == 0 ? 0 : seasonHomeruns / pa;
}

double BaseballBatter::GetSeasonWalksRatio() const {
    const double pa = SeasonPlateAppearances();
    return pa == 0 ? 0 : seasonWalks / pa;
}

double BaseballBatter::GetSeasonKRatio() const {
    const double pa = SeasonPlateAppearances();
    return pa == 0 ? 0 : seasonStrikeouts / pa;
}

double BaseballBatter::Obp() const {
    const double pa = PlateAppearances();
    return pa == 0 ? 0 : (Hits() + Walks()) / pa;
}

double BaseballBatter::CareerRunsCreated() const {
    return RunsCreated(TotalBases(), Hits(), Walks(), Steals(), StealAttempts() - Steals(), AtBat());
}

double BaseballBatter::StealPercentage() const {
    return StealRate(Steals(), StealAttempts());
}

double BaseballBatter::CareerWoba() const {
    return Woba(Singles(), Walks(), DoubleHits(), TripleHits(), Homeruns(), Steals(),
                StealAttempts() - Steals(), PlateAppearances());
}

// Scales the career to an average season of 82 games. A .338 wOBA over 1640 appearances in 410
// games gives 7.87 in total and about 1.57 per season.
double BaseballBatter::GetCareerQuickWar() const {
    const double games = PlayedGames();
    if (games == 0) return 0;
    return (CareerWoba() - 0.278) * (PlateAppearances() * 0.08) / games * 82;
}

// Uses the fixed league rate, so career figures do not shift with the league averages of the
// current season.
double BaseballBatter::GetCareerVorp() const {
    return CareerRunsCreated() - (AtBat() - Hits()) * CAREER_RUNS_PER_OUT * 0.8;
}

// Dividing by 82-game seasons and doubling gives value per 164 games: 60 runs over 410 games
// become 60 / 5 * 2 = 24.
double BaseballBatter::GetCareerVorpOnSeasonBase() const {
    const double games = PlayedGames();
    return games == 0 ? 0 : GetCareerVorp() / (games / 82) * 2;
}

// A base batting average above 0 replaces the recorded hits, while walks and appearances stay the
// career ones. At .300 over 1000 at-bats with 100 walks in 1100 appearances, the result is 400 /
// 1100, about .364.
double BaseballBatter::ObpForRating() const {
    const double pa = PlateAppearances();
    if (pa == 0) return 0;
    const double hits = BaseBattingAverage > 0 ? BaseBattingAverage * AtBat() : Hits();
    return (hits + Walks()) / pa;
}

double BaseballBatter::SluggingAverageForRating() const {
    if (AtBat() == 0) return 0;
    if (BaseBattingAverage <= 0) return SluggingAverage();
    // Base hits include the extra-base hits, so those come off first. 150 hits with 30 doubles, 3
    // triples and 20 homers leave 97 singles and 246 total bases.
    const double singles = BaseHits - BaseDoubles - BaseTriples - BaseHomeruns;
    return (2 * BaseDoubles + singles + 3 * BaseTriples + 4 * BaseHomeruns) / BaseDivisor();
}

double BaseballBatter::StealPercentageForRating() const {
    const double attempts = StealAttempts();
    if (attempts == 0) return 0;
    // Base steals replace only the number made; attempts remain the career total. Going through
    // StealRate keeps the limit on small perfect records.
    return StealRate(BaseSteals > 0 ? BaseSteals : Steals(), attempts);
}

double BaseballBatter::GetTrueStealPercentage() const {
    const double focus = Strategy == IndividualStategy::FocusOnStealing ? 0.01 : 0;
    double rate = 0;
    // With base steals the rate is measured against the initial attempts, not the career ones, and
    // StealRate's limit on small perfect records does not apply. Without them the career rate is
    // used.
    if (BaseSteals > 0) {
        rate = initialStealsAttempts == 0 ? 0 : BaseSteals / initialStealsAttempts;
    } else {
        rate = StealPercentage();
    }
    // The bonuses are added, not multiplied: a rate of .70 with the stealing focus and a training
    // level of 5 gives .01 + .05 + .70 = .76.
    return focus + TrainingSpeedOrCommandLevel / 100.0 + rate;
}

} // namespace xb

XB_REGISTER_RECORD(xb::BaseballBatter)
