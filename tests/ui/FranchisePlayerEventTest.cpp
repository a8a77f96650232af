// A franchise-player career played from the season hub: game days go by
// until a career event of the player's sponsor or of the career's own list
// comes up, about the player himself, and its answer pays franchise points.

#include "careers/MyPlayerEngine.h"
#include "careers/MyPlayerMetadata.h"
#include "sports/baseball/BaseballTeam.h"
#include "sports/baseball/SeasonHubRules.h"
#include "ui/HubCareer.h"

#include <QQuickItem>
#include <algorithm>
#include <memory>
#include <gtest/gtest.h>

namespace xb {
namespace {

using test::HubCareer;
using test::HubScene;

constexpr int MAX_DAYS = 40;

// The career event of that title among the sponsor's and the career's own.
const RandomEvent* CareerEventTitled(const MyPlayerMetadata& catalogue, const MyPlayerSponsor& sponsor,
                                     const QString& title) {
    for (const auto* list : {&catalogue.GenericRandomEvents.ListEvents, &sponsor.ListRandomEvents})
        for (const auto& event : *list)
            if (QString::fromStdString(event.Title) == title) return &event;
    return nullptr;
}

int FranchisePointsOf(const RandomEventChoice& choice) {
    int points = 0;
    for (const auto& reward : choice.ListRewards)
        if (reward.RewardValueType == RandomEventReward::RewardType::MY_PLAYER_TP)
            points += reward.RewardValue;
    return points;
}

// The career's catalogue with a career event due on every day it may come, so
// that the test does not wait on the league's chances; the catalogue comes back after.
class EveryDayCareerEvents {
public:
    EveryDayCareerEvents() : previous_(MyPlayerEngine::GetInstance().MyPlayerMetadata) {
        auto certain = std::make_shared<MyPlayerMetadata>(*previous_);
        certain->ProbabilityOfRandomEvent = 100;
        MyPlayerEngine::GetInstance().MyPlayerMetadata = std::move(certain);
    }
    ~EveryDayCareerEvents() { MyPlayerEngine::GetInstance().MyPlayerMetadata = previous_; }
    EveryDayCareerEvents(const EveryDayCareerEvents&) = delete;
    EveryDayCareerEvents& operator=(const EveryDayCareerEvents&) = delete;

private:
    std::shared_ptr<const MyPlayerMetadata> previous_;
};

TEST(FranchisePlayerEventTest, GameDaysFromTheHubBringACareerEventAboutThePlayer) {
    HubCareer career;
    const EveryDayCareerEvents everyDay;
    career.season->SeasonConfig->IsMyFranchisePlayerMode = true;
    auto& engine = MyPlayerEngine::GetInstance();
    const auto me = career.UserTeam().listBatters.front();
    me->IsMyFranchisePlayer = true;
    engine.CreateFranchisePlayer(*me, false, false);
    const MyPlayerSponsor& sponsor = engine.Metadata().ListSponsors.front();
    engine.SignWithSponsor(sponsor);

    HubScene scene(career);
    scene.Settle();
    EXPECT_TRUE(scene.IsShown("MyFranchisePlayerButton"));
    const RandomEvent* event = nullptr;
    for (int day = 0; day < MAX_DAYS && !event; ++day) {
        scene.Click("PlayButton");
        career.PlayTheUsersGame();
        scene.Click("BackButton");
        scene.Advance(SeasonHubRules::DAY_START_WAIT_MS + 16);
        scene.Settle();
        scene.Advance(400);
        if (!scene.IsShown("EventText")) continue;
        event = CareerEventTitled(engine.Metadata(), sponsor, scene.Text("EventTitle"));
        // The hub's own events are answered and closed on the way.
        while (!event && scene.IsShown("EventText")) {
            scene.Click("ActionButton0");
            scene.Advance(400);
        }
    }
    ASSERT_TRUE(event) << "no career event in " << MAX_DAYS << " days";
    EXPECT_GE(career.season->CurrentDay, MyPlayerEngine::FIRST_EVENT_DAY);
    if (event->Text.find("PLAYER") != std::string::npos) {
        EXPECT_TRUE(scene.Text("EventText").contains(QString::fromStdString(me->Name)))
            << scene.Text("EventText").toStdString();
    }
    EXPECT_FALSE(scene.Text("EventText").contains("PLAYER")) << "every token is filled";
    EXPECT_FALSE(scene.Text("ActionButton0").isEmpty());
    scene.ScreenshotsInPlace("franchise_player_event");

    const int pointsBefore = engine.GetPlayer()->FranchisePoints;
    scene.Click("ActionButton0");
    scene.Advance(400);
    EXPECT_TRUE(scene.IsShown("EventText"));
    EXPECT_EQ(engine.GetPlayer()->FranchisePoints,
              std::clamp(pointsBefore + FranchisePointsOf(event->ListChoices.front()), 0, 1000000));
    scene.ScreenshotsInPlace("franchise_player_event_answer");
    scene.Click("ActionButton0");
    scene.Advance(400);
    EXPECT_FALSE(scene.IsShown("EventText"));
}

} // namespace
} // namespace xb
