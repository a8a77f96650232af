/*
 * Checks the rules a baseball team follows between and during seasons: projected wins, steal
 * tactics, the season change, contract letters, extensions, retirement and promised money. Each
 * test builds a small team from the fixtures, sets just the figures a rule reads, calls one static
 * function of BaseballTeamSeasonRules and then inspects the team or its players. Players are held
 * by shared pointers, so a test sees changes through its own handles after handing them to the
 * roster. Where chance plays a part, the random generator is seeded first or only a range is
 * checked.
 */
#include "sports/baseball/BaseballTeamSeasonRules.h"

#include "BaseballFixtures.h"
#include "model/RandomExtension.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace xb {
namespace {

using test::MakeBatter;
using test::MakePitcher;

// The fixed id matters: letters, offers and promised money are all matched against "TACOMA1"
// further down.
BaseballTeam MakeTeam() {
    BaseballTeam team("Tacoma", "Tideriders", "#225577");
    team.Id = "TACOMA1";
    return team;
}

// A contract in its last year with no extension signed yet.
void GiveExpiringContract(SportsPlayer& player) {
    // One year is left at a salary of 5. The extension tests depend on that single year, since a
    // player with three years left gets no offer.
    player.CurrentContract = std::make_shared<SportsContract>(1, 5, false, false);
}

// Singles only over 500 at-bats: 191 give a rating of 84, 192 of 85.
std::shared_ptr<BaseballBatter> BatterRated(int singles) {
    // The rating works out as 0.9 x singles / 500 x 250 - 1 with the fraction dropped: 191 gives
    // 84.95 and so 84, 192 gives 85.4 and so 85. The two values sit on either side of the limit of
    // 85 for an extension.
    auto batter = MakeBatter("Hawcombe");
    test::SetCareer(*batter, {500, singles, 0, 0, 0, 0, 0, 0});
    batter->DefenseRating = 50;
    return batter;
}

TEST(BaseballTeamSeasonRules, ProjectedWins) {
    BaseballTeam team = MakeTeam();
    auto regular = MakeBatter("Hawcombe");
    regular->Age = 30;
    // Three equal seasons at age 30 project to 0.8 of their value, as in the extension test below
    // where 0.3125 becomes 0.25. Here 25.9375 becomes 20.75.
    regular->ListSeasonWars = {25.9375, 25.9375, 25.9375};
    team.listBatters.push_back(regular);
    EXPECT_EQ(BaseballTeamSeasonRules::GetProjectedWins(team), 41);

    // Neither of the two added players is given any past WAR here, so the step from 41 to 51 wins
    // comes from players without a WAR history set by the test.
    auto rookie = MakeBatter("Fenbury");
    rookie->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ROOKIE;
    team.listBatters.push_back(rookie);
    auto allStar = MakePitcher("Vikstad");
    allStar->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ALL_STAR;
    team.listPitchers.push_back(allStar);
    EXPECT_EQ(BaseballTeamSeasonRules::GetProjectedWins(team), 51);
}

TEST(BaseballTeamSeasonRules, StealStrategyFromTheSeasonSuccessRate) {
    struct Case {
        int steals;
        int attempts;
        int strategy;
    };
    // The rates are 80, 75, 70, 65, 60 and 50 percent. Both 70 and 65 give the middle strategy 3,
    // and a team without a single attempt gets 3 as well, so zero attempts must not lead to a
    // division.
    const Case cases[] = {{12, 15, 5}, {15, 20, 4}, {7, 10, 3}, {13, 20, 3}, {3, 5, 2}, {1, 2, 1}, {0, 0, 3}};
    for (const Case& c : cases) {
        BaseballTeam team = MakeTeam();
        // Split over two batters: the team's totals decide.
        auto first = MakeBatter("Hawcombe");
        auto second = MakeBatter("Fenbury");
        // Integer halves go to the first batter and the remainder to the second, so odd totals
        // still add up. For 3 of 5 that is 1 of 2 and 2 of 3, rates that differ from the team's 60
        // percent.
        first->seasonSteals = c.steals / 2;
        first->seasonStealsAttempts = c.attempts / 2;
        second->seasonSteals = c.steals - c.steals / 2;
        second->seasonStealsAttempts = c.attempts - c.attempts / 2;
        team.listBatters = {first, second};
        BaseballTeamSeasonRules::UpdateStealsStrategy(team);
        EXPECT_EQ(team.stealStrategy, c.strategy) << c.steals << "/" << c.attempts;
    }
}

TEST(BaseballTeamSeasonRules, SeasonChange) {
    for (const bool isCoachTeam : {false, true}) {
        BaseballTeam team = MakeTeam();
        team.Elo = 1350;
        auto batter = MakeBatter("Hawcombe");
        batter->seasonAtBat = 300;
        auto moved = MakePitcher("Vikstad");
        // A natural starter who was moved to the bullpen and made closer; both flags should share
        // the same fate at the season change.
        moved->IsSetAsReliever = true;
        moved->IsSetAsCloser = true;
        team.listBatters = {batter};
        team.listPitchers = {moved};
        // The WAR is saved before the season change, while the 300 at-bats still count as this
        // season's. The reset then moves them into the career figure, which is why initialAtBat is
        // checked for 300.
        BaseballTeamSeasonRules::SaveSeasonWar(team, 0.17, 4.4);
        BaseballTeamSeasonRules::UpgradeTeamAfterSeason(team, true, isCoachTeam, false, false);
        EXPECT_EQ(batter->ListSeasonWars.size(), 1u);
        EXPECT_EQ(moved->ListSeasonWars.size(), 1u);
        EXPECT_EQ(batter->initialAtBat, 300);
        EXPECT_EQ(team.Elo, SportsTeam::ELO_START);
        // The user keeps a starter in the bullpen; computer teams put him back in the rotation.
        EXPECT_EQ(moved->IsSetAsReliever, isCoachTeam);
        EXPECT_EQ(moved->IsSetAsCloser, isCoachTeam);
    }

    // Without the statistics reset the season's figures stay where they are.
    BaseballTeam team = MakeTeam();
    auto rookie = MakeBatter("Hawcombe");
    rookie->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ROOKIE;
    rookie->seasonAtBat = 200;
    team.listBatters = {rookie};
    RandomExtension::Seed(61);
    BaseballTeamSeasonRules::UpgradeTeamAfterSeason(team, false, false, true, false);
    EXPECT_EQ(rookie->seasonAtBat, 200);
    // The promotion from rookie does not depend on the statistics reset, which is switched off in
    // this call.
    EXPECT_EQ(rookie->PlayerLevel, SportsPlayer::PLAYER_LEVEL_NORMAL);
    // The draft strategy is only known to lie between 0 and 5, so the test checks the bounds and
    // not a value.
    EXPECT_GE(team.draftBattersStrategy, 0);
    EXPECT_LE(team.draftBattersStrategy, 5);
}

TEST(BaseballTeamSeasonRules, AtMostOneExpiringContractLetterPerCall) {
    RandomExtension::Seed(62);
    BaseballTeam team = MakeTeam();
    auto batter = MakeBatter("Hawcombe");
    batter->Age = 30;
    // Eleven games are enough for a letter, while the benched player's ten are not.
    batter->SeasonGames = 11;
    GiveExpiringContract(*batter);
    auto veteran = MakeBatter("Fenbury");
    veteran->Age = 40;
    // With 80 games played, only his age of 40 can keep this player from getting a letter.
    veteran->SeasonGames = 80;
    GiveExpiringContract(*veteran);
    auto benched = MakeBatter("Quillby");
    benched->Age = 25;
    benched->SeasonGames = 10;
    GiveExpiringContract(*benched);
    auto pitcher = MakePitcher("Vikstad");
    pitcher->Age = 30;
    pitcher->SeasonInningsPlayed = 14.3;
    GiveExpiringContract(*pitcher);
    // The two batters who must get nothing stand ahead of the one who may, so passing over them
    // must not end the search.
    team.listBatters = {veteran, benched, batter};
    team.listPitchers = {pitcher};

    std::vector<std::string> letters;
    // The rule does not deliver letters itself but hands the team and the player to this callback,
    // which lets the test count and name them.
    const auto send = [&letters](const BaseballTeam& to, const std::shared_ptr<BaseballPlayer>& player) {
        EXPECT_EQ(to.Id, "TACOMA1");
        letters.push_back(player->Name);
    };
    int batterLetters = 0;
    int pitcherLetters = 0;
    for (int call = 0; call < 300; ++call) {
        letters.clear();
        batter->changeMorale(50);
        pitcher->changeMorale(50);
        BaseballTeamSeasonRules::SendMessagesForExpiringContract(team, send);
        ASSERT_LE(letters.size(), 1u);
        if (letters.empty()) continue;
        ASSERT_TRUE(letters.front() == "Hawcombe" || letters.front() == "Vikstad") << letters.front();
        if (letters.front() == "Hawcombe") {
            ++batterLetters;
            // A letter leaves its player at a morale of 34, whichever of the 300 calls sent it.
            ASSERT_EQ(batter->Morale(), 34);
        } else {
            ++pitcherLetters;
            ASSERT_EQ(pitcher->Morale(), 34);
        }
    }
    // One chance in ten for the batter; the pitcher only when the batter got none.
    EXPECT_NEAR(batterLetters / 300.0, 0.1, 0.05);
    // The pitcher's share is 0.9 x 0.1 = 0.09. The tolerance accepts 12 to 42 of his letters in
    // 300 calls, and 15 to 45 for the batter.
    EXPECT_NEAR(pitcherLetters / 300.0, 0.09, 0.05);
}

TEST(BaseballTeamSeasonRules, WhoIsWorthAnExtension) {
    struct Case {
        int starters;
        int relievers;
        bool candidateIsStarter;
        bool worthy;
    };
    // A pitcher rated below 85, on staffs of different shapes.
    const Case cases[] = {{5, 3, true, false}, {4, 3, true, true}, {5, 2, false, true}, {5, 3, false, false}};
    for (const Case& c : cases) {
        BaseballTeam team = MakeTeam();
        for (int i = 0; i < c.starters; ++i)
            team.listPitchers.push_back(MakePitcher("Starter", true));
        for (int i = 0; i < c.relievers; ++i)
            team.listPitchers.push_back(MakePitcher("Reliever", false));
        // Starters were added first, so the front of the list is a starter and the back is a
        // reliever.
        auto candidate = c.candidateIsStarter ? team.listPitchers.front() : team.listPitchers.back();
        candidate->InitialInningsPlayed = 100;
        candidate->initialRuns = 36;
        // At 85 or more the rating alone could decide, and the shape of the staff would no longer
        // be what is tested.
        ASSERT_LT(candidate->GetPlayerRating(), 85);
        EXPECT_EQ(BaseballTeamSeasonRules::IsPlayerWorthyOfExtension(team, *candidate), c.worthy)
            << c.starters << " " << c.relievers;
    }
    // The team has no batters at all, yet the one rated 84 is still refused: the exception for a
    // short staff does not carry over to batters.
    const BaseballTeam team = MakeTeam();
    EXPECT_TRUE(BaseballTeamSeasonRules::IsPlayerWorthyOfExtension(team, *BatterRated(192)));
    EXPECT_FALSE(BaseballTeamSeasonRules::IsPlayerWorthyOfExtension(team, *BatterRated(191)));
}

TEST(BaseballTeamSeasonRules, ExtensionMoneyByEconomyStrategy) {
    // A superstar: rating 99 with an MVP title and a great glove, priced 37,
    // 40 for a trade as an all-star.
    const auto superstar = [] {
        auto batter = MakeBatter("Hawcombe");
        // By the same formula 223 singles give 99.35, hence the rating of 99.
        test::SetCareer(*batter, {500, 223, 0, 0, 0, 0, 0, 0});
        batter->DefenseRating = 95;
        batter->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ALL_STAR;
        batter->ListTitles = {BaseballBatter::BATTER_TITLE_MVP};
        batter->Age = 27;
        return batter;
    };
    struct Case {
        int strategy;
        double teamMoney;
        bool isSuperstar;
        double offered;
    };
    // The offer is the player's price, capped at a quarter of the team's money and then scaled by
    // strategy. With 200 the cap is 50 and does not bind, so 40 stays 40, becomes 32 at 0.8 and 24
    // at 0.6. Halves go to the even number: 2.5 and 1.5 both end at 2.
    const Case cases[] = {
        {SportsTeam::ECONOMY_STRATEGY_REGULAR, 200, true, 40},
        {SportsTeam::ECONOMY_STRATEGY_NO_LONG_CONTRACT, 200, true, 40},
        {SportsTeam::ECONOMY_STRATEGY_RESTRICTIVE, 200, true, 32},
        {SportsTeam::ECONOMY_STRATEGY_VERY_RESTRICTIVE, 200, true, 24},
        {SportsTeam::ECONOMY_STRATEGY_NEGOTIATE, 200, true, 32},
        // A quarter of the money is 12.5, which negotiation turns into 10.
        {SportsTeam::ECONOMY_STRATEGY_NEGOTIATE, 50, true, 10},
        // The rating-85 batter is worth 12; a quarter of 12.5 is 3.125, and 2.5 rounds to 2.
        {SportsTeam::ECONOMY_STRATEGY_REGULAR, 50, false, 12},
        {SportsTeam::ECONOMY_STRATEGY_NEGOTIATE, 12.5, false, 2},
        // A projection of 0.25 WAR is worth round(1.5) = 2.
        {SportsTeam::ECONOMY_STRATEGY_SABERMETRICS, 50, false, 2},
    };
    for (const Case& c : cases) {
        BaseballTeam team = MakeTeam();
        team.EconomyStrategy = c.strategy;
        team.SetTeamMoney(c.teamMoney);
        // An unusual popularity makes it recognisable when it comes back as the offer's fan
        // factor.
        team.SetPopularity(77);
        auto player = c.isSuperstar ? superstar() : BatterRated(192);
        // Replaces the 27 set for the superstar, so that both kinds of player fit the projection
        // at 30.
        player->Age = 30;
        // Three seasons of 0.3125 WAR at 30 project 0.25.
        player->ListSeasonWars = {0.3125, 0.3125, 0.3125};
        GiveExpiringContract(*player);
        team.listBatters = {player};
        BaseballTeamSeasonRules::OffersExtensionToBestPlayers(team);
        // Stops the test here if no offer was made, because front() on an empty list is undefined.
        ASSERT_EQ(player->ListOfferedContract.size(), 1u) << c.strategy;
        const auto& offer = *player->ListOfferedContract.front();
        EXPECT_DOUBLE_EQ(offer.money, c.offered) << c.strategy << " " << c.teamMoney;
        EXPECT_TRUE(offer.isExtension);
        EXPECT_FALSE(offer.isMinorTeam);
        EXPECT_EQ(offer.teamId, "TACOMA1");
        EXPECT_EQ(offer.fanFactor, 77);
        EXPECT_EQ(offer.duration, player->GetYearsWantedForContract());
    }
}

TEST(BaseballTeamSeasonRules, WhoGetsNoExtensionOffer) {
    BaseballTeam team = MakeTeam();
    team.SetTeamMoney(100);
    // Rebuilding brings in the age limit: the player of 29 gets an offer and the one of 30 does
    // not, although players of 30 received offers in the test above.
    team.StartRebuilding();
    auto young = BatterRated(192);
    young->Age = 29;
    auto old = BatterRated(192);
    old->Age = 30;
    auto signedOn = BatterRated(192);
    signedOn->CurrentContract = std::make_shared<SportsContract>(3, 5, false, false);
    auto modest = BatterRated(191);
    // The signed player is left out on purpose, since his three-year contract is the reason he
    // gets no offer.
    for (const auto& player : {young, old, modest})
        GiveExpiringContract(*player);
    team.listBatters = {young, old, signedOn, modest};
    BaseballTeamSeasonRules::OffersExtensionToBestPlayers(team);
    ASSERT_EQ(young->ListOfferedContract.size(), 1u);
    EXPECT_EQ(young->ListOfferedContract.front()->duration, 3);
    EXPECT_TRUE(old->ListOfferedContract.empty());
    EXPECT_TRUE(signedOn->ListOfferedContract.empty());
    EXPECT_TRUE(modest->ListOfferedContract.empty());

    // A team with nothing left for extensions offers nothing.
    BaseballTeam broke = MakeTeam();
    // The offer is limited by a quarter of the money, which is zero here, so a player who
    // otherwise qualifies gets no contract rather than one worth nothing.
    broke.SetTeamMoney(0);
    auto star = BatterRated(192);
    GiveExpiringContract(*star);
    broke.listBatters = {star};
    BaseballTeamSeasonRules::OffersExtensionToBestPlayers(broke);
    EXPECT_TRUE(star->ListOfferedContract.empty());
}

TEST(BaseballTeamSeasonRules, RetirementAge) {
    struct Case {
        bool isPlayerTeam;
        std::vector<std::string> retired;
    };
    // On the user's team 38 is still young enough and 42 is not; on a computer team 38 already
    // retires and 37 stays.
    const Case cases[] = {{true, {"Batter42", "Pitcher42"}},
                          {false, {"Batter38", "Batter42", "Pitcher38", "Pitcher42"}}};
    for (const Case& c : cases) {
        BaseballTeam team = MakeTeam();
        for (const int age : {37, 38, 42}) {
            auto batter = MakeBatter("Batter" + std::to_string(age));
            batter->Age = age;
            auto pitcher = MakePitcher("Pitcher" + std::to_string(age));
            pitcher->Age = age;
            team.listBatters.push_back(batter);
            team.listPitchers.push_back(pitcher);
        }
        auto legend = MakeBatter("Legend");
        legend->Age = 44;
        // A player with a unique id never retires in either case, even at 44.
        legend->UniqueId = "legend_1";
        team.listBatters.push_back(legend);

        std::vector<std::string> retired;
        for (const auto& player : BaseballTeamSeasonRules::RetireOldPlayers(team, c.isPlayerTeam))
            retired.push_back(player->Name);
        // The comparison includes the order: batters come before pitchers, each group in roster
        // order.
        EXPECT_EQ(retired, c.retired);
        // Seven players start out, so five remain on the user's team and three on a computer team.
        EXPECT_EQ(team.GetListAllPlayers().size(), 7 - c.retired.size());
        EXPECT_TRUE(team.getBatterByName("Legend"));
    }
}

TEST(BaseballTeamSeasonRules, MoneyAlreadyPromised) {
    BaseballTeam team = MakeTeam();
    BaseballTeam rival = MakeTeam();
    // MakeTeam gives both teams the same id, and offers are told apart by that id alone.
    rival.Id = "RIVAL01";
    BaseballTeam freeAgents("Tacoma", SportsTeam::FREE_AGENTS_NAME, "#777777");

    auto own = MakeBatter("Hawcombe");
    own->ListOfferedContract = {std::make_shared<SportsContract>(2, 6, true, false, "TACOMA1", 50),
                                std::make_shared<SportsContract>(2, 9, true, false, "RIVAL01", 50)};
    team.listBatters = {own};
    auto freeAgent = MakePitcher("Vikstad");
    freeAgent->ListOfferedContract = {std::make_shared<SportsContract>(1, 4.5, false, false, "TACOMA1", 50)};
    freeAgents.listPitchers = {freeAgent};

    EXPECT_EQ(BaseballTeamSeasonRules::getMoneyEngagedInContractsForTeam(team, team), 6);
    // The first team supplies the players to look through and the second is the bidder whose
    // offers are added up.
    EXPECT_EQ(BaseballTeamSeasonRules::getMoneyEngagedInContractsForTeam(team, rival), 9);
    // Offers to the team's own players and to free agents both count: 100 - 6 - 4.5 = 89.5. The
    // rival's 9 is not deducted.
    EXPECT_EQ(BaseballTeamSeasonRules::getRemainingMoney(team, freeAgents, 100), 89.5);
}

} // namespace
} // namespace xb
