// A generated league plays a season with the user's scouts at work: the
// scouts abroad find prospects from the first scouting day on and report as
// the user decides, the draft staff grades the prospects the draft class
// reveals and writes its letter after the draft, ages with the season change,
// and the pick day signs a scouted prospect. Every scouting record reloads as
// it was saved.

#include "baseball/LeagueSeasonFixture.h"
#include "franchise/FranchiseEngines.h"
#include "franchise/ScoutingEngine.h"
#include "sports/baseball/BaseballScouting.h"
#include "sports/baseball/DraftClassManager.h"
#include "sports/baseball/SeasonTransition.h"
#include "state/ControllerEngines.h"
#include "support/ScoutingRecords.h"

#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>

namespace xb {
namespace {

using Accuracy = ScoutingReport::ScoutingReportAccuracy;

constexpr int kFirstScoutingDay = 46;

class ScoutingSeasonTest : public test::LeagueSeasonTest {
protected:
    ScoutingSeasonTest() {
        engine.RestartGame();
        const auto tuning = std::make_shared<const ScoutingMetadata>(
            JsonConverter::FromResFile<ScoutingMetadata>(ScoutingMetadata::RESOURCE_PATH));
        engine.InitMetadata(tuning);
        scouting = *tuning;
        ControllerEngines::Attach(
            {.franchise = franchise, .internationalScouting = ScoutingEngine::Shared()});
    }
    ~ScoutingSeasonTest() override {
        ControllerEngines::Attach({});
        engine.RestartGame();
        engine.InitMetadata(nullptr);
    }

    GameDayContext Day() override {
        auto day = LeagueSeasonTest::Day();
        day.franchise = franchise.get();
        day.internationalScouting = &engine;
        return day;
    }

    // The user fills the three jobs from the candidates and has the staff
    // pick the prospects to watch.
    void HireStaffAndWatchTheDraftClass() {
        auto& hub = DataContainer::Instance();
        const auto staff = engine.GetDraftScouts();
        staff->ListAvailableScouts =
            engine.GenerateListDraftScouts(hub.GetListLastNames(), {"Omaha", "Tulsa"}, 0);
        staff->SetNewLeader(staff->ListAvailableScouts.front());
        staff->SetNewPitchingScout(staff->ListAvailableScouts.front());
        staff->SetNewBattingScout(staff->ListAvailableScouts.front());
        engine.SaveDraftScouts();
        const auto draftClass = DraftClassManager::GenerateDraftClass<BaseballDraftClass>(
            feed.get(), postman.get(), false, nullptr, franchise.get());
        ASSERT_TRUE(draftClass->AutoScoutDraft());
        hub.SaveDraftClass(draftClass);
    }

    // What the user does after a day: every waiting scout gets a decision, in turn LOW, MEDIUM and HIGH.
    void DecideForWaitingScouts() {
        bool decided = false;
        for (const auto& scout : engine.GetListScouts()) {
            if (!scout->IsWaitingADecision) continue;
            const auto accuracy = static_cast<Accuracy>(decisions++ % 3);
            engine.SetScoutingDecision(GameType::Baseball, UserTeam(), *scout, accuracy, postman.get());
            decided = true;
        }
        if (decided) engine.SaveListScoutsSync();
    }

    void PickInternationalProspect() override {
        const auto prospects = BaseballScouting::GetListAvailableProspects(engine);
        pickedProspect = prospects.empty() ? nullptr : prospects.front();
        std::shared_ptr<Scout> finder;
        if (pickedProspect)
            if (const auto report = engine.GetReportForProspect(*pickedProspect))
                for (const auto& scout : engine.GetListScouts())
                    if (scout->Id == report->ScoutId) finder = scout;
        season->OnInternationalPickDone(UserTeam(), pickedProspect, scouting);
        engine.CloseScoutingSeason(finder, postman.get(), *pool).get();
    }

    std::vector<std::string> ScoutingRecords() { return test::EncodedScoutingRecords(engine); }

    void ExpectScoutingReloadsEqual() {
        const auto saved = ScoutingRecords();
        saver->WaitForPendingSaves();
        engine.RestartGame();
        EXPECT_EQ(ScoutingRecords(), saved);
    }

