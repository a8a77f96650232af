/*
 * Holds a pitcher's state and the short formulas over it. Most counts come as a pair, an Initial
 * part from before the season and a Season part that the game raises, and career getters add the
 * two, so they stay current during a season. The season and career rates go through PerInning,
 * which settles the case of no innings in one place. IsStarter, IsSetAsReliever and IsSetAsCloser
 * together decide the role that the price, the orderings and the replacement levels depend on.
 * What must survive a save has to be listed in serialize.
 */
#pragma once
// A starting or relief pitcher. The shared counts (runs, hits, home runs,
// walks, strikeouts) are what he allowed and recorded. Season innings are kept
// in thirds notation (x.0, x.3, x.6) and every rate divides by that stored
// value; a rate with no innings behind it is 0.

#include "sports/baseball/BaseballPlayer.h"

#include <algorithm>
#include <string>
#include <vector>

namespace xb {

// Code that holds a BaseballPlayer reaches the pitcher's own counting, rating and price through
// the overrides. The role flags and innings are public fields, so callers that set them directly
// must keep the thirds notation themselves.
class BaseballPitcher : public BaseballPlayer {
public:
    static constexpr const char* PITCHER_POSITION_LETTER = "P";
    static constexpr const char* STARTER_POSITION_LETTERS = "SP";
    static constexpr const char* RELIEVER_POSITION_LETTERS = "RP";

    // These numbers are what AddTitle and HasTitle work with, so each must stay distinct. AddTitle
    // ignores anything below 1.
    static constexpr int PITCHER_TITLE_PLAYER_WEEK = 1;
    static constexpr int PITCHER_TITLE_PLAYER_MONTH = 2;
    static constexpr int PITCHER_TITLE_CUP_MVP = 4;
    static constexpr int PITCHER_TITLE_ALL_STAR = 5;
    static constexpr int PITCHER_TITLE_INTERNATIONAL_PLAYER = 6;
    static constexpr int PITCHER_TITLE_SAVES_TITLE = 7;
    static constexpr int PITCHER_TITLE_WINS_TITLE = 8;
    static constexpr int PITCHER_TITLE_K_TITLE = 9;
    static constexpr int PITCHER_TITLE_ERA_TITLE = 10;
    static constexpr int PITCHER_TITLE_ROOKIE_YEAR = 11;
    static constexpr int PITCHER_TITLE_MVP_CANDIDATE = 12;
    static constexpr int PITCHER_TITLE_NO_HITTER = 13;
    static constexpr int PITCHER_TITLE_CLOSER_YEAR = 14;
    static constexpr int PITCHER_TITLE_PERFECT_GAME = 15;
    static constexpr int PITCHER_TITLE_WORLD_CUP = 16;
    static constexpr int PITCHER_TITLE_PITCHING_CONTEST = 17;
    static constexpr int PITCHER_TITLE_JEUX_PARIS = 18;
    static constexpr int PITCHER_TITLE_MVP = 20;
    // Inclusive: a game score of exactly 60 counts.
    static constexpr int QUALITY_START_TRESHOLD = 60;

    BaseballPitcher() = default;

