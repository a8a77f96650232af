// The franchise player's trades: who may ask and in which order he is
// refused, which manager lines answer which approval, the trade that moves
// the career (skill points, popularity, profile), a trade the trader refuses,
// and the manager's attempt for a player of another club.

#include "careers/CareerFixture.h"
#include "careers/MyFranchisePlayer.h"
#include "careers/MyPlayerMetadata.h"
#include "model/GameConsts.h"
#include "model/PlayerProfile.h"
#include "model/RandomExtension.h"
#include "sports/baseball/BaseballMyPlayerTradeRequest.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballSeasonConfig.h"
#include "sports/baseball/BaseballTeamBuilder.h"
#include "sports/baseball/PlayerNames.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace xb {
namespace {

using Refusal = BaseballMyPlayerTradeRequest::Refusal;
using Outcome = BaseballMyPlayerTradeRequest::Outcome;

// Membership is looked up by Id in the club's roster, so after a trade it should hold for the new
// club.
bool Holds(const BaseballTeam& team, const std::shared_ptr<BaseballPlayer>& player) {
    return team.getPlayerById(player->Id) != nullptr;
}

// Lifts a batter's line until he is rated at least `rating`.
void RaiseTo(BaseballBatter& batter, int rating) {
    // At-bats and games are fixed so that the hits alone move the rating.
    batter.initialAtBat = 1000;
    batter.InitialGames = 300;
    // Hits restart from zero, so a batter who was already better ends up lowered to the first
    // rating that reaches the target. The count stops at 1000, as many hits as at-bats, so the
    // loop ends even when the target is out of reach; a caller that depends on the rating has to
    // check it.
    for (batter.initialHits = 0; batter.initialHits < 1000 && batter.GetPlayerRating() < rating;)
        ++batter.initialHits;
}

// Three generated clubs in the season's opening weeks; the user's player is
// his club's first batter.
struct League {
    League() {
        // The fixed seed gives the same generated clubs on each run, and the tests pick players
        // out of them by position.
        RandomExtension::Seed(65);
        const PlayerNames names({"Ashcombe", "Fennholt", "Quillby", "Marrowind", "Tessary", "Orlavey"},
                                {"Arlo", "Ezra"}, {"Maeve", "Wren"});
        // The config comes first because GenerateTeam is handed it below.
        season.SetConfig(std::make_shared<BaseballSeasonConfig>());
        season.StartSeason();
        for (const char* city : {"Tulsa", "Fresno", "Albany"}) {
            auto team = std::make_shared<BaseballTeam>(city, "Larks", "#335577");
            BaseballTeamBuilder::GenerateTeam(*team, names, nullptr, nullptr, true,
                                              season.SeasonConfig.get());
            // Every club starts with 1000, so money does not stand in the way of a trade unless a
            // test takes it away.
            team->SetTeamMoney(1000);
            season.AddNewTeam(team);
        }
        // Day 10 lies inside the trade period: the "open" row below expects no refusal on it.
        season.CurrentDay = 10;
        coach = season.ListTeams[0];
        me = coach->listBatters.front();
        // A generated level could be the rookie level 0, which would be refused before anything
        // else a test wants to reach.
        me->PlayerLevel = SportsPlayer::PLAYER_LEVEL_NORMAL;
        profile.TeamId = coach->Id;
    }

