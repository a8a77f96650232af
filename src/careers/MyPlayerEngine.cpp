/*
 * Runs the franchise player's career around one cached record, read from the save slot on first
 * need and written back after changes. Game and season ends, purchases, training and sponsor deals
 * fetch that record through GetPlayer, change it, check what the change unlocks and then save.
 * Conditions common to every sport are judged here, while the rest go to a rules object made for
 * the sport being played. The catalogue is only read, and career events are copied from it before
 * being filled in. SetHost has to come before any call that needs the slot or the sport's rules.
 */
#include "careers/MyPlayerEngine.h"

#include "careers/CareerNumbers.h"
#include "careers/ICareerHost.h"
#include "careers/IMyPlayerSportsEngine.h"
#include "careers/MyPlayerMetadata.h"
#include "franchise/RandomEvents.h"
#include "model/ListExtensions.h"
#include "model/Logger.h"
#include "model/NumberExtensions.h"
#include "model/PlayerProfile.h"
#include "model/RandomExtension.h"
#include "model/Season.h"
#include "model/SportsContract.h"
#include "model/SportsTeam.h"
#include "model/StringExtensions.h"
#include "store/IDataSaver.h"
#include "text/IPostmanEngine.h"

#include <algorithm>

namespace xb {
namespace {

using Condition = MyPlayerBadge::UnlockCondition;

// The average rating runs 1 .. 99 and the raise asked 10 % .. 25 % of the contract.
constexpr float LOWEST_RATING = 1;
constexpr float HIGHEST_RATING = 99;
constexpr float LOWEST_RAISE = 0.10f;
constexpr float HIGHEST_RAISE = 0.25f;
// A sponsor at place 3 with sponsor level 2 is worth 3 * 2 * 30 = 180 points of career score.
constexpr int SPONSOR_SCORE_PER_PLACE_AND_LEVEL = 30;

} // namespace

MyPlayerEngine::MyPlayerEngine() = default;

// Defined here because the header only forward-declares the types held by unique_ptr, and deleting
// them needs their full definitions.
MyPlayerEngine::~MyPlayerEngine() = default;

MyPlayerEngine& MyPlayerEngine::GetInstance() {
    static MyPlayerEngine instance;
    return instance;
}

ICareerHost& MyPlayerEngine::Host() const { return ICareerHost::Require(host); }

// The maker function identifies the sport: the rules are rebuilt only when the host names another
// maker. That rebuild destroys the previous object, so the returned pointer should not be kept
// across a change of sport. Null means the sport has no franchise-player rules, and callers check
// for it.
const IMyPlayerSportsEngine* MyPlayerEngine::SportEngine() const {
    const auto maker = Host().GetSportRules().makeMyPlayerRules;
    if (maker != sportEngineMaker) {
        sportSpecificEngine = maker ? maker() : nullptr;
        sportEngineMaker = maker;
    }
    return sportSpecificEngine.get();
}

// The empty catalogue lets callers read lists and values without a null check. The type is written
// with ::xb:: because the member of the same name hides it inside the class.
const MyPlayerMetadata& MyPlayerEngine::Metadata() const {
    static const ::xb::MyPlayerMetadata empty;
    return MyPlayerMetadata ? *MyPlayerMetadata : empty;
}

// Only a found record is cached. While there is none, each call asks the saver again, and the
// unreadable flag follows the latest attempt. Callers keep the returned shared_ptr in a local, so
// the record outlives a replacement of the cache during their work.
std::shared_ptr<MyFranchisePlayer> MyPlayerEngine::GetPlayer() {
    if (franchisePlayer) return franchisePlayer;
    auto* saver = Host().FindSaver();
    if (!saver) return nullptr;
    auto loaded = saver->TryLoad<MyFranchisePlayer>(PREFS_MY_FRANCHISE);
    isStoredRecordUnreadable = loaded.status == LoadStatus::Unreadable;
    franchisePlayer = std::move(loaded.record);
    return franchisePlayer;
}

void MyPlayerEngine::SaveFranchisePlayer() {
    // An unreadable career stays on disk for a later version rather than being deleted.
    if (!franchisePlayer && isStoredRecordUnreadable) {
        Logger::Log("The unreadable franchise-player record is kept");
        return;
    }
    Host().Saver().Save(PREFS_MY_FRANCHISE, franchisePlayer);
    // A real record has now taken the place of the unreadable one, so there is nothing left to
    // protect.
    if (franchisePlayer) isStoredRecordUnreadable = false;
}

// Drops everything tied to the slot without saving it, so changes still wanted must be saved
// first. The event pointer returned by GetRandomEvent ends here too. The host, the catalogue and
// the sport's rules stay.
void MyPlayerEngine::RestartGame() {
    franchisePlayer.reset();
    isStoredRecordUnreadable = false;
    shownEvent.reset();
    inbox.reset();
}

// The imported record replaces the cached one and is written to the current slot at once.
void MyPlayerEngine::ImportGameSave(std::shared_ptr<MyFranchisePlayer> player) {
    franchisePlayer = std::move(player);
    SaveFranchisePlayer();
}

// Replaces any cached career with a fresh one bound to the player's id. A sport without rules
// starts it with 0 points. The player is updated once the record is filled in, and the save comes
// last so that the slot receives the finished record.
void MyPlayerEngine::CreateFranchisePlayer(SportsPlayer& originalPlayer, bool isChallengeMode,
                                           bool dontWantToManageStadium) {
    franchisePlayer = std::make_shared<MyFranchisePlayer>(originalPlayer.Id);
    const auto* sportEngine = SportEngine();
    franchisePlayer->FranchisePoints = sportEngine ? sportEngine->GetStartingFranchisePoints() : 0;
    if (isChallengeMode) franchisePlayer->EnableChallengeMode();
    if (dontWantToManageStadium) franchisePlayer->DoesNotWantToManageStadium = true;
    if (franchisePlayer) franchisePlayer->UpdatePlayer(originalPlayer);
    SaveFranchisePlayer();
}

// The record stores only the player's id, so the player is looked up anew each time; null means no
// career or no such player in the season.
std::shared_ptr<SportsPlayer> MyPlayerEngine::GetPlayerFromSeason(Season& season) {
    const auto record = GetPlayer();
    return record ? season.GetPlayerById(record->PlayerId) : nullptr;
}

std::shared_ptr<SportsPlayer> MyPlayerEngine::GetPlayerFromTeam(const SportsTeam& coachTeam) {
    const auto record = GetPlayer();
    return record ? coachTeam.getPlayerById(record->PlayerId) : nullptr;
}

// Every game pays the base bonus; the rest of the earnings need a game line. The sport's points
// come first, then badges and sponsor rewards where the rules allow them, then the chance of a
// fan. FinishGame closes both cases and makes the save, so the steps before it need none of their
// own.
void MyPlayerEngine::OnGameEnd(Season& season, SportsTeam& coachTeam, SportsPlayer& originalPlayer,
                               PlayerGameLine gameStats) {
    const auto record = GetPlayer();
    if (!record) return;
    AddGameTrainingPoints(*record, originalPlayer);
    if (gameStats) {
        const auto& metadata = Metadata();
        const auto* sportEngine = SportEngine();
        if (sportEngine)
            record->AddTrainingPoints(sportEngine->OnGameEnd(*record, originalPlayer, gameStats, metadata));
        if (sportEngine && sportEngine->UnlocksBadgesAfterGames()) {
            CheckForBadges(*record, originalPlayer, gameStats);
            CheckForSponsorRewards(*record, originalPlayer, gameStats);
        }
        if (metadata.ProbabilityToGetAFanPostGame >= RandomExtension::RollD100()) UnlockFamousFan(originalPlayer);
    }
    FinishGame(season, coachTeam, *record, originalPlayer);
}

// The bonus grows with the level: a base of 25 at level 2 pays 25 * 3 = 75. The product is taken
// in 64 bits and brought back into int range by Saturate.
void MyPlayerEngine::AddGameTrainingPoints(MyFranchisePlayer& record, const SportsPlayer& originalPlayer) {
    const int baseBonus = Metadata().BaseBonusTpPerGamePerLevel;
    record.AddTrainingPoints(
        CareerNumbers::Saturate(static_cast<std::int64_t>(baseBonus) * (originalPlayer.PlayerLevel + 1)));
    // A rookie earns half the base bonus, rounded up, in his first games of a season.
    if (originalPlayer.PlayerLevel == SportsPlayer::PLAYER_LEVEL_ROOKIE &&
        originalPlayer.SeasonGames <= ROOKIE_HALF_BONUS_LAST_GAME)
        record.AddTrainingPoints(-(baseBonus / 2));
}

// The save follows the message and the rivalry, because both may change the record and a letter
// only flags it.
void MyPlayerEngine::FinishGame(Season& season, SportsTeam& coachTeam, MyFranchisePlayer& record,
                                SportsPlayer& originalPlayer) {
    CheckToSendConvincingMessage(season, coachTeam, originalPlayer);
    ManageRivalry(season, record, originalPlayer, coachTeam);
    SaveFranchisePlayer();
}

// The record closes its own season before the rivalry is settled, and one save then covers both.
void MyPlayerEngine::OnSeasonEnd(Season& season, SportsTeam& coachTeam) {
    const auto record = GetPlayer();
    if (!record) return;
    record->OnSeasonEnd();
    OnSeasonEndForRival(season, coachTeam, *record);
    SaveFranchisePlayer();
}

void MyPlayerEngine::AddTrainingPoints(Season& /*season*/, int bonus) {
    AddFranchisePoints(bonus);
}

void MyPlayerEngine::AddFranchisePoints(int bonus) {
    const auto record = GetPlayer();
    if (!record) return;
    record->AddTrainingPoints(bonus);
    SaveFranchisePlayer();
}

// The player is updated after the training so that he takes the new ratings, and badges are
// checked last because the training may have met their conditions. No game line exists here, so
// null is passed.
void MyPlayerEngine::TrainPlayer(int index, int quantity, SportsPlayer& player, bool isFree) {
    const auto record = GetPlayer();
    if (record) record->TrainPlayer(index, quantity, Metadata(), isFree);
    if (record) record->UpdatePlayer(player);
    if (record) CheckForBadges(*record, player, nullptr);
    SaveFranchisePlayer();
}

// The bonus is a target for each of the five ratings, not an amount added: with 60, a rating of 45
// is trained by 15. When the player is in the season, TrainPlayer also updates him and checks his
// badges; otherwise the record alone is trained. Both ways are free.
void MyPlayerEngine::LevelUpToAllStat(Season& season, int bonus) {
    const auto record = GetPlayer();
    if (!record) return;
    const auto player = GetPlayerFromSeason(season);
    for (int index = 0; index < 5; ++index) {
        const int change = bonus - record->GetRatingByIndex(index);
        if (player)
            TrainPlayer(index, change, *player, true);
        else
            record->TrainPlayer(index, change, Metadata(), true);
    }
    SaveFranchisePlayer();
}

bool MyPlayerEngine::TrainPower(Season& /*season*/, const MyPlayerPower& power) {
    const auto record = GetPlayer();
    if (!record) return false;
    const int level = record->GetPowerLevel(power.Id);
    // With a MaxLevel of 5, level 3 can still be trained and level 4 is refused.
    if (level + 1 >= power.MaxLevel) return false;
    const bool isLevelUp = record->TrainPower(power);
    // The reward uses the level read before the training, plus one: going up from level 2 pays
    // three times the reward per level.
    if (isLevelUp)
        record->AddTrainingPoints(CareerNumbers::Saturate(static_cast<std::int64_t>(level + 1) *
                                                          power.FranchisePointsRewardPerLevel));
    SaveFranchisePlayer();
    return isLevelUp;
}

void MyPlayerEngine::OnHasPitchTrained() {
    if (const auto record = GetPlayer()) record->HasToPitchTrain = false;
}

// Without a career the rating counts as 0, and so does the amount. With 100 points per rating, an
// average of 70 proposes 7000.
int MyPlayerEngine::GetProposedContractAmount() {
    const auto record = GetPlayer();
    const int rating = record ? record->GetAverageRating() : 0;
    return CareerNumbers::Saturate(static_cast<std::int64_t>(rating) *
                                   Metadata().ContractRenewalPointsPerRating);
}

// An average of 50 lies halfway between 1 and 99 and gives 0.175; without a career the lowest
// raise, 0.10, applies.
double MyPlayerEngine::GetRaiseRequestFactor() {
    const auto record = GetPlayer();
    const float rating = record ? static_cast<float>(record->GetAverageRating()) : LOWEST_RATING;
    return NumberExtensions::Remap(rating, LOWEST_RATING, HIGHEST_RATING, LOWEST_RAISE, HIGHEST_RAISE);
}

// An extension may bring a friend, while a new team sends a welcome letter if the catalogue has
// one and a postman is given. A player missing from the team gets no contract, but the letter
// still goes out with an empty name.
void MyPlayerEngine::ProlongateContract(SportsTeam& coachTeam, bool isExtension,
                                        IPostmanEngine* postmanEngine) {
    const auto record = GetPlayer();
    if (!record) return;
    const auto player = coachTeam.getPlayerById(record->PlayerId);
    if (player) player->CurrentContract = std::make_shared<SportsContract>(CONTRACT_SEASONS, 0, false, false);
    if (isExtension) PotentiallyGetFriendAtEndOfSeason(coachTeam);
    const auto& welcomes = Metadata().ListNewTeamWelcomeMessages;
    if (!isExtension && !welcomes.empty() && postmanEngine) {
        std::string text = ListExtensions::Sample(welcomes);
        text = StringExtensions::ReplaceEvery(text, "CITY", coachTeam.City);
        text = StringExtensions::ReplaceEvery(text, "TEAM", coachTeam.getTeamCompleteName(true));
        text = StringExtensions::ReplaceEvery(text, "COACH", StringExtensions::Bold(coachTeam.CoachName));
        // The player's name goes in last, so no part of it can be taken for one of the other
        // tokens.
        text = StringExtensions::ReplaceEvery(text, "PLAYER",
                                              StringExtensions::Bold(player ? player->Name : ""));
        postmanEngine->SendGenericMessage(coachTeam.CoachName, coachTeam.getTeamCompleteName(false), text,
                                          std::nullopt, false);
    }
    record->ShouldPlayChildIntro = false;
}

double MyPlayerEngine::GetRemotePriceFactor() const {
    // A record priced with no career served has no remote configuration: the catalogue's prices hold.
    return host ? host->RemoteSetting(REMOTE_PRICE_FACTOR_KEY, 1) : 1;
}

const MyPlayerItem* MyPlayerEngine::GetItemMeta(const std::string& id) const {
    return Metadata().MyPlayerItems.GetItemById(id);
}

// Null when there is no career or no item is equipped; otherwise the result points into the
// catalogue, not into the record.
const MyPlayerItem* MyPlayerEngine::GetCurrentItemWithMeta() {
    const auto record = GetPlayer();
    return record && !record->CurrentItemId.empty() ? GetItemMeta(record->CurrentItemId) : nullptr;
}

// Owned ids the catalogue does not know are left out. Rarer items come first, and the stable sort
// keeps items of equal rarity in the order they were acquired in the list.
std::vector<const MyPlayerItem*> MyPlayerEngine::GetListOwnedItems() {
    std::vector<const MyPlayerItem*> items;
    const auto record = GetPlayer();
    if (!record) return items;
    for (const auto& id : record->ListOwnedItems)
        if (const auto* item = GetItemMeta(id)) items.push_back(item);
    std::stable_sort(items.begin(), items.end(),
                     [](const MyPlayerItem* a, const MyPlayerItem* b) { return a->Rarity > b->Rarity; });
    return items;
}

bool MyPlayerEngine::IsOwningItem(const MyPlayerItem& item) {
    const auto record = GetPlayer();
    return record && ListExtensions::Contains(record->ListOwnedItems, item.Id);
}

// Badges are checked only after a successful purchase and with the player present in the season.
// The item check needs the item just bought; the general check follows because the purchase can
// also meet a condition on the number of owned items.
bool MyPlayerEngine::BuyItem(Season& season, const MyPlayerItem& item, bool force, bool hasDeal) {
    const auto record = GetPlayer();
    if (!record) return false;
    const bool isBought = record->BuyItem(item, force, hasDeal);
    const auto player = GetPlayerFromSeason(season);
    if (isBought && player) {
        CheckForItemBadges(*player, *record, item);
        CheckForBadges(*record, *player, nullptr);
    }
    SaveFranchisePlayer();
    return isBought;
}

void MyPlayerEngine::EquipItem(const MyPlayerItem& item) {
    const auto record = GetPlayer();
    if (!record) return;
    record->EquipItem(item);
    SaveFranchisePlayer();
}

// The item goes straight into the collection, without BuyItem and its badge checks. An empty id
// means that nothing is desired.
void MyPlayerEngine::UnlockDesiredItem() {
    const auto record = GetPlayer();
    if (!record || record->DesiredItemId.empty()) return;
    record->AddItemToCollection(record->DesiredItemId);
    SaveFranchisePlayer();
}

// Judges the record passed in, whose parameter hides the cached member of the same name. Each
// shared condition is met on reaching its value, so 10 season games satisfy a value of 10. Only
// the sport's rules look at the game line.
bool MyPlayerEngine::CheckIfConditionIsUnlocked(const MyFranchisePlayer& franchisePlayer,
                                                const SportsPlayer& originalPlayer, Condition condition,
                                                int conditionValue, PlayerGameLine gameStats) const {
    const auto& record = franchisePlayer;
    switch (condition) {
    case Condition::SeasonGames:
        return originalPlayer.SeasonGames >= conditionValue;
    case Condition::CareerGames:
        return originalPlayer.PlayedGames() >= conditionValue;
    case Condition::Rings:
        return originalPlayer.CupTitles >= conditionValue;
    case Condition::Train:
        // The best single rating decides: with 40, 55, 30, 20 and 10, a value of 50 is met.
        return std::max({record.Stat1, record.Stat2, record.Stat3, record.Stat4, record.Stat5}) >=
               conditionValue;
    case Condition::AverageRating:
        return record.GetAverageRating() >= conditionValue;
    case Condition::OwnedItemsCount:
        return record.GetOwnedItemsCount() >= conditionValue;
    case Condition::TotalFriendsCount:
        return record.GetFriendsCount() >= conditionValue;
    case Condition::SponsorFriendsCount:
        return static_cast<int>(record.ListFriendsId.size()) >= conditionValue;
    case Condition::CustomFriendsCount:
        return static_cast<int>(record.ListCustomFriends.size()) >= conditionValue;
    default:
        // Conditions not listed above belong to the sport; without rules for it they count as not
        // met.
        return SportEngine() && SportEngine()->CheckIfConditionIsUnlocked(record, originalPlayer, condition,
                                                                          conditionValue, gameStats);
    }
}

bool MyPlayerEngine::CheckIfBadgeIsUnlocked(const MyFranchisePlayer& franchisePlayer,
                                            const SportsPlayer& originalPlayer, const MyPlayerBadge& badge,
                                            PlayerGameLine gameStats) const {
    return CheckIfConditionIsUnlocked(franchisePlayer, originalPlayer, badge.Condition,
                                      badge.UnlockConditionValue, gameStats);
}

// Covers only conditions that depend on the item being bought, so every other badge is left to the
// check against the record and player.
bool MyPlayerEngine::CheckIfBadgeIsUnlocked(const MyFranchisePlayer& /*franchisePlayer*/,
                                            const MyPlayerBadge& badge, const MyPlayerItem& item) const {
    return (badge.Condition == Condition::BuyEpicItem && item.Rarity == MyPlayerItem::ItemRarity::Epic) ||
           (badge.Condition == Condition::BuyBrilmontItem &&
            item.Rarity == MyPlayerItem::ItemRarity::Brilmont);
}

// Unlocks in the record passed in and leaves the saving to the caller. Badges already held are
// skipped before their condition is judged.
void MyPlayerEngine::CheckForBadges(MyFranchisePlayer& franchisePlayer, const SportsPlayer& originalPlayer,
                                    PlayerGameLine gameStats) const {
    for (const auto* category : Metadata().BadgesCategories.GetListCategoriesForPlayer(&originalPlayer)) {
        bool hasUnlocked = false;
        for (const auto& badge : category->ListBadges)
            if (!franchisePlayer.IsBadgeUnlocked(badge.Id) &&
                CheckIfBadgeIsUnlocked(franchisePlayer, originalPlayer, badge, gameStats)) {
                franchisePlayer.UnlockBadge(badge.Id);
                hasUnlocked = true;
            }
        // The category's points are paid only in the pass that unlocks its last badge. With two of
        // three held, the third pays the reward; the next pass unlocks nothing and pays nothing.
        if (hasUnlocked && category->HasAllBadgesUnlocked(franchisePlayer))
            franchisePlayer.AddTrainingPoints(category->RewardFranchisePoints);
    }
}

// Works as CheckForBadges does, but against the item bought. A purchase that completes a category
// earns its reward here, since the later general check would find no new badge in it.
void MyPlayerEngine::CheckForItemBadges(const SportsPlayer& originalPlayer,
                                        MyFranchisePlayer& franchisePlayer,
                                        const MyPlayerItem& newItem) const {
    for (const auto* category : Metadata().BadgesCategories.GetListCategoriesForPlayer(&originalPlayer)) {
        bool hasUnlocked = false;
        for (const auto& badge : category->ListBadges)
            if (!franchisePlayer.IsBadgeUnlocked(badge.Id) &&
                CheckIfBadgeIsUnlocked(franchisePlayer, badge, newItem)) {
                franchisePlayer.UnlockBadge(badge.Id);
                hasUnlocked = true;
            }
        if (hasUnlocked && category->HasAllBadgesUnlocked(franchisePlayer))
            franchisePlayer.AddTrainingPoints(category->RewardFranchisePoints);
    }
}

void MyPlayerEngine::CheckForSponsorRewards(MyFranchisePlayer& franchisePlayer,
                                            const SportsPlayer& originalPlayer,
                                            PlayerGameLine gameStats) const {
    if (!franchisePlayer.HasSponsor()) return;
    const auto* sponsor = Metadata().GetSponsorById(franchisePlayer.SponsorId);
    if (!sponsor) return;
    const bool isPitcher = originalPlayer.GetPlayerGroup() == SportsPlayer::PlayerGroup::Staff;
    // Positions count from 1, so a sponsor level of 2 opens the first two rewards of the list.
    int position = 0;
    for (const auto& reward : sponsor->GetListRewards(isPitcher)) {
        ++position;
        if (franchisePlayer.SponsorLevel < position) continue;
        if (!CheckIfConditionIsUnlocked(franchisePlayer, originalPlayer, reward.UnlockCondition,
                                        reward.UnlockConditionValue, gameStats))
            continue;
        franchisePlayer.AddTrainingPoints(reward.FranchisePointsReward);
        franchisePlayer.OnSponsorRewardUnlocked(position);
    }
}

// The signing comes before the sponsor's friend is added, because AddFriend already saves the
// record and that save should include the sponsor.
void MyPlayerEngine::SignWithSponsor(const MyPlayerSponsor& sponsor) {
    const auto record = GetPlayer();
    if (!record) return;
    record->SignWithSponsor(sponsor);
    if (!sponsor.SigningNewFriendId.empty()) AddFriend(sponsor.SigningNewFriendId);
    SaveFranchisePlayer();
}

void MyPlayerEngine::AddFriend(const std::string& friendId) {
    const auto record = GetPlayer();
    if (!record) return;
    // The greeting is sent only when the record accepts the friend, so adding one it refuses
    // brings no second letter.
    if (record->AddFriend(friendId)) {
        const auto* catalogueFriend = Metadata().GetFriendById(friendId);
        if (catalogueFriend && !catalogueFriend->BecomeFriendMessage.empty())
            SendFriendMessage(friendId, catalogueFriend->BecomeFriendMessage);
    }
    // Sending a letter flags the record without saving it, so the save has to come after.
    SaveFranchisePlayer();
}

// Only the level condition is judged here, against the sponsor level; conditions of other types
// pass.
bool MyPlayerEngine::CheckRandomEventCondition(const MyFranchisePlayer& franchisePlayer,
                                               const RandomEventCondition& condition) const {
    if (condition.Type != RandomEventCondition::ConditionType::FRANCHISE_PLAYER_LEVEL) return true;
    return franchisePlayer.SponsorLevel >= condition.Value;
}

// The fixed conditions are tested before the roll, so a day that cannot have an event uses no
// random number. The result belongs to the engine and lasts until another event is drawn or
// RestartGame is called; callers must not delete it.
RandomEvent* MyPlayerEngine::GetRandomEvent(const PlayerProfile& playerProfile, Season& season,
                                            const SportsTeam& coachTeam) {
    const auto record = GetPlayer();
    if (!record || season.IsInPlayoffs() || season.CurrentDay < FIRST_EVENT_DAY || !record->HasSponsor())
        return nullptr;
    const auto& metadata = Metadata();
    if (RandomExtension::RollD100() >= metadata.ProbabilityOfRandomEvent) return nullptr;
    const auto* sponsor = metadata.GetSponsorById(record->SponsorId);
    // A coin toss picks between the sponsor's events and the generic ones; a sponsor missing from
    // the catalogue leaves the generic list.
    const bool fromSponsor = sponsor && RandomExtension::GetRandomBool();
    const auto& candidates =
        fromSponsor ? sponsor->ListRandomEvents : metadata.GenericRandomEvents.ListEvents;

    std::vector<const RandomEvent*> kept;
    for (const auto& event : candidates) {
        // A unique event already listed in the profile is not offered again.
        if (event.IsUnique && ListExtensions::Contains(playerProfile.ListUniqueEvents, event.Id)) continue;
        // An event without conditions passes, as all_of is true for an empty list.
        const bool conditionsHold = std::all_of(event.ListConditions.begin(), event.ListConditions.end(),
                                                [&](const RandomEventCondition& condition) {
                                                    return CheckRandomEventCondition(*record, condition);
                                                });
        if (conditionsHold) kept.push_back(&event);
    }
    const RandomEvent* drawn = ListExtensions::Sample(kept);
    if (!drawn) return nullptr;

    // The event is copied because players and texts are filled in next, and the catalogue's own
    // entry must stay as it was for later draws.
    shownEvent = std::make_unique<RandomEvent>(*drawn);
    shownEvent->SelectedPlayer = coachTeam.getPlayerById(record->PlayerId);
    std::vector<std::shared_ptr<SportsPlayer>> teammates = coachTeam.GetListAllPlayers();
    // The franchise player is removed so that he cannot also be drawn as the second person of his
    // own event.
    std::erase_if(teammates,
                  [&](const auto& teammate) { return !teammate || teammate->Id == record->PlayerId; });
    shownEvent->SecondaryPlayer = RandomExtension::GetRandomElementOfList(teammates);
    // The events carry no catalogue of their own: the tokens come from the packaged names and universities.
    RandomEvents tokens;
    tokens.PrepareRandomEvent(*shownEvent, playerProfile, nullptr, Host());
    return shownEvent.get();
}

int MyPlayerEngine::GetApprovalCoachScore(const SportsPlayer& originalPlayer) const {
    const auto* sportEngine = SportEngine();
    return sportEngine ? sportEngine->GetApprovalCoachScore(originalPlayer) : 0;
}

// The equipped item is passed along and may be null. Without a career or rules for the sport the
// score is 0.
int MyPlayerEngine::GetApprovalFansScore(const SportsPlayer& originalPlayer) {
    const auto record = GetPlayer();
    const auto* sportEngine = SportEngine();
    if (!sportEngine || !record) return 0;
    return sportEngine->GetApprovalFansScore(originalPlayer, *record, GetCurrentItemWithMeta());
}

int MyPlayerEngine::GetApprovalTeammatesScore(const SportsPlayer& originalPlayer) const {
    const auto* sportEngine = SportEngine();
    return sportEngine ? sportEngine->GetApprovalTeammatesScore(originalPlayer) : 0;
}

// Scores the cached career; 0 when there is none or its player is not found in the season.
int MyPlayerEngine::GetCareerScore(Season& season) {
    const auto record = GetPlayer();
    const auto player = GetPlayerFromSeason(season);
    return record && player ? GetCareerScore(season, *player, *record) : 0;
}

// Level 2, one cup and an average of 70 give 200 + 50 + 700 = 950, before the sponsor's and the
// sport's parts and the 1000 for a player worthy of the hall. The sum is kept in 64 bits and
// limited to int range at the end.
int MyPlayerEngine::GetCareerScore(Season& season, const SportsPlayer& originalPlayer,
                                   const MyFranchisePlayer& player) {
    std::int64_t score = 100 * originalPlayer.PlayerLevel;
    if (player.HasSponsor()) {
        const int place = Metadata().GetSponsorIndex(player.SponsorId);
        // A sponsor at place 0 or below adds nothing, whatever its level.
        if (place > 0)
            score +=
                static_cast<std::int64_t>(place) * player.SponsorLevel * SPONSOR_SCORE_PER_PLACE_AND_LEVEL;
    }
    if (const auto* sportEngine = SportEngine()) score += sportEngine->GetCareerScore(season, originalPlayer, player);
    score += 50 * originalPlayer.CupTitles + 10 * player.GetAverageRating();
    if (season.IsPlayerWorthyOfTheHall(originalPlayer)) score += 1000;
    return CareerNumbers::Saturate(score);
}

} // namespace xb
