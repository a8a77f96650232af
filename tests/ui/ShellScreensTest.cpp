// The app shell as a new player meets it: the More tab and what it leads to,
// the help and the beginner's guide, the tutorial from the hub to the lineup
// and back, the training checklist, what's new and the newsletter sign-up.

#include "franchise/ChallengesEngine.h"
#include "model/GlobalPlayerProfile.h"
#include "model/Resources.h"
#include "online/GameBackendService.h"
#include "state/DataContainer.h"
#include "ui/GameFixtures.h"
#include "ui/HubCareer.h"
#include "support/MakerTestServer.h"
#include "ui/framework/TranslationService.h"
#include "ui/player/LineupScreen.h"
#include "ui/player/PlayerDetailsScreen.h"
#include "ui/player/PlayerTrainingCard.h"
#include "ui/player/PlayerTrainingDialog.h"
#include "ui/player/PlayerTrainingScreen.h"
#include "ui/shell/HelpMessages.h"
#include "ui/shell/HelpScreen.h"
#include "ui/shell/MoreScreen.h"
#include "ui/shell/RegisterNewsletterScreen.h"
#include "ui/shell/TrainingChecklist.h"
#include "ui/shell/TutorialSteps.h"
#include "ui/shell/WhatsNewScreen.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QQuickItem>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace xb {
namespace {

using test::HubCareer;
using test::HubScene;

// Shared ground for the screen tests. gtest builds a new fixture for every test, so the link
// catcher starts empty and the tests can check exact link counts and positions.
class ShellScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Qt calls the slot by this name, "Open", on the catcher for any URL of the scheme, so a
        // tapped link is recorded and no browser or mail program starts. A scheme without a
        // handler would go to the system.
        QDesktopServices::setUrlHandler("https", &links, "Open");
        QDesktopServices::setUrlHandler("mailto", &links, "Open");
    }
    // URL handlers are registered for the whole process, not for one test, so they are taken back
    // before the catcher is destroyed with the fixture.
    void TearDown() override {
        QDesktopServices::unsetUrlHandler("https");
        QDesktopServices::unsetUrlHandler("mailto");
        // The next test's device has never seen the tutorial.
        DataContainer::Instance().SaveGlobalPlayerProfile(std::make_shared<GlobalPlayerProfile>());
    }
    // With no screen on the stack this gives an empty name, so a comparison fails with a readable
    // message where a null pointer would crash.
    std::string TopName(HubScene& scene) { return scene.Top() ? scene.Top()->GetScreenNameForAnalytics() : ""; }
    // Presses a button by its object name, then lets 400 ms of scene time pass so that the screen
    // or popup it opens is in place before the next check.
    void Open(HubScene& scene, const char* button) {
        scene.Click(button);
        scene.Advance(400);
    }
    // Goes through the screen's own back button and not the screen stack, so the screen can first
    // close something of its own, as the help does with an open article.
    void Back(HubScene& scene) {
        scene.Click("BackButton");
        scene.Advance(400);
    }
    // Reads a row's title from its child named "Title", or from the row's own text when it has no
    // such child. A row that isn't found gives an empty string, so comparing it with a real title
    // fails.
    QString Title(HubScene& scene, const char* row) {
        QObject* cell = scene.Find(row);
        QObject* title = cell ? cell->findChild<QObject*>(QStringLiteral("Title")) : nullptr;
        return title ? title->property("text").toString() : cell ? cell->property("text").toString() : QString();
    }

    test::UrlCatcher links;
    HubCareer career;
};

