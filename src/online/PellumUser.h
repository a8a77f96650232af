/*
 * Holds one account as plain values, with a few helpers that derive a name, a winning rate and the
 * lack of an event side from them. Members pairs the fields with their JSON keys, and the device's
 * store keeps an account as that same JSON text, so the keys serve both the server's replies and
 * the stored record. The initialisers describe an account built in code before anything is read
 * into it. The fields are public and nothing here checks them, so keeping them consistent is up to
 * the code that fills them.
 */
#pragma once
// The user's account on the maker's server: energies, points, currencies and
// the progress of every online mode. Also the items of the leaderboards, the
// guild members and the history entries.

#include "model/JsonMembers.h"
#include "model/RandomExtension.h"

#include <optional>
#include <string>

namespace xb {

// The Id initialiser calls GenerateId for each object built without one, while a copy keeps the id
// it was copied from. A default-built account thus already has an Id, and its presence alone does
// not show that the server sent one.
struct PellumUser {
    // None when the server answered a login without an account ("id": null).
    std::optional<std::string> Id = RandomExtension::GenerateId();
    std::string gamerTag;
    std::string Name;
    bool HasTeam = false;
    std::string TeamCity;
    std::string TeamName;
    std::string TeamColor;
    std::string TeamLogo;
    std::string TeamJson;
    int Ranking = 0;
    int TournamentRanking = 0;
    int pts = 0;
    // Wins and Loses together are the base of GetWinningPercentage; MpTotalGamesPlayed plays no
    // part in it.
    int Wins = 0;
    int Loses = 0;
    int MpTotalGamesPlayed = 0;
    int ContestTitles = 0;
    int TowerTitles = 0;
    int WorldwideRank = -1;
    int UltimateTeamEnergy = 0;
    int UltimateTeamPoints = 0;
    int UltimateTeamTitles = 0;
    bool IsUltimateTeamChampion = false;
    int energy = 0;
    int leagueIndex = 0;
    int divisionIndex = 0;
    int achievementLevel = 0;
    int SagaEnergy = 0;
    int sagaLastMap = 0;
    int sagaLastLevel = 0;
    int sagaProgression = 0;
    int seriesWins = 0;
    int seriesLoses = 0;
    int SagaMoney = 0;
    std::string sagaStars;
    int franchiseId = -1;
    int tournamentEnergy = 0;
    int tournamentLastPosition = -1;
    int tournamentPoints = 0;
    bool isRegisteredForTournament = false;
    // Starts out true, as TowerHasNotified does, unlike the other flags, which start out false.
    bool TournamentHasNotified = true;
    int towerLevel = 0;
    int towerEnergy = 0;
    int towerMoney = 0;
    bool isTowerChampion = false;
    bool hasTowerChoiceToMake = false;
    bool TowerHasNotified = true;
    int towerLastPosition = -1;
    int RoadTripEnergy = 0;
    int RoadTripPoints = 0;
    int RoadHardCurrency = 0;
    // Wider than the int counters around it: a time counted in milliseconds since 1970, for one,
    // would overflow a 32-bit int.
    long long RoadNextGameTime = 0;
    std::string GuildId;
    bool GuildHasReceivedGift = false;
    bool RoadHasBeenSabotaged = false;
    std::string RoadSabotageAttacker;
    int LiveEventEnergy = 0;
    int LiveEventPoints = 0;
    int LiveEventRank = 0;
    int WeeklyLiveEventEnergy = 0;
    int WeeklyLiveEventPoints = 0;
    // Starts below 1, which HasNoWeeklyLiveEventSide takes as no side chosen.
    int WeeklyLiveEventSide = -1;
    int LiveCurrency = 0;
    int DailyLiveEventSide = -1;
    int LastSeasonElo = 0;
    int LastSeasonLeagueIndex = 0;
    int LastSeasonWorldRank = 0;
    bool isKing = false;
    bool isFranchiseKing = false;
    int PlayerLevel = 1;
    int Rank = 0;
    int Score = 0;

    // "The " + city + " " + team name.
    std::string GetTeamName() const { return "The " + TeamCity + " " + TeamName; }
    // 0 before the first game.
    double GetWinningPercentage() const {
        // A fraction from 0 to 1 despite the name: 3 wins and 1 loss give 0.75, not 75. The cast
        // comes before the division, as dividing the ints would give 0 here, and the test for no
        // games avoids dividing zero by zero.
        return Wins + Loses == 0 ? 0.0 : static_cast<double>(Wins) / (Wins + Loses);
    }
    // Both -1, the initial value, and 0 count as no side; sides start at 1.
    bool HasNoWeeklyLiveEventSide() const { return WeeklyLiveEventSide < 1; }
    bool HasNoDailyLiveEventSide() const { return DailyLiveEventSide < 1; }

