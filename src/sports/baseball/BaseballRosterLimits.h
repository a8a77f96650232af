#pragma once
// A club's roster against the league's maximums of batters and pitchers.
// Draftees on farm contracts are prospects outside the count. A club over a
// maximum comes back to it the way a club would: its least valued players
// go first, a rookie optioned to the farm (his contract a farm contract
// again), anyone else released to the free-agent pool.

#include "model/Logger.h"
#include "sports/baseball/BaseballFreeAgency.h"
#include "sports/baseball/BaseballGameConsts.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballTeam.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace xb {

class BaseballRosterLimits {
public:
    // The players of a list who count for the roster: all but farm contracts.
    template <class Players> static int OnRoster(const Players& players) {
        return static_cast<int>(std::count_if(players.begin(), players.end(), [](const auto& player) {
            return !player->CurrentContract || !player->CurrentContract->isMinorTeam;
        }));
    }
    // The batters, or the pitchers, who count for the roster once `received`
    // have joined and `given` have left.
    static int OnRosterAfterMove(const BaseballTeam& team, const std::vector<std::shared_ptr<SportsPlayer>>& received,
                                 const std::vector<std::shared_ptr<SportsPlayer>>& given, bool pitchers);
    // A move keeps the maximum of batters (or pitchers) when the club ends
    // within it, or at least no further past it than it stood.
    static bool MoveKeepsMaximum(const BaseballTeam& team, const std::vector<std::shared_ptr<SportsPlayer>>& received,
                                 const std::vector<std::shared_ptr<SportsPlayer>>& given, bool pitchers);
    static bool IsWithinLimits(const BaseballTeam& team);
    // Options or releases the club's least valued players until it is within
    // both maximums; returns those released, who are in the season's pool.
    static std::vector<std::shared_ptr<BaseballPlayer>> KeepWithinLimits(BaseballSeason& season,
                                                                         BaseballTeam& team);
};

namespace roster_limits_detail {

inline bool IsOnFarm(const SportsPlayer& player) {
    return player.CurrentContract && player.CurrentContract->isMinorTeam;
}

inline void OptionToFarm(SportsPlayer& player) {
    if (!player.CurrentContract) player.CurrentContract = std::make_shared<SportsContract>(1, 0, false, true);
    player.CurrentContract->isMinorTeam = true;
}

// The least valued of `players` on the roster whom the club may let go:
// a release keeps the list at its minimum.
template <class Player, class MayRelease>
std::shared_ptr<Player> LeastValued(const std::vector<std::shared_ptr<Player>>& players, MayRelease mayRelease) {
    std::shared_ptr<Player> least;
    for (const auto& player : players) {
        if (IsOnFarm(*player)) continue;
        if (player->PlayerLevel != SportsPlayer::PLAYER_LEVEL_ROOKIE && !mayRelease(*player)) continue;
        if (!least || player->GetPlayerPrice() < least->GetPlayerPrice()) least = player;
    }
    return least;
}

template <class Player>
void LetGo(BaseballSeason& season, BaseballTeam& team, const std::shared_ptr<Player>& player,
           std::vector<std::shared_ptr<BaseballPlayer>>& released) {
    if (player->PlayerLevel == SportsPlayer::PLAYER_LEVEL_ROOKIE) {
        OptionToFarm(*player);
        Logger::Log(team.City + " options " + player->Name + " to the farm: the roster is full");
        return;
    }
    team.RemovePlayerById(player->Id);
    player->CurrentContract = nullptr;
    player->NextContract = nullptr;
    player->GoesToFreeAgency();
    player->LastTeamId = team.Id;
    BaseballFreeAgency(season).AddPlayersToFreeAgency(std::vector<std::shared_ptr<Player>>{player});
    released.push_back(player);
    Logger::Log(team.City + " releases " + player->Name + ": the roster is full");
}

} // namespace roster_limits_detail

inline int BaseballRosterLimits::OnRosterAfterMove(const BaseballTeam& team,
                                                   const std::vector<std::shared_ptr<SportsPlayer>>& received,
                                                   const std::vector<std::shared_ptr<SportsPlayer>>& given,
                                                   bool pitchers) {
    const auto counts = [pitchers](const std::shared_ptr<SportsPlayer>& player) {
        return !roster_limits_detail::IsOnFarm(*player) &&
               (dynamic_cast<const BaseballPitcher*>(player.get()) != nullptr) == pitchers;
    };
    const int onRoster = pitchers ? OnRoster(team.listPitchers) : OnRoster(team.listBatters);
    return onRoster + static_cast<int>(std::count_if(received.begin(), received.end(), counts)) -
           static_cast<int>(std::count_if(given.begin(), given.end(), counts));
}

inline bool BaseballRosterLimits::MoveKeepsMaximum(const BaseballTeam& team,
                                                   const std::vector<std::shared_ptr<SportsPlayer>>& received,
                                                   const std::vector<std::shared_ptr<SportsPlayer>>& given,
                                                   bool pitchers) {
    const int maximum = pitchers ? BaseballGameConsts::MAX_PITCHERS_COUNT : BaseballGameConsts::MAX_BATTERS_COUNT;
    const int after = OnRosterAfterMove(team, received, given, pitchers);
    return after <= maximum || after <= OnRosterAfterMove(team, {}, {}, pitchers);
}

inline bool BaseballRosterLimits::IsWithinLimits(const BaseballTeam& team) {
    return OnRoster(team.listBatters) <= BaseballGameConsts::MAX_BATTERS_COUNT &&
           OnRoster(team.listPitchers) <= BaseballGameConsts::MAX_PITCHERS_COUNT;
}

inline std::vector<std::shared_ptr<BaseballPlayer>> BaseballRosterLimits::KeepWithinLimits(BaseballSeason& season,
                                                                                  BaseballTeam& team) {
    std::vector<std::shared_ptr<BaseballPlayer>> released;
    while (OnRoster(team.listBatters) > BaseballGameConsts::MAX_BATTERS_COUNT) {
        const auto batter = roster_limits_detail::LeastValued(team.listBatters, [&team](const BaseballBatter&) {
            return static_cast<int>(team.listBatters.size()) > BaseballGameConsts::MIN_BATTERS_COUNT;
        });
        if (!batter) break;
        roster_limits_detail::LetGo(season, team, batter, released);
    }
    while (OnRoster(team.listPitchers) > BaseballGameConsts::MAX_PITCHERS_COUNT) {
        const auto pitcher = roster_limits_detail::LeastValued(team.listPitchers, [&team](const BaseballPitcher& candidate) {
            return candidate.IsTrueStarter()
                       ? static_cast<int>(team.ListStarters().size()) > BaseballGameConsts::MIN_STARTERS_COUNT
                       : static_cast<int>(team.ListRelievers().size()) > BaseballGameConsts::MIN_RELIEVERS_COUNT;
        });
        if (!pitcher) break;
        roster_limits_detail::LetGo(season, team, pitcher, released);
    }
    if (!released.empty()) team.ReorganizePitchers();
    return released;
}

} // namespace xb
