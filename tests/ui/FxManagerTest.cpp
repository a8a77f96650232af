/*
 * Checks which clips and tracks the sound manager asks for, and when, by giving it an output that
 * records each call and plays nothing. The fixture switches the sound setting on, fills a few
 * sound families and tracks, and switches the setting off again afterwards. Clips reach the output
 * at once, while music depends on fades, so those tests move the test clock forward and then read
 * the recorded loads, starts and volume.
 */
#include "ui/framework/FxManager.h"

#include "model/RandomExtension.h"
#include "ui/UiTestSupport.h"
#include "ui/framework/UiEnvironment.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

using test::TestClock;

// The sound player's side of the manager, written down instead of heard.
class FakeOutput : public FxManager::SoundOutput {
public:
    // Each call adds one entry to both lists, so without clearing in between, a clip and its pitch
    // share an index.
    void PlayClip(const QUrl& clip, double pitch) override {
        clips.push_back(clip.toString().toStdString());
        pitches.push_back(pitch);
    }
    // An empty URL is recorded as an empty string and leaves the output without music, which is
    // how a test sees that the player was stopped.
    void LoadMusic(const QUrl& track) override {
        track_ = track;
        loads.push_back(track.toString().toStdString());
    }
    bool HasMusic() const override { return !track_.isEmpty(); }
    void PlayMusicLooping() override { ++starts; }
    void PauseMusic() override { ++pauses; }
    void SetMusicVolume(double volume) override { this->volume = volume; }

    std::vector<std::string> clips, loads;
    std::vector<double> pitches;
    int starts = 0, pauses = 0;
    // A value outside the range of volumes, so that "never set" differs from the 0.0 at which a
    // fade starts.
    double volume = -1;

private:
    QUrl track_;
};

class FxManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed seed makes the random choice of clips and pitches the same on each run.
        RandomExtension::Seed(21);
        test::SetSoundSetting(true);
        fx = std::make_unique<FxManager>(output);
        // Families that are not filled here stay empty, and the test of PURCHASE depends on that.
        fx->ClickSounds = {QUrl("qrc:/click_a"), QUrl("qrc:/click_b")};
        fx->TrainingSounds = {QUrl("qrc:/training")};
        fx->MainMenuClickSound = QUrl("qrc:/main_menu");
        fx->MainMusic = QUrl("qrc:/main");
        fx->ChefChallengeMusic = QUrl("qrc:/chef");
    }
    void TearDown() override { test::SetSoundSetting(false); }

    // Shared between the manager and the test, so the test can read what was recorded while the
    // manager is using it.
    std::shared_ptr<FakeOutput> output = std::make_shared<FakeOutput>();
    std::unique_ptr<FxManager> fx;
};

TEST_F(FxManagerTest, FamiliesPickTheirClips) {
    struct Case {
        int sound;
        std::vector<std::string> allowed;
    };
    // SUCCESS shares the training clips, and an unknown number such as 42 falls back to the first
    // click sound. CLICK may give either of its two clips.
    const Case cases[] = {
        {FxManager::SUCCESS, {"qrc:/training"}},
        {FxManager::TRAINING, {"qrc:/training"}},
        {FxManager::MAIN_MENU_CLICK, {"qrc:/main_menu"}},
        {FxManager::CLICK, {"qrc:/click_a", "qrc:/click_b"}},
        {42, {"qrc:/click_a"}},
    };
    for (const Case& c : cases) {
        output->clips.clear();
        fx->PlaySound(c.sound);
        ASSERT_EQ(output->clips.size(), 1u) << c.sound;
        EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), output->clips[0]), c.allowed.end())
            << c.sound;
    }
    output->clips.clear();
    fx->PlaySound(FxManager::PURCHASE);
    EXPECT_TRUE(output->clips.empty()) << "an empty family plays nothing";
}

TEST_F(FxManagerTest, AButtonWithPlaySoundPlaysItsFamilyOnClick) {
    // The button's QML is not handed a manager, yet its click has to arrive at the one made by the
    // fixture.
    fx->PrimaryClickSounds = {QUrl("qrc:/primary")};
    test::Scene scene(
        "Item { AppButton { objectName: \"Play\"; PlaySound { soundToPlay: FxManager.PRIMARY_CLICK } } }");
    test::Scene::Click(scene.Object("Play"));
    EXPECT_EQ(output->clips, std::vector<std::string>{"qrc:/primary"});
}

