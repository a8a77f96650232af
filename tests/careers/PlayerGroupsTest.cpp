// The career and the events read a player's group and card through the shared
// player and team: a baseball club answers with its batters and pitchers,
// another sport's with none.

#include "careers/MyPlayerBadgesCategories.h"
#include "careers/MyPlayerFriend.h"
#include "model/FakeSports.h"
#include "sports/baseball/BaseballRatingHelper.h"
#include "sports/baseball/BaseballTeam.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

// Turns players into their Ids, so lists can be compared for content and order, and a mismatch
// prints readable names instead of pointers.
std::vector<std::string> Ids(const std::vector<std::shared_ptr<SportsPlayer>>& players) {
    std::vector<std::string> ids;
    for (const auto& player : players)
        ids.push_back(player->Id);
    return ids;
}

TEST(PlayerGroups, BadgesAndFriendsFollowTheGroupAndTheCardOfEachSport) {
    const auto batter = std::make_shared<BaseballBatter>();
    const auto pitcher = std::make_shared<BaseballPitcher>();
    const auto other = std::make_shared<test::FakePlayer>();
    MyPlayerBadgesCategory forBatters;
    // The category has to be closed to the general public first, or the player's group would not
    // decide.
    forBatters.IsForAllPlayers = false;
    // Copied after that flag was set, so the two categories differ in the pitcher flag alone.
    MyPlayerBadgesCategory forPitchers = forBatters;
    forPitchers.IsOnlyForPitchers = true;

    // A player of another sport belongs to neither group and gets neither kind of badge.
    const struct {
        const SportsPlayer* player;
        bool batterBadges;
        bool pitcherBadges;
    } cases[] = {{batter.get(), true, false}, {pitcher.get(), false, true}, {other.get(), false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(forBatters.IsEligibleForPlayer(c.player), c.batterBadges) << c.player->ToString();
        EXPECT_EQ(forPitchers.IsEligibleForPlayer(c.player), c.pitcherBadges) << c.player->ToString();
    }

    MyPlayerFriend fromBatter;
    fromBatter.ImportStatsFromRealPlayer(*batter);
    // Ratings are rescaled from a top of 80 to a top of 100: 40 becomes 50 and 80 becomes 100.
    EXPECT_EQ(fromBatter.Stat2, BaseballRatingHelper::GetPowerRating(*batter) * 100 / 80);
    MyPlayerFriend fromPitcher;
    fromPitcher.ImportStatsFromRealPlayer(*pitcher);
    // A pitcher's third figure is his strikeouts rating, on the same scale.
    EXPECT_EQ(fromPitcher.Stat3, BaseballRatingHelper::GetStrikeoutsRating(*pitcher) * 100 / 80);
    MyPlayerFriend fromOther;
    other->Id = "OTHER";
    fromOther.ImportStatsFromRealPlayer(*other);
    // The Id is taken over even when there is no card to read ratings from.
    EXPECT_EQ(fromOther.PlayerId, "OTHER");
    EXPECT_EQ(fromOther.Stat1 + fromOther.Stat2 + fromOther.Stat3 + fromOther.Stat4, 0)
        << "no card, no ratings";
}

TEST(PlayerGroups, ABaseballClubGivesItsBattingOrderAndWholeStaffAndAnotherSportNone) {
    BaseballTeam team;
    // Eleven batters are two more than a batting order holds, so a lineup that let the bench in
    // would be noticed.
    for (int i = 0; i < 11; ++i) {
        team.listBatters.push_back(std::make_shared<BaseballBatter>());
        team.listBatters.back()->Id = "B" + std::to_string(i);
    }
    for (int i = 0; i < 3; ++i) {
        team.listPitchers.push_back(std::make_shared<BaseballPitcher>());
        team.listPitchers.back()->Id = "P" + std::to_string(i);
    }
    const auto groups = team.GetLineupAndStaff();
    ASSERT_TRUE(groups);
    const auto battingOrder = team.BattingLineup();
    // The lineup must match the batting order in sequence too, not just in its members.
    EXPECT_EQ(Ids(groups->lineup), Ids({battingOrder.begin(), battingOrder.end()}));
    EXPECT_EQ(groups->lineup.size(), 9u) << "the bench is no part of the lineup";
    // Unlike the batters, the pitchers are given in full and in roster order.
    EXPECT_EQ(Ids(groups->staff), (std::vector<std::string>{"P0", "P1", "P2"}));

    // The empty result means the sport has no such groups, which differs from groups that are
    // empty.
    EXPECT_FALSE(test::FakeTeam().GetLineupAndStaff());
}

} // namespace
} // namespace xb
