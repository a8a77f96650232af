// A day end is one change of the slot: what the inbox, the feed, the chronicle,
// the farm team and the souvenirs store on their own during the day is dropped with the day
// when a later step or the day's save fails, on disk and in memory, and the
// same day plays again afterwards.
#include "ControllerFixture.h"
#include "model/GameSaveMetadata.h"
#include "model/MinorTeam.h"
#include "sports/baseball/BaseballMinorTeam.h"
#include "stadium/ISouvenirCollector.h"
#include "stadium/SouvenirEngine.h"
#include "state/GameDayContext.h"
#include "state/IMinorTeamKeeper.h"
#include "text/IChronicleRecorder.h"
#include "text/IPersonaEngine.h"
#include "text/IPostmanEngine.h"

#include <functional>
#include <utility>

namespace xb::test {
namespace {

// Plays the day's games and, as the real pipeline does, has every engine that
// saves by itself write something on the way.
class WritingSeasonDay : public PlayingSeasonDay {
public:
    using PlayingSeasonDay::PlayingSeasonDay;
    void FinishCurrentGameDay(const GameDayContext& day) override {
        PlayingSeasonDay::FinishCurrentGameDay(day);
        day.mail->SendGenericMessage("Front office", "Travel plans", "The bus leaves at nine.", std::nullopt,
                                     false);
        day.feed->AddGenericMessage("Loud Lou", "What a night at the park!", true, 1, std::nullopt);
        day.chronicle->AddChronicle(ChronicleType::BigWin, day.userTeamId, "other", 9, 1);
        day.minorTeams->GetMinorTeam()->Name = "Renamed in the day";
        day.minorTeams->SaveMinorTeam();
        day.souvenirCollector->AddSouvenir(ISouvenirCollector::SouvenirType::CUP, day.userTeamId, "");
    }
};

// The real store, but the commit of a slot change can be made to fail once.
class FailingCommitSaver : public DataSaver {
public:
    using DataSaver::DataSaver;
    void CommitSlotChanges() override {
        if (std::exchange(failNextCommit, false)) {
            AbandonSlotChanges();
            throw std::runtime_error("The disk is full");
        }
        DataSaver::CommitSlotChanges();
    }
    bool failNextCommit = false;
};

class DayChangesTest : public ControllerTest {
protected:
    DayChangesTest() {
        ControllerEngines::Attach(
            {.seasonDay = writingDay, .stadium = stadiums, .careers = careers, .franchise = franchise});
        hub.GetMinorTeam<BaseballMinorTeam>()->Name = "Tacoma Pups";
        hub.SaveMinorTeam();
        saver->WaitForPendingSaves();
    }

    // The slot's saver, the hub's and the engines', one whose next commit can be made to fail.
    std::shared_ptr<FailingCommitSaver> UseFailingSaver() {
        auto failing = std::make_shared<FailingCommitSaver>(temp.Path(), pool);
        failing->Init();
        failing->SetCurrentGameId(slotId);
        hub.DataSaver = failing;
        store->DataSaver = failing;
        // The engines of the slot store through the one save adapter.
        hub.TextEngineFactory = std::make_shared<FakeTextEngines>(log, failing, hub.ProceduralTextEngine);
        hub.RestartGame();
        store->LoadGameSave(season);
        return failing;
    }

    void UseWorkingSaver() {
        store->DataSaver = saver;
        hub.DataSaver = saver;
        hub.TextEngineFactory = textEngines;
        hub.RestartGame();
    }

    // What the slot's self-saving engines hold in memory.
    std::string EngineState() {
        std::string state;
        for (const auto& letter : hub.GetPostmanEngine()->GetListAllMessages())
            state += "letter:" + letter->subject + ";";
        for (const auto& post : hub.GetPersonaEngine()->GetListMessages())
            state += "post:" + post.Content + ";";
        state += "chronicles:" + std::to_string(ChroniclerEngine::GetInstance().GetChronicles().size()) + ";";
        state += "farm:" + hub.FindMinorTeam()->Name + ";";
        state += "souvenirs:" + std::to_string(SouvenirEngine::GetInstance().GetListSouvenirs().size());
        return state;
    }

    // Each stored file's size and a hash of its bytes, short enough to print.
    std::map<std::string, std::string> StoredDigest() const {
        std::map<std::string, std::string> digest;
        for (const auto& [path, bytes] : StoredFiles())
            digest[path] = std::to_string(bytes.size()) + ":" + std::to_string(std::hash<std::string>{}(bytes));
        return digest;
    }

