#pragma once
// The soccer player: five raw ratings (shooting, passing, technicity, defence,
// goalkeeping) on a 1..99 scale, a natural line and a preferred wing, the slot
// he holds in his club's lineup, badges, an individual instruction, the counts
// of the running season apart from those of the seasons before it, and the
// potentials he regains rating points from as he grows.

#include "model/SportsPlayer.h"

#include <array>
#include <cereal/types/base_class.hpp>
#include <cereal/types/vector.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace xb {

class SoccerBadges;
class SoccerGameStats;

class SoccerPlayer : public SportsPlayer {
public:
    // A player's line and, in a match, the ball's zone; no player has
    // ReadyToShoot, the zone in front of the other goal.
    enum class PositionType : std::int32_t { Goalkeeper = 0, Defense = 1, Middle = 2, Attack = 3, ReadyToShoot = 4 };
    // The four lines a squad fills, from the goal out.
    static constexpr std::array<PositionType, 4> Lines = {PositionType::Goalkeeper, PositionType::Defense,
                                                          PositionType::Middle, PositionType::Attack};
    enum class PreferredWingType : std::int32_t { Left = 0, Center = 1, Right = 2 };
    // None: not on the pitch.
    enum class WingPosition : std::int32_t {
        Left = 0,
        CenterLeft = 1,
        PureCenter = 2,
        CenterRight = 3,
        Right = 4,
        None = 5
    };
    enum class PotentialLearningSpeed : std::int32_t { Slow = 0, Medium = 1, Fast = 2 };
    enum class BadgeType : std::int32_t {
        LONG_RANGE_SHOOT = 0,
        LONG_RANGE_STOP = 1,
        AGGRESSIVE_DEFENDER = 2,
        ROULETTE_MAN = 3,
        OFFENSIVE_MID = 4,
        LONG_PASSER = 5,
        CLUTCH_SHOOTER = 6,
        FREE_KICK_SPECIALIST = 7
    };
    enum class IndividualStrategy : std::int32_t {
        NONE = 0,
        DEFENSE_PLAY_SAFE = 1,
        DEFENSE_PLAY_AGGRESSIVE = 2,
        MIDDLE_MOVE_OFFENSE = 3,
        MIDDLE_DEFENSE = 4,
        OFFENSE_PASS = 5,
        OFFENSE_SHOT = 6
    };
    enum class TrainingType : std::int32_t { Shooting = 0, Passing = 1, Technicity = 2, Defense = 3 };

    static constexpr int TITLE_PLAYER_WEEK = 2;
    static constexpr int TITLE_PLAYER_MONTH = 4;
    static constexpr int TITLE_GOAL_YEAR = 6;
    static constexpr int TITLE_ROOKIE_YEAR = 8;
    static constexpr int TITLE_ALL_STAR = 10;
    static constexpr int TITLE_CUP_MVP = 12;
    static constexpr int TITLE_POSITION_YEAR = 14;
    static constexpr int TITLE_SCORING_TITLE = 15;
    static constexpr int TITLE_BEST_DEFENDER = 16;
    static constexpr int TITLE_MVP = 20;

    static constexpr int MIN_RATING = 1;
    static constexpr int MAX_RATING = 99;
    static constexpr int MAX_TRAINING_LEVEL = 5;
    static constexpr int MAX_SHOOTING_TRAINING_LEVEL = 10;
    static constexpr int SEASON_GAMES = 40;

    SoccerPlayer() = default;

    // A new player of that line and level; a coefficient below 0.1 takes the
    // level's own. He comes from a continent of the scouting tuning and, with
    // a catalogue, may get one badge of his line.
    static std::shared_ptr<SoccerPlayer> GeneratePlayer(const std::string& name, PositionType position, int level,
                                                        double initialCoeff, const SoccerBadges* badges);
    // One raw rating in 0..90 from a Gaussian draw; ratings above 80 are rare.
    static int GenerateRatingFromCoeff(double coeff);
    static const char* PositionName(PositionType position);

