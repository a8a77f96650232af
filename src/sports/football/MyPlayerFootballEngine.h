#pragma once
// The football rules of the franchise-player career, written for a
// quarterback: his passing drives the coach's and the teammates' approval,
// and the three game conditions need more than their value.

#include "careers/IMyPlayerSportsEngine.h"

namespace xb {

class MyPlayerFootballEngine : public IMyPlayerSportsEngine {
public:
    static constexpr const char* REMOTE_STARTING_POINTS_KEY = "firebase_xf23_myplayer_default_fp";
    static constexpr int DEFAULT_STARTING_FRANCHISE_POINTS = 250;

    int GetCareerScore(Season& season, const SportsPlayer& originalPlayer,
                       const MyFranchisePlayer& player) const override;
    int OnGameEnd(MyFranchisePlayer& franchisePlayer, const SportsPlayer& originalPlayer, PlayerGameLine line,
                  const MyPlayerMetadata& metadata) const override;
    bool CheckIfConditionIsUnlocked(const MyFranchisePlayer& franchisePlayer,
                                    const SportsPlayer& originalPlayer,
                                    MyPlayerBadge::UnlockCondition condition, int conditionValue,
                                    PlayerGameLine line) const override;
    int GetApprovalCoachScore(const SportsPlayer& originalPlayer) const override;
    int GetApprovalFansScore(const SportsPlayer& originalPlayer, const MyFranchisePlayer& franchisePlayer,
                             const MyPlayerItem* equippedItem) const override;
    int GetApprovalTeammatesScore(const SportsPlayer& originalPlayer) const override;
    // The state hub's remote configuration, the default without analytics.
    int GetStartingFranchisePoints() const override;
};

} // namespace xb
