// The hub's feed card over a stored feed of five posts: the three newest by
// priority, the emoji and line breaks of a text, the poll percentages (an
// unvoted poll even), the verified marks, and the bio sheet of a journalist
// that a fan's picture never opens.
#include "state/DataContainer.h"
#include "text/BasePersonaEngine.h"
#include "text/IPersonaEngine.h"
#include "ui/HubCareer.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/UiEnvironment.h"

#include <QQuickItem>
#include <gtest/gtest.h>

namespace xb {
namespace {

using test::HubCareer;
using test::HubScene;

// The Id joins author and text, so two posts differ as soon as either part does. The poll fields
// keep their defaults here; Poll fills them in afterwards.
PersonaMessage Post(const std::string& authorId, const std::string& author, const std::string& content,
                    int priority, int likes) {
    PersonaMessage post;
    post.Id = author + content;
    post.AuthorId = authorId;
    post.Author = author;
    post.Content = content;
    post.Priority = priority;
    post.Likes = likes;
    return post;
}

// The post comes in by value and the changed copy goes back, so a call can wrap Post directly
// inside the feed's list.
PersonaMessage Poll(PersonaMessage post, int votes1, int votes2) {
    post.IsPoll = true;
    post.PollOption1 = "Yes";
    post.PollOption1Votes = votes1;
    post.PollOption2 = "No";
    post.PollOption2Votes = votes2;
    return post;
}

// Item names such as "PersonaAuthor" repeat in every cell, so the search starts at the numbered
// row and not at the scene. A missing row gives null, as does a name that is not found below it.
QObject* InCell(HubScene& scene, int cell, const char* name) {
    QObject* row = scene.Find(("PersonaCell_" + std::to_string(cell)).c_str());
    return row ? ObjectTreeUtils::FindDeepChild(row, QString::fromLatin1(name)) : nullptr;
}

// A missing item reads as an empty text, so a comparison with a real text fails without
// dereferencing null.
QString CellText(HubScene& scene, int cell, const char* name) {
    QObject* item = InCell(scene, cell, name);
    return item ? item->property("text").toString() : QString();
}

// The cast passes null through, so an item that does not exist counts as not shown. Visibility
// here is the effective one: an item under a hidden parent is not shown either.
bool CellShows(HubScene& scene, int cell, const char* name) {
    auto* item = qobject_cast<QQuickItem*>(InCell(scene, cell, name));
    return item && item->isVisible();
}

// Both looks of the hub scrolled down to its feed card.
void FeedScreenshots(HubScene& scene, const std::string& name) {
    QQuickItem* flickable = qobject_cast<QQuickItem*>(scene.Find("PersonaCard"));
    // The card does not scroll by itself. An undeclared property reads as invalid, so the climb
    // stops at the first ancestor that has a contentY, or at null when there is none.
    while (flickable && !flickable->property("contentY").isValid())
        flickable = flickable->parentItem();
    // A failed assertion here leaves this helper only; the calling test goes on.
    ASSERT_TRUE(flickable);
    // The largest offset is the content's height less the visible height: 2000 of content in a
    // view of 800 scrolls to 1200.
    flickable->setProperty("contentY", flickable->property("contentHeight").toDouble() - flickable->height());
    scene.ScreenshotsInPlace(name, 600);
}

TEST(FeedCardTest, TheCardShowsTheThreeNewestOfFivePostsByPriority) {
    HubCareer career;
    auto& hub = DataContainer::Instance();
    const auto feed = hub.GetPersonaEngine();
    // The reporter is drawn at random, so later checks compare with journalist.name and not with a
    // fixed text.
    const auto journalist = feed->GetRandomReporter();
    // Oldest first, as the feed keeps them.
    const auto posts = std::make_shared<std::vector<PersonaMessage>>(std::vector<PersonaMessage>{
        Post("f1", "LoudFan", "Oldest post", 9, 10),
        Post("f2", "BleacherBum", "Old post", 9, 12),
        Poll(Post(journalist.id, journalist.name, "Will the Fogcutters make the playoffs?", 1, 85), 3, 1),
        Post("c7", "Booth Voice", "Play ball &#9918<br> tonight", 5, 56),
        Poll(Post("f3", "SeatSection9", "Trade the closer?", 1, 55), 0, 0),
    });
    // The feed is emptied and the save waited for before the scene is built, so the card finds
    // just these five posts.
    feed->ClearMessages();
    career.saver->Save(BasePersonaEngine::PREFS_PERSONA, posts, true);
    career.saver->WaitForPendingSaves();

    HubScene scene(career);
    scene.Settle();
    ASSERT_TRUE(scene.IsShown("PersonaCard"));
    EXPECT_FALSE(scene.IsShown("EmptyView"));
    // Later lines read properties of items in this cell without a null check, so the test stops
    // here if it is missing.
    ASSERT_TRUE(scene.Find("PersonaCell_2"));
    EXPECT_FALSE(scene.Find("PersonaCell_3")) << "three of five";

    // The two posts of priority 9 are the oldest and stay out: the newest three are picked first
    // and only then sorted by priority, which puts this 5 above the two 1s.
    EXPECT_EQ(CellText(scene, 0, "PersonaAuthor"), "Booth Voice");
    // The numeric entity has no closing semicolon and is still replaced, by a filled circle, while
    // the tag goes without leaving a line break.
    EXPECT_EQ(CellText(scene, 0, "PersonaText"), QString::fromUtf8("Play ball \u25CF tonight"));
    EXPECT_EQ(CellText(scene, 0, "LikesLabel"), "56K");
    // Likes of 56 already fall in band 1, while the 55 of the next cell are still in band 0 and
    // the 85 of the last in band 2.
    EXPECT_EQ(InCell(scene, 0, "LikesImage")->property("band").toInt(), 1);
    EXPECT_TRUE(CellShows(scene, 0, "VerifiedAccountCheck"));

    // Equal priorities keep the newest first: the fan's unvoted poll, then the journalist's.
    EXPECT_EQ(CellText(scene, 1, "PersonaAuthor"), "SeatSection9");
    EXPECT_TRUE(CellShows(scene, 1, "PollContainer"));
    // With 0 votes in total there is no share to divide out, so both options show half.
    EXPECT_EQ(CellText(scene, 1, "PollOption1Text"), "Yes - 50%");
    EXPECT_EQ(CellText(scene, 1, "PollOption2Text"), "No - 50%");
    EXPECT_FALSE(CellShows(scene, 1, "VerifiedAccountCheck")) << "a fan";
    EXPECT_EQ(InCell(scene, 1, "LikesImage")->property("band").toInt(), 0);

    // 3 of 4 votes make 75%. The bar below takes the same share as a fraction, 0.75.
    EXPECT_EQ(CellText(scene, 2, "PollOption1Text"), "Yes - 75%");
    EXPECT_EQ(CellText(scene, 2, "PollOption2Text"), "No - 25%");
    EXPECT_DOUBLE_EQ(InCell(scene, 2, "PollOption1ProgressBar")->property("share").toDouble(), 0.75);
    EXPECT_EQ(InCell(scene, 2, "LikesImage")->property("band").toInt(), 2);
    EXPECT_FALSE(CellShows(scene, 2, "Separator")) << "the last post";
    FeedScreenshots(scene, "hub_feed");

    // A fan's picture opens nothing; a journalist's opens the bio.
    auto* sheet = ObjectTreeUtils::FindDeepChild(scene.Find("PersonaBioDialog"), "FadeGroup");
    ASSERT_TRUE(sheet);
    test::Scene::Click(InCell(scene, 1, "PersonaImageButton"));
    // The wait gives a sheet time to appear, so the check below would catch one that opened late.
    scene.Advance(300);
    EXPECT_FALSE(qobject_cast<QQuickItem*>(sheet)->isVisible());
    test::Scene::Click(InCell(scene, 2, "PersonaImageButton"));
    scene.Advance(300);
    EXPECT_TRUE(qobject_cast<QQuickItem*>(sheet)->isVisible());
    EXPECT_EQ(scene.Text("DialogTitle").toStdString(), journalist.name);
    EXPECT_FALSE(scene.Text("PersonaBio").isEmpty());
    for (const bool dark : {false, true}) {
        UiEnvironment::Instance().SetDarkModeEnabled(dark);
        scene.Advance(100);
        scene.stack.scene.Screenshot(std::string("feed_bio") + (dark ? "_dark.png" : "_light.png"));
    }
    // The look belongs to one shared instance, so it is set back to light for whatever runs next
    // in the process.
    UiEnvironment::Instance().SetDarkModeEnabled(false);
}

} // namespace
} // namespace xb
