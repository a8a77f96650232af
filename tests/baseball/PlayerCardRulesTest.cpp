/*
 * Checks the decisions behind a player's card: whether he may go to the minor team, change
 * pitching role or change position, and how his titles are shown. Teams are built to exact head
 * counts so that each limit is tried at its boundary. The refusal rules return an optional with a
 * message key, which KeyOf flattens for comparison with the tables, while the position change
 * answers with booleans and spends training points.
 */
#include "BaseballFixtures.h"
#include "sports/baseball/BaseballPlayerProgression.h"
#include "sports/baseball/PlayerCardRules.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace xb {
namespace {

using test::MakeBatter;
using test::MakePitcher;

BaseballTeam TeamOf(int batters, int starters, int relievers) {
    BaseballTeam team;
    for (int i = 0; i < batters; ++i)
        team.listBatters.push_back(MakeBatter("B" + std::to_string(i)));
    for (int i = 0; i < starters; ++i)
        team.listPitchers.push_back(MakePitcher("S" + std::to_string(i), true));
    for (int i = 0; i < relievers; ++i)
        team.listPitchers.push_back(MakePitcher("R" + std::to_string(i), false));
    return team;
}

std::string KeyOf(const std::optional<PlayerCardRules::Refusal>& refusal) {
    return refusal ? refusal->Key : "";
}

// Each row gives the roster before the move, and the limit applies to the leaving player's own
// role. Twelve batters, four starters or two relievers must remain: from 12 batters the move would
// leave 11 and is refused, from 13 it leaves 12 and passes.
TEST(PlayerCardRulesTest, TheMinorTeamTakesAPlayerOnlyWhileTheRosterKeepsItsMinimum) {
    const struct {
        int batters, starters, relievers;
        bool isPitcher, isStarter;
        std::string refusal;
    } cases[] = {
        {12, 5, 5, false, false, "minor_team_limit_error_batters"},
        {13, 5, 5, false, false, ""},
        {13, 4, 5, true, true, "minor_team_limit_error_starters"},
        {13, 5, 5, true, true, ""},
        {13, 5, 2, true, false, "minor_team_limit_error_relievers"},
        {13, 5, 3, true, false, ""},
    };
    for (const auto& c : cases) {
        BaseballTeam team = TeamOf(c.batters, c.starters, c.relievers);
        // The player comes from the team itself, so he is part of the count. The branches yield
        // pointers to different classes, hence the conversion to a common base pointer.
        const std::shared_ptr<BaseballPlayer> player =
            c.isPitcher ? std::shared_ptr<BaseballPlayer>(c.isStarter ? team.ListStarters().front()
                                                                      : team.ListRelievers().front())
                        : team.listBatters.front();
        EXPECT_EQ(KeyOf(PlayerCardRules::MinorTeamRefusal(team, *player, false)), c.refusal)
            << c.batters << " " << c.starters << " " << c.relievers;
    }
}

TEST(PlayerCardRulesTest, ContractsAndTheFavouriteKeepAPlayerOnTheClubInTheirOrder) {
    // Thirteen batters keep the roster limit out of the way of the refusals below.
    BaseballTeam team = TeamOf(13, 5, 5);
    auto& batter = *team.listBatters.front();
    EXPECT_EQ(KeyOf(PlayerCardRules::MinorTeamRefusal(team, batter, true)), "favorite_player_minor_team_error");
    batter.ListOfferedContract.push_back(std::make_shared<SportsContract>(2, 3.0, false, false, "other", 50));
    EXPECT_EQ(KeyOf(PlayerCardRules::MinorTeamRefusal(team, batter, false)), "minor_team_error_contract");
    batter.CurrentContract = std::make_shared<SportsContract>(1, 1.0, false, false);
    batter.CurrentContract->isInternational = true;
    // Three grounds hold by now: the international contract, the offer added above and the
    // favourite flag. The international one is reported, so it takes precedence over the other
    // two.
    EXPECT_EQ(KeyOf(PlayerCardRules::MinorTeamRefusal(team, batter, true)), "minor_team_international_error");
}

// The guards stop at the count itself: a staff already short of it (after a
// trade) is rebalanced by the team's own pitching rules, not by the card.
TEST(PlayerCardRulesTest, RoleChangesStopAtExactlyFourStartersOrTwoRelievers) {
    const struct {
        int starters, relievers;
        bool isBackToRotation;
        std::string refusal;
        std::optional<int> limit;
    } cases[] = {
        {4, 5, false, "starter_convert_reliever_error", 4},
        {3, 5, false, "", std::nullopt},
        {5, 5, false, "", std::nullopt},
        {5, 2, true, "starter_convert_back_reliever_error", 2},
        {5, 1, true, "", std::nullopt},
        {5, 3, true, "", std::nullopt},
    };
    for (const auto& c : cases) {
        // A pitcher going back to the rotation counts as a reliever until he moves, so one fewer
        // is built here and he is added below. In the row with 5 and 2 that makes one reliever
        // plus him, exactly 2, hence the refusal.
        BaseballTeam team = TeamOf(13, c.starters, c.isBackToRotation ? c.relievers - 1 : c.relievers);
        auto moved = MakePitcher("M", true);
        moved->IsSetAsReliever = c.isBackToRotation;
        // The moved starter is on the staff it is counted in.
        if (c.isBackToRotation) team.listPitchers.push_back(moved);
        const auto refusal = PlayerCardRules::RoleChangeRefusal(team, *moved);
        EXPECT_EQ(KeyOf(refusal), c.refusal) << c.starters << " " << c.relievers;
        EXPECT_EQ(refusal ? refusal->Limit : std::nullopt, c.limit);
    }
}

TEST(PlayerCardRulesTest, APositionChangeIsOfferedAndMadeOnlyWhenTheClubCanPayIt) {
    BaseballTeam team;
    auto batter = MakeBatter("B", "1B");
    batter->HasTrainedDefense = true;
    const int price = BaseballPlayerProgression::GetChangePositionPrice(*batter);
    // Holding exactly the price is not enough: a point must remain after paying. The refused
    // change leaves the points untouched.
    team.SetTrainingPoints(price);
    EXPECT_FALSE(PlayerCardRules::CanOfferPositionChange(team, *batter));
    EXPECT_FALSE(PlayerCardRules::ChangePosition(team, *batter, "SS"));
    EXPECT_EQ(team.TrainingPoints(), price);

    team.SetTrainingPoints(price + 1);
    EXPECT_TRUE(PlayerCardRules::CanOfferPositionChange(team, *batter));
    // Asking for the position he already has is refused without charge: from price + 1, the change
    // to SS then leaves exactly 1.
    EXPECT_FALSE(PlayerCardRules::ChangePosition(team, *batter, "1B"));
    EXPECT_TRUE(PlayerCardRules::ChangePosition(team, *batter, "SS"));
    EXPECT_EQ(batter->preferedPosition, "SS");
    EXPECT_EQ(team.TrainingPoints(), 1);
    // Ten times the first price is at hand, so this refusal is not for want of points: the batter
    // has already made his change.
    team.SetTrainingPoints(10 * price);
    EXPECT_FALSE(PlayerCardRules::CanOfferPositionChange(team, *batter));
    EXPECT_FALSE(PlayerCardRules::ChangePosition(team, *batter, "C"));
    EXPECT_EQ(batter->preferedPosition, "SS");

    auto legend = MakeBatter("L", "1B");
    legend->HasTrainedDefense = true;
    // He is set up like the batter who got the offer, apart from this id, which is what rules him
    // out.
    legend->UniqueId = "legend";
    EXPECT_FALSE(PlayerCardRules::CanOfferPositionChange(team, *legend));
}

TEST(PlayerCardRulesTest, TitleChipsGroupRunsInIdOrderAndSkipIdsTheCatalogueLacks) {
    std::vector<std::string> catalogue(20, "");
    catalogue[4] = "All-Star";
    catalogue[6] = "Best POSITION";
    catalogue[17] = "MVP";
    // Title ids start at 1, so id n reads entry n - 1. The id 18 occurs three times and gives
    // MVP*3, 5 occurs twice, and 7 occurs once, so it shows no count and has POSITION replaced by
    // SS. The ids 0, -1 and 33 fall outside the 20 entries, and 2 points at one not filled in
    // above.
    const auto chips = PlayerCardRules::TitleChips({18, 5, 18, 7, 18, 5, 0, 33, 2, -1}, catalogue, "{0}*{1}", "SS");
    EXPECT_EQ(chips, (std::vector<std::string>{"All-Star*2", "Best SS", "MVP*3"}));
}

} // namespace
} // namespace xb
