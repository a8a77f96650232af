#pragma once
// The football player. His ability is his career counters: they are drawn when
// he is generated and never accumulate from the seasons he plays, and every
// rating is a ratio or an average of them, raised by his potential bonus and
// his training. The season counters only record the running season.

#include "model/SportsPlayer.h"

#include <cereal/types/base_class.hpp>
#include <cereal/types/string.hpp>
#include <cstdint>
#include <memory>
#include <string>

namespace xb {

class FootballPlayer : public SportsPlayer {
public:
    static constexpr int POSITION_QUATERBACK = 0;
    static constexpr int POSITION_HALFBACK = 1;
    static constexpr int POSITION_FULLBACK = 2;
    static constexpr int POSITION_CENTER = 3;
    static constexpr int POSITION_GUARD = 4;
    static constexpr int POSITION_TACKLE = 5;
    static constexpr int POSITION_WIDE_RECEIVER = 6;
    static constexpr int POSITION_TIGHT_END = 7;
    static constexpr int POSITION_DEFENSIVE_END = 10;
    static constexpr int POSITION_DEFENSIVE_TACLE = 11;
    static constexpr int POSITION_LINEBACKER = 12;
    static constexpr int POSITION_CORNER_BACK = 13;
    static constexpr int POSITION_SAFETY = 14;
    static constexpr int POSITION_KICKER = 15;
    static constexpr int POSITION_KICKOFF_RETURNER = 16;
    static constexpr int FIRST_DEFENSIVE_POSITION = POSITION_DEFENSIVE_END;
    static constexpr int LAST_DEFENSIVE_POSITION = POSITION_SAFETY;

    static constexpr int TITLE_PLAYER_WEEK = 1;
    static constexpr int TITLE_PLAYER_MONTH = 2;
    static constexpr int TITLE_PLAYER_ROTY = 4;
    static constexpr int TITLE_CUP_MVP = 5;
    static constexpr int TITLE_PLAYER_ALL_STAR = 6;
    static constexpr int TITLE_PLAYER_POSITION_YEAR = 7;
    static constexpr int TITLE_TEAM_YEAR = 8;
    static constexpr int TITLE_PLAYER_MVP_CANDIDATE = 9;
    static constexpr int TITLE_PLAYER_MVP = 11;

    static constexpr float GENERATE_MIN_AMPLITUDE = 0.85f;
    static constexpr float GENERATE_MAX_AMPLITUDE = 1.15f;

    FootballPlayer() = default;

    // A player of the level at the position with his career drawn from the
    // league's season averages; a coefficient below 0.1 takes the level's own.
    static std::shared_ptr<FootballPlayer> generatePlayer(const std::string& name, int position, int level,
                                                          double initialCoeff);
    // ⌊(InitialGames when forEachGame, else 1) × baseValue × coeff × f⌋, f drawn in 0.85..1.15.
    static int GenerateCarac(const FootballPlayer& player, double baseValue, double coeff, bool forEachGame);
    // A Gaussian d100 plus a d20, at most 99.
    static int GetLineRating();

    bool isOffensive() const { return playerPosition < FIRST_DEFENSIVE_POSITION; }
    bool isDefensive() const {
        return playerPosition >= FIRST_DEFENSIVE_POSITION && playerPosition <= LAST_DEFENSIVE_POSITION;
    }
    bool isInSpecialTeam() const {
        return playerPosition == POSITION_KICKER || playerPosition == POSITION_KICKOFF_RETURNER;
    }
    bool isPotentialReceiver() const {
        return playerPosition == POSITION_WIDE_RECEIVER || playerPosition == POSITION_TIGHT_END;
    }
    bool isRusher() const { return seasonRushingAttempts > 0 || careerRushingAttempts > 0; }
    // Codes 10..16 close the gap of the unused 8 and 9.
    int GetPlayerPositionIndex() const { return playerPosition > 9 ? playerPosition - 2 : playerPosition; }

    double contractFormatted() const { return ContractFormatted(); }

