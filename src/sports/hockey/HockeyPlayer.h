#pragma once
// The hockey player: one preferred position among five, the counters of the
// running season and of the seasons before it, the five base rates the match
// draws its chances from, a defence rating, a goalie's durability and one WAR
// value per finished season. Forwards (positions 0 to 2) attack, position 3
// defends and 4 keeps goal.

#include "model/SportsPlayer.h"

#include <array>
#include <cereal/types/base_class.hpp>
#include <cereal/types/vector.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace xb {

class HockeyGameStats;

class HockeyPlayer : public SportsPlayer {
public:
    static constexpr std::array<const char*, 5> POSITIONS = {"LW", "C", "RW", "D", "G"};
    static constexpr int POSITION_LEFT_WING = 0;
    static constexpr int POSITION_CENTER = 1;
    static constexpr int POSITION_RIGHT_WING = 2;
    static constexpr int POSITION_DEFENSE = 3;
    static constexpr int POSITION_GOALIE = 4;

    static constexpr int PLAYER_TYPE_NONE = -1;
    static constexpr int PLAYER_TYPE_SHARP_SHOOTER = 0;
    static constexpr int PLAYER_TYPE_ELITE_SHOOTER = 1;
    static constexpr int PLAYER_TYPE_SHOT_CREATOR = 2;
    static constexpr int PLAYER_TYPE_DEFENDING_FORWARD = 3;
    static constexpr int PLAYER_TYPE_ELITE_DEFENDER = 4;
    static constexpr int PLAYER_TYPE_PHYSICAL_DEFENDER = 5;
    static constexpr int PLAYER_TYPE_WILDCARD_DEFENDER = 6;
    static constexpr int PLAYER_TYPE_YOUNG_TALENT = 7;

    static constexpr int TITLE_PLAYER_WEEK = 1;
    static constexpr int TITLE_PLAYER_MONTH = 2;
    static constexpr int TITLE_CUP_MVP = 4;
    static constexpr int TITLE_ALL_STAR = 5;
    static constexpr int TITLE_POSITION_YEAR = 6;
    static constexpr int TITLE_GOALS_TITLE = 7;
    static constexpr int TITLE_ASSISTS_TITLE = 8;
    static constexpr int TITLE_POINTS_TITLE = 9;
    static constexpr int TITLE_DEFENDER_TITLE = 10;
    static constexpr int TITLE_ROOKIE_YEAR = 11;
    static constexpr int TITLE_MVP_CANDIDATE = 12;
    static constexpr int TITLE_GOAL_YEAR = 17;
    static constexpr int TITLE_MVP = 20;

    static constexpr float GENERATE_MAX_AMPLITUDE = 1.1f;
    static constexpr float GENERATE_MIN_AMPLITUDE = 0.9f;

    // Draws the defence rating 20..99 and the durability, then the base's identity.
    HockeyPlayer();

    // A player of that position and level with a generated career; a coeff of
    // -1 takes the level's own. The base rates are left to CalculateBaseStats.
    // Throws std::invalid_argument for a position outside 0 to 4.
    static std::shared_ptr<HockeyPlayer> GeneratePlayer(const std::string& name, int position, int level,
                                                        double coeff);
    // The rates of the statistics: goals per shot, assists, hits and blocks per game, saves.
    void CalculateBaseStats();
    // Raises the base rates until the key ratings of the position reach 60.
    void MakePlayerGood();
    // In [0.9, 1.1).
    static double GetAmplitude();
    void SetPlayerPotential(int newPotential) { setPlayerPotential(newPotential); }
    // A goalie starts rested to his durability; other players keep their energy.
    void InitGoalieEnergy();

    bool IsOffensivePlayer() const { return PreferedPosition < POSITION_DEFENSE; }
    bool IsDefensivePlayer() const { return PreferedPosition == POSITION_DEFENSE; }
    bool IsGoalie() const { return PreferedPosition == POSITION_GOALIE; }
    bool IsWingPlayer() const {
        return PreferedPosition == POSITION_LEFT_WING || PreferedPosition == POSITION_RIGHT_WING;
    }
    bool IsCenterPlayer() const { return PreferedPosition == POSITION_CENTER; }

    // Season and earlier seasons together.
    int Goals() const { return SeasonGoals + careerGoals; }
    int Assists() const { return SeasonAssists + careerAssists; }
    int Points() const { return Goals() + Assists(); }
    int SeasonPoints() const { return SeasonGoals + SeasonAssists; }
    int Shots() const { return SeasonShotsOnGoal + careerShotsOnGoal; }
    int Blocks() const { return SeasonBlocks + careerBlocks; }
    int Hits() const { return SeasonHits + careerHits; }
    int FaceoffWins() const { return SeasonFaceoffWins + careerFaceoffWins; }
    int FaceoffLosses() const { return SeasonFaceoffLosses + careerFaceoffLosses; }
    int PenaltiesTime() const { return SeasonPenaltiesTime + careerPenaltiesTime; }
    int GoalieShotsAgainst() const { return SeasonShotsAgainst + careerShotsAgainst; }
    int GoalieGoalsAgainst() const { return SeasonGoalsAgainst + careerGoalsAgainst; }
    int SavesAgainst() const { return SeasonSavesAgainst + careerSavesAgainst; }
    int Wins() const { return SeasonWins + careerWins; }
    int Losses() const { return SeasonLoses + careerLoses; }
    int Shutouts() const { return SeasonShutouts + careerShutouts; }
    int QualityStarts() const { return SeasonQualityStarts + careerQualityStarts; }
    int ReallyBadStarts() const { return SeasonReallyBadStarts + careerReallyBadStarts; }