    // Counting, called by the game.
    // One out: +0.3 innings, and a third third makes the next whole inning.
    void IncreaseInningsPlayed();
    void IncreaseStrikeouts();
    void IncreaseHomeruns() override;
    void IncreaseRuns() override;
    // Not an override, unlike the home run and run counters above, so it has to be called on a
    // BaseballPitcher.
    void IncreaseNotEarnedRuns();
    // A reliever tires twice as fast as a starter. Inline: the game counts the
    // pitches of every plate appearance.
    void IncreasePitchesInGame(int pitches) {
        // 15 pitches cost a starter 15 energy and a reliever 30. The role is read from IsStarter
        // alone, so a starter moved to the bullpen still tires like a starter.
        addOrRemoveEnergy(-pitches);
        if (!IsStarter) addOrRemoveEnergy(-pitches);
        // Adds to the running count, so several calls within one game sum up.
        LastGamePitchesCount += pitches;
    }
    void IncreaseSeasonCompleteGames() { ++SeasonCompleteGames; }
    void IncreaseSeasonShutouts() { ++SeasonShutouts; }
    // Gives the best score since the last reset, which need not be that of the latest game.
    int LastGameScore() const { return lastGameScore; }
    // 0 resets the best game score; any other value replaces it only when
    // larger, and a score of 60 or more is a quality start.
    void SetLastGameScore(int value);
    void AddGameScore(int gamescore);
    // Hands out the list itself. Changes made through it bypass SetLastGameScore, so neither the
    // stored best nor the quality starts follow.
    std::vector<int>& GetListSeasonGameScore() { return ListSeasonGameScores; }
    using BaseballPlayer::FinishGame;
    // The using declaration keeps the base class's FinishGame callable, which this overload would
    // otherwise hide.
    void FinishGame(bool hasTeamWon, bool inLineup, bool isStarter, bool isCloser, bool shouldTakeWinOrLoss);

    // Role and standing.
    std::string GetPositionLetter() const override {
        // Goes by IsStarter only: a starter set as reliever still shows SP, although IsTrueStarter
        // is false for him.
        return IsStarter ? STARTER_POSITION_LETTERS : RELIEVER_POSITION_LETTERS;
    }
    PlayerGroup GetPlayerGroup() const override { return PlayerGroup::Staff; }
    // ERA, command, strikeouts and defense.
    std::optional<std::array<int, 4>> GetCardRatings() const override;
    bool IsPitcher() const override { return true; }
    // A starter.
    std::shared_ptr<SportsPlayer> GenerateRookieOfSameKind(const std::string& name) const override;
    std::shared_ptr<SportsPlayer> GenerateCareerChild(Season& season, const std::shared_ptr<SportsTeam>& team,
                                                      const std::string& name) const override;
    DraftScouting GetDraftScouting(bool) const override {
        return {DraftScouting::Specialty::Pitching, true};
    }
    std::optional<ScoutedRatings> GetScoutedRatings() const override;
    // In the rotation, and not moved to the bullpen.
    bool IsTrueStarter() const { return IsStarter && !IsSetAsReliever; }
    bool IsCloser() const;
    int GetRealDefenseRating() const override { return DefenseRating; }
    void AddTitle(int title) override;
    void BecomesAllStar() override;
    bool IsMvp() const override;
    int GetPlayerRating() const override;
    int GetPlayerRatingForTrade() const override;
    double GetBestPitcherWorldScore() const;
    // A pitcher has no streaks: both this and IsCold answer no whatever his recent games were.
    bool IsHot() const override { return false; }
    bool IsCold() const override { return false; }
    // Empty on purpose of the override: a call through the base class changes nothing for a
    // pitcher, whose titles arrive through AddTitle.
    void CheckForTitles() override {}
    PlayerArchetype GetPlayerArchetype() const override;
    std::string GetNotableFactsAboutPlayer() const override;
    std::string ToString() const override;
    double GetMyPlayerOppAvg() const;

    // Price, level-up and retirement.
    int GetPlayerPrice() const override;
    void EvolvePlayerIfNeeded() override;
    bool IsReadyForRetirement() const override;

    // Season change, generation and set-ups (BaseballPlayerProgression, BaseballPlayerGenerator).
    void UpdatePlayerAfterSeason(bool fromPreSeason) override;
    using BaseballPlayer::UpdateFromFranchisePlayer;
    void UpdateFromFranchisePlayer(int stat1, int stat2, int stat3, int stat4, int stat5) override;
    void OnPlayerGenerated(bool isRealPlayer) override;
    void SetStatsFromProdigy(const ProdigyCharacter& character) override;
    bool ShouldRetireBecauseOfPerformance() const override;

