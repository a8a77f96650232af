#pragma once
// The preview of a game between two clubs: the projected season wins of both
// with the projected winner, and the duels of their best players.

#include "sports/baseball/BaseballPlayer.h"
#include "sports/baseball/BaseballTeam.h"

#include <memory>
#include <string>

namespace xb {

class BaseballSeason;

class TeamMatchupRules {
public:
    // Before any game the home side is favoured at this share.
    static constexpr int PREVIEW_HOME_PERCENT = 55;

    struct Projection {
        // True on day 0 and when a club has neither scored nor allowed a run:
        // there is nothing to project from, so the home side gets the preview share.
        bool IsPreview = false;
        int VisitorWins = 0;
        int HomeWins = 0;
        bool IsVisitorWinner = false;
        // The winner's share of both projections in whole percent, truncated.
        int WinnerPercent = 0;
        // The visitor's share of the bar, 0..1.
        double VisitorShare = 0;
    };

    enum class DuelKind { Ops, HomeRuns, BullpenEra };

    struct DuelSide {
        std::shared_ptr<BaseballPlayer> Player;
        double Value = 0;
    };

    struct Duel {
        DuelSide Home;
        DuelSide Visitor;
        // The side that keeps its logo overlay; a tie goes to the home side.
        bool IsHomeBetter = true;
    };

    static Projection Project(const BaseballSeason& season, const BaseballTeam& visitor,
                              const BaseballTeam& home);
    static bool HasRunsToCompare(const BaseballTeam& team);
    // Season home runs of the first nine batters.
    static int LineupHomeRuns(const BaseballTeam& team);

    // Each club's best player for the duel, equal values going to the one
    // listed first. The bullpen duel prefers relievers who have pitched this
    // season, as an unused arm's 0.00 is no figure.
    static Duel MakeDuel(DuelKind kind, const BaseballTeam& home, const BaseballTeam& visitor);
    static DuelSide BestPlayer(DuelKind kind, const BaseballTeam& team);
    static std::string ValueText(DuelKind kind, double value);
    static const char* LabelKey(DuelKind kind);
};

} // namespace xb
