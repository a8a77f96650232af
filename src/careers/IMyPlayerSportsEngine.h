#pragma once
// The rules of the franchise-player career that depend on the sport: its share
// of the career score, the points of one game, the badge and sponsor
// conditions the engine leaves to it, the three approval scores and the
// starting points. Stateless. Game statistics of another sport, or none,
// count as absent.

#include "careers/MyPlayerBadge.h"
#include "careers/PlayerGameLine.h"

namespace xb {

class MyFranchisePlayer;
class MyPlayerItem;
class MyPlayerMetadata;
class Season;
class SportsPlayer;

class IMyPlayerSportsEngine {
public:
    virtual ~IMyPlayerSportsEngine() = default;

    virtual int GetCareerScore(Season& season, const SportsPlayer& originalPlayer,
                               const MyFranchisePlayer& player) const = 0;
    // The points the game earns, never negative; the record keeps the line.
    virtual int OnGameEnd(MyFranchisePlayer& franchisePlayer, const SportsPlayer& originalPlayer,
                          PlayerGameLine line, const MyPlayerMetadata& metadata) const = 0;
    virtual bool CheckIfConditionIsUnlocked(const MyFranchisePlayer& franchisePlayer,
                                            const SportsPlayer& originalPlayer,
                                            MyPlayerBadge::UnlockCondition condition, int conditionValue,
                                            PlayerGameLine line) const = 0;
    virtual int GetApprovalCoachScore(const SportsPlayer& originalPlayer) const = 0;
    // `equippedItem` is the franchise player's item in use, none when none.
    virtual int GetApprovalFansScore(const SportsPlayer& originalPlayer,
                                     const MyFranchisePlayer& franchisePlayer,
                                     const MyPlayerItem* equippedItem) const = 0;
    virtual int GetApprovalTeammatesScore(const SportsPlayer& originalPlayer) const = 0;
    virtual int GetStartingFranchisePoints() const = 0;
    // Whether a game's line may unlock badges and sponsor rewards.
    virtual bool UnlocksBadgesAfterGames() const { return false; }
};

} // namespace xb
