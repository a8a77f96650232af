// The award votes over small hand-built leagues, with the shipped feed, letter
// and article content and recorders in place of the challenge, personality
// and souvenir engines.

#include "sports/baseball/BaseballAwarder.h"

#include "baseball/StatsFixtures.h"
#include "franchise/IAwardPersonalities.h"
#include "model/JsonConverter.h"
#include "model/PlayerProfile.h"
#include "model/RandomExtension.h"
#include "model/Resources.h"
#include "sports/baseball/BaseballGameHelper.h"
#include "sports/baseball/BaseballPersonaEngine.h"
#include "sports/baseball/BaseballPostmanEngine.h"
#include "sports/baseball/BaseballQuilloEngine.h"
#include "sports/baseball/BaseballStatsEngine.h"
#include "state/DataContainer.h"
#include "state/GameDayContext.h"
#include "store/DataSaver.h"
#include "store/WorkerPool.h"
#include "support/KeyStrings.h"
#include "support/TestEnvironment.h"
#include "text/ChroniclerEngine.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace xb {
namespace {

using Vote = BaseballAwarder::AwardVote;
using Souvenir = ISouvenirCollector::SouvenirType;
using Challenge = IChallengeProgress::ChallengeType;

const std::string AWARD_SLOT = "5e2a4c6b-7d8f-4a1b-9c3d-2e4f6a8b0c1d";

// Stands in for three engines at once, so a single object gathers what a vote reports about the
// user's players. It only appends to its vectors and never clears them, so a test that runs
// several votes sees the entries of all of them in call order.
class AwardRecorder : public IChallengeProgress, public IAwardPersonalities, public ISouvenirCollector {
public:
    // Only progress of exactly 1 is kept. A call with any other value leaves no trace, so an
    // expected challenge list says nothing about such calls.
    void SetProgressToChallengesOfType(ChallengeType type, int progress, bool) override {
        if (progress == 1) challenges.push_back(type);
    }
    void OnAwardWon(const SportsTeam&, const SportsPlayer& awardedPlayer) override {
        awarded.push_back(awardedPlayer.Name);
    }
    void AddSouvenir(SouvenirType type, const std::string& labelOrPlayerId, const std::string&) override {
        souvenirs.push_back({type, labelOrPlayerId});
    }
    // Both overloads write to the same list, so a test need not know which one a vote uses. The
    // profile and the last string are dropped here; an expectation can check the type and the
    // label or player id alone.
    void AddSouvenir(const PlayerProfile&, SouvenirType type, const std::string& label,
                     const std::string&) override {
        souvenirs.push_back({type, label});
    }

    std::vector<ChallengeType> challenges;
    std::vector<std::string> awarded;
    std::vector<std::pair<SouvenirType, std::string>> souvenirs;
};

// Counts the occurrences of a title instead of testing for its presence, so a title given twice
// reads 2 and fails an expectation of 1. The votes that run twice over the same league depend on
// this.
long long Titles(const SportsPlayer& player, int title) {
    return std::count(player.ListTitles.begin(), player.ListTitles.end(), title);
}

class AwarderTest : public ::testing::Test {
protected:
    AwarderTest() {
        // A fixed seed makes the random draws repeatable from test to test. The root of the
        // resources has to be set before the engines below load their content from it.
        RandomExtension::Seed(2024);
        Resources::SetRoot(test::AssetsDir());
        saver->Init();
        saver->SetCurrentGameId(AWARD_SLOT);
        // The data container is a process-wide singleton, so what is put in here outlives the test
        // unless the destructor takes it out again. The same holds for the chronicler, which is
        // restarted on both ends to keep the chronicles of one test out of the next.
        DataContainer::Instance().DataSaver = saver;
        DataContainer::Instance().StringProvider = strings;
        ChroniclerEngine::GetInstance().RestartGame();
        feed->Init();
        mail.Init();
        quillo.Init(std::make_shared<const QuilloData>(
            JsonConverter::FromResFile<QuilloData>(QuilloData::RESOURCE_PATH)));
    }
    ~AwarderTest() override {
        // Pending saves run on the worker pool and write below the temporary directory. They must
        // be finished before the members are destroyed, or a save could still be running while its
        // directory goes away.
        saver->WaitForPendingSaves();
        ChroniclerEngine::GetInstance().RestartGame();
        DataContainer::Instance().StringProvider.reset();
        DataContainer::Instance().DataSaver.reset();
    }

