// The season hub's shortcuts by their rules, reached as a player would: a
// scout waiting for a decision is announced and his report written from the
// hub's tile, the prodigy's tile waits for a game half a day overdue, and at
// most one of the scout, the prodigy and the expedition's news shows.

#include "careers/ProdigyEngine.h"
#include "franchise/ScoutingEngine.h"
#include "model/TimeUtils.h"
#include "sports/baseball/BaseballGameConsts.h"
#include "stadium/ExpeditionEngine.h"
#include "stadium/StadiumEngine.h"
#include "ui/HubCareer.h"
#include "ui/ScoutedProspect.h"
#include "ui/UiTestSupport.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/franchise/ScoutingScreen.h"
#include "ui/prodigy/ProdigyMainScreen.h"

#include <QQuickItem>
#include <gtest/gtest.h>

namespace xb {
namespace {

using test::HubCareer;
using test::HubScene;
using test::MONDAY_NOON;

class HubShortcutsTest : public ::testing::Test {
protected:
    HubShortcutsTest() : scene(career) {
        TimeUtils::SetClock([this] { return static_cast<double>(now); });
        StadiumEngine::GetInstance().GenerateStadiumsForTeams(career.season->GetListTeams(), {"Ada Reyes"},
                                                              {"{0} Field"});
        ExpeditionEngine::GetInstance().RestartGame();
        scene.Settle();
    }
    ~HubShortcutsTest() override {
        // The engines outlive a career: the next test's save starts without these.
        ScoutingEngine::GetInstance().RestartGame();
        ProdigyEngine::GetInstance().RestartGame();
        ExpeditionEngine::GetInstance().RestartGame();
        TimeUtils::SetClock(nullptr);
    }

    // International scouting opens on day 46 of the regular season: the
    // league plays there.
    void PlayToInternationalScouting() {
        scene.FinishDays(BaseballGameConsts::INTERNATIONAL_SCOUTING_START_DAY + 1 -
                         career.season->CurrentDay);
        ASSERT_TRUE(career.season->IsInternationalScoutingOpen());
    }
    // The first scout follows a prospect of his continent and waits for the user.
    std::shared_ptr<BaseballPlayer> MakeAScoutWait() {
        auto& scouting = ScoutingEngine::GetInstance();
        if (scouting.GetListScouts().empty()) scouting.GenerateListScouts();
        scouting.LoadProspects();
        auto& scout = *scouting.GetListScouts().front();
        const auto prospect = test::FollowANewProspect(scout);
        scout.IsWaitingADecision = true;
        return prospect;
    }
    // A prodigy whose next game came due `hoursAgo` hours ago.
    void MakeAProdigy(std::int64_t hoursAgo) {
        auto& prodigy = *ProdigyEngine::GetInstance().CreateCharacter("CF", "Ana", "Ruiz");
        prodigy.NextGameTime = now - hoursAgo * ProdigyEngine::HOUR_MS;
    }
    // An expedition whose crew waits for an answer.
    void MakeAnExpeditionCall() {
        auto& expeditions = ExpeditionEngine::GetInstance();
        const auto offers = expeditions.GetAvailableListExpeditions(false);
        ASSERT_FALSE(offers.empty());
        expeditions.StartExpedition(offers.front(), Expedition::BudgetLevel::Low);
        expeditions.GetCurrentExpedition()->DaysUntilNextStep = 0;
        ASSERT_TRUE(expeditions.GetCurrentExpedition()->HasChoiceToMake());
    }
    void Redraw() {
        scene.Hub()->UpdateUi();
        scene.Settle();
    }

