// A generated soccer league played through the shared controller with
// soccer's own text engines: its 40 league days with draws and the knock-out
// playoffs to a champion, the clubs' position minima before every game, the
// transfers posted to the feed, the letters, posts and articles in the slot
// filled in, the slot reloading equal to the season at each phase, a failed
// day put back whole, and the season change through the off-season, the
// international pick and the preseason into the next season's first league
// day.

#include "franchise/CollectableRings.h"
#include "franchise/IInternationalScouting.h"
#include "model/PlayerProfile.h"
#include "model/RandomExtension.h"
#include "model/Resources.h"
#include "model/ScoutingMetadata.h"
#include "sports/soccer/SoccerDataContainer.h"
#include "sports/soccer/SoccerMinorTeam.h"
#include "sports/soccer/SoccerSeason.h"
#include "sports/soccer/SoccerSeasonHistory.h"
#include "sports/soccer/SoccerTextEngineFactory.h"
#include "state/ControllerEngines.h"
#include "state/DataContainer.h"
#include "state/NewLeagueRequest.h"
#include "state/SportRegistry.h"
#include "state/VornEngine.h"
#include "store/DataSaver.h"
#include "store/MainThreadQueue.h"
#include "store/RecordCodec.h"
#include "store/WorkerPool.h"
#include "support/KeptSharedAssets.h"
#include "support/ListedSave.h"
#include "support/ShippedStrings.h"
#include "support/TestEnvironment.h"
#include "text/BasePersonaEngine.h"
#include "text/BasePostmanEngine.h"
#include "text/IQuilloEngine.h"
#include "text/PersonaMessage.h"
#include "text/PostmanMessage.h"
#include "text/QuilloArticle.h"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace xb {
namespace {

// Each test starts from a newly generated league already stored in a temporary slot. Days run as
// tasks on the worker pool while the test thread stands in for the main thread, and the helpers
// compare what reached the slot with the season in memory.
class SoccerLeagueSeasonTest : public ::testing::Test {
protected:
    SoccerLeagueSeasonTest() {
        // Seeding comes before anything is generated, so the league and its games draw from a
        // known start.
        RandomExtension::Seed(1129);
        Resources::SetRoot(test::AssetsDir());
        // The engine is given its saver, text engines and threads before LoadDataAssets and Init
        // are called on it.
        engine.DataSaver = saver;
        engine.TextEngineFactory = textEngines;
        engine.WorkerPool = pool;
        engine.MainThread = mainThread;
        hub.StringProvider = std::make_shared<test::ShippedStrings>();
        engine.LoadDataAssets();
        engine.Init(GameType::Soccer);
        store->LoadPackagedAssets();
        test::AddListedSave(hub);
        auto user = std::make_shared<SoccerTeam>("Port Amberly", "Rovers", "#1B2A4A");
        // The profile is tied to the user's club by id and saved before the league exists; the
        // season change later raises its SeasonsCount.
        hub.SavePlayer(std::make_shared<PlayerProfile>(user->Id));
        const auto sport = *SportRegistry::Instance().Find(GameType::Soccer);
        auto config = std::make_shared<SoccerSeasonConfig>();
        // The long test expects at least one injury during the league days, so they are switched
        // on here.
        config->AreInjuriesEnabled = true;
        season = std::dynamic_pointer_cast<SoccerSeason>(sport.createLeague({user, config}));
        // The first save gives the slot a season to load even before a day is finished.
        store->SaveSeason(season, true);
    }
    // Pending writes finish first, then the shared state is reset while its savers are still
    // attached, and then the savers are let go. The second wait catches writes queued by the
    // resets, before the temporary folder goes away.
    ~SoccerLeagueSeasonTest() override {
        saver->WaitForPendingSaves();
        ControllerEngines::Attach(previousEngines);
        // The pool and the main-thread queue belong to this fixture, so the static task runner
        // must not keep them for the next test.
        VornEngine::SetTaskThreads(nullptr, nullptr);
        hub.Type = GameType::Baseball;
        hub.RestartGame();
        store->RestartGame();
        store->DataSaver.reset();
        hub.DataSaver.reset();
        hub.TextEngineFactory.reset();
        hub.StringProvider.reset();
        saver->WaitForPendingSaves();
    }

