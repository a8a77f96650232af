// A basketball career played headless through the shared controller: a new
// league's regular season, its playoffs to a champion, the honours written
// up, the rival rule, the season change with its off-season and preseason,
// and the slot read back, also after a change that failed and was retried.

#include "ControllerFixture.h"
#include "franchise/CollectableRings.h"
#include "model/PlayerProfile.h"
#include "sports/basketball/BasketHistory.h"
#include "sports/basketball/BasketballDataContainer.h"
#include "sports/basketball/BasketGameConsts.h"
#include "sports/basketball/BasketballDraftClass.h"
#include "sports/basketball/BasketballPlayer.h"
#include "sports/basketball/BasketballSeason.h"
#include "sports/basketball/BasketballTextEngineFactory.h"
#include "state/NewLeagueRequest.h"
#include "state/SportRegistry.h"
#include "support/ShippedStrings.h"
#include "text/IPersonaEngine.h"
#include "text/IPostmanEngine.h"
#include "text/IQuilloEngine.h"
#include "text/QuilloArticle.h"

#include <algorithm>
#include <map>

namespace xb::test {
namespace {

// Writes down the storyline's calls of the day.
class BasketballDayStoryline : public RecordingStoryline {
public:
    using RecordingStoryline::RecordingStoryline;
    // Logs the day and the rival's id, or a dash when there is no rival, and returns false
    // whatever the day.
    bool OnSeasonDayPassed(PlayerProfile&, SportsTeam&, SportsTeam* rivalTeam, int day, bool,
                           IPostmanEngine&) override {
        log.Add("storyline.day " + std::to_string(day) + " rival " + (rivalTeam ? rivalTeam->Id : "-"));
        return false;
    }
    // Besides logging the call, it really hands the rival to the team, because the season-change
    // test reads the team's rival id afterwards.
    void CreateNewRival(PlayerProfile&, SportsTeam& team, SportsTeam& rivalTeam, IPostmanEngine&) override {
        log.Add("storyline.CreateNewRival " + rivalTeam.Id);
        team.createNewRival(rivalTeam.Id);
    }
};

// Basketball's own feed, letters and articles, and a storyline that writes down its calls.
class BasketballTextEngines : public BasketballTextEngineFactory {
public:
    BasketballTextEngines(CallLog& log, std::shared_ptr<IDataSaver> saver)
        : BasketballTextEngineFactory(std::move(saver)), log(log) {}
    // Only the storyline is replaced, and the game type is ignored; the other engines are the
    // inherited basketball ones.
    std::shared_ptr<INeverendingEngine> CreateNeverendingEngine(GameType) override {
        return std::make_shared<BasketballDayStoryline>(log);
    }

private:
    // Held by reference, so the log must outlive the factory and the storylines made from it. In
    // the fixture it comes from the base class, which is destroyed after the fixture's own
    // members.
    CallLog& log;
};

// Turns the shared controller fixture into a basketball career: it swaps in the basketball
// engines, founds a league around one club, and saves the season and the coach. Tests then move
// the season on through VornEngine's static functions and look at the same season object, the log
// and the slot.
class BasketballSeasonRunTest : public ControllerTest {
protected:
    // The services are set before the assets are loaded and the controller started, and the league
    // comes last. The local VornEngine is needed only for this set-up, as later steps use its
    // static functions.
    BasketballSeasonRunTest() {
        VornEngine controller;
        controller.DataSaver = saver;
        controller.TextEngineFactory = basketballTextEngines;
        controller.WorkerPool = pool;
        controller.MainThread = mainThread;
        controller.LoadDataAssets();
        // The shipped texts are needed because the honours test finds letters by comparing their
        // subjects with these strings.
        hub.StringProvider = std::make_shared<ShippedStrings>();
        controller.Init(GameType::Basketball);
        // The baseball career's engines go; the basketball ones are made on first use.
        hub.RestartGame();

        auto team = std::make_shared<BasketballTeam>("Gullhaven", "Comets", "#224466");
        // The registry's factory returns the league as a general season, so it is cast back; the
        // pointer would be null if the factory had made another sport's season.
        basketball = std::dynamic_pointer_cast<BasketballSeason>(
            SportRegistry::Instance().Find(GameType::Basketball)
                ->createLeague({team, std::make_shared<BasketballSeasonConfig>()}));
        basketballStore->SaveSeason(basketball, true);
        hub.SavePlayer(std::make_shared<PlayerProfile>(team->Id));
        std::vector<std::string> teamIds;
        for (const auto& club : basketball->ListTeams)
            teamIds.push_back(club->Id);
        // Comes after the league's creation, since it needs the ids of all its clubs, not just the
        // user's.
        stadiums->BuildFor(teamIds);
        // Drops what the set-up logged, so the tests count only calls made by their own steps.
        log.Clear();
    }
    ~BasketballSeasonRunTest() override {
        // Writes still under way must finish before the shared container lets go of its season and
        // its saver.
        saver->WaitForPendingSaves();
        basketballStore->RestartGame();
        basketballStore->DataSaver.reset();
        hub.StringProvider.reset();
        hub.Type = GameType::Baseball;
    }