    // Staff orderings, three-way (negative: a first). Each is a consistent order
    // usable for sorting.
    static int STARTERS_ERA_COMPARATOR(const BaseballPitcher& a, const BaseballPitcher& b);
    // The reverse grouping of STARTERS_ERA_COMPARATOR: everyone who is not a true starter comes
    // first, including starters moved to the bullpen.
    static int BULLPEN_ERA_COMPARATOR(const BaseballPitcher& a, const BaseballPitcher& b);
    static int BULLPEN_ALL_STAR_COMPARATOR(const BaseballPitcher& a, const BaseballPitcher& b);
    // True starters, then starters moved to the bullpen, then natural relievers.
    static int BULLPEN_COMPARATOR(const BaseballPitcher& a, const BaseballPitcher& b);

    // Season figures.
    // The best game score of his season, 0 before his first game.
    int BestSeasonGameScore() const {
        // The empty check comes first because max_element would return the end of an empty list,
        // which must not be dereferenced. Unlike LastGameScore this is not affected by a reset to
        // 0.
        return ListSeasonGameScores.empty() ? 0 : *std::max_element(ListSeasonGameScores.begin(), ListSeasonGameScores.end());
    }
    // Counts all of seasonRuns, with no deduction for SeasonNotEarnedRuns. 20 runs in 60 innings
    // give 3.0. A result of 0 can mean no runs or no innings, so callers that care must check the
    // innings.
    double SeasonEra() const { return PerInning(9.0 * seasonRuns, SeasonInningsPlayed); }
    double SeasonWhip() const {
        return PerInning(static_cast<double>(seasonHits) + seasonWalks, SeasonInningsPlayed);
    }
    double SeasonK9() const { return PerInning(9.0 * seasonStrikeouts, SeasonInningsPlayed); }
    double SeasonBb9() const { return PerInning(9.0 * seasonWalks, SeasonInningsPlayed); }
    double SeasonHr9() const { return PerInning(9.0 * seasonHomeruns, SeasonInningsPlayed); }
    double SeasonFip() const;
    double GetEraPlus(double leagueAverageEra) const;
    double GetWhipPlus(double leagueAverageWhip) const;
    double GetSeasonVorp(double leagueAverageRa9) const;
    double GetSeasonWar(double leagueAverageRa9) const override {
        // Ten runs make one win, so a GetSeasonVorp of 36.4 becomes 3.64.
        return GetSeasonVorp(leagueAverageRa9) / 10;
    }
    double GetSeasonQuickWar() const override;

    // Career figures.
    double inningsPlayed() const { return InitialInningsPlayed + SeasonInningsPlayed; }
    int CareerWins() const { return InitialWins + SeasonWins; }
    int CareerLoses() const { return InitialLoses + SeasonLoses; }
    int CareerSaves() const { return InitialSaves + SeasonSaves; }
    int CareerSaveAttempts() const { return InitialSavesAttempts + SeasonSavesAttempts; }
    int CareerStrikeouts() const { return initialStrikeouts + seasonStrikeouts; }
    double Era() const { return PerInning(9 * Runs(), inningsPlayed()); }
    // Prefers the base figure when one is set. 0 stands for not set, and then the ERA from his
    // actual counts is used. The other two ForRating getters follow the same rule.
    double EraForRating() const { return BaseCareerEra > 0 ? BaseCareerEra : Era(); }
    double Whip() const { return PerInning(Walks() + Hits(), inningsPlayed()); }
    double CareerK9() const { return StrikeoutsPerNine(); }
    double CareerBb9() const { return WalksPerNine(); }
    double StrikeoutsPerNine() const { return PerInning(9 * Strikeouts(), inningsPlayed()); }
    double WalksPerNine() const { return PerInning(9 * Walks(), inningsPlayed()); }
    double StrikeoutsPerNineForRating() const {
        // The factor 27 brings the base rate to the scale of nine innings with three outs each:
        // 0.25 becomes 6.75, comparable with StrikeoutsPerNine.
        return BaseCareerStrikeoutsPerPa > 0 ? 27 * BaseCareerStrikeoutsPerPa : StrikeoutsPerNine();
    }
    double WalksPerNineForRating() const {
        return BaseCareerWalksPerPa > 0 ? 27 * BaseCareerWalksPerPa : WalksPerNine();
    }
    double OppAverage() const;
    double CareerFip() const;
    double WinningPercentage() const;
    double CareerVorp() const;
    double GetCareerQuickWar() const override;
    double GetCareerVorpOnSeasonBase() const;

