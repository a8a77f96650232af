#pragma once
// The rules of the franchise-player career that depend on the sport: its share
// of the career score, the points of one game, the badge and sponsor
// conditions the engine leaves to it, the three approval scores and the
// starting points. Stateless. Game statistics of another sport, or none,
// count as absent.

#include "careers/MyPlayerBadge.h"

namespace xb {

class BaseballGameStats;
class BasketGameStats;
class FootballGameStats;
class SoccerGameStats;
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
                          const BaseballGameStats* gameStats, const MyPlayerMetadata& metadata) const = 0;
    virtual bool CheckIfConditionIsUnlocked(const MyFranchisePlayer& franchisePlayer,
                                            const SportsPlayer& originalPlayer,
                                            MyPlayerBadge::UnlockCondition condition, int conditionValue,
                                            const BaseballGameStats* gameStats) const = 0;
    virtual int GetApprovalCoachScore(const SportsPlayer& originalPlayer) const = 0;
    // `equippedItem` is the franchise player's item in use, none when none.
    virtual int GetApprovalFansScore(const SportsPlayer& originalPlayer,
                                     const MyFranchisePlayer& franchisePlayer,
                                     const MyPlayerItem* equippedItem) const = 0;
    virtual int GetApprovalTeammatesScore(const SportsPlayer& originalPlayer) const = 0;
    virtual int GetStartingFranchisePoints() const = 0;

    // The other sports' lines. A rules object takes a line of a sport not its
    // own as no line at all; each sport overrides its own pair.
    virtual int OnGameEnd(MyFranchisePlayer& franchisePlayer, const SportsPlayer& originalPlayer,
                          const BasketGameStats* /*gameStats*/, const MyPlayerMetadata& metadata) const {
        return OnGameEnd(franchisePlayer, originalPlayer, NO_BASEBALL_LINE, metadata);
    }
    virtual int OnGameEnd(MyFranchisePlayer& franchisePlayer, const SportsPlayer& originalPlayer,
                          const FootballGameStats* /*gameStats*/, const MyPlayerMetadata& metadata) const {
        return OnGameEnd(franchisePlayer, originalPlayer, NO_BASEBALL_LINE, metadata);
    }
    virtual int OnGameEnd(MyFranchisePlayer& franchisePlayer, const SportsPlayer& originalPlayer,
                          const SoccerGameStats* /*gameStats*/, const MyPlayerMetadata& metadata) const {
        return OnGameEnd(franchisePlayer, originalPlayer, NO_BASEBALL_LINE, metadata);
    }
    virtual bool CheckIfConditionIsUnlocked(const MyFranchisePlayer& franchisePlayer,
                                            const SportsPlayer& originalPlayer,
                                            MyPlayerBadge::UnlockCondition condition, int conditionValue,
                                            const BasketGameStats* /*gameStats*/) const {
        return CheckIfConditionIsUnlocked(franchisePlayer, originalPlayer, condition, conditionValue,
                                          NO_BASEBALL_LINE);
    }
    virtual bool CheckIfConditionIsUnlocked(const MyFranchisePlayer& franchisePlayer,
                                            const SportsPlayer& originalPlayer,
                                            MyPlayerBadge::UnlockCondition condition, int conditionValue,
                                            const FootballGameStats* /*gameStats*/) const {
        return CheckIfConditionIsUnlocked(franchisePlayer, originalPlayer, condition, conditionValue,
                                          NO_BASEBALL_LINE);
    }
    virtual bool CheckIfConditionIsUnlocked(const MyFranchisePlayer& franchisePlayer,
                                            const SportsPlayer& originalPlayer,
                                            MyPlayerBadge::UnlockCondition condition, int conditionValue,
                                            const SoccerGameStats* /*gameStats*/) const {
        return CheckIfConditionIsUnlocked(franchisePlayer, originalPlayer, condition, conditionValue,
                                          NO_BASEBALL_LINE);
    }

protected:
    static constexpr const BaseballGameStats* NO_BASEBALL_LINE = nullptr;
};

} // namespace xb
