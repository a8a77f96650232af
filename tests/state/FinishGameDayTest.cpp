/*
 * Plays whole game days through the controller and checks what they leave in the season, the save
 * folder and the log of the engines' calls. A test first sets the season, the profile and the
 * engines, then runs FinishDay, and last counts logged calls or compares records and files with
 * those taken before. Naming a step in log.failOn makes that step throw, which is how the tests
 * tell failures that undo the day from those that are only logged. The parameterized classes build
 * on FinishGameDayTest and run the same day with other failing steps, calendar days and letter
 * conditions.
 */
#include "ControllerFixture.h"
#include "model/GameSaveMetadata.h"
#include "model/MinorTeam.h"
#include "sports/baseball/BaseballGenerator.h"
#include "state/GameDayContext.h"
#include "state/IMinorTeamKeeper.h"
#include "store/FolderJournal.h"
#include "support/ListedSave.h"

#include <fstream>
#include <thread>

namespace xb::test {
namespace {

class FinishGameDayTest : public ControllerTest {
protected:
    // Each game played adds one win and one loss across the league, so a day of two games brings
    // both totals to 2.
    int TotalWins() const {
        int wins = 0;
        for (const auto& stats : season->ListTeamsStats)
            wins += stats->Wins;
        return wins;
    }
    int TotalLosses() const {
        int losses = 0;
        for (const auto& stats : season->ListTeamsStats)
            losses += stats->Loses;
        return losses;
    }
    // A game the user left after a few plate appearances, stored as the hub's game screen does.
    std::shared_ptr<BaseballGame> LeaveGameUnfinished() {
        auto game = std::make_shared<BaseballGame>(season->ListTeams[0], season->ListTeams[1]);
        // Five plays begin a game but cannot end it, so what is stored is a game in progress.
        for (int i = 0; i < 5; ++i)
            game->PlayNextPitch();
        // The save may still be running when this returns; a test below relies on that.
        store->SaveCurrentGame(game);
        return game;
    }
    bool HasStoredCurrentGame() const {
        // Saves and deletions settle in the background, so before this wait the presence of the
        // file would prove nothing.
        saver->WaitForPendingSaves();
        return std::filesystem::exists(SlotFolder() /
                                       (BaseballDataContainer::PREFS_CURRENT_GAME + ".binary"));
    }
};

TEST_F(FinishGameDayTest, PlaysTheDayAndReloadsItFromTheSaveFolder) {
    // The id is taken now because CurrentGameDay moves on once the day is finished.
    const std::string gameDayId = season->CurrentGameDay()->id;
    const std::string listFile = "XB21/Save/" + std::string(DataContainer::PREFS_GAME_SAVES) + ".binary";
    const std::string listBefore = StoredFiles().at(listFile);

    FinishDay();

    EXPECT_EQ(season->CurrentDay, 1);
    EXPECT_EQ(TotalWins(), 2);
    EXPECT_EQ(TotalLosses(), 2);
    hub.RestartGame();
    const auto reloaded = store->GetSeason();
    ASSERT_TRUE(reloaded);
    // A different object shows that the season was read back from its record and not handed out
    // from memory.
    ASSERT_NE(reloaded, season);
    EXPECT_EQ(reloaded->CurrentDay, 1);
    // Comparing the encoded records covers the whole season, not just the fields checked one by
    // one.
    EXPECT_EQ(RecordCodec::Encode(reloaded), SeasonRecord());
    const auto day = reloaded->GetGameDayById(gameDayId);
    ASSERT_TRUE(day);
    ASSERT_EQ(day->listGameScores.size(), 2u);
    for (const auto& gameScore : day->listGameScores)
        EXPECT_TRUE(gameScore->HasBeenPlayed());
    const auto saves = hub.GetListGameSaves();
    ASSERT_TRUE(saves);
    ASSERT_EQ(saves->size(), 1u);
    // The day in the list comes from the slot's own summary, since the stored list file below
    // still has its old bytes.
    EXPECT_EQ(saves->front().SeasonDay, 1);
    EXPECT_EQ(saves->front().TeamName, UserTeam().teamCompleteName());
    EXPECT_EQ(StoredFiles().at(listFile), listBefore) << "the day's summary is committed in the slot alone";
}

TEST_F(FinishGameDayTest, TheDayIsSavedWhileTheMainThreadRunsNothing) {
    const auto journal = FolderJournal::PathOf(SlotFolder());
    // A journal that does not exist counts as 0 bytes, so its creation by the day's commit is
    // noticed as well as its growth.
    const auto storedBytes = [&] {
        std::error_code missing;
        const auto size = std::filesystem::file_size(journal, missing);
        return missing ? std::uintmax_t{0} : size;
    };
    const auto before = storedBytes();

    // The day is started directly and nothing is awaited until the journal has changed. A commit
    // that needed this thread would therefore never come, and the loop would run into its time
    // limit.
    const auto task = VornEngine::FinishGameDay(season, analytics, true);

    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (storedBytes() == before) {
        ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << "the day's commit waited for the main thread";
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Await(task);
    // An exception thrown by the day comes out here, so a failed day is reported with its cause.
    task.get();
    EXPECT_EQ(season->CurrentDay, 1);
}

TEST_F(FinishGameDayTest, PlaysTheFirstDayOfAGeneratedLeagueAndReloadsIt) {
    const auto sources = BaseballGenerator::PackagedSources();
    const City& city = sources.teamData->listCities.front();
    auto userTeam =
        std::make_shared<BaseballTeam>(city.name, sources.teamData->getListTeamNames().front(), city.color);
    userTeam->Conference = city.conference;
    season = BaseballGenerator::CreateNewSeason(userTeam, {}, std::make_shared<BaseballSeasonConfig>(),
                                                nullptr, sources);
    store->SaveSeason(season, true);
    // The generated team has an id of its own, so the profile must be pointed at it for the day to
    // find the user's team in the new league.
    Profile().TeamId = userTeam->Id;
    const auto firstDay = season->CurrentGameDay();
    ASSERT_TRUE(firstDay);
    ASSERT_FALSE(firstDay->listGameScores.empty());

    FinishDay();

    // The number of games depends on the generated schedule, so the expected totals are taken from
    // the day itself.
    const int games = static_cast<int>(firstDay->listGameScores.size());
    EXPECT_EQ(TotalWins(), games);
    EXPECT_EQ(TotalLosses(), games);
    hub.RestartGame();
    const auto reloaded = store->GetSeason();
    ASSERT_TRUE(reloaded);
    EXPECT_EQ(reloaded->CurrentDay, 1);
    EXPECT_EQ(RecordCodec::Encode(reloaded), SeasonRecord());
    for (const auto& gameScore : reloaded->GetGameDayById(firstDay->id)->listGameScores)
        EXPECT_TRUE(gameScore->HasBeenPlayed());
}

// Every step that may fail after the stadiums were settled, and the commit itself.
class FailingDayTest : public FinishGameDayTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(FailingDayTest, LeavesTheSeasonAsBeforeTheDaySavesNothingAndCanBePlayedAgain) {
    // With a game in progress stored, the test can see that a failed day does not delete it.
    LeaveGameUnfinished();
    const std::string seasonBefore = SeasonRecord();
    // The game day is compared through its own record as well, so scores left behind by the failed
    // day would show.
    const std::string todayBefore = RecordCodec::Encode(season->CurrentGameDay());
    const auto filesBefore = StoredFiles();
    log.failOn = GetParam();

    EXPECT_THROW(FinishDay(), std::runtime_error);

    EXPECT_EQ(SeasonRecord(), seasonBefore);
    EXPECT_EQ(RecordCodec::Encode(season->CurrentGameDay()), todayBefore);
    EXPECT_EQ(StoredFiles(), filesBefore);
    // The stadiums had already taken the day's games when the step failed, so their engine has to
    // be restarted, and only once.
    EXPECT_EQ(log.Count("stadium.Restart"), 1);
    EXPECT_TRUE(HasStoredCurrentGame());

    log.failOn.clear();
    FinishDay();
    EXPECT_EQ(season->CurrentDay, 1);
    // The second try gives 2 wins and not 4, so nothing of the failed one was counted.
    EXPECT_EQ(TotalWins(), 2);
    EXPECT_FALSE(HasStoredCurrentGame());
}

INSTANTIATE_TEST_SUITE_P(Steps, FailingDayTest,
                         ::testing::Values("season.FinishCurrentGameDay", "world.SimulateWorld",
                                           "careers.AutoAdvanceSeasonIfNeeded", "stadium.Save"));

TEST_F(FinishGameDayTest, AFailedDayKeepsTheEarlierDaysNotYetSaved) {
    const std::string firstDayId = season->CurrentGameDay()->id;
    // This day exists in memory only. Undoing the next one by reading the stored season would lose
    // it and end at day 0, whereas the test expects day 1 with its games played.
    FinishDay(false);
    log.failOn = "world.SimulateWorld";

    EXPECT_THROW(FinishDay(false), std::runtime_error);

    EXPECT_EQ(season->CurrentDay, 1);
    for (const auto& gameScore : season->GetGameDayById(firstDayId)->listGameScores)
        EXPECT_TRUE(gameScore->HasBeenPlayed());
}

TEST_F(FinishGameDayTest, WithoutSavingWritesNothing) {
    const auto filesBefore = StoredFiles();

    FinishDay(false);

    EXPECT_EQ(season->CurrentDay, 1);
    EXPECT_EQ(StoredFiles(), filesBefore);
}

TEST_F(FinishGameDayTest, DeletesTheStoredGameEvenWhileItsSaveIsStillRunning) {
    // Nothing waits for this save, so the day's deletion has to hold even if the write finishes
    // late.
    LeaveGameUnfinished();

    FinishDay();

    EXPECT_FALSE(HasStoredCurrentGame());
    store->RestartGame();
    EXPECT_FALSE(store->GetCurrentGame());
}

TEST_F(FinishGameDayTest, SettlesEveryHomeGameWithTheHomeTeamsStreak) {
    // The analytics must be started before the day, because the reports are read from their log
    // file at the end.
    analytics->Init();
    auto& rivalHome = *season->ListTeams[2];
    rivalHome.RivalTeamId = season->ListTeams[3]->Id;
    // The stadiums are settled with the streak as it stood before the day's result: L3 arrives as
    // -3, where counting the new game would give -4 or a winning streak.
    season->GetTeamStatsById(UserTeam().Id)->Streak = "L3";
    season->GetTeamStatsById(rivalHome.Id)->Streak = "W4";
    const auto& games = season->CurrentGameDay()->listGameScores;

    FinishDay();

    ASSERT_EQ(stadiums->settled.size(), 2u);
    const auto& userGame = stadiums->settled[0];
    EXPECT_EQ(userGame.gameScoreId, games[0]->id);
    EXPECT_EQ(userGame.streak, -3);
    // Building is left off for the user's own stadium and is on for the other team's.
    EXPECT_FALSE(userGame.shouldBuild);
    EXPECT_FALSE(userGame.isRivalryOrPlayoffs);
    const auto& rivalGame = stadiums->settled[1];
    EXPECT_EQ(rivalGame.streak, 4);
    EXPECT_TRUE(rivalGame.shouldBuild);
    EXPECT_TRUE(rivalGame.isRivalryOrPlayoffs);
    EXPECT_EQ(log.Count("stadium.Save"), 1);

    // Only the user's own ballpark earnings are reported.
    std::ifstream analyticsLog(temp.Path() / "analytics" / AnalyticsSender::LOG_FILE);
    // Two games were settled, so one report shows that the other home team's earnings were left
    // out.
    int moneyReports = 0;
    for (std::string line; std::getline(analyticsLog, line);)
        if (line.find("\"Money\"") != std::string::npos) ++moneyReports;
    EXPECT_EQ(moneyReports, 1);
}

TEST_F(FinishGameDayTest, SettlesNoGameWithoutAStadiumOrInPreseason) {
    // The second game's home team loses its stadium, which leaves one of the two games to settle.
    stadiums->byTeam.erase(season->ListTeams[2]->Id);
    FinishDay();
    EXPECT_EQ(stadiums->settled.size(), 1u);

    season->IsPreseason = true;
    season->CurrentDay = 0;
    // Both recorders are emptied so that the checks below see the preseason day alone.
    stadiums->settled.clear();
    log.Clear();
    FinishDay();
    EXPECT_TRUE(stadiums->settled.empty());
    EXPECT_EQ(log.Count("stadium.JerseySales"), 0);
    // Preseason leaves out the games and the jersey sales, but the stadiums are still saved.
    EXPECT_EQ(log.Count("stadium.Save"), 1);
}

TEST_F(FinishGameDayTest, StadiumStreakTable) {
    // W counts up and L counts down. Text without a readable number gives 0, and so does a number
    // too large for an int, instead of an exception.
    const std::vector<std::pair<std::string, int>> cases = {{"W4", 4}, {"L3", -3}, {"W12", 12},
                                                            {"-", 0},  {"", 0},    {"/", 0},
                                                            {"W", 0},  {"Lx", 0},  {"W99999999999", 0}};
    for (const auto& [streak, expected] : cases)
        EXPECT_EQ(VornEngine::GetStadiumStreak(streak), expected) << streak;
}

// One calendar day with the calls it must log exactly once and those it must not log. BOISE and
// USER in a call stand for team ids.
struct CalendarCase {
    int day;
    int seasonsCount;
    bool isCollege;
    std::string legendsCity;
    std::vector<std::string> expected;
    std::vector<std::string> absent;
};

class CalendarDayTest : public FinishGameDayTest, public ::testing::WithParamInterface<CalendarCase> {};

TEST_P(CalendarDayTest, RunsTheStadiumEventsOfTheDay) {
    const auto& c = GetParam();
    season->CurrentDay = c.day;
    season->LegendsContestCity = c.legendsCity;
    if (c.isCollege) season->SeasonConfig->SpecialSelectedGameMode = SeasonConfig::SpecialGameMode::College;
    Profile().SeasonsCount = c.seasonsCount;
    // The ids belong to the season of the running test, so the cases cannot name them and use
    // placeholders instead.
    const std::string boise = season->ListTeams[1]->Id;
    const std::string user = UserTeam().Id;

    FinishDay();

    auto resolve = [&](std::string call) {
        // The search respects case, so "stadium.LegendsPrize BOISE 100" gets the id while the city
        // in "letter.LegendsContest Boise" stays.
        if (const auto at = call.find("BOISE"); at != std::string::npos) call.replace(at, 5, boise);
        if (const auto at = call.find("USER"); at != std::string::npos) call.replace(at, 4, user);
        return call;
    };
    for (const auto& call : c.expected)
        EXPECT_EQ(log.Count(resolve(call)), 1) << call;
    for (const auto& call : c.absent)
        EXPECT_EQ(log.Count(resolve(call)), 0) << call;
}

// The day is the one being played, before the count moves on. Day 72 gives awards and day 71 does
// not. On day 22 the contest letter goes out even for a city without a team, but the prize needs
// one, and college mode has neither letter nor chef challenge. Day 3 brings the welcome in the
// first season only, and not in college mode.
INSTANTIATE_TEST_SUITE_P(
    Days, CalendarDayTest,
    ::testing::Values(
        CalendarCase{72,
                     1,
                     false,
                     "Boise",
                     {"stadium.GiveAwards", "stadium.ChefChallenge", "stadium.JerseySales"},
                     {}},
        CalendarCase{71, 1, false, "Boise", {}, {"stadium.GiveAwards"}},
        CalendarCase{
            22, 1, false, "Boise", {"stadium.LegendsPrize BOISE 100", "letter.LegendsContest Boise"}, {}},
        CalendarCase{
            22, 1, false, "Atlantis", {"letter.LegendsContest Atlantis"}, {"stadium.LegendsPrize BOISE 100"}},
        CalendarCase{22, 1, true, "Boise", {}, {"letter.LegendsContest Boise", "stadium.ChefChallenge"}},
        CalendarCase{3, 1, false, "Boise", {"letter.StadiumWelcome USER"}, {}},
        CalendarCase{3, 2, false, "Boise", {}, {"letter.StadiumWelcome USER"}},
        CalendarCase{3, 1, true, "Boise", {}, {"letter.StadiumWelcome USER"}}));

TEST_F(FinishGameDayTest, GivesNoStadiumAwardsWithoutStadiums) {
    stadiums->stadiums.reset();
    season->CurrentDay = 72;
    FinishDay();
    EXPECT_EQ(log.Count("stadium.GiveAwards"), 0);
    EXPECT_EQ(log.Count("stadium.Save"), 0);
    EXPECT_EQ(season->CurrentDay, 73);
}

TEST_F(FinishGameDayTest, AFailedStadiumStepEndsOnlyThatStep) {
    LogCapture capture;
    season->CurrentDay = 72;
    log.failOn = "stadium.GiveAwards";

    FinishDay();

    // Unlike the steps of FailingDayTest, this failure is logged and not thrown: the stadiums go
    // unsaved, but the day counts.
    EXPECT_EQ(season->CurrentDay, 73);
    EXPECT_EQ(log.Count("stadium.Save"), 0);
    EXPECT_TRUE(capture.Contains("Failing on purpose at stadium.GiveAwards"));
}

struct RateCase {
    int dayBefore;
    int seasonsCount;
    int slots;
    bool sent;
};

class RateTheAppTest : public FinishGameDayTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(RateTheAppTest, ComesOnDayTenOfTheFirstSeasonWithOneSlot) {
    const auto& c = GetParam();
    // The fixture's own slot is the first, so the loop adds one save for a case with two slots and
    // none for one.
    for (int i = 1; i < c.slots; ++i)
        AddListedSave(hub);
    // Adding saves must not leave another slot selected, so the fixture's is chosen again.
    hub.SetGameSaveId(slotId);
    season->CurrentDay = c.dayBefore;
    Profile().SeasonsCount = c.seasonsCount;

    FinishDay();

    EXPECT_EQ(log.Count("letter.RateTheApp"), c.sent ? 1 : 0);
}

// Each case after the first breaks one condition: a second slot, a second season, or a day that
// ends as the eleventh.
INSTANTIATE_TEST_SUITE_P(Cases, RateTheAppTest,
                         ::testing::Values(RateCase{9, 1, 1, true}, RateCase{9, 1, 2, false},
                                           RateCase{9, 2, 1, false}, RateCase{10, 1, 1, false}));

// The league's day as the controller gathers it: what it hands on, and the
// user's farm team, made on first use.
class GatherSeasonDay : public PlayingSeasonDay {
public:
    using PlayingSeasonDay::PlayingSeasonDay;
    void FinishCurrentGameDay(const GameDayContext& day) override {
        profile = day.profile;
        userTeam = day.userTeam;
        mail = day.mail;
        feed = day.feed;
        stadiums = day.stadiums;
        careers = day.careers;
        farm = day.minorTeams ? day.minorTeams->GetMinorTeam() : nullptr;
        if (farm) {
            // A recognisable value that the test later looks for in the stored record.
            farm->Wins = 3;
            day.minorTeams->SaveMinorTeam();
        }
        // The usual day still runs after the gathering, so the season moves on as in the other
        // tests.
        PlayingSeasonDay::FinishCurrentGameDay(day);
    }
    // These pointers are borrowed from the hub and the engines, and are meant for comparing while
    // those are alive.
    PlayerProfile* profile = nullptr;
    SportsTeam* userTeam = nullptr;
    IPostmanEngine* mail = nullptr;
    IPersonaEngine* feed = nullptr;
    IStadiumEngine* stadiums = nullptr;
    ICareerEngines* careers = nullptr;
    MinorTeam* farm = nullptr;
};

TEST_F(FinishGameDayTest, TheDayIsGatheredFromTheHubAndTheAttachedEngines) {
    const auto gathering = std::make_shared<GatherSeasonDay>(log);
    // An engine left out here counts as missing, so the stadiums and careers are attached again
    // along with the new season day.
    ControllerEngines::Attach({.seasonDay = gathering, .stadium = stadiums, .careers = careers});

    FinishDay();

    EXPECT_EQ(gathering->profile, &Profile());
    EXPECT_EQ(gathering->userTeam, &UserTeam());
    EXPECT_EQ(gathering->mail, hub.GetPostmanEngine().get());
    EXPECT_EQ(gathering->feed, hub.GetPersonaEngine().get());
    EXPECT_EQ(gathering->stadiums, stadiums.get());
    EXPECT_EQ(gathering->careers, careers.get());
    ASSERT_TRUE(gathering->farm);
    EXPECT_EQ(gathering->farm, hub.FindMinorTeam().get());
    EXPECT_EQ(saver->Load<MinorTeam>(DataContainer::PREFS_MINOR_TEAM)->Wins, 3);
}

TEST_F(FinishGameDayTest, SkipsAndLogsTheStepsOfMissingEngines) {
    LogCapture capture;
    ControllerEngines::Attach({.seasonDay = seasonDay});

    FinishDay();

    EXPECT_EQ(season->CurrentDay, 1);
    EXPECT_TRUE(capture.Contains("The stadiums' day skipped: no stadium engine is attached"));
    EXPECT_TRUE(capture.Contains("The high-school day skipped: no career engine is attached"));
}

TEST_F(FinishGameDayTest, WithoutTheSeasonsDayTheStoredGameStays) {
    LogCapture capture;
    LeaveGameUnfinished();
    ControllerEngines::Attach({.stadium = stadiums, .careers = careers, .franchise = franchise});

    FinishDay();

    // Without the engine that advances the season the day does not count, so the game in progress
    // must not be deleted either.
    EXPECT_EQ(season->CurrentDay, 0);
    EXPECT_TRUE(HasStoredCurrentGame());
    EXPECT_TRUE(capture.Contains("no season day engine is attached"));
}

} // namespace
} // namespace xb::test
