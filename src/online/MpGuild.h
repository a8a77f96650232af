/*
 * Carries a guild, its users and its history between the server's JSON and the game, and answers
 * what a user may do in it. Members fills the role fields from the reply; the role checks then
 * compare a user's gamer tag with them. Nothing is kept up to date here, so the answers are only
 * as fresh as the last reply read.
 */
#pragma once
// A guild of the road trip (the guild endpoints) and one line of its history.
// Roles are held by gamer tags, compared exactly.

#include "model/JsonMembers.h"
#include "online/MpApiResponse.h"
#include "online/PellumUser.h"

#include <string>
#include <vector>

namespace xb {

struct MpGuildHistory {
    std::string Label;
    int Type = 0;
    long long Date = 0;

    template <class Io, class Self> static void Members(Io& io, Self& self) {
        io("label", self.Label);
        io("type", self.Type);
        io("date", self.Date);
    }
};

struct MpGuild : MpApiResponse {
    // A constant for callers; reading a reply does not hold ListUsers to it.
    static constexpr int MAX_MEMBERS_COUNT = 5;

    std::string GuildId;
    int FranchiseId = 0;
    // The admin's gamer tag.
    std::string AdminId;
    std::string Name;
    std::string Logo;
    // Counted from 0 on the wire: level 0 is shown as 1 through AdjustedLevel. Use this raw value
    // when writing the guild back.
    int Level = 0;
    int KarmaBombsUsed = 0;
    int RemainingKarmaBombs = 0;
    int KarmaBombPrice = 0;
    std::vector<int> LevelUpNeededPoints;
    bool IsChampion = false;
    int TitlesCount = 0;
    bool IsOpenToCandidates = false;
    std::vector<PellumUser> ListUsers;
    std::vector<MpGuildHistory> ListHistories;
    // Read from its own key, not counted from ListUsers, so the two need not agree.
    int UsersCount = 0;
    int MoneyNotUsed = 0;
    int MoneyPark = 0;
    int MoneyHome = 0;
    int MoneyAway = 0;
    // Despite the names, this and the three manager fields below are compared with gamer tags, not
    // with user ids.
    std::string FinancialUserId;
    std::string ParkManagerUserId;
    std::string HomeGamesManagerId;
    std::string AwayGamesManagerId;
    int ItemShields = 0;
    int ItemHomeProtections = 0;
    int ItemWinBonus = 0;

    // The level as shown, from 1.
    int AdjustedLevel() const { return Level + 1; }
    bool IsAdmin(const PellumUser& user) const { return user.gamerTag == AdminId; }
    // The admin does not hold this role or the park role by being admin; a caller that wants to
    // let him through must ask IsAdmin as well.
    bool HasFinanceRole(const PellumUser& user) const { return user.gamerTag == FinancialUserId; }
    bool HasParkRole(const PellumUser& user) const { return user.gamerTag == ParkManagerUserId; }
    // The admin buys anything; the home-games manager items 0 and 1, the
    // away-games manager items 2 and 3.
    bool CanBuyShopItem(const PellumUser& user, int itemIndex) const {
        // The roles add up, since a failed test falls through to the next. A home-games manager
        // asking for item 2 fails the second test and gets it only if he is the away-games manager
        // too.
        if (IsAdmin(user)) return true;
        if (user.gamerTag == HomeGamesManagerId && itemIndex <= 1) return true;
        return user.gamerTag == AwayGamesManagerId && (itemIndex == 2 || itemIndex == 3);
    }

    // Some wire keys differ from the member names: "admin" for AdminId, "titles" for TitlesCount,
    // "users" for ListUsers and "history" for ListHistories. Renaming a member is harmless, while
    // changing a key breaks the exchange with the server.
    template <class Io, class Self> static void Members(Io& io, Self& self) {
        MpApiResponse::Members(io, self);
        io("guildId", self.GuildId);
        io("franchiseId", self.FranchiseId);
        io("admin", self.AdminId);
        io("name", self.Name);
        io("logo", self.Logo);
        io("level", self.Level);
        io("karmaBombsUsed", self.KarmaBombsUsed);
        io("remainingKarmaBombs", self.RemainingKarmaBombs);
        io("karmaBombPrice", self.KarmaBombPrice);
        io("levelUpNeededPoints", self.LevelUpNeededPoints);
        io("isChampion", self.IsChampion);
        io("titles", self.TitlesCount);
        io("isOpenToCandidates", self.IsOpenToCandidates);
        io("users", self.ListUsers);
        io("history", self.ListHistories);
        io("usersCount", self.UsersCount);
        io("moneyNotUsed", self.MoneyNotUsed);
        io("moneyPark", self.MoneyPark);
        io("moneyHome", self.MoneyHome);
        io("moneyAway", self.MoneyAway);
        io("financialUserId", self.FinancialUserId);
        io("parkManagerUserId", self.ParkManagerUserId);
        io("homeGamesManagerId", self.HomeGamesManagerId);
        io("awayGamesManagerId", self.AwayGamesManagerId);
        io("itemShields", self.ItemShields);
        io("itemHomeProtections", self.ItemHomeProtections);
        io("itemWinBonus", self.ItemWinBonus);
    }
};

} // namespace xb
