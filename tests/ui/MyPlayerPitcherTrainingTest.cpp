// The franchise pitcher's training after his games, offered by the season hub
// of a franchise-player career: what the three options offer, what each one
// gives and stores, the pitch list with its levels, and the chance spent once.

#include "careers/MyPlayerEngine.h"
#include "careers/MyPlayerMetadata.h"
#include "sports/baseball/BaseballDataContainer.h"
#include "sports/baseball/BaseballGame.h"
#include "sports/baseball/BaseballPitcher.h"
#include "state/DataContainer.h"
#include "ui/HubCareer.h"
#include "ui/UiTestSupport.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/hub/NextGameScreen.h"

#include <QQuickItem>
#include <gtest/gtest.h>

namespace xb {
namespace {

using test::HubCareer;
using test::HubScene;
using test::Tr;

constexpr auto DIALOG = "MyPlayerPitcherTrainingDialog";

// The scene is built over the career before the constructor body turns it into a franchise-player
// one. The hub therefore settles last, when the record and its ratings are in place.
class MyPlayerPitcherTrainingTest : public ::testing::Test {
protected:
    MyPlayerPitcherTrainingTest() : scene(career) {
        career.season->SeasonConfig->IsMyFranchisePlayerMode = true;
        auto& team = career.UserTeam();
        const auto pitcher = team.listPitchers.front();
        pitcher->IsMyFranchisePlayer = true;
        MyPlayerEngine::GetInstance().CreateFranchisePlayer(*pitcher, false, false);
        auto& record = Record();
        // The five ratings average a round 70: 3 x 70 + 60 + 80 = 350, divided by 5. The amounts
        // the first test expects are worked out from it.
        record.Stat1 = record.Stat2 = record.Stat3 = 70;
        record.Stat4 = 60;
        record.Stat5 = 80;
        scene.Settle();
    }
    // The current game and the franchise record live in shared instances that outlast the fixture,
    // so both are cleared for the next test.
    ~MyPlayerPitcherTrainingTest() override {
        BaseballDataContainer::Instance()->SaveCurrentGame(nullptr);
        MyPlayerEngine::GetInstance().RestartGame();
    }

    // Fetched anew on each call and dereferenced unchecked, so it is valid only once the franchise
    // player has been created.
    MyFranchisePlayer& Record() { return *MyPlayerEngine::GetInstance().GetPlayer(); }
    std::shared_ptr<MyFranchisePlayer> StoredRecord() {
        career.saver->WaitForPendingSaves();
        return career.saver->Load<MyFranchisePlayer>(MyPlayerEngine::PREFS_MY_FRANCHISE);
    }
    // A game played: the hub redraws and offers the training.
    bool Offer() {
        Record().HasToPitchTrain = true;
        scene.Hub()->UpdateUi();
        scene.Advance(400);
        return IsOpen();
    }
    QObject* In(const std::string& name) const {
        return ObjectTreeUtils::FindDeepChild(scene.Find(DIALOG), QString::fromStdString(name));
    }
    // A missing dialog counts as closed: the cast of a null object gives null, and that reads as
    // not visible.
    bool IsOpen() const {
        const auto* fade = qobject_cast<QQuickItem*>(In("FadeGroup"));
        return fade && fade->isVisible();
    }
    bool Shown(const std::string& name) const {
        const auto* item = qobject_cast<QQuickItem*>(In(name));
        return item && item->isVisible();
    }
    QString Label(int option) const {
        return In("ActionButtonLabel" + std::to_string(option))->property("text").toString();
    }
    // With a settle time of 0 the clock stays put after the click, so the caller can read the
    // toast before it fades.
    void TapIn(const std::string& name, int settleMs = 400) {
        test::Scene::Click(In(name));
        scene.Advance(settleMs);
    }

