// The storyline's screens on a career of the real game: the rival club with
// the user's record, standing and found secrets, reached from the clubhouse;
// Duzevuridi's series from her first words to a won or lost record.
#include "franchise/AchievementsEngine.h"
#include "sports/baseball/BaseballNeverendingEngine.h"
#include "state/DataContainer.h"
#include "ui/HubCareer.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/TranslationService.h"
#include "ui/storyline/DuzevuridiScreen.h"
#include "ui/storyline/RivalryScreen.h"
#include "ui/storyline/RivalrySecretCell.h"

#include <QQuickItem>
#include <gtest/gtest.h>

namespace xb {
namespace {

using test::HubCareer;
using test::HubScene;
using test::TrString;

// Looks up the expected text in the same string arrays the screens use, so the tests hold whatever
// the wording. An index past the end throws and fails the test.
std::string Entry(const std::string& array, std::size_t index) {
    return TranslationService::Instance()->GetStringArray(array).at(index);
}

// The tests change the live profile and team directly, then open a screen or refresh the one on
// top. What must survive is checked on a second copy loaded from the slot.
class StorylineScreensTest : public ::testing::Test {
protected:
    // The scene settles before the profile is fetched. The rival is the second team of the
    // season's list, and the user's club refers to it by id.
    StorylineScreensTest() : scene(career) {
        scene.Settle();
        profile = DataContainer::Instance().GetPlayer();
        rival = career.season->GetListTeams().at(1);
        career.UserTeam().RivalTeamId = rival->Id;
    }

    // Opens a screen directly by its route, without arguments; the club and the rival are then
    // found through the career.
    void Open(const std::string& route) {
        scene.stack.screens->LoadScreen(route, nullptr, false);
        scene.Advance(400);
    }
    std::string Text(const char* name) const { return scene.Text(name).toStdString(); }
    // Lets 5000 pass before the click, so a toast from an earlier step is not taken for this one.
    // That matters where two clicks in a row must give the same text.
    std::string ToastAfter(const char* button) {
        scene.Advance(5000);
        scene.Click(button);
        scene.Advance(200);
        return scene.stack.ShownToast().toStdString();
    }
    // The profile as the slot holds it.
    std::shared_ptr<PlayerProfile> StoredProfile() {
        // Saves may still be under way, so they are waited for before the slot is read.
        career.saver->WaitForPendingSaves();
        return career.saver->Load<PlayerProfile>(DataContainer::PREFS_PLAYER, true);
    }
    // Stricter than visibility: a page still fading in has an opacity below 0.99 and does not
    // count. A name that is not found gives false.
    bool PageShown(const char* name) const {
        auto* page = qobject_cast<QQuickItem*>(scene.Find(name));
        return page && page->isVisible() && page->opacity() > 0.99;
    }