    std::int64_t now = MONDAY_NOON;
    HubCareer career;
    HubScene scene;
};

TEST_F(HubShortcutsTest, AWaitingScoutIsAnnouncedOnTheHubAndHisReportWrittenFromIt) {
    MakeAScoutWait();
    Redraw();
    EXPECT_FALSE(scene.IsShown("InternationalButton")) << "scouting opens on day 46";

    PlayToInternationalScouting();
    const auto prospect = MakeAScoutWait();
    Redraw();
    ASSERT_TRUE(scene.IsShown("InternationalButton"));
    scene.Screenshots("hub_international_shortcut");

    scene.Click("InternationalButton");
    scene.Advance(400);
    ASSERT_TRUE(qobject_cast<ScoutingScreen*>(scene.Top()));
    auto* card = scene.Find("ScoutingCell_0");
    ASSERT_TRUE(card);
    test::Scene::Click(ObjectTreeUtils::FindDeepChild(card, QStringLiteral("CardButton")));
    scene.Advance(300);
    EXPECT_TRUE(scene.Text("ProspectName").startsWith(QString::fromStdString(prospect->Name)));
    auto& scouting = ScoutingEngine::GetInstance();
    const std::size_t reports = scouting.GetListScoutingReports().size();
    scene.Click("DecisionButton0");
    scene.RunUntil([&] { return scouting.GetListScoutingReports().size() == reports + 1; });
    career.saver->WaitForPendingSaves();
    const auto saved = career.saver->Load<ScoutingEngine::ReportList>(ScoutingEngine::PREFS_SCOUTING_REPORTS);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->size(), reports + 1);
    EXPECT_EQ(saved->back().PlayerId, prospect->Id);

    scene.Click("BackButton");
    scene.Advance(400);
    ASSERT_TRUE(scene.Hub());
    Redraw();
    // Other scouts may have come to wait over the days the league played: the
    // tile stays while any of them does and goes with the last.
    const auto scouts = scouting.GetListScouts();
    EXPECT_FALSE(scouts.front()->IsWaitingADecision) << "his decision is taken";
    EXPECT_EQ(scene.IsShown("InternationalButton"), scouting.IsAnyScoutWaiting());
    for (const auto& scout : scouts) scout->IsWaitingADecision = false;
    Redraw();
    EXPECT_FALSE(scene.IsShown("InternationalButton")) << "nobody waits any more";
}

TEST_F(HubShortcutsTest, TheProdigysTileWaitsForAGameHalfADayOverdueAndOpensHisCareer) {
    Redraw();
    EXPECT_FALSE(scene.IsShown("ProdigyButton")) << "no prodigy, no tile";
    MakeAProdigy(11);
    Redraw();
    EXPECT_FALSE(scene.IsShown("ProdigyButton"));
    now += ProdigyEngine::HOUR_MS;
    Redraw();
    ASSERT_TRUE(scene.IsShown("ProdigyButton"));
    scene.Click("ProdigyButton");
    scene.Advance(400);
    EXPECT_TRUE(qobject_cast<ProdigyMainScreen*>(scene.Top()));
}

// The scout comes before the prodigy, and both before the expedition's news.
TEST_F(HubShortcutsTest, OneShortcutAtATimeInTheirOrder) {
    struct Case {
        bool scout, prodigy, expedition;
        const char* shown;
    };
    const Case cases[] = {
        {true, true, true, "InternationalButton"},
        {false, true, true, "ProdigyButton"},
        {false, false, true, "ExpeditionButton"},
    };
    const char* shortcuts[] = {"InternationalButton", "ProdigyButton", "ExpeditionButton"};
    PlayToInternationalScouting();
    MakeAScoutWait();
    MakeAProdigy(12);
    MakeAnExpeditionCall();
    const auto& scouts = ScoutingEngine::GetInstance().GetListScouts();
    for (const auto& c : cases) {
        // The days played may have left other scouts waiting too.
        for (const auto& scout : scouts)
            scout->IsWaitingADecision = c.scout && scout == scouts.front();
        if (!c.prodigy) ProdigyEngine::GetInstance().GetCharacter()->NextGameTime = now;
        Redraw();
        for (const char* name : shortcuts)
            EXPECT_EQ(scene.IsShown(name), std::string(name) == c.shown) << c.shown << " case, " << name;
    }
}

} // namespace
} // namespace xb
