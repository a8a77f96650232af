#pragma once
// The saved record of a franchise-player career: the user's own player beside
// the league player he embodies (found by PlayerId), with what only the career
// has: five ratings, franchise points, badges, sponsor, friends, items,
// powers, cars, famous fans, rival and the flags of his days. Nothing here
// saves; the engine or the screen that changes the record does.

#include "careers/MyPlayerFriend.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace xb {

class MyPlayerItem;
class MyPlayerMetadata;
class MyPlayerSponsor;
class Season;
class SportsPlayer;
class IPersonaEngine;
struct MyPlayerCar;
struct MyPlayerPower;

class MyFranchisePlayer {
public:
    static constexpr int MIN_FRANCHISE_POINTS = 0;
    static constexpr int MAX_FRANCHISE_POINTS = 1000000;
    static constexpr int MAX_RATING = 99;
    static constexpr int MAX_SPONSOR_LEVEL = 10;
    static constexpr std::size_t MAX_CUSTOM_FRIENDS = 20;

    MyFranchisePlayer() = default;
    explicit MyFranchisePlayer(std::string playerId) : PlayerId(std::move(playerId)) {}

    // The base rating plus the equipped item's bonus (the engine's catalogue
    // tells the item); may pass 99.
    int GetTotalStat1Rating() const;
    int GetTotalStat2Rating() const;
    int GetTotalStat3Rating() const;
    int GetTotalStat4Rating() const;
    int GetTotalStat5Rating() const;
    // The sport's player takes the five total ratings.
    void UpdatePlayer(SportsPlayer& player) const;
    // Index 0 to 4; any other index gives the first rating.
    int GetRatingByIndex(int index) const;
    int GetAverageRating() const;

    // Adds (or with a negative bonus takes) franchise points, kept within 0 .. 1,000,000.
    void AddTrainingPoints(int bonus);
    // What raising a rating by quantity costs: each step truncated on its own,
    // doubled in challenge mode, then scaled by the remote factor.
    int GetUpgradePrice(int index, int quantity, const MyPlayerMetadata& metadata) const;
    // The same price with the remote factor given, as the upgrade reads it.
    int GetUpgradePrice(int index, int quantity, const MyPlayerMetadata& metadata, double remoteFactor) const;
    void TrainPlayer(int index, int quantity, const MyPlayerMetadata& metadata, bool isFree);

    // Ends the record's game; the sport's rules have kept its line first.
    void OnGenericGameEnd();
    void OnSeasonEnd();
    // Settles a contract with the engine's proposed amount and raise factor;
    // returns the amount paid.
    int OnContractNegotiated(bool isRaise, bool isRaiseSuccess);

    bool IsBadgeUnlocked(const std::string& badgeId) const;
    void UnlockBadge(const std::string& badgeId);

    bool HasSponsor() const { return !SponsorId.empty(); }
    bool CanSignWithNewSponsor() const { return !HasSponsor() || SponsorLevel > 1; }
    void SignWithSponsor(const MyPlayerSponsor& sponsor);
    void OnSponsorRewardUnlocked(int position);

    void ForceRetirement() { HasForcedRetirement = true; }
    bool CanForceRetirement(Season& season, const SportsPlayer& seasonPlayer) const;
    void AskForTrade() { HasAskedForTrade = true; }

    bool AddFriend(const std::string& friendId);
    bool HasFriends() const { return GetFriendsCount() > 0; }
    int GetFriendsCount() const;
    bool IsSeasonPlayerAFriend(const std::string& playerId) const;
    void AddCustomFriend(const MyPlayerFriend& customFriend);
    MyPlayerFriend* GetFriendByPlayerId(const std::string& playerId);

    bool BuyItem(const MyPlayerItem& item, bool force, bool hasDeal);
    void AddItemToCollection(const std::string& id);
    void EquipItem(const MyPlayerItem& item);
    int GetOwnedItemsCount() const { return static_cast<int>(ListOwnedItems.size()); }
    void EnableChallengeMode() { IsChallengeMode = true; }

    int GetPowerLevel(const std::string& powerId);
    int GetPowerTraining(const std::string& powerId);
    bool TrainPower(const MyPlayerPower& power);

