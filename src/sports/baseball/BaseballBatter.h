/*
 * Keeps batting counts such as at-bats, doubles and steals as an initial part and a season part:
 * season figures read the second alone, career figures add both. The inline figures are worked out
 * afresh on each call from these fields and the base class's counts, so a changed count shows at
 * once. The Base fields form a third source: the ToHit figures prefer them when positive and
 * otherwise fall back on the career statistics. The fields are public and no setter guards them,
 * so code that changes a count must keep it consistent with the others, such as doubles within
 * hits.
 */
#pragma once
// A position player: the batting counts only batters keep, the catcher's
// record against base stealers, his fielding positions, and every derived
// batting figure. The game reads the career figures during every plate
// appearance, so they are plain arithmetic on the stored counts.

#include "sports/baseball/BaseballPlayer.h"

#include <array>
#include <string>
#include <string_view>

namespace xb {

class BaseballBatter : public BaseballPlayer {
public:
    static const std::array<const char*, 14> POSITIONS;
    static const std::array<const char*, 9> POSITIONS_LIST;
    static constexpr const char* OF_POSITION = "OF";
    static constexpr const char* UT_POSITION = "UT";
    static constexpr const char* MI_POSITION = "MI";
    static constexpr const char* CI_POSITION = "CI";
    static constexpr const char* DH_POSITION = "DH";

    static constexpr int BATTER_TITLE_PLAYER_WEEK = 1;
    static constexpr int BATTER_TITLE_PLAYER_MONTH = 2;
    static constexpr int BATTER_TITLE_DEFENDER_YEAR = 3;
    static constexpr int BATTER_TITLE_CUP_MVP = 4;
    static constexpr int BATTER_TITLE_ALL_STAR = 5;
    static constexpr int BATTER_TITLE_INTERNATIONAL_PLAYER = 6;
    static constexpr int BATTER_TITLE_POSITION_YEAR = 7;
    static constexpr int BATTER_TITLE_BATTING_TITLE = 8;
    static constexpr int BATTER_TITLE_RBI_TITLE = 9;
    static constexpr int BATTER_TITLE_HR_TITLE = 10;
    static constexpr int BATTER_TITLE_ROOKIE_YEAR = 11;
    static constexpr int BATTER_TITLE_MVP_CANDIDATE = 12;
    static constexpr int BATTER_TITLE_WORLD_CUP = 13;
    static constexpr int BATTER_TITLE_POWER_CONTEST = 14;
    static constexpr int BATTER_TITLE_JEUX_PARIS = 15;
    // The codes are not contiguous: 16 and 17 have no constant here, so a loop from 1 to 20 would
    // meet values without a name.
    static constexpr int BATTER_TITLE_MVP = 18;
    static constexpr int BATTER_TITLE_COLLEGE_FRESHMAN_YEAR = 19;
    static constexpr int TITLE_MIP = 20;

    // FocusStrategy starts at -1, which equals none of these four, so a batter without a chosen
    // focus is not mistaken for a contact hitter.
    static constexpr int STRATEGY_CONTACT = 0;
    static constexpr int STRATEGY_POWER = 1;
    static constexpr int STRATEGY_SPEED = 2;
    static constexpr int STRATEGY_DEFENSE = 3;

    BaseballBatter() = default;

    // Counting, called by the game one event at a time.
    void IncreaseAtBat() { ++seasonAtBat; }
    // Takes back one IncreaseAtBat. There is no floor at zero, so it must follow an at-bat that
    // was counted, or the season count goes negative and the averages with it.
    void DecreaseAtBat() { --seasonAtBat; }
    void IncreaseHits() override;
    void IncreaseDoubleHits();
    void IncreaseTripleHits();
    void IncreaseHomeruns() override;
    void IncreaseRuns() override;
    void IncreaseRbi();
    void IncreaseStrikeouts();
    void IncreaseStealAttempts(bool success);
    void IncreaseStealsAgainst(bool success);
    int LastGameScore() const { return lastGameScore; }
    // 0 resets the best game score; any other value replaces it only when larger.
    void SetLastGameScore(int value);
    void FinishGame(bool hasTeamWon, bool wasPlaying, int gameScore) override;