    // Declared before the scene, which is constructed from it and has to be destroyed first.
    HubCareer career;
    HubScene scene;
};

TEST_F(MyPlayerPitcherTrainingTest, TheOptionsOfferWholePointsOfTheAverageRating) {
    ASSERT_TRUE(Offer());
    ASSERT_EQ(Record().GetAverageRating(), 70);
    // 10 and 0.5 points per rating point: 700, and 35 + 1.
    EXPECT_EQ(Label(1), Tr("my_player_pitcher_training_train", {700}));
    EXPECT_EQ(Label(2), Tr("my_player_pitcher_training_skills", {36}));
    EXPECT_TRUE(Shown("TrainingOption0"));
    scene.ScreenshotsInPlace("my_player_pitcher_training");

    const int skillPoints = career.UserTeam().SkillPoints();
    TapIn("TrainingOption2", 0);
    EXPECT_EQ(scene.stack.ShownToast(), Tr("my_player_pitcher_training_success"));
    scene.Advance(400);
    EXPECT_FALSE(scene.Find(DIALOG)) << "the hub destroys the answered dialog";
    EXPECT_EQ(career.UserTeam().SkillPoints(), skillPoints + 36);
    // The chance must be gone from the live record and from the stored one, or loading the career
    // again would offer the same training twice.
    EXPECT_FALSE(Record().HasToPitchTrain);
    EXPECT_FALSE(StoredRecord()->HasToPitchTrain);

    // Franchise points, kept in the stored record.
    const int points = Record().FranchisePoints;
    ASSERT_TRUE(Offer());
    TapIn("TrainingOption1");
    EXPECT_EQ(Record().FranchisePoints, points + 700);
    EXPECT_EQ(StoredRecord()->FranchisePoints, points + 700);
}

TEST_F(MyPlayerPitcherTrainingTest, APitchLevelsUpOnItsLastStepAndAMasteredRepertoireIsNotOffered) {
    const auto& powers = MyPlayerEngine::GetInstance().Metadata().ListPowers;
    ASSERT_GE(powers.size(), 2u);
    const auto& first = powers.front();
    ASSERT_EQ(first.TrainingPerLevel, 3);
    const int points = Record().FranchisePoints;
    // Steps 1 and 2 give the plain success toast, and step 3 gives the level-up with its reward.
    // Opening the pitch list already spends the chance, so each step needs an offer of its own.
    for (int step = 1; step <= first.TrainingPerLevel; ++step) {
        ASSERT_TRUE(Offer());
        TapIn("TrainingOption0");
        ASSERT_TRUE(Shown("PitchesLayout"));
        EXPECT_FALSE(Shown("TrainingLayout"));
        EXPECT_FALSE(Record().HasToPitchTrain) << "spent once the pitch list opens";
        const auto pitches = In("PitchesContent")->property("pitches").toList();
        ASSERT_EQ(pitches.size(), static_cast<qsizetype>(powers.size()));
        // Levels are stored from 0 and shown from 1. On the third round the list still says "lvl
        // 1", because it is read before the last step is taken.
        EXPECT_EQ(pitches[0].toMap()["name"].toString().toStdString(), first.Name + " lvl 1");
        if (step == 1) scene.ScreenshotsInPlace("my_player_pitcher_pitches");
        TapIn("PitchCell0", 0);
        EXPECT_EQ(scene.stack.ShownToast(), step < first.TrainingPerLevel
                                                ? Tr("my_player_pitcher_training_success")
                                                : Tr("my_player_pitcher_pitches_level_up",
                                                     {first.Name, first.FranchisePointsRewardPerLevel}))
            << step;
        // Gives the toast time to go, so the next round does not read this one again.
        scene.Advance(5000);
    }
    EXPECT_EQ(Record().GetPowerLevel(first.Id), 1);
    EXPECT_EQ(Record().GetPowerTraining(first.Id), 0) << "the next level counts its own steps";
    // The reward comes once for the level and not once per step.
    EXPECT_EQ(Record().FranchisePoints, points + first.FranchisePointsRewardPerLevel);
    EXPECT_EQ(StoredRecord()->GetPowerLevel(first.Id), 1);

    // A pitch at its last level shows no bar and takes no step.
    Record().mapPowerIdAndLevel[first.Id] = first.MaxLevel - 1;
    ASSERT_TRUE(Offer());
    TapIn("TrainingOption0");
    EXPECT_FALSE(Shown("PitchProgress0"));
    EXPECT_TRUE(Shown("PitchProgress1"));
    TapIn("PitchCell0");
    EXPECT_TRUE(IsOpen()) << "nothing to train there";
    EXPECT_EQ(Record().GetPowerTraining(first.Id), 0);

    for (const auto& power : powers)
        Record().mapPowerIdAndLevel[power.Id] = power.MaxLevel - 1;
    // The click on the mastered pitch left the list open, so it is closed by its cancel button
    // before the hub can make a new offer.
    QMetaObject::invokeMethod(In("CancelButton"), "clicked");
    scene.Advance(400);
    ASSERT_TRUE(Offer());
    EXPECT_FALSE(Shown("TrainingOption0")) << "every pitch mastered";
}

TEST_F(MyPlayerPitcherTrainingTest, NoTrainingIsOfferedDuringAGameOrOnceItWasUsed) {
    // The flag is set in both offers, so the game in progress is the only thing that holds the
    // dialog back; clearing it brings the offer.
    BaseballDataContainer::Instance()->SaveCurrentGame(
        std::make_shared<BaseballGame>(career.season->ListTeams[0], career.season->ListTeams[1]));
    EXPECT_FALSE(Offer()) << "a game in progress";
    BaseballDataContainer::Instance()->SaveCurrentGame(nullptr);
    ASSERT_TRUE(Offer());
    // The chance spent elsewhere meanwhile: an option only closes the popup.
    Record().HasToPitchTrain = false;
    const int points = Record().FranchisePoints;
    // The option checks the flag again when it is tapped, so a dialog that was opened earlier
    // closes without adding points.
    TapIn("TrainingOption1");
    EXPECT_FALSE(scene.Find(DIALOG));
    EXPECT_EQ(Record().FranchisePoints, points);
}

} // namespace
} // namespace xb
