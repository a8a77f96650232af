#pragma once
// Fills one reward tier of the sponsor page: what it pays, and either the
// level it belongs to with how often it paid, or that it is still locked;
// and the condition of a game that pays it.

class QQuickItem;

namespace xb {

class MyFranchisePlayer;
class MyPlayerSponsor;
class VelkornComponent;

class MyPlayerRewardCell {
public:
    // `level` counts from 1; the reward's place in its list picks its counter.
    static void SetReward(QQuickItem* cell, const VelkornComponent& texts,
                          const MyFranchisePlayer& franchisePlayer, const MyPlayerSponsor& sponsor, int place,
                          bool isUnlocked, int level, bool isPitcher);
};

} // namespace xb