    // 0 without injury, else the larger of 10 and twice the days out.
    int GetInjuryMalus() const;
    // Raw rating plus training, less the injury malus when asked, within 1..99.
    int GetShootingRating(bool shouldIncludeInjuryMalus) const;
    int GetPassingRating(bool shouldIncludeInjuryMalus) const;
    int GetTechnicityRating(bool shouldIncludeInjuryMalus) const;
    int GetDefenseRating(bool shouldIncludeInjuryMalus) const;
    int GetGoalKeepingRating(bool shouldIncludeInjuryMalus) const;

    bool IsGoalie() const { return Position == PositionType::Goalkeeper; }
    bool HasBadge(BadgeType badge) const;
    bool PlaysOnWing(PreferredWingType wingType) const;
    bool IsPlaying() const { return CurrentLineupWing != WingPosition::None; }
    std::vector<IndividualStrategy> GetApplicableStrategies() const;
    // Every rating capped at 30 and the level set to 1.
    void ForcePlayerToBeBad();
    // A packaged player without technicity gets one drawn.
    void OnPlayerGenerated();

    std::string ToString() const override;
    int GetPlayerPrice() const override;
    bool IsReadyForRetirement() const override { return Age > 34; }
    bool IsMvp() const override { return HoldsTitle(TITLE_MVP); }
    // Weighted by the natural line, truncated; a rating above 80 where the
    // line asks for it rates at least 85.
    int GetPlayerRating() const override;
    void EvolvePlayerIfNeeded() override;
    void CheckForTitles() override {}
    // "Goalkeeper", "Defense", "Middle" or "Attack".
    bool IsPlayingAtPosition(const std::string& position) const override;
    using SportsPlayer::FinishGame;
    // The soccer match folds its records through the four-argument form.
    void FinishGame(bool /*hasTeamWon*/, bool /*wasPlaying*/, int /*gameScore*/) override {}
    bool IsHot() const override { return false; }
    bool IsCold() const override { return false; }
    bool HasReceivedSixthStarTraining() const override { return TrainingBonus > MAX_TRAINING_LEVEL; }
    int GetGeneralTrainingLevel() const override;
    void UpdatePlayerAfterSeason(bool fromPreSeason) override;
    void BecomesAllStar() override;
    int GetYearsWantedForContract() const override;
    using SportsPlayer::GetNextTrainingLevelPrice;
    int GetNextTrainingLevelPrice(int currentLevel) const override;
    void GeneratePotential() override;
    void GetAnInjury(bool isHardcoreInjury, int days) override;
    void UpdateFromFranchisePlayer(int stat1, int stat2, int stat3, int stat4, int stat5) override;
    int GetDraftRating() const override;
    // A goalkeeper is graded on his goalkeeping where a field player is on his finishing.
    std::optional<ScoutedRatings> GetScoutedRatings() const override;

    // Folds one game into the season; every player of both clubs gets it,
    // those who did not take part with an empty record.
    void FinishGame(bool hasTeamWon, bool isTie, bool isCleanSheet, const SoccerGameStats& gameStats);
    int GetSeasonGameScore() const;
    // Stat minus 3..5, within 1..99.
    static int ApplyAgingMalus(int stat);
    bool HasPotentialToTrain() const;
    // One point of each remaining potential into its rating.
    void ApplyPotentialTraining();
    // Without the goalkeeping potential.
    int GetPlayerRatingWithPotential() const;

    int GetTrainingLevel(TrainingType type) const;
    bool CanBeTrained(TrainingType type) const { return GetTrainingLevel(type) < MAX_TRAINING_LEVEL; }
    bool CanBeTrainedInGeneral() const { return GetGeneralTrainingLevel() < MAX_TRAINING_LEVEL; }
    using SportsPlayer::TrainPlayer;
    void TrainPlayer(TrainingType type);
    int GetNextTrainingLevelPrice(TrainingType type) const;
    void LevelUpFavoritePlayer(int level);
    void ResetAllCareerStatsForMyPlayer() {}