    // Career ratios with their bonuses; each gives 0 without data. Those a snap reads are inline.
    double GetPassingPercentage() const {
        if (careerPassingMade == 0) return 0;
        return Ratio(careerPassingMade, careerPassingAttempts) + PotentialBonus / 250.0 +
               TrainingBonus / 100.0;
    }
    // 1 without completions.
    double getPassingYardsAverage() const {
        return careerPassingMade == 0 ? 1 : Ratio(careerPassingTotalYards, careerPassingMade);
    }
    double getReceivingPercentage() const;
    double getReceivingAverageYards() const { return Ratio(careerReceivingYards, careerReceivingReceptions); }
    double getRushingYardsAverage() const { return Ratio(careerRushingYards, careerRushingAttempts); }
    double getFieldGoalSuccessPercentage() const;
    double getFieldGoalYardsAverage() const;
    double getPuntYardsAverage() const {
        if (careerPuntsYards == 0 || careerPuntsMade == 0) return 0;
        return Ratio(careerPuntsYards, careerPuntsMade) + 0.5 * PotentialBonus + TrainingBonus / 100.0;
    }

    // Season ratios; each gives 0 without data.
    double GetSeasonPassingPercentage() const { return Ratio(seasonPassingMade, seasonPassingAttempts); }
    double getSeasonPassingYardsAverage() const { return Ratio(seasonPassingTotalYards, seasonPassingMade); }
    double getSeasonReceivingPercentage() const {
        return Ratio(seasonReceivingReceptions, seasonReceivingTargets);
    }
    double getSeasonReceivingYardsAverage() const {
        return Ratio(seasonReceivingYards, seasonReceivingReceptions);
    }
    double getSeasonRushingAverageYards() const { return Ratio(seasonRushingYards, seasonRushingAttempts); }
    double getSeasonFieldGoalSuccessPercentage() const { return Ratio(seasonFgMade, seasonFgAttempts); }
    double getSeasonFieldGoalYardsAverage() const { return Ratio(seasonFgYards, seasonFgMade); }
    double GetSeasonPuntYardsAverage() const { return Ratio(seasonPuntsYards, seasonPuntsMade); }

    int getQuaterbackSacks() const { return careerPassingSacks; }
    int getPassingAttempts() const { return careerPassingAttempts; }
    int getPassingMade() const { return careerPassingMade; }
    int getPassingYards() const { return careerPassingTotalYards; }
    int getReceivingYards() const { return careerReceivingYards; }
    int getReceivingTargets() const { return careerReceivingTargets; }
    int getReceivingReceptions() const { return careerReceivingReceptions; }
    int getRushingYards() const { return careerRushingYards; }
    int getRushingAttempts() const { return careerRushingAttempts; }
    int getFieldGoalAttempts() const { return careerFgAttempts; }
    int getFieldGoalMade() const { return careerFgMade; }
    int getPuntYards() const { return careerPuntsYards; }
    int getPuntsMade() const { return careerPuntsMade; }
    // The interceptions thrown, or for a defender those he made.
    int getPassingInterceptions() const {
        return careerPassingInterceptions != 0 ? careerPassingInterceptions : careerDefenseInterceptions;
    }
    int GetDefenseSacks() const { return seasonDefenseSacks + careerDefenseSacks; }

    // Line ratings with the training of the kind of play; halved while injured
    // unless injuries are ignored; a legend's is at least 90.
    int GetOffensiveRatingForPlay(bool isRunningPlay, bool ignoreInjuries) const;
    int GetDefensiveRatingForPlay(bool isRunningPlay, bool ignoreInjuries) const;
    int GetTotalOffensiveLineRunningRating() const;
    int GetOffensiveTotalRating() const;
    int GetDefensiveTotalRating() const;

