#pragma once
// The basketball player. His per-game "base" values drive the game and his
// ratings; the season counts fill as he plays and fold into the career counts
// at season end, which never include the season in progress. A made field goal
// is a two-pointer; three-pointers are counted on their own.

#include "model/RandomExtension.h"
#include "model/SportsPlayer.h"

#include <algorithm>
#include <cereal/types/base_class.hpp>
#include <cstdint>
#include <memory>
#include <string>

namespace xb {

class BasketballPlayer : public SportsPlayer {
public:
    // The order is part of the rules: rebounds grow with the code, three-point
    // volume and assists shrink with it.
    static constexpr int POSITION_PG = 0;
    static constexpr int POSITION_SG = 1;
    static constexpr int POSITION_SF = 2;
    static constexpr int POSITION_PF = 3;
    static constexpr int POSITION_CENTER = 4;
    static constexpr int POINT_GUARD = POSITION_PG;
    static constexpr int CENTER = POSITION_CENTER;

    static constexpr int TITLE_PLAYER_WEEK = 1;
    static constexpr int TITLE_PLAYER_MONTH = 2;
    static constexpr int TITLE_CUP_MVP = 5;
    static constexpr int TITLE_ALL_STAR = 6;
    static constexpr int TITLE_POSITION_YEAR = 7;
    static constexpr int TITLE_SCORING_TITLE = 8;
    static constexpr int TITLE_REBOUNDS_TITLE = 9;
    static constexpr int TITLE_ROOKIE_YEAR = 10;
    static constexpr int TITLE_DEFENDER_YEAR = 11;
    static constexpr int TITLE_MVP_CANDIDATE = 12;
    static constexpr int TITLE_AST_TITLE = 13;
    static constexpr int TITLE_MVP = 15;

    // The league's reference rates and per-game values a generated player varies around.
    static constexpr float LEAGUE_TWO_POINTS = 0.465f;
    static constexpr float LEAGUE_THREE_POINTS = 0.355f;
    static constexpr float LEAGUE_ASSISTS_PER_GAME = 12.0f / 7.0f;
    static constexpr float LEAGUE_REBOUNDS_PER_GAME = 3.125f;
    static constexpr float LEAGUE_STEALS_PER_GAME = 0.6f;
    static constexpr float LEAGUE_BLOCKS_PER_GAME = 0.3f;
    static constexpr float LEAGUE_TURNOVERS_PER_GAME = 1.1f;
    static constexpr float LEAGUE_FOULS_PER_GAME = 3.0f;
    static constexpr float LEAGUE_FREE_THROW_PER_GAME = 2.0f;
    static constexpr float LEAGUE_FREE_THROW_PERCENTAGE = 0.755f;
    static constexpr float GENERATE_MIN_AMPLITUDE = 0.9f;
    static constexpr float GENERATE_MAX_AMPLITUDE = 1.1f;

    // Shooting is kept in the inherited TrainingBonus.
    enum class TrainingType : std::int32_t { Shooting = 0, Rebounds = 1, Assists = 2, Defense = 3 };

    // Draws DefenseRating in 10..60.
    BasketballPlayer();

    // A player of the level at the position with a drawn career behind him; a
    // coefficient below 0.1 takes the level's own.
    static std::shared_ptr<BasketballPlayer> GeneratePlayer(const std::string& name, int position, int level,
                                                            double initialCoeff);
    // A factor drawn in 0.9..1.1.
    static double GetGenVariation();

    // The base values again from the counts, with the defense bonus.
    void CalculateBaseStats();
    // Gives DefenseRating the steal and block bonus, at most 99. The bonus
    // replaces the one an earlier call gave, so calling twice changes nothing.
    void InitDefenseRating();

    int GetSeasonPointsMade() const {
        return 3 * Season3FieldGoalsMade + 2 * SeasonFieldGoalsMade + SeasonFreeThrowsMade;
    }
    int GetCareerPointsMade() const {
        return 3 * Career3FieldGoalsMade + 2 * CareerFieldGoalsMade + careerFreeThrowsMade;
    }
    int GetSeasonRebounds() const { return SeasonOffensiveRebounds + SeasonDefensiveRebounds; }
    int GetCareerRebounds() const { return careerOffensiveRebounds + careerDefensiveRebounds; }

