// The season saved after each day writes only the game days that changed, on
// the saving thread, and no change of a day is left unsaved however it was made.

#include "baseball/CalendarFixtures.h"
#include "sports/baseball/BaseballDayGames.h"
#include "sports/baseball/BaseballVornEngine.h"
#include "store/RecordCodec.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

namespace xb::test {
namespace {

// Records the game days asked to be written; can refuse the next few.
class DayCountingSaver : public DataSaver {
public:
    using DataSaver::DataSaver;

    // Hands out a copy made under the lock, so a test can compare it while another thread adds to
    // the list.
    std::vector<std::string> DayWrites() {
        std::lock_guard lock(mutex);
        return dayWrites;
    }
    std::set<std::thread::id> Writers() {
        std::lock_guard lock(mutex);
        return writers;
    }
    // Forgets recorded days and threads but leaves refusedDayWrites as it stands, so a refusal
    // still pending survives the call.
    void Clear() {
        std::lock_guard lock(mutex);
        dayWrites.clear();
        writers.clear();
    }
    int refusedDayWrites = 0;

protected:
    // The thread is noted for records of every kind, before the key is looked at, so Writers()
    // covers a whole save and not only its game days.
    void WriteRecord(const std::string& key, std::optional<std::string> recordFile, bool useGameId) override {
        const std::string prefix = DataContainer::PREFS_GAMEDAY;
        {
            std::lock_guard lock(mutex);
            writers.insert(std::this_thread::get_id());
        }
        if (key.starts_with(prefix)) {
            std::lock_guard lock(mutex);
            // A refused write throws before the day is listed and before the base class sees it,
            // so it is neither counted nor stored.
            if (refusedDayWrites > 0) {
                --refusedDayWrites;
                throw std::runtime_error("the disk is full");
            }
            // Without the prefix the key is the bare day id, which tests compare with
            // ListGamedaysIds.
            dayWrites.push_back(key.substr(prefix.size()));
        }
        DataSaver::WriteRecord(key, std::move(recordFile), useGameId);
    }

private:
    std::mutex mutex;
    std::vector<std::string> dayWrites;
    std::set<std::thread::id> writers;
};

class GameDaySaveTest : public CalendarTest {
protected:
    // The hub and the store get the counting saver before the league is made, so the drawn
    // calendar is written through it too.
    GameDaySaveTest() {
        counting->Init();
        counting->SetCurrentGameId(SEASON_SLOT);
        auto& hub = DataContainer::Instance();
        hub.DataSaver = counting;
        store->DataSaver = counting;
        season = MakeGeneratedLeague(6, 12);
        hub.SavePlayer(std::make_shared<PlayerProfile>(UserTeam().Id));
        // Drops the writes made while the league was built; what DayWrites() holds when a test
        // starts comes from the SaveDay() below alone.
        counting->Clear();
        SaveDay();
    }
    // Runs before the members are destroyed, so a write still under way finds the saver, its mutex
    // and the pool alive.
    ~GameDaySaveTest() override { counting->WaitForPendingSaves(); }

    void SaveDay() { BaseballVornEngine::SaveSeasonAndPlayer(season, true); }

    // Reads the day through the container and not through the season, so a test sees what was
    // stored instead of the object the season holds.
    static std::shared_ptr<BaseballGameDay> StoredDay(const std::string& id) {
        return DataContainer::Instance().GetGameDay<BaseballGameDay>(id);
    }

