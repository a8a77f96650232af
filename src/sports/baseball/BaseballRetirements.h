#pragma once
// The season's retirements: who is worthy of the hall of fame and for which team, the list of
// retired players, and the letters, posts and souvenirs a retirement brings.

#include <memory>

namespace xb {

class BaseballSeason;
class BaseballTeam;
class IPostmanEngine;
class SportsPlayer;
class SportsTeam;
struct GameDayContext;

class BaseballRetirements {
public:
    explicit BaseballRetirements(BaseballSeason& season) : season(season) {}

    // An all-star with titles enough, a legend, a veteran star or a starter of
    // great career value; never in college mode.
    bool IsPlayerWorthyOfTheHall(const SportsPlayer& player) const;
    // True when the player entered the hall of fame.
    bool OnPlayerRetiring(const GameDayContext& day, SportsTeam& team, const SportsTeam& coachTeam,
                          const std::shared_ptr<SportsPlayer>& player, bool shouldSendMessage);
    // The hall team is the one he spent most of his last five seasons with,
    // when that is more than one season; else `lastTeam`.
    void AddPlayerToHallOfFame(const GameDayContext& day, const SportsTeam& lastTeam,
                               const SportsTeam& coachTeam, const std::shared_ptr<SportsPlayer>& player,
                               bool sendMessage);
    // Keeps 50 entries besides those with a retired number; a stored list that
    // cannot be read is left as it is.
    void AddRetiredPlayerToList(const SportsPlayer& player, bool isHof);
    // In college mode the player joins the pool instead of retiring.
    void RetireAndReleasePlayer(const GameDayContext& day, BaseballTeam& team, const SportsTeam& coachTeam,
                                const std::shared_ptr<SportsPlayer>& player);
    // The same outside a game day: the retirement reaches the inbox, the
    // hub's profile and feed, and none of the save's other engines. Throws
    // std::invalid_argument for a team of another sport or no team.
    void RetireAndReleasePlayer(const std::shared_ptr<SportsTeam>& team,
                                const std::shared_ptr<SportsTeam>& coachTeam,
                                const std::shared_ptr<SportsPlayer>& player, IPostmanEngine* postmanEngine);

private:
    BaseballSeason& season;
};

} // namespace xb
