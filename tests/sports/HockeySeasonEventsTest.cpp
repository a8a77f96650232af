// The hockey season's dated events and votes: the letters of the calendar,
// the injuries, the user's training matched in every computer club, and the
// coach of the year, the month's and the all-star votes.

#include "model/PlayerProfile.h"
#include "model/RandomExtension.h"
#include "sports/HockeySlot.h"
#include "sports/hockey/HockeyAwarder.h"
#include "sports/hockey/HockeyDayEngines.h"
#include "sports/hockey/HockeySeason.h"
#include "sports/hockey/HockeySeasonEvents.h"
#include "support/ControllerFakes.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace xb {
namespace {

using P = HockeyPlayer;

// The letters the events send, by name.
class EventLetters : public test::RecordingPostman {
public:
    explicit EventLetters(test::CallLog& log) : RecordingPostman(log, nullptr, nullptr) {}
    void SendPlayoffsMessage() override { log.Add("playoffs"); }
    void SendCoachOfTheYearAwardMessage(const SportsTeam& team) override { log.Add("coach " + team.Id); }
    // The letter's contents are ignored: the calendar test asks only whether the rankings were
    // sent.
    void SendPowerRankingsMessage(const TeamList&, const std::string&,
                                  const QuilloSamplePicker::Facts&) override {
        log.Add("rankings");
    }
    void SendNicknameMessage(const SportsPlayer&, const NicknameResult&) override { log.Add("nickname"); }
    void SendHappyPlayerMessage(const SportsTeam&) override { log.Add("happy"); }
    void SendAngryPlayerMessage(const SportsTeam&) override { log.Add("angry"); }
    void SendInjuryReport(const SportsTeam&, const SportsPlayer&) override { log.Add("injury"); }
};

// Four clubs with full rosters, t0 to t3. The first is the user's and the other three are run by
// the computer.
class HockeySeasonEventsTest : public test::HockeySlot {
protected:
    HockeySeasonEventsTest() : HockeySlot(109) {
        for (int i = 0; i < 4; ++i) {
            auto team = std::make_shared<HockeyTeam>("City" + std::to_string(i), "Club", "#101010");
            team->Id = "t" + std::to_string(i);
            // Even indexes go west and odd ones east, so each conference gets two clubs and its
            // own all-star vote.
            team->Conference = i % 2 == 0 ? SportsTeam::CONFERENCE_WEST : SportsTeam::CONFERENCE_EAST;
            team->GenerateTeam(hub.GetListLastNames(), nullptr);
            season.AddNewTeam(team);
        }
        profile.TeamId = "t0";
    }

    // The engines hold pointers to the fixture's own profile and mail, and what is not named keeps
    // its default. A new value is made for each call, so no state passes from one day to the next.
    HockeyDayEngines Day() { return {.profile = &profile, .userTeamId = "t0", .mail = &mail}; }
    HockeyTeam& Team(int i) { return *season.ListTeams[static_cast<std::size_t>(i)]; }
    // The record is found by index: the season keeps its records in the same order as its teams.
    void SetWins(int team, int wins, int loses) {
        season.ListTeamsStats[static_cast<std::size_t>(team)]->Wins = wins;
        season.ListTeamsStats[static_cast<std::size_t>(team)]->Loses = loses;
    }

