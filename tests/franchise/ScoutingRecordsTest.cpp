/*
 * Checks what happens to the scouting records when they are saved, reloaded, imported or cleared.
 * The tests fill the records through the engine, then compare their encoded form or their contents
 * after a restart, a change of slot, an import or a change of club. Where a test must know what is
 * really stored, it opens a second engine on the same host, which has none of the first one's
 * lists in memory.
 */
#include "support/ScoutingRecords.h"

#include "ScoutingFixture.h"
#include "state/DataContainer.h"

namespace xb::test {
namespace {

using Accuracy = ScoutingReport::ScoutingReportAccuracy;

class ScoutingRecordsTest : public ScoutingTest {
protected:
    ScoutingRecordsTest() {
        // One scout is created per continent, so two continents give the two scouts that the club
        // change test counts.
        tuning.ListContinents.resize(2);
        // Above one hundred percent, so the daily draw cannot fail and a free scout finds a
        // prospect.
        tuning.ProspectProbability = 101;
        UseTuning();
    }

    // Scouts on a prospect, a report, a candidate and a leader: every record holds something.
    void FillEveryRecord() {
        // The day must come first: it gives the scouts the prospects on which the next call
        // decides.
        engine.GenerateScoutingDay(GameType::Baseball, coachTeam, &letters, 50, 80);
        const auto scouts = engine.GetListScouts();
        // LOW reports at once, so a report exists without playing further days. The second scout
        // is left with his prospect undecided.
        engine.SetScoutingDecision(GameType::Baseball, coachTeam, *scouts[0], Accuracy::LOW, &letters);
        engine.SaveListScoutsSync();
        // This list holds the prospects of sports other than baseball. The batter put in it serves
        // as a recognisable entry that later tests expect to survive.
        engine.ListScoutedPlayers()->push_back(Prospect());
        engine.SaveListProspects();
        const auto staff = engine.GetDraftScouts();
        staff->ListAvailableScouts = engine.GenerateListDraftScouts({"Ferro", "Lindqvist"}, {"Omaha"}, 4);
        staff->SetNewLeader(staff->ListAvailableScouts.front());
        engine.SaveDraftScouts();
    }

