// A football career played headless through the shared controller: a new
// league's regular season, its playoffs to a champion, the season change,
// the off-season and the preseason into the next year, the slot read back.

#include "ControllerFixture.h"
#include "careers/IFranchisePlayerCareer.h"
#include "careers/MyFranchisePlayer.h"
#include "franchise/CollectableRings.h"
#include "model/PlayerProfile.h"
#include "model/RetiredPlayer.h"
#include "sports/football/FootballDataContainer.h"
#include "sports/football/FootballDay.h"
#include "sports/football/FootballDayEnd.h"
#include "sports/football/FootballHistory.h"
#include "sports/football/FootballOffseason.h"
#include "sports/football/FootballPlayoffsEngine.h"
#include "sports/football/FootballSeasonConfig.h"
#include "sports/football/FootballTextEngineFactory.h"
#include "state/NewLeagueRequest.h"
#include "state/SportRegistry.h"
#include "support/ShippedStrings.h"
#include "text/IPersonaEngine.h"
#include "text/IPostmanEngine.h"
#include "text/IQuilloEngine.h"
#include "text/QuilloArticle.h"

#include <set>

namespace xb::test {
namespace {

// Writes down the storyline's calls of the day.
class DayStoryline : public RecordingStoryline {
public:
    using RecordingStoryline::RecordingStoryline;
    // Logs the day with the rival's id, or "-" when the club has no rival, so a test can read from
    // one line whether a rival was already set when the day reached the storyline.
    bool OnSeasonDayPassed(PlayerProfile&, SportsTeam&, SportsTeam* rivalTeam, int day, bool,
                           IPostmanEngine&) override {
        log.Add("storyline.day " + std::to_string(day) + " rival " + (rivalTeam ? rivalTeam->Id : "-"));
        return false;
    }
    // Besides logging, this sets the rival on the team. Without that step the day's later
    // storyline call would still log "-" as the rival.
    void CreateNewRival(PlayerProfile&, SportsTeam& team, SportsTeam& rivalTeam, IPostmanEngine&) override {
        log.Add("storyline.CreateNewRival " + rivalTeam.Id);
        team.createNewRival(rivalTeam.Id);
    }
};

// Football's own feed, letters and articles, and a storyline that writes down its calls.
class FootballTextEngines : public FootballTextEngineFactory {
public:
    FootballTextEngines(CallLog& log, std::shared_ptr<IDataSaver> saver)
        : FootballTextEngineFactory(std::move(saver)), log(log) {}
    // Ignores the game type and returns a fresh storyline on each call. They share one log, so
    // counts hold no matter which instance was called.
    std::shared_ptr<INeverendingEngine> CreateNeverendingEngine(GameType) override {
        return std::make_shared<DayStoryline>(log);
    }

private:
    // Borrowed from the fixture, so the log has to outlive the factory and the storylines it hands
    // out.
    CallLog& log;
};

// Writes down the franchise player's lines.
class FranchiseLines : public IFranchisePlayerCareer {
public:
    explicit FranchiseLines(std::string playerId) : player(std::move(playerId)) {}
    const MyFranchisePlayer* GetPlayer() const override { return &player; }
    // Records the call even when the player has no football stats, so a test can tell "called
    // without a line" from "not called at all".
    void OnGameEnd(Season&, SportsTeam& coachTeam, SportsPlayer& played, PlayerGameLine line) override {
        lines.push_back(coachTeam.Id + " " + played.Id +
                        (line.As<FootballGameStats>() ? " with a line" : " without a line"));
    }
    MyFranchisePlayer player;
    std::vector<std::string> lines;
};

// Runs on the baseball fixture's stores and log, but switches the shared controller to football.
// The tests act on the season in `football`, where the first club of the list stands for the
// user's.
class FootballSeasonRunTest : public ControllerTest {
protected:
    // The order matters: saver, engines, pool and main thread are wired before the assets load and
    // the game type is set, and the league is created and stored after that.
    FootballSeasonRunTest() {
        VornEngine controller;
        controller.DataSaver = saver;
        controller.TextEngineFactory = footballTextEngines;
        controller.WorkerPool = pool;
        controller.MainThread = mainThread;
        controller.LoadDataAssets();
        hub.StringProvider = std::make_shared<ShippedStrings>();
        controller.Init(GameType::Football);
        // The baseball career's engines go; the football ones are made on first use.
        hub.RestartGame();

        auto team = std::make_shared<FootballTeam>("Gullhaven", "Comets", "#224466");
        football = std::dynamic_pointer_cast<FootballSeason>(SportRegistry::Instance().Find(GameType::Football)
                                                                 ->createLeague({team, std::make_shared<FootballSeasonConfig>()}));
        // The season and the profile go into their stores before a day is played, because the
        // controller reads the profile from the hub and the tests read the slot back.
        footballStore->SaveSeason(football, true);
        hub.SavePlayer(std::make_shared<PlayerProfile>(team->Id));
        std::vector<std::string> teamIds;
        for (const auto& club : football->ListTeams)
            teamIds.push_back(club->Id);
        // The stadiums are built for this league's own club ids, which did not exist until the
        // league was created above.
        stadiums->BuildFor(teamIds);
        // Drops whatever the setup logged, so the exact counts in the tests start from zero.
        log.Clear();
    }
    // Hub and store are shared between tests, so what this fixture put in is taken out again.
    // Pending saves are waited for first, while the store still has its saver, and the hub's type
    // goes back to baseball.
    ~FootballSeasonRunTest() override {
        saver->WaitForPendingSaves();
        footballStore->RestartGame();
        footballStore->DataSaver.reset();
        hub.StringProvider.reset();
        hub.Type = GameType::Baseball;
    }