    void StartRivalry(const SportsPlayer& rivalPlayer);
    bool HasCar(const MyPlayerCar& car) const;
    void AcquireCar(const MyPlayerCar& car, const std::string& playerName, IPersonaEngine* personaEngine);
    void ChangeCurrentCar(const MyPlayerCar& car);
    const std::vector<std::string>& GetListUnlockedFamousFans() const { return listFamousFans; }
    void UnlockFamousFan(const std::string& id) { listFamousFans.push_back(id); }

    void DoActivity() { HasDoneActivityToday = true; }
    void OnActivityDone(bool isWin) { ++(isWin ? FriendGameWins : FriendGameLoses); }
    void OnMessageReceived() { HasNewMessages = true; }
    void OnMessagesRead() { HasNewMessages = false; }

    std::string PlayerId;
    std::int32_t Stat1 = 1;
    std::int32_t Stat2 = 1;
    std::int32_t Stat3 = 1;
    std::int32_t Stat4 = 1;
    std::int32_t Stat5 = 1;
    std::int32_t FranchisePoints = 0;
    std::vector<std::string> ListUnlockedBadges;
    std::string LastUnlockedBadge;
    std::string SponsorId;
    std::int32_t SponsorLevel = -1;
    std::int32_t SponsorReward0Count = 0;
    std::int32_t SponsorReward1Count = 0;
    std::int32_t SponsorReward2Count = 0;
    bool HasAskedForTrade = false;
    bool HasDoneActivityToday = false;
    bool IsAskingForATrade = false;
    std::int32_t DaysUntilNextTalk = 0;
    std::vector<std::string> ListFriendsId;
    std::vector<MyPlayerFriend> ListCustomFriends;
    std::int32_t FriendGameWins = 0;
    std::int32_t FriendGameLoses = 0;
    bool HasNewMessages = false;
    // Empty when no item is equipped.
    std::string CurrentItemId;
    std::vector<std::string> ListOwnedItems;
    std::string DesiredItemId;
    bool IsChallengeMode = false;
    bool DoesNotWantToManageStadium = false;
    bool HasSelectedCollegeIntro = false;
    bool HasPlayedCollegeIntro = false;
    bool HasWonCollegeCup = false;
    bool ShouldPlayChildIntro = false;
    bool HasToNegotiateContract = false;
    std::int32_t LastNegotiatedContractPrice = 0;
    double LastGameStats1 = 0;
    double LastGameStats2 = 0;
    double LastGameStats3 = 0;
    double LastGameStats4 = 0;
    double LastGameStats5 = 0;
    bool HasToPitchTrain = false;
    std::map<std::string, std::int32_t> mapPowerIdAndLevel;
    std::map<std::string, std::int32_t> mapPowerIdAndTraining;
    bool HasForcedRetirement = false;
    std::vector<std::string> ListOwnedCars;
    std::string CurrentCarId;
    std::vector<std::string> listFamousFans;
    double FollowersCount = 0;
    std::string RivalPlayerId;

    template <class Archive> void serialize(Archive& ar) {
        ar(PlayerId, Stat1, Stat2, Stat3, Stat4, Stat5, FranchisePoints, ListUnlockedBadges,
           LastUnlockedBadge, SponsorId, SponsorLevel, SponsorReward0Count, SponsorReward1Count,
           SponsorReward2Count, HasAskedForTrade, HasDoneActivityToday, IsAskingForATrade, DaysUntilNextTalk,
           ListFriendsId, ListCustomFriends, FriendGameWins, FriendGameLoses, HasNewMessages, CurrentItemId,
           ListOwnedItems, DesiredItemId, IsChallengeMode, DoesNotWantToManageStadium,
           HasSelectedCollegeIntro, HasPlayedCollegeIntro, HasWonCollegeCup, ShouldPlayChildIntro,
           HasToNegotiateContract, LastNegotiatedContractPrice, LastGameStats1, LastGameStats2,
           LastGameStats3, LastGameStats4, LastGameStats5, HasToPitchTrain, mapPowerIdAndLevel,
           mapPowerIdAndTraining, HasForcedRetirement, ListOwnedCars, CurrentCarId, listFamousFans,
           FollowersCount, RivalPlayerId);
    }

private:
    std::int32_t& RatingByIndex(int index);
    // The equipped item's bonus to rating index 0 to 4; 0 without an item.
    int ItemBonus(int index) const;
};

} // namespace xb