    std::string ToString() const override;
    int GetPlayerPrice() const override;
    bool IsReadyForRetirement() const override;
    bool IsMvp() const override;
    // 50..99.
    int GetPlayerRating() const override;
    // The rating × 0.8 while injured.
    int GetPlayerRatingAdjusted() const;
    // "?" for a rookie.
    std::string GetFormattedRating() const;
    void EvolvePlayerIfNeeded() override;
    void CheckForTitles() override {}
    bool IsPlayingAtPosition(const std::string& position) const override;
    void FinishGame(bool hasTeamWon, bool wasPlaying, int gameScore) override;
    bool IsHot() const override { return false; }
    bool IsCold() const override { return false; }
    bool HasReceivedSixthStarTraining() const override { return TrainingBonus > 5; }
    int GetGeneralTrainingLevel() const override;
    float GetBasePrice() const override;
    void UpdatePlayerAfterSeason(bool fromPreSeason) override;
    void AddTitle(int title) override;
    void BecomesAllStar() override;
    using SportsPlayer::GetNextTrainingLevelPrice;
    // A football training costs football's price, so the season's training
    // and the computer teams' training charge getNextTrainingLevelPrice().
    int GetNextTrainingLevelPrice() const override { return getNextTrainingLevelPrice(); }
    void UpdateFromFranchisePlayer(int stat1, int stat2, int stat3, int stat4, int stat5) override;
    // Only while the game can generate football players.
    std::optional<int> GetCareerChildTrainingBonus() const override;
    // A quarterback, for whom the team's quarterbacks retire.
    std::shared_ptr<SportsPlayer> GenerateCareerChild(Season& season, const std::shared_ptr<SportsTeam>& team,
                                                      const std::string& name) const override;
    int GetDraftRating() const override;
    bool HasSkillTrees() const override { return true; }
    // The attack goes to the batting scout while there is one, the rest to the pitching scout.
    DraftScouting GetDraftScouting(bool hasBattingScout) const override;

    bool ShouldRetireBecauseOfPerformance() const { return GetPlayerRating() < 51; }
    bool HasAccessToTraining(SportsTrainingType trainingType) const;
    bool CanBeTrained() const { return GetGeneralTrainingLevel() < 5; }
    int getNextTrainingLevelPrice() const;
    // Folds the points of the last games into the season's.
    void ResetLastGamescore();
    void BecomesXfCoverAthlete();

    // What a snap adds to his season and to the points of his game; the
    // points divide toward zero, a lost yard as well as a gained one.
    void onSack();
    void onSackMade() { ++seasonDefenseSacks; }
    void onPassSuccessful(int yards);
    void onReception(bool success, int yards);
    void onPassForTouchdown();
    void onPassReceivedForTouchdown();
    void onRushTouchdown();
    // A quarterback threw it; anyone else caught it.
    void onPassInterception();
    void OnDefenseTackle() { ++seasonDefenseTkl; }
    void ApplyCoachingBonus(int bonus) { lastGameScore += bonus; }

    // Lower the rating to 60 or raise it to 90 through the counters of the position.
    void MakeReallyBad();
    void MakeElitePlayer();

    std::int32_t playerPosition = POSITION_QUATERBACK;

    std::int32_t seasonPassingAttempts = 0;
    std::int32_t seasonPassingMade = 0;
    std::int32_t seasonPassingTotalYards = 0;
    std::int32_t seasonPassingTouchdown = 0;
    std::int32_t seasonReceivedTouchdown = 0;
    std::int32_t seasonRushedTouchdown = 0;
    std::int32_t seasonPassingInterceptions = 0;
    std::int32_t seasonPassingSacks = 0;
    std::int32_t seasonReceivingTargets = 0;
    std::int32_t seasonReceivingReceptions = 0;
    std::int32_t seasonReceivingYards = 0;
    std::int32_t seasonDefenseInterceptions = 0;
    std::int32_t seasonDefenseSacks = 0;
    std::int32_t seasonDefenseTkl = 0;
    std::int32_t seasonRushingAttempts = 0;
    std::int32_t seasonRushingYards = 0;
    std::int32_t seasonFgAttempts = 0;
    std::int32_t seasonFgMade = 0;
    std::int32_t seasonFgYards = 0;
    std::int32_t seasonPuntsMade = 0;
    std::int32_t seasonPuntsYards = 0;

