// A generated hockey league played through the shared controller with the
// hockey text engines: every day of the league, with its trades, injuries,
// awards, letters, feed posts and articles, and of the playoffs to a
// champion, the draft's class on its day and every club's picks on
// the draft day, the clubs' position minima before every game, the slot
// reloading equal to the season at each phase, a failed day put back whole,
// and the season change through the off-season, where a club left short is
// refilled, and the preseason into the next season.

#include "franchise/CollectableRings.h"
#include "franchise/ScoutingEngine.h"
#include "model/PlayerProfile.h"
#include "model/RandomExtension.h"
#include "model/Resources.h"
#include "sports/hockey/HockeyDataContainer.h"
#include "sports/hockey/HockeyDayEngines.h"
#include "sports/hockey/HockeyDayEvents.h"
#include "sports/hockey/HockeyDraftClass.h"
#include "sports/hockey/HockeyLeagueDraft.h"
#include "sports/hockey/HockeyMinorTeam.h"
#include "sports/hockey/HockeySeason.h"
#include "state/ControllerEngines.h"
#include "state/DataContainer.h"
#include "state/NewLeagueRequest.h"
#include "state/SportRegistry.h"
#include "state/VornEngine.h"
#include "store/DataSaver.h"
#include "store/MainThreadQueue.h"
#include "store/RecordCodec.h"
#include "store/WorkerPool.h"
#include "support/ListedSave.h"
#include "support/TestEnvironment.h"
#include "text/IPersonaEngine.h"
#include "text/IPostmanEngine.h"
#include "text/IQuilloEngine.h"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

namespace xb {
namespace {

// Side work that fails at the news, and notes whether the injuries still ran.
class FailingNews : public HockeyDayEvents {
public:
    void SendNewsMessages(HockeySeason&, const HockeyDayEngines&, HockeyTeam&) override {
        throw std::runtime_error("The news failed on purpose");
    }
    // The flag only turns true if the injuries are reached, so it staying false shows that the
    // failure at the news ended that group of steps.
    void ManageInjuries(HockeySeason&, const HockeyDayEngines&) override { injuriesRan = true; }
    // Keeps the day seen by the awards step; -1 means that the step was never called.
    void ManageAwardsForPlayers(HockeySeason& season, const HockeyDayEngines&) override {
        awardsDay = season.CurrentDay;
    }
    bool injuriesRan = false;
    int awardsDay = -1;
};

class HockeyLeagueSeasonTest : public ::testing::Test {
protected:
    // Seeding comes first so the league and its later draws repeat from run to run. The saver is
    // handed to both the controller and the text engines, so the letters, articles and season go
    // to the same temporary store.
    HockeyLeagueSeasonTest() {
        RandomExtension::Seed(1082);
        Resources::SetRoot(test::AssetsDir());
        engine.DataSaver = saver;
        engine.TextEngineFactory = SportRegistry::Instance().Find(GameType::Hockey)->makeTextEngines(saver);
        engine.WorkerPool = pool;
        engine.MainThread = mainThread;
        engine.LoadDataAssets();
        engine.Init(GameType::Hockey);
        test::AddListedSave(hub);
        auto user = std::make_shared<HockeyTeam>("Seattle", "Icebreakers", "#1F4E5F");
        hub.SavePlayer(std::make_shared<PlayerProfile>(user->Id));
        const auto sport = *SportRegistry::Instance().Find(GameType::Hockey);
        season = std::dynamic_pointer_cast<HockeySeason>(
            sport.createLeague({user, std::make_shared<HockeySeasonConfig>()}));
        season->AreInjuriesEnabled = true;
        // A few computer clubs short of wings look for one in trades. The user's
        // club, the first a club asks, plays its left wings at centre: a club
        // short of left wings finds one among the computer clubs, and one short
        // of right wings proposes to the user.
        for (const auto& player : user->ListPlayers)
            if (player->PreferedPosition == HockeyPlayer::POSITION_LEFT_WING)
                player->PreferedPosition = HockeyPlayer::POSITION_CENTER;
        // Starts past the user's club at index 0. With 32 clubs it visits 1, 5, 9 and so on to 29:
        // 1, 9, 17 and 25 lose left wings, while 5, 13, 21 and 29 lose right wings.
        for (std::size_t i = 1; i < season->ListTeams.size(); i += 4) {
            auto& team = *season->ListTeams[i];
            const int shortOf = i % 8 == 1 ? HockeyPlayer::POSITION_LEFT_WING : HockeyPlayer::POSITION_RIGHT_WING;
            // The search result is used without an end check, so every club visited must hold at
            // least three wings of the chosen side.
            for (int removed = 0; removed < 3; ++removed) {
                const auto wing = std::find_if(team.ListPlayers.begin(), team.ListPlayers.end(),
                                               [&](const auto& p) { return p->PreferedPosition == shortOf; });
                // The id is copied because the player, and his string with him, may be gone while
                // the roster is still removing him.
                const std::string id = (*wing)->Id;
                team.RemovePlayerById(id);
            }
        }
        // Saved after the rosters were changed, so the stored slot starts out with the same clubs
        // as the season in memory.
        store->SaveSeason(season, true);
    }
    ~HockeyLeagueSeasonTest() override {
        // Writes still running use the saver and the temporary folder, so they have to end before
        // the shared state is taken apart.
        saver->WaitForPendingSaves();
        // The controller's start-up gave the shared scouting its content; later tests expect none.
        ScoutingEngine::GetInstance().InitMetadata(previousScouting);
        // The controller keeps these threads in static state, which would otherwise outlive the
        // fixture that made them.
        VornEngine::SetTaskThreads(nullptr, nullptr);
        hub.Type = GameType::Baseball;
        hub.RestartGame();
        store->RestartGame();
        store->DataSaver.reset();
        hub.DataSaver.reset();
        hub.TextEngineFactory.reset();
        // The restarts above may have queued writes of their own; they too must end before the
        // temporary folder goes.
        saver->WaitForPendingSaves();
    }

