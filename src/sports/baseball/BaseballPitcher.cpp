/*
 * Turns the counts a game feeds into a pitcher into his rates, ratings, price, level and place in
 * the staff orderings. The Increase methods, AddGameScore and FinishGame change the season fields
 * and, in part, morale; the figures further down are worked out from those fields on each call and
 * nothing is cached. Career figures such as Era and CareerVorp feed the rating and the price,
 * while SeasonEra feeds level-ups and the sort orders. Season change and generation are handed to
 * BaseballPlayerProgression and BaseballPlayerGenerator, which work on this same object.
 */
#include "sports/baseball/BaseballPitcher.h"

#include "model/DotNetFormat.h"
#include "model/FigureFormat.h"
#include "model/NumberExtensions.h"
#include "sports/baseball/BaseballPlayerGenerator.h"
#include "sports/baseball/BaseballPlayerProgression.h"
#include "sports/baseball/BaseballRatingHelper.h"

#include <algorithm>
#include "store/RecordRegistration.h"
#include <cmath>
#include <cstdint>

namespace xb {
namespace {

// Equal keys give 0, so pitchers with the same figure count as ties and a sort may leave them in
// either order unless it is stable.
int ThreeWay(double a, double b) {
    if (a < b) return -1;
    if (a > b) return 1;
    return 0;
}

// Orders two groups first, then a key within a group, lowest first.
int GroupThenKey(bool aFirstGroup, bool bFirstGroup, double keyA, double keyB) {
    if (aFirstGroup != bFirstGroup) return aFirstGroup ? -1 : 1;
    return ThreeWay(keyA, keyB);
}

} // namespace

// Adds one out in thirds notation. From 5.0 the calls give 5.3, then 5.6, then 5.9, which is
// replaced by 6. The range check before the integer cast matters because casting a double too
// large for the integer type is undefined.
void BaseballPitcher::IncreaseInningsPlayed() {
    const double third = SeasonInningsPlayed + 0.3;
    // From 0 up a truncation is the floor, without std::floor's handling of signs.
    const double whole = third >= 0 && third < 0x1p62 ? static_cast<double>(static_cast<std::int64_t>(third))
                                                      : std::floor(third);
    // x.6 + 0.3 lands just below or above x.9; either way it is the next inning.
    // Picked from the pair rather than by a branch: which out closes an inning
    // follows no pattern a branch predictor learns across the game's plays.
    const double next[2] = {third, whole + 1};
    // The comparison yields 0 or 1 and picks the slot. A fraction of 0.3 or 0.6 stays below the
    // threshold and about 0.9 is above it, so rounding noise in the stored value cannot tip the
    // choice.
    SeasonInningsPlayed = next[third - whole >= 0.7 - 1e-9];
}

// Morale moves with each event: up 2 here, down 4 for a home run, down 2 for a run and down 1 for
// a run that is not earned.
void BaseballPitcher::IncreaseStrikeouts() {
    ++seasonStrikeouts;
    addOrRemoveMorale(2);
}

void BaseballPitcher::IncreaseHomeruns() {
    addOrRemoveMorale(-4);
    ++seasonHomeruns;
}

void BaseballPitcher::IncreaseRuns() {
    addOrRemoveMorale(-2);
    ++seasonRuns;
}

// Leaves seasonRuns alone, so this call by itself does not change SeasonEra.
void BaseballPitcher::IncreaseNotEarnedRuns() {
    ++SeasonNotEarnedRuns;
    addOrRemoveMorale(-1);
}

// Keeps the highest score since the last reset. With 60 stored, 75 replaces it and a following 55
// leaves 75 in place.
void BaseballPitcher::SetLastGameScore(int value) {
    if (value == 0) {
        lastGameScore = 0;
    } else if (value > lastGameScore) {
        lastGameScore = value;
    }
    // Tested apart from the branches above, so a 62 that does not beat a stored 75 still counts as
    // a quality start.
    if (value >= QUALITY_START_TRESHOLD) ++SeasonQualityStartsCount;
}

// The list takes every score as it is, including those that do not become the new best.
void BaseballPitcher::AddGameScore(int gamescore) {
    SetLastGameScore(gamescore);
    ListSeasonGameScores.push_back(gamescore);
}

// The isStarter argument describes this game and is separate from the IsStarter field. It is
// tested first, so a pitcher passed as both starter and closer gets no save attempt. A starter
// without the decision gets neither a win nor a loss.
void BaseballPitcher::FinishGame(bool hasTeamWon, bool inLineup, bool isStarter, bool isCloser,
                                 bool shouldTakeWinOrLoss) {
    BaseballPlayer::FinishGame(hasTeamWon, inLineup, 0);
    if (isStarter) {
        if (shouldTakeWinOrLoss) {
            if (hasTeamWon) {
                ++SeasonWins;
            } else {
                ++SeasonLoses;
            }
        }
    } else if (isCloser) {
        // Each game finished as closer is an attempt, and a win turns it into a save as well, so
        // saves counted here never outgrow attempts.
        ++SeasonSavesAttempts;
        if (hasTeamWon) ++SeasonSaves;
    }
}

// A starter is never a closer, even with IsSetAsCloser on. Without that flag the save ratio
// decides, and it must be above 0.8: 9 of 10 passes, 8 of 10 does not. Up to 5 season attempts are
// too few to judge by, so the career totals, which include the season, are used instead.
bool BaseballPitcher::IsCloser() const {
    if (IsStarter) return false;
    if (IsSetAsCloser) return true;
    const bool fromSeason = SeasonSavesAttempts > 5;
    const int saves = fromSeason ? SeasonSaves : CareerSaves();
    const int attempts = fromSeason ? SeasonSavesAttempts : CareerSaveAttempts();
    return attempts > 0 && static_cast<double>(saves) / attempts > 0.8;
}

void BaseballPitcher::AddTitle(int title) {
    if (title < 1) return;
    BaseballPlayer::AddTitle(title);
    // Even a candidacy lifts him to the all-star level, and that level later adds to his price.
    if (title == PITCHER_TITLE_MVP || title == PITCHER_TITLE_MVP_CANDIDATE) {
        PlayerLevel = PLAYER_LEVEL_ALL_STAR;
        AddPopularity(2);
    }
}

void BaseballPitcher::BecomesAllStar() {
    BaseballPlayer::BecomesAllStar();
    AddTitle(PITCHER_TITLE_ALL_STAR);
}

std::optional<std::array<int, 4>> BaseballPitcher::GetCardRatings() const {
    // The optional is filled for every pitcher, in the order ERA, command, strikeouts, defense.
    return std::array<int, 4>{
        BaseballRatingHelper::GetEraRating(*this), BaseballRatingHelper::GetCommandRating(*this),
        BaseballRatingHelper::GetStrikeoutsRating(*this), BaseballRatingHelper::GetDefenseRating(*this)};
}

bool BaseballPitcher::IsMvp() const {
    return HasTitle(PITCHER_TITLE_MVP);
}

// A pitcher who has never pitched has no rating rather than the best one.
int BaseballPitcher::GetPlayerRating() const {
    if (!HasCareerInnings()) return 0;
    // The rating grows exponentially as the career ERA falls: 10.0 gives 25, 4.0 gives 70 and 2.0
    // gives 98. The cast drops the fraction.
    return static_cast<int>(std::min(99.0, 25.177 * std::exp(0.1708 * (10 - Era()))));
}

int BaseballPitcher::GetPlayerRatingForTrade() const {
    if (!HasCareerInnings()) return 0;
    // The same curve with a higher ceiling, so that the very best still differ in a trade: an ERA
    // of 1.0 gives 117 here but 99 in GetPlayerRating.
    return static_cast<int>(std::min(120.0, 25.177 * std::exp(0.1708 * (10 - Era()))));
}

// Weighs the current season with the last two entries of ListSeasonWars, the newest counting more.
// Entries 2 and 4 with a current 3 give 0.4 + 1.4 + 1.35 = 3.15. With fewer than two entries the
// score is 0.
double BaseballPitcher::GetBestPitcherWorldScore() const {
    const std::size_t count = ListSeasonWars.size();
    if (count < 2) return 0;
    return 0.35 * ListSeasonWars[count - 1] + 0.45 * GetSeasonQuickWar() + 0.2 * ListSeasonWars[count - 2];
}

// The order of the tests decides. A good ERA rating wins over everything else, then strikeouts,
// command and defense. The enum is shared through BaseballPlayer, so a pitcher with a good ERA who
// lacks one of the other three is reported as ContactHitter.
BaseballPlayer::PlayerArchetype BaseballPitcher::GetPlayerArchetype() const {
    const bool era = BaseballRatingHelper::GetEraRating(*this) >= 50;
    const bool strikeouts = BaseballRatingHelper::GetStrikeoutsRating(*this) >= 50;
    const bool command = BaseballRatingHelper::GetCommandRating(*this) >= 50;
    const bool defense = BaseballRatingHelper::GetDefenseRating(*this) >= 50;
    if (era)
        return strikeouts && command && defense ? PlayerArchetype::FiveTools : PlayerArchetype::ContactHitter;
    if (strikeouts) return PlayerArchetype::PowerPlayer;
    if (command) return PlayerArchetype::ControlPitcher;
    return defense ? PlayerArchetype::Defender : PlayerArchetype::None;
}

std::string BaseballPitcher::GetNotableFactsAboutPlayer() const {
    std::string facts;
    if (IsStarter) {
        facts = FigureFormat::Record(SeasonWins, SeasonLoses) + " ";
    } else {
        facts = FigureFormat::WithUnit(FigureFormat::Record(SeasonSaves, SeasonSavesAttempts, "/"), "SV") + " ";
    }
    facts += FigureFormat::Count(seasonStrikeouts, "K") + " ";
    facts += FigureFormat::WithUnit(FigureFormat::Era(SeasonEra()), "ERA");
    if (IsMvp()) facts += " - MVP";
    return facts;
}

std::string BaseballPitcher::ToString() const {
    return Name + " " + std::to_string(CareerWins()) + " wins " +
           DotNetFormat::ToString(SeasonInningsPlayed) + "IP " + std::to_string(seasonHits) + "H " +
           std::to_string(seasonRuns) + "R";
}

double BaseballPitcher::GetMyPlayerOppAvg() const {
    const double innings = inningsPlayed();
    // BaseCareerWhip times innings takes the place of hits. With 1.2, 100 innings and 40 walks the
    // result is 120 / 460, about 0.26.
    const double denominator = BaseCareerWhip * innings + 3 * innings + Walks();
    return denominator == 0 ? 0 : BaseCareerWhip * innings / denominator;
}

// Builds the price in steps whose order matters: base and career value, level, titles, role,
// UniqueId, cap, then a minimum earned by ERA. An international contract leaves before all of
// them.
int BaseballPitcher::GetPlayerPrice() const {
    if (CurrentContract && CurrentContract->isInternational) return GetInternationalPrice();
    // At least 1, so the division below holds for a player with no seasons yet. A CareerVorp of 40
    // over 4 seasons adds about 1.31.
    const auto seasons = static_cast<float>(std::max(1, SeasonsCount));
    float price = GetBasePrice() + static_cast<float>(CareerVorp()) * 0.0625f / seasons * 0.5f * 4.2f;
    if (PlayerLevel >= PLAYER_LEVEL_NORMAL) {
        price = std::max(price, 1.0f);
        if (PlayerLevel == PLAYER_LEVEL_ALL_STAR) price += 1;
    }
    // Only the best group of titles pays. An MVP who also holds a strikeout title gets 5, not 7.
    if (IsMvp() || HasTitle(PITCHER_TITLE_CLOSER_YEAR) || HasTitle(PITCHER_TITLE_PERFECT_GAME)) {
        price += 5;
    } else if (HasTitle(PITCHER_TITLE_MVP_CANDIDATE) || HasTitle(PITCHER_TITLE_ALL_STAR) ||
               HasTitle(PITCHER_TITLE_NO_HITTER) || HasTitle(PITCHER_TITLE_ROOKIE_YEAR)) {
        price += 3;
    } else if (HasTitle(PITCHER_TITLE_ERA_TITLE) || HasTitle(PITCHER_TITLE_K_TITLE) ||
               HasTitle(PITCHER_TITLE_WINS_TITLE)) {
        price += 2;
    }
    // Scales the title bonus too, but not the 2 added next: a reliever at 3 with a bonus of 5
    // comes to 8 * 0.75 + 2 = 8.
    if (!IsStarter) price *= 0.75f;
    if (!UniqueId.empty()) price += 2;
    if ((CurrentContract && CurrentContract->isMinorTeam) || PlayerLevel == PLAYER_LEVEL_ROOKIE)
        price = std::min(price, 20.0f);
    // Comes after the cap, yet cannot break it, since the highest minimum is also 20. Without the
    // innings check the ERA of 0 of an unused pitcher would earn that minimum.
    if (HasCareerInnings()) {
        const double ra9 = Era();
        float floor = 0;
        if (IsStarter) {
            if (ra9 < 2.0)
                floor = 20;
            else if (ra9 < 3.0)
                floor = 14;
            else if (ra9 < 3.5)
                floor = 10;
            else if (ra9 < 4.0)
                floor = 7;
        } else {
            if (ra9 < 2.0)
                floor = 7;
            else if (ra9 < 3.0)
                floor = 4;
            else if (ra9 < 3.5)
                floor = 2;
        }
        price = std::max(price, floor);
    }
    // Halves go to the even number, so 2.5 becomes 2 and 3.5 becomes 4. A negative price ends as
    // 0.
    return std::max(0, NumberExtensions::RoundHalfToEvenToInt(price));
}

// Moves up one level at most per call, since the rookie test is the else branch of the normal one.
// Relievers need fewer innings for both steps: more than 16 instead of 32, and more than 24
// instead of more than 80.
void BaseballPitcher::EvolvePlayerIfNeeded() {
    const double innings = SeasonInningsPlayed;
    if (PlayerLevel == PLAYER_LEVEL_NORMAL) {
        const bool sharp = innings == 0 || SeasonEra() < 2.8;
        const bool workload = innings > 80 || SeasonWins > 7 || (!IsStarter && innings > 24);
        if (sharp && workload) PlayerLevel = PLAYER_LEVEL_ELITE;
    } else if (PlayerLevel == PLAYER_LEVEL_ROOKIE) {
        if (innings >= 32 || (!IsStarter && innings > 16)) PlayerLevel = PLAYER_LEVEL_NORMAL;
    }
}

bool BaseballPitcher::IsReadyForRetirement() const {
    const double innings = inningsPlayed();
    return Age > 32 && (innings > 600 || (!IsStarter && innings > 160));
}

void BaseballPitcher::UpdatePlayerAfterSeason(bool fromPreSeason) {
    BaseballPlayerProgression::UpdatePlayerAfterSeason(*this, fromPreSeason);
}

void BaseballPitcher::UpdateFromFranchisePlayer(int stat1, int stat2, int stat3, int stat4, int /*stat5*/) {
    BaseballPlayerGenerator::UpdateFromFranchisePlayer(*this, stat1, stat2, stat3, stat4);
}

void BaseballPitcher::OnPlayerGenerated(bool /*isRealPlayer*/) {
    BaseballPlayerGenerator::OnPlayerGenerated(*this);
}

void BaseballPitcher::SetStatsFromProdigy(const ProdigyCharacter& character) {
    BaseballPlayerGenerator::SetStatsFromProdigy(*this, character);
}

bool BaseballPitcher::ShouldRetireBecauseOfPerformance() const {
    return BaseballPlayerProgression::ShouldRetireBecauseOfRunsAllowed(*this);
}

// True starters come first, lowest season ERA ahead. BULLPEN_ERA_COMPARATOR swaps the groups and
// keeps the ERA order.
int BaseballPitcher::STARTERS_ERA_COMPARATOR(const BaseballPitcher& a, const BaseballPitcher& b) {
    return GroupThenKey(a.IsTrueStarter(), b.IsTrueStarter(), a.SeasonEra(), b.SeasonEra());
}

int BaseballPitcher::BULLPEN_ERA_COMPARATOR(const BaseballPitcher& a, const BaseballPitcher& b) {
    return GroupThenKey(!a.IsTrueStarter(), !b.IsTrueStarter(), a.SeasonEra(), b.SeasonEra());
}

int BaseballPitcher::BULLPEN_ALL_STAR_COMPARATOR(const BaseballPitcher& a, const BaseballPitcher& b) {
    const auto key = [](const BaseballPitcher& p) {
        // With 12 innings or fewer the key is 10.0, so a tiny ERA from a few outs does not put a
        // pitcher ahead of regular relievers.
        return p.SeasonInningsPlayed > 12 ? p.SeasonEra() : 10.0;
    };
    return GroupThenKey(!a.IsTrueStarter(), !b.IsTrueStarter(), key(a), key(b));
}

int BaseballPitcher::BULLPEN_COMPARATOR(const BaseballPitcher& a, const BaseballPitcher& b) {
    const auto rank = [](const BaseballPitcher& p) {
        if (p.IsTrueStarter()) return 0;
        return p.IsStarter && p.IsSetAsReliever ? 1 : 2;
    };
    return ThreeWay(rank(a), rank(b));
}

double BaseballPitcher::SeasonFip() const {
    if (SeasonInningsPlayed == 0) return 0;
    // With 180 innings, 50 walks, 20 home runs and 200 strikeouts this is 10 / 180 + 3.214, about
    // 3.27.
    return (3.0 * seasonWalks + 13.0 * seasonHomeruns - 2.0 * seasonStrikeouts) / SeasonInningsPlayed + 3.214;
}

double BaseballPitcher::GetEraPlus(double leagueAverageEra) const {
    const double era = SeasonEra();
    // Above 100 is better than the league: an average of 4.0 against his 3.2 gives 125. An ERA of
    // 0 gives 0.
    return era == 0 ? 0 : 100 * leagueAverageEra / era;
}

double BaseballPitcher::GetWhipPlus(double leagueAverageWhip) const {
    const double whip = SeasonWhip();
    return whip == 0 ? 0 : 100 * leagueAverageWhip / whip;
}

double BaseballPitcher::GetSeasonVorp(double leagueAverageRa9) const {
    if (SeasonInningsPlayed == 0 || leagueAverageRa9 == 0) return 0;
    // The replacement level depends on the role. For a league average of 4.0 it is 4.82 for a
    // starter and 4.53 for a reliever. A starter with an ERA of 3.0 over 180 innings gets 180 *
    // 1.82 / 9 = 36.4.
    const double replacement = IsStarter ? 1.37 * leagueAverageRa9 - 0.66 : 1.7 * leagueAverageRa9 - 2.27;
    return SeasonInningsPlayed * (replacement - SeasonEra()) / 9;
}

double BaseballPitcher::GetSeasonQuickWar() const {
    if (SeasonInningsPlayed == 0) return 0;
    // Needs no league average, unlike GetSeasonVorp: 180 innings and 60 runs give 10.44 - 6 =
    // 4.44.
    return 0.058 * SeasonInningsPlayed - seasonRuns / 10;
}

double BaseballPitcher::OppAverage() const {
    const double denominator = Hits() + 3 * inningsPlayed() + Walks();
    return denominator == 0 ? 0 : Hits() / denominator;
}

double BaseballPitcher::CareerFip() const {
    // The constant is left out with no innings, so an unused pitcher shows 0 rather than 3.214.
    return PerInning(3 * Walks() + 13 * Homeruns() - 2 * Strikeouts(), inningsPlayed()) +
           (HasCareerInnings() ? 3.214 : 0);
}

double BaseballPitcher::WinningPercentage() const {
    const int decisions = CareerWins() + CareerLoses();
    return decisions == 0 ? 0 : static_cast<double>(CareerWins()) / decisions;
}

double BaseballPitcher::CareerVorp() const {
    if (!HasCareerInnings()) return 0;
    const double replacement = IsStarter ? static_cast<double>(5.231f) : static_cast<double>(5.04f);
    return inningsPlayed() * (replacement - Era()) / 9;
}

double BaseballPitcher::GetCareerQuickWar() const {
    if (!HasCareerInnings()) return 0;
    // Scales the career value to a fixed 80 innings for a starter and 30 for a reliever. A starter
    // with 800 innings and 300 runs gets 80 * 16.4 / 800 = 1.64.
    const double factor = IsStarter ? 80 : 30;
    return factor * (0.058 * inningsPlayed() - Runs() / 10) / inningsPlayed();
}

double BaseballPitcher::GetCareerVorpOnSeasonBase() const {
    const double games = PlayedGames();
    // 164 games and a CareerVorp of 40 give 40 / 2 * 0.5 = 10.
    return games == 0 ? 0 : CareerVorp() / (games / 82) * 0.5;
}

} // namespace xb

XB_REGISTER_RECORD(xb::BaseballPitcher)