    // Plays one day through the controller and waits for its task. The closing get() passes on an
    // exception from the day, so a failed day ends the test instead of going unnoticed.
    void FinishFootballDay() {
        const auto task = VornEngine::FinishGameDay(football, analytics, true);
        Await(task);
        task.get();
    }

    // The user's game of the day, already played: lost by the margin.
    void LoseByOnDay(int margin, int day) {
        // Setting the day by hand lets a test play the same day again with another margin.
        football->CurrentDay = day;
        const auto& userId = football->ListTeams.front()->Id;
        const auto score = football->getGameDay(day)->getGameScoreByTeamId(userId);
        const bool isHome = score->homeTeamId == userId;
        // A non-empty summary is what marks a game as played, so the scores set below are meant to
        // stand when the day is finished.
        score->summary = "played";
        // The user's club gets 7 points whether at home or away, and the opponent 7 plus the
        // margin: a margin of 10 gives 7 to 17.
        score->finalHomeTeamScore = isHome ? 7 : 7 + margin;
        score->finalVisitorTeamScore = isHome ? 7 + margin : 7;
        // Cleared right before the day is finished, so the counts a test reads afterwards belong
        // to this day alone.
        log.Clear();
        FinishFootballDay();
    }
    std::string OpponentOnDay(int day) const {
        const auto& userId = football->ListTeams.front()->Id;
        const auto score = football->getGameDay(day)->getGameScoreByTeamId(userId);
        return score->homeTeamId == userId ? score->visitorTeamId : score->homeTeamId;
    }

    // Goes through whatever is left of the regular season and the playoffs. The loop ends when the
    // season reports itself complete, not after a fixed number of days.
    void PlayToTheChampion() {
        while (!football->IsSeasonComplete())
            FinishFootballDay();
    }
    // Blocks until the season change is done. An exception from the change comes out of get(),
    // which the test of the failed change relies on.
    void StartNextSeason() { VornEngine::StartNextSeason(football, football->ListTeams.front(), rings).get(); }
    // The stored season, read afresh, equals the one in memory.
    void ExpectReloadsEqual(const std::string& phase) {
        // Saves run in the background, so a load before they finish could return an older state.
        saver->WaitForPendingSaves();
        const auto stored = saver->Load<FootballSeason>(FootballDataContainer::PREFS_SEASON);
        // A failed assertion here leaves this helper alone; the calling test carries on, and the
        // phase in the message tells which comparison stopped.
        ASSERT_TRUE(stored) << phase;
        // Compared inside EXPECT_TRUE so that a failure prints the phase rather than two whole
        // encoded seasons.
        EXPECT_TRUE(RecordCodec::Encode(stored) == RecordCodec::Encode(football)) << phase;
    }
    // What the off-season runs with when the user moves it on.
    FootballDay HubDay() {
        // The profile, mail and feed are plain pointers into objects the hub holds, so the day
        // should be used at once and not kept. No franchise player is set.
        return FootballDay{.season = *football, .profile = hub.GetPlayer().get(),
                           .userTeamId = football->ListTeams.front()->Id, .mail = hub.GetPostmanEngine().get(),
                           .feed = hub.GetPersonaEngine().get()};
    }