    HockeySeason season;
    PlayerProfile profile;
    test::CallLog log;
    EventLetters mail{log};
    HockeySeasonEvents events;
};

TEST_F(HockeySeasonEventsTest, TheCalendarSendsEachDaysLettersOnly) {
    for (const auto& team : season.ListTeams)
        for (const auto& player : team->ListPlayers)
            player->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ALL_STAR;
    // t0 leads with 50 wins to 40, a lead of exactly 10, and has more than 41, so the vote on day
    // 81 has one clear winner.
    SetWins(0, 50, 31);
    SetWins(1, 40, 41);
    struct Case {
        int day;
        bool preseason;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    const std::vector<Case> cases = {
        {63, false, {}, {"nickname", "rankings", "playoffs"}},
        {81, false, {"playoffs", "coach t0"}, {"rankings"}},
        {7, true, {}, {"rankings", "playoffs"}},
    };
    for (const auto& c : cases) {
        // The log is emptied for each day, so the counts below belong to that day alone. A letter
        // listed as present must come exactly once, not merely at least once.
        log.Clear();
        season.CurrentDay = c.day;
        season.IsPreseason = c.preseason;
        events.SendNewsMessages(season, Day(), Team(0));
        for (const auto& call : c.present) EXPECT_EQ(log.Count(call), 1) << "day " << c.day << ": " << call;
        for (const auto& call : c.absent) EXPECT_EQ(log.Count(call), 0) << "day " << c.day << ": " << call;
    }
}

TEST_F(HockeySeasonEventsTest, ALegendDrawnForTheInjuryStaysHealthyAndALongerInjuryIsKept) {
    // Injuries are switched on explicitly; without them the checks below would hold for any player
    // and prove nothing.
    season.AreInjuriesEnabled = true;
    season.CurrentDay = 30;
    // Every player becomes a legend, so whoever is drawn is one and there is nobody else to be
    // hurt.
    for (const auto& team : season.ListTeams)
        for (const auto& player : team->ListPlayers)
            player->UniqueId = "legend-" + player->Id;
    // The draw is random, so one call could pass by chance. 200 rounds give an injury ample
    // opportunity to appear.
    for (int i = 0; i < 200; ++i)
        events.ManageInjuries(season, Day());
    for (const auto& player : season.GetAllListPlayers<HockeyPlayer>()) EXPECT_EQ(player->InjuryDays, 0);
    EXPECT_EQ(log.Count("injury"), 0);

    // Drawn again for a shorter injury, a player keeps the longer one.
    auto& hurt = *Team(1).ListPlayers.front();
    hurt.InjuryDays = 6;
    // Three days against the six he still has: the longer time stays, and the two are not added to
    // nine.
    hurt.GetAnInjury(false, 3);
    EXPECT_EQ(hurt.InjuryDays, 6);
}

TEST_F(HockeySeasonEventsTest, OneUserTrainingTrainsTheBestTrainablePlayerOfEveryComputerClubForFree) {
    auto& user = Team(0);
    auto& player = *user.ListPlayers.front();
    // Read before any training, because the price belongs to the player's next level.
    const int price = player.GetNextTrainingLevelPrice();
    std::vector<int> computerPoints;
    for (int i = 1; i < 4; ++i) computerPoints.push_back(Team(i).TrainingPoints());
    // Adds up the training bonuses of the three computer clubs. The sum is taken anew at each
    // call, so the same function serves before and after the training.
    const auto bonuses = [this] {
        int sum = 0;
        for (int i = 1; i < 4; ++i)
            for (const auto& p : Team(i).ListPlayers) sum += p->TrainingBonus;
        return sum;
    };
    const int before = bonuses();

    // One point short of the price. The refusal must leave the points untouched and also keep the
    // other clubs from training, since their training follows a successful one of the user.
    user.SetTrainingPoints(price - 1);
    season.TrainPlayer(player, user);
    EXPECT_EQ(user.TrainingPoints(), price - 1) << "a club that cannot pay trains nobody";
    EXPECT_EQ(bonuses(), before);

    // Exactly the price is enough and leaves 0. The failed attempt raised nothing, so the price
    // read above still applies.
    user.SetTrainingPoints(price);
    season.TrainPlayer(player, user);
    EXPECT_EQ(user.TrainingPoints(), 0);
    EXPECT_EQ(bonuses(), before + 3) << "one free training in each of the three computer clubs";
    // Their points are what they were at the start, so the extra training cost them nothing. The
    // saved list begins with club 1, hence the shift by one.
    for (int i = 1; i < 4; ++i) EXPECT_EQ(Team(i).TrainingPoints(), computerPoints[static_cast<std::size_t>(i - 1)]);
}

TEST_F(HockeySeasonEventsTest, TheCoachOfTheYearGoesByWinsThenByPercentageAndMayGoToNobody) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> records;
        std::string elected;
    };
    // A lead of 10 wins or more decides by itself: 60 against 50 elects t0. With 60 against 51 the
    // percentage decides, and 51 of 56 games (about 91%) beats 60 of 82 (about 73%), so t1 is
    // elected. The last row has 41 as its best, and the winner needs more than that.
    const std::vector<Case> cases = {
        {"71 wins", {{40, 42}, {71, 11}, {50, 32}, {10, 72}}, "t1"},
        {"a lead of 10 on wins", {{60, 22}, {50, 32}, {30, 52}, {10, 72}}, "t0"},
        {"a lead of 9: percentage", {{60, 22}, {51, 5}, {30, 52}, {10, 72}}, "t1"},
        {"nobody above 41", {{41, 41}, {40, 42}, {30, 52}, {10, 72}}, ""},
    };
    for (const auto& c : cases) {
        log.Clear();
        // The elected club and the titles are cleared for each row, so the result of one vote
        // cannot pass for that of the next.
        season.CoachYearTeamId.clear();
        for (auto& team : season.ListTeams) team->ListTeamTitles.clear();
        for (int i = 0; i < 4; ++i) SetWins(i, c.records[static_cast<std::size_t>(i)].first,
                                            c.records[static_cast<std::size_t>(i)].second);
        HockeyAwarder::VoteForCoachOfTheYear(season, profile, &mail);
        EXPECT_EQ(season.CoachYearTeamId, c.elected) << c.what;
        // The letter goes out for any elected club, not only for the user's t0, and none is sent
        // when nobody is elected.
        EXPECT_EQ(log.Count("coach " + c.elected), c.elected.empty() ? 0 : 1) << c.what;
        EXPECT_EQ(Team(0).hasAward(SportsTeam::AWARD_COACH_YEAR), c.elected == "t0") << c.what;
    }
}