    // In the league's money unit, to the nearest half and at least 0.5.
    double GetTransferPrice() const;
    bool ShouldRetireBecauseOfPerformance() const { return GetPlayerRating() < 25; }

    double GetSeasonWar(int games) const;
    void SaveSeasonWar();
    static double GetWeightedWarFromWars(const std::vector<double>& listYearlyWars, int age);
    double GetProjectedWar() const;
    // A recorded season at a past age, the projection at a coming one.
    double GetWarForAge(int age) const;
    double GetBestPlayerWorldScore() const;

    // Season and earlier seasons together.
    int Goals() const { return SeasonGoals + CareerGoals; }
    int Shots() const { return SeasonShots + CareerShots; }
    int Assists() const { return SeasonAssists + CareerAssists; }
    int YellowCards() const { return SeasonYellowCards + CareerYellowCards; }
    int RedCards() const { return SeasonRedCards + CareerRedCards; }
    int Fouls() const { return SeasonFouls + CareerFouls; }
    int Stops() const { return SeasonStops + CareerStops; }
    int GoalieWins() const { return GoalieSeasonWins + GoalieCareerWins; }
    int GoalieDraws() const { return GoalieSeasonDraws + GoalieCareerDraws; }
    int GoalieLoses() const { return GoalieSeasonLoses + GoalieCareerLoses; }
    int GoalieCleanSheets() const { return GoalieSeasonCleanSheets + GoalieCareerCleanSheets; }
    // Rates; each is 0 where it has nothing to divide by.
    double GetSeasonPassingCompletion() const;
    double GetCareerPassingCompletion() const;
    double GetSeasonShootingPercentage() const;
    double GetCareerShootingPercentage() const;
    double GetSeasonXg() const { return SeasonXg; }
    double GetxG() const { return SeasonXg + CareerXg; }
    double GetSeasonInterceptionsPerGame() const;
    double GetAverageGameRating() const;
    int GetGoalieSeasonShotsOnTarget() const { return SeasonGoals + SeasonStops; }
    int GetGoalieShotsOnTarget() const { return Goals() + Stops(); }
    double GetSeasonSavePercentage() const;
    double GetSavePercentage() const;
    double GetSeasonCleanSheetPercentage() const;
    double GetCleanSheetPercentage() const;