    std::size_t Letters() { return mail.GetListAllMessages().size(); }
    std::size_t Posts() { return feed->GetListMessages().size(); }
    std::string UserTeamId() const { return league.Team(0).Id; }
    // The day of the user's team, with the strings and the award recorder.
    GameDayContext Day(PlayerProfile* profile = nullptr) {
        GameDayContext day(*league.season, profile, UserTeamId());
        // The day borrows raw pointers from the fixture's shared pointers and owns nothing. It may
        // be passed to a vote as a temporary, but must not outlive the fixture. The profile stays
        // null unless a test hands one in.
        day.strings = strings.get();
        day.challenges = recorder.get();
        day.awardPersonalities = recorder.get();
        day.souvenirCollector = recorder.get();
        return day;
    }

    std::shared_ptr<BaseballBatter> Batter(int team, const std::string& name, int games) {
        auto batter = league.AddBatter(team, name);
        // The id equals the name, which lets expectations on MvpBatterId, chronicles and souvenirs
        // compare with a readable text. Names must therefore differ within a test. Defense is
        // zeroed so that a rating counts only where a test sets one.
        batter->Id = name;
        batter->SeasonGames = games;
        batter->DefenseRating = 0;
        return batter;
    }
    std::shared_ptr<BaseballPitcher> Pitcher(int team, const std::string& name, bool isStarter = true) {
        auto pitcher = league.AddPitcher(team, isStarter, name);
        pitcher->Id = name;
        return pitcher;
    }

