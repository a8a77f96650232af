/*
 * Plugs baseball into the career interface with const overrides for scores, game bonuses, badge
 * conditions and approvals. The class has no data members, so what a game changes is written to
 * the franchise player passed to OnGameEnd.
 */
#pragma once
// The baseball rules of the franchise-player career. A batter is a
// BaseballBatter; every other baseball player counts as a pitcher.

#include "careers/IMyPlayerSportsEngine.h"

namespace xb {

class MyPlayerBaseballEngine : public IMyPlayerSportsEngine {
public:
    static constexpr int STARTING_FRANCHISE_POINTS = 250;

    int GetCareerScore(Season& season, const SportsPlayer& originalPlayer,
                       const MyFranchisePlayer& player) const override;
    // Returns the bonus and also updates `franchisePlayer`, so a second call for the same game
    // adds its followers again.
    int OnGameEnd(MyFranchisePlayer& franchisePlayer, const SportsPlayer& originalPlayer, PlayerGameLine line,
                  const MyPlayerMetadata& metadata) const override;
    bool CheckIfConditionIsUnlocked(const MyFranchisePlayer& franchisePlayer,
                                    const SportsPlayer& originalPlayer,
                                    MyPlayerBadge::UnlockCondition condition, int conditionValue,
                                    PlayerGameLine line) const override;
    // This score and the teammates' are 0 while the player has no season games; the fans' score
    // has no such case.
    int GetApprovalCoachScore(const SportsPlayer& originalPlayer) const override;
    int GetApprovalFansScore(const SportsPlayer& originalPlayer, const MyFranchisePlayer& franchisePlayer,
                             const MyPlayerItem* equippedItem) const override;
    int GetApprovalTeammatesScore(const SportsPlayer& originalPlayer) const override;
    int GetStartingFranchisePoints() const override { return STARTING_FRANCHISE_POINTS; }
    bool UnlocksBadgesAfterGames() const override { return true; }
};

} // namespace xb