// Checks the data alone, without a scene: a broken reference in the texts shows up here by its id,
// before any screen has to stumble over it.
TEST(ShellData, EveryShippedArticleStepAndChecklistRowHasItsTextsAndLinks) {
    const auto& strings = *TranslationService::Instance();
    const auto help = HelpSets::Load(strings);
    for (const HelpMessages* set : {&help->HelpMessages, &help->BeginnerGuide, &help->RoadTripMessages, &help->MpMessages}) {
        ASSERT_GE(set->ListMessages.size(), 2u);
        for (const HelpMessage& article : set->ListMessages) {
            EXPECT_FALSE(article.Title.empty());
            // More than 120 characters are asked for because a bare key or a one-line stub would
            // pass a mere check for emptiness.
            EXPECT_GT(article.Text.size(), 120u) << article.ReferenceId;
            // The related article is optional. When there is one it is looked up in the same set,
            // so an id that exists only in another of the four sets still fails.
            if (!article.RelatedArticleId.empty()) {
                EXPECT_TRUE(set->GetMessageById(article.RelatedArticleId)) << article.ReferenceId;
            }
        }
    }
    EXPECT_EQ(strings.GetStringArray("help_sections").size(), 9u);
    const auto tutorial = TutorialSteps::Load(strings);
    // This has to stop the test, not just record a failure: front() and back() below are undefined
    // on an empty list.
    ASSERT_FALSE(tutorial->ListSteps.empty());
    EXPECT_EQ(tutorial->ListSteps.front().Id, 1) << "StartTutorial begins at step 1";
    EXPECT_TRUE(tutorial->ListSteps.back().IsEndOfTutorial);
    // Ids run from 1 without a gap or a repeat: index 0 holds step 1, index 4 holds step 5. The
    // walk through the tutorial below counts on that when it expects 2, 3, 4 and 5 in turn.
    for (std::size_t i = 0; i < tutorial->ListSteps.size(); ++i)
        EXPECT_EQ(tutorial->ListSteps[i].Id, static_cast<int>(i) + 1) << "steps follow one another";
    const auto checklist = TrainingChecklist::Load(strings);
    for (const TrainingChecklistItem& item : checklist->ListItems) {
        EXPECT_FALSE(item.Hint.empty()) << item.Title;
        // A LINK row names a route inside the app, so it must be known to the app's route table. A
        // mistyped route would otherwise show only when somebody taps the row.
        if (item.Type == TrainingChecklistItem::TrainingType::LINK) {
            EXPECT_TRUE(ScreenRoutes::App().Find(item.Link)) << item.Link;
        }
        if (item.Type == TrainingChecklistItem::TrainingType::HTTP) {
            EXPECT_EQ(item.HttpLink.rfind("https://", 0), 0u) << item.HttpLink;
        }
    }
}

