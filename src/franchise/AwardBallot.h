#pragma once
// The ballot every league sport's awards share: the league's players in club
// and roster order, kept by a rule and ranked stably from high to low, so ties
// go to the player met first; the winner's post, repeated as a letter; the
// challenge a title of the user's club advances; the clubs' coaches by wins.

#include "franchise/ChallengesEngine.h"
#include "text/BasePersonaEngine.h"
#include "text/IPostmanEngine.h"
#include "text/IQuilloEngine.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace xb {

class IStringProvider;

class AwardBallot {
public:
    template <class Season> static auto LeaguePlayers(const Season& season) {
        std::remove_cvref_t<decltype(season.ListTeams.front()->ListPlayers)> players;
        for (const auto& team : season.ListTeams)
            for (const auto& player : team->ListPlayers)
                if (player) players.push_back(player);
        return players;
    }

    template <class Players, class Keep> static Players Kept(const Players& players, Keep keep) {
        Players kept;
        std::copy_if(players.begin(), players.end(), std::back_inserter(kept),
                     [&](const auto& player) { return keep(*player); });
        return kept;
    }

    template <class Players, class Key> static Players RankedBy(Players players, Key key) {
        std::stable_sort(players.begin(), players.end(),
                         [&](const auto& a, const auto& b) { return key(*a) > key(*b); });
        return players;
    }

    // The feed's post about the winner, which is also sent as a letter; left
    // out without a feed, a postman, the winner's club or the strings.
    template <class Season, class Post>
    static void PostAward(BasePersonaEngine* feed, IPostmanEngine* mail, const Season& season,
                          const SportsPlayer& player, Post post, const IStringProvider* strings) {
        const auto team = season.getPlayerTeamById(player.Id);
        if (feed && mail && team && strings) (feed->*post)(*strings, player, *team, *mail);
    }

    static void CompleteChallenge(ChallengeModel::ChallengeType type) {
        ChallengesEngine::GetInstance().SetProgressToChallengesOfType(type, 1.0f, true);
    }

    template <class Season>
    static bool IsUserTeamPlayer(const Season& season, const SportsPlayer& player,
                                 const std::string& playerTeamId) {
        const auto team = season.getPlayerTeamById(player.Id);
        return team && team->Id == playerTeamId;
    }

    // The coaches of the clubs of the first two standings records by wins; empty where there is none.
    template <class Season>
    static std::pair<std::string, std::string> CoachesOfTheTwoBest(const Season& season) {
        auto records = season.ListTeamsStats;
        std::stable_sort(records.begin(), records.end(),
                         [](const auto& a, const auto& b) { return a->Wins > b->Wins; });
        const auto coach = [&](std::size_t index) {
            const auto team = index < records.size() ? season.getTeamById(records[index]->TeamId) : nullptr;
            return team ? team->CoachName : std::string();
        };
        return {coach(0), coach(1)};
    }

    template <class Season, class Players>
    static IQuilloEngine::TeamAndPlayerList WithTeams(const Season& season, const Players& players) {
        IQuilloEngine::TeamAndPlayerList pairs;
        for (const auto& player : players)
            if (auto team = season.getPlayerTeamById(player->Id)) pairs.emplace_back(std::move(team), player);
        return pairs;
    }
};

} // namespace xb