    ScoutingEngine& engine = ScoutingEngine::GetInstance();
    std::shared_ptr<FranchiseEngines> franchise = std::make_shared<FranchiseEngines>(engine);
    int decisions = 0;
    std::shared_ptr<BaseballPlayer> pickedProspect;
};

TEST_F(ScoutingSeasonTest, TheScoutsWorkTheirSeasonAndEveryRecordReloads) {
    RandomExtension::Seed(4242);
    HireStaffAndWatchTheDraftClass();
    auto& hub = DataContainer::Instance();
    std::optional<int> firstFindDay;
    std::shared_ptr<BaseballDraftClass> draftClassAtDraft;
    PlayToTheEnd([&] {
        if (!firstFindDay && !engine.GetListAllProspects(GameType::Baseball).empty())
            firstFindDay = season->CurrentDay;
        DecideForWaitingScouts();
        if (season->IsDraftOpen()) draftClassAtDraft = hub.GetDraftClass<BaseballDraftClass>();
    });
    ASSERT_TRUE(season->IsSeasonComplete());

    // Abroad: one scout per continent found prospects from the first scouting day and reported on them.
    const auto scouts = engine.GetListScouts();
    EXPECT_EQ(scouts.size(), scouting.ListContinents.size());
    ASSERT_TRUE(firstFindDay);
    EXPECT_GE(*firstFindDay, kFirstScoutingDay);
    std::set<std::string> scoutIds;
    for (const auto& scout : scouts)
        scoutIds.insert(scout->Id);
    const auto& reports = engine.GetListScoutingReports();
    EXPECT_FALSE(reports.empty());
    std::set<Accuracy> accuracies;
    for (const auto& report : reports) {
        EXPECT_TRUE(scoutIds.count(report.ScoutId)) << report.ScoutId;
        EXPECT_LE(report.Rating, ScoutingEngine::MAX_REPORT_RATING);
        EXPECT_FALSE(report.ReportText.empty());
        accuracies.insert(report.AccuracyLevel);
    }
    EXPECT_EQ(accuracies.size(), 3u);
    EXPECT_GE(engine.GetListAllProspects(GameType::Baseball).size(), reports.size());
    ExpectScoutingReloadsEqual();

    // At home: the staff graded the prospects the draft class revealed, and the leader writes his letter.
    ASSERT_TRUE(draftClassAtDraft);
    const auto staff = engine.GetDraftScouts();
    ASSERT_TRUE(staff->LeaderScout);
    EXPECT_GT(draftClassAtDraft->GetRevealedPlayersCount(), 0);
    EXPECT_EQ(staff->LeaderScout->ScoutedPlayers, draftClassAtDraft->GetRevealedPlayersCount());
    EXPECT_EQ(draftClassAtDraft->listScoutingReports.size(), draftClassAtDraft->listRevealedPlayers.size());
    for (const auto& report : draftClassAtDraft->listScoutingReports) {
        EXPECT_TRUE(report.ScoutId == staff->PitchingScout->Id || report.ScoutId == staff->BattingScout->Id);
        EXPECT_LE(report.Rating, ScoutingEngine::MAX_REPORT_RATING);
    }
    std::vector<std::shared_ptr<SportsPlayer>> userDraftees;
    bool anyReported = false;
    for (const auto& player : draftedThisSeason) {
        if (player->DraftTeamId != UserTeam().Id) continue;
        userDraftees.push_back(player);
        const auto report = draftClassAtDraft->GetProspectScoutingReport(*player);
        anyReported = anyReported || (report && report->Rating > 0);
    }
    const auto lettersFromLeader = [&] {
        const std::string leader = staff->LeaderScout->GetCompleteName();
        int count = 0;
        for (const auto& letter : postman->GetListMessagesForInbox(false))
            count += letter->sender == leader ? 1 : 0;
        return count;
    };
    const int lettersBefore = lettersFromLeader();
    engine.GeneratePostDraftScoutingReport(UserTeam(), *draftClassAtDraft, userDraftees, postman.get());
    EXPECT_EQ(lettersFromLeader(), lettersBefore + (anyReported ? 1 : 0));

    // The season change ages the staff and fills the pool.
    std::map<std::string, int> ages;
    for (const auto& scout : {staff->LeaderScout, staff->PitchingScout, staff->BattingScout})
        ages[scout->Id] = scout->Age;
    SeasonTransition::StartNextSeason(season, Day(), rings);
    const auto aged = engine.GetDraftScouts();
    for (const auto& scout : {aged->LeaderScout, aged->PitchingScout, aged->BattingScout}) {
        if (scout) {
            EXPECT_EQ(scout->Age, ages.at(scout->Id) + 1);
        }
    }
    EXPECT_EQ(aged->ListAvailableScouts.size(), static_cast<std::size_t>(ScoutingEngine::DRAFT_CANDIDATES));
    ExpectScoutingReloadsEqual();

    // The pick day signs a scouted prospect and closes the scouting season.
    PlayOffseasonAndSpringTraining();
    ASSERT_TRUE(pickedProspect);
    EXPECT_TRUE(UserTeam().getPlayerById(pickedProspect->Id));
    for (const auto& scout : engine.GetListScouts())
        EXPECT_FALSE(scout->IsBusy());
    EXPECT_TRUE(engine.GetListAllProspects(GameType::Baseball).empty());
    EXPECT_TRUE(engine.GetListScoutingReports().empty());
    ExpectScoutingReloadsEqual();
    ExpectReloadsEqual();
}

} // namespace
} // namespace xb
