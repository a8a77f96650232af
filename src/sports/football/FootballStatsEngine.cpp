#include "sports/football/FootballStatsEngine.h"

#include "model/ListExtensions.h"
#include "sports/football/FootballPlayer.h"

namespace xb {
namespace {

template <class Counter>
std::shared_ptr<FootballPlayer> Leader(const FootballStatsEngine::Players& players, Counter counter) {
    return std::dynamic_pointer_cast<FootballPlayer>(
        ListExtensions::MaxByOrDefault(players, [&counter](const std::shared_ptr<SportsPlayer>& player) {
            const auto* football = dynamic_cast<const FootballPlayer*>(player.get());
            return football ? counter(*football) : 0;
        }));
}

} // namespace

std::shared_ptr<FootballPlayer> FootballStatsEngine::GetMostPassingYardsPlayer(const Players& players) {
    return Leader(players, [](const FootballPlayer& player) { return player.seasonPassingTotalYards; });
}

std::shared_ptr<FootballPlayer> FootballStatsEngine::GetMostReceivingYardsPlayer(const Players& players) {
    return Leader(players, [](const FootballPlayer& player) { return player.seasonReceivingYards; });
}

std::shared_ptr<FootballPlayer> FootballStatsEngine::GetMostRunningYardsPlayer(const Players& players) {
    return Leader(players, [](const FootballPlayer& player) { return player.seasonRushingYards; });
}

} // namespace xb
