#pragma once
// Baseball's own operations of the controller: the stadiums' part of the day,
// the answers to story events, the favourite's rewards, the players a team is
// given, the career coach's change of club and the saves of its season.

#include <future>
#include <memory>
#include <optional>
#include <string>

namespace xb {

class BaseballMinorTeam;
class BaseballPlayer;
class BaseballSeason;
class BaseballTeam;
class IAnalyticsSender;
class PlayerProfile;
class RandomEvent;
class SportsPlayer;
class SportsTeam;
struct MpEventPlayer;
struct TeamName;

class BaseballVornEngine {
public:
    // Stores the given season (now the cached one) with its changed game days
    // when asked, then the profile; the summary of the last save slot is
    // refreshed alongside.
    static void SaveSeasonAndPlayer(const std::shared_ptr<BaseballSeason>& season, bool saveGameDays);

    // The stadiums' part of the day: settles every home game of the current day,
    // gives the day's awards, prizes and sales, saves the stadiums and sends the
    // welcome letter. A failure is logged and ends only this step.
    static void ManageStadiums(BaseballSeason& season, IAnalyticsSender* analyticsSender);

    // The user's answer to a story event: the choice's rewards go to his team
    // and the event's player, the profile remembers the answer (and a unique
    // event as done), and season and profile are saved. Returns the id of the
    // follow-up event the choice names, if any. A choice index out of range
    // throws std::out_of_range before anything changes.
    static std::optional<std::string> ApplyRandomEventRewards(RandomEvent& randomEvent, int choiceIndex,
                                                              const std::shared_ptr<BaseballSeason>& season);
    // The same answer for the event popup: applied on the caller's thread,
    // with the records read at once and written on the worker pool.
    struct RandomEventAnswer {
        std::optional<std::string> FollowUpEventId;
        std::shared_future<void> Saved;
    };
    static RandomEventAnswer ApplyRandomEventRewardsAsync(RandomEvent& randomEvent, int choiceIndex,
                                                          const std::shared_ptr<BaseballSeason>& season);

    // The favourite player's next level, paid by the team, with its baseball
    // reward (a hits bonus at level 2, a defence step at level 3); the future
    // is the save that follows.
    static std::shared_future<void> LevelUpFavoritePlayer(std::shared_ptr<BaseballSeason> season,
                                                          SportsTeam& coachTeam, SportsPlayer& favoritePlayer);

    // A packaged legend joins the team (see LegendPool); null when the pool
    // has none to give, and nothing changes then.
    static std::shared_ptr<BaseballPlayer> AddLegendaryPlayerToTeam(BaseballTeam& team, bool isFromShop,
                                                                    bool mustBePitcher,
                                                                    const std::string& position,
                                                                    const std::string& specificLegendId);
    // That legend joins with a new id, maybe shiny, on a contract of 5 years
    // from the shop or 2 otherwise; the user's collection remembers him.
    static std::shared_ptr<BaseballPlayer> AddLegendaryPlayerToTeam(BaseballTeam& team,
                                                                    std::shared_ptr<BaseballPlayer> player,
                                                                    bool isFromShop);
    // A live event's player bought in the event shop: a level-3 player of his
    // position (an unknown one is drawn) on a 3-year contract; the season, the
    // profile and the device's profile are saved.
    static std::shared_ptr<BaseballPlayer> AddEventPlayer(const std::shared_ptr<BaseballSeason>& season,
                                                          BaseballTeam& coachTeam,
                                                          const MpEventPlayer& eventPlayer);

    // The career coach leaves `coachTeam` for `newTeam` at the season's end:
    // scouts and front office start anew, the farm team follows him, the
    // retired players' list is emptied, the two clubs swap coaches (the old
    // one gets a new name), and the profile, season and letters follow.
    static void ChangeTeamInCareerMode(const std::shared_ptr<BaseballSeason>& season, BaseballTeam& coachTeam,
                                       BaseballTeam& newTeam);
    // The user moves to `newTeam`: every farm player goes back to the old club
    // (batters, then pitchers), then the farm team serves the new club, empty.
    // Stores nothing.
    static void ChangeTeamInCareerMode(BaseballTeam& coachTeam, const SportsTeam& newTeam,
                                       BaseballMinorTeam& minorTeam);
    // Pays the logo with the team's training points and saves; nothing when
    // it is already unlocked or the points do not reach its price.
    static std::shared_future<void> UnlockLogo(const std::shared_ptr<BaseballSeason>& season,
                                               PlayerProfile& player, SportsTeam& team,
                                               const TeamName& logoToUnlock);
};

} // namespace xb
