#pragma once
// The 32 days between two football seasons and the preseason that follows:
// contracts end on the third day, old players retire (the worthy ones into
// the hall of fame, the user's onto the retired-player list), computer clubs
// court free agents, then four preseason days lead to a new calendar.
// Errors reach the caller.

#include <memory>

namespace xb {

class FootballMinorTeam;
class FootballPlayer;
class FootballSeason;
class FootballTeam;
class IPostmanEngine;
class SportsTeam;
struct FootballDay;

class FootballOffseason {
public:
    static constexpr int OFFSEASON_DAYS = 32;
    // The step from this day to the next ends the expiring contracts.
    static constexpr int CONTRACT_EXPIRY_DAY = 2;
    static constexpr int FREE_AGENT_SEEKER_MAX_PLAYERS = 39;
    static constexpr std::size_t FREE_AGENCY_HEADLINERS = 10;
    static constexpr std::size_t RETIRED_LIST_LIMIT = 50;

    // Last year's unsigned free agents and the clubs' old players retire;
    // computer clubs offer their best players extensions first.
    static void startOffseason(const FootballDay& day);
    // One day of free agency and contract decisions.
    static void AdvanceOffseason(const FootballDay& day, FootballMinorTeam* minorTeam);
    // What a computer club does before an off-season day, for the user's
    // club: the extensions it offers on the first, the free agents it courts
    // while its roster is short.
    static void TakeComputerOffseasonTurns(const FootballDay& day);
    // Plays the days left up to 32, fills the rosters, sends the biggest
    // signings and opens the preseason.
    static void endOffseason(const FootballDay& day, FootballMinorTeam* minorTeam);
    static void StartSpringTraining(const FootballDay& day);
    // After the fourth preseason day: the 17 league days from day 0.
    static void EndSpringTraining(const FootballDay& day);

    // The hall of fame when he is worthy; with `shouldSendMessage` (a player
    // of the user's) the retired-player list and the feed as well.
    static void OnPlayerRetiring(const FootballDay& day, const FootballTeam& team,
                                 const std::shared_ptr<FootballPlayer>& player, bool shouldSendMessage);
    // Keeps 50 entries besides those with a retired number.
    static void AddRetiredPlayerToList(const FootballPlayer& player, bool isHof);
    static void RetireAndReleasePlayer(FootballSeason& season, FootballTeam& team, const SportsTeam& coachTeam,
                                       const std::shared_ptr<FootballPlayer>& player,
                                       IPostmanEngine* postmanEngine, bool shouldSendMessage);
};

} // namespace xb