TEST_F(FxManagerTest, ModulatedClipsVaryTheirPitchWithinBounds) {
    for (int i = 0; i < 50; ++i)
        fx->PlaySound(QUrl("qrc:/bat"), true);
    fx->PlaySound(QUrl("qrc:/bat"), false);
    // Stops before the last entry, which is the clip played without modulation and must have a
    // pitch of exactly 1.0.
    for (std::size_t i = 0; i + 1 < output->pitches.size(); ++i) {
        EXPECT_GE(output->pitches[i], 0.85);
        EXPECT_LT(output->pitches[i], 1.15);
    }
    EXPECT_EQ(output->pitches.back(), 1.0);
}

TEST_F(FxManagerTest, SilentWhileSoundIsOff) {
    test::SetSoundSetting(false);
    // Reading the setting again returns the new state and pauses the music once.
    EXPECT_FALSE(fx->LoadSoundSettings());
    EXPECT_EQ(output->pauses, 1);
    fx->PlaySound(FxManager::CLICK);
    fx->PlayMusic(FxManager::MAIN, false);
    EXPECT_TRUE(output->clips.empty());
    EXPECT_TRUE(output->loads.empty());
    // A track asked for while the sound is off is dropped and not remembered as the current one.
    EXPECT_EQ(fx->CurrentMusic(), FxManager::NONE);
}

TEST_F(FxManagerTest, TheFirstTrackStartsAtOnceAndFadesIn) {
    fx->PlayMusic(FxManager::MAIN, false);
    EXPECT_EQ(output->loads, std::vector<std::string>{"qrc:/main"});
    EXPECT_EQ(output->starts, 1);
    EXPECT_EQ(output->volume, 0.0);
    // Partway through the fade the volume lies between the ends; at 175 + 200 = 375 it has reached
    // 1.0.
    TestClock::Instance().Advance(175);
    EXPECT_GT(output->volume, 0.2);
    EXPECT_LT(output->volume, 1.0);
    TestClock::Instance().Advance(200);
    EXPECT_EQ(output->volume, 1.0);
}

TEST_F(FxManagerTest, TheSameTrackRestartsOnlyWhenForced) {
    fx->PlayMusic(FxManager::MAIN, false);
    TestClock::Instance().Advance(400);
    fx->PlayMusic(FxManager::MAIN, false);
    TestClock::Instance().Advance(400);
    EXPECT_EQ(output->loads.size(), 1u);
    fx->PlayMusic(FxManager::MAIN, true);
    // At 100 the old track is still fading, so nothing new is loaded; by 300 the second load has
    // happened.
    TestClock::Instance().Advance(100);
    EXPECT_EQ(output->loads.size(), 1u) << "the old track fades out first";
    EXPECT_LT(output->volume, 1.0);
    TestClock::Instance().Advance(200);
    EXPECT_EQ(output->loads.size(), 2u);
}

TEST_F(FxManagerTest, RestoresThePreviousTrack) {
    fx->PlayMusic(FxManager::MAIN, false);
    fx->PlayMusic(FxManager::CHEF_CHALLENGE, false);
    TestClock::Instance().Advance(700);
    fx->RestorePreviousMusic();
    // Current and previous change places as soon as the call returns, before the clock moves. The
    // load itself is checked only after the fades have had their time.
    EXPECT_EQ(fx->CurrentMusic(), FxManager::MAIN);
    EXPECT_EQ(fx->PreviousMusic(), FxManager::CHEF_CHALLENGE);
    TestClock::Instance().Advance(700);
    EXPECT_EQ(output->loads.back(), "qrc:/main");
}

TEST_F(FxManagerTest, ATrackWithoutMusicStopsThePlayer) {
    fx->PlayMusic(FxManager::MAIN, false);
    TestClock::Instance().Advance(400);
    fx->PlayMusic(FxManager::DEPRECATED, false);
    TestClock::Instance().Advance(300);
    // The stop is a load of an empty URL after the fade, and the manager still reports the
    // requested track as current, not NONE.
    EXPECT_EQ(output->loads.back(), "");
    EXPECT_EQ(fx->CurrentMusic(), FxManager::DEPRECATED);
}

} // namespace
} // namespace xb