    // Rates; each is 0 where it has nothing to divide by.
    double GetShootingPercentage() const;
    double GetSeasonShootingPercentage() const;
    double GetSavingPercentageForGoalie() const;
    double GetSeasonSavingPercentage() const;
    double GetAssistsPerGame() const;
    double GetHitsPerGame() const;
    double GetBlocksPerGame() const;
    double GetFoulsPerGame() const;
    double SeasonGoalsAgainstAverage() const;
    double GoalsAgainstAverage() const;
    double GetSeasonFaceoffWinPercentage() const;
    double GetFaceoffWinPercentage() const;

    // Ratings of the base rates.
    int GetShootingRating() const;
    int GetAssistsRating() const;
    int GetBlocksRating() const;
    // From the blocks and hits rates; the stored DefenseRating plays no part.
    int GetDefenseRating() const;
    int GetDefenseDraftRating() const;
    int GetGoalieSavesRating() const;
    int GetGoalieDurabilityRating() const;
    int GetPlayerArchetype() const;
    bool CanBeTrained() const { return !IsLegendary() && TrainingBonus < 5; }

    int GetPlayerPrice() const override;
    bool IsReadyForRetirement() const override { return Age > 32; }
    bool IsMvp() const override;
    // 60..99.
    int GetPlayerRating() const override;
    void EvolvePlayerIfNeeded() override;
    void CheckForTitles() override {}
    // By the position's name ("LW" to "G") or by its index as the clubs' needs name it ("0" to "4").
    bool IsPlayingAtPosition(const std::string& position) const override;
    using SportsPlayer::FinishGame;
    // The hockey game folds its records through the other overload.
    void FinishGame(bool /*hasTeamWon*/, bool /*wasPlaying*/, int /*gameScore*/) override {}
    bool IsHot() const override { return false; }
    bool IsCold() const override { return false; }
    bool HasReceivedSixthStarTraining() const override { return TrainingBonus > 5; }
    int GetGeneralTrainingLevel() const override;
    void UpdatePlayerAfterSeason(bool fromPreSeason) override;
    void BecomesAllStar() override;
    using SportsPlayer::GetNextTrainingLevelPrice;
    int GetNextTrainingLevelPrice() const override;
    // Forwards to the batting scout and defencemen to the pitching scout, neither grading them;
    // goalies to nobody.
    DraftScouting GetDraftScouting(bool) const override;
    virtual bool ShouldRetireBecauseOfPerformance() const { return GetPlayerPrice() < 2; }

    // Folds one game into the season; `gameStats` is the player's record of
    // it, none when he did not play.
    void FinishGame(bool hasTeamWon, bool wasPlaying, const HockeyGameStats* gameStats);

    // Point shares of the running season.
    double GetSeasonGoalsCreated() const;
    double GetSeasonOps() const;
    double GetSeasonDps() const;
    double GetSeasonGps() const;
    double GetSeasonPs() const;
    // Career point shares per 82 games; 0 without played games.
    double GetGoalsCreated() const;
    double GetOps() const;
    double GetDps() const;
    double GetGps() const;
    double GetPs() const;

    double GetSeasonWar(int seasonGames) const;
    void SaveSeasonWar();
    // 0 with fewer than three values.
    static double GetWeightedWarFromWars(const std::vector<double>& listYearlyWars, int age);
    double GetProjectedWar() const;
    // The season's value at a past age, the projection at a coming one.
    double GetWarForAge(int age) const;

    // The position's share of a value and its rounding, halves to even.
    static int GetPriceForValue(double value, int position);
    void TrainDefense(bool forceTraining);
    int GetDefenseTrainingPrice() const;

