// The other club's answer in the trade builder: the distance texts, the first
// roster and money failures in their fixed order, and the score, which is the
// trader's own.
#include "sports/baseball/TradeNegotiation.h"

#include "baseball/BaseballFixtures.h"
#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballGameConsts.h"
#include "sports/baseball/BaseballPitcher.h"
#include "sports/baseball/BaseballTrader.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

using Verdict = TradeFeedback::Verdict;

// The constructor gets a fixed 3, so the years left are set afterwards. A contract with 1
// remaining runs out after this year, which is what lets a NextContract count in next year's
// payroll.
std::shared_ptr<SportsContract> Contract(double money, int remaining) {
    auto contract = std::make_shared<SportsContract>(3, money, false, false);
    contract->remainingDuration = remaining;
    return contract;
}

// 12 batters, 4 starters and 2 relievers at 1M each: exactly the roster minimum.
std::shared_ptr<BaseballTeam> MinimumTeam(const std::string& city) {
    // Tests rely on these exact counts: giving away one batter without getting one back already
    // breaks the minimum of 12.
    auto team = std::make_shared<BaseballTeam>(city, "Owls", "#336699");
    team->Id = city;
    for (int i = 0; i < 12; ++i) {
        auto batter = std::make_shared<BaseballBatter>();
        batter->Id = city + " batter " + std::to_string(i);
        batter->Name = batter->Id;
        batter->preferedPosition = "1B";
        batter->CurrentContract = Contract(1, 3);
        team->listBatters.push_back(batter);
    }
    for (int i = 0; i < 6; ++i) {
        auto pitcher = std::make_shared<BaseballPitcher>();
        pitcher->Id = city + " pitcher " + std::to_string(i);
        pitcher->Name = pitcher->Id;
        // Indexes 0 to 3 are starters, 4 and 5 relievers. The tests pick listPitchers[0] as a
        // starter and listPitchers[5] as a reliever.
        pitcher->IsStarter = i < 4;
        pitcher->CurrentContract = Contract(1, 3);
        team->listPitchers.push_back(pitcher);
    }
    // The payroll is read from the contracts added above, so this has to come after both loops. A
    // room of 50 keeps money failures away from the roster tests.
    team->SetTeamMoney(team->currentPayroll() + 50);
    return team;
}

// The coach's side holds the players the coach gives, the second side those he asks for.
// isUnchangedComputerOffer keeps its default; a test that needs it sets it on the returned
// proposal.
TradeNegotiation::Proposal Between(const std::shared_ptr<BaseballTeam>& coach,
                                   const std::shared_ptr<BaseballTeam>& second,
                                   TradeNegotiation::PlayerList coachSide,
                                   TradeNegotiation::PlayerList secondSide) {
    TradeNegotiation::Proposal proposal;
    proposal.coachTeam = coach;
    proposal.secondTeam = second;
    proposal.coachSide = std::move(coachSide);
    proposal.secondSide = std::move(secondSide);
    return proposal;
}

TEST(TradeNegotiation, TheScoreSaysHowFarTheClubIsFromAYes) {
    // The scores sit on both sides of each text's limit: 0 and 1, 9 and 10, 24 and 25, 49 and 50.
    // Interest is 100 minus the score with a floor of 0, so 24 gives 76 and 1000 gives 0, while a
    // score of -40 goes above 100 to 140.
    const struct {
        int score;
        const char* key;
        int interest;
    } cases[] = {
        {-40, "trade_feedback_okay", 140},     {0, "trade_feedback_okay", 100},
        {1, "trade_feedback_ko_small", 99},    {9, "trade_feedback_ko_small", 91},
        {10, "trade_feedback_ko_medium", 90},  {24, "trade_feedback_ko_medium", 76},
        {25, "trade_feedback_ko_high", 75},    {49, "trade_feedback_ko_high", 51},
        {50, "trade_feedback_ko_extreme", 50}, {1000, "trade_feedback_ko_extreme", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TradeNegotiation::KeyForScore(c.score), c.key) << c.score;
        EXPECT_EQ(TradeNegotiation::InterestForScore(c.score), c.interest) << c.score;
    }
}