    // Waits for a task by doing the main thread's share of the work: it polls the future, waits up
    // to 20 ms for queued work and runs it. Simply blocking on the future could hang, because the
    // task may be waiting for work handed to this thread. The 120-second limit turns a stuck day
    // into a failure.
    void Await(const std::shared_future<void>& task) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (task.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) {
            ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << "the day never ended";
            mainThread->WaitForPending(std::chrono::milliseconds(20));
            mainThread->RunPending();
        }
    }
    void FinishDay() {
        for (const auto& team : season->ListTeams)
            ASSERT_TRUE(team->MeetsPositionMinima()) << team->City << " on day " << season->CurrentDay;
        const auto task = VornEngine::FinishGameDay(season, nullptr, true);
        Await(task);
        // Await does not look at the outcome; get() rethrows whatever the day threw.
        task.get();
    }
    // The slot as stored, read afresh, equals the season in memory.
    void ExpectReloadsEqual(const std::string& phase) {
        // Saves are written in the background, so a load without this wait could read the slot as
        // it was before the latest save.
        saver->WaitForPendingSaves();
        const auto stored = saver->Load<SoccerSeason>(SoccerDataContainer::PREFS_SEASON);
        ASSERT_TRUE(stored) << phase;
        // Comparing the encoded text covers every field the codec writes, without listing them
        // here.
        EXPECT_EQ(RecordCodec::Encode(stored), RecordCodec::Encode(season)) << phase;
    }

    // The feed as stored in the slot.
    std::vector<PersonaMessage> StoredFeed() {
        saver->WaitForPendingSaves();
        const auto posts = saver->Load<std::vector<PersonaMessage>>(BasePersonaEngine::PREFS_PERSONA, true);
        // A slot without a stored feed reads as an empty one.
        return posts ? *posts : std::vector<PersonaMessage>{};
    }
    BasePostmanEngine::MessageList StoredLetters() {
        saver->WaitForPendingSaves();
        const auto letters =
            saver->Load<BasePostmanEngine::MessageList>(BasePostmanEngine::PREFS_POSTMAN, true);
        return letters ? *letters : BasePostmanEngine::MessageList{};
    }
    // The players each computer club bought today, by the money it paid.
    struct Market {
        std::map<std::string, double> budgets;
        std::map<std::string, std::string> clubOfPlayer;
    };
    // Takes a snapshot by id, not by pointer, so it stays as it was while the day moves players
    // and money. Only the league's clubs are recorded; free agents have no entry.
    Market MarketNow() const {
        Market market;
        for (const auto& team : season->ListTeams) {
            market.budgets[team->Id] = team->TransferMoney;
            for (const auto& player : team->ListPlayers)
                market.clubOfPlayer[player->Id] = team->Id;
        }
        return market;
    }
    // Compares the clubs with an earlier snapshot. A club whose money fell is a buyer, and its
    // players who belonged to another club before are its purchases: if A drops from 50 to 42 and
    // now holds a player listed under B, that name is returned. Signed free agents are left out
    // because the snapshot has no club for them, and a club that ends the day with as much money
    // or more adds no names.
    std::vector<std::string> BoughtSince(const Market& before) const {
        std::vector<std::string> names;
        for (const auto& team : season->ListTeams) {
            if (team->TransferMoney >= before.budgets.at(team->Id)) continue;
            for (const auto& player : team->ListPlayers) {
                const auto was = before.clubOfPlayer.find(player->Id);
                if (was != before.clubOfPlayer.end() && was->second != team->Id)
                    names.push_back(player->Name);
            }
        }
        return names;
    }

    test::KeptSharedAssets keptAssets;
    // Members are built in this order and destroyed in reverse: the saver needs the folder and the
    // pool, and the text engines need the saver.
    std::shared_ptr<WorkerPool> pool = std::make_shared<WorkerPool>(2);
    std::shared_ptr<MainThreadQueue> mainThread = std::make_shared<MainThreadQueue>();
    test::TempDir temp;
    std::shared_ptr<DataSaver> saver = std::make_shared<DataSaver>(temp.Path(), pool);
    DataContainer& hub = DataContainer::Instance();
    const std::shared_ptr<SoccerDataContainer>& store = SoccerDataContainer::Instance();
    std::shared_ptr<SoccerTextEngineFactory> textEngines = std::make_shared<SoccerTextEngineFactory>(saver);
    VornEngine engine;
    std::shared_ptr<SoccerSeason> season;
    // Copied before the constructor's body runs engine.Init, so the destructor can attach the
    // engines that were there before.
    ControllerEngines previousEngines = ControllerEngines::Get();
};