    std::int32_t SeasonGoals = 0;
    std::int32_t SeasonAssists = 0;
    std::int32_t SeasonPenaltiesTime = 0;
    std::int32_t SeasonEvenStrengthGoals = 0;
    std::int32_t SeasonPowerPlayGoals = 0;
    std::int32_t SeasonShortHandedGoals = 0;
    std::int32_t SeasonGameWinningGoals = 0;
    std::int32_t SeasonEvenStrengthAssists = 0;
    std::int32_t SeasonPowerPlayAssists = 0;
    std::int32_t SeasonShortHandedAssists = 0;
    std::int32_t SeasonShotsOnGoal = 0;
    std::int32_t SeasonBlocks = 0;
    std::int32_t SeasonHits = 0;
    std::int32_t SeasonFaceoffWins = 0;
    std::int32_t SeasonFaceoffLosses = 0;
    std::int32_t SeasonHatTricks = 0;
    std::int32_t SeasonGoalsMadeOnIce = 0;
    std::int32_t SeasonGoalsAgainstOnIce = 0;
    bool HasTrainedDefense = false;
    // Grows as the potential is used up and falls with age; it counts with the
    // training bonuses in every duel test.
    std::int32_t PotentialBonus = 0;
    // Trained and aged, never read by the match.
    std::int32_t DefenseRating = 0;
    std::vector<double> ListSeasonWars;
    std::int32_t careerGoals = 0;
    std::int32_t careerAssists = 0;
    std::int32_t careerPoints = 0;
    std::int32_t careerPenaltiesTime = 0;
    std::int32_t careerEvenStrengthGoals = 0;
    std::int32_t careerPowerPlayGoals = 0;
    std::int32_t careerShortHandedGoals = 0;
    std::int32_t careerGameWinningGoals = 0;
    std::int32_t careerEvenStrengthAssists = 0;
    std::int32_t careerPowerPlayAssists = 0;
    std::int32_t careerShortHandedAssists = 0;
    std::int32_t careerShotsOnGoal = 0;
    std::int32_t careerBlocks = 0;
    std::int32_t careerHits = 0;
    std::int32_t careerFaceoffWins = 0;
    std::int32_t careerFaceoffLosses = 0;
    std::int32_t careerHatTricks = 0;
    std::int32_t careerGoalsMadeOnIce = 0;
    std::int32_t careerGoalsAgainstOnIce = 0;
    std::int32_t SeasonGoalsAgainst = 0;
    std::int32_t SeasonShotsAgainst = 0;
    std::int32_t SeasonSavesAgainst = 0;
    std::int32_t SeasonWins = 0;
    std::int32_t SeasonLoses = 0;
    std::int32_t SeasonShutouts = 0;
    std::int32_t SeasonQualityStarts = 0;
    std::int32_t SeasonReallyBadStarts = 0;
    std::int32_t careerGoalsAgainst = 0;
    std::int32_t careerShotsAgainst = 0;
    std::int32_t careerSavesAgainst = 0;
    std::int32_t careerWins = 0;
    std::int32_t careerLoses = 0;
    std::int32_t careerShutouts = 0;
    std::int32_t careerQualityStarts = 0;
    std::int32_t careerReallyBadStarts = 0;
    // 0..100; a goalie's energy is reset to it.
    std::int32_t goalieDurability = 0;
    double BaseFieldGoalPercentage = 0;
    double BaseAssistsPerGame = 0;
    double BaseHitsPerGame = 0;
    double BaseBlocksPerGame = 0;
    double BaseGoalieSavesPercentage = 0;
    std::int32_t MaxGoals = 0;
    std::int32_t MaxAssists = 0;
    std::int32_t MaxBlocks = 0;
    std::int32_t MaxSaves = 0;
    // The best game score of the running season.
    std::int32_t LastGameScore = 0;
    // The player's index in his team's roster.
    std::int32_t Order = 0;
    std::int32_t PreferedPosition = POSITION_LEFT_WING;

    template <class Archive> void serialize(Archive& ar) {
        ar(cereal::base_class<SportsPlayer>(this), SeasonGoals, SeasonAssists, SeasonPenaltiesTime,
           SeasonEvenStrengthGoals, SeasonPowerPlayGoals, SeasonShortHandedGoals, SeasonGameWinningGoals,
           SeasonEvenStrengthAssists, SeasonPowerPlayAssists, SeasonShortHandedAssists, SeasonShotsOnGoal,
           SeasonBlocks, SeasonHits, SeasonFaceoffWins, SeasonFaceoffLosses, SeasonHatTricks,
           SeasonGoalsMadeOnIce, SeasonGoalsAgainstOnIce, HasTrainedDefense, PotentialBonus, DefenseRating,
           ListSeasonWars, careerGoals, careerAssists, careerPoints, careerPenaltiesTime,
           careerEvenStrengthGoals, careerPowerPlayGoals, careerShortHandedGoals, careerGameWinningGoals,
           careerEvenStrengthAssists, careerPowerPlayAssists, careerShortHandedAssists, careerShotsOnGoal,
           careerBlocks, careerHits, careerFaceoffWins, careerFaceoffLosses, careerHatTricks,
           careerGoalsMadeOnIce, careerGoalsAgainstOnIce, SeasonGoalsAgainst, SeasonShotsAgainst,
           SeasonSavesAgainst, SeasonWins, SeasonLoses, SeasonShutouts, SeasonQualityStarts,
           SeasonReallyBadStarts, careerGoalsAgainst, careerShotsAgainst, careerSavesAgainst, careerWins,
           careerLoses, careerShutouts, careerQualityStarts, careerReallyBadStarts, goalieDurability,
           BaseFieldGoalPercentage, BaseAssistsPerGame, BaseHitsPerGame, BaseBlocksPerGame,
           BaseGoalieSavesPercentage, MaxGoals, MaxAssists, MaxBlocks, MaxSaves, LastGameScore, Order,
           PreferedPosition);
    }
};

} // namespace xb