TEST(TradeNegotiation, AnIncompleteTradeIsNotScored) {
    const auto coach = MinimumTeam("Reno");
    const auto second = MinimumTeam("Tulsa");
    // Reno gives a batter and asks for nobody. With one side empty the answer stops at Incomplete,
    // before a text or a score is set.
    const TradeFeedback feedback =
        TradeNegotiation::Evaluate(Between(coach, second, {coach->listBatters[0]}, {}));
    EXPECT_EQ(feedback.verdict, Verdict::Incomplete);
    EXPECT_TRUE(feedback.textKey.empty());
    EXPECT_FALSE(feedback.isScored);
}

TEST(TradeNegotiation, TheUsersBattersAreTheFirstRosterRuleEvenWhenTheOtherClubFailsToo) {
    const auto coach = MinimumTeam("Reno");
    const auto second = MinimumTeam("Tulsa");
    // A batter for a starter: Reno drops to 11 batters, Tulsa to 3 starters.
    const TradeFeedback feedback = TradeNegotiation::Evaluate(
        Between(coach, second, {coach->listBatters[0]}, {second->listPitchers[0]}));
    EXPECT_EQ(feedback.verdict, Verdict::RosterError);
    EXPECT_EQ(feedback.textKey, "trade_error_roster_team_batters");
    // The text about the user's batters takes only the minimum, while the relievers text below
    // takes the club's name and then its minimum.
    EXPECT_EQ(feedback.textArgs, std::vector<std::string>{"12"});
    EXPECT_FALSE(feedback.rostersPass);

    // A reliever for a starter: Reno keeps its batters but lacks a reliever.
    const TradeFeedback relievers = TradeNegotiation::Evaluate(
        Between(coach, second, {coach->listPitchers[5]}, {second->listPitchers[0]}));
    // Reno ends with 5 starters and 1 reliever, one short of the 2 it needs. Tulsa would be down
    // to 3 starters as well, but the user's club is reported first.
    EXPECT_EQ(relievers.textKey, "trade_error_roster_team_relievers");
    EXPECT_EQ(relievers.textArgs, (std::vector<std::string>{"Reno", "2"}));
}

TEST(TradeNegotiation, NoTradeTakesAClubPastItsRosterMaximumsAndTheErrorNamesTheClub) {
    const auto coach = MinimumTeam("Reno");
    const auto second = MinimumTeam("Tulsa");
    // Farm players are told apart only by isMinorTeam on their contract; they sit in the same
    // listBatters as the others, so a count of the list's size would include them.
    const auto addBatters = [](BaseballTeam& team, int count, bool onFarm) {
        for (int i = 0; i < count; ++i) {
            auto batter = std::make_shared<BaseballBatter>();
            batter->Id = team.City + (onFarm ? " draftee " : " extra ") + std::to_string(i);
            batter->Name = batter->Id;
            batter->CurrentContract = Contract(1, 3);
            batter->CurrentContract->isMinorTeam = onFarm;
            team.listBatters.push_back(batter);
        }
    };
    // Tulsa stands at its 16 batters, besides a farm draftee outside the count.
    addBatters(*second, BaseballGameConsts::MAX_BATTERS_COUNT - 12, false);
    addBatters(*second, 1, true);
    // Reno needs a thirteenth batter here. Giving one then leaves it at its minimum of 12; without
    // him its own batters error would come first and hide Tulsa's maximum.
    addBatters(*coach, 1, false);
    // This is Tulsa's third reliever, so trading him away still leaves the required 2 and the
    // batter maximum is the one rule the trade breaks.
    auto reliever = std::make_shared<BaseballPitcher>();
    reliever->Id = "Tulsa extra reliever";
    reliever->IsStarter = false;
    reliever->CurrentContract = Contract(1, 3);
    second->listPitchers.push_back(reliever);
    // The added contracts raised both payrolls after MinimumTeam had set the money, so the room of
    // 50 is set again.
    second->SetTeamMoney(second->currentPayroll() + 50);
    coach->SetTeamMoney(coach->currentPayroll() + 50);

    // A batter for its spare reliever would make Tulsa's seventeenth batter.
    const TradeFeedback batters =
        TradeNegotiation::Evaluate(Between(coach, second, {coach->listBatters[0]}, {reliever}));
    EXPECT_EQ(batters.verdict, Verdict::RosterError);
    EXPECT_EQ(batters.textKey, "trade_error_roster_most_batters");
    EXPECT_EQ(batters.textArgs, (std::vector<std::string>{"Tulsa", "16"}));
    EXPECT_FALSE(batters.rostersPass);

    // A batter for a batter changes no count: the club at its maximum may make it.
    EXPECT_TRUE(BaseballTrader::IsTradeAcceptableRegardingRosterSize(*second, {second->listBatters[0]},
                                                                     {coach->listBatters[0]}));
}