    // Positions.
    // Position codes are a letter or two; compared by hand they need no library
    // call, which matters where the game compares them on every plate appearance.
    static bool SamePosition(std::string_view a, std::string_view b) {
        // The length test comes first because the cases below index both strings on the strength
        // of a's size alone. It also settles pairs such as "C" and "CF", which share their first
        // letter.
        if (a.size() != b.size()) return false;
        switch (a.size()) {
        case 0:
            // Two empty codes count as the same position, so a caller that wants unset positions
            // treated as different must test for that itself.
            return true;
        case 1:
            return a[0] == b[0];
        case 2:
            return a[0] == b[0] && a[1] == b[1];
        default:
            return a == b;
        }
    }
    std::string GetPositionLetter() const override { return preferedPosition; }
    PlayerGroup GetPlayerGroup() const override { return PlayerGroup::Field; }
    // Hitting, power, speed and defense.
    std::optional<std::array<int, 4>> GetCardRatings() const override;
    int CountHonours(Honour honour) const override;
    std::shared_ptr<SportsPlayer> GenerateRookieOfSameKind(const std::string& name) const override;
    // At the parent's position.
    std::shared_ptr<SportsPlayer> GenerateCareerChild(Season& season, const std::shared_ptr<SportsTeam>& team,
                                                      const std::string& name) const override;
    DraftScouting GetDraftScouting(bool) const override {
        return {DraftScouting::Specialty::Batting, true};
    }
    std::optional<ScoutedRatings> GetScoutedRatings() const override;
    // Answers from the preferred position, not the current one: a batter who prefers "SS" but is
    // now at "2B" still gives true for "SS" and false for "2B".
    bool IsPlayingAtPosition(const std::string& position) const override {
        return position == preferedPosition;
    }
    bool IsPlayingAtPreferredPosition() const { return currentPosition == preferedPosition; }
    bool IsPlayingAtUtilitySpot() const { return IsPlayingAtPreferredPosition(); }
    bool IsPlayingAtUtilitySpot(const std::string& position) const;
    // Only one change is allowed, unless it comes from the player's creation.
    void ChangePosition(const std::string& position, bool isFromCreation);
    int GetRealDefenseRating() const final;
    // One level weighs as much as 35 points of morale or energy, or 5 of PotentialBonus. Morale
    // 80, level 3, energy 60 and bonus 2 give 80 + 105 + 60 + 14 = 259.
    int LineupValue() const { return Morale() + 35 * PlayerLevel + Energy() + 7 * PotentialBonus; }

    // Titles and standing.
    void AddTitle(int title) override;
    void BecomesAllStar() override;
    bool IsMvp() const override;
    int GetPlayerRating() const override;
    int GetPlayerRatingForTrade() const override;
    double GetBestBatterWorldScore() const;
    bool IsHot() const override;
    bool IsCold() const override;
    // Deliberately does nothing, so calling it through a base pointer leaves a batter's titles as
    // they are.
    void CheckForTitles() override {}
    PlayerArchetype GetPlayerArchetype() const override;
    std::string GetNotableFactsAboutPlayer() const override;
    // Descending by season wOBA once the season has more than 24 at-bats, else by career wOBA.
    static int LINEUP_WOBA_COMPARATOR(const BaseballBatter& a, const BaseballBatter& b);

    // Price, level-up and retirement.
    int GetPlayerPrice() const override;
    void EvolvePlayerIfNeeded() override;
    bool IsReadyForRetirement() const override;

    // Season change, generation and set-ups (BaseballPlayerProgression, BaseballPlayerGenerator).
    void UpdatePlayerAfterSeason(bool fromPreSeason) override;
    using BaseballPlayer::UpdateFromFranchisePlayer;
    // Declaring this five-number version hides every base overload of the same name from calls on
    // a batter. The using-declaration above brings them back, so keep the two together.
    void UpdateFromFranchisePlayer(int stat1, int stat2, int stat3, int stat4, int stat5) override;
    void OnPlayerGenerated(bool isRealPlayer) override;
    void SetStatsFromProdigy(const ProdigyCharacter& character) override;
    void ResetAllCareerStatsForMyPlayer() override;
    bool ShouldRetireBecauseOfPerformance() const override;