    std::int32_t careerPassingAttempts = 0;
    std::int32_t careerPassingMade = 0;
    std::int32_t careerPassingTotalYards = 0;
    std::int32_t careerPassingTouchdown = 0;
    std::int32_t careerReceivedTouchdown = 0;
    std::int32_t careerRushedTouchdown = 0;
    std::int32_t careerPassingInterceptions = 0;
    std::int32_t careerPassingSacks = 0;
    std::int32_t careerRushingAttempts = 0;
    std::int32_t careerRushingYards = 0;
    std::int32_t careerReceivingTargets = 0;
    std::int32_t careerReceivingReceptions = 0;
    std::int32_t careerReceivingYards = 0;
    std::int32_t careerDefenseInterceptions = 0;
    std::int32_t careerDefenseInterceptionsYards = 0;
    std::int32_t careerDefenseFumbles = 0;
    std::int32_t careerDefenseSacks = 0;
    std::int32_t careerDefenseTkl = 0;
    std::int32_t careerDefenseTklAst = 0;
    std::int32_t careerFgAttempts = 0;
    std::int32_t careerFgMade = 0;
    std::int32_t careerFgYards = 0;
    std::int32_t careerPuntsMade = 0;
    std::int32_t careerPuntsYards = 0;

    std::int32_t offensiveLinePassingRating = 0;
    std::int32_t offensiveLineRunningRating = 0;
    std::int32_t defensiveLinePassingRating = 0;
    std::int32_t defensiveLineRunningRating = 0;

    // Game points since the last fold; they carry over until folded.
    std::int32_t lastGameScore = 0;
    std::int32_t SeasonGamescore = 0;
    std::string teamId;
    // Spent potential; it turns negative with age.
    std::int32_t PotentialBonus = 0;
    // Football's own cover flag, beside the base one.
    bool IsXfCoverAthlete = false;

    template <class Archive> void serialize(Archive& ar) {
        ar(cereal::base_class<SportsPlayer>(this), playerPosition, seasonPassingAttempts, seasonPassingMade,
           seasonPassingTotalYards, seasonPassingTouchdown, seasonReceivedTouchdown, seasonRushedTouchdown,
           seasonPassingInterceptions, seasonPassingSacks, seasonReceivingTargets, seasonReceivingReceptions,
           seasonReceivingYards, seasonDefenseInterceptions, seasonDefenseSacks, seasonDefenseTkl,
           seasonRushingAttempts, seasonRushingYards, seasonFgAttempts, seasonFgMade, seasonFgYards,
           seasonPuntsMade, seasonPuntsYards, careerPassingAttempts, careerPassingMade,
           careerPassingTotalYards, careerPassingTouchdown, careerReceivedTouchdown, careerRushedTouchdown,
           careerPassingInterceptions, careerPassingSacks, careerRushingAttempts, careerRushingYards,
           careerReceivingTargets, careerReceivingReceptions, careerReceivingYards,
           careerDefenseInterceptions, careerDefenseInterceptionsYards, careerDefenseFumbles,
           careerDefenseSacks, careerDefenseTkl, careerDefenseTklAst, careerFgAttempts, careerFgMade,
           careerFgYards, careerPuntsMade, careerPuntsYards, offensiveLinePassingRating,
           offensiveLineRunningRating, defensiveLinePassingRating, defensiveLineRunningRating, lastGameScore,
           SeasonGamescore, teamId, PotentialBonus, IsXfCoverAthlete);
    }

private:
    void DrawPassingCareer(double c);
    void DrawReceivingCareer(double c);
    void DrawRushingCareer(double c);
    void DrawDefensiveCareer(double c);
    void DrawKickingCareer(double c);
    void DrawPuntingCareer(double c);
    void RaiseLineRatingsTo(int floor);
    static double Ratio(int numerator, int denominator) {
        return denominator == 0 ? 0 : static_cast<double>(numerator) / denominator;
    }
    void ClearSeasonCounters();
    void DeclineWithAge();
    void AddToLineRatings(int bonus);
};

} // namespace xb