    // A day hands some of its work to the main thread, and here that is the test's own thread.
    // Waiting on the future alone could block forever, so this loop polls it and runs the queued
    // work in between, giving up after 120 seconds.
    void Await(const std::shared_future<void>& task) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (task.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) {
            ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << "the day never ended";
            mainThread->WaitForPending(std::chrono::milliseconds(20));
            mainThread->RunPending();
        }
    }
    void FinishDay() {
        const auto task = VornEngine::FinishGameDay(season, nullptr, true);
        Await(task);
        // Rethrows whatever the day threw, so a failed day fails the test instead of passing
        // unseen.
        task.get();
    }
    // The slot as stored, read afresh, equals the season in memory.
    void ExpectReloadsEqual(const std::string& phase) {
        // Without this wait the load could read the slot before the latest write has landed.
        saver->WaitForPendingSaves();
        const auto stored = saver->Load<HockeySeason>(HockeyDataContainer::PREFS_SEASON);
        ASSERT_TRUE(stored) << phase;
        // Comparing the encoded records covers every stored field at once, so a field added to the
        // record later is checked without touching this test.
        EXPECT_EQ(RecordCodec::Encode(stored), RecordCodec::Encode(season)) << phase;
    }
    // Called before each day is played: three forwards for every line, two defenders for every
    // pair, and two goalies. A trade, an injury or an expired contract must not leave a club below
    // that.
    void ExpectPositionMinima() const {
        for (const auto& team : season->ListTeams) {
            ASSERT_GE(team->GetOffensePlayers().size(), 3u * HockeyTeam::OFFENSE_LINES) << team->Name;
            ASSERT_GE(team->GetDefensePlayers().size(), 2u * HockeyTeam::DEFENSE_PAIRS) << team->Name;
            ASSERT_GE(team->GetGoaliePlayers().size(), 2u) << team->Name;
        }
    }