    std::shared_ptr<DayCountingSaver> counting = std::make_shared<DayCountingSaver>(temp.Path(), pool);
};

TEST_F(GameDaySaveTest, EachDaysSaveWritesTheDayPlayedAloneAndReloadsAsSaved) {
    // The calendar was stored as it was drawn, so the first save wrote no day.
    EXPECT_TRUE(counting->DayWrites().empty());
    // Day id to the day's bytes, taken after it was played and before it was saved; later days and
    // the reload must leave them unchanged.
    std::map<std::string, std::string> played;
    for (int day = 0; day < 5; ++day) {
        SCOPED_TRACE(day);
        const std::string id = season->ListGamedaysIds[static_cast<std::size_t>(day)];
        FinishDay();
        played[id] = RecordCodec::Encode(season->GetGameDayById(id));
        // Writes made while the day was being finished don't count, only those of the save that
        // follows.
        counting->Clear();
        SaveDay();
        // Comparing the whole list also catches a day written twice or an earlier day written
        // again.
        EXPECT_EQ(counting->DayWrites(), std::vector<std::string>{id});
        // The day's records join the slot's commit from here; no thread is started per save.
        EXPECT_EQ(counting->Writers(), std::set<std::thread::id>{std::this_thread::get_id()});
    }

    // The reload reads stored records, so pending writes have to be finished first.
    counting->WaitForPendingSaves();
    const std::string saved = RecordCodec::Encode(season);
    store->RestartGame();
    const auto reloaded = store->GetSeason();
    ASSERT_TRUE(reloaded);
    EXPECT_EQ(RecordCodec::Encode(reloaded), saved);
    for (const auto& [id, bytes] : played) {
        const auto day = reloaded->GetGameDayById(id);
        ASSERT_TRUE(day);
        EXPECT_EQ(day->listGameScores.front()->summary, BaseballDayGames::COMPLETED);
        EXPECT_EQ(RecordCodec::Encode(day), bytes);
    }
}

// The cases run one after another on the same season, so a day left marked by one case would show
// up as an extra write in the next.
TEST_F(GameDaySaveTest, NoChangeOfADayIsLeftUnsaved) {
    struct Case {
        std::string name;
        // Changes a day's first game so that its home team has `score` runs;
        // returns the day's id.
        std::function<std::string(int score)> change;
    };
    const std::vector<Case> cases = {
        {"the user's live result copied into today",
         [&](int score) {
             const auto& scheduled = *season->CurrentGameDay()->listGameScores.front();
             BaseballGameScore live;
             // The live result is a separate object that carries the scheduled game's two team
             // ids, so the change reaches the day only through the update call.
             live.homeTeamId = scheduled.homeTeamId;
             live.visitorTeamId = scheduled.visitorTeamId;
             live.homeTeamScore = score;
             live.summary = BaseballDayGames::COMPLETED;
             season->UpdateGameScoreForTeamAndDay(live);
             return season->ListGamedaysIds[0];
         }},
        {"a day looked up and changed",
         [&](int score) {
             // Nothing marks the day here: looking it up through the season must be enough for the
             // next save to write it.
             season->GetGameDay(5)->listGameScores.front()->homeTeamScore = score;
             return season->ListGamedaysIds[5];
         }},
        {"a day held across a save, then marked",
         [&](int score) {
             const auto day = season->GetGameDay(7);
             // This save comes between the lookup and the change, so the lookup no longer covers
             // the change and the mark has to.
             SaveDay();
             day->listGameScores.front()->homeTeamScore = score;
             season->MarkGameDayChanged(day);
             return day->id;
         }},
        {"a stored copy outside the cache, changed and marked",
         [&](int score) {
             const auto copy = StoredDay(season->ListGamedaysIds[3]);
             copy->listGameScores.front()->homeTeamScore = score;
             // The season didn't hand out this object, so the save must write the marked copy and
             // not a day of its own with the old score.
             season->MarkGameDayChanged(copy);
             return copy->id;
         }},
        {"a new day whose first write failed",
         [&](int score) {
             auto day = std::make_shared<BaseballGameDay>();
             auto game = std::make_shared<BaseballGameScore>();
             game->homeTeamScore = score;
             day->AddGameScore(game);
             // The one refusal is used up by AddGameDay, so the day's next write, in the common
             // SaveDay() below, goes through.
             counting->refusedDayWrites = 1;
             EXPECT_THROW(season->AddGameDay(day), std::runtime_error);
             return day->id;
         }},
    };
    int score = 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Scores run from 21 in the first case to 25 in the last, so a value left by an earlier
        // case can't pass for the current one.
        ++score;
        const std::string id = c.change(score);
        // Also drops writes made by the change itself, such as the save in the middle of the third
        // case.
        counting->Clear();
        SaveDay();
        EXPECT_EQ(counting->DayWrites(), std::vector<std::string>{id});

        const auto stored = StoredDay(id);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->listGameScores.front()->homeTeamScore, score);
    }
}

} // namespace
} // namespace xb::test
