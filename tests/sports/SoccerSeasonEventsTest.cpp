// The soccer calendar beside the games: which honours each award day gives,
// the legends contest's score, the coach of the year, the day's injury with
// its soccer days and lengths, the power rankings' places, the user's
// training of one skill matched in every computer club, and a sale between
// two computer clubs posted to the feed.

#include "sports/soccer/SoccerSeasonEvents.h"

#include "model/PlayerProfile.h"
#include "model/TradeOffer.h"
#include "sports/SoccerLeagueSlot.h"
#include "sports/soccer/SoccerAwarder.h"
#include "sports/soccer/SoccerPersonaEngine.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iomanip>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace xb {
namespace {

using P = SoccerPlayer;

// The fixture takes its season, day and clubs from SoccerLeagueSlot and clears both season flags,
// so a test only has to move CurrentDay before it calls the events or the awarder directly. The
// helpers read the whole league, not one club, because the events pick their own players.
class SoccerSeasonEventsTest : public test::SoccerLeagueSlot {
protected:
    SoccerSeasonEventsTest() : SoccerLeagueSlot(1130) {
        season->IsPreseason = false;
        season->IsOffseason = false;
    }
    // The list holds shared pointers, so a change made through it reaches the season's own
    // players. Players come club by club in the order of ListTeams.
    std::vector<std::shared_ptr<SoccerPlayer>> AllPlayers() {
        std::vector<std::shared_ptr<SoccerPlayer>> players;
        for (const auto& team : season->ListTeams)
            players.insert(players.end(), team->ListPlayers.begin(), team->ListPlayers.end());
        return players;
    }
    // Gathering into a set drops repeats: the result tells which titles were given somewhere in
    // the league, not how often or to whom.
    std::set<int> TitlesGiven() {
        std::set<int> titles;
        for (const auto& player : AllPlayers())
            titles.insert(player->ListTitles.begin(), player->ListTitles.end());
        return titles;
    }
    // The cast is unchecked, so it holds only while the season carries a SoccerSeasonConfig. The
    // injuries test ends by putting a plain SeasonConfig there and must not call this helper
    // afterwards.
    SoccerSeasonConfig& Config() { return static_cast<SoccerSeasonConfig&>(*season->SeasonConfig); }
    int InjuredPlayers() {
        const auto players = AllPlayers();
        return static_cast<int>(
            std::count_if(players.begin(), players.end(), [](const auto& p) { return p->IsInjured(); }));
    }
    SoccerSeasonEvents events;
};

TEST_F(SoccerSeasonEventsTest, EachAwardDayGivesItsOwnHonours) {
    // Twenty games is half of the 40 league days, the least a goalkeeper needs for the title
    // expected on day 37.
    for (const auto& player : AllPlayers())
        player->SeasonGames = 20;
    // Day 37 expects a rookie title, so at least one rookie must exist. The attack line must not
    // be empty for front() to be valid.
    const auto rookie = Club(3).GetListPlayersAtPosition(P::PositionType::Attack).front();
    rookie->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ROOKIE;
    struct Case {
        int day;
        std::set<int> titles;
    };
    // The sets are compared whole, so a title too many fails as surely as a missing one. Day 21
    // stands for a day without honours.
    const std::vector<Case> cases = {
        {36, {P::TITLE_PLAYER_WEEK, P::TITLE_POSITION_YEAR}},
        {37, {P::TITLE_ROOKIE_YEAR, P::TITLE_GOAL_YEAR}},
        {38, {P::TITLE_MVP}},
        {20, {P::TITLE_PLAYER_MONTH}},
        {21, {}},
    };
    for (const auto& c : cases) {
        // Titles pile up on the players, so those of the previous case are cleared first;
        // otherwise day 37 would still show the titles of day 36. The winners' ids on the season
        // are left alone, and the checks after the loop read them.
        for (const auto& player : AllPlayers())
            player->ListTitles.clear();
        season->CurrentDay = c.day;
        events.ManageAwardsForPlayers(*season, day);
        EXPECT_EQ(TitlesGiven(), c.titles) << "day " << c.day;
    }
    const auto rookieTeam = season->getPlayerTeamById(season->RotyPlayerId);
    ASSERT_TRUE(rookieTeam);
    EXPECT_EQ(rookieTeam->GetSoccerPlayerById(season->RotyPlayerId)->PlayerLevel,
              SportsPlayer::PLAYER_LEVEL_ROOKIE);
    // Despite its name this is the goalkeeper's club; the player himself is then looked up in it
    // by his id.
    const auto keeper = season->getPlayerTeamById(season->GoalYearPlayerId);
    ASSERT_TRUE(keeper);
    EXPECT_TRUE(keeper->GetSoccerPlayerById(season->GoalYearPlayerId)->IsGoalie());
    EXPECT_FALSE(season->MvpPlayerId.empty());
    EXPECT_FALSE(
        season->getPlayerTeamById(season->MvpPlayerId)->GetSoccerPlayerById(season->MvpPlayerId)->IsGoalie());
}

TEST_F(SoccerSeasonEventsTest, AGoalkeeperNeedsHalfTheLeaguesDaysToBeKeeperOfTheYear) {
    // The two values sit on either side of the limit: 19 games of 40 days fall one short, 20 are
    // just enough.
    for (const int games : {19, 20}) {
        for (const auto& player : AllPlayers()) {
            player->SeasonGames = games;
            player->ListTitles.clear();
        }
        // The stored winner is emptied before each vote, so the check on it speaks of this vote
        // and not of an id left from before.
        season->GoalYearPlayerId.clear();
        season->CurrentDay = 37;
        SoccerAwarder::VoteForGoalOfYear(*season, nullptr);
        EXPECT_EQ(TitlesGiven().count(P::TITLE_GOAL_YEAR), games == 20 ? 1u : 0u) << games << " games";
        EXPECT_EQ(season->GoalYearPlayerId.empty(), games == 19);
    }
}

TEST(SoccerAwarder, TheLegendsContestTruncatesCapsAndGivesATieToTheLegends) {
    struct Case {
        double youngAverage;
        int youngLuck;
        double legendsAverage;
        int legendsLuck;
        std::pair<int, int> score;
    };
    // The expected scores fit average / 50 + luck, cut to a whole number and capped at 4. So 49
    // gives 0.98 and scores 0, 99 gives 1.98 and scores 1, and 400 with luck 3 gives 11 and scores
    // 4. On a tie the legends get one more, which is how they can reach 5 and why 0 against 0 ends
    // 0 to 1.
    const std::vector<Case> cases = {
        {120, 3, 160, 1, {4, 5}}, // 5.4 capped at 4 against 4.2: a tie the legends win
        {150, 0, 100, 0, {3, 2}}, {49, 0, 99, 0, {0, 1}}, {0, 0, 0, 0, {0, 1}}, {400, 3, 10, 0, {4, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            SoccerAwarder::LegendsContestScore(c.youngAverage, c.youngLuck, c.legendsAverage, c.legendsLuck),
            c.score)
            << c.youngAverage << " + " << c.youngLuck << " against " << c.legendsAverage << " + "
            << c.legendsLuck;
}

TEST_F(SoccerSeasonEventsTest, TheCoachOfTheYearBeatsHisProjectionByTheMost) {
    // SeasonGoals has two meanings: goals scored for an outfield player, goals conceded for a
    // goalkeeper. One forward and one goalkeeper are therefore enough to set a club's goal
    // balance.
    const auto scoreGoals = [](SoccerTeam& team, int scored, int conceded) {
        team.GetListPlayersAtPosition(P::PositionType::Attack).front()->SeasonGoals = scored;
        team.GetGoaliePlayers().front()->SeasonGoals = conceded;
    };
    // The projections noted here fit 80 * scored / (scored + conceded): 80 * 79 / 80 = 79 for the
    // first club and 80 * 3 / 4 = 60 for the second.
    scoreGoals(Club(0), 79, 1); // projected at 79
    Record(0).Wins = 26;
    Record(0).Ties = 2;        // 80 points: 101
    scoreGoals(Club(1), 3, 1); // projected at 60
    Record(1).Wins = 23;
    Record(1).Ties = 1; // 70 points: 110
    // The score is 100 plus the points won minus the points projected: 100 + 80 - 79 = 101, and
    // 100 + 70 - 60 = 110. The club with fewer points thus has the better coach.
    EXPECT_DOUBLE_EQ(SoccerAwarder::CoachOfTheYearScore(*season, Club(0)), 101);
    EXPECT_DOUBLE_EQ(SoccerAwarder::CoachOfTheYearScore(*season, Club(1)), 110);
    PlayerProfile profile;
    profile.TeamId = Club(1).Id;
    // The vote runs over the whole season, so Club(1) has to beat the clubs left without a
    // prepared record too, not just Club(0).
    SoccerAwarder::VoteForCoachOfTheYear(*season, profile, nullptr);
    EXPECT_EQ(season->CoachYearTeamId, Club(1).Id);
    // The award is kept in two places, as the winner's id on the season and as a title on the
    // club. Counting the title also catches one added twice.
    EXPECT_EQ(std::count(Club(1).ListTeamTitles.begin(), Club(1).ListTeamTitles.end(),
                         SportsTeam::AWARD_COACH_YEAR),
              1);
}

TEST_F(SoccerSeasonEventsTest, InjuriesComeOnlyOnLeagueDaysFiveToThirtyFiveAndLastTheSoccerLength) {
    Config().AreInjuriesEnabled = true;
    Config().AreHardInjuriesEnabled = true;
    // At 33 each player is just past 32, so the extra days for age apply to every injury: at least
    // 2 + 1 = 3 days and at most 40 + 10 = 50.
    for (const auto& player : AllPlayers())
        player->Age = 33;
    // The days are the two edges of the window, each with its neighbour outside it.
    for (const int currentDay : {4, 5, 35, 36}) {
        // Without this reset the injuries of day 35 would still be counted on day 36, where none
        // is expected.
        for (const auto& player : AllPlayers())
            player->InjuryDays = 0;
        season->CurrentDay = currentDay;
        // Thirty calls keep the check from hanging on one draw, and on a closed day they must all
        // leave the league unhurt.
        for (int attempt = 0; attempt < 30; ++attempt)
            events.ManageInjuries(*season, day);
        const bool isInjuryDay = currentDay >= 5 && currentDay <= 35;
        EXPECT_EQ(InjuredPlayers() > 0, isInjuryDay) << "day " << currentDay;
        for (const auto& player : AllPlayers())
            if (player->IsInjured()) {
                EXPECT_GE(player->InjuryDays, 3) << "2 to 40 days, plus 1 to 10 past 32";
                EXPECT_LE(player->InjuryDays, 50);
            }
    }
    Config().AreInjuriesEnabled = false;
    for (const auto& player : AllPlayers())
        player->InjuryDays = 0;
    // Day 20 lies well inside the window, so only the switch can be what holds injuries back.
    season->CurrentDay = 20;
    for (int attempt = 0; attempt < 30; ++attempt)
        events.ManageInjuries(*season, day);
    EXPECT_EQ(InjuredPlayers(), 0) << "injuries switched off";

    // A season with a configuration of the base type is refused with a logic_error instead of
    // being read as a soccer one.
    season->SeasonConfig = std::make_shared<SeasonConfig>();
    EXPECT_THROW(events.ManageInjuries(*season, day), std::logic_error);
}

TEST_F(SoccerSeasonEventsTest, ThePowerRankingsDayNotesEveryClubsPlace) {
    // Rising and distinct ratings fix the ranking without ties: the last club in the list is first
    // and Club(0) is last.
    for (std::size_t index = 0; index < season->ListTeams.size(); ++index)
        Club(index).Elo = 1000 + static_cast<int>(index);
    // Day 8 is tried before day 7, while the old place is still there to compare with; after a
    // rankings day it would already be overwritten.
    const int before = Club(0).PreviousPowerRanking;
    season->CurrentDay = 8;
    events.SendNewsMessages(*season, day, Club(0));
    EXPECT_EQ(Club(0).PreviousPowerRanking, before) << "not a rankings day";
    season->CurrentDay = 7;
    events.SendNewsMessages(*season, day, Club(0));
    const auto clubs = season->ListTeams.size();
    // Places count from 1, so of 20 clubs index 0 gets 20 and index 19 gets 1. Every club is
    // checked, though only Club(0) was passed in.
    for (std::size_t index = 0; index < clubs; ++index)
        EXPECT_EQ(Club(index).PreviousPowerRanking, static_cast<int>(clubs - index));
}

TEST_F(SoccerSeasonEventsTest, TheUsersTrainingIsPaidAndMatchedByEveryOtherClub) {
    const auto type = P::TrainingType::Shooting;
    auto& user = Club(0);
    const auto player = user.ListPlayers.front();
    const int price = player->GetNextTrainingLevelPrice(type);
    const int levelBefore = player->GetTrainingLevel(type);
    // AddTrainingPoints takes a change, not a total: taking away the present points and adding
    // price - 1 leaves the club exactly one point short.
    user.AddTrainingPoints(-user.TrainingPoints() + price - 1);
    season->TrainPlayer(*player, user, type);
    EXPECT_EQ(player->GetTrainingLevel(type), levelBefore) << "refused: the club cannot pay";
    EXPECT_EQ(user.TrainingPoints(), price - 1);

    // Club(1) is left with nothing, so a level gained there shows that the matching training does
    // not depend on the club's points.
    Club(1).AddTrainingPoints(-Club(1).TrainingPoints());
    // The levels are stored flat, club by club and player by player. The later loop walks the same
    // order, so it relies on training not changing the rosters or their order.
    std::vector<int> levelsBefore;
    for (const auto& team : season->ListTeams)
        for (const auto& p : team->ListPlayers)
            levelsBefore.push_back(p->GetTrainingLevel(type));
    // One more point makes the sum equal to the price, which is enough to pay and leaves the
    // balance at 0.
    user.AddTrainingPoints(1);
    season->TrainPlayer(*player, user, type);
    EXPECT_EQ(player->GetTrainingLevel(type), levelBefore + 1);
    EXPECT_EQ(user.TrainingPoints(), 0);
    // The index runs on across the clubs and must not start again with each one, since the stored
    // levels form a single list.
    std::size_t index = 0;
    for (const auto& team : season->ListTeams) {
        int trained = 0;
        for (const auto& p : team->ListPlayers)
            trained += p->GetTrainingLevel(type) - levelsBefore[index++];
        EXPECT_EQ(trained, 1) << team->City << " trains one player, even at 0 points";
    }
    EXPECT_EQ(Club(1).TrainingPoints(), 0);
}

TEST_F(SoccerSeasonEventsTest, AComputerSaleIsPostedToTheFeedAndOneNotMadeIsNot) {
    const auto feed = std::make_shared<SoccerPersonaEngine>(saver);
    feed->Init();
    // The day is given a plain pointer, so the local shared pointer must keep the feed alive while
    // the events use the day.
    day.feed = feed.get();
    SoccerTeam& buyer = Club(1);
    SoccerTeam& seller = Club(2);
    buyer.SetTeamMoney(10000);
    // A rebuilding club lets its older players go.
    seller.EconomyIsRebuilding = true;
    // A player of a line the seller holds above its minimum, so that the squad test lets him go.
    std::shared_ptr<SoccerPlayer> player;
    // The first line with more players than its minimum supplies the player: five defenders are
    // enough, while with exactly four the search moves on to midfield. Goalkeepers are not tried.
    for (const auto& [position, minimum] : {std::pair{P::PositionType::Defense, 4u}, std::pair{P::PositionType::Middle, 3u},
                                            std::pair{P::PositionType::Attack, 3u}}) {
        const auto line = seller.GetListPlayersAtPosition(position);
        if (!player && line.size() > minimum) player = line.front();
    }
    ASSERT_TRUE(player);
    // The age is set before the price is read, so the offer carries the price of the player as he
    // is sold.
    player->Age = 30;
    const double price = player->GetTransferPrice();
    const TradeOffer offer(buyer.Id, seller.Id, price, {player->Id});

    // One below the price is not enough. The same offer is made again further down with only
    // TransferMoney changed, so that sum alone separates the two outcomes.
    buyer.TransferMoney = price - 1;
    events.AcceptTrade(*season, day, offer);
    EXPECT_TRUE(seller.GetSoccerPlayerById(player->Id));
    EXPECT_TRUE(feed->GetListMessages().empty()) << "a sale the buyer cannot pay is neither made nor posted";

    buyer.TransferMoney = price + 10;
    events.AcceptTrade(*season, day, offer);
    ASSERT_TRUE(buyer.GetSoccerPlayerById(player->Id));
    const auto posts = feed->GetListMessages();
    ASSERT_EQ(posts.size(), 1u);
    const std::string& text = posts.front().Content;
    std::ostringstream money;
    // The post shows the price with one decimal, so the expected text is built the same way: 12.34
    // would be looked for as 12.3.
    money << std::fixed << std::setprecision(1) << price;
    for (const std::string& part : {player->Name, buyer.City, seller.City, money.str()})
        EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
    // A brace left in the text would mean that a placeholder was not filled in.
    EXPECT_EQ(text.find('{'), std::string::npos) << text;
}

} // namespace
} // namespace xb