// A text as the player reads it: every token filled in.
void ExpectFilledIn(const std::string& text, const std::string& where) {
    EXPECT_FALSE(text.empty()) << where;
    // The brace catches any token left in its markers, the words catch names that lost them. The
    // search is case-sensitive, so "player" in ordinary prose passes and "PLAYER" fails.
    for (const char* token : {"{", "HOMETEAM", "VISITORTEAM", "COACH_PLAYERS", "TEAM2", "MONEY", "PLAYER"})
        EXPECT_EQ(text.find(token), std::string::npos) << where << ": " << text;
}

// Scouts abroad whose day fails.
class FailingScouts : public IInternationalScouting {
public:
    // Throws from inside the running day, so the error has to travel through the task's future to
    // reach the test.
    void GenerateScoutingDay(GameType, SportsTeam&, IPostmanEngine*, int, int) override {
        throw std::runtime_error("The scouts failed on purpose");
    }
};

TEST_F(SoccerLeagueSeasonTest, ALeaguePlaysItsKnockOutPlayoffsToAChampionAndIntoTheNextSeason) {
    std::map<std::string, double> budgets;
    double budgetsBefore = 0;
    for (const auto& team : season->ListTeams) {
        // Kept per club and as a sum: later the single budgets must have moved while the sum has
        // not.
        budgets[team->Id] = team->TransferMoney;
        budgetsBefore += team->TransferMoney;
    }
    bool sawInjury = false;
    int postedSales = 0;
    for (int day = 0; day < season->DaysInSeason(); ++day) {
        // The snapshot has to come before the day, since the sales happen inside FinishDay.
        const Market before = MarketNow();
        FinishDay();
        // Looked at after each day, so an injury that heals before the league ends is still seen.
        for (const auto& team : season->ListTeams)
            for (const auto& player : team->ListPlayers)
                sawInjury = sawInjury || player->IsInjured();
        const auto posts = StoredFeed();
        for (const auto& post : posts)
            ExpectFilledIn(post.Content, "a post of day " + std::to_string(day));
        // Each sale of the day is in the day's feed, after the game's posts.
        for (const auto& name : BoughtSince(before)) {
            EXPECT_TRUE(std::any_of(
                posts.begin(), posts.end(),
                [&](const PersonaMessage& post) { return post.Content.find(name) != std::string::npos; }))
                << name << " was sold on day " << day << " without a post";
            ++postedSales;
        }
    }
    // Without a single sale the check above would never have run and would prove nothing.
    EXPECT_GT(postedSales, 0);
    ExpectReloadsEqual("the playoffs' start");
    // Soccer's letters and the articles they link are in the slot, filled in and naming their players.
    const auto letters = StoredLetters();
    ASSERT_FALSE(letters.empty());
    int linkedArticles = 0;
    for (const auto& letter : letters) {
        ExpectFilledIn(letter->subject, "the subject of the letter from " + letter->sender + ": " + letter->body);
        ExpectFilledIn(letter->body, "the letter " + letter->subject);
        // Letters without a link are passed over, and so are links that lead to no article; only
        // articles really found are counted.
        if (!letter->tagId) continue;
        const auto article = hub.GetQuilloEngine()->GetArticleById(*letter->tagId);
        if (!article) continue;
        ++linkedArticles;
        ExpectFilledIn(article->Title, "an article's title");
        ExpectFilledIn(article->Content, "the article " + article->Title);
    }
    EXPECT_GE(linkedArticles, 2) << "the legends contest and the position players of the year";
    std::shared_ptr<SoccerPlayer> keeper;
    // The award stores an id alone, so the clubs are searched for the player, wherever sales have
    // taken him.
    for (const auto& team : season->ListTeams)
        if (const auto player = team->GetSoccerPlayerById(season->GoalYearPlayerId)) keeper = player;
    ASSERT_TRUE(keeper);
    EXPECT_TRUE(
        std::any_of(letters.begin(), letters.end(),
                    [&](const auto& letter) { return letter->body.find(keeper->Name) != std::string::npos; }))
        << "the goalkeeper of the year's letter names " << keeper->Name;
    // The side steps of the calendar: sales between the clubs move their money and keep its total,
    // the injuries come, and every award day has voted.
    double budgetsAfter = 0;
    int budgetsMoved = 0;
    for (const auto& team : season->ListTeams) {
        budgetsAfter += team->TransferMoney;
        budgetsMoved += team->TransferMoney != budgets[team->Id];
    }
    EXPECT_GT(budgetsMoved, 0);
    // What one club pays another receives, so the total holds; the small tolerance is for rounding
    // in the sums.
    EXPECT_NEAR(budgetsAfter, budgetsBefore, 1e-6);
    EXPECT_TRUE(sawInjury);
    EXPECT_FALSE(season->MvpPlayerId.empty());
    EXPECT_FALSE(season->GoalYearPlayerId.empty());
    // Titles are pooled over all players, so the check asks whether each award was given to
    // someone, not who won it.
    std::set<int> titles;
    for (const auto& team : season->ListTeams)
        for (const auto& player : team->ListPlayers)
            titles.insert(player->ListTitles.begin(), player->ListTitles.end());
    for (const int title :
         {SoccerPlayer::TITLE_PLAYER_WEEK, SoccerPlayer::TITLE_PLAYER_MONTH, SoccerPlayer::TITLE_ALL_STAR,
          SoccerPlayer::TITLE_POSITION_YEAR, SoccerPlayer::TITLE_MVP, SoccerPlayer::TITLE_GOAL_YEAR,
          SoccerPlayer::TITLE_SCORING_TITLE})
        EXPECT_TRUE(titles.count(title)) << "title " << title;
    EXPECT_TRUE(season->IsInPlayoffs());
    EXPECT_EQ(season->ListPlayoffsTeamIds.size(), 16u);
    int draws = 0;
    for (const auto& record : season->ListTeamsStats) {
        // Each club plays once a league day, so wins, losses and draws add up to the number of
        // days: 20 + 12 + 8 would fit 40.
        EXPECT_EQ(record->Wins + record->Loses + record->Ties, season->DaysInSeason()) << record->TeamId;
        draws += record->Ties;
    }
    EXPECT_GT(draws, 0);

    int playoffDays = 0;
    while (!season->IsSeasonComplete()) {
        // The bound stops the loop if the knock-out never yields a champion.
        ASSERT_LT(++playoffDays, 40) << "the playoffs never ended";
        FinishDay();
    }
    // Sixteen clubs need at least four rounds: 16, 8, 4, 2, then one.
    EXPECT_GE(playoffDays, 4);
    ExpectReloadsEqual("the champion");
    const auto& finalists = season->ListPlayoffsFinaleTeamIds;
    ASSERT_EQ(finalists.size(), 2u);
    EXPECT_TRUE(season->PlayoffsChampionTeamId == finalists[0] || season->PlayoffsChampionTeamId == finalists[1]);
    const auto champion = season->getTeamById(season->PlayoffsChampionTeamId);
    // The value is 1 after at least four rounds, so PlayoffsWins does not count rounds won.
    EXPECT_EQ(season->GetTeamStatsById(champion->Id)->PlayoffsWins, 1);
    EXPECT_EQ(season->GetTeamPlayoffsRanking(champion->Id), 1);

    // This is a reference to the list's first element, not a copy of the pointer, so it follows
    // whatever the list holds there.
    const auto& coachTeam = season->ListTeams.front();
    const CollectableRings rings;
    // The task is waited for directly, with nobody running the main-thread queue meanwhile, so it
    // must finish without work queued there.
    VornEngine::StartNextSeason(season, coachTeam, rings).get();
    EXPECT_TRUE(season->IsOffseason);
    EXPECT_EQ(season->CurrentDay, 0);
    EXPECT_EQ(season->CurrentPlayoffsStep, SoccerSeason::PlayoffsStep::None);
    EXPECT_TRUE(season->ListGamedaysIds.empty());
    // The constant belongs to SportsTeam and, in spite of its name, marks the soccer champion too.
    EXPECT_TRUE(champion->hasAward(SportsTeam::AWARD_BASEBALL_CUP_CHAMPION));
    // The profile already counts the season about to start, while the history holds just the
    // finished one.
    EXPECT_EQ(hub.GetPlayer()->SeasonsCount, 2);
    EXPECT_EQ(hub.GetSeasonHistory<SoccerSeasonHistory>().size(), 1u);
    ExpectReloadsEqual("the off-season");

    const std::size_t poolBefore = season->GetFreeAgentsTeam()->ListPlayers.size();
    season->EndOffseason(coachTeam->Id, hub.GetMinorTeam<SoccerMinorTeam>().get(), hub.GetPostmanEngine().get());
    EXPECT_FALSE(season->IsOffseason);
    EXPECT_TRUE(season->IsPreseason);
    EXPECT_GT(season->GetFreeAgentsTeam()->ListPlayers.size(), poolBefore);
    // The calendar was emptied by the season change; EndOffseason fills it with preseason days
    // alone.
    EXPECT_EQ(season->ListGamedaysIds.size(), static_cast<std::size_t>(SoccerSeason::PRESEASON_DAYS));

    ASSERT_TRUE(season->IsInternationalPickDay());
    ScoutingMetadata scouting;
    Continent continent;
    continent.Id = 2;
    continent.ListNames = {"Tamsin Orrery"};
    scouting.ListContinents = {continent};
    season->OnInternationalPickDone(*coachTeam, nullptr, scouting);
    EXPECT_FALSE(season->IsInternationalPickDay());
    // The pick was made outside FinishGameDay, so the season is saved by hand before the slot is
    // compared with it.
    VornEngine::SaveSeasonAndPlayer(season, true);
    ExpectReloadsEqual("the preseason");

    // The last preseason day also opens the league: the day counter returns to 0, a full calendar
    // replaces the preseason one and the clubs' records start empty.
    for (int day = 0; day < SoccerSeason::PRESEASON_DAYS; ++day)
        FinishDay();
    EXPECT_FALSE(season->IsPreseason);
    EXPECT_EQ(season->CurrentDay, 0);
    EXPECT_EQ(season->ListGamedaysIds.size(), static_cast<std::size_t>(season->DaysInSeason()));
    for (const auto& record : season->ListTeamsStats)
        EXPECT_EQ(record->Wins + record->Loses + record->Ties, 0) << record->TeamId;
    FinishDay();
    EXPECT_EQ(season->CurrentDay, 1);
    ExpectReloadsEqual("the next season's first day");
}