    // The same for the slot's own folder.
    std::map<std::string, std::string> SlotDigest() const {
        auto digest = StoredDigest();
        std::erase_if(digest, [](const auto& entry) { return !entry.first.starts_with("XB21/Save_"); });
        return digest;
    }

    std::shared_ptr<WritingSeasonDay> writingDay = std::make_shared<WritingSeasonDay>(log);
};

TEST_F(DayChangesTest, AFailedStepDropsWhatTheEnginesStoredOnTheirOwn) {
    const auto filesBefore = StoredDigest();
    const std::string enginesBefore = EngineState();
    const auto profileBefore = hub.GetPlayer();
    log.failOn = "world.SimulateWorld";

    EXPECT_THROW(FinishDay(), std::runtime_error);

    EXPECT_EQ(StoredDigest(), filesBefore);
    EXPECT_EQ(EngineState(), enginesBefore);
    // The holders of the profile and the season keep their objects.
    EXPECT_EQ(hub.GetPlayer(), profileBefore);
    EXPECT_EQ(store->GetSeason(), season);

    log.failOn.clear();
    FinishDay();
    EXPECT_EQ(season->CurrentDay, 1);
    EXPECT_NE(EngineState(), enginesBefore);
    hub.RestartGame();
    store->LoadGameSave(season);
    EXPECT_NE(EngineState(), enginesBefore) << "the day's texts were stored with the day";
}

TEST_F(DayChangesTest, AFailedSaveLeavesTheSlotAndTheDayAsBeforeAndTheDayPlaysAgain) {
    const auto failing = UseFailingSaver();
    const std::string seasonBefore = SeasonRecord();
    const std::string enginesBefore = EngineState();
    const auto slotBefore = SlotDigest();
    failing->failNextCommit = true;

    EXPECT_THROW(FinishDay(), std::runtime_error);

    EXPECT_EQ(SeasonRecord(), seasonBefore);
    EXPECT_EQ(EngineState(), enginesBefore);
    failing->WaitForPendingSaves();
    EXPECT_EQ(SlotDigest(), slotBefore);
    const auto saves = hub.GetListGameSaves();
    ASSERT_TRUE(saves && saves->size() == 1);
    EXPECT_EQ(saves->front().SeasonDay, 0) << "the list of saves names the day the slot holds";

    FinishDay();
    EXPECT_EQ(season->CurrentDay, 1);
    failing->WaitForPendingSaves();
    store->RestartGame();
    EXPECT_EQ(store->GetSeason()->CurrentDay, 1);
    UseWorkingSaver();
}

// A screen's edit made after the last commit, saved or only marked, is part of
// what a failed day puts back, and so is the slot's state after a day that
// failed at its save, which the next failed day must not take for the season.
TEST_F(DayChangesTest, AFailedDayPutsBackTheScreensEditsSinceTheLastCommit) {
    const auto failing = UseFailingSaver();
    store->SaveSeason(season, false);

    struct Edit {
        const char* name;
        std::function<void()> edit;
    };
    const std::string rivalId = season->ListTeams.back()->Id;
    const Edit edits[] = {
        {"nothing since the commit", [] {}},
        {"a saved lineup edit",
         [&] {
             std::swap(UserTeam().listBatters.front(), UserTeam().listBatters.back());
             store->SaveSeason(season, false);
         }},
        {"a marked rival pick, not saved",
         [&] {
             season->Touch();
             UserTeam().createNewRival(rivalId);
         }},
        {"a marked rename, not saved",
         [&] {
             season->Touch();
             UserTeam().Name = "Tacoma Comets II";
         }},
    };
    for (const auto& [name, edit] : edits) {
        edit();
        const std::string seasonBefore = SeasonRecord();
        for (int attempt = 1; attempt <= 2; ++attempt) {
            failing->failNextCommit = true;
            EXPECT_THROW(FinishDay(), std::runtime_error) << name;
            EXPECT_TRUE(SeasonRecord() == seasonBefore) << name << ", failed day " << attempt;
        }
    }
    FinishDay();
    EXPECT_EQ(season->CurrentDay, 1);
    EXPECT_EQ(UserTeam().RivalTeamId, rivalId);
    EXPECT_EQ(UserTeam().Name, "Tacoma Comets II");
    failing->WaitForPendingSaves();
    UseWorkingSaver();
}

} // namespace
} // namespace xb::test