    // Self may be deduced as const or not, so one list can serve both writing and reading an
    // account. A new field needs a line here, or it is neither read nor stored.
    template <class Io, class Self> static void Members(Io& io, Self& self) {
        io("id", self.Id);
        io("gamerTag", self.gamerTag);
        io("name", self.Name);
        io("hasTeam", self.HasTeam);
        io("teamCity", self.TeamCity);
        io("teamName", self.TeamName);
        io("teamColor", self.TeamColor);
        io("teamLogo", self.TeamLogo);
        io("teamJson", self.TeamJson);
        io("ranking", self.Ranking);
        io("tournamentRanking", self.TournamentRanking);
        io("pts", self.pts);
        io("wins", self.Wins);
        // The key's spelling is what replies and stored records are matched by, so the member can
        // be renamed freely but the key cannot: records already on the device would no longer
        // supply the value.
        io("loses", self.Loses);
        io("mpTotalGamesPlayed", self.MpTotalGamesPlayed);
        io("contestTitles", self.ContestTitles);
        io("towerTitles", self.TowerTitles);
        io("worldwideRank", self.WorldwideRank);
        io("ultimateTeamEnergy", self.UltimateTeamEnergy);
        io("ultimateTeamPoints", self.UltimateTeamPoints);
        io("ultimateTeamTitles", self.UltimateTeamTitles);
        io("isUltimateTeamChampion", self.IsUltimateTeamChampion);
        io("energy", self.energy);
        io("leagueIndex", self.leagueIndex);
        io("divisionIndex", self.divisionIndex);
        io("achievementLevel", self.achievementLevel);
        io("sagaEnergy", self.SagaEnergy);
        io("sagaLastMap", self.sagaLastMap);
        io("sagaLastLevel", self.sagaLastLevel);
        io("sagaProgression", self.sagaProgression);
        io("seriesWins", self.seriesWins);
        io("seriesLoses", self.seriesLoses);
        io("sagaMoney", self.SagaMoney);
        io("sagaStars", self.sagaStars);
        io("franchiseId", self.franchiseId);
        io("tournamentEnergy", self.tournamentEnergy);
        io("tournamentLastPosition", self.tournamentLastPosition);
        io("tournamentPoints", self.tournamentPoints);
        io("isRegisteredForTournament", self.isRegisteredForTournament);
        io("tournamentHasNotified", self.TournamentHasNotified);
        io("towerLevel", self.towerLevel);
        io("towerEnergy", self.towerEnergy);
        io("towerMoney", self.towerMoney);
        io("isTowerChampion", self.isTowerChampion);
        io("hasTowerChoiceToMake", self.hasTowerChoiceToMake);
        io("towerHasNotified", self.TowerHasNotified);
        io("towerLastPosition", self.towerLastPosition);
        io("roadTripEnergy", self.RoadTripEnergy);
        io("roadTripPoints", self.RoadTripPoints);
        io("roadHardCurrency", self.RoadHardCurrency);
        io("roadNextGameTime", self.RoadNextGameTime);
        io("guildId", self.GuildId);
        io("guildHasReceivedGift", self.GuildHasReceivedGift);
        io("roadHasBeenSabotaged", self.RoadHasBeenSabotaged);
        io("roadSabotageAttacker", self.RoadSabotageAttacker);
        io("liveEventEnergy", self.LiveEventEnergy);
        io("liveEventPoints", self.LiveEventPoints);
        io("liveEventRank", self.LiveEventRank);
        io("weeklyLiveEventEnergy", self.WeeklyLiveEventEnergy);
        io("weeklyLiveEventPoints", self.WeeklyLiveEventPoints);
        io("weeklyLiveEventSide", self.WeeklyLiveEventSide);
        io("liveCurrency", self.LiveCurrency);
        io("dailyLiveEventSide", self.DailyLiveEventSide);
        io("lastSeasonElo", self.LastSeasonElo);
        io("lastSeasonLeagueIndex", self.LastSeasonLeagueIndex);
        io("lastSeasonWorldRank", self.LastSeasonWorldRank);
        io("isKing", self.isKing);
        io("isFranchiseKing", self.isFranchiseKing);
        io("playerLevel", self.PlayerLevel);
        io("rank", self.Rank);
        io("score", self.Score);
    }
};

} // namespace xb
