/*
 * Answers the questions of Season from two lists in memory, one of teams and one of their records.
 * AddNewTeam extends both together, so equal positions belong to the same team. Lookups by id walk
 * the lists and give null when nothing matches; those for players try the free agents last.
 * BareTeam fills in the abstract methods of a sport's team class with empty results, so standings
 * can be tested without rosters.
 */
#pragma once
// A small league for the season and standings tests: teams of the fake sport
// with their records, and rosterless teams of any sport class.

#include "FakeSports.h"
#include "model/Season.h"

#include <cereal/types/memory.hpp>
#include <cereal/types/vector.hpp>
#include <memory>
#include <string>
#include <vector>

namespace xb::test {

// Only the identity and conference matter to the standings.
template <class Sport> class BareTeam : public Sport {
public:
    // The base depends on the template parameter, so its members are found only through this->.
    BareTeam(const std::string& id, int conference) {
        this->Id = id;
        this->Conference = conference;
    }
    std::string teamCompleteName() const override { return this->Name; }
    double currentPayroll() const override { return 0; }
    double nextYearPayroll() const override { return 0; }
    SportsTeam::TeamNeeds listTeamNeeds() const override { return {}; }
    std::string getTeamCompleteName(bool) const override { return this->Name; }
    std::shared_ptr<SportsPlayer> getPlayerById(const std::string&) const override { return nullptr; }
    std::shared_ptr<SportsPlayer> getPlayerByName(const std::string&) const override { return nullptr; }
    std::shared_ptr<SportsPlayer> GetBestPlayer() const override { return nullptr; }
    std::vector<std::shared_ptr<SportsPlayer>> GetListAllPlayers() const override { return {}; }
    void RemoveGivenPlayers(const std::vector<std::shared_ptr<SportsPlayer>>&) override {}
    void RemovePlayerById(const std::string&) override {}
    void AddNewPlayer(const std::shared_ptr<SportsPlayer>&, bool) override {}
    void ApplyMoraleBonus(int) override {}
    void ApplyEnergyBonus(int) override {}
};

class FakeSeason : public Season {
public:
    // Kept in the same order as stats; add teams through AddNewTeam or AddTeam so that the two
    // stay in step.
    std::vector<std::shared_ptr<FakeTeam>> teams;
    std::vector<std::shared_ptr<SportsTeamStats>> stats;
    // Held apart from teams, so the lists of teams and players below leave the free agents out.
    std::shared_ptr<FakeTeam> freeAgents = std::make_shared<FakeTeam>();
    int draftDay = 60;

    // Adds a team with its record, in league order.
    std::shared_ptr<FakeTeam> AddTeam(const std::string& id, int conference, int wins = 0, int loses = 0) {
        // The id must be set before AddNewTeam, which builds the record from it. That record is
        // then the last in stats, which is where the wins and losses go.
        auto team = std::make_shared<FakeTeam>();
        team->Id = id;
        team->Conference = conference;
        AddNewTeam(team);
        stats.back()->Wins = wins;
        stats.back()->Loses = loses;
        return team;
    }

    int DraftDay() const override { return draftDay; }
    int DaysInSeason() const override { return 82; }
    int DraftRoundsNumber() const override { return 3; }
    void AddNewTeam(std::shared_ptr<SportsTeam> newTeam) override {
        // The team must be a FakeTeam: the cast gives null for any other class, and its Id is read
        // at once. The record is made before the pointer is moved into teams, as team is empty
        // afterwards.
        auto team = std::dynamic_pointer_cast<FakeTeam>(newTeam);
        stats.push_back(std::make_shared<SportsTeamStats>(team->Id));
        teams.push_back(std::move(team));
    }
    void GenerateGameDayForDay(int) override {}
    void SaveGamedays() override {}
    bool IsSeasonComplete() override { return false; }
    std::shared_ptr<SportsTeam> GetTeamById(const std::string& teamId) override {
        for (const auto& team : teams)
            if (team->Id == teamId) return team;
        return nullptr;
    }
    std::shared_ptr<SportsTeamStats> GetTeamStatsById(const std::string& teamId) override {
        for (const auto& record : stats)
            if (record->TeamId == teamId) return record;
        return nullptr;
    }
    std::shared_ptr<SportsPlayer> GetPlayerById(const std::string& playerId) override {
        // Finds the team first, so free agents are found too, and gives null when no team has the
        // player.
        const auto team = GetPlayerTeamById(playerId);
        return team ? team->getPlayerById(playerId) : nullptr;
    }
    // League teams come before the free agents, so a player held by both is reported with his
    // league team.
    std::shared_ptr<SportsTeam> GetPlayerTeamById(const std::string& playerId) override {
        for (const auto& team : teams)
            if (team->getPlayerById(playerId)) return team;
        return freeAgents->getPlayerById(playerId) ? freeAgents : nullptr;
    }
    // A vector of FakeTeam pointers does not convert to one of base pointers, so a new one is
    // built; the teams themselves are shared.
    std::vector<std::shared_ptr<SportsTeam>> GetListTeams() override { return {teams.begin(), teams.end()}; }
    std::vector<std::shared_ptr<SportsTeamStats>> GetListTeamsStats() override { return stats; }
    std::vector<std::shared_ptr<SportsPlayer>> GetAllListPlayers() override {
        std::vector<std::shared_ptr<SportsPlayer>> players;
        for (const auto& team : teams)
            for (const auto& player : team->players)
                players.push_back(player);
        return players;
    }
    std::shared_ptr<SportsTeam> GetFreeAgentsTeamAsSportsTeam() override { return freeAgents; }
    std::string GetSeasonMvpId() override { return {}; }
    std::string GetSeasonRoyId() override { return {}; }
    bool IsPlayerWorthyOfTheHall(const SportsPlayer& player) override {
        // The limit is exclusive: a rating of 90 is refused and 91 is accepted.
        return player.GetPlayerRating() > 90;
    }

    template <class Archive> void serialize(Archive& ar) {
        // Saving and loading both run this line, so the order of the fields is the stored layout
        // and a change makes earlier data unreadable.
        ar(cereal::base_class<Season>(this), teams, stats, freeAgents, draftDay);
    }
};

} // namespace xb::test
