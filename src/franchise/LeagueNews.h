#pragma once
// The dated news every league sport writes alike: the power rankings with
// their article and letter, the all-stars' nicknames and the cover athlete.
// Any engine may be absent; a step whose engine is missing is left out.

#include "model/ListExtensions.h"
#include "model/Logger.h"
#include "model/RandomExtension.h"
#include "model/SportsPlayer.h"
#include "text/IPersonaEngine.h"
#include "text/IPostmanEngine.h"
#include "text/IQuilloEngine.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace xb {

class LeagueNews {
public:
    static constexpr std::size_t COVER_SHORTLIST = 3;
    // A roll below this gives an all-star his nickname.
    static constexpr int NICKNAME_ROLL_BELOW = 3;

    // The clubs by Elo, highest first and ties in league order, as the article and letter rank them.
    template <class Team>
    static IQuilloEngine::TeamList ByElo(const std::vector<std::shared_ptr<Team>>& teams) {
        IQuilloEngine::TeamList sorted(teams.begin(), teams.end());
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const auto& a, const auto& b) { return a->Elo > b->Elo; });
        return sorted;
    }

    static void SendPowerRankings(const IQuilloEngine::TeamList& sortedTeams, const std::string& playerTeamId,
                                  IPersonaEngine* feed, IQuilloEngine* magazine, IPostmanEngine* mail) {
        if (!feed || !magazine || !mail) return;
        const auto articleId =
            magazine->CreateArticleAboutPowerRankings(feed->GetRandomReporter(), sortedTeams, playerTeamId);
        mail->SendPowerRankingsMessage(sortedTeams, articleId);
    }

    // Rolls only for all-stars without a nickname; the user hears of his own.
    template <class Team>
    static void GiveNicknameToAllStars(const std::vector<std::shared_ptr<Team>>& teams,
                                       const std::string& userTeamId, IPersonaEngine* feed,
                                       IPostmanEngine* mail) {
        if (!feed) return;
        for (const auto& team : teams) {
            std::vector<std::shared_ptr<SportsPlayer>> named;
            for (const auto& player : team->ListPlayers)
                if (player->PlayerLevel == SportsPlayer::PLAYER_LEVEL_ALL_STAR && player->Nickname.empty() &&
                    RandomExtension::RollD100() < NICKNAME_ROLL_BELOW)
                    named.push_back(player);
            for (const auto& player : named) {
                const auto nickname = feed->GetNicknameForPlayer(*player);
                if (!nickname) continue;
                player->Nickname = nickname->first.name;
                if (team->Id == userTeamId && mail) mail->SendNicknameMessage(*player, *nickname);
                Logger::Log(player->Name + " gets a nickname!");
            }
        }
    }

    // One of the three most popular clubs, then one of its three best-rated players.
    template <class Team>
    static void SendXbCoverAthleteMessage(const std::vector<std::shared_ptr<Team>>& teams,
                                          const std::string& userTeamId, IPostmanEngine* mail) {
        const auto team = OneOfTheBest(teams, [](const auto& club) { return club.Popularity(); });
        const auto athlete = team ? OneOfTheBest(team->ListPlayers,
                                                 [](const auto& player) { return player.GetPlayerRating(); })
                                  : nullptr;
        if (!athlete) return;
        athlete->BecomesXbCoverAthlete();
        if (team->Id == userTeamId && mail) mail->SendXbCoverMessage(*athlete, *team);
    }

private:
    // The three best of `list` by `key`, ties in list order, and one of them at random.
    template <class T, class Key>
    static std::shared_ptr<T> OneOfTheBest(std::vector<std::shared_ptr<T>> list, Key key) {
        if (list.empty()) return nullptr;
        std::stable_sort(list.begin(), list.end(),
                         [&key](const auto& a, const auto& b) { return key(*a) > key(*b); });
        list.resize(std::min(list.size(), COVER_SHORTLIST));
        return ListExtensions::Sample(list);
    }
};

} // namespace xb
