// The hockey draft class and a computer team's pick: 100 prospects, a pick
// worth more in each later round, the reveal chance without scouts, the
// scouts' automatic favourites, and the star, need and random picks.

#include "model/DraftScouts.h"
#include "sports/HockeySlot.h"
#include "sports/hockey/HockeyDraftClass.h"
#include "sports/hockey/HockeyDraftEngine.h"
#include "sports/hockey/HockeyTeam.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>

namespace xb {
namespace {

// A prospect of a set rating.
class RatedHockeyProspect : public HockeyPlayer {
public:
    // The id is the position and the rating joined by a hyphen, so two prospects of the same
    // position and rating would share one id. Tests that compare or look up prospects need
    // different pairs.
    RatedHockeyProspect(int rating, int position) : rating(rating) {
        PreferedPosition = position;
        Id = std::to_string(position) + "-" + std::to_string(rating);
    }
    // Returns the given number in place of a rating worked out from skills, so a test can place a
    // prospect exactly above or below another.
    int GetPlayerRating() const override { return rating; }
    int rating;
};

// Each test starts with an empty draft class and fills it itself, either with generated prospects
// or with rated ones.
class HockeyDraftTest : public test::HockeySlot {
protected:
    HockeyDraftTest() : HockeySlot(114) {}

    // Builds a new engine for each pick, so that the result depends on the current prospects and
    // the team's roster.
    std::shared_ptr<SportsPlayer> Pick(const HockeyTeam& team) {
        return HockeyDraftEngine().ChoosePlayerToDraft(draftClass, nullptr, team);
    }

    HockeyDraftClass draftClass;
};

TEST_F(HockeyDraftTest, AClassHoldsAHundredProspectsAndALaterRoundIsWorthTenMore) {
    const auto prospects = draftClass.GeneratePlayers();
    ASSERT_EQ(prospects.size(), 100u);
    EXPECT_EQ(draftClass.ListPlayers.size(), 100u);
    const auto& first = *draftClass.ListPlayers.front();
    // The same prospect is measured in both rounds, so his own quality cancels out and only the 10
    // points between round 0 and round 1 remain.
    EXPECT_EQ(draftClass.GetDraftPickQuality(first, 1) - draftClass.GetDraftPickQuality(first, 0), 10);
    EXPECT_EQ(draftClass.GetPlayerById(first.Id), draftClass.ListPlayers.front());
    // An unknown id gives null, not an exception.
    EXPECT_EQ(draftClass.GetPlayerById("nobody"), nullptr);
    draftClass.RemovePlayerFromList(first);
    EXPECT_EQ(draftClass.ListPlayers.size(), 99u);
}

TEST_F(HockeyDraftTest, AMissingScoutLeavesTheRevealChanceAtForty) {
    EXPECT_EQ(HockeyDraftClass::ChanceToRevealProspect(nullptr), 40);
    DraftScouts scouts;
    scouts.BattingScout = std::make_shared<DraftScout>();
    scouts.BattingScout->BattingSkill = 70;
    // The other two scouts are missing, so a roll that falls on them gives 40, while one on the
    // batting scout gives his draft skill. Two hundred rolls make it all but certain that both
    // values turn up, and the set must hold nothing else.
    std::set<int> chances;
    for (int roll = 0; roll < 200; ++roll)
        chances.insert(HockeyDraftClass::ChanceToRevealProspect(&scouts));
    EXPECT_EQ(chances, (std::set<int>{40, scouts.BattingScout->GetBattingSkillForDraft()}));
}

TEST_F(HockeyDraftTest, TheScoutsPutTwentyProspectsOnTheWatchListOnce) {
    draftClass.GeneratePlayers();
    DraftScouts scouts;
    // Without scouts the call reports false, and the class can still be scouted later, as the
    // second call shows.
    EXPECT_FALSE(draftClass.AutoScoutDraft(scouts));
    scouts.LeaderScout = std::make_shared<DraftScout>();
    scouts.PitchingScout = std::make_shared<DraftScout>();
    scouts.BattingScout = std::make_shared<DraftScout>();
    // One entry matches no prospect and must be kept. The other is a real prospect whom the scouts
    // may choose again.
    draftClass.listFavoritePlayers = {"earlier", draftClass.ListPlayers.front()->Id};
    ASSERT_TRUE(draftClass.AutoScoutDraft(scouts));
    const auto& watched = draftClass.listFavoritePlayers;
    EXPECT_EQ(watched.front(), "earlier");
    // Two entries plus twenty choices make 22, or 21 if the scouts also choose the prospect
    // already listed, since he is not added twice.
    EXPECT_GE(watched.size(), 21u);
    EXPECT_LE(watched.size(), 22u);
    EXPECT_EQ(std::set<std::string>(watched.begin(), watched.end()).size(), watched.size());
    EXPECT_TRUE(draftClass.HasUsedAutoScouting);
}

TEST_F(HockeyDraftTest, ASkaterStarGoesFirstThenTheNeedThenAnyone) {
    HockeyTeam team;
    const auto goalie = std::make_shared<RatedHockeyProspect>(90, HockeyPlayer::POSITION_GOALIE);
    const auto winger = std::make_shared<RatedHockeyProspect>(70, HockeyPlayer::POSITION_LEFT_WING);
    const auto star = std::make_shared<RatedHockeyProspect>(85, HockeyPlayer::POSITION_DEFENSE);
    draftClass.ListPlayers = {goalie, winger, star};
    // The goalie has the higher rating, 90 against 85, but does not count as a star, so the
    // defender is picked.
    EXPECT_EQ(Pick(team), star);

    // Without a star, an empty roster needs every position alike: the first listed position finds the winger.
    draftClass.ListPlayers = {goalie, winger};
    EXPECT_EQ(Pick(team), winger);

    // With nobody left the pick is null, which a caller has to expect.
    draftClass.ListPlayers.clear();
    EXPECT_EQ(Pick(team), nullptr);
}

} // namespace
} // namespace xb
