// The storyline's challenge over the hub: in the second rival's chapter, with
// the series accepted, a finished day brings one of her invitations in the
// story-event popup; taking it marks the next game as a challenge game, saved,
// and the game that follows counts in the series.
#include "franchise/RandomEvents.h"
#include "model/JsonConverter.h"
#include "model/PlayerProfile.h"
#include "sports/baseball/BaseballDataContainer.h"
#include "sports/baseball/BaseballNeverendingEngine.h"
#include "state/DataContainer.h"
#include "state/GameSettings.h"
#include "state/SettingsService.h"
#include "ui/HubCareer.h"
#include "ui/UiTestSupport.h"
#include "ui/framework/TranslationService.h"
#include "ui/game/GameScreen.h"

#include <QQuickItem>
#include <algorithm>
#include <gtest/gtest.h>
#include <utility>

namespace xb {
namespace {

using test::HubCareer;
using test::HubScene;
using Storyline = BaseballNeverendingEngine;

using test::Tr;

// The index of the choice that takes the challenge game, or -1.
int ChallengeChoice(const RandomEvent& event) {
    for (std::size_t i = 0; i < event.ListChoices.size(); ++i)
        for (const auto& reward : event.ListChoices[i].ListRewards)
            if (reward.RewardValueType == RandomEventReward::RewardType::DUZEVURIDI_CHALLENGE)
                return static_cast<int>(i);
    return -1;
}

class DuzevuridiEventTest : public ::testing::Test {
protected:
    DuzevuridiEventTest() : previous_(RandomEvents::Current()) {
        // The hub's own events stay away, so the day's one story event is the storyline's.
        RandomEvents::SetCurrent(std::make_shared<RandomEvents>());
        // The shipped invitations, offered on every day of the challenge.
        content = std::make_shared<NeverendingData>(
            JsonConverter::FromResFile<NeverendingData>(NeverendingData::RESOURCE_PATH));
        content->DuzevuridiChallengeProbability = 100;
        storyline = std::dynamic_pointer_cast<Storyline>(DataContainer::Instance().GetNeverendingEngine());
        if (storyline) storyline->Init(content);
        profile = DataContainer::Instance().GetPlayer();
        profile->StartNewChapter(Storyline::DUZEVURIDI_CHAPTER);
        profile->AcceptsToPlayDuzevuridiChapter();
    }
    ~DuzevuridiEventTest() override { RandomEvents::SetCurrent(previous_); }

    const RandomEvent* InvitationTitled(const QString& title) const {
        const auto& events = content->DuzevuridiRandomEvents.ListEvents;
        const auto found = std::ranges::find_if(
            events, [&](const RandomEvent& event) { return QString::fromStdString(event.Title) == title; });
        return found == events.end() ? nullptr : &*found;
    }