    // Season values per game or per attempt, career values over season and
    // career counts by PlayedGames; each gives 0 without games or attempts.
    double GetSeasonPtsPerGame() const { return PerSeasonGame(GetSeasonPointsMade()); }
    double GetCareerPtsPerGame() const {
        return PerPlayedGame(GetSeasonPointsMade() + GetCareerPointsMade());
    }
    double GetSeasonFieldGoalPercentage() const {
        return Ratio(SeasonFieldGoalsMade, SeasonFieldGoalsAttempts);
    }
    double Get3SeasonFieldGoalPercentage() const {
        return Ratio(Season3FieldGoalsMade, Season3FieldGoalsAttempts);
    }
    double GetSeasonFreeThrowPercentage() const {
        return Ratio(SeasonFreeThrowsMade, SeasonFreeThrowsAttempts);
    }
    double GetCareerFieldGoalPercentage() const {
        return Ratio(CareerFieldGoalsMade + SeasonFieldGoalsMade,
                     CareerFieldGoalsAttempts + SeasonFieldGoalsAttempts);
    }
    double GetCareer3FieldGoalPercentage() const {
        return Ratio(Career3FieldGoalsMade + Season3FieldGoalsMade,
                     Career3FieldGoalsAttempts + Season3FieldGoalsAttempts);
    }
    double GetFreeThrowPercentage() const {
        return Ratio(careerFreeThrowsMade + SeasonFreeThrowsMade,
                     careerFreeThrowsAttempts + SeasonFreeThrowsAttempts);
    }
    double GetSeasonReboundsPerGame() const { return PerSeasonGame(GetSeasonRebounds()); }
    double GetSeasonOffensiveReboundsPerGame() const { return PerSeasonGame(SeasonOffensiveRebounds); }
    double GetSeasonDefensiveReboundsPerGame() const { return PerSeasonGame(SeasonDefensiveRebounds); }
    double GetSeasonAssistsPerGame() const { return PerSeasonGame(SeasonAssists); }
    double GetSeasonStealsPerGame() const { return PerSeasonGame(SeasonSteals); }
    double GetSeasonBlocksPerGame() const { return PerSeasonGame(SeasonBlocks); }
    double GetCareerReboundsPerGame() const {
        return PerPlayedGame(GetSeasonRebounds() + GetCareerRebounds());
    }
    double GetCareerOffensiveReboundsPerGame() const {
        return PerPlayedGame(SeasonOffensiveRebounds + careerOffensiveRebounds);
    }
    double GetCareerDefensiveReboundsPerGame() const {
        return PerPlayedGame(SeasonDefensiveRebounds + careerDefensiveRebounds);
    }
    double GetAssistsPerGame() const { return PerPlayedGame(SeasonAssists + careerAssists); }
    double GetStealsPerGame() const { return PerPlayedGame(SeasonSteals + careerSteals); }
    double GetBlocksPerGame() const { return PerPlayedGame(SeasonBlocks + careerBlocks); }
    // (field goals + 1.5 x three-pointers made) / all their attempts.
    double GetSeasonEffectiveFieldGoalPercentage() const {
        return EffectiveRatio(SeasonFieldGoalsMade, Season3FieldGoalsMade,
                              SeasonFieldGoalsAttempts + Season3FieldGoalsAttempts);
    }
    double GetCareerEffectiveFieldGoalPercentage() const {
        return EffectiveRatio(SeasonFieldGoalsMade + CareerFieldGoalsMade,
                              Season3FieldGoalsMade + Career3FieldGoalsMade,
                              SeasonFieldGoalsAttempts + CareerFieldGoalsAttempts +
                                  Season3FieldGoalsAttempts + Career3FieldGoalsAttempts);
    }
    // Per game, what the player gave minus what he missed and lost.
    double GetSeasonEfficiency() const;
    // The same over the career counts by InitialGames.
    double GetCareerEfficiency() const;
    // The award votes' figure: rebounds count half; summed in single precision.
    double GetMvpEfficiency() const;

    // 60..99.
    int GetPlayerRating() const override;
    // "?" for a rookie.
    std::string GetFormattedRating() const;
    int GetPlayerPrice() const override;
    double contractFormatted() const { return ContractFormatted(); }
    double GetCoeffByLevel() const override;