    // Declaration order matters from here on. The saver is built from the directory and the pool,
    // and the feed, mail and article engines from the saver, so each must follow what it uses.
    // Destruction runs the other way round, which removes the directory last.
    test::TempDir temp;
    std::shared_ptr<WorkerPool> pool = std::make_shared<WorkerPool>(1);
    std::shared_ptr<DataSaver> saver = std::make_shared<DataSaver>(temp.Path(), pool);
    std::shared_ptr<test::KeyStrings> strings = std::make_shared<test::KeyStrings>(
        std::map<std::string, std::string>{{"dash_formatter", "{0} - {1}"}});
    std::shared_ptr<AwardRecorder> recorder = std::make_shared<AwardRecorder>();
    std::shared_ptr<BaseballPersonaEngine> feed = std::make_shared<BaseballPersonaEngine>(saver);
    std::shared_ptr<BaseProceduralTextEngine> textEngine = std::make_shared<BaseProceduralTextEngine>();
    BaseballPostmanEngine mail{saver, textEngine};
    // The article engine receives the feed through a callback that captures the fixture, and
    // position labels as "Pos " plus the player's name, so no real position texts are needed.
    BaseballQuilloEngine quillo{saver, textEngine, [this] { return feed; },
                                [](const SportsPlayer& player) { return "Pos " + player.Name; }};
    test::StatsLeague league{3};
};

// --- Calendar and thresholds ---

TEST(AwardCalendarTest, NamesTheVotesOfEachDayInRunningOrder) {
    struct Case {
        int day;
        bool isCollegeMode;
        std::vector<Vote> votes;
    };
    // Whole vectors are compared, so the order of the votes within a day is checked along with
    // their choice: on day 30 the weekly vote precedes the pitchers' ranking. Days 20, 40, 60 and
    // 80 show that a multiple of five alone does not bring a weekly vote. In college the year-end
    // votes of days 78 and 79 come together on day 28, with the MVP last, and day 40 has no vote.
    const std::vector<Case> cases = {
        {0, false, {}},
        {5, false, {Vote::PlayersOfWeek}},
        {7, false, {Vote::BestPitchersWorldRanking}},
        {20, false, {Vote::PlayersOfMonth}},
        {30, false, {Vote::PlayersOfWeek, Vote::BestPitchersWorldRanking}},
        {39, false, {Vote::PowerContest, Vote::PitchingContest}},
        {40, false, {Vote::AllStarGame}},
        {60, false, {Vote::PlayersOfMonth, Vote::BestPitchersWorldRanking}},
        {61, false, {Vote::BestBattersWorldRanking}},
        {69, false, {Vote::MvpRacePreview}},
        {75, false, {Vote::PlayersOfWeek}},
        {76, false, {Vote::DefendersOfYear}},
        {78, false, {Vote::PositionPlayersOfYear, Vote::InternationalBest}},
        {79, false, {Vote::Mvp, Vote::MostImprovedPlayer}},
        {80, false, {Vote::RookiesOfYear}},
        {15, true, {Vote::PlayersOfWeek, Vote::AllStarGame}},
        {20, true, {Vote::PlayersOfMonth}},
        {28,
         true,
         {Vote::PositionPlayersOfYear, Vote::InternationalBest, Vote::CollegeFreshmanOfYear, Vote::Mvp}},
        {30, true, {Vote::PlayersOfWeek}},
        {40, true, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BaseballAwarder::GetVotesOfDay(c.day, c.isCollegeMode), c.votes)
            << "day " << c.day << (c.isCollegeMode ? " in college" : "");
}

TEST(AwardCalendarTest, FullSeasonCountsScaleWithTheSeason) {
    struct Case {
        bool isShort, isCollege;
        int fullSeason, expected;
    };
    // A short season halves the count: 60 becomes 30. The college rows agree with a factor of
    // 32/82: 201 gives 78.4 and is kept as 78, 70 gives 27.3 and is kept as 27. With both set, 82
    // becomes 32 and then 16. Several thresholds in the tests below are these scaled values.
    for (const auto& c : std::vector<Case>{{false, false, 60, 60},
                                           {true, false, 60, 30},
                                           {false, true, 201, 78},
                                           {false, true, 70, 27},
                                           {true, true, 82, 16}}) {
        test::StatsLeague league(1);
        // The league is built anew for each case because the switches to a short or college season
        // would otherwise carry over to the next one.
        if (c.isShort) league.Short();
        if (c.isCollege) league.College();
        EXPECT_EQ(BaseballAwarder::SeasonScaled(*league.season, c.fullSeason), c.expected)
            << c.fullSeason << (c.isShort ? " short" : "") << (c.isCollege ? " college" : "");
    }
}

// --- Running season ---

TEST_F(AwarderTest, WeeklyVoteGoesToTheFirstOfEqualScoresAndClearsTheLeagueOnly) {
    const auto first = Batter(1, "First", 5);
    const auto second = Batter(2, "Second", 5);
    const auto pitcher = Pitcher(0, "Ace");
    // The two batters tie at 70, so only their order in the league can decide, and team 1 comes
    // before team 2. Batters and pitchers are judged apart: the pitcher's 80 does not keep the
    // first batter from his title.
    first->SetLastGameScore(70);
    second->SetLastGameScore(70);
    pitcher->SetLastGameScore(80);
    // With 90 he outscores everyone in the league. He gets into the free agents' list alone, so a
    // vote that walked over that list too would pick him or wipe his score.
    auto freeAgent = std::make_shared<BaseballBatter>();
    freeAgent->SetLastGameScore(90);
    league.season->freeAgentsTeam = std::make_shared<BaseballTeam>("Free", "Agents", "#000000");
    league.season->freeAgentsTeam->listBatters.push_back(freeAgent);

    BaseballAwarder::VoteForPlayersOfWeek(Day(), *feed, mail);

    EXPECT_EQ(Titles(*first, BaseballBatter::BATTER_TITLE_PLAYER_WEEK), 1);
    EXPECT_EQ(Titles(*second, BaseballBatter::BATTER_TITLE_PLAYER_WEEK), 0);
    EXPECT_EQ(Titles(*pitcher, BaseballPitcher::PITCHER_TITLE_PLAYER_WEEK), 1);
    // The scores must be cleared after the vote, since SetLastGameScore keeps the highest value
    // seen; a leftover 80 would hide next week's lower scores. Scores here are positive, so a sum
    // of 0 means that each one was reset.
    EXPECT_EQ(first->LastGameScore() + second->LastGameScore() + pitcher->LastGameScore(), 0);
    EXPECT_EQ(freeAgent->LastGameScore(), 90);
    EXPECT_EQ(Posts(), 1u);
    // The pitcher is the user's: he is the one the personalities hear of.
    EXPECT_EQ(recorder->challenges, std::vector<Challenge>{Challenge::PLAYER_WEEK_TITLE});
    EXPECT_EQ(recorder->awarded, std::vector<std::string>{"Ace"});
}

TEST_F(AwarderTest, PowerContestNeedsTwoCandidatesWithEnoughGames) {
    league.OnDay(39);
    const auto slugger = Batter(0, "Slugger", 20);
    slugger->seasonHomeruns = 15;
    // One game short of the bar of 20. That leaves a single candidate, and the contest is not held
    // at all, even though the rookie leads with 30 home runs.
    const auto rookie = Batter(1, "Rookie", 19);
    rookie->seasonHomeruns = 30;

    BaseballAwarder::VoteForPowerContest(*league.season, *feed, mail);
    EXPECT_TRUE(slugger->ListTitles.empty());
    EXPECT_EQ(Letters(), 0u);
    EXPECT_EQ(Posts(), 0u);

    // A short season plays half the games, and its bar is half as high.
    league.Short();
    BaseballAwarder::VoteForPowerContest(*league.season, *feed, mail);
    // Either batter may win the draw, so the titles of both are added up. A total of 1 shows that
    // the contest was held and that it named just one winner.
    EXPECT_EQ(Titles(*slugger, BaseballBatter::BATTER_TITLE_POWER_CONTEST) +
                  Titles(*rookie, BaseballBatter::BATTER_TITLE_POWER_CONTEST),
              1);
    EXPECT_EQ(Letters(), 1u);
    EXPECT_EQ(Posts(), 1u);
}

TEST_F(AwarderTest, PitchingContestIsHeldOnlyWithFiveCandidates) {
    league.OnDay(39);
    std::vector<std::shared_ptr<BaseballPitcher>> pitchers;
    for (int i = 0; i < 5; ++i) {
        pitchers.push_back(Pitcher(i % 3, "Arm" + std::to_string(i)));
        // Four pitchers have 7 games and the last has 6, which makes four candidates where five
        // are needed. Raising that one to 7 below is the only change between the two votes, so the
        // game count alone decides whether the contest is held.
        pitchers.back()->SeasonGames = i == 4 ? 6 : 7;
    }
    BaseballAwarder::VoteForPitchingContest(*league.season, *feed, mail);
    EXPECT_EQ(Letters(), 0u);

    pitchers.back()->SeasonGames = 7;
    BaseballAwarder::VoteForPitchingContest(*league.season, *feed, mail);
    long long titles = 0;
    for (const auto& pitcher : pitchers)
        titles += Titles(*pitcher, BaseballPitcher::PITCHER_TITLE_PITCHING_CONTEST);
    EXPECT_EQ(titles, 1);
    EXPECT_EQ(Letters(), 1u);
}

TEST_F(AwarderTest, AllStarGameWithAnEmptySideNamesItsStarsAndSendsNoArticle) {
    // Only veterans: the young side has no players at all.
    const auto veteran = Batter(0, "Veteran", 30);
    // The level is set explicitly because the vote lifts it: a normal player becomes an all-star,
    // whereas the rookie of the next test stays a rookie.
    veteran->Age = 31;
    veteran->PlayerLevel = SportsPlayer::PLAYER_LEVEL_NORMAL;
    const auto arm = Pitcher(1, "Arm");
    arm->Age = 33;

    BaseballAwarder::VoteForAllStarPlayers(*strings, *league.season, *feed, quillo, mail, UserTeamId(),
                                           false);

    EXPECT_EQ(Titles(*veteran, BaseballBatter::BATTER_TITLE_ALL_STAR), 1);
    EXPECT_EQ(veteran->PlayerLevel, SportsPlayer::PLAYER_LEVEL_ALL_STAR);
    EXPECT_EQ(Titles(*arm, BaseballPitcher::PITCHER_TITLE_ALL_STAR), 1);
    EXPECT_EQ(Letters(), 0u);
    // Both players are named all-stars, but only the batter belongs to the user's team, so the
    // pitcher of team 1 leaves no chronicle. The size is asserted first because front() on an
    // empty list is undefined.
    ASSERT_EQ(ChroniclerEngine::GetInstance().GetChronicles().size(), 1u);
    EXPECT_EQ(ChroniclerEngine::GetInstance().GetChronicles().front().PlayerId, "Veteran");
}

TEST_F(AwarderTest, AllStarGameWithBothSidesWritesItsArticleAndLetter) {
    // A name that ordinary article text is unlikely to contain, so finding it below means that the
    // article was filled in with this player. Ages 22 and 30 put one player on each side, which is
    // what the article and letter need.
    const auto young = Batter(0, "Quentavius", 30);
    young->Age = 22;
    young->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ROOKIE;
    Batter(1, "Old", 30)->Age = 30;

    BaseballAwarder::VoteForAllStarPlayers(*strings, *league.season, *feed, quillo, mail, UserTeamId(),
                                           false);

    // A rookie keeps his level but is an all-star all the same.
    EXPECT_EQ(young->PlayerLevel, SportsPlayer::PLAYER_LEVEL_ROOKIE);
    EXPECT_EQ(Titles(*young, BaseballBatter::BATTER_TITLE_ALL_STAR), 1);
    ASSERT_EQ(Letters(), 1u);
    const auto& letter = *mail.GetListAllMessages().front();
    // The letter refers to its article by tagId, and the article engine must find it under that
    // id. Both asserts stop the test before an empty optional or a null article is dereferenced.
    ASSERT_TRUE(letter.tagId.has_value());
    const auto article = quillo.GetArticleById(*letter.tagId);
    ASSERT_TRUE(article);
    EXPECT_NE(article->Content.find("Quentavius"), std::string::npos);
}

// --- Season's end ---

TEST_F(AwarderTest, PositionPlayersTakeOnePerPositionUpToTheListedPositions) {
    // None of the four has a batting record, so no one stands out by his figures. The backup loses
    // out because the catcher's place is taken, and the shortstop because two listed positions
    // allow two winners and those are already found.
    const auto catcher = Batter(0, "Catcher", 70);
    catcher->preferedPosition = "C";
    const auto secondCatcher = Batter(1, "Backup", 70);
    secondCatcher->preferedPosition = "C";
    const auto first = Batter(2, "First", 70);
    const auto shortstop = Batter(2, "Short", 70);
    shortstop->preferedPosition = "SS";

    BaseballAwarder::VoteForPositionPlayersOfTheYear(Day(), {}, {"Catcher", "First base"}, *feed, mail,
                                                     quillo);

    EXPECT_EQ(Titles(*catcher, BaseballBatter::BATTER_TITLE_POSITION_YEAR), 1);
    EXPECT_EQ(Titles(*first, BaseballBatter::BATTER_TITLE_POSITION_YEAR), 1);
    EXPECT_TRUE(secondCatcher->ListTitles.empty());
    EXPECT_TRUE(shortstop->ListTitles.empty());
    EXPECT_EQ(Letters(), 1u);
    // Two batters win, but a souvenir is handed out only for the one on the user's team; the first
    // baseman plays for team 2.
    EXPECT_EQ(recorder->souvenirs,
              (std::vector<std::pair<Souvenir, std::string>>{{Souvenir::POSITION_YEAR, "Catcher"}}));
}

TEST_F(AwarderTest, VotesWithoutWinnersSendNoArticleOrLetter) {
    // The league has no players and no team has won a game, so each vote has to cope with an empty
    // field of candidates. The profile is there for the coach vote, whose day carries one.
    PlayerProfile profile(UserTeamId());
    BaseballAwarder::VoteForPositionPlayersOfTheYear(Day(), {}, {"Catcher"}, *feed, mail, quillo);
    BaseballAwarder::VoteForDefenderOfTheYear(Day(), {"C", "1B"}, *feed, mail, &quillo);
    BaseballAwarder::VoteForInternationalBest(*league.season, mail, *feed);
    BaseballAwarder::VoteForCoachOfTheYear(Day(&profile), mail);
    BaseballAwarder::VoteForBestPlayerOfAllTime(*league.season, mail);
    BaseballAwarder::SendJeuxDeParisMessage(*league.season, mail);
    EXPECT_EQ(Letters(), 0u);
    EXPECT_EQ(Posts(), 0u);
}

TEST_F(AwarderTest, DefendersCountACatchersLevelAndNeedAPositiveScore) {
    const auto catcher = Batter(0, "Catcher", 61);
    catcher->preferedPosition = "C";
    // By defense alone the rival would win with 55 against 50. The catcher's level 3 against level
    // 0 has to turn that around, so the test fails if a catcher's level is left out of the score.
    catcher->DefenseRating = 50;
    catcher->PlayerLevel = 3;
    const auto rival = Batter(1, "Rival", 61);
    rival->preferedPosition = "C";
    rival->DefenseRating = 55;
    rival->PlayerLevel = 0;
    const auto clumsy = Batter(1, "Clumsy", 61);
    // Six errors outweigh a defense of 5, so his score is not positive. He is the only candidate
    // at his position and still gets no title.
    clumsy->DefenseRating = 5;
    clumsy->SeasonErrors = 6;
    const auto hitter = Batter(2, "Hitter", 61);
    // A rating of 90 does not help a designated hitter, even with "DH" among the positions asked
    // for.
    hitter->preferedPosition = "DH";
    hitter->DefenseRating = 90;
    // At 60 games he is just below the 61 of the others, which keeps the best defender of the
    // league out of the first vote.
    const auto benched = Batter(2, "Benched", 60);
    benched->preferedPosition = "SS";
    benched->DefenseRating = 90;

    BaseballAwarder::VoteForDefenderOfTheYear(Day(), {"C", "1B", "SS", "DH"}, *feed, mail, &quillo);

    EXPECT_EQ(Titles(*catcher, BaseballBatter::BATTER_TITLE_DEFENDER_YEAR), 1);
    for (const auto& loser : {rival, clumsy, hitter, benched})
        EXPECT_TRUE(loser->ListTitles.empty()) << loser->Name;
    EXPECT_EQ(Letters(), 1u);
    EXPECT_EQ(recorder->souvenirs,
              (std::vector<std::pair<Souvenir, std::string>>{{Souvenir::DPOY, "Catcher"}}));

    // In a short season 31 games are enough.
    league.Short();
    benched->SeasonGames = 31;
    // The article engine is passed as a pointer and may be null. The title is still given, but no
    // further letter is sent: the count stays at 1 from the first vote.
    BaseballAwarder::VoteForDefenderOfTheYear(Day(), {"SS"}, *feed, mail, nullptr);
    EXPECT_EQ(Titles(*benched, BaseballBatter::BATTER_TITLE_DEFENDER_YEAR), 1);
    EXPECT_EQ(Letters(), 1u);
}

TEST_F(AwarderTest, InternationalBestGoesToTheBattersAtAnEraOfThree) {
    const auto starter = Pitcher(0, "Starter");
    starter->ContinentId = 2;
    test::SetPitching(*starter, 90, 30); // an ERA of 3.00
    const auto batter = Batter(1, "Abroad", 70);
    batter->ContinentId = 1;
    // He bats .299 on 201 at-bats. The local batter hits .400 on 300 and would win on figures, but
    // has no foreign continent set and is no candidate.
    test::SetHitting(*batter, 201, 60);
    const auto local = Batter(2, "Local", 70);
    test::SetHitting(*local, 300, 120);

    BaseballAwarder::VoteForInternationalBest(*league.season, mail, *feed);
    EXPECT_TRUE(starter->ListTitles.empty());
    EXPECT_EQ(Titles(*batter, BaseballBatter::BATTER_TITLE_INTERNATIONAL_PLAYER), 1);
    EXPECT_EQ(Letters(), 1u);
    EXPECT_EQ(Posts(), 1u);

    // Once in a career: the winner is not a candidate again.
    BaseballAwarder::VoteForInternationalBest(*league.season, mail, *feed);
    EXPECT_EQ(Titles(*batter, BaseballBatter::BATTER_TITLE_INTERNATIONAL_PLAYER), 1);
    EXPECT_EQ(Letters(), 1u);
}

TEST_F(AwarderTest, InternationalBestInCollegeNeedsTheCollegeShareOfAtBats) {
    league.College();
    const auto batter = Batter(0, "Exchange", 25);
    batter->ContinentId = 3;
    // 78 at-bats are what a full-season count of 201 scales to in college. Measured against the
    // full-season bar, this batter would have far too few and nobody would win.
    test::SetHitting(*batter, 78, 25);

    BaseballAwarder::VoteForInternationalBest(*league.season, mail, *feed);
    EXPECT_EQ(Titles(*batter, BaseballBatter::BATTER_TITLE_INTERNATIONAL_PLAYER), 1);
}

TEST_F(AwarderTest, MvpVoteNamesWinnersRaisesCountersAndGivesTheSavesTitleWithoutSaves) {
    const auto slugger = Batter(0, "Slugger", 80);
    test::SetHitting(*slugger, 300, 110, 40);
    slugger->seasonHomeruns = 30;
    // Three further batters with 70, 69 and 68 hits fill up the field behind the slugger, so the
    // vote has a clear winner and others to place behind him.
    for (int i = 0; i < 3; ++i)
        test::SetHitting(*Batter(1, "Other" + std::to_string(i), 80), 300, 70 - i);
    // Innings and earned runs set the order: the ace has an ERA of 9 x 40 / 200 = 1.80 against the
    // starter's 4.50, and the closer 2.25 against 5.40 for the other reliever. Starters and
    // relievers compete for separate titles.
    const auto ace = Pitcher(0, "Ace");
    test::SetPitching(*ace, 200, 40);
    const auto starter = Pitcher(1, "Starter");
    test::SetPitching(*starter, 180, 90);
    const auto closer = Pitcher(2, "Closer", false);
    test::SetPitching(*closer, 60, 15);
    const auto setup = Pitcher(2, "Setup", false);
    test::SetPitching(*setup, 50, 30);

    BaseballAwarder::VoteForMvpPlayers(Day(), *feed, mail);

    EXPECT_EQ(Titles(*slugger, BaseballBatter::BATTER_TITLE_MVP), 1);
    // The winner must not also be listed as a candidate; the two titles exclude each other within
    // one vote.
    EXPECT_EQ(Titles(*slugger, BaseballBatter::BATTER_TITLE_MVP_CANDIDATE), 0);
    EXPECT_EQ(Titles(*ace, BaseballPitcher::PITCHER_TITLE_MVP), 1);
    EXPECT_EQ(Titles(*closer, BaseballPitcher::PITCHER_TITLE_CLOSER_YEAR), 1);
    // No pitcher here has a save, yet the saves title is given to the closer. The expectation
    // records that a lead of zero saves is enough.
    EXPECT_EQ(Titles(*closer, BaseballPitcher::PITCHER_TITLE_SAVES_TITLE), 1);
    EXPECT_EQ(league.Team(0).MvpBattersCount, 1);
    EXPECT_EQ(league.Team(0).MvpPitchersCount, 1);
    EXPECT_EQ(league.Team(2).CloserYearCount, 1);
    EXPECT_EQ(league.season->MvpBatterId, "Slugger");
    EXPECT_EQ(league.season->MvpPitcherId, "Ace");
    // Both MVPs play for the user. Each brings a souvenir, batter first, but the personalities
    // hear of the pitcher alone and the challenge list holds one entry.
    EXPECT_EQ(recorder->challenges, std::vector<Challenge>{Challenge::MVP_TITLE});
    EXPECT_EQ(recorder->souvenirs, (std::vector<std::pair<Souvenir, std::string>>{{Souvenir::MVP, "Slugger"},
                                                                                  {Souvenir::MVP, "Ace"}}));
    EXPECT_EQ(recorder->awarded, std::vector<std::string>{"Ace"});
}

TEST_F(AwarderTest, MostImprovedPlayerNeedsMoreThanHalfAWinBothWays) {
    const auto improved = Batter(1, "Improved", 80);
    test::SetHitting(*improved, 300, 100, 30);
    const auto steady = Batter(2, "Steady", 80);
    test::SetHitting(*steady, 300, 100, 30);
    // A poor hitter lowers the average runs per out of the league. That average is what a batter's
    // WAR is measured against, so the two good batters come out higher.
    test::SetHitting(*Batter(0, "Weak", 80), 300, 40);
    const double war = improved->GetSeasonWar(BaseballStatsEngine::GetAverageRunsPerOut(*league.season));
    // Guards the premise of the test: with a WAR above 1.1, the gain on last year's 0.6 is more
    // than half a win. Should the formula change, this fails first and not the vote.
    ASSERT_GT(war, 1.1);
    improved->ListSeasonWars = {0.6};
    // He has the same season as the winner and an even larger gain, but last year's 0.5 is not
    // above half a win, so he is ruled out by the other condition.
    steady->ListSeasonWars = {0.5};

    BaseballAwarder::VoteForMostImprovedPlayer(Day(), *feed, mail);
    EXPECT_EQ(Titles(*improved, BaseballBatter::TITLE_MIP), 1);
    EXPECT_TRUE(steady->ListTitles.empty());
    EXPECT_EQ(league.Team(1).MipBattersCount, 1);
}

TEST_F(AwarderTest, RookieBatterWithoutRookiePitcherGetsOnlyHisTitle) {
    const auto rookie = Batter(0, "Rookie", 60);
    rookie->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ROOKIE;
    test::SetHitting(*rookie, 200, 60);
    Pitcher(1, "Veteran");

    BaseballAwarder::VoteForRookieOfYear(Day(), *feed, mail);
    EXPECT_EQ(Titles(*rookie, BaseballBatter::BATTER_TITLE_ROOKIE_YEAR), 1);
    // Without a rookie pitcher the vote ends early: the batter keeps the title, but the team's
    // counter, the feed and the souvenirs stay untouched although he plays for the user.
    EXPECT_EQ(league.Team(0).RookieYearCount, 0);
    EXPECT_EQ(Posts(), 0u);
    EXPECT_TRUE(recorder->souvenirs.empty());
}

TEST_F(AwarderTest, CoachOfTheYearScores) {
    struct Case {
        bool isCollege;
        int wins, secondMaxWins;
        double expected; // below 0: percentage minus projection
    };
    // 70 wins score in full even with a lead of one, and 60 do so with a lead of ten. 59 wins with
    // a lead of nine fall back to percentage minus projection, marked by -1. 41 wins score 0. In
    // college 27 wins count as 70 do, and 16 score 0.
    const std::vector<Case> cases = {
        {false, 70, 69, 70}, {false, 60, 50, 60}, {false, 59, 50, -1},
        {false, 41, 40, 0},  {true, 27, 26, 27},  {true, 16, 15, 0},
    };
    auto& team = league.Team(0);
    test::SetHitting(*Batter(0, "Hitter", 80), 300, 90);
    for (const auto& c : cases) {
        // The switch to college is not undone and the league is shared by all cases, so the
        // college cases have to stay at the end of the list.
        if (c.isCollege) league.College();
        auto& stats = *league.season->ListTeamsStats.front();
        stats.Wins = c.wins;
        stats.Loses = 10;
        const double score = BaseballAwarder::GetCoachOfTheYearScore(*league.season, team, c.secondMaxWins);
        if (c.expected >= 0)
            EXPECT_EQ(score, c.expected) << c.wins << " wins";
        else
            EXPECT_DOUBLE_EQ(score, stats.Percentage() - BaseballGameHelper::GetPythagoreanProjection(team))
                << c.wins << " wins";
    }
}

TEST_F(AwarderTest, CoachOfTheYearOfTheUsersTeamIsRecorded) {
    // 70 wins score in full by the table above and are well ahead of the 65 of team 1, so the
    // user's coach wins without any help from the projection.
    league.season->ListTeamsStats[0]->Wins = 70;
    league.season->ListTeamsStats[1]->Wins = 65;
    PlayerProfile profile(UserTeamId());
    BaseballAwarder::VoteForCoachOfTheYear(Day(&profile), mail);

    EXPECT_EQ(league.season->CoachYearTeamId, UserTeamId());
    EXPECT_EQ(league.Team(0).ListTeamTitles, std::vector<int>{SportsTeam::AWARD_COACH_YEAR});
    EXPECT_EQ(recorder->challenges, std::vector<Challenge>{Challenge::COTY_TITLE});
    // A coach is not a player, so the souvenir carries an empty label in place of a name or id.
    EXPECT_EQ(recorder->souvenirs, (std::vector<std::pair<Souvenir, std::string>>{{Souvenir::COTY, ""}}));
    EXPECT_EQ(Letters(), 1u);
}

TEST_F(AwarderTest, BestPlayerOfAllTimeIsABatterNotElectedBefore) {
    auto legend = std::make_shared<BaseballBatter>();
    legend->Name = "Legend";
    legend->initialAtBat = 8000;
    legend->initialHits = 2800;
    auto runnerUp = std::make_shared<BaseballBatter>();
    runnerUp->Name = "Runner-up";
    runnerUp->initialAtBat = 7000;
    runnerUp->initialHits = 2000;
    auto pitcher = std::make_shared<BaseballPitcher>();
    pitcher->Name = "Pitcher";
    // The pitcher stands first in the earliest year and the better batter in a later one, so
    // neither the order of years nor the order within a year may decide. Legend hits .350 over his
    // career, the runner-up .286.
    league.season->MapHallOfFame["2031"] = {pitcher, runnerUp};
    league.season->MapHallOfFame["2040"] = {legend};

    BaseballAwarder::VoteForBestPlayerOfAllTime(*league.season, mail);
    EXPECT_TRUE(legend->IsBestPlayerOfAllTime);
    // The flag set by the first vote takes Legend out of the running, so the same call now elects
    // the next best batter. Each vote sends its own letter, hence two in the end.
    BaseballAwarder::VoteForBestPlayerOfAllTime(*league.season, mail);
    EXPECT_TRUE(runnerUp->IsBestPlayerOfAllTime);
    EXPECT_FALSE(pitcher->IsBestPlayerOfAllTime);
    EXPECT_EQ(Letters(), 2u);
}

} // namespace
} // namespace xb