TEST_F(ShellScreensTest, TheMoreTabLeadsToHelpWhoseArticlesOpenGroupedAndLinked) {
    HubScene scene(career);
    scene.Settle();
    Open(scene, "MoreTab");
    ASSERT_EQ(TopName(scene), "SCREEN_MORE");
    EXPECT_TRUE(scene.IsShown("SettingsButton")) << "the settings are one tap away";
    scene.ScreenshotsInPlace("more");

    Open(scene, "DiscordButton");
    ASSERT_EQ(links.urls.size(), 1u);
    EXPECT_EQ(career.analytics->Count("EVENT_MORE_DISCORD"), 1);
    Open(scene, "NewsletterPageButton");
    // The catcher keeps every link of the test: Discord's is number 0 and this one number 1. The
    // ASSERT also guards the index on the next line.
    ASSERT_EQ(links.urls.size(), 2u);
    EXPECT_EQ(QUrlQuery(links.urls[1]).queryItemValue("source"), QStringLiteral("app"));

    auto& challenges = ChallengesEngine::GetInstance();
    Challenge firstHelp;
    firstHelp.StarterId = ChallengesEngine::STARTER_HELP_OPENED;
    challenges.ListChallenges.push_back(firstHelp);
    // The engine's list holds its own copy of the challenge, so the state is looked up there and
    // not in firstHelp. If the entry has gone, COMPLETED is returned, which fails the check for
    // WAITING below.
    const auto helpStep = [&] {
        for (const auto& challenge : challenges.ListChallenges)
            if (challenge.StarterId == ChallengesEngine::STARTER_HELP_OPENED) return challenge.State;
        return Challenge::ChallengeState::COMPLETED;
    };
    Open(scene, "HelpButton");
    ASSERT_EQ(TopName(scene), "SCREEN_HELP");
    EXPECT_EQ(helpStep(), Challenge::ChallengeState::WAITING) << "the first visit meets the starter step";
    // Expected titles are taken from the packaged help by article id, so rewording a title does
    // not break the test, while a wrong order still does.
    const auto help = HelpSets::Packaged();
    // Stored out of order, shown by section then by place in it.
    EXPECT_EQ(Title(scene, "HelpSection_0"), QStringLiteral("Getting started"));
    EXPECT_EQ(Title(scene, "HelpCell_1"), QString::fromStdString(help->HelpMessages.GetMessageById("first_day")->Title));
    EXPECT_EQ(Title(scene, "HelpCell_2"), QString::fromStdString(help->HelpMessages.GetMessageById("playing_games")->Title));
    // Headings and articles share one running row number: heading 0, articles 1 and 2, then
    // heading 3. The first section therefore has exactly two articles, and adding one moves this
    // heading to row 4.
    EXPECT_EQ(Title(scene, "HelpSection_3"), QStringLiteral("Team management"));
    scene.ScreenshotsInPlace("help");

    Open(scene, "HelpCell_1");
    EXPECT_TRUE(scene.IsShown("DetailsLayout"));
    EXPECT_EQ(scene.Text("DetailsTitle"), Title(scene, "HelpCell_1"));
    EXPECT_EQ(scene.Text("RelatedArticleButtonText"),
              QStringLiteral("Read next: ") + QString::fromStdString(help->HelpMessages.GetMessageById("playing_games")->Title));
    scene.ScreenshotsInPlace("help_article");
    Open(scene, "RelatedArticleButton");
    EXPECT_EQ(scene.Text("DetailsTitle").toStdString(), help->HelpMessages.GetMessageById("playing_games")->Title);
    // The article is closed with its own button here, so the single Back that follows already
    // leaves the help. Further down an article is left open and Back is needed twice.
    scene.Click("CloseDetailsButton");
    scene.Advance(400);
    EXPECT_FALSE(scene.IsShown("DetailsLayout"));
    Back(scene);
    EXPECT_EQ(TopName(scene), "SCREEN_MORE");

    // Another screen's link: the third stored article whatever its place.
    auto* more = scene.Top();
    scene.stack.screens->LoadScreen("More/Help", std::make_shared<HelpArgs>(2), true);
    scene.Advance(400);
    EXPECT_EQ(scene.Text("DetailsTitle").toStdString(), help->HelpMessages.ListMessages[2].Title);
    Back(scene);
    Back(scene);
    EXPECT_EQ(scene.Top(), more) << "back closes the article, then the screen";

    // The guide wins over the road trip.
    auto both = std::make_shared<HelpArgs>(true);
    // The argument true asks for the guide, where the 2 above picked an article. Setting the road
    // trip flag as well puts both requests in one visit, which is the only way to see which of
    // them wins.
    both->IsRoadTrip = true;
    scene.stack.screens->LoadScreen("More/Help", both, true);
    scene.Advance(400);
    EXPECT_EQ(Title(scene, "HelpCell_1").toStdString(), help->BeginnerGuide.ListMessages[0].Title);
    EXPECT_EQ(career.analytics->Count("EVENT_BEGUINNER_GUIDE"), 1);
    // The details page may not exist at all on a visit that shows the list, so it is looked up
    // before its visibility is asked for; either way counts as not shown.
    EXPECT_FALSE(scene.Find("DetailsLayout") && scene.IsShown("DetailsLayout")) << "no visit id: the list";
    Back(scene);

    const QString version = QCoreApplication::applicationVersion();
    // The version belongs to the whole application, so it is put back right after the screen has
    // opened, before any check. The label still reads 1.4.2 afterwards because its text was filled
    // in while the screen opened.
    QCoreApplication::setApplicationVersion(QStringLiteral("1.4.2"));
    Open(scene, "AboutButton");
    QCoreApplication::setApplicationVersion(version);
    EXPECT_EQ(TopName(scene), "SCREEN_ABOUT");
    EXPECT_EQ(scene.Text("VersionLabel"), QStringLiteral("Version 1.4.2"));
    Open(scene, "PrivacyPolicyButton");
    EXPECT_EQ(links.urls.back().fragment(), QStringLiteral("privacy"));
    scene.ScreenshotsInPlace("about");
}

