// The draft list's filter chips and its order: favourites, then the
// revealed, then the scouts' ratings, then kind and position, then the
// class's own order.
#include "sports/baseball/BaseballDraftClass.h"
#include "sports/baseball/DraftProspectQuery.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

// With no chip set every position passes; with some set only theirs do. The first five chips
// include SS but not SP.
TEST(DraftFilterChipsTest, FiveChipsBlockASixthButCanStillBeCleared) {
    DraftFilterChips chips;
    EXPECT_FALSE(chips.HasFilters());
    EXPECT_TRUE(chips.Lets("SS"));
    for (int index = 0; index < DraftFilterChips::MAX_FILTERS_COUNT; ++index)
        EXPECT_TRUE(chips.ToggleFilterChip(index));
    // The return value tells whether the chip changed, so a refusal gives false and must leave the
    // chip unset.
    EXPECT_FALSE(chips.ToggleFilterChip(9)) << "a sixth chip is refused";
    EXPECT_FALSE(chips.ListSelectedChips[9]);
    EXPECT_TRUE(chips.Lets("SS"));
    EXPECT_FALSE(chips.Lets("SP"));
    EXPECT_FALSE(chips.Lets("P")) << "a letter outside the list passes no filter";
    // Clearing is allowed at the limit. Chip 4 is SS, which stops passing, and the freed place
    // lets chip 9 in, refused a moment ago.
    EXPECT_TRUE(chips.ToggleFilterChip(4));
    EXPECT_FALSE(chips.Lets("SS"));
    EXPECT_TRUE(chips.ToggleFilterChip(9));
    // Chips run from 0 to 10, where RP is the last, so -1 and 11 fall just outside and are
    // refused.
    EXPECT_FALSE(chips.ToggleFilterChip(-1));
    EXPECT_FALSE(chips.ToggleFilterChip(11));
    chips.ClearFilters();
    EXPECT_FALSE(chips.HasFilters());
    EXPECT_EQ(DraftFilterChips::IndexOfPosition("RP"), 10);
}

// Fills a draft class by hand. The order in which a test adds players is the class's own order,
// which settles ties.
class DraftListTest : public ::testing::Test {
protected:
    std::shared_ptr<BaseballBatter> Batter(const std::string& id, const std::string& position) {
        auto batter = std::make_shared<BaseballBatter>();
        batter->Id = id;
        batter->preferedPosition = position;
        draftClass.listBatters.push_back(batter);
        return batter;
    }
    std::shared_ptr<BaseballPitcher> Pitcher(const std::string& id, bool isStarter) {
        auto pitcher = std::make_shared<BaseballPitcher>();
        pitcher->Id = id;
        pitcher->IsStarter = isStarter;
        draftClass.listPitchers.push_back(pitcher);
        return pitcher;
    }
    void Report(const std::string& id, int rating) {
        ScoutingReport report("", id);
        report.Rating = rating;
        draftClass.AddScoutingReport(report);
    }
    // Takes a fresh snapshot on each call, so it reflects the class and the chips as they are now.
    std::vector<std::string> Listed(bool isShowingBatters, bool shouldIncludeAll) const {
        std::vector<std::string> ids;
        for (const auto& player :
             DraftProspectQuery::Snapshot(draftClass, chips, isShowingBatters, shouldIncludeAll, 1).Run())
            ids.push_back(player->Id);
        return ids;
    }

    BaseballDraftClass draftClass;
    DraftFilterChips chips;
};

TEST_F(DraftListTest, FavouritesRevealedAndRatingsComeFirstThenKindAndPosition) {
    // Added out of order on purpose: the shortstop comes before the catchers and the reliever
    // before the starter, so the class's order alone cannot give the expected list.
    Batter("ss", "SS");
    Batter("c1", "C");
    Batter("cf", "CF");
    Batter("c2", "C");
    Pitcher("rp", false);
    Pitcher("sp", true);
    Batter("rated", "LF");
    Report("rated", 40);
    Batter("revealed", "RF");
    draftClass.listRevealedPlayers.push_back("revealed");
    // Rated 20 against the other's 40, yet listed before him: being revealed outweighs the rating.
    Report("revealed", 20);
    Pitcher("fav", true);
    draftClass.listFavoritePlayers.push_back("fav");

    EXPECT_EQ(Listed(true, true),
              (std::vector<std::string>{"fav", "revealed", "rated", "c1", "c2", "cf", "ss", "rp", "sp"}));
    // Without the other kind the list is cut to batters, so even the favourite, a pitcher,
    // disappears from it.
    EXPECT_EQ(Listed(true, false), (std::vector<std::string>{"revealed", "rated", "c1", "c2", "cf", "ss"}));
    EXPECT_EQ(Listed(false, false), (std::vector<std::string>{"fav", "rp", "sp"}));

    chips.ToggleFilterChip(DraftFilterChips::IndexOfPosition("C"));
    chips.ToggleFilterChip(DraftFilterChips::IndexOfPosition("SP"));
    // The chips remove players whatever their rank: the revealed RF and the rated LF go, while the
    // favourite stays because he is a starter.
    EXPECT_EQ(Listed(true, true), (std::vector<std::string>{"fav", "c1", "c2", "sp"}));
}

TEST_F(DraftListTest, ASnapshotKeepsWhatTheListShowedWhenItWasTaken) {
    Batter("a", "C");
    Batter("b", "C");
    const auto query = DraftProspectQuery::Snapshot(draftClass, chips, true, false, 7);
    // Each of the three changes would show in a live list: b would move to the front as a
    // favourite, then vanish from the class, and the SS chip would hide both catchers. The
    // snapshot still gives two players, a first.
    draftClass.listFavoritePlayers.push_back("b");
    draftClass.listBatters.pop_back();
    chips.ToggleFilterChip(DraftFilterChips::IndexOfPosition("SS"));
    EXPECT_EQ(query.generation, 7u);
    ASSERT_EQ(query.Run().size(), 2u);
    EXPECT_EQ(query.Run().front()->Id, "a");
}

} // namespace
} // namespace xb