    std::int32_t LegendaryTiers = 0;
    PositionType Position = PositionType::Goalkeeper;
    PreferredWingType PreferredWing = PreferredWingType::Left;
    PositionType CurrentLineupPosition = PositionType::Goalkeeper;
    WingPosition CurrentLineupWing = WingPosition::None;
    std::int32_t ShootingRating = 0;
    std::int32_t PassingRating = 0;
    std::int32_t TechnicityRating = 0;
    std::int32_t DefenseRating = 0;
    std::int32_t GoalkeeperRating = 0;
    // For a goalkeeper, the goals he let in.
    std::int32_t SeasonGoals = 0;
    std::int32_t SeasonShots = 0;
    std::int32_t SeasonShotsOnTarget = 0;
    std::int32_t SeasonAssists = 0;
    std::int32_t SeasonPassesAttempts = 0;
    std::int32_t SeasonPassesMade = 0;
    std::int32_t SeasonPenaltyKicksMade = 0;
    std::int32_t SeasonPenaltyKicksAttempts = 0;
    std::int32_t SeasonFouls = 0;
    std::int32_t SeasonYellowCards = 0;
    std::int32_t SeasonRedCards = 0;
    std::int32_t SeasonStops = 0;
    double SeasonXg = 0;
    std::int32_t SeasonInterceptions = 0;
    std::int32_t GoalieSeasonWins = 0;
    std::int32_t GoalieSeasonDraws = 0;
    std::int32_t GoalieSeasonLoses = 0;
    std::int32_t GoalieSeasonCleanSheets = 0;
    std::int32_t CareerStartedGames = 0;
    std::int32_t CareerGoals = 0;
    std::int32_t CareerShots = 0;
    std::int32_t CareerShotsOnTarget = 0;
    std::int32_t CareerAssists = 0;
    std::int32_t CareerPassesAttempts = 0;
    std::int32_t CareerPassesMade = 0;
    std::int32_t CareerPenaltyKicksMade = 0;
    std::int32_t CareerPenaltyKicksAttempts = 0;
    std::int32_t CareerFouls = 0;
    std::int32_t CareerYellowCards = 0;
    std::int32_t CareerRedCards = 0;
    std::int32_t CareerStops = 0;
    double CareerXg = 0;
    std::int32_t GoalieCareerWins = 0;
    std::int32_t GoalieCareerDraws = 0;
    std::int32_t GoalieCareerLoses = 0;
    std::int32_t GoalieCareerCleanSheets = 0;
    // Rating points still to be regained in each skill.
    std::int32_t PotentialShooting = 0;
    std::int32_t PotentialPassing = 0;
    std::int32_t PotentialTechnicity = 0;
    std::int32_t PotentialDefense = 0;
    std::int32_t PotentialGoalkeeping = 0;
    PotentialLearningSpeed PotentialSpeed = PotentialLearningSpeed::Medium;
    // Shooting and goalkeeping training share the base's TrainingBonus.
    std::int32_t TrainingTechnicityLevel = 0;
    std::int32_t TrainingAssistsLevel = 0;
    std::int32_t TrainingDefenseLevel = 0;
    // Added to every skill test of the match; grows while potential remains
    // and shrinks with age.
    std::int32_t PotentialBonus = 0;
    std::int32_t BestRecentGameScore = 0;
    std::int32_t LastGameScore = 0;
    std::vector<BadgeType> ListBadges;
    // The sum of the season's 0-to-10 game ratings.
    double TotalSeasonRating = 0;
    // One value per finished season, oldest first.
    std::vector<double> ListSeasonWars;
    IndividualStrategy Strategy = IndividualStrategy::NONE;

    template <class Archive> void serialize(Archive& ar) {
        ar(cereal::base_class<SportsPlayer>(this), LegendaryTiers, Position, PreferredWing, CurrentLineupPosition,
           CurrentLineupWing, ShootingRating, PassingRating, TechnicityRating, DefenseRating, GoalkeeperRating,
           SeasonGoals, SeasonShots, SeasonShotsOnTarget, SeasonAssists, SeasonPassesAttempts, SeasonPassesMade,
           SeasonPenaltyKicksMade, SeasonPenaltyKicksAttempts, SeasonFouls, SeasonYellowCards, SeasonRedCards,
           SeasonStops, SeasonXg, SeasonInterceptions, GoalieSeasonWins, GoalieSeasonDraws, GoalieSeasonLoses,
           GoalieSeasonCleanSheets, CareerStartedGames, CareerGoals, CareerShots, CareerShotsOnTarget,
           CareerAssists, CareerPassesAttempts, CareerPassesMade, CareerPenaltyKicksMade,
           CareerPenaltyKicksAttempts, CareerFouls, CareerYellowCards, CareerRedCards, CareerStops, CareerXg,
           GoalieCareerWins, GoalieCareerDraws, GoalieCareerLoses, GoalieCareerCleanSheets, PotentialShooting,
           PotentialPassing, PotentialTechnicity, PotentialDefense, PotentialGoalkeeping, PotentialSpeed,
           TrainingTechnicityLevel, TrainingAssistsLevel, TrainingDefenseLevel, PotentialBonus,
           BestRecentGameScore, LastGameScore, ListBadges, TotalSeasonRating, ListSeasonWars, Strategy);
    }

private:
    bool HoldsTitle(int title) const;
    int Effective(int raw, int training, bool shouldIncludeInjuryMalus) const;
};

} // namespace xb