    // Season figures; a zero divisor gives 0.
    double SeasonPlateAppearances() const { return static_cast<double>(seasonAtBat) + seasonWalks; }
    // seasonHits includes the extra-base hits, so they are taken out again: 30 hits with 6
    // doubles, 1 triple and 4 home runs leave 19 singles. Every extra-base hit must therefore also
    // be counted as a hit, or this turns out too low.
    double SeasonSingles() const {
        return static_cast<double>(seasonHits) - seasonDoubleHits - seasonTripleHits - seasonHomeruns;
    }
    // Each hit already supplies its first base, so only the additional ones are added: 1 for a
    // double, 2 for a triple, 3 for a home run. The same 30 hits give 30 + 6 + 2 + 12 = 50.
    double SeasonTotalBases() const {
        return static_cast<double>(seasonHits) + seasonDoubleHits + 2.0 * seasonTripleHits +
               3.0 * seasonHomeruns;
    }
    // The cast matters: both counts are ints, and 30 / 100 would otherwise truncate to 0 instead
    // of giving 0.3.
    double SeasonAverage() const {
        return seasonAtBat == 0 ? 0 : seasonHits / static_cast<double>(seasonAtBat);
    }
    double SeasonObp() const;
    double SeasonSluggingAverage() const { return seasonAtBat == 0 ? 0 : SeasonTotalBases() / seasonAtBat; }
    // The guard covers the whole sum, so a season of walks without an at-bat gives 0 whatever
    // SeasonObp returns. CareerOps has no such guard of its own and relies on its two parts.
    double SeasonOps() const { return seasonAtBat == 0 ? 0 : SeasonObp() + SeasonSluggingAverage(); }
    double SeasonRunsCreated() const;
    double SeasonStealPercentage() const;
    double SeasonStealsAgainstPercentage() const;
    double SeasonWoba() const;
    double GetSeasonWobaPlus(double leagueAverageWoba) const;
    double GetSeasonVorp(double leagueAverageRunsPerOut) const;
    double GetSeasonWar(double averageRunsPerOut) const override;
    double GetSeasonQuickWar() const override;
    int GetSeasonPowerSpeed() const;
    double GetSeasonHrRatio() const;
    double GetSeasonWalksRatio() const;
    double GetSeasonKRatio() const;

    // Career figures.
    double AtBat() const { return static_cast<double>(initialAtBat) + seasonAtBat; }
    // Career counts are returned as double so that the ratios built on them divide without
    // truncation. Widening before the addition also keeps the sum from overflowing int.
    double DoubleHits() const { return static_cast<double>(initialDoubleHits) + seasonDoubleHits; }
    double TripleHits() const { return static_cast<double>(initialTripleHits) + seasonTripleHits; }
    double Rbi() const { return static_cast<double>(initialRbi) + seasonRbi; }
    double Steals() const { return static_cast<double>(initialSteals) + seasonSteals; }
    double StealAttempts() const { return static_cast<double>(initialStealsAttempts) + seasonStealsAttempts; }
    double PlateAppearances() const { return AtBat() + Walks(); }
    double Singles() const { return Hits() - DoubleHits() - TripleHits() - Homeruns(); }
    double TotalBases() const { return Hits() + DoubleHits() + 2 * TripleHits() + 3 * Homeruns(); }
    // Comparing a double with 0 is exact here, because AtBat() is the sum of two whole numbers.
    double Average() const { return AtBat() == 0 ? 0 : Hits() / AtBat(); }
    double Obp() const;
    double SluggingAverage() const { return AtBat() == 0 ? 0 : TotalBases() / AtBat(); }
    double CareerOps() const { return Obp() + SluggingAverage(); }
    double CareerRunsCreated() const;
    double StealPercentage() const;
    double CareerWoba() const;
    double GetCareerQuickWar() const override;
    double GetCareerVorp() const;
    double GetCareerVorpOnSeasonBase() const;