TEST_F(SoccerLeagueSeasonTest, AFailedGamePutsTheWholeDayBackAndStoresNothing) {
    FinishDay();
    // Encoded before the bad id is planted, so the equality below also requires the club id to be
    // back as it was.
    const std::string before = RecordCodec::Encode(season);
    // The last game in the list is the one that breaks, so the games ahead of it may already have
    // changed the season when the error comes.
    season->GetCurrentGameDay()->GetListGameScores().back()->visitorTeamId = "no such club";

    const auto task = VornEngine::FinishGameDay(season, nullptr, true);
    Await(task);
    EXPECT_THROW(task.get(), std::out_of_range);
    EXPECT_EQ(season->CurrentDay, 1);
    EXPECT_EQ(RecordCodec::Encode(season), before);
    saver->WaitForPendingSaves();
    // The slot must still hold the day reached by the first FinishDay, showing that no
    // half-finished day was written.
    EXPECT_EQ(saver->Load<SoccerSeason>(SoccerDataContainer::PREFS_SEASON)->CurrentDay, 1);
}

TEST_F(SoccerLeagueSeasonTest, AFailedScoutingDayPutsTheWholeDayBack) {
    season->CurrentDay = 25;
    // The day was set by hand, so it is saved to make the slot and memory agree before the
    // failure.
    VornEngine::SaveSeasonAndPlayer(season, true);
    saver->WaitForPendingSaves();
    const std::string before = RecordCodec::Encode(season);
    // Works on a copy of the attached engines and swaps one, leaving the others in use; the
    // fixture's destructor attaches the earlier set again.
    auto engines = ControllerEngines::Get();
    engines.internationalScouting = std::make_shared<FailingScouts>();
    ControllerEngines::Attach(engines);

    const auto task = VornEngine::FinishGameDay(season, nullptr, true);
    Await(task);
    EXPECT_THROW(task.get(), std::runtime_error);
    EXPECT_EQ(season->CurrentDay, 25);
    // The scouts' error must undo the whole day, not just the scouting.
    EXPECT_EQ(RecordCodec::Encode(season), before);
    saver->WaitForPendingSaves();
    EXPECT_EQ(saver->Load<SoccerSeason>(SoccerDataContainer::PREFS_SEASON)->CurrentDay, 25);
}

} // namespace
} // namespace xb
