#pragma once
// The player of every sport: identity, level, morale and energy, training,
// contracts and offers, titles, draft data, popularity and injuries. Each sport
// derives its players from it and supplies the abstract operations.
//
// Subclasses serialise their own fields after cereal::base_class<SportsPlayer>
// and register with XB_REGISTER_RECORD (store/RecordRegistration.h) in their source file, so that a
// std::shared_ptr<SportsPlayer> restores the right class from a save.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <cereal/types/memory.hpp>
#include <cereal/types/polymorphic.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>

#include "model/ClampedCounter.h"
#include "model/PlayerScouting.h"
#include "model/SportsContract.h"

namespace xb {

class IStringProvider;
class Season;
class SeasonConfig;
class SportsTeam;

class SportsPlayer {
public:
    static constexpr int PLAYER_LEVEL_ROOKIE = 0;
    static constexpr int PLAYER_LEVEL_NORMAL = 1;
    static constexpr int PLAYER_LEVEL_ELITE = 2;
    static constexpr int PLAYER_LEVEL_ALL_STAR = 3;
    static constexpr float ROOKIE_LEVEL_COEFF = 0.85f;
    static constexpr float ELITE_LEVEL_COEFF = 1.1f;
    static constexpr float ALL_STAR_LEVEL_COEFF = 1.3f;
    static constexpr int GENDER_FEMALE = 0;
    static constexpr int GENDER_MALE = 1;
    static constexpr int COLLEGE_MAX_AGE = 22;

    static constexpr int MORALE_MAX = 100;
    static constexpr int ENERGY_MAX = 100;
    static constexpr int POPULARITY_MAX = 20;
    static constexpr int POTENTIAL_MAX = 5;

    enum class SportsTrainingType : std::int32_t { Stat1 = 0, Stat2 = 1, Stat3 = 2, Stat4 = 3, Stat5 = 4 };

    // Orders players by market price, the highest first. Usable with std::sort on
    // lists of shared pointers to any player class.
    struct PriceComparator {
        template <class P> bool operator()(const P& a, const P& b) const {
            return a->GetPlayerPrice() > b->GetPlayerPrice();
        }
    };
    static constexpr PriceComparator PRICE_COMPARATOR{};

    virtual ~SportsPlayer() = default;

    // Supplied by each sport.
    virtual int GetPlayerPrice() const = 0;
    virtual bool IsReadyForRetirement() const = 0;
    virtual bool IsMvp() const = 0;
    virtual int GetPlayerRating() const = 0;
    // Yearly evolution, run by UpdatePlayerAfterSeason.
    virtual void EvolvePlayerIfNeeded() = 0;
    virtual void CheckForTitles() = 0;
    virtual bool IsPlayingAtPosition(const std::string& position) const = 0;
    virtual void FinishGame(bool hasTeamWon, bool wasPlaying, int gameScore) = 0;
    virtual bool IsHot() const = 0;
    virtual bool IsCold() const = 0;
    virtual bool HasReceivedSixthStarTraining() const = 0;
    virtual int GetGeneralTrainingLevel() const = 0;

    // A multiplier the sports apply to generated values; rookies draw theirs.
    virtual double GetCoeffByLevel() const;
    virtual float GetBasePrice() const;
    virtual void UpdatePlayerAfterSeason(bool fromPreSeason);
    // Negative title ids are ignored.
    virtual void AddTitle(int title);
    virtual void BecomesAllStar();
    virtual int GetYearsWantedForContract() const;
    virtual void GoesToFreeAgency();
    virtual void TrainPlayer();
    virtual void TrainPlayer(SportsTrainingType trainingType);
    virtual int GetNextTrainingLevelPrice() const;
    virtual int GetSixthStarTrainingPrice() const;
    virtual bool CanReceiveSixthStarTraining() const;
    virtual int GetNextTrainingLevelPrice(SportsTrainingType trainingType) const;
    virtual int GetNextTrainingLevelPrice(int currentLevel) const;
    virtual void UpgradeSixthStarTraining();
    // Draws Potential 1..5.
    virtual void GeneratePotential();
    virtual int GetPlayerRatingForTrade() const;
    // Days below 1 draw 1..7; a new injury never shortens a running one.
    virtual void GetAnInjury(bool isHardCoreInjury, int days);
    virtual void BecomesXbCoverAthlete();
    // Empty here; a sport copies the five ratings into its own stats.
    virtual void UpdateFromFranchisePlayer(int stat1, int stat2, int stat3, int stat4, int stat5);

