#pragma once
// The basketball rules of the franchise-player career. A game earns no points
// of its own; the coach judges the season's shooting.

#include "careers/IMyPlayerSportsEngine.h"

namespace xb {

class MyPlayerBasketEngine : public IMyPlayerSportsEngine {
public:
    static constexpr int STARTING_FRANCHISE_POINTS = 250;

    int GetCareerScore(Season& season, const SportsPlayer& originalPlayer,
                       const MyFranchisePlayer& player) const override;
    int OnGameEnd(MyFranchisePlayer& franchisePlayer, const SportsPlayer& originalPlayer, PlayerGameLine line,
                  const MyPlayerMetadata& metadata) const override;
    bool CheckIfConditionIsUnlocked(const MyFranchisePlayer& franchisePlayer,
                                    const SportsPlayer& originalPlayer,
                                    MyPlayerBadge::UnlockCondition condition, int conditionValue,
                                    PlayerGameLine line) const override;
    // The season's effective field-goal percentage on a 70..130 scale (x 200):
    // .350 gives 1, .650 or better 100.
    int GetApprovalCoachScore(const SportsPlayer& originalPlayer) const override;
    int GetApprovalFansScore(const SportsPlayer& originalPlayer, const MyFranchisePlayer& franchisePlayer,
                             const MyPlayerItem* equippedItem) const override;
    int GetApprovalTeammatesScore(const SportsPlayer& originalPlayer) const override;
    int GetStartingFranchisePoints() const override { return STARTING_FRANCHISE_POINTS; }
};

} // namespace xb
