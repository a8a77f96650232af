#pragma once
// The prodigy career: the single keeper of its tuning, of the current save
// slot's prodigy and of a text-template engine of its own. The prodigy plays
// on wall-clock time: the main screen plays the games that fell due while
// the user was away. Every change is saved at once under "PREFS_PRODIGY".
//
// Main thread only; no locks. Times are milliseconds since the epoch on the
// game's one clock (TimeUtils).

#include "careers/ProdigyCharacter.h"
#include "careers/ProdigyEquipment.h"
#include "text/BaseProceduralTextEngine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace xb {

class ICareerHost;
class MinorTeam;
class PlayerProfile;
class ProceduralTextMetadata;
class ProdigyMetadata;
class Season;
class SportsTeam;
class SportsPlayer;
struct ProdigyRandomEvent;
struct ProdigyRandomEventChoice;
struct UniversityMetadata;

class ProdigyEngine {
public:
    static constexpr const char* PREFS_PRODIGY = "PREFS_PRODIGY";
    static constexpr std::int64_t MINUTE_MS = 60'000;
    static constexpr std::int64_t HOUR_MS = 60 * MINUTE_MS;
    static constexpr int FIRST_GAME_DELAY_MINUTES = 5;
    // At most this many games are played for one return, however long the absence.
    static constexpr int MAX_CATCH_UP_GAMES = 12;
    static constexpr int WEEKEND_DISCOUNT_PERCENT = 85;
    static constexpr int SHOP_OFFERS = 4;
    static constexpr int TEAMMATES = 3;

    // How many games a return plays and how many minutes of the current
    // interval had already passed.
    struct CatchUp {
        int Count = 0;
        std::int64_t RestMinutes = 0;
    };

    static ProdigyEngine& GetInstance();

    // The career whose slot keeps the prodigy, handed in at start-up.
    void SetHost(ICareerHost* careerHost) { host = careerHost; }

    void InitMetadata(std::shared_ptr<const ::xb::ProdigyMetadata> metadata,
                      std::shared_ptr<const ProceduralTextMetadata> textMetadata);
    // The tuning set at start-up; an empty one until then.
    const ::xb::ProdigyMetadata& Metadata() const;
    std::shared_ptr<const ::xb::ProdigyMetadata> ProdigyMetadata;
    BaseProceduralTextEngine ProceduralTextEngine;

    // The cached prodigy, else the current slot's, else none.
    std::shared_ptr<ProdigyCharacter> GetCharacter();
    // Saving while no prodigy is cached deletes the stored one.
    void SaveProdigy();
    // Forgets the prodigy, so the next use reads the newly current slot.
    void RestartGame();
    std::shared_ptr<ProdigyCharacter> CreateCharacter(const std::string& position, const std::string& firstName,
                                                      const std::string& lastName);

    static int GetMaxSkillLevel(int level) { return 25 * level + 25; }
    static int GetSkillLevel(const ProdigyCharacter& character, int skillIndex);
    // Price of skill level n.
    int GetSkillLevelPrice(int level) const;
    int GetNextSkillLevelPrice(int currentLevel) const { return GetSkillLevelPrice(currentLevel + 1); }
    // The quantity cut so that the skill stays within the year's maximum.
    static int CutUpgradeQuantity(int skill, int quantity, int prodigyLevel);
    // Price of raising the cached prodigy's skill by quantity levels (cut to the maximum).
    int GetUpgradePrice(int skillIndex, int quantity, int prodigyLevel);
    bool TrainPlayer(ProdigyCharacter& character, int skillIndex, int quantity);
    // False, with nothing paid, when the training is unknown or unaffordable.
    bool DoTraining(int index);

    void SimulateGame(ProdigyCharacter& character);
    static CatchUp ComputeCatchUp(double elapsedMinutes, int intervalMinutes);
    // Plays the games due by now, never past the school year's last game, and
    // keeps the schedule's phase. The number of games played.
    int SimulateGamesIfNeeded();

    void StartNextYear();
    void OnUniversityPicked(const UniversityMetadata& metadata, const std::string& coachName);
    bool IsSeasonOver();
    bool IsProdigyCareerOver();
    // The prodigy joins the coach team as a rookie and the career record is deleted.
    // The caller saves the season. The prodigy plays baseball: std::invalid_argument,
    // changing nothing, for a team of another sport.
    std::shared_ptr<SportsPlayer> EndProdigy(SportsTeam& coachTeam, PlayerProfile& playerProfile);
    // The end the prodigy's screen makes: the career record goes in the commit
    // that stores his player with the season and the profile, so a crash keeps
    // the prodigy or his player, never neither.
    std::shared_ptr<SportsPlayer> EndProdigy(const std::shared_ptr<Season>& season, SportsTeam& coachTeam,
                                             PlayerProfile& playerProfile);
    static bool CanHaveFabulousPlayer(const PlayerProfile& playerProfile, Season& season, const MinorTeam* minorTeam,
                                      bool checkForPlayers);

    int GetItemsBonus(const ProdigyCharacter& character, int index) const;
    const ProdigyEquipment* GetEquipmentWithRarity(EquipmentRarity rarity, bool isPitcher) const;
    EquipmentRarity GetRarityForRoll(int roll) const;
    void GenerateShopItems();
    void GenerateShopItemsIfNeeded();
    std::vector<const ProdigyEquipment*> GetItemsAvailableInShop();
    // Saturday or Sunday on the device's local calendar.
    static bool HasWeekendDrop();
    static bool IsWeekend(std::int64_t timestamp);
    int GetItemPrice(const ProdigyEquipment& item);
    bool IsItemDiscounted(const ProdigyEquipment& item);
    // False, with nothing paid, when the points fall short or the item is owned.
    bool BuyItem(const ProdigyEquipment& item);
    void EquipItem(const ProdigyEquipment& item);
    void UnequipItem(const std::string& itemId);
    enum class RefreshResult { Refreshed, Weekend, TooExpensive };
    RefreshResult RefreshShopForPrice();

    void ApplyEventRewards(const ProdigyRandomEvent* randomEvent, const ProdigyRandomEventChoice& choice);

    static std::int64_t Now();

private:
    ProdigyEngine() = default;
    ICareerHost& Host() const;
    // The player came from a prodigy (see ProdigyEngineBaseball.cpp).
    static bool IsFromProdigy(const SportsPlayer& player);
    void GeneratePlayerEntourage(ProdigyCharacter& character, int newLevel);
    void GiveRewardAfterGame(ProdigyCharacter& character, ProdigyGameResult& result, int gameScore);
    int UpgradePrice(const ProdigyCharacter& character, int skillIndex, int quantity, int prodigyLevel) const;

    ICareerHost* host = nullptr;
    std::shared_ptr<ProdigyCharacter> currentCharacter;
};

} // namespace xb