TEST_F(ShellScreensTest, TheTutorialWalksFromTheHubThroughACardAndATrainingBackToItsEnd) {
    auto& hub = DataContainer::Instance();
    auto global = std::make_shared<GlobalPlayerProfile>();
    // The tutorial is started and stored before the scene is built, so the hub finds it running
    // when it first shows. The test keeps the same shared object and reads the player's progress
    // straight from it.
    global->StartTutorial();
    hub.SaveGlobalPlayerProfile(global);
    const std::string coach = career.UserTeam().CoachName;
    // Plenty of points, so that the training further down cannot fail for want of them.
    career.UserTeam().SetTrainingPoints(5000);

    HubScene scene(career);
    scene.Settle();
    scene.Advance(400);
    ASSERT_TRUE(scene.IsShown("TutorialBubble"));
    EXPECT_TRUE(scene.Text("TutorialText").contains(QString::fromStdString("Welcome to the front office, " + coach)));
    EXPECT_TRUE(scene.IsShown("LineupCursor"));
    scene.ScreenshotsInPlace("tutorial_hub");

    Open(scene, "LineupButton");
    ASSERT_TRUE(qobject_cast<LineupScreen*>(scene.Top()));
    EXPECT_EQ(global->CurrentTutorialStep, 2) << "reaching the lineup completes the first step";
    EXPECT_TRUE(scene.IsShown("TutorialBubble"));
    EXPECT_TRUE(scene.Text("TutorialText").startsWith(QStringLiteral("This is your roster")));
    scene.ScreenshotsInPlace("tutorial_lineup");
    // A tap on the tip opens nothing under it; the list's last row scrolls clear of it.
    const QRectF bubble = scene.SceneRect("TutorialBubble");
    auto* lineup = scene.Top();
    scene.TapAt(bubble.center());
    scene.Advance(400);
    ASSERT_EQ(scene.Top(), lineup) << "the tip takes the tap";
    auto* batters = qobject_cast<QQuickItem*>(scene.Find("BattersScrollView"));
    ASSERT_TRUE(batters);
    // Scrolled as far as it goes (the rows' heights settle as they are made).
    for (int pass = 0; pass < 3; ++pass) {
        const auto at = [&](const char* name) { return batters->property(name).toReal(); };
        // The furthest scroll position is the content's start plus its height plus the bottom
        // margin, less the visible height: with 0, 1000, 120 and 600 that is 520. The bottom
        // margin is what lets the last row rise above the tip.
        batters->setProperty("contentY", at("originY") + at("contentHeight") + at("bottomMargin") - batters->height());
        scene.Advance(100);
    }
    const auto lastRow = "BatterRow" + std::to_string(career.UserTeam().listBatters.size() - 1);
    // Item views create rows only near the visible part, so a missing last row means that the list
    // did not reach its end.
    ASSERT_TRUE(scene.Find(lastRow.c_str()));
    EXPECT_LE(scene.SceneRect(lastRow.c_str()).bottom(), bubble.top());
    scene.ScreenshotsInPlace("tutorial_lineup_end");
    // Back to the top, because the next step taps the first row, which has to exist and be in
    // view.
    QMetaObject::invokeMethod(batters, "positionViewAtBeginning");
    scene.Advance(100);

    // His card names him and points at his training.
    Open(scene, "BatterRow0");
    auto* card = qobject_cast<PlayerDetailsScreen*>(scene.Top());
    ASSERT_TRUE(card);
    EXPECT_EQ(global->CurrentTutorialStep, 3);
    const std::string name = career.UserTeam().listBatters.front()->Name;
    EXPECT_TRUE(scene.Text("TutorialText").startsWith(QString::fromStdString("This is " + name + "'s card")))
        << scene.Text("TutorialText").toStdString();
    EXPECT_TRUE(scene.IsShown("TrainingCursor"));
    scene.ScreenshotsInPlace("tutorial_card");

    // The training step is met by a training, not by a visit.
    Open(scene, "TrainingBigButton");
    auto* training = qobject_cast<PlayerTrainingScreen*>(scene.Top());
    ASSERT_TRUE(training);
    EXPECT_EQ(global->CurrentTutorialStep, 4);
    EXPECT_TRUE(scene.Text("TutorialText").startsWith(QStringLiteral("Training points")));
    // The signal is emitted on the button itself, with no pointer involved, so neither the tip nor
    // the scroll position can get in the way. This first button only opens the sheet; the one
    // inside the sheet does the training.
    QMetaObject::invokeMethod(training->ListCards()[0]->TrainButton, "clicked");
    scene.Advance(300);
    EXPECT_EQ(global->CurrentTutorialStep, 4) << "opening the sheet trains nothing";
    QMetaObject::invokeMethod(training->TrainingDialog()->TrainButton, "clicked");
    scene.Advance(400);
    EXPECT_EQ(global->CurrentTutorialStep, 5);
    EXPECT_TRUE(scene.Text("TutorialText").startsWith(QStringLiteral("Well done")));

    // The level-up popup left by the training is closed first. Then three steps back lead from the
    // training through the card and the lineup to the hub.
    scene.Click("LevelUpCloseButton");
    Back(scene);
    Back(scene);
    Back(scene);
    ASSERT_EQ(scene.Top(), scene.Hub());
    EXPECT_TRUE(scene.IsShown("TutorialBubble"));
    EXPECT_TRUE(scene.Text("TutorialText").contains(QStringLiteral("Press Play ball")));
    EXPECT_TRUE(scene.IsShown("PlayCursor"));
    EXPECT_FALSE(scene.IsShown("LineupCursor"));
    EXPECT_TRUE(global->HasFinishedTutorial) << "the last step ends the tutorial as it shows";
    // Read back from the saver, since the object in memory would show the finished tutorial even
    // if nothing had been stored.
    const auto stored = career.saver->Load<GlobalPlayerProfile>("PREFS_PLAYER_GLOBAL", false);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->HasFinishedTutorial);

    // Finished: the next visit hides the overlay.
    Open(scene, "LineupButton");
    EXPECT_FALSE(scene.IsShown("TutorialBubble"));
    Back(scene);
    EXPECT_FALSE(scene.IsShown("TutorialBubble"));
}

