// The inbox and the news of a career of the real game: letters of several
// topics opened and their buttons followed, links kept to safe places, read
// marks and deletions kept by the mail engine, and articles read.

#include "model/RandomExtension.h"
#include "sports/baseball/BaseballSeason.h"
#include "state/DataContainer.h"
#include "text/BaseQuilloEngine.h"
#include "text/IPostmanEngine.h"
#include "ui/HubCareer.h"
#include "ui/framework/UiEnvironment.h"
#include "ui/player/ContractOfferScreen.h"
#include "ui/season/ArticleText.h"
#include "ui/season/InboxScreen.h"
#include "ui/season/QuilloScreen.h"

#include <QColor>
#include <QDesktopServices>
#include <QFont>
#include <QQuickItem>
#include <gtest/gtest.h>

namespace xb {
namespace {

using test::HubCareer;
using test::HubScene;

// Fixture that writes letters straight into the mail engine's list and articles into the article
// engine, then drives the screens by clicks. A test calls OpenHub first, because that call fills
// postman, which Letter dereferences. The screens find the letters through the same shared
// DataContainer, so a test can check both what is drawn and what the engine holds.
class InboxScreenTest : public ::testing::Test {
protected:
    // The hub opened and settled, then an inbox holding only the test's letters.
    std::unique_ptr<HubScene> OpenHub() {
        auto scene = std::make_unique<HubScene>(career);
        // The list is emptied after the hub has settled, so letters present by then are dropped
        // too. Cell numbers in the tests can then be worked out from the test's own letters alone.
        scene->Settle();
        postman = DataContainer::Instance().GetPostmanEngine();
        postman->GetListAllMessages().clear();
        return scene;
    }

    // Appends the letter at the end of the engine's list, which makes it the newest one. The id is
    // built from the subject, so two letters of one test need different subjects to have different
    // ids. Sender and body are fixed, and the checks on the opened letter rely on both.
    std::shared_ptr<PostmanMessage> Letter(const std::string& subject, std::optional<std::string> tag,
                                           std::optional<std::string> tagId = std::nullopt,
                                           std::optional<std::string> senderTeamId = std::nullopt,
                                           bool isNews = false) {
        auto letter = std::make_shared<PostmanMessage>("id_" + subject, "Nora Quist", subject,
                                                       "Line one.<br/>Line two.", std::move(tag), std::move(tagId),
                                                       std::move(senderTeamId), isNews);
        postman->GetListAllMessages().push_back(letter);
        return letter;
    }
    // Stored under a new id, as the engines store theirs.
    std::string Article(const std::string& content) {
        // The article is stored through BaseQuilloEngine, so the engine held by the container has
        // to derive from it. The returned id is what a letter carries as its tagId to lead to the
        // article.
        auto press = std::dynamic_pointer_cast<BaseQuilloEngine>(DataContainer::Instance().GetQuilloEngine());
        const std::string id = RandomExtension::GenerateId();
        press->CreateQuilloArticle("j1", "Mara Lind", "Rams rise to the top", content, id, false);
        return id;
    }
    // Gives false as well when the cell or its Subject is not found. A false result therefore
    // means "read" only where the cell is known to exist, as after the check for true made before
    // opening the letter.
    bool IsBold(HubScene& scene, const char* cell) {
        QObject* row = scene.Find(cell);
        QObject* subject = row ? row->findChild<QObject*>(QStringLiteral("Subject")) : nullptr;
        return subject && subject->property("font").value<QFont>().bold();
    }
    // Rows count from the newest letter, so row 0 is the one added last. The scene is then
    // advanced so that the details are open when the caller reads them.
    void OpenLetter(HubScene& scene, int row) {
        scene.Click(("InboxCell_" + std::to_string(row)).c_str());
        scene.Advance(400);
    }
    void CloseLetter(HubScene& scene) {
        scene.Click("CloseDetailsButton");
        scene.Advance(400);
    }
    // With no screen on the stack the name is empty, so a comparison fails with a message instead
    // of following a null pointer.
    std::string TopName(HubScene& scene) { return scene.Top() ? scene.Top()->GetScreenNameForAnalytics() : ""; }
    // It returns void because ASSERT_EQ needs that. A failed assertion leaves only this helper:
    // the test is marked as failed but goes on with its next line.
    void BackTo(HubScene& scene, AbstractScreen* screen) {
        scene.Click("BackButton");
        scene.Advance(400);
        ASSERT_EQ(scene.Top(), screen);
    }

