// The making of a franchise player: typed names made safe, the new player on
// his team, and the bonuses of his college years.

#include "careers/MyPlayerCreation.h"

#include "careers/MyFranchisePlayer.h"
#include "careers/MyPlayerMetadata.h"
#include "model/RandomExtension.h"
#include "model/SportsContract.h"
#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballPitcher.h"
#include "sports/baseball/BaseballPlayerGenerator.h"
#include "sports/baseball/BaseballTeam.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

// Checks how a typed name is made safe, how a new player enters a team, and what his college
// choices add to a fresh career record. The team tests share a staff of three starters and one
// reliever, rebuilt for each test from a fixed seed. The name and college tests are tables of
// cases that need no team.
TEST(MyPlayerCreationTest, TypedNamesLoseMarkupAndForbiddenCharactersAndAreCapped) {
    // A complete tag is removed with what stands between its brackets, while the stray brackets of
    // a>b<c enclose nothing and vanish alone. The cap counts characters, not bytes: Zoë takes four
    // bytes in UTF-8 yet passes a cap of 3. Spaces are trimmed after the cap too, as Ann Marie cut
    // to four characters leaves a trailing space that is gone from the result.
    const std::tuple<const char*, std::size_t, const char*> cases[] = {
        {"  Ana Ruiz  ", 20, "Ana Ruiz"},
        {"<b>Max</b> Power", 20, "Max Power"},
        {"<font color='red'>Red", 20, "Red"},
        {"a>b<c", 20, "abc"},
        {"Jo!|$?\"\\/e", 20, "Joe"},
        {"Bartholomew Fitzgerald", 11, "Bartholomew"},
        {"Ann Marie", 4, "Ann"},
        {"Zoë", 3, "Zoë"},
        {"ÉÉÉÉ", 2, "ÉÉ"},
        {"<>", 20, ""},
    };
    for (const auto& [typed, max, expected] : cases)
        EXPECT_EQ(MyPlayerCreation::CleanTypedName(typed, max), expected) << typed;
}

class MyPlayerCreationTeamTest : public ::testing::Test {
protected:
    MyPlayerCreationTeamTest() {
        RandomExtension::Seed(11);
        for (const char* id : {"S1", "S2", "S3"})
            AddPitcher(id, true);
        // The reliever comes last in the list, so the test that loses S3 proves the spot is picked
        // by role and not by position in the list.
        AddPitcher("R1", false);
    }
    void AddPitcher(const std::string& id, bool isStarter) {
        auto pitcher = BaseballPlayerGenerator::GeneratePitcher(id, 1, isStarter, 0);
        pitcher->Id = id;
        team.listPitchers.push_back(pitcher);
    }
    bool Has(const std::string& id) const { return team.getPlayerById(id) != nullptr; }

    BaseballTeam team;
};

TEST_F(MyPlayerCreationTeamTest, APitcherTakesTheRotationSpotOfTheLastStarterOnly) {
    const auto player = MyPlayerCreation::AddPlayerToTeam(team, {"P", " Nils <i>Berg</i> ", "Ice!", false});

    const auto pitcher = std::dynamic_pointer_cast<BaseballPitcher>(player);
    ASSERT_TRUE(pitcher);
    EXPECT_TRUE(pitcher->IsStarter);
    EXPECT_EQ(pitcher->Name, "Nils Berg");
    EXPECT_EQ(pitcher->Nickname, "Ice");
    EXPECT_TRUE(Has(pitcher->Id));
    EXPECT_FALSE(Has("S3"));
    for (const char* kept : {"S1", "S2", "R1"})
        EXPECT_TRUE(Has(kept)) << kept;
    // One starter left and one pitcher came, so the staff is still four.
    EXPECT_EQ(team.listPitchers.size(), 4u);
}

TEST_F(MyPlayerCreationTeamTest, ABatterJoinsAtHisPositionWithATwoYearRookieContract) {
    const auto player = MyPlayerCreation::AddPlayerToTeam(team, {"SS", "Theo Marsh", "", true});

    const auto batter = std::dynamic_pointer_cast<BaseballBatter>(player);
    ASSERT_TRUE(batter);
    EXPECT_EQ(batter->preferedPosition, "SS");
    EXPECT_EQ(batter->Age, 18);
    EXPECT_EQ(batter->hand, BaseballPlayer::HAND_LEFT);
    EXPECT_TRUE(batter->IsMyFranchisePlayer);
    ASSERT_TRUE(batter->CurrentContract);
    EXPECT_EQ(batter->CurrentContract->duration, 2);
    EXPECT_EQ(batter->CurrentContract->money, 0);
    EXPECT_TRUE(Has(batter->Id));
    EXPECT_EQ(team.listPitchers.size(), 4u) << "the staff is untouched";
}

TEST(MyPlayerCollegeTest, RolesRaiseOneRatingAndHobbiesBringPointsOrACommonItem) {
    MyPlayerMetadata metadata;
    // The rare item is listed first, so an award that just took the first entry would show up in
    // the hobby 1 case.
    for (const auto& [id, rarity] : {std::pair{"RARE_BAT", MyPlayerItem::ItemRarity::Rare},
                                     std::pair{"WRISTBAND", MyPlayerItem::ItemRarity::Common}}) {
        MyPlayerItem item;
        item.Id = id;
        item.Rarity = rarity;
        metadata.MyPlayerItems.ListItems.push_back(item);
    }
    struct Case {
        int role;
        int hobby;
        std::array<int, 5> ratings;
        int points;
        const char* item;
    };
    // Each rating starts at 1 and the role lifts one of them to 2: role 0 the first, role 1 the
    // fourth, role 2 the third, and role 5 none. Hobby 0 pays 200 points, hobby 1 gives the common
    // item, and hobbies 2 and 4 give nothing.
    const Case cases[] = {
        {0, 0, {2, 1, 1, 1, 1}, 200, ""},
        {1, 1, {1, 1, 1, 2, 1}, 0, "WRISTBAND"},
        {2, 2, {1, 1, 2, 1, 1}, 0, ""},
        {5, 4, {1, 1, 1, 1, 1}, 0, ""},
    };
    for (const auto& c : cases) {
        MyFranchisePlayer record("ME");
        BaseballBatter player;
        MyPlayerCreation::ApplyCollegeBonuses(record, player, metadata, 7, c.role, c.hobby);
        EXPECT_EQ(player.UniversityId, 7);
        for (int index = 0; index < 5; ++index)
            EXPECT_EQ(record.GetRatingByIndex(index), c.ratings[static_cast<std::size_t>(index)])
                << "role " << c.role << ", rating " << index;
        EXPECT_EQ(record.FranchisePoints, c.points) << "hobby " << c.hobby;
        EXPECT_EQ(record.CurrentItemId, c.item) << "hobby " << c.hobby;
    }
}

} // namespace
} // namespace xb