TEST_F(ShellScreensTest, TheChecklistListsItsEnabledRowsAndEachLeadsWhereItSays) {
    HubScene scene(career);
    scene.Settle();
    Open(scene, "TrainingChecklistButton");
    ASSERT_TRUE(scene.IsShown("TrainingChecklistCell_0"));
    const auto checklist = TrainingChecklist::Packaged();
    const auto shown = checklist->GetListItemsToDisplay();
    // The packaged list must contain at least one disabled row, or the two lookups below would
    // prove nothing about leaving rows out. With five rows shown, cell 4 exists and cell 5 does
    // not.
    ASSERT_LT(shown.size(), checklist->ListItems.size()) << "a disabled row is left out";
    EXPECT_TRUE(scene.Find(("TrainingChecklistCell_" + std::to_string(shown.size() - 1)).c_str()));
    EXPECT_FALSE(scene.Find(("TrainingChecklistCell_" + std::to_string(shown.size())).c_str()));
    EXPECT_EQ(Title(scene, "TrainingChecklistCell_0").toStdString(), shown[0]->Title);
    scene.ScreenshotsInPlace("checklist");

    AbstractScreen* hubScreen = scene.Top();
    Open(scene, "TrainingChecklistCell_0");
    EXPECT_EQ(TopName(scene), "SCREEN_LINEUP");
    Back(scene);
    EXPECT_EQ(scene.Top(), hubScreen);
    EXPECT_TRUE(scene.IsShown("TrainingChecklistCell_0")) << "the checklist stays open after a tap";
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (shown[i]->Type != TrainingChecklistItem::TrainingType::HTTP) continue;
        Open(scene, ("TrainingChecklistCell_" + std::to_string(i)).c_str());
        // Links are not cleared between turns of the loop, so this count holds for a single HTTP
        // row; a second one on show would make it 2.
        ASSERT_EQ(links.urls.size(), 1u);
        EXPECT_EQ(links.urls[0].toString().toStdString(), shown[i]->HttpLink);
    }
    Open(scene, "ChecklistCloseButton");
    EXPECT_FALSE(scene.IsShown("TrainingChecklistCell_0"));
}