    std::shared_ptr<WorkerPool> pool = std::make_shared<WorkerPool>(2);
    std::shared_ptr<MainThreadQueue> mainThread = std::make_shared<MainThreadQueue>();
    // Declared before the saver, and so destroyed after it: the folder is still there for as long
    // as the saver lives.
    test::TempDir temp;
    std::shared_ptr<DataSaver> saver = std::make_shared<DataSaver>(temp.Path(), pool);
    DataContainer& hub = DataContainer::Instance();
    const std::shared_ptr<HockeyDataContainer>& store = HockeyDataContainer::Instance();
    // Read before the constructor body starts the controller, so it holds the content that was
    // there before this test.
    std::shared_ptr<const ScoutingMetadata> previousScouting = ScoutingEngine::GetInstance().GetScoutingMetadata();
    VornEngine engine;
    std::shared_ptr<HockeySeason> season;
};

TEST_F(HockeyLeagueSeasonTest, ALeaguePlaysThroughThePlayoffsToAChampionAndIntoTheNextSeason) {
    const std::string userId = hub.GetPlayer()->TeamId;
    // Remembers where each computer club's player began. The user's players are left out so that
    // trades with the user aren't taken for trades between computer clubs.
    std::map<std::string, std::string> clubOfPlayer;
    for (const auto& team : season->ListTeams)
        for (const auto& player : team->ListPlayers)
            if (team->Id != userId) clubOfPlayer[player->Id] = team->Id;
    bool sawUserOffers = false;
    bool sawInjury = false;
    for (int day = 0; day < season->DaysInSeason(); ++day) {
        ExpectPositionMinima();
        // Checked before the day is played, so the flag is still false on the draft day itself and
        // true from the morning after. The draft class below follows the same pattern around its
        // own day.
        EXPECT_EQ(season->HasDraftedPlayers, day > season->DraftDay()) << "day " << day;
        EXPECT_EQ(static_cast<bool>(hub.GetDraftClass<HockeyDraftClass>()),
                  day > HockeyLeagueDraft::DRAFT_CLASS_DAY)
            << "day " << day;
        FinishDay();
        // Offers may be answered or lapse and injuries heal, so both are looked for after every
        // day and not just at the end.
        sawUserOffers = sawUserOffers || !hub.getListTradeOffers().empty();
        for (const auto& player : season->GetAllListPlayers<HockeyPlayer>())
            sawInjury = sawInjury || player->InjuryDays > 0;
    }
    std::size_t tradedBetweenComputerClubs = 0;
    for (const auto& team : season->ListTeams)
        for (const auto& player : team->ListPlayers) {
            // Counts a player only if he started at one computer club and now plays for another.
            // Drafted prospects and signed free agents aren't in the map, so they can't pass for
            // trades.
            const auto before = clubOfPlayer.find(player->Id);
            if (team->Id != userId && before != clubOfPlayer.end() && before->second != team->Id)
                ++tradedBetweenComputerClubs;
        }
    EXPECT_GT(tradedBetweenComputerClubs, 0u);
    // The trades are closed by the draft day, so every club still holds both
    // of its picks, the user's club the computer's picks made for it.
    for (const auto& team : season->ListTeams) {
        const auto drafted = std::count_if(team->ListPlayers.begin(), team->ListPlayers.end(),
                                           [](const auto& player) { return player->DraftRound > 0; });
        EXPECT_EQ(drafted, season->DraftRoundsNumber()) << team->Name;
    }
    EXPECT_TRUE(sawUserOffers);
    EXPECT_TRUE(sawInjury);
    std::set<int> titles;
    for (const auto& player : season->GetAllListPlayers<HockeyPlayer>())
        titles.insert(player->ListTitles.begin(), player->ListTitles.end());
    // The titles of all players were gathered in one set, so a count of one means that somebody
    // holds the title, not that there is a single holder.
    for (const int title : {HockeyPlayer::TITLE_PLAYER_WEEK, HockeyPlayer::TITLE_PLAYER_MONTH,
                            HockeyPlayer::TITLE_ALL_STAR, HockeyPlayer::TITLE_MVP, HockeyPlayer::TITLE_MVP_CANDIDATE,
                            HockeyPlayer::TITLE_GOAL_YEAR, HockeyPlayer::TITLE_GOALS_TITLE,
                            HockeyPlayer::TITLE_ASSISTS_TITLE, HockeyPlayer::TITLE_POINTS_TITLE,
                            HockeyPlayer::TITLE_DEFENDER_TITLE})
        EXPECT_EQ(titles.count(title), 1u) << "title " << title;
    EXPECT_FALSE(season->MvpPlayerId.empty());
    const auto& letters = hub.GetPostmanEngine()->GetListAllMessages();
    EXPECT_FALSE(letters.empty());
    EXPECT_FALSE(hub.GetPersonaEngine()->GetListMessages().empty());
    const bool readsAnArticle = std::any_of(letters.begin(), letters.end(), [this](const auto& letter) {
        return letter->tagId && hub.GetQuilloEngine()->GetArticleById(*letter->tagId);
    });
    EXPECT_TRUE(readsAnArticle) << "the rankings' letters lead to their stored articles";
    ExpectReloadsEqual("the playoffs' start");
    EXPECT_TRUE(season->IsInPlayoffs());
    EXPECT_EQ(season->CurrentDay, season->DaysInSeason());
    EXPECT_EQ(season->ListPlayoffsTeamIds.size(), 16u);
    // Every club plays once a day and no game ends level, so wins and losses together equal the
    // days of the season.
    for (const auto& record : season->ListTeamsStats)
        EXPECT_EQ(record->Wins + record->Loses, season->DaysInSeason()) << record->TeamId;

    int playoffDays = 0;
    while (!season->IsSeasonComplete()) {
        ASSERT_LT(++playoffDays, 4 * 7) << "the playoffs never ended";
        ExpectPositionMinima();
        FinishDay();
    }
    ExpectReloadsEqual("the champion");
    const auto& finalists = season->ListPlayoffsFinaleTeamIds;
    ASSERT_EQ(finalists.size(), 2u);
    EXPECT_TRUE(season->PlayoffsChampionTeamId == finalists[0] ||
                season->PlayoffsChampionTeamId == finalists[1]);
    const auto champion = season->getTeamById(season->PlayoffsChampionTeamId);
    // Four wins decide one best-of-seven series, so this record covers the final alone and isn't a
    // sum over the earlier rounds.
    EXPECT_EQ(season->GetTeamStatsById(champion->Id)->PlayoffsWins, 4);

    const CollectableRings rings;
    // Unlike a game day, this is awaited with a plain get, so the season change must be able to
    // finish without the test's thread serving the queue.
    VornEngine::StartNextSeason(season, season->ListTeams.front(), rings).get();
    EXPECT_TRUE(season->IsOffseason);
    EXPECT_EQ(season->CurrentDay, 0);
    EXPECT_EQ(season->CurrentPlayoffsStep, HockeySeason::PlayoffsStep::None);
    EXPECT_TRUE(season->ListGamedaysIds.empty());
    // The constant is named for baseball, but it is the award the hockey champion receives as
    // well.
    EXPECT_TRUE(champion->hasAward(SportsTeam::AWARD_BASEBALL_CUP_CHAMPION));
    EXPECT_EQ(hub.GetPlayer()->SeasonsCount, 2);
    ExpectReloadsEqual("the off-season");

    // The user ends the off-season: every day up to 32 passes, the contracts
    // run out once and the rosters are filled before the preseason's games.
    const std::size_t poolBefore = season->GetFreeAgentsTeam()->ListPlayers.size();
    auto& shortClub = *season->ListTeams.back();
    const auto countAt = [&shortClub](int position) {
        return std::count_if(shortClub.ListPlayers.begin(), shortClub.ListPlayers.end(),
                             [position](const auto& p) { return p->PreferedPosition == position; });
    };
    // Strips the club until it has no goalie and at most two defenders, which leaves it unable to
    // play unless the off-season refills it. The search takes either position because the goalie's
    // number lies above the defender's, so while the condition holds there is somebody to find.
    while (countAt(HockeyPlayer::POSITION_GOALIE) > 0 || countAt(HockeyPlayer::POSITION_DEFENSE) > 2) {
        const auto leaving =
            std::find_if(shortClub.ListPlayers.begin(), shortClub.ListPlayers.end(),
                         [](const auto& p) { return p->PreferedPosition >= HockeyPlayer::POSITION_DEFENSE; });
        const std::string id = (*leaving)->Id;
        shortClub.RemovePlayerById(id);
    }
    season->EndOffseason(season->ListTeams.front()->Id, hub.GetMinorTeam<HockeyMinorTeam>().get(),
                         hub.GetPostmanEngine().get());
    EXPECT_FALSE(season->IsOffseason);
    EXPECT_TRUE(season->IsPreseason);
    EXPECT_GT(season->GetFreeAgentsTeam()->ListPlayers.size(), poolBefore);
    EXPECT_GE(countAt(HockeyPlayer::POSITION_DEFENSE), 2 * HockeyTeam::DEFENSE_PAIRS);
    EXPECT_GE(countAt(HockeyPlayer::POSITION_GOALIE), 2);
    // The off-season was ended on the season itself and not through the controller, so the test
    // has to store the result before it can compare the slot.
    VornEngine::SaveSeasonAndPlayer(season, true);
    ExpectReloadsEqual("the preseason");
    // The last preseason day must also open the new season: the day counter returns to 0 and a
    // full calendar is in place, one entry for each day.
    for (int day = 0; day < HockeySeason::PRESEASON_DAYS; ++day) {
        ExpectPositionMinima();
        FinishDay();
    }
    EXPECT_FALSE(season->IsPreseason);
    EXPECT_EQ(season->CurrentDay, 0);
    EXPECT_EQ(season->ListGamedaysIds.size(), static_cast<std::size_t>(season->DaysInSeason()));
    ExpectPositionMinima();
    FinishDay();
    EXPECT_EQ(season->CurrentDay, 1);
    ExpectReloadsEqual("the next season's first day");
}

// A computer club's training after its win is its own: no other club trains with it.
TEST_F(HockeyLeagueSeasonTest, AComputerClubsWinTrainsAtMostOneOfItsOwnPlayers) {
    // Adds up the training levels of a whole roster, so a club's gain in a day is the difference
    // between two sums.
    const auto trainingOf = [](const HockeyTeam& team) {
        int levels = 0;
        for (const auto& player : team.ListPlayers) levels += player->TrainingBonus;
        return levels;
    };
    std::map<std::string, int> before;
    for (const auto& team : season->ListTeams) before[team->Id] = trainingOf(*team);
    FinishDay();
    std::set<std::string> winners;
    // The finished day is fetched by its number, since the season has already moved on to day 1.
    for (const auto& score : season->GetGameDay(0)->GetListGameScores()) winners.insert(score->GetWinnerTeamId());
    const std::string userId = season->ListTeams.front()->Id;
    for (const auto& team : season->ListTeams) {
        const int gained = trainingOf(*team) - before[team->Id];
        // A computer club that won may gain one level or none. Losers must stay where they were,
        // and so must the user's club even when it wins.
        const bool trains = team->Id != userId && winners.count(team->Id);
        EXPECT_LE(gained, trains ? 1 : 0) << team->City;
    }
}

TEST_F(HockeyLeagueSeasonTest, AFailedGamePutsTheWholeDayBackAndStoresNothing) {
    FinishDay();
    // Taken before the game is spoiled, and still expected to match afterwards: the season's
    // record lists its game days by id, so the change to a score shows only in the day's own
    // record. That is why the day is encoded separately.
    const std::string before = RecordCodec::Encode(season);
    // The last game in the list is spoiled so that the games ahead of it can already have changed
    // clubs and players, which gives the rollback something to undo.
    season->GetCurrentGameDay()->GetListGameScores().back()->visitorTeamId = "no such club";
    const std::string changedDay = RecordCodec::Encode(season->GetCurrentGameDay());

    const auto task = VornEngine::FinishGameDay(season, nullptr, true);
    Await(task);
    EXPECT_THROW(task.get(), std::out_of_range);
    EXPECT_EQ(season->CurrentDay, 1);
    EXPECT_EQ(RecordCodec::Encode(season), before);
    EXPECT_EQ(RecordCodec::Encode(season->GetCurrentGameDay()), changedDay);
    saver->WaitForPendingSaves();
    // The slot still holds the result of the first, successful day.
    EXPECT_EQ(saver->Load<HockeySeason>(HockeyDataContainer::PREFS_SEASON)->CurrentDay, 1);
}

TEST_F(HockeyLeagueSeasonTest, AFailedSideStepSkipsTheRestOfItAndTheDayStillEnds) {
    FailingNews events;
    PlayerProfile profile(season->ListTeams.front()->Id);
    // Holds plain pointers to the two locals above, which must outlive the call that finishes the
    // day. Fields not named here keep their defaults.
    const HockeyDayEngines day{.profile = &profile, .userTeamId = profile.TeamId, .events = &events};
    season->FinishCurrentGameDay(day);
    EXPECT_EQ(season->CurrentDay, 1);
    EXPECT_FALSE(events.injuriesRan);
    // The awards see day 1, so they run after the counter has moved on from day 0, and they run
    // although the news failed before them.
    EXPECT_EQ(events.awardsDay, 1);
    for (const auto& score : season->GetGameDay(0)->GetListGameScores())
        EXPECT_EQ(score->Summary, HockeyGameScore::SUMMARY_COMPLETED);
}

} // namespace
} // namespace xb
