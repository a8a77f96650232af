#pragma once
// What batters and pitchers share: the counting statistics a batter produces
// and a pitcher allows, fielding, the four training tracks and the yearly WAR
// figures with their projection. Every count is a pair: the initial value
// (pre-career totals and finished seasons) and this season's value.

#include "model/SportsPlayer.h"

#include <cereal/types/base_class.hpp>
#include <cereal/types/polymorphic.hpp>
#include <cereal/types/vector.hpp>
#include <cstdint>
#include <string>
#include <vector>

namespace xb {

class ProdigyCharacter;

class BaseballPlayer : public SportsPlayer {
public:
    static constexpr int META_VERSION = 23;
    static constexpr float GENERATE_MIN_AMPLITUDE = 0.9f;
    static constexpr float GENERATE_MAX_AMPLITUDE = 1.1f;
    static constexpr int HAND_RIGHT = 0;
    static constexpr int HAND_LEFT = 1;

    enum class TrainingType : std::int32_t { MainTraining = 0, Power = 1, SpeedOrCommand = 2, Defense = 3 };
    enum class PlayerArchetype : std::int32_t {
        None = 0,
        PowerPlayer = 1,
        ContactHitter = 2,
        Leadoff = 3,
        FiveTools = 4,
        Defender = 5,
        ControlPitcher = 6
    };
    enum class IndividualStategy : std::int32_t {
        Regular = 0,
        FocusOnPower = 1,
        FocusOnContact = 2,
        FocusOnStealing = 3
    };

    BaseballPlayer();

    // Career sums.
    double Runs() const { return static_cast<double>(initialRuns) + seasonRuns; }
    double Hits() const { return static_cast<double>(initialHits) + seasonHits; }
    double Homeruns() const { return static_cast<double>(initialHomeruns) + seasonHomeruns; }
    double Walks() const { return static_cast<double>(initialBaseOnBall) + seasonWalks; }
    double Strikeouts() const { return static_cast<double>(initialStrikeouts) + seasonStrikeouts; }

    virtual std::string GetNotableFactsAboutPlayer() const = 0;
    virtual double GetSeasonWar(double average) const = 0;
    virtual double GetSeasonQuickWar() const = 0;
    virtual double GetCareerQuickWar() const = 0;
    virtual std::string GetPositionLetter() const = 0;
    virtual PlayerArchetype GetPlayerArchetype() const = 0;
    virtual int GetRealDefenseRating() const = 0;

    // The slots of generation, training and the season change; their rules are in
    // BaseballPlayerGenerator and BaseballPlayerProgression.
    using SportsPlayer::GetNextTrainingLevelPrice;
    using SportsPlayer::TrainPlayer;
    using SportsPlayer::UpdateFromFranchisePlayer;
    void TrainPlayer() override;
    int GetNextTrainingLevelPrice() const override;
    void UpdatePlayerAfterSeason(bool fromPreSeason) override;
    void UpdateFromFranchisePlayer(int stat1, int stat2, int stat3, int stat4, int stat5) override;
    std::optional<std::string> GetPositionLabel(const IStringProvider& strings) const override;
    int CountHonours(Honour honour) const override;
    std::optional<int> GetCareerChildTrainingBonus() const override { return 0; }
    int GetDraftRating() const override;
    bool HasSkillTrees() const override { return true; }
    // The last step of generation; players read from a roster pass true.
    virtual void OnPlayerGenerated(bool /*isRealPlayer*/) {}
    virtual void SetStatsFromProdigy(const ProdigyCharacter& character);
    virtual void ResetAllCareerStatsForMyPlayer();
    virtual bool ShouldRetireBecauseOfPerformance() const;

    virtual void IncreaseHits() { ++seasonHits; }
    virtual void IncreaseHomeruns() { ++seasonHomeruns; }
    virtual void IncreaseRuns() { ++seasonRuns; }
    void IncreaseBaseOnBall() { ++seasonWalks; }

    // The hits bonus stays within -5..5.
    void AddOrRemoveHitsBonus(int bonus);
    void IncreaseInitialHitsForRookie(int bonus) { initialHits += bonus; }
    void AugmentContactGeneration(int bonus) { initialHits += bonus; }
    void IncreaseInitialHrForRookie(int bonus) { initialHomeruns += bonus; }
    void AugmentPowerGeneration(int bonus) { initialHomeruns += bonus; }
    void IncreaseInitialStrikeoutsForRookie(int bonus) { initialStrikeouts += bonus; }
    void ApplyDefenseSpecialty() { DefenseRating += 10; }

    using SportsPlayer::CanTrain;
    using SportsPlayer::GetTrainingLevel;
    int GetTrainingLevel(TrainingType type) const;
    bool CanTrain(TrainingType type) const;
    bool CanBeTrained() const;
    int GetGeneralTrainingLevel() const override;
    bool HasReceivedSixthStarTraining() const override { return TrainingPowerLevel > 5; }
    void UpgradeSixthStarTraining() override;

    // Price of a player under an international contract: his rating alone.
    int GetInternationalPrice() const;

    bool IsPlayingAtPosition(const std::string& position) const override;
    void FinishGame(bool hasTeamWon, bool wasPlaying, int gameScore) override;

    // Called once per season by the team at season end.
    void SaveSeasonWar(double averageRunsPerOut);
    // Weighted WAR of three consecutive seasons (oldest first), with a youth term.
    static double GetWeightedWarFromWars(const std::vector<double>& listYearlyWars, int age);
    double GetProjectedWar() const;
    // The WAR of the season at that age: a finished season's value for a past age,
    // a projection built from the three seasons before it for a future one.
    double GetWarForAge(int age) const;

    int hand = HAND_RIGHT;
    int initialRuns = 0;
    int seasonRuns = 0;
    int initialHits = 0;
    int seasonHits = 0;
    int initialHomeruns = 0;
    int seasonHomeruns = 0;
    int initialBaseOnBall = 0;
    int seasonWalks = 0;
    int initialStrikeouts = 0;
    int seasonStrikeouts = 0;
    int SeasonErrors = 0;
    double BonusHits = 0;
    int DefenseRating = 0;
    bool HasTrainedDefense = false;
    int PotentialBonus = 0;
    std::vector<double> ListSeasonWars;
    bool IsProdigy = false;
    int TrainingPowerLevel = 0;
    int TrainingSpeedOrCommandLevel = 0;
    int MaxHits = 0;
    int MaxRuns = 0;
    int MaxHomeruns = 0;
    IndividualStategy Strategy = IndividualStategy::Regular;

    template <class Archive> void serialize(Archive& ar) {
        ar(cereal::base_class<SportsPlayer>(this), hand, initialRuns, seasonRuns, initialHits, seasonHits,
           initialHomeruns, seasonHomeruns, initialBaseOnBall, seasonWalks, initialStrikeouts,
           seasonStrikeouts, SeasonErrors, BonusHits, DefenseRating, HasTrainedDefense, PotentialBonus,
           ListSeasonWars, IsProdigy, TrainingPowerLevel, TrainingSpeedOrCommandLevel, MaxHits, MaxRuns,
           MaxHomeruns, Strategy);
    }

    bool HasTitle(int title) const;

private:
    explicit BaseballPlayer(int defenseRating);
    double WarForAge(int age, double projected) const;
};

} // namespace xb
