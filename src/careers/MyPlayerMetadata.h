/*
 * Declares one object whose public fields hold the whole catalogue, with lookups by id for
 * sponsors and friends. The from_json overloads at the end fill it, so a lookup made before the
 * read sees empty lists and gives null or -1. Code that converts one of these types from JSON has
 * to include this header, or nlohmann will not see its overload.
 */
#pragma once
// The franchise-player career's packaged catalogue
// "Data/Scriptables/MyPlayerMetadata": its tuning, badges, items, sponsors,
// powers, friends, cars, famous fans, career events and letters. Read once at
// start-up and never saved.

#include "careers/MyPlayerBadgesCategories.h"
#include "careers/MyPlayerCar.h"
#include "careers/MyPlayerFamousFan.h"
#include "careers/MyPlayerFriend.h"
#include "careers/MyPlayerItem.h"
#include "careers/MyPlayerPower.h"
#include "careers/MyPlayerSponsor.h"
#include "franchise/RandomEvents.h"

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace xb {

// The member MyPlayerItems has the same name as its type, which is why the type is written
// ::xb::MyPlayerItems there. Inside the class the bare name means the member.
class MyPlayerMetadata {
public:
    static constexpr const char* RESOURCE_PATH = "Data/Scriptables/MyPlayerMetadata";

    // The list keeps ownership; the caller must test for null and must not delete the result.
    const MyPlayerSponsor* GetSponsorById(std::string_view id) const;
    const MyPlayerFriend* GetFriendById(std::string_view id) const;
    // The sponsor's place in the list, -1 when it is not there.
    int GetSponsorIndex(std::string_view id) const;

    int BaseBonusTpPerGamePerLevel = 0;
    int GameScoreMultiplierForBonus = 0;
    int BaseUpgradePrice = 0;
    // Starts at 1, while the whole-number prices around it start at 0.
    double UpgradePriceCoefficient = 1;
    int LegendaryPlayerPrice = 0;
    int ContractRenewalPointsPerRating = 0;
    MyPlayerBadgesCategories BadgesCategories;
    ::xb::MyPlayerItems MyPlayerItems;
    // Lookups return pointers into this vector and positions in it, so changing it after the read
    // can invalidate both.
    std::vector<MyPlayerSponsor> ListSponsors;
    std::vector<MyPlayerPower> ListPowers;
    std::vector<std::string> ListAskForTradeLowApproval;
    std::vector<std::string> ListAskForTradeAverageApproval;
    std::vector<std::string> ListAskForTradeHighApproval;
    int ProbabilityToGetFriendAtSeasonEnd = 0;
    int ProbabilityToGetFriendWinMessage = 0;
    std::vector<MyPlayerFriend> ListFriends;
    std::vector<std::string> ListNewFriendGenericMessages;
    std::vector<std::string> ListPostGameFriendMessages;
    int ProbabilityOfRandomEvent = 0;
    RandomEvents GenericRandomEvents;
    int DayForConvincingMessage = 0;
    int MaxWinsNumberForConvincing = 0;
    int ProbabilityToSendConvincingMessages = 0;
    std::vector<std::string> ListConvincingTeammatesMessages;
    std::vector<std::string> ListConvincingOpponentMessages;
    std::vector<std::string> ListNewTeamWelcomeMessages;
    std::string RivalName;
    int RivalIntroductionDay = 0;
    // Starts at 2, unlike the other whole numbers of this class, which start at 0.
    int RivalIntroductionSeason = 2;
    std::string RivalIntroductionMessage;
    std::vector<std::string> RivalCoachChampionMessages;
    std::vector<std::string> RivalChampionMessages;
    std::vector<std::string> RivalSeasonEndMessages;
    std::vector<MyPlayerCar> ListCars;
    int ProbabilityToGetAFanPostGame = 0;
    std::vector<MyPlayerFamousFan> ListFamousFans;
    std::vector<std::string> ListFamousFanUnlockMessages;
};

// These take json by reference only, so the forward-declaring header is enough here; the bodies
// need the full library.
void from_json(const nlohmann::json& json, MyPlayerBadge& badge);
void from_json(const nlohmann::json& json, MyPlayerBadgesCategory& category);
void from_json(const nlohmann::json& json, MyPlayerBadgesCategories& categories);
void from_json(const nlohmann::json& json, MyPlayerItem& item);
void from_json(const nlohmann::json& json, MyPlayerItems& items);
// Naming the nested struct needs the full definition of MyPlayerSponsor, so a forward declaration
// could not replace its header.
void from_json(const nlohmann::json& json, MyPlayerSponsor::MyPlayerSponsorReward& reward);
void from_json(const nlohmann::json& json, MyPlayerSponsor& sponsor);
void from_json(const nlohmann::json& json, MyPlayerPower& power);
void from_json(const nlohmann::json& json, MyPlayerCar& car);
void from_json(const nlohmann::json& json, MyPlayerFamousFan& fan);
void from_json(const nlohmann::json& json, MyPlayerFriend& myPlayerFriend);
void from_json(const nlohmann::json& json, MyPlayerMetadata& metadata);

} // namespace xb