TEST(TradeNegotiation, TheUsersNextYearPayrollIsReportedBeforeTheOtherClubsThisYear) {
    const auto coach = MinimumTeam("Reno");
    const auto second = MinimumTeam("Tulsa");
    const auto given = coach->listBatters[0];
    const auto wanted = second->listBatters[0];
    // Cheap this year, expensive from next year on.
    wanted->CurrentContract = Contract(5, 1);
    // This year Reno pays 5 instead of 1, 4 more, which fits its room of 10. Next year it pays 30
    // instead of 1, 29 more, which does not.
    wanted->NextContract = Contract(30, 3);
    coach->SetTeamMoney(coach->currentPayroll() + 10);
    // Tulsa starts 10 over its money and the trade saves it only 5 - 1 = 4, so it stays 6 over
    // this year. Both clubs fail, and the order of the checks decides which text is shown.
    second->SetTeamMoney(second->currentPayroll() - 10);
    const TradeFeedback feedback = TradeNegotiation::Evaluate(Between(coach, second, {given}, {wanted}));
    EXPECT_EQ(feedback.verdict, Verdict::MoneyError);
    EXPECT_EQ(feedback.textKey, "trade_error_money_coach_team_next_year");
    // Money minus next year's payroll: 10 of room, 29 more spent.
    EXPECT_EQ(feedback.textArgs, std::vector<std::string>{"-19.0"});
    EXPECT_TRUE(feedback.rostersPass) << "the god-mode force ignores money";
}

TEST(TradeNegotiation, TheAnswerIsTheTradersScoreAndAnUnchangedComputerOfferStands) {
    const auto coach = MinimumTeam("Reno");
    const auto second = MinimumTeam("Tulsa");
    // A batter for a batter keeps all roster counts, and each club has 50 of room, so the
    // evaluation gets past the roster and money checks to the score.
    const auto given = coach->listBatters[0];
    const auto wanted = second->listBatters[0];
    // A slugger for a batter who barely reaches base.
    test::SetCareer(*wanted, {.atBats = 500, .hits = 170, .doubles = 40, .homeruns = 40, .walks = 80});
    // 90 hits in 500 at bats make .180, against .340 for the wanted batter with his 170.
    test::SetCareer(*given, {.atBats = 500, .hits = 90, .walks = 10});
    auto proposal = Between(coach, second, {given}, {wanted});
    const TradeFeedback feedback = TradeNegotiation::Evaluate(proposal);
    ASSERT_TRUE(feedback.isScored);
    EXPECT_EQ(feedback.score, BaseballTrader::IsTradeAcceptableForSecondTeam({given}, {wanted}, nullptr));
    // A score of 0 or less would already be a yes, and the unchanged offer below would then show
    // no difference.
    EXPECT_GE(feedback.score, 1);
    EXPECT_EQ(feedback.verdict, Verdict::Refused);
    EXPECT_EQ(feedback.textKey, TradeNegotiation::KeyForScore(feedback.score));

    // The flag turns the verdict and the text into a yes but leaves the score alone, so the same
    // players still score as in the refused proposal.
    proposal.isUnchangedComputerOffer = true;
    const TradeFeedback offer = TradeNegotiation::Evaluate(proposal);
    EXPECT_EQ(offer.verdict, Verdict::Acceptable);
    EXPECT_EQ(offer.textKey, "trade_feedback_okay");
    EXPECT_EQ(offer.score, feedback.score);
}

} // namespace
} // namespace xb