    bool IsMvp() const override;
    bool IsHot() const override { return false; }
    bool IsCold() const override { return false; }
    void CheckForTitles() override {}
    // The game's four-argument form counts the game.
    void FinishGame(bool /*hasTeamWon*/, bool /*wasPlaying*/, int /*gameScore*/) override {}
    // Morale, energy, injury rest and the games counted after a league game.
    void FinishGame(bool hasTeamWon, bool wasPlaying, int gameScore, bool isStarter);

    // What a game starts him with: his level's cap or his rested share of
    // it, plus a bonus once his career has scored.
    int GetFullGameEnergy() const;
    // What the bench lets him recover to.
    int GetBenchGameEnergyCap() const { return PlayerLevel * 20 + 20; }
    void ResetGameEnergy() { GameEnergy = GetFullGameEnergy(); }
    // Spends the energy on 49 rolls in 100; inline, as every clock step calls it for the floor.
    // Chosen without a branch: no predictor learns a coin toss. The engine is
    // the thread's, fetched once by the caller for the whole floor.
    void UseGameEnergy(int energy, MersenneTwister64& engine) { UseGameEnergy(energy, engine()); }
    // The same with the engine's word drawn before, as a clock step draws the whole floor's at once.
    void UseGameEnergy(int energy, std::uint64_t draw) {
        // A multiply, not a select: the compiler turns the select into a jump. He spends the energy,
        // or all he has left when that is less.
        const int spends = draw < SPEND_DRAWS_BELOW;
        GameEnergy -= spends * std::min(GameEnergy, energy);
    }
    // Half time gives back at least half of a full game's energy.
    void ResetHalfGameEnergy();
    void RegenGameEnergy(int bonus) { RegenGameEnergy(bonus, GetBenchGameEnergyCap()); }
    // The same with his cap worked out before, as a game keeps it beside its bench.
    void RegenGameEnergy(int bonus, int cap) { GameEnergy = std::min(GameEnergy + bonus, cap); }
    bool IsPlayingAtPosition(const std::string& position) const override;
    bool IsReadyForRetirement() const override { return Age > RETIREMENT_AGE; }
    // Basketball has no sixth star.
    bool HasReceivedSixthStarTraining() const override { return false; }
    void ResetLastGamescore() { LastGameScore = 0; }

    void AddTitle(int title) override;
    void BecomesAllStar() override;
    void EvolvePlayerIfNeeded() override;
    void UpdatePlayerAfterSeason(bool fromPreSeason) override;
    virtual bool ShouldRetireBecauseOfPerformance() const { return GetPlayerPrice() < 2; }

    using SportsPlayer::CanTrain;
    using SportsPlayer::GetNextTrainingLevelPrice;
    using SportsPlayer::GetTrainingLevel;
    using SportsPlayer::TrainPlayer;
    int GetTrainingLevel(TrainingType type) const;
    bool CanTrain(TrainingType type) const;
    // No check of the level: the caller asks CanTrain first.
    void TrainPlayer(TrainingType type);
    int GetNextTrainingLevelPrice(TrainingType type) const {
        return SportsPlayer::GetNextTrainingLevelPrice(GetTrainingLevel(type));
    }
    // The four tracks' mean, in whole levels.
    int GetGeneralTrainingLevel() const override;
    // The shooting track's price.
    int GetNextTrainingLevelPrice() const override;
    // Without `force` only once a career; each effective call adds 10.
    void TrainDefense(bool force);
    int GetDefenseTrainingPrice() const;

