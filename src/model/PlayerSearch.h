#pragma once
// The player search of a league's lists: a player matches a level (-1 for
// any) and a query found in his lower-cased name (the query is taken as
// given); the matches come from the clubs in league order or from the free
// agents, and each predicate then narrows the list in turn.

#include "model/SportsPlayer.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace xb {

bool MatchesPlayerSearch(const SportsPlayer& player, int playerLevel, const std::optional<std::string>& searchQuery);

// `LeagueSeasonType` keeps its clubs in `ListTeams` and its free agents in `GetFreeAgentsTeam()`.
template <class LeagueSeasonType, class PlayerList>
PlayerList SearchLeaguePlayers(LeagueSeasonType& season, int playerLevel, const std::optional<std::string>& searchQuery,
                               bool isFreeAgents,
                               const std::vector<std::function<PlayerList(const PlayerList&)>>* listPredicates) {
    PlayerList players;
    const auto collect = [&](const auto& team) {
        for (const auto& player : team.ListPlayers)
            if (MatchesPlayerSearch(*player, playerLevel, searchQuery)) players.push_back(player);
    };
    if (isFreeAgents)
        collect(*season.GetFreeAgentsTeam());
    else
        for (const auto& team : season.ListTeams)
            collect(*team);
    if (listPredicates)
        for (const auto& predicate : *listPredicates)
            players = predicate(players);
    return players;
}

} // namespace xb