    std::vector<std::string> Records() { return EncodedScoutingRecords(engine); }
};

TEST_F(ScoutingRecordsTest, ANewSlotHasNoScoutsNoReportsAndAnEmptyStaffThatIsNotWritten) {
    EXPECT_TRUE(engine.GetListScouts().empty());
    EXPECT_TRUE(engine.GetListScoutingReports().empty());
    // The staff is asked for before the key is checked, which shows that reading a missing staff
    // gives an empty one without storing it.
    const auto staff = engine.GetDraftScouts();
    ASSERT_TRUE(staff);
    EXPECT_TRUE(staff->ListAvailableScouts.empty());
    EXPECT_FALSE(staff->LeaderScout);
    EXPECT_FALSE(IsStored<DraftScouts>(ScoutingEngine::PREFS_SCOUTING_DRAFT));
    EXPECT_FALSE(IsStored<ScoutingEngine::ScoutList>(ScoutingEngine::PREFS_SCOUTS));
    // Null, not an empty list, because the prospects have not been loaded at this point.
    EXPECT_FALSE(BaseballScoutedProspects::Of(engine).Batters());
}

TEST_F(ScoutingRecordsTest, EveryRecordReloadsAsItWasSaved) {
    FillEveryRecord();
    const auto saved = Records();
    // Drops the lists in memory, so the next Records call has to read them from the slot.
    engine.RestartGame();
    EXPECT_EQ(Records(), saved);
    // The reloaded staff names its leader once, not a copy of the candidate.
    const auto staff = engine.GetDraftScouts();
    EXPECT_EQ(staff->ListAvailableScouts.size(), 6u);
    EXPECT_TRUE(staff->LeaderScout);
}

TEST_F(ScoutingRecordsTest, ARestartShowsTheRecordsOfTheSlotNowCurrent) {
    FillEveryRecord();
    const auto first = Records();
    saver->SetCurrentGameId(RandomExtension::GenerateId());
    engine.RestartGame();
    EXPECT_TRUE(engine.GetListScouts().empty());
    EXPECT_TRUE(engine.GetListScoutingReports().empty());
    EXPECT_FALSE(engine.GetDraftScouts()->LeaderScout);
    // Here the restart comes before the change of slot, the reverse of the order above. Both work
    // because a restart reads nothing itself; the records are read at the next request, from the
    // slot then current.
    engine.RestartGame();
    saver->SetCurrentGameId(SCOUTING_SLOT);
    EXPECT_EQ(Records(), first);
}

TEST_F(ScoutingRecordsTest, SavingTheProspectsBeforeLoadingThemDeletesTheirKeys) {
    FillEveryRecord();
    engine.RestartGame();
    // Nothing has read the prospects since the restart, so the lists are still unloaded and saving
    // them removes the stored keys. Code that saves must load first or it loses the prospects.
    engine.SaveListProspects();
    EXPECT_FALSE(
        IsStored<BaseballScoutedProspects::BatterList>(BaseballScoutedProspects::PREFS_SCOUTING_BATTERS));
    EXPECT_FALSE(
        IsStored<BaseballScoutedProspects::PitcherList>(BaseballScoutedProspects::PREFS_SCOUTING_PITCHERS));
    EXPECT_FALSE(IsStored<ScoutingEngine::PlayerList>(ScoutingEngine::PREFS_SCOUTING_PLAYERS));
}

TEST_F(ScoutingRecordsTest, AnImportIsStoredBeforeItReturnsAndKeepsTheOtherSportsProspects) {
    FillEveryRecord();
    auto scout = std::make_shared<Scout>("Imported", 1, "Perth");
    ScoutingReport report(scout->Id, "p1");
    report.Rating = 44;
    auto batter = Prospect();
    BaseballScouting::ImportGameSave(engine, {scout}, {report}, {batter}, {});
    engine.ImportDraftGameSave(nullptr);

    // A new engine reads the slot with no wait for pending saves, so it finds the import only if
    // that was written before returning.
    ScoutingEngine reader{DataContainer::Instance().FranchiseHost()};
    // The prospect lists need this explicit load, while the scouts and reports are read by their
    // getters.
    reader.LoadProspects();
    ASSERT_EQ(reader.GetListScouts().size(), 1u);
    EXPECT_EQ(reader.GetListScouts()[0]->Id, scout->Id);
    ASSERT_EQ(reader.GetListScoutingReports().size(), 1u);
    EXPECT_EQ(reader.GetListScoutingReports()[0].Rating, 44);
    // One batter, the imported one: the import replaces the baseball lists and does not add to
    // them.
    ASSERT_EQ(BaseballScoutedProspects::Of(reader).Batters()->size(), 1u);
    EXPECT_EQ(BaseballScoutedProspects::Of(reader).Batters()->front()->Id, batter->Id);
    EXPECT_TRUE(BaseballScoutedProspects::Of(reader).Pitchers()->empty());
    EXPECT_EQ(reader.ListScoutedPlayers()->size(), 1u);
    // A null staff is no import: the stored one stays.
    EXPECT_TRUE(reader.GetDraftScouts()->LeaderScout);

    // An empty staff is a real import, unlike null, and replaces the stored leader.
    auto staff = std::make_shared<DraftScouts>();
    engine.ImportDraftGameSave(staff);
    ScoutingEngine staffReader{DataContainer::Instance().FranchiseHost()};
    EXPECT_FALSE(staffReader.GetDraftScouts()->LeaderScout);
}

TEST_F(ScoutingRecordsTest, AnImportThatCannotBeStoredFailsItsCaller) {
    saver->SetCurrentGameId("");
    // The error has to come out of the import call itself; one raised later on a worker thread
    // would not reach the caller.
    EXPECT_THROW(BaseballScouting::ImportGameSave(engine, {std::make_shared<Scout>("Imported", 1, "Perth")},
                                                  {}, {}, {}),
                 std::logic_error);
}

TEST_F(ScoutingRecordsTest, AChangeOfClubLeavesAnEmptyStaffAndFreshIdleScouts) {
    FillEveryRecord();
    // A copy of the list, which keeps the former scouts alive so their ids can be compared after
    // the change.
    const auto before = engine.GetListScouts();

    engine.ChangeTeamInCareerMode(GameType::Baseball);

    EXPECT_FALSE(IsStored<DraftScouts>(ScoutingEngine::PREFS_SCOUTING_DRAFT));
    const auto staff = engine.GetDraftScouts();
    EXPECT_FALSE(staff->LeaderScout);
    EXPECT_TRUE(staff->ListAvailableScouts.empty());
    const auto scouts = engine.GetListScouts();
    ASSERT_EQ(scouts.size(), 2u);
    for (std::size_t i = 0; i < scouts.size(); ++i) {
        EXPECT_NE(scouts[i]->Id, before[i]->Id);
        EXPECT_FALSE(scouts[i]->IsBusy());
    }
    EXPECT_TRUE(BaseballScoutedProspects::Of(engine).Batters()->empty());
    EXPECT_TRUE(BaseballScoutedProspects::Of(engine).Pitchers()->empty());
    // The club change was for baseball, so the entry in the other sports' list stays.
    EXPECT_EQ(engine.ListScoutedPlayers()->size(), 1u);
    EXPECT_TRUE(engine.GetListScoutingReports().empty());
    // The new scouts are stored; the cleared lists wait for their next save.
    ScoutingEngine reader{DataContainer::Instance().FranchiseHost()};
    EXPECT_EQ(reader.GetListScouts()[0]->Id, scouts[0]->Id);
    EXPECT_FALSE(reader.GetListScoutingReports().empty());
}

} // namespace
} // namespace xb::test