    // Figures for the ratings and the plate-appearance model: a franchise
    // player's talent figures where he has them, else the plain statistics.
    double AverageToHit() const { return BaseBattingAverage > 0 ? BaseBattingAverage : Average(); }
    double ObpForRating() const;
    double SluggingAverageForRating() const;
    double CareerOpsForRating() const { return ObpForRating() + SluggingAverageForRating(); }
    double StealPercentageForRating() const;
    // Inline: the plate-appearance model reads all three on every hit.
    double GetDoublesFactorToHit() const {
        // Without a Base figure the plain career count is returned, already on the scale of career
        // at-bats that the other branch converts to.
        if (BaseDoubles <= 0) return DoubleHits();
        const double divisor = BaseDivisor();
        // Turns the Base figure into a count for the player's own career length: 40 doubles over
        // 500 Base at-bats with 1000 career at-bats give 80. Without BaseAtBat the divisor is
        // AtBat() itself and 40 stays 40, while a player with no at-bats in either gets 0 rather
        // than a division by zero.
        return divisor == 0 ? 0 : BaseDoubles / divisor * AtBat();
    }
    double GetTriplesFactorToHit() const {
        if (BaseTriples <= 0) return TripleHits();
        const double divisor = BaseDivisor();
        return divisor == 0 ? 0 : BaseTriples / divisor * AtBat();
    }
    double GetHomerunFactorToHit() const {
        // Integer division, so two training levels are needed for each step: levels 4 and 5 both
        // give 2.
        const int trainedPower = TrainingPowerLevel / 2;
        // The bonus is added to the count even at zero at-bats, so a trained hitter without a home
        // run still gets a positive figure.
        if (BaseHomeruns <= 0) return Homeruns() + trainedPower;
        const double divisor = BaseDivisor();
        // Here the bonus joins before scaling and grows with career length: 30 Base home runs,
        // training level 5, 500 Base at-bats and 1000 career at-bats give (30 + 2) / 500 * 1000 =
        // 64.
        return divisor == 0 ? 0 : (BaseHomeruns + trainedPower) / divisor * AtBat();
    }
    double GetTrueStealPercentage() const;

    // From here to seasonSteals, each initial field pairs with the season field after it. An event
    // belongs in one of the two only, since the career getters add them and would count it twice.
    int initialAtBat = 0;
    int seasonAtBat = 0;
    int initialDoubleHits = 0;
    int seasonDoubleHits = 0;
    int initialTripleHits = 0;
    int seasonTripleHits = 0;
    int initialRbi = 0;
    int seasonRbi = 0;
    int initialStealsAttempts = 0;
    int seasonStealsAttempts = 0;
    int initialSteals = 0;
    int seasonSteals = 0;
    // These two have no initial counterpart, so a career total against base stealers cannot be
    // derived from this class's fields.
    int SeasonStealsAgainstAttempts = 0;
    int SeasonStealsAgainstMade = 0;
    int MaxRbi = 0;
    int MaxSteals = 0;
    int lastGameScore = 0;
    // The preferred position is what GetPositionLetter and IsPlayingAtPosition report;
    // currentPosition is compared with it to tell whether he is out of place.
    std::string preferedPosition;
    std::string currentPosition;
    bool IsSwitchHitter = false;
    int FocusStrategy = -1;
    // In the inline figures, a batting average, at-bat, double, triple or home run figure of 0 or
    // less counts as absent. A real talent of exactly zero therefore cannot be expressed and falls
    // back on the career statistics.
    double BaseCareerOps = 0;
    double BaseBattingAverage = 0;
    double BaseAtBat = 0;
    double BaseHits = 0;
    double BaseDoubles = 0;
    double BaseTriples = 0;
    double BaseHomeruns = 0;
    double BaseSteals = 0;
    bool HasChangedPosition = false;

    // The values carry no names, so their order is the saved format. Inserting, removing or
    // reordering one makes existing saves load into the wrong fields, and the base class part has
    // to stay first.
    template <class Archive> void serialize(Archive& ar) {
        ar(cereal::base_class<BaseballPlayer>(this), initialAtBat, seasonAtBat, initialDoubleHits,
           seasonDoubleHits, initialTripleHits, seasonTripleHits, initialRbi, seasonRbi,
           initialStealsAttempts, seasonStealsAttempts, initialSteals, seasonSteals,
           SeasonStealsAgainstAttempts, SeasonStealsAgainstMade, MaxRbi, MaxSteals, lastGameScore,
           preferedPosition, currentPosition, IsSwitchHitter, FocusStrategy, BaseCareerOps,
           BaseBattingAverage, BaseAtBat, BaseHits, BaseDoubles, BaseTriples, BaseHomeruns, BaseSteals,
           HasChangedPosition);
    }

private:
    // At-bats the franchise player's talent figures rest on, else his career at-bats.
    double BaseDivisor() const { return BaseAtBat > 0 ? BaseAtBat : AtBat(); }
};

} // namespace xb