    // The scene is built on the career, so the career must stay declared before it: members are
    // constructed in this order and destroyed in the reverse one.
    HubCareer career;
    HubScene scene;
    std::shared_ptr<PlayerProfile> profile;
    std::shared_ptr<SportsTeam> rival;
};

TEST_F(StorylineScreensTest, TheClubhouseOpensTheRivalWithTheRecordStandingAndTheSecretsFound) {
    profile->CurrentChapter = BaseballNeverendingEngine::MORVATH_CHAPTER;
    profile->MorvathLevel = 3;
    // 13 lies in the second step of seven (7 to 13), hence entry 1 of the reputation levels below.
    profile->MorvathReputation = 13;
    // Secrets are kept as indices into the string array. Leaving a gap at 1 shows that the cells
    // follow the indices and not merely the number found.
    profile->ListUnlockedSecrets = {0, 2};
    career.UserTeam().RivalryWins = 7;
    career.UserTeam().RivalryLosses = 4;

    scene.Click("ClubhouseTab");
    scene.Advance(400);
    scene.Click("RivalryButton");
    scene.Advance(400);
    auto* rivalry = qobject_cast<RivalryScreen*>(scene.Top());
    ASSERT_TRUE(rivalry);
    // The screen resolves the stored id to the very team object of the season, not to a copy.
    EXPECT_EQ(rivalry->rivalTeam, rival);
    EXPECT_EQ(Text("TeamName"), rival->teamCompleteName());
    EXPECT_EQ(Text("TeamRecordLabel"), "7-4");
    EXPECT_EQ(Text("LeveLabel"), "Lv 3");
    EXPECT_EQ(Text("ReputationLabel"), Entry("rivalry_reputation_levels", 1));
    EXPECT_EQ(Text("UnlockedSecretsLabel"), "2 of 7 found");
    EXPECT_FALSE(rivalry->TeamHeaderLogo->property("source").toString().isEmpty());

    const auto secrets = TranslationService::Instance()->GetStringArray("rivalry_secrets");
    // The loop indexes both lists with k, so their sizes must agree before it starts.
    ASSERT_EQ(rivalry->ListCells.size(), secrets.size());
    for (std::size_t k = 0; k < secrets.size(); ++k) {
        const bool open = k == 0 || k == 2;
        auto* cell = rivalry->ListCells[k];
        EXPECT_EQ(cell->SecretText->property("text").toString().toStdString(),
                  open ? secrets[k] : TrString("rivalry_secret_locked"))
            << k;
        EXPECT_EQ(cell->UnlockedSprite->isVisible(), open) << k;
        EXPECT_EQ(cell->LockedSprite->isVisible(), !open) << k;
    }
    // One visit is recorded as one event.
    EXPECT_EQ(career.analytics->Count("SCREEN_RIVALRY"), 1);
    scene.ScreenshotsInPlace("rivalry", 400, [rivalry] { rivalry->UpdateUi(); });
}

TEST_F(StorylineScreensTest, TheStandingFollowsTheReputationInStepsOfSeven) {
    profile->CurrentChapter = BaseballNeverendingEngine::MORVATH_CHAPTER;
    Open("Clubhouse/Rivalry");
    auto* rivalry = qobject_cast<RivalryScreen*>(scene.Top());
    ASSERT_TRUE(rivalry);
    // The cases sit on the edges of the steps: 6 / 7 gives 0 and 7 / 7 gives 1, 27 gives 3 and 28
    // gives 4. A negative reputation stays at the first entry, and 90, which would give 12, stops
    // at entry 4.
    const struct {
        int reputation;
        std::size_t entry;
    } cases[] = {{-4, 0}, {0, 0}, {6, 0}, {7, 1}, {13, 1}, {21, 3}, {27, 3}, {28, 4}, {90, 4}};
    for (const auto& c : cases) {
        // The screen reads the live profile again on each refresh, so it need not be reopened
        // between cases.
        profile->MorvathReputation = c.reputation;
        rivalry->UpdateUi();
        EXPECT_EQ(Text("ReputationLabel"), Entry("rivalry_reputation_levels", c.entry)) << c.reputation;
    }
}

TEST_F(StorylineScreensTest, DuzevuridisDoorOpensOnlyInHerChapterOnceTheSeriesIsAccepted) {
    profile->CurrentChapter = BaseballNeverendingEngine::MORVATH_CHAPTER;
    Open("Clubhouse/Rivalry");
    auto* rivalry = scene.Top();
    EXPECT_EQ(ToastAfter("DuzevuridiButton"), TrString("duzevuridi_not_yet")) << "before her chapter";
    // The right chapter alone is not enough: the same refusal must come until the series has been
    // accepted as well.
    profile->CurrentChapter = BaseballNeverendingEngine::DUZEVURIDI_CHAPTER;
    EXPECT_EQ(ToastAfter("DuzevuridiButton"), TrString("duzevuridi_not_yet"))
        << "before the series is accepted";
    // A refused click leaves the very same screen on top.
    EXPECT_EQ(scene.Top(), rivalry);

    profile->HasAcceptedToPlayDuzevuridi = true;
    scene.Click("DuzevuridiButton");
    scene.Advance(400);
    EXPECT_TRUE(qobject_cast<DuzevuridiScreen*>(scene.Top()));
}

TEST_F(StorylineScreensTest, HerFirstWordsLeadToTheChoiceAndAcceptingShowsTheRecord) {
    profile->CurrentChapter = BaseballNeverendingEngine::DUZEVURIDI_CHAPTER;
    // The name holds angle brackets on purpose. The dialog must carry them escaped, or "<Marsh>"
    // would be taken for a tag and vanish from the text.
    career.UserTeam().CoachName = "Ada <Marsh>";
    Open("Clubhouse/Duzevuridi");
    auto* screen = qobject_cast<DuzevuridiScreen*>(scene.Top());
    ASSERT_TRUE(screen);
    EXPECT_TRUE(PageShown("FirstDialogPage"));
    const std::string dialog = Text("FirstDialogText");
    EXPECT_NE(dialog.find("Ada &lt;Marsh&gt;"), std::string::npos) << dialog;
    scene.ScreenshotsInPlace("duzevuridi_first_dialog");

    scene.Click("ContinueButton");
    scene.Advance(400);
    EXPECT_TRUE(PageShown("ChoicePage"));
    EXPECT_FALSE(scene.IsShown("FirstDialogPage"));
    scene.ScreenshotsInPlace("duzevuridi_choice");

    scene.Click("AcceptButton");
    scene.Advance(400);
    EXPECT_TRUE(PageShown("RecordPage"));
    EXPECT_FALSE(scene.IsShown("ChoicePage"));
    EXPECT_EQ(Text("DuzevuridiRecord"), "0-0");
    EXPECT_EQ(Text("AmbiantText"), Entry("duzevuridi_record_messages", 0));
    EXPECT_FALSE(scene.IsShown("RetryButton"));
    // Read back from the slot, so accepting must have saved the profile and not just changed it in
    // memory.
    EXPECT_TRUE(StoredProfile()->HasAcceptedToPlayDuzevuridi);
}

TEST_F(StorylineScreensTest, RefusingSavesTheRefusalAndLeaves) {
    profile->CurrentChapter = BaseballNeverendingEngine::DUZEVURIDI_CHAPTER;
    // Remembered before the screen opens, to check that refusing returns to exactly this one.
    AbstractScreen* below = scene.Top();
    Open("Clubhouse/Duzevuridi");
    scene.Click("ContinueButton");
    scene.Advance(400);
    scene.Click("RefuseButton");
    scene.Advance(400);
    EXPECT_EQ(scene.stack.ShownToast().toStdString(), TrString("duzevuridi_refuse_success"));
    EXPECT_EQ(scene.Top(), below);
    EXPECT_FALSE(StoredProfile()->HasAcceptedToPlayDuzevuridi);
}

TEST_F(StorylineScreensTest, TheCommentFollowsTheSeriesAndOnlyAWonSeriesEarnsTheAchievement) {
    profile->CurrentChapter = BaseballNeverendingEngine::DUZEVURIDI_CHAPTER;
    // With the series already accepted, the screen goes to the record without the dialog and the
    // choice.
    profile->HasAcceptedToPlayDuzevuridi = true;
    Open("Clubhouse/Duzevuridi");
    auto* screen = qobject_cast<DuzevuridiScreen*>(scene.Top());
    ASSERT_TRUE(screen);
    auto& achievements = AchievementsEngine::GetInstance();
    // The engine is shared and may already hold achievements, so the test compares against this
    // count rather than against zero.
    const std::size_t announced = achievements.ListAchievementsToUnlock.size();
    // The comment depends on the games played and on who leads. 2-1 is still the opening text; 3-1
    // and 2-2 part after four games; 5-2 and 3-4 after seven. Ten games end the series: 5-5 is not
    // a win, so it gets the same entry as 2-8 and offers the retry.
    const struct {
        int wins, losses;
        std::size_t entry;
        bool retry;
    } cases[] = {{2, 1, 0, false}, {3, 1, 1, false}, {2, 2, 2, false}, {1, 5, 2, false}, {5, 2, 3, false},
                 {3, 4, 4, false}, {5, 5, 6, true},  {2, 8, 6, true}};
    for (const auto& c : cases) {
        profile->DuzevuridiWins = c.wins;
        profile->DuzevuridiLoses = c.losses;
        screen->UpdateUi();
        EXPECT_EQ(Text("DuzevuridiRecord"), std::to_string(c.wins) + "-" + std::to_string(c.losses));
        EXPECT_EQ(Text("AmbiantText"), Entry("duzevuridi_record_messages", c.entry)) << c.wins << "-" << c.losses;
        EXPECT_EQ(scene.IsShown("RetryButton"), c.retry) << c.wins << "-" << c.losses;
    }
    EXPECT_EQ(achievements.ListAchievementsToUnlock.size(), announced) << "no series won yet";
    scene.ScreenshotsInPlace("duzevuridi_lost", 400, [screen] { screen->UpdateUi(); });

    // Ten games with more wins than losses: the series is won, so there is its own comment, no
    // retry and one new achievement.
    profile->DuzevuridiWins = 6;
    profile->DuzevuridiLoses = 4;
    screen->UpdateUi();
    EXPECT_EQ(Text("AmbiantText"), Entry("duzevuridi_record_messages", 5));
    EXPECT_FALSE(scene.IsShown("RetryButton"));
    ASSERT_EQ(achievements.ListAchievementsToUnlock.size(), announced + 1);
    // Refreshing a won series again must not queue the achievement a second time.
    screen->UpdateUi();
    EXPECT_EQ(achievements.ListAchievementsToUnlock.size(), announced + 1) << "unlocked once, whatever the visits";
}

TEST_F(StorylineScreensTest, ALostSeriesCanBeStartedAgain) {
    profile->CurrentChapter = BaseballNeverendingEngine::DUZEVURIDI_CHAPTER;
    profile->HasAcceptedToPlayDuzevuridi = true;
    // 4 + 6 = 10 games, so the series is over and lost, which brings up the retry button.
    profile->DuzevuridiWins = 4;
    profile->DuzevuridiLoses = 6;
    Open("Clubhouse/Duzevuridi");
    ASSERT_TRUE(scene.IsShown("RetryButton"));
    scene.Click("RetryButton");
    scene.Advance(400);
    EXPECT_EQ(profile->GetDuzevuridiGamesPlayed(), 0);
    // Starting again clears the games but not the acceptance, so the screen shows a fresh 0-0
    // record instead of asking once more.
    EXPECT_TRUE(profile->HasAcceptedToPlayDuzevuridi);
    EXPECT_EQ(Text("DuzevuridiRecord"), "0-0");
    EXPECT_EQ(Text("AmbiantText"), Entry("duzevuridi_record_messages", 0));
    EXPECT_FALSE(scene.IsShown("RetryButton"));
}

} // namespace
} // namespace xb
