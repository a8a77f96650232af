#pragma once
// How the other club answers the trade the user is building: whether it can
// be made at all (money, rosters), how far the club is from saying yes, and
// the text key with its arguments that explains it. A pure function of a
// snapshot, so the trades screen can ask it on the worker pool.

#include "sports/baseball/BaseballTeam.h"

#include <memory>
#include <string>
#include <vector>

namespace xb {

struct TradeFeedback {
    enum class Verdict {
        // One side is still empty.
        Incomplete,
        Acceptable,
        // Both clubs can make it, the other one does not want it.
        Refused,
        MoneyError,
        RosterError,
    };

    Verdict verdict = Verdict::Incomplete;
    // The explaining text and its arguments; empty for an incomplete trade.
    std::string textKey;
    std::vector<std::string> textArgs;
    // Set when the other club scored the trade.
    bool isScored = false;
    int score = 0;
    // max(0, 100 - score).
    int interest = 0;
    // Both rosters stay legal: the god-mode force may apply it.
    bool rostersPass = false;
};

class TradeNegotiation {
public:
    using PlayerList = std::vector<std::shared_ptr<SportsPlayer>>;

    struct Proposal {
        std::shared_ptr<const BaseballTeam> coachTeam;
        std::shared_ptr<const BaseballTeam> secondTeam;
        // What the user's club gives, and what it receives.
        PlayerList coachSide;
        PlayerList secondSide;
        // The other club's trade block, or none.
        std::shared_ptr<const std::vector<std::string>> tradeBlock;
        // A computer club's offer answered unchanged is accepted whatever its score.
        bool isUnchangedComputerOffer = false;
    };

    static TradeFeedback Evaluate(const Proposal& proposal);

    // "trade_feedback_okay" below 1, else the key of the distance to a yes.
    static std::string KeyForScore(int score);
    static int InterestForScore(int score);
    // The first roster minimum the trade breaks, as the trader checks them.
    static TradeFeedback RosterSizeError(const Proposal& proposal);
    // The first payroll the trade breaks, the user's club first.
    static TradeFeedback MoneyError(const Proposal& proposal);
};

} // namespace xb