    // The scene built on this career is owned by the test body, so it is destroyed before this
    // member is.
    HubCareer career;
    // Null until OpenHub has run.
    std::shared_ptr<IPostmanEngine> postman;
};

// Six inbox letters and one news letter are added, then the inbox is walked from top to bottom.
// The row is 5 minus the order of adding: "A free agent calls" is added sixth (index 5) and sits
// in row 0, while "The dev is listening" (index 0) sits in row 5. Adding or moving a letter shifts
// the rows used below.
TEST_F(InboxScreenTest, LettersOfEveryTopicOpenReadAndLeadWhereTheirTagsSay) {
    auto hub = OpenHub();
    HubScene& scene = *hub;
    BaseballTeam& user = career.UserTeam();
    const auto batter = user.listBatters.front();
    const std::string article = Article("The Rams lead the league.");
    // Oldest first: the list shows them newest first.
    Letter("The dev is listening", std::string("Chat with the dev"));
    Letter("Scouts abroad", std::string("Int. Scouts"));
    Letter("Legends without a story", std::string("Legends Contest"));
    Letter("Trade talk", std::string("Trades"));
    Letter("Power rankings", std::string("Power Rankings"), article);
    const auto agent = Letter("A free agent calls", std::string("Free agency"), batter->Id, user.Id);
    // Added last, so it would take row 0 if news were listed in the inbox. It shares its article
    // with the power rankings letter and differs from it by the news flag.
    Letter("Press clipping", std::string("Power Rankings"), article, std::nullopt, true);

    scene.Click("InboxButton");
    scene.Advance(400);
    auto* inbox = qobject_cast<InboxScreen*>(scene.Top());
    ASSERT_TRUE(inbox);
    EXPECT_FALSE(scene.IsShown("EmptyView"));
    // Six letters fill cells 0 to 5, so a cell 6 could only come from the news letter.
    ASSERT_TRUE(scene.Find("InboxCell_5"));
    EXPECT_FALSE(scene.Find("InboxCell_6")) << "news stay out of the inbox";
    EXPECT_TRUE(IsBold(scene, "InboxCell_0"));
    scene.ScreenshotsInPlace("inbox");

    // An unread letter opens, turns normal at once and stays read in the engine.
    OpenLetter(scene, 0);
    EXPECT_TRUE(scene.IsShown("DetailsLayout"));
    EXPECT_EQ(scene.Text("DetailsSubject"), QStringLiteral("A free agent calls"));
    EXPECT_EQ(scene.Text("DetailsTeamSender"), QString::fromStdString(user.teamCompleteName()));
    // The initial of the sender, "Nora Quist".
    EXPECT_EQ(scene.Text("DetailsSenderLetter"), QStringLiteral("N"));
    // The letter was written with <br/>; the label carries the <br> that ArticleText::ToRichText
    // makes of it.
    EXPECT_TRUE(scene.Text("DetailsText").contains(QStringLiteral("Line one.<br>Line two.")));
    EXPECT_FALSE(IsBold(scene, "InboxCell_0"));
    // The test holds the same object as the engine's list, so this reads the engine's own mark and
    // not the look of the cell.
    EXPECT_TRUE(agent->IsRead);
    EXPECT_EQ(career.analytics->Count("SCREEN_INBOX_DETAILS"), 1);
    EXPECT_TRUE(scene.IsShown("ActionButton"));
    EXPECT_EQ(scene.Text("ActionButtonText"), QString::fromStdString(inbox->GetString("free_agents")));
    scene.ScreenshotsInPlace("inbox_letter");
    scene.Click("ActionButton");
    scene.Advance(400);
    EXPECT_EQ(TopName(scene), "SCREEN_FREE_AGENTS") << "the lineup screen opens on the free agents";
    BackTo(scene, inbox);
    EXPECT_TRUE(scene.IsShown("DetailsLayout")) << "coming back keeps the letter open";
    // This letter carries the batter's id as its tag id and the user's team as its sender. The
    // team gives the name shown above, while the author button leads to the player.
    scene.Click("AuthorButton");
    scene.Advance(400);
    EXPECT_EQ(TopName(scene), "SCREEN_PLAYER_DETAILS");
    BackTo(scene, inbox);
    CloseLetter(scene);
    EXPECT_FALSE(scene.IsShown("DetailsLayout"));

    // An article letter opens its article.
    OpenLetter(scene, 1);
    EXPECT_EQ(scene.Text("ActionButtonText"), QString::fromStdString(inbox->GetString("inbox_power_rankings")));
    scene.Click("ActionButton");
    scene.Advance(400);
    ASSERT_TRUE(qobject_cast<QuilloScreen*>(scene.Top()));
    EXPECT_EQ(scene.Text("ArticleTitle"), QStringLiteral("Rams rise to the top"));
    BackTo(scene, inbox);
    CloseLetter(scene);

    // No pending offer, no legend's article: no button.
    OpenLetter(scene, 2);
    // Whether offers are pending depends on the career, so the expected value is read from the
    // container. With an empty list the button has to be hidden, otherwise shown.
    EXPECT_EQ(scene.IsShown("ActionButton"), !DataContainer::Instance().getListTradeOffers().empty());
    CloseLetter(scene);
    OpenLetter(scene, 3);
    EXPECT_FALSE(scene.IsShown("ActionButton"));
    CloseLetter(scene);

    // International scouts: labelled "Scouts", and only in their period.
    OpenLetter(scene, 4);
    EXPECT_EQ(scene.Text("ActionButtonText"), QStringLiteral("Scouts"));
    scene.Click("ActionButton");
    scene.Advance(100);
    // The career's calendar decides which branch runs. Outside the scouting period the click
    // leaves the inbox on top and explains itself with a toast, which is read soon after the click
    // because toasts vanish with time.
    if (career.season->IsInternationalScoutingOpen() || career.season->IsOffseason) {
        EXPECT_EQ(TopName(scene), "SCREEN_SCOUTING");
        BackTo(scene, inbox);
    } else {
        EXPECT_EQ(scene.Top(), inbox);
        EXPECT_EQ(scene.stack.ShownToast(), QString::fromStdString(inbox->GetString("international_time_period")));
    }
    CloseLetter(scene);

    test::UrlCatcher catcher;
    // Qt now calls the catcher's Open slot for https addresses instead of starting a browser. The
    // catcher is a local object, so the handler is removed again before the test ends.
    QDesktopServices::setUrlHandler("https", &catcher, "Open");
    OpenLetter(scene, 5);
    EXPECT_EQ(scene.Text("ActionButtonText"), QStringLiteral("Chat with the dev"));
    scene.Click("ActionButton");
    ASSERT_EQ(catcher.urls.size(), 1u);
    EXPECT_EQ(catcher.urls[0].toString(), QString::fromLatin1(InboxScreen::SUPPORT_PAGE_URL));
    EXPECT_EQ(career.analytics->Count("EVENT_INBOX_CHAT"), 1);

    // Links of a letter: a player, the game's own screens and https only.
    QObject* body = scene.Find("DetailsText");
    ASSERT_TRUE(body);
    // Raises the label's signal by name, as a click on a link would, so the test needs no position
    // of a link inside the text.
    const auto follow = [&](const char* link) {
        QMetaObject::invokeMethod(body, "linkActivated", Q_ARG(QString, QString::fromLatin1(link)));
        scene.Advance(400);
    };
    follow("https://velkorn.example/xb21/news");
    ASSERT_EQ(catcher.urls.size(), 2u);
    // Waits until an earlier toast, such as the one about the scouting period, has gone. Otherwise
    // it could still be showing when the first refusal is checked.
    scene.RunUntil([&] { return scene.stack.ShownToast().isEmpty(); });
    // Each link fails for its own reason: plain http, a script, a local file, a route to an
    // unknown screen, and an https address with a user name in it. The route has the same shape as
    // route/Lineup/LineupScreen, so the right prefix alone is not enough.
    for (const char* refused : {"http://velkorn.example/", "javascript:alert(1)", "file:///etc/passwd",
                                "route/Nowhere/Screen", "https://user@velkorn.example/"}) {
        follow(refused);
        EXPECT_EQ(scene.Top(), inbox) << refused;
        EXPECT_EQ(scene.stack.ShownToast(), QString::fromStdString(inbox->GetString("inbox_link_refused")))
            << refused;
    }
    // Still the support page and the news link. The catcher hears https only, so this count speaks
    // for the address with a user name; the other refusals rest on the toast and on the inbox
    // staying on top.
    EXPECT_EQ(catcher.urls.size(), 2u);
    QDesktopServices::unsetUrlHandler("https");
    follow("route/SeasonScreen");
    EXPECT_EQ(TopName(scene), "SCREEN_SEASON");
    BackTo(scene, inbox);
    follow(("player/" + batter->Id).c_str());
    EXPECT_EQ(TopName(scene), "SCREEN_PLAYER_DETAILS");
    BackTo(scene, inbox);

    // Deleting one letter, then all of them: the news stay.
    scene.Click("DeleteMessageButton");
    scene.Advance(400);
    EXPECT_FALSE(scene.IsShown("DetailsLayout"));
    EXPECT_FALSE(scene.Find("InboxCell_5"));
    scene.Click("DeleteAllMessagesButton");
    scene.Advance(100);
    EXPECT_TRUE(scene.IsShown("EmptyView"));
    EXPECT_FALSE(scene.IsShown("DeleteAllMessagesButton")) << "nothing left to delete";
    EXPECT_FALSE(scene.Find("InboxCell_0"));
    // The one message left is "Press clipping", which deleting the inbox's letters must not touch.
    EXPECT_EQ(postman->GetListMessagesForInbox(true).size(), 1u);
    scene.ScreenshotsInPlace("inbox_empty");
}

// The contract letter is added after the one tagged "Mp", so it takes row 0 and the other row 1.
// The online letter comes later, while the inbox is open, and then takes row 0 itself.
TEST_F(InboxScreenTest, AContractLetterOffersAgainWithItsTermsAndTheOnlineLetterLeavesForTheOnlineMode) {
    auto hub = OpenHub();
    HubScene& scene = *hub;
    BaseballTeam& user = career.UserTeam();
    std::shared_ptr<SportsPlayer> eligible;
    // The loop has no break, but the guard on eligible keeps the first match.
    for (const auto& player : user.GetListAllPlayers())
        if (!eligible && player->isEligibleForExtension()) eligible = player;
    ASSERT_TRUE(eligible) << "the fixture league has a player to extend";
    eligible->changeMorale(60);
    // With no earlier offers on the player, the years and money read from the offer screen can be
    // put down to the letter.
    eligible->ListOfferedContract.clear();
    Letter("Back to the table?", std::string("Mp"));
    const auto refusal = Letter("Not at that price", std::string("Contracts"), eligible->Id, user.Id);
    // The tag "Contracts" together with this flag is what makes LetterActions offer the new
    // negotiation.
    refusal->CanReofferContract = true;
    refusal->ContractMoney = 4.5;
    refusal->ContractYears = 3;
    scene.Click("InboxButton");
    scene.Advance(400);
    auto* inbox = qobject_cast<InboxScreen*>(scene.Top());
    ASSERT_TRUE(inbox);

    OpenLetter(scene, 0);
    EXPECT_EQ(scene.Text("ActionButtonText"), QString::fromStdString(inbox->GetString("contract_reoffer")));
    scene.Click("ActionButton");
    scene.Advance(400);
    // The offer screen starts from the letter's money and years.
    auto* offer = qobject_cast<ContractOfferScreen*>(scene.Top());
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->Offer().Years(), 3);
    // The offer counts money in tenths: the letter's 4.5 becomes 4.5 x 10 = 45.
    EXPECT_EQ(offer->Offer().MoneyTenths(), 45);
    BackTo(scene, inbox);
    CloseLetter(scene);

