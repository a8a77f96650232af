/*
 * Lists the members of a team and of a player once each, for an io object that either writes them
 * to JSON or reads them back. Plain fields are handed over by reference, while values kept behind
 * accessors go through Property with a getter and a setter. A sport's own form calls these
 * templates for the shared part and passes its own team or player type. The member names are the
 * JSON keys, so renaming one cuts it off from data already written.
 */
#pragma once
// The JSON form of the sport-neutral parts of teams and players, which each
// sport's team form embeds: every member the save keeps, under its own name.

#include "model/JsonMembers.h"
#include "model/SportsContract.h"
#include "model/SportsPlayer.h"
#include "model/SportsTeam.h"

#include <nlohmann/json.hpp>

namespace xb {

// Declared ahead of the player's member list, whose contract members need a JSON form for
// SportsContract.
void to_json(nlohmann::json& json, const SportsContract& contract);
void from_json(const nlohmann::json& json, SportsContract& contract);

// Through the bonus, which keeps a debt as it is.
inline void RestoreTeamMoney(SportsTeam& team, double money) {
    // The bonus adds to the balance, so the balance has to start at 0: on a team already holding
    // 100, a stored 30 would otherwise end as 130.
    team.SetTeamMoney(0);
    team.AddMoneyBonus(money);
}

// Team is deduced, so the same list accepts a const team for writing and a mutable one for
// reading, as well as a sport's derived team.
template <class Io, class Team> void SportsTeamMembers(Io& io, Team& team) {
    io("Id", team.Id);
    io("City", team.City);
    io("Name", team.Name);
    io("Color", team.Color);
    io("Logo", team.Logo);
    io("CustomLogoUrl", team.CustomLogoUrl);
    io("CustomBackgroundUrl", team.CustomBackgroundUrl);
    io("Conference", team.Conference);
    // The value sits behind accessors and cannot be bound as a reference, so the first function
    // supplies it for writing and the second puts it back on reading.
    io.Property("TrainingPoints", [&] { return team.TrainingPoints(); },
                [&](auto points) { team.SetTrainingPoints(points); });
    io("CoachName", team.CoachName);
    io("CoachingStyle", team.CoachingStyle);
    // Reading goes through RestoreTeamMoney and not the plain setter, so that a team in debt comes
    // back with its debt.
    io.Property("TeamMoney", [&] { return team.TeamMoney(); }, [&](auto money) { RestoreTeamMoney(team, money); });
    io("OriginalTeamMoney", team.OriginalTeamMoney);
    io("Streak", team.Streak);
    io("L10", team.L10);
    io("ListTeamTitles", team.ListTeamTitles);
    io.Property("Popularity", [&] { return team.Popularity(); },
                [&](auto popularity) { team.SetPopularity(popularity); });
    io("Elo", team.Elo);
    io("RivalTeamId", team.RivalTeamId);
    io("RivalryWins", team.RivalryWins);
    io("RivalryLosses", team.RivalryLosses);
    io("HasRecentlyWonAgainstRival", team.HasRecentlyWonAgainstRival);
    io("OverallWins", team.OverallWins);
    io("OverallLosses", team.OverallLosses);
    io("OverallPlayoffsWins", team.OverallPlayoffsWins);
    io("OverallPlayoffsLosses", team.OverallPlayoffsLosses);
    io("OverallTies", team.OverallTies);
    io("DraftOrder", team.DraftOrder);
    io("EconomyStrategy", team.EconomyStrategy);
    io("EconomyIsRebuilding", team.EconomyIsRebuilding);
    io("PayrollBoostersUsed", team.PayrollBoostersUsed);
    io("PreviousPowerRanking", team.PreviousPowerRanking);
    io.Property("SkillPoints", [&] { return team.SkillPoints(); }, [&](auto points) { team.SetSkillPoints(points); });
    io("JerseyMainColor", team.JerseyMainColor);
    io("JerseySecondaryColor", team.JerseySecondaryColor);
    io("JerseyAccentColor", team.JerseyAccentColor);
    io("JerseyPattern", team.JerseyPattern);
    io("IsFreeAgents", team.IsFreeAgents);
    io("ListCollectedRings", team.ListCollectedRings);
}

// Works as the team's list does: one body for both directions, usable with a sport's derived
// player, whose additional members are left to the sport.
template <class Io, class Player> void SportsPlayerMembers(Io& io, Player& player) {
    io("Id", player.Id);
    io("FirstName", player.FirstName);
    io("Name", player.Name);
    io("Nickname", player.Nickname);
    io("Age", player.Age);
    io("PlayerLevel", player.PlayerLevel);
    io("UniqueId", player.UniqueId);
    io("IsShiny", player.IsShiny);
    io("EventId", player.EventId);
    // Reading through the setter clamps the value, so a stored morale below 0 comes back as 0 and
    // one above the maximum as the maximum. Energy, potential and popularity are held to their
    // ranges the same way.
    io.Property("Morale", [&] { return player.Morale(); }, [&](auto morale) { player.changeMorale(morale); });
    io.Property("Energy", [&] { return player.Energy(); }, [&](auto energy) { player.changeEnergy(energy); });
    io.Property("Potential", [&] { return player.Potential(); },
                [&](auto potential) { player.setPlayerPotential(potential); });
    // The training bonuses are bound directly, so they come back exactly as stored, with no
    // clamping.
    io("TrainingBonus", player.TrainingBonus);
    io("TrainingBonusStats2", player.TrainingBonusStats2);
    io("TrainingBonusStats3", player.TrainingBonusStats3);
    io("TrainingBonusStats4", player.TrainingBonusStats4);
    io("TrainingBonusStats5", player.TrainingBonusStats5);
    io("InitialGames", player.InitialGames);
    io("SeasonGames", player.SeasonGames);
    io("SeasonsCount", player.SeasonsCount);
    io("Personality", player.Personality);
    io("Greedyness", player.Greedyness);
    io("MinAskedPriceForContract", player.MinAskedPriceForContract);
    // Both contracts are pointers and may be null: a player can be without a club, or have no
    // extension waiting.
    io("CurrentContract", player.CurrentContract);
    io("NextContract", player.NextContract);
    io("ListOfferedContract", player.ListOfferedContract);
    io("ListTitles", player.ListTitles);
    io("DraftRound", player.DraftRound);
    io("DraftTeamId", player.DraftTeamId);
    io("DraftPick", player.DraftPick);
    io("DraftYear", player.DraftYear);
    io("UniversityId", player.UniversityId);
    io("LastTeamId", player.LastTeamId);
    io.Property("Popularity", [&] { return player.Popularity(); },
                [&](auto popularity) { player.SetPopularity(popularity); });
    io("JerseyNumber", player.JerseyNumber);
    io("Gender", player.Gender);
    io("InjuryDays", player.InjuryDays);
    io("CupTitles", player.CupTitles);
    io("ContinentId", player.ContinentId);
    io("OriginCity", player.OriginCity);
    io("IsXbCoverAthlete", player.IsXbCoverAthlete);
    io("IsBestPlayerOfAllTime", player.IsBestPlayerOfAllTime);
    io("IsMyFranchisePlayer", player.IsMyFranchisePlayer);
    io("IsNeter", player.IsNeter);
}

} // namespace xb