TEST_F(ShellScreensTest, WhatsNewNeedsALoginAndTheNewsletterSendsOnlyAGoodAddressInTheBody) {
    // Declared before the scene, so it is destroyed after it and outlives the screens that send
    // requests to it.
    test::MakerTestServer server;
    HubScene scene(career);
    scene.Settle();
    Open(scene, "MoreTab");
    AbstractScreen* more = scene.Top();

    Open(scene, "WhatsNewButton");
    EXPECT_EQ(scene.Top(), more) << "without a login the screen closes at once";
    EXPECT_EQ(scene.stack.ShownToast(), QString::fromStdString(more->GetString("whats_new_error")));

    // The old toast has to be gone before the next steps, so that a later toast check cannot be
    // met by this one.
    scene.RunUntil([&] { return scene.stack.ShownToast().isEmpty(); });
    GameBackendService::SetLoggedIn(true);
    auto previous = WhatsNewScreen::LoadNews();
    // The loader is a replaceable function shared by all screens. This one answers at once,
    // without the network, with two items, so the last cell is number 1. The copy in previous is
    // put back below, as is the login state.
    WhatsNewScreen::LoadNews() = [](QObject*, auto loaded, auto) {
        loaded({{"Spring training is open", "New drills for your pitchers."}, {"Night games", "Lights on."}});
    };
    Open(scene, "WhatsNewButton");
    EXPECT_EQ(TopName(scene), "SCREEN_WHATSNEW");
    EXPECT_TRUE(scene.Find("NewsCell_1"));
    scene.ScreenshotsInPlace("whats_new");
    Back(scene);
    WhatsNewScreen::LoadNews() = previous;
    GameBackendService::SetLoggedIn(false);

    server.Serve("newsletter", R"({"success": true})");
    Open(scene, "NewsletterButton");
    ASSERT_EQ(TopName(scene), "SCREEN_NEWSLETTER");
    QObject* field = scene.Find("EmailField");
    ASSERT_TRUE(field);
    field->setProperty("text", QStringLiteral("fan at example dot com"));
    scene.Click("ValidateButton");
    EXPECT_EQ(scene.stack.ShownToast(), QString::fromStdString(more->GetString("newsletter_error")));
    EXPECT_TRUE(server.Requests().empty()) << "a bad address never leaves the device";
    scene.ScreenshotsInPlace("newsletter");

    field->setProperty("text", QStringLiteral("  fan+news@example.com "));
    scene.Click("ValidateButton");
    // The reply comes from the test server and not from the scene's clock, so this waits in real
    // time. The screen closing itself is the sign of success.
    scene.WaitInRealTime([&] { return TopName(scene) != "SCREEN_NEWSLETTER"; });
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/xb21/api/newsletter");
    EXPECT_TRUE(requests[0].query.empty()) << "the address stays out of the address line";
    // The spaces around the address are trimmed, and the plus and the at sign are sent as %2B and
    // %40. A bare plus in a form body is read as a space, which would turn the address into
    // another one.
    EXPECT_NE(requests[0].body.find("email=fan%2Bnews%40example.com"), std::string::npos) << requests[0].body;
    EXPECT_NE(requests[0].body.find("coachName="), std::string::npos);
    EXPECT_EQ(career.analytics->Count("EVENT_NEWSLETTER_SIGNED"), 1);
    EXPECT_EQ(scene.Top(), more);

    // A failing server: the generic toast and the button back.
    scene.RunUntil([&] { return scene.stack.ShownToast().isEmpty(); });
    server.Serve("newsletter", "{}", 500);
    Open(scene, "NewsletterButton");
    // The field is looked up again because the newsletter screen was closed and opened anew; the
    // earlier pointer belongs to the former visit.
    scene.Find("EmailField")->setProperty("text", QStringLiteral("fan@example.com"));
    scene.Click("ValidateButton");
    QObject* button = scene.Find("ValidateButton");
    // The button being enabled again marks the end of the failed request. The screen stays open,
    // so the player can press it once more.
    scene.WaitInRealTime([&] { return button->property("enabled").toBool(); });
    EXPECT_EQ(TopName(scene), "SCREEN_NEWSLETTER");
    EXPECT_EQ(scene.stack.ShownToast(), QString::fromStdString(more->GetString("mp_gamescore_loading_error")));
}

} // namespace
} // namespace xb