TEST_F(HockeySeasonEventsTest, TheFortiethDayGivesTheMonthAndTheAllStarsButNoWeek) {
    int games = 40;
    // Everyone gets the same figures: 40 games, 40 % 7 = 5 goals and a last score of 5. All have
    // played enough to be considered, and the votes must still settle on winners among equals.
    for (const auto& player : season.GetAllListPlayers<HockeyPlayer>()) {
        player->SeasonGames = games;
        player->SeasonGoals = games % 7;
        player->LastGameScore = 5;
    }
    season.CurrentDay = 40;
    events.ManageAwardsForPlayers(season, Day());
    int month = 0, week = 0, allStars = 0, westGoalies = 0;
    for (const auto& team : season.ListTeams)
        for (const auto& player : team->ListPlayers) {
            // Gives true or false, which the sums below add as 1 or 0. A player who holds a title
            // twice is therefore counted once.
            const auto has = [&](int title) {
                return std::count(player->ListTitles.begin(), player->ListTitles.end(), title) > 0;
            };
            month += has(P::TITLE_PLAYER_MONTH);
            week += has(P::TITLE_PLAYER_WEEK);
            allStars += has(P::TITLE_ALL_STAR);
            westGoalies += has(P::TITLE_ALL_STAR) && player->IsGoalie() && team->Conference == SportsTeam::CONFERENCE_WEST;
        }
    // One player of the month for the whole league, while the all-stars are chosen for each
    // conference.
    EXPECT_EQ(month, 1);
    EXPECT_EQ(week, 0);
    EXPECT_GE(allStars, 2 * static_cast<int>(HockeyAwarder::ALL_STARS_PER_CONFERENCE));
    EXPECT_GE(westGoalies, 1) << "a conference's all-stars always hold a goalie when one is eligible";
}

} // namespace
} // namespace xb