    const CollectableRings rings;
    // Initialised before the constructor body runs, which needs it for the controller. The log and
    // the saver come from the base fixture and already exist by then.
    std::shared_ptr<FootballTextEngines> footballTextEngines =
        std::make_shared<FootballTextEngines>(log, saver);
    // The store is a single shared instance that outlives the test, which is why the destructor
    // resets it.
    const std::shared_ptr<FootballDataContainer>& footballStore = FootballDataContainer::Instance();
    // The season in memory. The controller changes this same object through days and season
    // changes, so tests keep using it without fetching it again.
    std::shared_ptr<FootballSeason> football;
};

// Follows one league from the first day to the champion: 17 regular days with 16 games each, then
// rounds of four, two and one game.
TEST_F(FootballSeasonRunTest, ANewLeaguePlaysItsSeasonAndPlayoffsToAChampion) {
    for (int day = 0; day < football->DaysInSeason(); ++day) {
        FinishFootballDay();
        // Looks at the day just finished by its index, since the season's current day has already
        // moved on.
        for (const auto& score : football->getGameDay(day)->GetListGameScores())
            EXPECT_FALSE(score->summary.empty()) << "day " << day;
    }
    // Finishing the last regular day is enough to start the playoffs and to elect the season's MVP
    // and coach; nothing else is called in between.
    EXPECT_TRUE(football->IsInPlayoffs());
    ASSERT_EQ(football->ListPlayoffsTeamIds.size(), 8u);
    EXPECT_FALSE(football->MvpId.empty());
    EXPECT_FALSE(football->CoachYearTeamId.empty());
    // Wins and losses add up to the days played, so each club plays once a day, no game ends level
    // and the playoffs have not touched these records yet.
    for (const auto& stats : football->ListTeamsStats)
        EXPECT_EQ(stats->Wins + stats->Loses, football->DaysInSeason()) << stats->TeamId;

    // Eight clubs become four, two and then one, so three days decide the champion.
    for (int playoffDay = 0; playoffDay < 3; ++playoffDay)
        FinishFootballDay();
    EXPECT_TRUE(football->arePlayoffsFinished);
    EXPECT_EQ(football->CurrentPlayoffsStep, FootballSeason::PlayoffsStep::Finished);
    EXPECT_TRUE(football->IsSeasonComplete());
    ASSERT_FALSE(football->PlayoffsChampionTeamId.empty());
    // The champion has come through three rounds, yet this counter stands at 1, so it cannot be
    // read as the total of playoff games won.
    EXPECT_EQ(football->getTeamStatsById(football->PlayoffsChampionTeamId)->PlayoffsWins, 1);
    // Every home game pays its stadium, and the stadiums' awards come once.
    EXPECT_EQ(log.Count("stadium.OnGameEnded"), 17 * 16 + 4 + 2 + 1);
    // Guards against the awards being handed out again on one of the playoff days that follow the
    // regular season.
    EXPECT_EQ(log.Count("stadium.GiveAwards"), 1);
    const auto mvpTeam = football->getPlayerTeamById(football->CupMvpPlayerId);
    ASSERT_TRUE(mvpTeam);
    EXPECT_EQ(mvpTeam->Id, football->PlayoffsChampionTeamId);

    // The honours were written up: each letter that links an article finds it.
    std::map<std::string, int> linkedLetters;
    for (const auto& letter : hub.GetPostmanEngine()->GetListAllMessages()) {
        if (!letter->tag || !letter->tagId) continue;
        const auto article = hub.GetQuilloEngine()->GetArticleById(*letter->tagId);
        // A letter whose id finds no article is left out of the tally, so a lost article shows up
        // as a count that is too low in the checks below.
        if (!article) continue;
        ++linkedLetters[*letter->tag];
        EXPECT_FALSE(article->Content.empty()) << *letter->tag;
    }
    EXPECT_EQ(linkedLetters["Legends Contest"], 1);
    EXPECT_EQ(linkedLetters["Team of the Year"], 2);
    EXPECT_EQ(linkedLetters["Position players of the year"], 1);
    EXPECT_EQ(linkedLetters["Power Rankings"], 14);
    // The MVP's post is mailed as well; the feed keeps only its newest posts.
    const auto letters = hub.GetPostmanEngine()->GetListAllMessages();
    const std::string mvpSubject = hub.StringProvider->GetString("season_mvp_election");
    // Without a subject to look for, the count below would match letters that have no subject, and
    // prove nothing.
    ASSERT_FALSE(mvpSubject.empty());
    EXPECT_EQ(std::count_if(letters.begin(), letters.end(), [&](const auto& l) { return l->subject == mvpSubject; }),
              1);
    EXPECT_FALSE(hub.GetPersonaEngine()->GetListMessages().empty());
}

// Calls the playoffs engine directly on records set by hand, so the seeding is known in advance
// and no day has to be played.
TEST_F(FootballSeasonRunTest, EachConferencesBestFourMeetFirstAgainstFourthAndSecondAgainstThird) {
    std::vector<std::string> expected;
    for (const int conference : {0, 1}) {
        std::vector<std::string> ranked;
        // Starts again at 16 for each conference, so both have their own ranking from one to four.
        int wins = 16;
        for (const auto& team : football->ListTeams)
            if (team->Conference == conference) {
                football->getTeamStatsById(team->Id)->Wins = wins;
                // The decrement takes effect after the subtraction: the first club gets 16 wins
                // and 1 loss, the next 15 and 2. Equal records never arise within a conference, so
                // the order is certain.
                football->getTeamStatsById(team->Id)->Loses = 17 - wins--;
                ranked.push_back(team->Id);
            }
        // Clubs are stored as pairs, home club first: first, fourth, second, third of conference
        // 0, then the same for conference 1.
        expected.insert(expected.end(), {ranked[0], ranked[3], ranked[1], ranked[2]});
    }
    const auto daysBefore = football->ListGamedaysIds.size();
    FootballPlayoffsEngine::StartPlayoffs(*football);
    EXPECT_EQ(football->ListPlayoffsTeamIds, expected);
    // The engine adds just the first round; later rounds depend on its results.
    ASSERT_EQ(football->ListGamedaysIds.size(), daysBefore + 1);
    const auto firstRound = football->getGameDayById(football->ListGamedaysIds.back());
    ASSERT_EQ(firstRound->GetListGameScores().size(), 4u);
    for (std::size_t game = 0; game < 4; ++game) {
        // Game n takes entries 2n and 2n+1. Game 1 of the round, for example, has entry 2, the
        // second seed, at home to entry 3, the third seed.
        EXPECT_EQ(firstRound->GetListGameScores()[game]->homeTeamId, expected[2 * game]);
        EXPECT_EQ(firstRound->GetListGameScores()[game]->visitorTeamId, expected[2 * game + 1]);
    }
}

TEST_F(FootballSeasonRunTest, TheSlotReadsBackEqualAfterADay) {
    FinishFootballDay();
    // Encoded before the store is reset, so the comparison is with the state right after the day.
    const std::string played = RecordCodec::Encode(football);
    saver->WaitForPendingSaves();
    // Makes the store forget its season, so the next read has to come from the slot. The saves
    // must have finished before this.
    footballStore->RestartGame();
    const auto reloaded = footballStore->GetSeason();
    ASSERT_TRUE(reloaded);
    // A different object proves that the season was really read back; the same pointer would make
    // the comparison below compare it with itself.
    EXPECT_NE(reloaded, football);
    EXPECT_EQ(reloaded->CurrentDay, 1);
    EXPECT_EQ(RecordCodec::Encode(reloaded), played);
    // Game days are stored under keys of their own, apart from the season, so the day has to be
    // checked separately.
    const auto reloadedDay = reloaded->getGameDay(0);
    ASSERT_TRUE(reloadedDay);
    EXPECT_EQ(RecordCodec::Encode(reloadedDay), RecordCodec::Encode(football->getGameDay(0)));
}

TEST_F(FootballSeasonRunTest, AHeavyLossFromDayFourOnMakesTheWinnerTheRival) {
    // Closes in on both limits: by 10 on day 3 is too early, by 9 on day 4 is too narrow, by 10 on
    // day 4 makes a rival.
    LoseByOnDay(10, 3);
    EXPECT_EQ(log.Count("storyline.CreateNewRival " + OpponentOnDay(3)), 0);
    EXPECT_EQ(log.Count("storyline.day 3 rival -"), 1);
    LoseByOnDay(9, 4);
    EXPECT_EQ(log.Count("storyline.CreateNewRival " + OpponentOnDay(4)), 0);
    // Plays day 4 a second time. The narrow loss before it left no rival, so the one found now
    // comes from this result.
    LoseByOnDay(10, 4);
    EXPECT_EQ(log.Count("storyline.CreateNewRival " + OpponentOnDay(4)), 1);
    // The day's call already carries the new rival, so the rival is created before the storyline
    // hears of the day.
    EXPECT_EQ(log.Count("storyline.day 4 rival " + OpponentOnDay(4)), 1);
    EXPECT_EQ(football->CurrentDay, 5);
}

TEST_F(FootballSeasonRunTest, TheFranchisePlayersLineOfTheDayReachesHisCareer) {
    FinishFootballDay();
    // Finishing the day moved the season on to day 1; stepping back makes the day with the played
    // scores the current one again.
    football->CurrentDay = 0;
    auto& userTeam = *football->ListTeams.front();
    const auto score = football->GetCurrentGameDay()->getGameScoreByTeamId(userTeam.Id);
    const bool isHome = score->homeTeamId == userTeam.Id;
    const auto& lines = isHome ? score->MapHomePlayerAndStats : score->MapVisitorPlayerAndStats;
    ASSERT_FALSE(lines.empty());
    const std::string playedId = lines.begin()->first;
    std::string benchedId;
    // Finds a player of the club who has no line in this game; if there are several, the last in
    // the list is taken.
    for (const auto& player : userTeam.ListPlayers)
        if (!lines.contains(player->Id)) benchedId = player->Id;
    ASSERT_FALSE(benchedId.empty());

    // Three cases: a player with stats is reported with them, one who sat out is still reported
    // but without a line, and an id that is not on the team is not reported.
    for (const auto& playerId : {playedId, benchedId, std::string("not-on-the-team")}) {
        FranchiseLines career(playerId);
        PlayerProfile profile(userTeam.Id);
        // Mail and feed stay unset; this step of the day's end is run on its own, outside the
        // controller.
        const FootballDay day{.season = *football, .profile = &profile, .userTeamId = userTeam.Id,
                              .franchisePlayer = &career};
        FootballDayEnd::FinishFranchisePlayerDay(day, userTeam);
        if (playerId == playedId)
            EXPECT_EQ(career.lines, std::vector<std::string>{userTeam.Id + " " + playedId + " with a line"});
        else if (playerId == benchedId)
            EXPECT_EQ(career.lines, std::vector<std::string>{userTeam.Id + " " + benchedId + " without a line"});
        else
            EXPECT_TRUE(career.lines.empty());
    }
}

// The second round starts from what the first left behind, so leftovers from a season change, such
// as old records or game days, would show up there.
TEST_F(FootballSeasonRunTest, TwoSeasonsPlayThroughTheSeasonChangeTheOffseasonAndThePreseason) {
    const auto& userId = football->ListTeams.front()->Id;
    for (int year = 1; year <= 2; ++year) {
        const std::string label = "year " + std::to_string(year);
        PlayToTheChampion();
        const auto champion = football->getTeamById(football->PlayoffsChampionTeamId);
        ASSERT_TRUE(champion) << label;
        // Collected before the season change, while the rosters are still those that played the
        // year; the snapshot checked below may hold players from this set only.
        std::set<std::string> offensivePlayers;
        for (const auto& team : football->ListTeams)
            for (const auto& player : team->ListPlayers)
                if (player->isOffensive()) offensivePlayers.insert(player->Id);
        // Titles stay with a club over the years, so a repeat champion already has one. The check
        // is for one more than before, not for exactly one. Football uses the same title constant
        // as baseball.
        const auto cupTitlesBefore = std::count(champion->ListTeamTitles.begin(), champion->ListTeamTitles.end(),
                                                SportsTeam::AWARD_BASEBALL_CUP_CHAMPION);

        StartNextSeason();
        EXPECT_TRUE(football->IsOffseason) << label;
        EXPECT_EQ(football->OffseasonDay, 0) << label;
        EXPECT_EQ(football->CurrentDay, 0) << label;
        EXPECT_TRUE(football->ListGamedaysIds.empty()) << label;
        EXPECT_EQ(football->CurrentPlayoffsStep, FootballSeason::PlayoffsStep::None) << label;
        EXPECT_EQ(std::count(champion->ListTeamTitles.begin(), champion->ListTeamTitles.end(),
                             SportsTeam::AWARD_BASEBALL_CUP_CHAMPION),
                  cupTitlesBefore + 1)
            << label;
        for (const auto& record : football->ListTeamsStats)
            EXPECT_EQ(record->Wins + record->Loses, 0) << label;
        // The count starts at 1 in the first season, so after the first change it reads 2.
        EXPECT_EQ(hub.GetPlayer()->SeasonsCount, year + 1) << label;
        const auto history = hub.GetSeasonHistory<FootballHistory>();
        // One entry is added per change and the earlier ones stay; the newest is at the back.
        ASSERT_EQ(history.size(), static_cast<std::size_t>(year)) << label;
        EXPECT_EQ(history.back()->Year, year) << label;
        EXPECT_EQ(history.back()->ChampionId, champion->Id) << label;
        EXPECT_EQ(history.back()->CoachTeamId, userId) << label;
        EXPECT_EQ(history.back()->ListHistoryRecords.size(), 3u) << label;
        const auto snapshot = footballStore->GetSeasonStatsHistory(year);
        ASSERT_TRUE(snapshot) << label;
        EXPECT_FALSE(snapshot->MapPlayerIdAndHistory.empty()) << label;
        for (const auto& [playerId, line] : snapshot->MapPlayerIdAndHistory)
            EXPECT_TRUE(offensivePlayers.contains(playerId)) << playerId;
        ExpectReloadsEqual("the off-season of " + label);

        // Plays out the remaining off-season in one call and leaves the season in the preseason,
        // with its four game days laid out.
        FootballOffseason::endOffseason(HubDay(), nullptr);
        EXPECT_FALSE(football->IsOffseason) << label;
        EXPECT_TRUE(football->IsPreseason) << label;
        EXPECT_EQ(football->ListGamedaysIds.size(), 4u) << label;
        // The off-season was ended directly and not through the controller, so the test stores the
        // result itself before comparing it with the slot.
        VornEngine::SaveSeasonAndPlayer(football, true);
        ExpectReloadsEqual("the preseason of " + label);
        // The fourth preseason day also switches to the regular season: the day index returns to
        // 0, 17 new game days replace the four, and the records are at zero.
        for (int day = 0; day < 4; ++day)
            FinishFootballDay();
        EXPECT_FALSE(football->IsPreseason) << label;
        EXPECT_EQ(football->CurrentDay, 0) << label;
        EXPECT_EQ(football->ListGamedaysIds.size(), 17u) << label;
        for (const auto& record : football->ListTeamsStats)
            EXPECT_EQ(record->Wins + record->Loses, 0) << label;
        // Contracts have run out and players have left by now, so this checks that each club was
        // filled up again at the listed positions.
        for (const auto& team : football->ListTeams)
            for (const int position : {0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 16})
                EXPECT_TRUE(team->DoesItHaveEnoughPlayersAtPosition(position)) << team->Id << " " << position;
        ExpectReloadsEqual("the next season's first day of " + label);
    }
}

TEST_F(FootballSeasonRunTest, AChangeThatFailsMidwayIsPutBackWholeAndARetryRecordsTheYearOnce) {
    const auto& userId = football->ListTeams.front()->Id;
    // A champion and the finished flag are set by hand, enough for the season change without
    // playing the season.
    football->PlayoffsChampionTeamId = football->ListTeams.back()->Id;
    football->arePlayoffsFinished = true;
    footballStore->SaveSeason(football, false);
    saver->WaitForPendingSaves();
    const std::string before = RecordCodec::Encode(football);
    // A copy of the id, because a successful change empties the list it comes from.
    const auto firstDayId = football->ListGamedaysIds.front();

    // The log throws when this call is recorded, which breaks off the change in the middle, after
    // it has begun its work.
    log.failOn = "stadium.OnSeasonEnded " + userId;
    EXPECT_THROW(StartNextSeason(), std::runtime_error);
    // Everything the change touches must be as before: the season, the profile's count, the
    // history, the yearly snapshot, the game days and the stored slot.
    EXPECT_TRUE(RecordCodec::Encode(football) == before);
    EXPECT_EQ(hub.GetPlayer()->SeasonsCount, 1);
    EXPECT_TRUE(hub.GetSeasonHistory<FootballHistory>().empty());
    EXPECT_FALSE(footballStore->GetSeasonStatsHistory(1));
    EXPECT_TRUE(football->getGameDayById(firstDayId));
    ExpectReloadsEqual("the failed change");

    log.failOn.clear();
    StartNextSeason();
    EXPECT_TRUE(football->IsOffseason);
    // One entry and not two: the failed attempt left nothing behind that the retry would add to.
    EXPECT_EQ(hub.GetSeasonHistory<FootballHistory>().size(), 1u);
    EXPECT_TRUE(footballStore->GetSeasonStatsHistory(1));
    // The old game days leave storage once the change succeeds; after the failed attempt they had
    // to be still there.
    EXPECT_FALSE(saver->Load<FootballGameDay>(DataContainer::PREFS_GAMEDAY + firstDayId));
    ExpectReloadsEqual("the retried change");
}

TEST_F(FootballSeasonRunTest, TheOffseasonEndsItsContractsOnceAndAlwaysAtDayThirtyTwo) {
    football->PlayoffsChampionTeamId = football->ListTeams.back()->Id;
    StartNextSeason();
    auto& club = *football->ListTeams[1];
    const auto leaving = club.ListPlayers[0];
    const auto staying = club.ListPlayers[1];
    // One player has one season left and the other two, so a single expiry ends the first contract
    // and takes the second from 2 to 1.
    leaving->CurrentContract = std::make_shared<SportsContract>(1, 1.0, false, false);
    leaving->CurrentContract->remainingDuration = 1;
    // With no next contract and, further down, no offers, neither player has an agreement waiting
    // that could take over.
    leaving->NextContract.reset();
    // Holding on to the old contract keeps its address in use, so a new contract cannot appear at
    // the same address and pass for the old one.
    const auto leavingContract = leaving->CurrentContract;
    staying->CurrentContract = std::make_shared<SportsContract>(2, 1.0, false, false);
    staying->CurrentContract->remainingDuration = 2;
    const auto stayingContract = staying->CurrentContract;
    leaving->ListOfferedContract.clear();
    staying->ListOfferedContract.clear();

    FootballOffseason::endOffseason(HubDay(), nullptr);
    EXPECT_EQ(football->OffseasonDay, 0);
    EXPECT_EQ(staying->CurrentContract, stayingContract);
    // Exactly one season is taken off; a second expiry during the same off-season would leave 0.
    EXPECT_EQ(stayingContract->remainingDuration, 1);
    EXPECT_NE(leaving->CurrentContract, leavingContract);

    // Already played out: no day passes, nothing expires.
    football->IsOffseason = true;
    // Puts the season at the end of the off-season by hand. Ending it now must still lead to the
    // preseason, but the remaining duration has to stay at 1.
    football->OffseasonDay = FootballOffseason::OFFSEASON_DAYS;
    FootballOffseason::endOffseason(HubDay(), nullptr);
    EXPECT_EQ(stayingContract->remainingDuration, 1);
    EXPECT_TRUE(football->IsPreseason);
}

// Fills the list to fifty and adds one more, first with a single entry that may be dropped, then
// with none.
TEST_F(FootballSeasonRunTest, TheRetiredListKeepsFiftyUnlessEveryNumberIsRetired) {
    const auto player = football->ListTeams.front()->ListPlayers.front();
    for (const bool everyNumberRetired : {false, true}) {
        std::vector<std::shared_ptr<RetiredPlayer>> list;
        for (int i = 0; i < 50; ++i) {
            list.push_back(std::make_shared<RetiredPlayer>("old" + std::to_string(i), "Old"));
            // In the first round entry 3 is the one whose number is not retired; in the second
            // there is no such entry.
            list.back()->IsNumberRetired = everyNumberRetired || i != 3;
        }
        hub.SaveListRetiredPlayers(list);
        FootballOffseason::AddRetiredPlayerToList(*player, true);
        const auto kept = hub.GetListRetiredPlayers();
        // Dropping entry 3 makes room, so 50 remain; with nothing to drop the list grows to 51
        // rather than lose a retired number.
        ASSERT_EQ(kept.size(), everyNumberRetired ? 51u : 50u);
        EXPECT_EQ(kept.back()->Id, player->Id);
        EXPECT_TRUE(kept.back()->IsHallOfFame);
        EXPECT_EQ(kept.back()->Position, std::to_string(player->playerPosition));
        if (!everyNumberRetired) {
            EXPECT_TRUE(std::none_of(kept.begin(), kept.end(), [](const auto& entry) { return entry->Id == "old3"; }));
        }
    }
}

} // namespace
} // namespace xb::test
