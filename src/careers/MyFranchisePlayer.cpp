/*
 * Applies the events of a franchise-player career to its record and answers questions about it.
 * Changes to the points balance go through AddTrainingPoints, which keeps it in range. Item
 * bonuses are looked up in the MyPlayerEngine singleton at each read, so the stored ratings stay
 * bare and only the totals handed to the league player include them. Upgrade prices depend on the
 * current rating, so training computes the price before it writes the new rating. The season end
 * and the contract settlement work as a pair through HasToNegotiateContract.
 */
#include "careers/MyFranchisePlayer.h"

#include "careers/CareerNumbers.h"
#include "careers/MyPlayerCar.h"
#include "careers/MyPlayerEngine.h"
#include "careers/MyPlayerItem.h"
#include "careers/MyPlayerMetadata.h"
#include "careers/MyPlayerPower.h"
#include "careers/MyPlayerSponsor.h"
#include "model/ListExtensions.h"
#include "model/Season.h"
#include "model/SportsPlayer.h"
#include "model/StringExtensions.h"
#include "text/IPersonaEngine.h"

#include <algorithm>
#include <cmath>

namespace xb {
namespace {

constexpr int OLDEST_AGE_TO_PLAY_ON = 34;
constexpr int FOLLOWERS_PER_RATING_AT_SEASON_END = 1500;
// The remote price factor applies only strictly inside this range.
constexpr float LOWEST_PRICE_FACTOR = 0.1f;
constexpr float HIGHEST_PRICE_FACTOR = 2.0f;

} // namespace

// An equipped id that the catalogue does not know counts as no item, so the totals fall back to
// the base ratings.
int MyFranchisePlayer::ItemBonus(int index) const {
    if (CurrentItemId.empty()) return 0;
    const MyPlayerItem* item = MyPlayerEngine::GetInstance().GetItemMeta(CurrentItemId);
    if (!item) return 0;
    switch (index) {
    case 0:
        return item->Stat1Bonus;
    case 1:
        return item->Stat2Bonus;
    case 2:
        return item->Stat3Bonus;
    case 3:
        return item->Stat4Bonus;
    default:
        return item->Stat5Bonus;
    }
}

int MyFranchisePlayer::GetTotalStat1Rating() const {
    return Stat1 + ItemBonus(0);
}
int MyFranchisePlayer::GetTotalStat2Rating() const {
    return Stat2 + ItemBonus(1);
}
int MyFranchisePlayer::GetTotalStat3Rating() const {
    return Stat3 + ItemBonus(2);
}
int MyFranchisePlayer::GetTotalStat4Rating() const {
    return Stat4 + ItemBonus(3);
}
int MyFranchisePlayer::GetTotalStat5Rating() const {
    return Stat5 + ItemBonus(4);
}

void MyFranchisePlayer::UpdatePlayer(SportsPlayer& player) const {
    player.UpdateFromFranchisePlayer(GetTotalStat1Rating(), GetTotalStat2Rating(), GetTotalStat3Rating(),
                                     GetTotalStat4Rating(), GetTotalStat5Rating());
}

// The one mapping from index to field, shared by reading and training. It returns a reference so
// that TrainPlayer can write through it.
std::int32_t& MyFranchisePlayer::RatingByIndex(int index) {
    switch (index) {
    case 1:
        return Stat2;
    case 2:
        return Stat3;
    case 3:
        return Stat4;
    case 4:
        return Stat5;
    default:
        return Stat1;
    }
}

int MyFranchisePlayer::GetRatingByIndex(int index) const {
    // The cast only lets the const getter reuse the mapping; the reference is read and copied out,
    // never written.
    return const_cast<MyFranchisePlayer*>(this)->RatingByIndex(index);
}

// Uses the base ratings without item bonuses, and the integer division drops the fraction: a sum
// of 304 gives 60.
int MyFranchisePlayer::GetAverageRating() const {
    return (Stat1 + Stat2 + Stat3 + Stat4 + Stat5) / 5;
}

void MyFranchisePlayer::AddTrainingPoints(int bonus) {
    // The sum saturates before it is clamped, so a huge bonus ends at the maximum instead of
    // wrapping to a negative balance. At 999,900 points, a bonus of 500 gives 1,000,000.
    FranchisePoints = CareerNumbers::Clamp(CareerNumbers::SaturatingAdd(FranchisePoints, bonus),
                                           MIN_FRANCHISE_POINTS, MAX_FRANCHISE_POINTS);
}

int MyFranchisePlayer::GetUpgradePrice(int index, int quantity, const MyPlayerMetadata& metadata) const {
    return GetUpgradePrice(index, quantity, metadata, MyPlayerEngine::GetInstance().GetRemotePriceFactor());
}

int MyFranchisePlayer::GetUpgradePrice(int index, int quantity, const MyPlayerMetadata& metadata,
                                       double remoteFactor) const {
    if (quantity <= 0) return 0;
    const int rating = GetRatingByIndex(index);
    std::int64_t sum = 0;
    // Each step is priced at the rating it reaches. With base price 10, coefficient 2, rating 1
    // and quantity 2, the steps cost 10 * 2^2 = 40 and 10 * 2^3 = 80, together 120. Challenge mode
    // makes that 240, and a remote factor of 0.5 brings it back to 120.
    for (int step = 0; step < quantity; ++step) {
        const double stepPrice =
            metadata.BaseUpgradePrice * std::pow(metadata.UpgradePriceCoefficient, rating + step + 1);
        // Saturating after every step keeps the 64-bit sum small enough for the cast to int below.
        sum = CareerNumbers::Saturate(sum + CareerNumbers::TruncatePrice(stepPrice));
    }
    int price = static_cast<int>(sum);
    if (IsChallengeMode) price = CareerNumbers::SaturatingAdd(price, price);
    const float factor = static_cast<float>(remoteFactor);
    // A factor of exactly 0.1 or 2.0, or one outside them, is ignored and leaves the price
    // unscaled.
    if (factor > LOWEST_PRICE_FACTOR && factor < HIGHEST_PRICE_FACTOR)
        price = CareerNumbers::TruncatePrice(static_cast<float>(price) * factor);
    return price;
}

void MyFranchisePlayer::TrainPlayer(int index, int quantity, const MyPlayerMetadata& metadata, bool isFree) {
    std::int32_t& rating = RatingByIndex(index);
    // Cuts the raise to what is left below the cap before pricing, so the user pays only for
    // points gained: rating 95 with quantity 10 becomes 4. At 99 nothing is left, and the price is
    // 0.
    if (rating + quantity >= MAX_RATING + 1) quantity = MAX_RATING - rating;
    const int price = isFree ? 0 : GetUpgradePrice(index, quantity, metadata);
    if (!isFree && FollowersCount == 0) FollowersCount = 1;
    // A balance equal to the price is enough. When it falls short, neither the points nor the
    // ratings change.
    if (FranchisePoints < price) return;
    AddTrainingPoints(-price);
    rating += quantity;
    // The cap is applied to all five ratings, not just the trained one, so a value stored above 99
    // is also brought down here.
    for (std::int32_t* stat : {&Stat1, &Stat2, &Stat3, &Stat4, &Stat5})
        *stat = std::min(*stat, static_cast<std::int32_t>(MAX_RATING));
}

void MyFranchisePlayer::OnGenericGameEnd() {
    HasDoneActivityToday = false;
    DaysUntilNextTalk = std::max(0, DaysUntilNextTalk - 1);
}

void MyFranchisePlayer::OnSeasonEnd() {
    // SignWithSponsor starts at level 1 and CanSignWithNewSponsor asks for more than 1, so a
    // sponsor stays for at least one season end before it can be replaced.
    if (HasSponsor() && SponsorLevel < MAX_SPONSOR_LEVEL) ++SponsorLevel;
    // An average rating of 60 brings 90,000 followers.
    FollowersCount += FOLLOWERS_PER_RATING_AT_SEASON_END * GetAverageRating();
    HasToNegotiateContract = true;
    HasAskedForTrade = false;
    DaysUntilNextTalk = 0;
}

int MyFranchisePlayer::OnContractNegotiated(bool isRaise, bool isRaiseSuccess) {
    auto& engine = MyPlayerEngine::GetInstance();
    const int proposed = engine.GetProposedContractAmount();
    int amount = proposed;
    // With a proposal of 1000, a raise factor of 0.25 and a last price of 800, asking for no raise
    // gives 1000, a granted raise 1250 and a refused one 800. The last price must therefore be
    // read before it is overwritten below.
    if (isRaise)
        amount = isRaiseSuccess
                     ? CareerNumbers::TruncateToInt(proposed * (1 + engine.GetRaiseRequestFactor()))
                     : LastNegotiatedContractPrice;
    AddTrainingPoints(amount);
    LastNegotiatedContractPrice = amount;
    HasToNegotiateContract = false;
    return amount;
}

bool MyFranchisePlayer::IsBadgeUnlocked(const std::string& badgeId) const {
    return ListExtensions::Contains(ListUnlockedBadges, badgeId);
}

void MyFranchisePlayer::UnlockBadge(const std::string& badgeId) {
    // A repeated unlock changes nothing, so the list holds no duplicates and LastUnlockedBadge
    // keeps naming the newest badge.
    if (IsBadgeUnlocked(badgeId)) return;
    ListUnlockedBadges.push_back(badgeId);
    LastUnlockedBadge = badgeId;
}

void MyFranchisePlayer::SignWithSponsor(const MyPlayerSponsor& sponsor) {
    SponsorId = sponsor.Id;
    SponsorLevel = 1;
    SponsorReward0Count = 0;
    SponsorReward1Count = 0;
    SponsorReward2Count = 0;
}

// Positions count from 1 while the counters are named from 0; any other position is ignored.
void MyFranchisePlayer::OnSponsorRewardUnlocked(int position) {
    if (position == 1) ++SponsorReward0Count;
    if (position == 2) ++SponsorReward1Count;
    if (position == 3) ++SponsorReward2Count;
}

bool MyFranchisePlayer::CanForceRetirement(Season& season, const SportsPlayer& seasonPlayer) const {
    // The comparison is strict: the player must be at least 35, and the season must be over.
    return season.IsSeasonComplete() && seasonPlayer.Age > OLDEST_AGE_TO_PLAY_ON;
}

bool MyFranchisePlayer::AddFriend(const std::string& friendId) {
    if (ListExtensions::Contains(ListFriendsId, friendId)) return false;
    ListFriendsId.push_back(friendId);
    return true;
}

int MyFranchisePlayer::GetFriendsCount() const {
    return static_cast<int>(ListFriendsId.size() + ListCustomFriends.size());
}

bool MyFranchisePlayer::IsSeasonPlayerAFriend(const std::string& playerId) const {
    return std::any_of(ListCustomFriends.begin(), ListCustomFriends.end(),
                       [&](const MyPlayerFriend& custom) { return custom.PlayerId == playerId; });
}

void MyFranchisePlayer::AddCustomFriend(const MyPlayerFriend& customFriend) {
    if (ListCustomFriends.size() < MAX_CUSTOM_FRIENDS) ListCustomFriends.push_back(customFriend);
}

// The pointer leads into ListCustomFriends, so adding a custom friend may invalidate it. Null when
// no custom friend has that player id.
MyPlayerFriend* MyFranchisePlayer::GetFriendByPlayerId(const std::string& playerId) {
    const auto found =
        std::find_if(ListCustomFriends.begin(), ListCustomFriends.end(),
                     [&](const MyPlayerFriend& custom) { return custom.PlayerId == playerId; });
    return found == ListCustomFriends.end() ? nullptr : &*found;
}

bool MyFranchisePlayer::BuyItem(const MyPlayerItem& item, bool force, bool hasDeal) {
    const int price = item.GetPrice(hasDeal);
    // A forced purchase skips both the balance check and the payment.
    if (!force && FranchisePoints < price) return false;
    AddItemToCollection(item.Id);
    if (!force) AddTrainingPoints(-price);
    return true;
}

void MyFranchisePlayer::AddItemToCollection(const std::string& id) {
    ListOwnedItems.push_back(id);
    // The first item goes straight into use; later ones wait in the collection until EquipItem
    // picks them.
    if (CurrentItemId.empty()) CurrentItemId = id;
}

void MyFranchisePlayer::EquipItem(const MyPlayerItem& item) {
    if (ListExtensions::Contains(ListOwnedItems, item.Id)) CurrentItemId = item.Id;
}

int MyFranchisePlayer::GetPowerLevel(const std::string& powerId) {
    // The lookup adds a missing power at level 0, which is why this getter and the next are not
    // const.
    return mapPowerIdAndLevel[powerId];
}

int MyFranchisePlayer::GetPowerTraining(const std::string& powerId) {
    return mapPowerIdAndTraining[powerId];
}

bool MyFranchisePlayer::TrainPower(const MyPlayerPower& power) {
    std::int32_t& training = mapPowerIdAndTraining[power.Id];
    std::int32_t& level = mapPowerIdAndLevel[power.Id];
    ++training;
    // The need grows with the level, and the count restarts after each gain. With TrainingPerLevel
    // 3, level 1 takes 3 sessions and level 2 takes 6 more.
    if (training < power.TrainingPerLevel * (level + 1)) return false;
    training = 0;
    ++level;
    return true;
}

void MyFranchisePlayer::StartRivalry(const SportsPlayer& rivalPlayer) {
    RivalPlayerId = rivalPlayer.Id;
}

void MyFranchisePlayer::ChangeCurrentCar(const MyPlayerCar& car) {
    CurrentCarId = car.Id;
}

bool MyFranchisePlayer::HasCar(const MyPlayerCar& car) const {
    return ListExtensions::Contains(ListOwnedCars, car.Id);
}

// Takes no points: payment is left to the caller. The new car becomes the current one at once.
void MyFranchisePlayer::AcquireCar(const MyPlayerCar& car, const std::string& playerName,
                                   IPersonaEngine* personaEngine) {
    ListOwnedCars.push_back(car.Id);
    CurrentCarId = car.Id;
    FollowersCount += car.FollowersBonus;
    if (personaEngine && !car.PersonaText.empty() && !playerName.empty())
        personaEngine->AddArbitraryFanMessage(
            StringExtensions::ReplaceEvery(car.PersonaText, "PLAYER", playerName));
}

} // namespace xb