    // Plays the current day through the controller and waits for it. The final get() passes on an
    // exception thrown in the task; without it a day that failed would look like one that
    // succeeded.
    void FinishBasketballDay() {
        const auto task = VornEngine::FinishGameDay(basketball, analytics, true);
        Await(task);
        task.get();
    }

    // The user's club is taken to be the first of the league's list, which is also the club handed
    // to the controller at the season change.
    const std::string& UserId() const { return basketball->ListTeams.front()->Id; }

    // The user's game of the day, already played: lost by the margin.
    void LoseByOnDay(int margin, int day) {
        // Jumps straight to the day without playing the ones before it.
        basketball->CurrentDay = day;
        const auto score = basketball->GetGameDay(day)->GetGameScoreByTeamId(UserId());
        const bool isHome = score->homeTeamId == UserId();
        score->summary = "played";
        // The user gets 90 points at home or away, and the opponent 90 plus the margin. With a
        // margin of 5 the user loses 90 to 95.
        score->finalHomeTeamScore = isHome ? 90 : 90 + margin;
        score->finalVisitorTeamScore = isHome ? 90 + margin : 90;
        // Cleared just before the day is finished, so a rival logged for an earlier case is not
        // counted again.
        log.Clear();
        FinishBasketballDay();
    }
    // Finishes day after day, regular season and playoffs alike, until the season calls itself
    // complete. It plays nothing if the season is already complete.
    void PlayToTheChampion() {
        while (!basketball->IsSeasonComplete())
            FinishBasketballDay();
    }
    // As with a day, get() brings a failure back to the caller, which the test of the failed
    // change relies on.
    void StartNextSeason() {
        VornEngine::StartNextSeason(basketball, basketball->ListTeams.front(), rings).get();
    }
    // The stored season, read afresh, equals the one in memory.
    void ExpectReloadsEqual(const std::string& phase) {
        // Saves may still be queued, and reading before they land could return an older season.
        saver->WaitForPendingSaves();
        const auto stored = saver->Load<BasketballSeason>(BasketballDataContainer::PREFS_SEASON);
        // A failed ASSERT leaves only this helper, so the calling test goes on; the phase in the
        // message tells which call it was.
        ASSERT_TRUE(stored) << phase;
        // Compared inside EXPECT_TRUE, so a mismatch reports the phase without printing two whole
        // encoded seasons.
        EXPECT_TRUE(RecordCodec::Encode(stored) == RecordCodec::Encode(basketball)) << phase;
    }
    // Gives the side of the day's game that is not the user's; the user must have a game that day.
    std::string OpponentOnDay(int day) {
        const auto score = basketball->GetGameDay(day)->GetGameScoreByTeamId(UserId());
        return score->homeTeamId == UserId() ? score->visitorTeamId : score->homeTeamId;
    }
    // Counts entries, not players: someone holding the title twice adds two. Only players on the
    // rosters of the league's clubs are looked at.
    int TitlesInLeague(int title) const {
        int count = 0;
        for (const auto& team : basketball->ListTeams)
            for (const auto& player : team->ListPlayers)
                count += static_cast<int>(std::count(player->ListTitles.begin(), player->ListTitles.end(), title));
        return count;
    }