    std::int32_t Position = POSITION_PG;
    std::int32_t SeasonStartedGames = 0;
    double BasePointsPerGame = 0;
    double BaseFieldGoalPercentage = 0;
    double Base3FieldGoalPercentage = 0;
    double BaseFreeThrowsPercentage = 0;
    double BaseOffenseReboundsPerGame = 0;
    double BaseDefenseReboundsPerGame = 0;
    double BaseAssistsPerGame = 0;
    double BaseFoulsPerGame = 0;
    double BaseStealsPerGame = 0;
    double BaseBlocksPerGame = 0;
    // Kept in the record; no rule reads them.
    double BaseDefensePerGame = 0;
    double Base3DefensePerGame = 0;
    double BaseTurnoversPerGame = 0;
    std::int32_t SeasonFieldGoalsAttempts = 0;
    std::int32_t SeasonFieldGoalsMade = 0;
    std::int32_t Season3FieldGoalsAttempts = 0;
    std::int32_t Season3FieldGoalsMade = 0;
    std::int32_t SeasonOffensiveRebounds = 0;
    std::int32_t SeasonDefensiveRebounds = 0;
    std::int32_t SeasonSteals = 0;
    std::int32_t SeasonTurnovers = 0;
    std::int32_t SeasonFreeThrowsAttempts = 0;
    std::int32_t SeasonFreeThrowsMade = 0;
    std::int32_t SeasonAssists = 0;
    std::int32_t SeasonBlocks = 0;
    std::int32_t CareerFieldGoalsAttempts = 0;
    std::int32_t CareerFieldGoalsMade = 0;
    std::int32_t Career3FieldGoalsAttempts = 0;
    std::int32_t Career3FieldGoalsMade = 0;
    std::int32_t careerOffensiveRebounds = 0;
    std::int32_t careerDefensiveRebounds = 0;
    std::int32_t careerSteals = 0;
    std::int32_t careerTurnovers = 0;
    std::int32_t careerFreeThrowsAttempts = 0;
    std::int32_t careerFreeThrowsMade = 0;
    std::int32_t careerAssists = 0;
    std::int32_t careerBlocks = 0;
    std::int32_t DefenseRating = 0;
    // The best game score since the last reset.
    std::int32_t LastGameScore = 0;
    std::int32_t GameEnergy = 0;
    // Potential turned into a lasting bonus, a point a season.
    std::int32_t PotentialBonus = 0;
    bool HasTrainedDefense = false;
    std::int32_t TrainingReboundsLevel = 0;
    std::int32_t TrainingAssistsLevel = 0;
    std::int32_t TrainingDefenseLevel = 0;

    template <class Archive> void serialize(Archive& ar) {
        ar(cereal::base_class<SportsPlayer>(this), Position, SeasonStartedGames, BasePointsPerGame,
           BaseFieldGoalPercentage, Base3FieldGoalPercentage, BaseFreeThrowsPercentage,
           BaseOffenseReboundsPerGame, BaseDefenseReboundsPerGame, BaseAssistsPerGame, BaseFoulsPerGame,
           BaseStealsPerGame, BaseBlocksPerGame, BaseDefensePerGame, Base3DefensePerGame,
           BaseTurnoversPerGame, SeasonFieldGoalsAttempts, SeasonFieldGoalsMade, Season3FieldGoalsAttempts,
           Season3FieldGoalsMade, SeasonOffensiveRebounds, SeasonDefensiveRebounds, SeasonSteals,
           SeasonTurnovers, SeasonFreeThrowsAttempts, SeasonFreeThrowsMade, SeasonAssists, SeasonBlocks,
           CareerFieldGoalsAttempts, CareerFieldGoalsMade, Career3FieldGoalsAttempts, Career3FieldGoalsMade,
           careerOffensiveRebounds, careerDefensiveRebounds, careerSteals, careerTurnovers,
           careerFreeThrowsAttempts, careerFreeThrowsMade, careerAssists, careerBlocks, DefenseRating,
           LastGameScore, GameEnergy, PotentialBonus, HasTrainedDefense, TrainingReboundsLevel,
           TrainingAssistsLevel, TrainingDefenseLevel);
    }

private:
    static constexpr int RETIREMENT_AGE = 32;
    static constexpr int USE_GAME_ENERGY_CHANCE = 49;
    // RandomExtension::RollD100 maps a draw x onto 1 + x * 100 / 2^64, so a roll of at most the
    // chance is exactly a draw below chance * 2^64 / 100, rounded up: one compare, no multiply.
    static constexpr std::uint64_t SPEND_DRAWS_BELOW = static_cast<std::uint64_t>(
        ((static_cast<unsigned __int128>(USE_GAME_ENERGY_CHANCE) << 64) + 99) / 100);

    static double Ratio(double numerator, double denominator) {
        return denominator == 0 ? 0 : numerator / denominator;
    }
    static double EffectiveRatio(int made, int threesMade, int attempts) {
        return Ratio(made + 1.5 * threesMade, attempts);
    }
    double PerSeasonGame(int count) const { return Ratio(count, SeasonGames); }
    double PerPlayedGame(int count) const { return Ratio(count, PlayedGames()); }
    int StealAndBlockBonus() const;
    void DrawCareer(double c, double fieldGoalVolume);
    void FoldSeasonIntoCareer();

    // What the last InitDefenseRating on this object added to DefenseRating; a
    // loaded or copied player starts from none.
    int appliedDefenseBonus_ = 0;
};

} // namespace xb