    HubCareer career;
    std::shared_ptr<NeverendingData> content;
    std::shared_ptr<Storyline> storyline;
    std::shared_ptr<PlayerProfile> profile;

private:
    std::shared_ptr<RandomEvents> previous_;
};

TEST_F(DuzevuridiEventTest, ARunOfDaysStopsForHerInvitationAndAnOffDayWaitsUntilItIsAnswered) {
    ASSERT_TRUE(storyline);
    career.season->CurrentDay = Storyline::CHALLENGE_FIRST_DAY - 3;
    HubScene scene(career);
    scene.Settle();
    ASSERT_EQ(scene.Text("AutoDaysWeekButton"), Tr("hub_auto_days_days", {7}));

    // A week from three days before her first: the run ends on it.
    scene.Click("AutoDaysWeekButton");
    scene.RunUntil([&] { return !scene.Hub()->IsBusy(); });
    scene.Settle();
    ASSERT_EQ(career.season->CurrentDay, Storyline::CHALLENGE_FIRST_DAY);
    EXPECT_TRUE(scene.IsShown("EventText")) << "her invitation, once the run's overlay is gone";
    EXPECT_FALSE(scene.IsShown("LoadingScreen"));

    // Today turned into an off day: it waits while she waits for an answer.
    career.GiveTheUserTheDayOff();
    scene.Hub()->UpdateUi();
    scene.Advance(3000);
    EXPECT_EQ(career.season->CurrentDay, Storyline::CHALLENGE_FIRST_DAY);
    EXPECT_FALSE(scene.Hub()->IsBusy());
    scene.Click("ActionButton0");
    scene.Advance(400);
    scene.Click("ActionButton0");
    scene.Advance(400);
    scene.RunUntil([&] { return career.season->CurrentDay > Storyline::CHALLENGE_FIRST_DAY; });
    scene.Settle();
    EXPECT_EQ(career.season->CurrentDay, Storyline::CHALLENGE_FIRST_DAY + 1) << "the off day, played once answered";
}

TEST_F(DuzevuridiEventTest, AFinishedDayBringsHerInvitationAndTakingItMakesTheNextGameAChallenge) {
    ASSERT_TRUE(storyline) << "the save's storyline is the baseball one";
    // The day before her first day, off for the user; her first day has a game.
    career.season->CurrentDay = Storyline::CHALLENGE_FIRST_DAY - 1;
    career.GiveTheUserTheDayOff();
    ASSERT_TRUE(career.season->GetGameDay(Storyline::CHALLENGE_FIRST_DAY));
    HubScene scene(career);
    scene.Settle();
    scene.Advance(400);

    ASSERT_EQ(career.season->CurrentDay, Storyline::CHALLENGE_FIRST_DAY);
    ASSERT_TRUE(scene.IsShown("EventText")) << "her invitation";
    const RandomEvent* invitation = InvitationTitled(scene.Text("EventTitle"));
    ASSERT_TRUE(invitation) << scene.Text("EventTitle").toStdString();
    const int take = ChallengeChoice(*invitation);
    ASSERT_GE(take, 0);
    for (const char* name : {"EventText", "ActionButton0", "ActionButton1"})
        EXPECT_FALSE(scene.Text(name).contains("COACH") || scene.Text(name).contains("PLAYER"))
            << name << ": " << scene.Text(name).toStdString();
    EXPECT_FALSE(profile->IsNextGameDuzevuridiChallenge);
    scene.ScreenshotsInPlace("duzevuridi_event");

    const std::string button = "ActionButton" + std::to_string(take);
    scene.Click(button.c_str());
    scene.Advance(400);
    EXPECT_TRUE(scene.Text("EventText").contains(Tr("event_reward_duzevuridi_challenge")))
        << scene.Text("EventText").toStdString();
    EXPECT_TRUE(profile->IsNextGameDuzevuridiChallenge);
    scene.ScreenshotsInPlace("duzevuridi_event_answer");
    scene.Click("ActionButton0");
    scene.Advance(400);
    EXPECT_FALSE(scene.IsShown("EventText"));

    career.saver->WaitForPendingSaves();
    const auto saved = career.saver->Load<PlayerProfile>(DataContainer::PREFS_PLAYER);
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->IsNextGameDuzevuridiChallenge) << "the mark survives a quit before the game";

    // The challenge game on the game screen: harder than the season's games,
    // and once skipped to its end, counted in the series and no longer marked.
    ASSERT_TRUE(career.season->GetTodayTeamGameScore(career.UserTeam().Id)) << "a game today";
    const bool seasonIsHard = career.season->IsHardMode();
    auto& playByPlay = SettingsService::GetInstance().GetGameSettings()->HasPlayByPlayEnabled;
    const bool hadPlayByPlay = std::exchange(playByPlay, false);
    scene.Click("PlayButton");
    auto* game = qobject_cast<GameScreen*>(scene.Top());
    ASSERT_TRUE(game && game->CurrentGame());
    ASSERT_TRUE(game->CurrentGame()->GameConfig);
    EXPECT_TRUE(seasonIsHard ? game->CurrentGame()->GameConfig->IsExtremeMode
                             : game->CurrentGame()->GameConfig->IsHardMode);
    scene.Click("SkipGameButton");
    EXPECT_TRUE(game->CurrentGame()->IsFinished);
    EXPECT_EQ(profile->GetDuzevuridiGamesPlayed(), 1);
    EXPECT_FALSE(profile->IsNextGameDuzevuridiChallenge);
    playByPlay = hadPlayByPlay;
}

} // namespace
} // namespace xb