    const CollectableRings rings;
    // Built before the constructor's body runs, which hands it to the controller; the log and the
    // saver already exist in the base class.
    std::shared_ptr<BasketballTextEngines> basketballTextEngines =
        std::make_shared<BasketballTextEngines>(log, saver);
    const std::shared_ptr<BasketballDataContainer>& basketballStore = BasketballDataContainer::Instance();
    std::shared_ptr<BasketballSeason> basketball;
};

TEST_F(BasketballSeasonRunTest, ANewLeaguePlaysItsSeasonAndPlayoffsToAChampion) {
    for (int day = 0; day < basketball->DaysInSeason(); ++day) {
        FinishBasketballDay();
        for (const auto& score : basketball->GetGameDay(day)->GetListGameScores())
            EXPECT_EQ(score->summary, BasketballGameScore::SUMMARY_COMPLETED) << "day " << day;
    }
    EXPECT_TRUE(basketball->IsInPlayoffs());
    // Days count from 0, so after days 0 to 81 the counter stands at 82, the first day of the
    // playoffs.
    EXPECT_EQ(basketball->CurrentDay, 82);
    // Wins and losses add up to the number of days, so each club has played exactly one game a
    // day.
    for (const auto& stats : basketball->ListTeamsStats)
        EXPECT_EQ(stats->Wins + stats->Loses, basketball->DaysInSeason()) << stats->TeamId;
    ASSERT_EQ(basketball->ListPlayoffsTeamIds.size(), 16u);
    // The list is ordered by conference: places 0 to 7 belong to conference 0 and places 8 to 15
    // to conference 1.
    for (std::size_t index = 0; index < 16; ++index)
        EXPECT_EQ(basketball->getTeamById(basketball->ListPlayoffsTeamIds[index])->Conference, index < 8 ? 0 : 1);
    // The honours are already given once the last regular day is finished, before a playoff day is
    // played.
    EXPECT_EQ(TitlesInLeague(BasketballPlayer::TITLE_MVP), 1);
    EXPECT_EQ(TitlesInLeague(BasketballPlayer::TITLE_MVP_CANDIDATE), 3);
    EXPECT_EQ(TitlesInLeague(BasketballPlayer::TITLE_ALL_STAR), 20);
    EXPECT_EQ(TitlesInLeague(BasketballPlayer::TITLE_POSITION_YEAR), 5);
    EXPECT_EQ(TitlesInLeague(BasketballPlayer::TITLE_DEFENDER_YEAR), 1);
    EXPECT_EQ(TitlesInLeague(BasketballPlayer::TITLE_PLAYER_MONTH), 3);

    int playoffDays = 0;
    // The cap of 30 days ends the loop even if the playoffs never finish; the checks below then
    // fail instead of the test hanging.
    while (!basketball->arePlayoffsFinished && playoffDays < 30) {
        FinishBasketballDay();
        ++playoffDays;
    }
    // The results decide how long the playoffs last, so a range is checked, not one number.
    EXPECT_GE(playoffDays, 15);
    EXPECT_LE(playoffDays, 26);
    EXPECT_EQ(basketball->CurrentPlayoffsStep, BasketballSeason::PlayoffsStep::Finished);
    EXPECT_TRUE(basketball->IsSeasonComplete());
    ASSERT_FALSE(basketball->PlayoffsChampionTeamId.empty());
    EXPECT_EQ(basketball->GetTeamStatsById(basketball->PlayoffsChampionTeamId)->PlayoffsWins, 4);
    // Once the playoffs are over, a day plays nothing and moves no playoff state.
    const int dayAfter = basketball->CurrentDay;
    FinishBasketballDay();
    // The day counter still moves on, although nothing is played.
    EXPECT_EQ(basketball->CurrentDay, dayAfter + 1);
    EXPECT_EQ(basketball->CurrentPlayoffsStep, BasketballSeason::PlayoffsStep::Finished);

    // Every home game pays its stadium.
    std::size_t games = 0;
    // Adds up the games of all listed days from day 0. The log was last cleared in the
    // constructor, so its stadium calls cover the same span.
    for (int day = 0; day < static_cast<int>(basketball->ListGamedaysIds.size()); ++day)
        games += basketball->GetGameDay(day)->GetListGameScores().size();
    EXPECT_EQ(log.Count("stadium.OnGameEnded"), static_cast<int>(games));
    // The honours were written up: each letter that links an article finds it.
    std::map<std::string, int> linkedLetters;
    for (const auto& letter : hub.GetPostmanEngine()->GetListAllMessages()) {
        // Letters without a link are passed over, and so are those whose tag id belongs to no
        // article. The rest are counted by tag, and a tag that was never seen reads as 0 in the
        // map.
        if (!letter->tag || !letter->tagId) continue;
        const auto article = hub.GetQuilloEngine()->GetArticleById(*letter->tagId);
        if (!article) continue;
        ++linkedLetters[*letter->tag];
        EXPECT_FALSE(article->Content.empty()) << *letter->tag;
    }
    EXPECT_EQ(linkedLetters["Legends Contest"], 1);
    EXPECT_EQ(linkedLetters["Position players of the year"], 1);
    const auto letters = hub.GetPostmanEngine()->GetListAllMessages();
    for (const char* key : {"season_mvp_election", "players_dpoy"}) {
        const std::string subject = hub.StringProvider->GetString(key);
        // An empty text would match letters that have no subject, so the key must resolve before
        // letters are counted by it.
        ASSERT_FALSE(subject.empty()) << key;
        EXPECT_EQ(std::count_if(letters.begin(), letters.end(), [&](const auto& l) { return l->subject == subject; }),
                  1)
            << key;
    }
    EXPECT_FALSE(hub.GetPersonaEngine()->GetListMessages().empty());
}

TEST_F(BasketballSeasonRunTest, TheSlotReadsBackEqualAfterADay) {
    FinishBasketballDay();
    // Encoded right after the day, before the store is emptied, to compare the reloaded season
    // with.
    const std::string played = RecordCodec::Encode(basketball);
    saver->WaitForPendingSaves();
    // Makes the store forget the season it holds, so that the next GetSeason has to read the slot.
    basketballStore->RestartGame();
    const auto reloaded = basketballStore->GetSeason();
    ASSERT_TRUE(reloaded);
    // Compares pointers: a different object shows that the season was really read back and not
    // handed out from memory.
    EXPECT_NE(reloaded, basketball);
    EXPECT_EQ(reloaded->CurrentDay, 1);
    EXPECT_EQ(RecordCodec::Encode(reloaded), played);
    const auto reloadedDay = reloaded->GetGameDay(0);
    ASSERT_TRUE(reloadedDay);
    EXPECT_EQ(RecordCodec::Encode(reloadedDay), RecordCodec::Encode(basketball->GetGameDay(0)));
}

TEST_F(BasketballSeasonRunTest, TheMarginThatMakesARivalShrinksAsTheSeasonGoesOn) {
    // On day 3 even a loss by 20 makes no rival. From day 4 the needed margin falls: 4 points are
    // too few and 5 enough on day 4, 4 are enough on day 10, and a single point on day 55.
    const struct {
        int day;
        int margin;
        bool makesRival;
    } cases[] = {{3, 20, false}, {4, 4, false}, {4, 5, true}, {10, 4, true}, {55, 1, true}};
    for (const auto& c : cases) {
        // Each case starts without a rival, otherwise the one made by the case before could decide
        // the outcome.
        basketball->ListTeams.front()->RivalTeamId.clear();
        LoseByOnDay(c.margin, c.day);
        EXPECT_EQ(log.Count("storyline.CreateNewRival " + OpponentOnDay(c.day)), c.makesRival ? 1 : 0)
            << "day " << c.day << " margin " << c.margin;
        EXPECT_EQ(basketball->CurrentDay, c.day + 1);
    }
}

TEST_F(BasketballSeasonRunTest, ADayWithoutItsGameDayFailsAndStaysWhereItWas) {
    basketball->Touch();
    // Leaves the ids of days 0 to 9, so day 10, set next, is the first one without a game day.
    basketball->ListGamedaysIds.resize(10);
    basketball->CurrentDay = 10;
    EXPECT_THROW(FinishBasketballDay(), std::runtime_error);
    // The counter must not move past a day that failed, so the same day can be played again.
    EXPECT_EQ(basketball->CurrentDay, 10);
}

TEST_F(BasketballSeasonRunTest, TwoSeasonsPlayThroughTheSeasonChangeTheOffseasonAndThePreseason) {
    for (int year = 1; year <= 2; ++year) {
        const std::string label = "year " + std::to_string(year);
        PlayToTheChampion();
        // Fetched before the season change, because the checks after it still need the club that
        // won.
        const auto champion = basketball->getTeamById(basketball->PlayoffsChampionTeamId);
        ASSERT_TRUE(champion) << label;
        const auto cupTitles = [&champion] {
            return std::count(champion->ListTeamTitles.begin(), champion->ListTeamTitles.end(),
                              SportsTeam::AWARD_BASEBALL_CUP_CHAMPION);
        };
        // In the second year the champion may already own a cup, so the check is for one title
        // more and not for exactly one.
        const auto cupTitlesBefore = cupTitles();

        const auto& rivalId = basketball->ListTeams.front()->RivalTeamId;
        // Put together before the change, from the rival and the champion as the season ended.
        // With no rival and another club as champion it ends in " - lost".
        const std::string seasonEnd = "storyline.OnSeasonFinished " + UserId() + " " +
                                      (rivalId.empty() ? "-" : rivalId) +
                                      (champion->Id == UserId() ? " won" : " lost");
        log.Clear();
        StartNextSeason();
        EXPECT_EQ(log.Count(seasonEnd), 1) << label;
        EXPECT_TRUE(basketball->IsOffseason) << label;
        EXPECT_EQ(basketball->CurrentDay, 0) << label;
        EXPECT_TRUE(basketball->ListGamedaysIds.empty()) << label;
        EXPECT_EQ(basketball->CurrentPlayoffsStep, BasketballSeason::PlayoffsStep::None) << label;
        EXPECT_EQ(cupTitles(), cupTitlesBefore + 1) << label;
        for (const auto& record : basketball->ListTeamsStats)
            EXPECT_EQ(record->Wins + record->Loses, 0) << label;
        // The count starts at 1, so it reads 2 after the first change and 3 after the second.
        EXPECT_EQ(hub.GetPlayer()->SeasonsCount, year + 1) << label;
        const auto history = hub.GetSeasonHistory<BasketHistory>();
        // The history gains one entry a year, and the newest is the last.
        ASSERT_EQ(history.size(), static_cast<std::size_t>(year)) << label;
        EXPECT_EQ(history.back()->Year, year) << label;
        EXPECT_EQ(history.back()->ChampionId, champion->Id) << label;
        EXPECT_EQ(history.back()->CoachTeamId, UserId()) << label;
        ExpectReloadsEqual("the off-season of " + label);

        auto* mail = hub.GetPostmanEngine().get();
        // The off-season steps are called on the season itself, not through the controller as the
        // days are.
        for (int day = 0; day < 3; ++day)
            basketball->AdvanceOffseason(UserId(), nullptr, mail, analytics.get());
        EXPECT_FALSE(basketball->GetFreeAgentsTeam()->ListPlayers.empty()) << label;
        basketball->EndOffseason(UserId(), nullptr, hub.GetPersonaEngine().get(), mail, analytics.get());
        EXPECT_TRUE(basketball->IsPreseason) << label;
        EXPECT_EQ(basketball->ListGamedaysIds.size(), 8u) << label;
        // Saved by hand after those direct calls, so that the slot holds the preseason before it
        // is compared with memory.
        VornEngine::SaveSeasonAndPlayer(basketball, true);
        ExpectReloadsEqual("the preseason of " + label);
        for (int day = 0; day < 8; ++day)
            FinishBasketballDay();
        // Finishing the eighth preseason day swaps the schedule: the counter returns to 0, the 8
        // game days give way to 82, and the preseason results do not count in the standings.
        EXPECT_FALSE(basketball->IsPreseason) << label;
        EXPECT_EQ(basketball->CurrentDay, 0) << label;
        EXPECT_EQ(basketball->ListGamedaysIds.size(), 82u) << label;
        for (const auto& record : basketball->ListTeamsStats)
            EXPECT_EQ(record->Wins + record->Loses, 0) << label;
        for (const auto& team : basketball->ListTeams)
            EXPECT_GE(team->ListPlayers.size(), 10u) << team->Id;
        ExpectReloadsEqual("the next season's first day of " + label);
    }
}

TEST_F(BasketballSeasonRunTest, AChangeThatFailsMidwayIsPutBackWholeAndARetryRecordsTheYearOnce) {
    // Declares the last club champion by hand, which makes the season ready for the change without
    // playing it.
    basketball->PlayoffsChampionTeamId = basketball->ListTeams.back()->Id;
    basketball->arePlayoffsFinished = true;
    basketballStore->SaveSeason(basketball, false);
    saver->WaitForPendingSaves();
    const std::string before = RecordCodec::Encode(basketball);
    // Kept aside because a successful change empties the list of game days, and the last checks
    // still need an id from it.
    const auto firstDayId = basketball->ListGamedaysIds.front();

    // Makes the log fail at this very call, so the change breaks off at the stadium step of the
    // user's club.
    log.failOn = "stadium.OnSeasonEnded " + UserId();
    EXPECT_THROW(StartNextSeason(), std::runtime_error);
    // After the failure the season equals its earlier encoding, the coach's season count is
    // unchanged, no history entry remains and the old game day can still be found.
    EXPECT_TRUE(RecordCodec::Encode(basketball) == before);
    EXPECT_EQ(hub.GetPlayer()->SeasonsCount, 1);
    EXPECT_TRUE(hub.GetSeasonHistory<BasketHistory>().empty());
    EXPECT_TRUE(basketball->GetGameDayById(firstDayId));
    ExpectReloadsEqual("the failed change");

    log.failOn.clear();
    StartNextSeason();
    EXPECT_TRUE(basketball->IsOffseason);
    // One entry and not two: the failed attempt left nothing behind for the retry to add to.
    EXPECT_EQ(hub.GetSeasonHistory<BasketHistory>().size(), 1u);
    // The old season's stored game day goes only with the change that succeeds; after the failed
    // one it was still there.
    EXPECT_FALSE(saver->Load<BasketballGameDay>(DataContainer::PREFS_GAMEDAY + firstDayId));
    ExpectReloadsEqual("the retried change");
}

TEST_F(BasketballSeasonRunTest, TheDaysScoutingTryRevealsAWatchedProspect) {
    auto draftClass = std::make_shared<BasketballDraftClass>();
    auto prospect = std::make_shared<BasketballPlayer>();
    prospect->Id = "prospect";
    draftClass->ListPlayers = {prospect};
    // The class holds a single prospect, watched by id, so a scouting try that succeeds can reveal
    // nobody else.
    draftClass->listFavoritePlayers = {prospect->Id};
    hub.SaveDraftClass(draftClass);
    // The draft's opening day brings a class of its own: the days before it scout this one.
    for (int day = 0; day < BasketGameConsts::DRAFT_OPENING_DAY; ++day)
        FinishBasketballDay();
    const auto stored = hub.GetDraftClass<BasketballDraftClass>();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->listRevealedPlayers, std::vector<std::string>{"prospect"});
}

} // namespace
} // namespace xb::test