    BaseballSeason season;
    // The user's own club, the first of the three; the other two serve as trading partners.
    std::shared_ptr<BaseballTeam> coach;
    std::shared_ptr<BaseballBatter> me;
    // Starts out pointing at the user's club, so a test can tell whether a trade moved the career
    // by comparing TeamId.
    PlayerProfile profile;
};

// The trader records each trade in the save slot.
class MyPlayerTradeRequestTest : public test::CareerTest, public League {};

// Several rows break more than one rule at once, so the refusal returned shows which rule is
// checked first. The second row has a closed period, a rookie, a spent request and a game, and
// must answer TradesClosed; the rookie and spent rows peel off one rule after the other.
TEST_F(MyPlayerTradeRequestTest, RefusalsComeInTheManagersOrder) {
    const struct {
        const char* name;
        int day;
        bool isOffseason;
        int level;
        bool hasAsked;
        bool hasGame;
        Refusal refusal;
    } cases[] = {
        {"open", 10, false, 1, false, false, Refusal::None},
        {"past the deadline, before all else", GameConsts::TRADE_PERIOD_END_DAY, false, 0, true, true,
         Refusal::TradesClosed},
        {"off-season", 10, true, 1, false, false, Refusal::TradesClosed},
        {"rookie before the spent request", 10, false, 0, true, true, Refusal::Rookie},
        {"spent before the game", 10, false, 2, true, true, Refusal::AlreadyAsked},
        {"game in progress", 10, false, 3, false, true, Refusal::GameInProgress},
    };
    for (const auto& c : cases) {
        // Season and player are shared by the rows, so each row sets every field it depends on
        // again.
        season.CurrentDay = c.day;
        season.IsOffseason = c.isOffseason;
        season.OffseasonDay = 0;
        me->PlayerLevel = c.level;
        // A new record for each row keeps the asked flag of one row out of the next.
        MyFranchisePlayer record(me->Id);
        record.HasAskedForTrade = c.hasAsked;
        EXPECT_EQ(BaseballMyPlayerTradeRequest::CheckRequest(season, *me, record, c.hasGame), c.refusal)
            << c.name;
    }
    EXPECT_EQ(BaseballMyPlayerTradeRequest::RefusalKey(Refusal::Rookie), "my_player_ask_trade_rookie");
    // No refusal has no text, so the key is empty.
    EXPECT_EQ(BaseballMyPlayerTradeRequest::RefusalKey(Refusal::None), "");
}

TEST_F(MyPlayerTradeRequestTest, TheCoachsApprovalChoosesTheManagersLines) {
    MyPlayerMetadata lines;
    lines.ListAskForTradeLowApproval = {"low"};
    lines.ListAskForTradeAverageApproval = {"average"};
    lines.ListAskForTradeHighApproval = {"high"};
    // Approval 1 to 32 is low, 33 to 69 average and 70 upwards high. Zero and below count as
    // average, not low, so the low band has a lower edge too: 0 gives "average" and 1 gives "low".
    const std::pair<int, const char*> cases[] = {{-4, "average"}, {0, "average"},  {1, "low"},
                                                 {32, "low"},     {33, "average"}, {69, "average"},
                                                 {70, "high"},    {100, "high"}};
    // Each list holds one line of its own, so the first line is enough to tell which list was
    // chosen.
    for (const auto& [approval, expected] : cases)
        EXPECT_EQ(BaseballMyPlayerTradeRequest::ManagerLines(lines, approval).front(), expected) << approval;
}

TEST_F(MyPlayerTradeRequestTest, TheFirstClubThatCanPayTakesHimAndTheCareerFollows) {
    const auto broke = season.ListTeams[1];
    const auto buyer = season.ListTeams[2];
    // Without money this club cannot take him, although its player is first in the candidate list.
    broke->SetTeamMoney(0);
    const auto unaffordable = broke->listBatters[1];
    const auto candidate = buyer->listBatters[1];
    // Popularity and reputation start away from the values expected afterwards, so a trade that
    // leaves them alone fails the test.
    me->SetPopularity(6);
    profile.OwnerReputation = 1;

    // Candidates are tried in the order given: the first one's club cannot pay, so the search goes
    // on to the second, and that club becomes the new team.
    const auto result = BaseballMyPlayerTradeRequest::TradeFranchisePlayer(
        season, *coach, me, {unaffordable, candidate}, profile, nullptr);
    // The later checks describe a finished trade, so the test stops here without one.
    ASSERT_EQ(result.outcome, Outcome::Traded);
    EXPECT_EQ(result.newTeam, buyer);
    EXPECT_TRUE(Holds(*buyer, me));
    EXPECT_TRUE(Holds(*coach, candidate));
    EXPECT_TRUE(Holds(*broke, unaffordable)) << "the club that could not pay keeps its player";
    // Moving costs him one point of popularity, from 6 to 5.
    EXPECT_EQ(me->Popularity(), 5);
    EXPECT_EQ(profile.TeamId, buyer->Id);
    EXPECT_EQ(profile.OwnerReputation, 4);
}

TEST_F(MyPlayerTradeRequestTest, SkillPointsFollowTheUserOnlyWhenHisOldClubHadMore) {
    // With 5 points against 3, the old club drops to 0 and the new one gets 5, which replaces its
    // 3 and is not added to it. With equal points, or fewer at the old club, both keep what they
    // had.
    const struct {
        int oldClub, newClub, oldAfter, newAfter;
    } cases[] = {{5, 3, 0, 5}, {3, 3, 3, 3}, {2, 6, 2, 6}};
    for (const auto& c : cases) {
        // The trade moves players, so each row needs a league of its own. The constructor seeds
        // again, which gives every row the same clubs.
        League fresh;
        const auto buyer = fresh.season.ListTeams[1];
        fresh.coach->SetSkillPoints(c.oldClub);
        buyer->SetSkillPoints(c.newClub);
        ASSERT_EQ(BaseballMyPlayerTradeRequest::TradeFranchisePlayer(
                      fresh.season, *fresh.coach, fresh.me, {buyer->listBatters[2]}, fresh.profile, nullptr)
                      .outcome,
                  Outcome::Traded);
        EXPECT_EQ(fresh.coach->SkillPoints(), c.oldAfter) << c.oldClub << " vs " << c.newClub;
        EXPECT_EQ(buyer->SkillPoints(), c.newAfter) << c.oldClub << " vs " << c.newClub;
    }
}

TEST_F(MyPlayerTradeRequestTest, ATradeTheTraderRefusesChangesNothing) {
    const auto buyer = season.ListTeams[1];
    const auto candidate = buyer->listBatters[1];
    // Nine points against the buyer's none would move with a completed trade, so finding them in
    // place shows that the career is touched only after the trader has agreed.
    coach->SetSkillPoints(9);
    me->SetPopularity(6);
    // He has left his club meanwhile: the trader refuses him.
    std::erase(coach->listBatters, me);

    const auto result =
        BaseballMyPlayerTradeRequest::TradeFranchisePlayer(season, *coach, me, {candidate}, profile, nullptr);
    // A trade that was tried and turned down is told apart from NoTrade, where no candidate was
    // worth trying.
    EXPECT_EQ(result.outcome, Outcome::Refused);
    // The new team stays null when nothing was traded.
    EXPECT_FALSE(result.newTeam);
    EXPECT_TRUE(Holds(*buyer, candidate));
    EXPECT_EQ(coach->SkillPoints(), 9);
    EXPECT_EQ(buyer->SkillPoints(), 0);
    EXPECT_EQ(me->Popularity(), 6);
    EXPECT_EQ(profile.TeamId, coach->Id);
}

// An empty list and a list naming only a player of his own club end alike: there is no other club
// to try, so the trader is not what decides.
TEST_F(MyPlayerTradeRequestTest, NoCandidateOrOnlyHisOwnClubMeansNoTrade) {
    EXPECT_EQ(
        BaseballMyPlayerTradeRequest::TradeFranchisePlayer(season, *coach, me, {}, profile, nullptr).outcome,
        Outcome::NoTrade);
    EXPECT_EQ(BaseballMyPlayerTradeRequest::TradeFranchisePlayer(season, *coach, me, {coach->listBatters[3]},
                                                                 profile, nullptr)
                  .outcome,
              Outcome::NoTrade);
    // Neither call may have moved the career.
    EXPECT_EQ(profile.TeamId, coach->Id);
}

TEST_F(MyPlayerTradeRequestTest, TheRequestedPlayerComesForTheFirstBetterTeammateButNeverForHim) {
    const auto other = season.ListTeams[1];
    const auto requested = other->listBatters[1];
    const auto worse = coach->listBatters[1];
    const auto better = coach->listBatters[2];
    // The order of these calls matters, because each target is built on the rating the player
    // before actually reached. The result is a ladder in steps of at least five: worse, requested,
    // better, then the user and the outsider on top.
    RaiseTo(*worse, 40);
    RaiseTo(*requested, worse->GetPlayerRating() + 5);
    RaiseTo(*better, requested->GetPlayerRating() + 5);
    RaiseTo(*me, better->GetPlayerRating() + 5);
    const auto foreign = season.ListTeams[2]->listBatters[1];
    RaiseTo(*foreign, better->GetPlayerRating() + 5);

    // The candidates are walked in order. The outsider is not on the user's club, the user is
    // passed over by his Id although he is rated high enough, and the next is rated below the
    // requested player, which leaves the last one.
    const auto traded = BaseballMyPlayerTradeRequest::TradeForRequestedPlayer(
        *other, *coach, requested, me->Id, {foreign, me, worse, better}, nullptr);
    // The return value is the teammate who was given up.
    EXPECT_EQ(traded, better);
    EXPECT_TRUE(Holds(*coach, requested));
    EXPECT_TRUE(Holds(*other, better));
    EXPECT_TRUE(Holds(*coach, me));
    EXPECT_TRUE(Holds(*coach, worse));
    EXPECT_TRUE(Holds(*season.ListTeams[2], foreign));
}

// A teammate must be rated strictly higher than the requested player to be given for him; a tie is
// not enough.
TEST_F(MyPlayerTradeRequestTest, ARequestedPlayerRatedAsHighAsEveryTeammateIsNeverObtained) {
    const auto other = season.ListTeams[1];
    const auto requested = other->listBatters[1];
    // The user is counted in the best rating too, so no one on the club stands above the requested
    // player.
    int best = 0;
    for (const auto& mate : coach->listBatters)
        best = std::max(best, mate->GetPlayerRating());
    RaiseTo(*requested, best);
    // RaiseTo can run out of hits before it reaches its target, and the test would then prove
    // nothing.
    ASSERT_GE(requested->GetPlayerRating(), best);
    // The whole batting roster is offered, so the refusal cannot come from a candidate left out.
    const BaseballMyPlayerTradeRequest::CandidateList teammates(coach->listBatters.begin(),
                                                                coach->listBatters.end());
    // Without a trade the returned pointer is null.
    EXPECT_FALSE(BaseballMyPlayerTradeRequest::TradeForRequestedPlayer(*other, *coach, requested, me->Id,
                                                                       teammates, nullptr));
    EXPECT_TRUE(Holds(*other, requested));
}

// The last argument weighs the roll: at 1 none of 200 tries may succeed, at 100 at least one must.
TEST_F(MyPlayerTradeRequestTest, TheManagerTriesOnlyWhenTradesAreOpenAndTheRollSaysSo) {
    for (int roll = 0; roll < 200; ++roll)
        EXPECT_FALSE(BaseballMyPlayerTradeRequest::ShouldTryForRequestedPlayer(season, *me, false, 1));
    bool triedOnce = false;
    // The loop ends at the first success, as one is all that is needed.
    for (int roll = 0; roll < 200 && !triedOnce; ++roll)
        triedOnce = BaseballMyPlayerTradeRequest::ShouldTryForRequestedPlayer(season, *me, false, 100);
    EXPECT_TRUE(triedOnce);
    // Each row closes one gate and leaves the others open, so a gate that stopped working shows up
    // under its own name.
    const struct {
        const char* name;
        int day, level;
        bool isOffseason, hasGame;
    } refused[] = {{"closed", GameConsts::TRADE_PERIOD_END_DAY, 1, false, false},
                   {"off-season", 10, 1, true, false},
                   {"rookie", 10, 0, false, false},
                   {"game", 10, 1, false, true}};
    for (const auto& c : refused) {
        season.CurrentDay = c.day;
        season.IsOffseason = c.isOffseason;
        season.OffseasonDay = 0;
        me->PlayerLevel = c.level;
        // 101 is above the value that succeeded before, so a false answer comes from the closed
        // gate and not from an unlucky roll.
        EXPECT_FALSE(BaseballMyPlayerTradeRequest::ShouldTryForRequestedPlayer(season, *me, c.hasGame, 101))
            << c.name;
    }
}

} // namespace
} // namespace xb
