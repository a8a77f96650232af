#pragma once
// The franchise player's trades: his own once-a-career request to leave the
// club, and the player of another club he asks his manager for. Here are who
// may ask, which of the manager's lines answers, and the trade made from the
// candidates the league search found (the search runs on the worker pool
// beforehand). Nothing here saves: the screen that asked stores the season,
// the profile and the career.

#include "sports/baseball/BaseballTeam.h"

#include <memory>
#include <string>
#include <vector>

namespace xb {

class BaseballSeason;
class IPersonaEngine;
class MyFranchisePlayer;
class MyPlayerMetadata;
class PlayerProfile;
class Season;
class SportsPlayer;

class BaseballMyPlayerTradeRequest {
public:
    using CandidateList = std::vector<std::shared_ptr<BaseballPlayer>>;

    // At most this many players come back from each search.
    static constexpr int MAX_CANDIDATES = 7;
    static constexpr int MAX_REQUESTED_PLAYER_CANDIDATES = 30;
    // The coach's approval below this answers with the low lines, above the
    // other with the high ones; an approval of 0 or less has no opinion yet.
    static constexpr int LOW_APPROVAL_BELOW = 33;
    static constexpr int HIGH_APPROVAL_ABOVE = 69;
    static constexpr int TRADED_POPULARITY_LOSS = 1;

    enum class Refusal { None, TradesClosed, Rookie, AlreadyAsked, GameInProgress };
    // The toast of a refusal; empty for None.
    static std::string RefusalKey(Refusal refusal);
    // Why the player may not ask now, tested in the order the manager hears it.
    static Refusal CheckRequest(const Season& season, const SportsPlayer& player,
                                const MyFranchisePlayer& franchisePlayer, bool hasGameInProgress);
    static const std::vector<std::string>& ManagerLines(const MyPlayerMetadata& metadata, int coachApproval);

    enum class Outcome { Traded, NoTrade, Refused };
    struct Result {
        Outcome outcome = Outcome::NoTrade;
        // The player's new club once traded.
        std::shared_ptr<BaseballTeam> newTeam;
    };
    // The first candidate whose club can take `player` one for one is traded
    // for him; the user's skill points follow him when his old club had more,
    // he loses a little popularity and the profile follows him to his new
    // club. A trade the trader refuses changes nothing and posts nothing.
    static Result TradeFranchisePlayer(BaseballSeason& season, BaseballTeam& coachTeam,
                                       const std::shared_ptr<BaseballPlayer>& player,
                                       const CandidateList& candidates, PlayerProfile& profile,
                                       IPersonaEngine* personaEngine);

    // Whether the manager tries at all for a player of another club: trades
    // open, not in the off-season, the franchise player past his rookie
    // level, no game in progress, and a d100 roll below `probability`.
    static bool ShouldTryForRequestedPlayer(const Season& season, const SportsPlayer& franchisePlayer,
                                            bool hasGameInProgress, int probability);
    // The first teammate (never the franchise player) rated above `requested`
    // whom `team` would take for him goes there, and `requested` joins the
    // coach's club. The teammate traded, or none.
    static std::shared_ptr<BaseballPlayer> TradeForRequestedPlayer(
        BaseballTeam& team, BaseballTeam& coachTeam, const std::shared_ptr<BaseballPlayer>& requested,
        const std::string& franchisePlayerId, const CandidateList& candidates, IPersonaEngine* personaEngine);
};

} // namespace xb