    // The sport's two groups of players (see SportsTeam::LineupAndStaff):
    // the fielders and the staff; None for a sport that keeps no such groups.
    enum class PlayerGroup : std::int32_t { None, Field, Staff };
    virtual PlayerGroup GetPlayerGroup() const { return PlayerGroup::None; }
    // The four ratings a friend's card carries, in the sport's order and on
    // its scouting scale; none for a sport whose cards carry none.
    virtual std::optional<std::array<int, 4>> GetCardRatings() const { return std::nullopt; }

    // What the shared engines ask of a sport's player; each default answers
    // for a sport that has no such thing.
    // The label of the player's position; none for a sport without labels.
    virtual std::optional<std::string> GetPositionLabel(const IStringProvider&) const { return std::nullopt; }
    // The honours a monument tells of, each counted in seasons.
    enum class Honour : std::int32_t { AllStar, PositionOfYear, DefenderOfYear };
    virtual int CountHonours(Honour) const { return 0; }
    // A new rookie of the player's kind; none for a kind this build cannot generate.
    virtual std::shared_ptr<SportsPlayer> GenerateRookieOfSameKind(const std::string&) const { return nullptr; }
    // The extra training points a franchise player's child starts with; none
    // for a player who can have no child in his career.
    virtual std::optional<int> GetCareerChildTrainingBonus() const { return std::nullopt; }
    // The child who takes over the franchise player's career on `team`, which
    // may make room for him; none for a player who can have no child.
    virtual std::shared_ptr<SportsPlayer> GenerateCareerChild(Season&, const std::shared_ptr<SportsTeam>&,
                                                              const std::string&) const {
        return nullptr;
    }
    // The true draft rating on the 0..80 scale that every scouting report distorts.
    virtual int GetDraftRating() const { return 0; }
    // A pitcher has the pitchers' skill tree and trains a retired scout's pitching eye.
    virtual bool IsPitcher() const { return false; }
    // Whether the epic tiers give the player skill trees.
    virtual bool HasSkillTrees() const { return false; }
    // The draft specialist who follows the prospect, knowing whether the staff has a batting scout.
    virtual DraftScouting GetDraftScouting(bool) const { return {}; }
    // What a scout's report on the prospect grades; none for a sport whose reports grade nothing.
    virtual std::optional<ScoutedRatings> GetScoutedRatings() const { return std::nullopt; }

    void GenerateNewId();
    bool IsFemale() const { return Gender == GENDER_FEMALE; }

    int Morale() const { return morale_; }
    // Inline: a baseball game changes energy or morale at nearly every plate appearance.
    void addOrRemoveMorale(int moralBonus) { morale_ = ClampedAdd(morale_, moralBonus, 0, MORALE_MAX); }
    void changeMorale(int newMoral);
    int Energy() const { return energy_; }
    void addOrRemoveEnergy(int bonus) { energy_ = ClampedAdd(energy_, bonus, 0, ENERGY_MAX); }
    void changeEnergy(int newEnergy);
    int Potential() const { return potential_; }
    void setPlayerPotential(int newPotentialSet);
    int Popularity() const { return popularity_; }
    void SetPopularity(int popularity);
    void AddPopularity(int bonus);

    // Never lowers the level.
    void upgradePlayerLevel(int newLevel);
    void BecomesBestPlayerOfAllTime();
    void AddCupTitle() { ++CupTitles; }

    double PlayedGames() const { return InitialGames + SeasonGames; }
    // Yearly money of the running contract; 0 without one.
    double ContractFormatted() const;

    // Market price as the contract logic weighs it: all-stars count 20% more, capped at 40.
    int GetPlayerPriceForTrade() const;
    bool isEligibleForExtension() const;
    bool IsContractSoonExpiring() const;
    double getNextYearMoneyContract() const;
    // Passes one contract year: a minor-team contract turns regular, an ended
    // contract gives way to the signed extension.
    void addOneYearToContract();

    // The offer the player would take among the pending ones, or none; signs nothing.
    std::shared_ptr<SportsContract> EvaluateListOffers(bool isFreeAgent, bool isOffseason,
                                                       const SeasonConfig* seasonConfig);
    // One chance test of one offer; no configuration counts as a regular league.
    bool EvaluateContractOffer(const std::shared_ptr<SportsContract>& contract, bool isFreeAgent,
                               bool isOffseason, const SeasonConfig* seasonConfig) const;
    // Keeps that very offer object as the contract (an extension as the next one).
    void AcceptContract(const std::shared_ptr<SportsContract>& contract, bool isFreeAgent);
    bool hasAlreadyReceivedOfferFromTeam(const std::string& teamId) const;
    std::shared_ptr<SportsContract> getContractOfferedByTeam(const std::string& teamId) const;