    // Initial fields hold what came before the season and Season fields what was added since.
    // Moving a season into the career means adding to one and clearing the other, or the career
    // getters count it twice.
    double InitialInningsPlayed = 0;
    // In thirds notation, so add outs through IncreaseInningsPlayed rather than by plain addition.
    double SeasonInningsPlayed = 0;
    int InitialWins = 0;
    int SeasonWins = 0;
    int InitialLoses = 0;
    int SeasonLoses = 0;
    int SeasonSaves = 0;
    int SeasonSavesAttempts = 0;
    int InitialSaves = 0;
    int InitialSavesAttempts = 0;
    int InitialNotEarnedRuns = 0;
    int SeasonNotEarnedRuns = 0;
    // A new pitcher is a starter until told otherwise.
    bool IsStarter = true;
    // Matters only while IsStarter is true. It takes him out of the true starters and ranks him
    // between them and the natural relievers in BULLPEN_COMPARATOR.
    bool IsSetAsReliever = false;
    // The best score since the last reset, written by SetLastGameScore.
    int lastGameScore = 0;
    int SeasonQualityStartsCount = 0;
    int SeasonCompleteGames = 0;
    int SeasonShutouts = 0;
    // Base rates, where 0 means not set for the ForRating getters. BaseCareerWhip has no such
    // fallback: GetMyPlayerOppAvg multiplies by it directly, so 0 there gives an average of 0.
    double BaseCareerEra = 0;
    double BaseCareerWhip = 0;
    double BaseCareerStrikeoutsPerPa = 0;
    double BaseCareerWalksPerPa = 0;
    // Has no effect while IsStarter is true, because IsCloser rejects starters first.
    bool IsSetAsCloser = false;
    int LastGamePitchesCount = 0;
    std::vector<int> ListSeasonGameScores;
    // The Max fields are whole numbers, so MaxIps has no room for the thirds that
    // SeasonInningsPlayed carries.
    int MaxKs = 0;
    int MaxIps = 0;
    int MaxWins = 0;
    int MaxSaves = 0;
    int MaxGamescore = 0;

    // One list serves both saving and loading, and cereal handles the values in this order, base
    // class first. Reordering, removing or inserting an entry changes the layout and can make
    // existing saves unreadable. A field left out falls back to its default after loading.
    template <class Archive> void serialize(Archive& ar) {
        ar(cereal::base_class<BaseballPlayer>(this), InitialInningsPlayed, SeasonInningsPlayed, InitialWins,
           SeasonWins, InitialLoses, SeasonLoses, SeasonSaves, SeasonSavesAttempts, InitialSaves,
           InitialSavesAttempts, InitialNotEarnedRuns, SeasonNotEarnedRuns, IsStarter, IsSetAsReliever,
           lastGameScore, SeasonQualityStartsCount, SeasonCompleteGames, SeasonShutouts, BaseCareerEra,
           BaseCareerWhip, BaseCareerStrikeoutsPerPa, BaseCareerWalksPerPa, IsSetAsCloser,
           LastGamePitchesCount, ListSeasonGameScores, MaxKs, MaxIps, MaxWins, MaxSaves, MaxGamescore);
    }

private:
    // Guards against division by zero, so no rate becomes infinite or not a number and upsets a
    // comparison in a sort.
    static double PerInning(double value, double innings) { return innings == 0 ? 0 : value / innings; }
    // Tells a pitcher who has not pitched from one with a true ERA of 0. The ratings and the price
    // need that, since Era gives 0 for both and 0 would look like the best.
    bool HasCareerInnings() const { return inningsPlayed() != 0; }
};

} // namespace xb
