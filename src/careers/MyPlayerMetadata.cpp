/*
 * Fills the career catalogue from JSON and finds entries in it by id. Each from_json overload
 * reads one type key by key, and the one for MyPlayerMetadata is the root that covers the whole
 * document. The overloads sit in namespace xb beside their types because nlohmann finds them by
 * argument-dependent lookup. Item colours take their own path through ReadColor, which checks the
 * text and packs it into one 32-bit number. The lookups share one linear scan and hand out
 * pointers into the lists, so such a pointer lasts only while its list is left unchanged.
 */
#include "careers/MyPlayerMetadata.h"

#include "model/JsonConverter.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace xb {
namespace {

// When two entries share an id, the first in the list wins. The result points into the vector
// itself, so adding or removing entries, or filling the list again, can leave it dangling.
template <class Entry> const Entry* FindById(const std::vector<Entry>& entries, std::string_view id) {
    const auto found =
        std::find_if(entries.begin(), entries.end(), [&](const Entry& entry) { return entry.Id == id; });
    // Dereferencing end() is undefined, so an empty list or an unknown id has to become null
    // before the iterator is turned into a pointer.
    return found == entries.end() ? nullptr : &*found;
}

// A colour is written "#RRGGBBAA" (or "#RRGGBB", opaque); anything else throws.
void ReadColor(const nlohmann::json& json, std::string_view key, std::uint32_t& color) {
    const auto member = json.find(key);
    // A missing or null member leaves the colour as the caller had it. Other values go on to get,
    // which throws nlohmann's type error when the value is not a string.
    if (member == json.end() || member->is_null()) return;
    const std::string text = member->get<std::string>();
    // The length is tested first, so text[0] and begin() + 1 are reached only with seven
    // characters or more. The cast is needed because isxdigit is undefined for a negative char,
    // which non-ASCII text can contain.
    const bool isHex = text.size() >= 7 && text[0] == '#' &&
                       std::all_of(text.begin() + 1, text.end(),
                                   [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
    // Six or eight digits pass and nothing between: "#1234567" is all hex but has eight
    // characters, so it throws here.
    if (!isHex || (text.size() != 7 && text.size() != 9))
        throw std::invalid_argument("The colour \"" + text + "\" is not written #RRGGBB or #RRGGBBAA");
    // At most eight hex digits are left after the checks, so stoul meets no stray character and
    // the number fits 32 bits.
    const auto value = static_cast<std::uint32_t>(std::stoul(text.substr(1), nullptr, 16));
    // Six digits move up one byte to make room for a full alpha: "#336699" is read as 0x00336699
    // and becomes 0x336699FF. Eight digits already have that layout, so "#33669980" stays
    // 0x33669980.
    color = text.size() == 7 ? (value << 8) | 0xFFu : value;
}

} // namespace

// Null when no sponsor has this id; the comparison is exact, case included.
const MyPlayerSponsor* MyPlayerMetadata::GetSponsorById(std::string_view id) const {
    return FindById(ListSponsors, id);
}

// Matches on Id, not on PlayerId, and gives null when there is no such friend.
const MyPlayerFriend* MyPlayerMetadata::GetFriendById(std::string_view id) const {
    return FindById(ListFriends, id);
}

int MyPlayerMetadata::GetSponsorIndex(std::string_view id) const {
    const auto* sponsor = GetSponsorById(id);
    // Both pointers lie in the same vector, so their difference is the position: the third sponsor
    // gives 2. With an empty list the sponsor is null and the subtraction is never reached.
    return sponsor ? static_cast<int>(sponsor - ListSponsors.data()) : -1;
}

// The quoted keys are the names used in the data and need not follow a renamed member; changing a
// key cuts it off from its value.
void from_json(const nlohmann::json& json, MyPlayerBadge& badge) {
    JsonRead(json, "Id", badge.Id);
    JsonRead(json, "Name", badge.Name);
    JsonRead(json, "Description", badge.Description);
    JsonRead(json, "Icon", badge.Icon);
    JsonRead(json, "Difficulty", badge.Difficulty);
    JsonRead(json, "Condition", badge.Condition);
    JsonRead(json, "UnlockConditionValue", badge.UnlockConditionValue);
}

void from_json(const nlohmann::json& json, MyPlayerBadgesCategory& category) {
    JsonRead(json, "Id", category.Id);
    JsonRead(json, "Name", category.Name);
    JsonRead(json, "IsForAllPlayers", category.IsForAllPlayers);
    JsonRead(json, "IsOnlyForPitchers", category.IsOnlyForPitchers);
    JsonRead(json, "ListBadges", category.ListBadges);
    JsonRead(json, "RewardFranchisePoints", category.RewardFranchisePoints);
}

// A wrapper around one list: the JSON must be an object with the key ListCategories, not a bare
// array.
void from_json(const nlohmann::json& json, MyPlayerBadgesCategories& categories) {
    JsonRead(json, "ListCategories", categories.ListCategories);
}

void from_json(const nlohmann::json& json, MyPlayerItem& item) {
    JsonRead(json, "Id", item.Id);
    JsonRead(json, "Name", item.Name);
    JsonRead(json, "Type", item.Type);
    JsonRead(json, "Rarity", item.Rarity);
    JsonRead(json, "Collection", item.Collection);
    JsonRead(json, "Description", item.Description);
    JsonRead(json, "Stat1Bonus", item.Stat1Bonus);
    JsonRead(json, "Stat2Bonus", item.Stat2Bonus);
    JsonRead(json, "Stat3Bonus", item.Stat3Bonus);
    JsonRead(json, "Stat4Bonus", item.Stat4Bonus);
    JsonRead(json, "Stat5Bonus", item.Stat5Bonus);
    JsonRead(json, "FansBonus", item.FansBonus);
    // The colours are text in the JSON but packed numbers in the item, hence the separate reader.
    // A badly written one throws out of this function, with the members above already filled.
    ReadColor(json, "BaseColor", item.BaseColor);
    ReadColor(json, "PrimaryColor", item.PrimaryColor);
    ReadColor(json, "AccentColor", item.AccentColor);
    ReadColor(json, "BaseBottomColor", item.BaseBottomColor);
    JsonRead(json, "Logo", item.Logo);
    JsonRead(json, "OverridePrice", item.OverridePrice);
}

// As with the badge categories, the array lies one level down, at MyPlayerItems.ListItems in the
// root object.
void from_json(const nlohmann::json& json, MyPlayerItems& items) {
    JsonRead(json, "ListItems", items.ListItems);
}

// The reward struct is nested in MyPlayerSponsor, yet its associated namespace is still xb, so a
// free function here is found for it.
void from_json(const nlohmann::json& json, MyPlayerSponsor::MyPlayerSponsorReward& reward) {
    JsonRead(json, "UnlockCondition", reward.UnlockCondition);
    JsonRead(json, "UnlockConditionValue", reward.UnlockConditionValue);
    JsonRead(json, "FranchisePointsReward", reward.FranchisePointsReward);
}

void from_json(const nlohmann::json& json, MyPlayerSponsor& sponsor) {
    JsonRead(json, "Id", sponsor.Id);
    JsonRead(json, "Name", sponsor.Name);
    JsonRead(json, "Description", sponsor.Description);
    JsonRead(json, "HeaderImage", sponsor.HeaderImage);
    JsonRead(json, "IsSecret", sponsor.IsSecret);
    // Kept as plain text and not checked against ListFriends, so GetFriendById can still give null
    // for it.
    JsonRead(json, "SigningNewFriendId", sponsor.SigningNewFriendId);
    JsonRead(json, "UnlockCondition", sponsor.UnlockCondition);
    JsonRead(json, "UnlockConditionValue", sponsor.UnlockConditionValue);
    JsonRead(json, "UnlockConditionLabel", sponsor.UnlockConditionLabel);
    JsonRead(json, "RewardsHint", sponsor.RewardsHint);
    // The order of this array matters, since a tier's position is the sponsor level that opens it.
    // A reward inserted at the front moves each later one up a level.
    JsonRead(json, "ListRewards", sponsor.ListRewards);
    JsonRead(json, "AlternateRewardsHint", sponsor.AlternateRewardsHint);
    // GetListRewards picks one of the two lists by its flag and does not fall back to the other,
    // so an empty alternate list means no tiers when the flag is set.
    JsonRead(json, "ListAlternateRewards", sponsor.ListAlternateRewards);
    JsonRead(json, "ListRandomEvents", sponsor.ListRandomEvents);
}

void from_json(const nlohmann::json& json, MyPlayerPower& power) {
    JsonRead(json, "Id", power.Id);
    JsonRead(json, "Name", power.Name);
    // An exclusive bound: with 4, the highest level reached is 3.
    JsonRead(json, "MaxLevel", power.MaxLevel);
    JsonRead(json, "TrainingPerLevel", power.TrainingPerLevel);
    JsonRead(json, "FranchisePointsRewardPerLevel", power.FranchisePointsRewardPerLevel);
}

void from_json(const nlohmann::json& json, MyPlayerCar& car) {
    JsonRead(json, "Id", car.Id);
    JsonRead(json, "Name", car.Name);
    JsonRead(json, "Description", car.Description);
    JsonRead(json, "Sprite", car.Sprite);
    JsonRead(json, "FranchisePointsPrice", car.FranchisePointsPrice);
    JsonRead(json, "SkillsPointsPrice", car.SkillsPointsPrice);
    JsonRead(json, "FollowersBonus", car.FollowersBonus);
    JsonRead(json, "PersonaText", car.PersonaText);
}

void from_json(const nlohmann::json& json, MyPlayerFamousFan& fan) {
    JsonRead(json, "Id", fan.Id);
    JsonRead(json, "FirstName", fan.FirstName);
    JsonRead(json, "Name", fan.Name);
    JsonRead(json, "Nickname", fan.Nickname);
    JsonRead(json, "Gender", fan.Gender);
    JsonRead(json, "Bio", fan.Bio);
    JsonRead(json, "OriginCity", fan.OriginCity);
    JsonRead(json, "Age", fan.Age);
    JsonRead(json, "Condition", fan.Condition);
}

void from_json(const nlohmann::json& json, MyPlayerFriend& myPlayerFriend) {
    JsonRead(json, "Id", myPlayerFriend.Id);
    JsonRead(json, "PlayerId", myPlayerFriend.PlayerId);
    JsonRead(json, "Name", myPlayerFriend.Name);
    JsonRead(json, "Subtitle", myPlayerFriend.Subtitle);
    JsonRead(json, "Avatar", myPlayerFriend.Avatar);
    JsonRead(json, "Position", myPlayerFriend.Position);
    JsonRead(json, "Stat1", myPlayerFriend.Stat1);
    JsonRead(json, "Stat2", myPlayerFriend.Stat2);
    JsonRead(json, "Stat3", myPlayerFriend.Stat3);
    JsonRead(json, "Stat4", myPlayerFriend.Stat4);
    JsonRead(json, "Stat5", myPlayerFriend.Stat5);
    JsonRead(json, "BecomeFriendMessage", myPlayerFriend.BecomeFriendMessage);
}

// Members are filled one after another with no rollback, so an exception midway leaves the object
// partly read. Ids that point from one list to another are not compared here.
void from_json(const nlohmann::json& json, MyPlayerMetadata& metadata) {
    JsonRead(json, "BaseBonusTpPerGamePerLevel", metadata.BaseBonusTpPerGamePerLevel);
    JsonRead(json, "GameScoreMultiplierForBonus", metadata.GameScoreMultiplierForBonus);
    JsonRead(json, "BaseUpgradePrice", metadata.BaseUpgradePrice);
    JsonRead(json, "UpgradePriceCoefficient", metadata.UpgradePriceCoefficient);
    JsonRead(json, "LegendaryPlayerPrice", metadata.LegendaryPlayerPrice);
    JsonRead(json, "ContractRenewalPointsPerRating", metadata.ContractRenewalPointsPerRating);
    JsonRead(json, "BadgesCategories", metadata.BadgesCategories);
    JsonRead(json, "MyPlayerItems", metadata.MyPlayerItems);
    // Unlike the two wrappers above, this is a plain array. Its order is what GetSponsorIndex
    // reports, so reordering the data changes the indices.
    JsonRead(json, "ListSponsors", metadata.ListSponsors);
    JsonRead(json, "ListPowers", metadata.ListPowers);
    JsonRead(json, "ListAskForTradeLowApproval", metadata.ListAskForTradeLowApproval);
    JsonRead(json, "ListAskForTradeAverageApproval", metadata.ListAskForTradeAverageApproval);
    JsonRead(json, "ListAskForTradeHighApproval", metadata.ListAskForTradeHighApproval);
    JsonRead(json, "ProbabilityToGetFriendAtSeasonEnd", metadata.ProbabilityToGetFriendAtSeasonEnd);
    JsonRead(json, "ProbabilityToGetFriendWinMessage", metadata.ProbabilityToGetFriendWinMessage);
    JsonRead(json, "ListFriends", metadata.ListFriends);
    JsonRead(json, "ListNewFriendGenericMessages", metadata.ListNewFriendGenericMessages);
    JsonRead(json, "ListPostGameFriendMessages", metadata.ListPostGameFriendMessages);
    JsonRead(json, "ProbabilityOfRandomEvent", metadata.ProbabilityOfRandomEvent);
    JsonRead(json, "GenericRandomEvents", metadata.GenericRandomEvents);
    JsonRead(json, "DayForConvincingMessage", metadata.DayForConvincingMessage);
    JsonRead(json, "MaxWinsNumberForConvincing", metadata.MaxWinsNumberForConvincing);
    JsonRead(json, "ProbabilityToSendConvincingMessages", metadata.ProbabilityToSendConvincingMessages);
    JsonRead(json, "ListConvincingTeammatesMessages", metadata.ListConvincingTeammatesMessages);
    JsonRead(json, "ListConvincingOpponentMessages", metadata.ListConvincingOpponentMessages);
    JsonRead(json, "ListNewTeamWelcomeMessages", metadata.ListNewTeamWelcomeMessages);
    JsonRead(json, "RivalName", metadata.RivalName);
    JsonRead(json, "RivalIntroductionDay", metadata.RivalIntroductionDay);
    JsonRead(json, "RivalIntroductionSeason", metadata.RivalIntroductionSeason);
    JsonRead(json, "RivalIntroductionMessage", metadata.RivalIntroductionMessage);
    JsonRead(json, "RivalCoachChampionMessages", metadata.RivalCoachChampionMessages);
    JsonRead(json, "RivalChampionMessages", metadata.RivalChampionMessages);
    JsonRead(json, "RivalSeasonEndMessages", metadata.RivalSeasonEndMessages);
    JsonRead(json, "ListCars", metadata.ListCars);
    JsonRead(json, "ProbabilityToGetAFanPostGame", metadata.ProbabilityToGetAFanPostGame);
    // Fans, like cars and powers, have no lookup by id in this class; a caller has to walk the
    // list.
    JsonRead(json, "ListFamousFans", metadata.ListFamousFans);
    JsonRead(json, "ListFamousFanUnlockMessages", metadata.ListFamousFanUnlockMessages);
}

} // namespace xb