    bool ShouldRetireBecauseOfAge(int ageToRetire) const;
    bool WillSoonRetireBecauseOfAge() const;
    int GetTrainingLevel(SportsTrainingType trainingType) const;
    bool CanTrain(SportsTrainingType trainingType) const;
    // The label of the highest title won, title id 1 first in `titles`; none when
    // no title was won or the id lies outside the labels.
    std::optional<std::string> GetTitleLabel(const std::vector<std::string>& titles) const;
    std::string GetGenderQualifier() const { return IsFemale() ? "her" : "him"; }
    std::string GetGenderArticle() const { return IsFemale() ? "she" : "he"; }
    std::string GetGenderOwning() const { return IsFemale() ? "her" : "his"; }
    bool IsLegendary() const { return !UniqueId.empty(); }
    bool IsInjured() const { return InjuryDays > 0; }
    void RestForInjury(bool isPlaying);

    static int GetRandomPlayerLevel();

    // Same object, or the same concrete class with the same Id; never equal to none.
    bool Equals(const SportsPlayer* other) const;
    std::size_t GetHashCode() const;
    virtual std::string ToString() const;

    std::string Id;
    std::string FirstName;
    std::string Name;
    std::string Nickname;
    int Age = 0;
    int PlayerLevel = PLAYER_LEVEL_NORMAL;
    // Catalogue id of a legendary player; empty for everyone else.
    std::string UniqueId;
    bool IsShiny = false;
    std::string EventId;
    int TrainingBonus = 0;
    int TrainingBonusStats2 = 0;
    int TrainingBonusStats3 = 0;
    int TrainingBonusStats4 = 0;
    int TrainingBonusStats5 = 0;
    double InitialGames = 0;
    int SeasonGames = 0;
    int SeasonsCount = 1;
    int Personality = 0;
    double Greedyness = 1.0;
    // Lowest yearly money the player now asks; 0 means no floor.
    double MinAskedPriceForContract = 0;
    std::shared_ptr<SportsContract> CurrentContract;
    std::shared_ptr<SportsContract> NextContract;
    std::vector<std::shared_ptr<SportsContract>> ListOfferedContract;
    std::vector<int> ListTitles;
    // How many times the player has won the title.
    int CountTitles(int title) const {
        return static_cast<int>(std::count(ListTitles.begin(), ListTitles.end(), title));
    }
    int DraftRound = -1;
    std::string DraftTeamId;
    int DraftPick = -1;
    int DraftYear = -1;
    int UniversityId = 0;
    std::string LastTeamId;
    int JerseyNumber = 1;
    int Gender = GENDER_MALE;
    int InjuryDays = 0;
    int CupTitles = 0;
    int ContinentId = -1;
    std::string OriginCity;
    bool IsXbCoverAthlete = false;
    bool IsBestPlayerOfAllTime = false;
    bool IsMyFranchisePlayer = false;
    // Moved by a trade the user forced from the trade screen.
    bool IsNeter = false;

    template <class Archive> void serialize(Archive& ar) {
        ar(Id, FirstName, Name, Nickname, Age, PlayerLevel, UniqueId, IsShiny, EventId, morale_, energy_,
           potential_, TrainingBonus, TrainingBonusStats2, TrainingBonusStats3, TrainingBonusStats4,
           TrainingBonusStats5, InitialGames, SeasonGames, SeasonsCount, Personality, Greedyness,
           MinAskedPriceForContract, CurrentContract, NextContract, ListOfferedContract, ListTitles,
           DraftRound, DraftTeamId, DraftPick, DraftYear, UniversityId, LastTeamId, popularity_, JerseyNumber,
           Gender, InjuryDays, CupTitles, ContinentId, OriginCity, IsXbCoverAthlete, IsBestPlayerOfAllTime,
           IsMyFranchisePlayer, IsNeter);
        if constexpr (Archive::is_loading::value) ClampCounters();
    }

protected:
    // A new player: fresh id, age 20..32, greed in [0.8, 1.2), university 0..15.
    SportsPlayer();

private:
    static constexpr int SIGNING_MORALE_BONUS = 25;

    // Bounded counters; serialize keeps them in their stored place among the fields.
    int morale_ = 50;
    int energy_ = ENERGY_MAX;
    int potential_ = 0;
    int popularity_ = 0;

    // Keeps a loaded record within the bounds every change respects.
    void ClampCounters();
};

} // namespace xb