    // A tag the inbox does not know offers nothing.
    OpenLetter(scene, 1);
    EXPECT_FALSE(scene.IsShown("ActionButton"));
    CloseLetter(scene);

    postman->GetListAllMessages().push_back(std::make_shared<PostmanMessage>(
        "id_mp", "Nora Quist", "Play online", "Clubs are waiting.", std::string("Multiplayer mode"),
        std::nullopt, std::nullopt, false));
    // The letter went into the engine's list behind the open screen's back, so the list has to be
    // rebuilt before row 0 can be the new letter.
    inbox->UpdateUi();
    scene.Advance(100);
    OpenLetter(scene, 0);
    scene.Click("ActionButton");
    scene.Advance(400);
    const auto open = scene.stack.screens->Screens();
    // The inbox pointer is compared as an address and not followed, since the screen may already
    // be destroyed when it has left the stack.
    EXPECT_EQ(std::find(open.begin(), open.end(), inbox), open.end()) << "the inbox closed";
    EXPECT_EQ(TopName(scene), "SCREEN_MP_LOGIN") << "the hub went on to the online mode";
}

// Seventeen news letters are added, so card n shows "News" 16 - n. Card 0 is "News 16", the one
// with an article, and "News 0" is the oldest and gets no card.
TEST_F(InboxScreenTest, NewsCardsFollowTheirOrderMarkEverythingReadAndOpenArticles) {
    auto hub = OpenHub();
    HubScene& scene = *hub;
    const std::string article = Article("Issue one.");
    for (int i = 0; i < 17; ++i)
        Letter("News " + std::to_string(i), std::string(i == 16 ? "XB mag" : "Transactions"),
               i == 16 ? std::optional<std::string>(article) : std::nullopt, std::nullopt, true);
    scene.Click("NewsButton");
    scene.Advance(400);
    ASSERT_EQ(TopName(scene), "SCREEN_NEWS");
    for (int i = 0; i < 16; ++i) {
        QObject* card = scene.Find(("NewsCell_" + std::to_string(i)).c_str());
        ASSERT_TRUE(card) << i;
        // One card in seven is large and has a picture: cards 0, 7 and 14 of the sixteen.
        EXPECT_EQ(card->findChild<QObject*>(QStringLiteral("BackgroundImage")) != nullptr, i % 7 == 0) << i;
    }
    EXPECT_FALSE(scene.Find("NewsCell_16")) << "only the sixteen newest";
    // Gives false both for an animation that is stopped and for a card that has none. Card 7 is a
    // good comparison because it is a large card too.
    const auto animating = [&](const char* card) {
        QObject* item = scene.Find(card);
        QObject* animation = item ? item->findChild<QObject*>(QStringLiteral("BackgroundAnimation")) : nullptr;
        return animation && animation->property("running").toBool();
    };
    EXPECT_TRUE(animating("NewsCell_0"));
    EXPECT_FALSE(animating("NewsCell_7")) << "only the first large card moves";
    // The whole engine list is checked, so "News 0" must be read as well although no card shows
    // it. Opening the screen is enough; no card has been clicked yet.
    for (const auto& letter : postman->GetListAllMessages())
        EXPECT_TRUE(letter->IsRead) << letter->subject;
    scene.ScreenshotsInPlace("news");

    // The newest card is the magazine's: it opens the article.
    EXPECT_TRUE(scene.IsShown("ReadArticleButton"));
    scene.Click("NewsCell_0");
    scene.Advance(400);
    EXPECT_TRUE(qobject_cast<QuilloScreen*>(scene.Top()));
    scene.Click("BackButton");
    scene.Advance(400);
    // Card 1 is "News 15", which was added without a tag id.
    scene.Click("NewsCell_1");
    EXPECT_EQ(TopName(scene), "SCREEN_NEWS") << "a card without an article does nothing";
}

// The article stays open while the look changes, so the page has to rebuild its text for the new
// colour and not just choose it on opening.
TEST_F(InboxScreenTest, AnArticlesLinksTakeTheColourOfTheLookShown) {
    auto hub = OpenHub();
    HubScene& scene = *hub;
    scene.Hub()->DisplayQuilloArticle(Article("Read about <link=player/p-7>Ada</link>."));
    scene.Advance(400);
    auto& ui = UiEnvironment::Instance();
    QStringList shown;
    for (const bool dark : {false, true}) {
        ui.SetDarkModeEnabled(dark);
        scene.Advance(50);
        const QObject* content = scene.Find("ArticleContent");
        ASSERT_TRUE(content);
        const QString colour = content->property("linkColor").value<QColor>().name();
        // The colour stands in the text itself as a style rule. It has to equal the label's
        // linkColor, written as QColor::name() gives it, in the form #rrggbb.
        EXPECT_TRUE(scene.Text("ArticleContent").contains("a { color: " + colour)) << dark;
        shown << colour;
    }
    // UiEnvironment is shared by the tests of this program, so the light look is put back.
    ui.SetDarkModeEnabled(false);
    // Without this check a fixed colour, the same in both looks, would pass the loop.
    EXPECT_NE(shown[0], shown[1]);
    scene.Click("BackButton");
    scene.Advance(400);
}

// The page has a base height of 720 and grows by 80 for each line: ten lines give 720 + 10 x 80 =
// 1520, and an empty text counts as no line and stays at 720.
TEST_F(InboxScreenTest, AnArticleTakesEightyUnitsALineAndClosesWhenMissing) {
    // The engines break lines with either mark.
    std::string tenLines;
    std::string tenLinesByNewline;
    for (int i = 1; i <= 10; ++i) {
        const std::string line = "Short line " + std::to_string(i) + ".";
        // The mark goes before each line but the first, so ten lines hold nine marks. The height
        // expected below therefore counts lines, not marks.
        tenLines += (i > 1 ? "<br/>" : "") + line;
        tenLinesByNewline += (i > 1 ? "\n" : "") + line;
    }
    const struct {
        const char* name;
        std::string content;
        int height;
    } cases[] = {{"ten lines", tenLines, 1520}, {"ten lines by newline", tenLinesByNewline, 1520}, {"no line", "", 720}};
    auto hub = OpenHub();
    HubScene& scene = *hub;
    for (const auto& c : cases) {
        scene.Hub()->DisplayQuilloArticle(Article(c.content));
        scene.Advance(400);
        auto* page = qobject_cast<QuilloScreen*>(scene.Top());
        ASSERT_TRUE(page) << c.name;
        EXPECT_EQ(page->Content->height(), c.height) << c.name;
        EXPECT_EQ(scene.Text("ArticleAuthor"), QString::fromStdString(page->GetString("quillo_written_by", "Mara Lind")));
        // True for the first case only, so one picture is taken.
        if (c.content == tenLines) scene.ScreenshotsInPlace("article");
        scene.Click("BackButton");
        scene.Advance(400);
    }
    // The rule itself must agree with the height measured on the open page.
    EXPECT_EQ(ArticleText::ContentHeightForLines(10), 1520);

    // A missing article opens and closes after 16 ms; no record closes at once.
    const int before = scene.stack.StackSize();
    // A new id that was never stored stands for the missing article. The page is on the stack
    // right after the call and has closed itself by the later check.
    scene.Hub()->DisplayQuilloArticle(RandomExtension::GenerateId());
    EXPECT_EQ(scene.stack.StackSize(), before + 1);
    scene.Advance(400);
    EXPECT_EQ(scene.stack.StackSize(), before);
    // Here the screen gets no record at all, by way of the null argument, and one step of 16 must
    // be enough to bring the hub back.
    scene.stack.screens->LoadScreen("Inbox/QuilloScreen", nullptr, false);
    scene.Advance(16);
    EXPECT_EQ(scene.stack.StackSize(), before);
    EXPECT_EQ(scene.Top(), scene.Hub());
}

} // namespace
} // namespace xb
