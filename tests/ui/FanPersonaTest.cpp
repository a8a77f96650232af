// The user's own posts on a career of the real game: reached from the hub's
// feed card, posted as the club, the coach, a fan or a poll, kept as typed,
// the paid unlocks of each form, sharing with the developers only when asked,
// the likes revealed with their flourishes, and the full feed they join.
#include "online/GameBackendService.h"
#include "sports/baseball/BaseballSeasonConfig.h"
#include "state/DataContainer.h"
#include "text/BasePersonaEngine.h"
#include "text/IPersonaEngine.h"
#include "ui/HubCareer.h"
#include "ui/RecordedPlayerEvents.h"
#include "ui/framework/GameBottomSheet.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/TranslationService.h"
#include "ui/storyline/PersonaCreatorScreen.h"
#include "ui/storyline/PersonaScreen.h"

#include <QColor>
#include <QQuickItem>
#include <algorithm>
#include <gtest/gtest.h>

namespace xb {
namespace {

using test::HubCareer;
using test::HubScene;
using test::TrString;

// QtQuick's Text.StyledText.
constexpr int STYLED_TEXT = 4;

// Each test starts on the hub of its own career, and the members are ordered by need: the scene is
// built from the career, and the recorded events sit before the reference to them. Members are
// destroyed in reverse, so the scene goes before its career.
class FanPersonaTest : public ::testing::Test {
protected:
    // The profile and the feed are fetched in the body, once the career and scene exist, so they
    // are the objects the screens work with. Changing the profile through this pointer is how
    // tests grant an unlock beforehand.
    FanPersonaTest() : scene(career) {
        scene.Settle();
        profile = DataContainer::Instance().GetPlayer();
        feed = DataContainer::Instance().GetPersonaEngine();
    }

    // From the hub, as a player goes: the feed card, then the feed's post action.
    PersonaCreatorScreen* OpenCreator() {
        // Returns null when either screen fails to appear, so callers assert on the result before
        // using it.
        scene.Click("FeedSeeAllButton");
        scene.Advance(400);
        if (!qobject_cast<PersonaScreen*>(scene.Top())) return nullptr;
        scene.Click("WritePostButton");
        scene.Advance(400);
        return qobject_cast<PersonaCreatorScreen*>(scene.Top());
    }
    // Sets the text in one go instead of sending keys, so a text longer than the limit can be
    // entered too. Advancing by 0 lets the screen react without moving any timed effect.
    void Type(const char* name, const QString& text) {
        QObject* input = scene.Find(name);
        ASSERT_TRUE(input) << name;
        input->setProperty("text", text);
        scene.Advance(0);
    }
    // Flips the switch through its own toggle method, so the outcome depends on its state before
    // the call: calling it twice restores the first state.
    void Toggle(const char* name) {
        QObject* toggle = scene.Find(name);
        ASSERT_TRUE(toggle) << name;
        QMetaObject::invokeMethod(toggle, "toggle");
        scene.Advance(0);
    }
    // Has no null check, so the name must belong to a switch that exists on the current screen.
    bool IsOn(const char* name) const { return scene.Find(name)->property("checked").toBool(); }
    // Returns a copy, so a size or post taken earlier stays as it was while new posts are added.
    std::vector<PersonaMessage> Feed() const { return feed->GetListMessages(); }
    // Waits for the saves still in progress before reading, otherwise a post just made might not
    // be found. When nothing has been stored the result is an empty list.
    std::vector<PersonaMessage> StoredFeed() const {
        career.saver->WaitForPendingSaves();
        const auto stored = career.saver->Load<std::vector<PersonaMessage>>(BasePersonaEngine::PREFS_PERSONA, true);
        return stored ? *stored : std::vector<PersonaMessage>{};
    }
    // The likes are revealed on this overlay, so the tests also use it as the sign that a post was
    // accepted.
    bool OverlayShown() const { return scene.IsShown("LoadingScreen"); }
    // Visibility alone is not enough, since a group can be visible and still fully transparent.
    // The opacity must be above 0 as well.
    bool UnlockAsked() const {
        auto* group = qobject_cast<QQuickItem*>(
            ObjectTreeUtils::FindDeepChild(scene.Find("UnlockDialog"), QStringLiteral("FadeGroup")));
        return group && group->isVisible() && group->opacity() > 0;
    }
    QColor LikesTint() const { return scene.Find("LikesImage")->property("color").value<QColor>(); }
    // The change is passed on as a difference: with 300 points and a target of 90 it adds -210.
    void SetTrainingPoints(int points) {
        BaseballTeam& team = career.UserTeam();
        team.AddTrainingPoints(points - team.TrainingPoints());
    }

    HubCareer career;
    HubScene scene;
    std::shared_ptr<PlayerProfile> profile;
    std::shared_ptr<IPersonaEngine> feed;
    test::RecordedPlayerEvents backend;
    // A second name for the recorder's list and not a copy, so events recorded during a test show
    // up here.
    const std::vector<test::RecordedPlayerEvents::Event>& sent = backend.sent;
};

TEST_F(FanPersonaTest, AFanPostJoinsTheFeedAsTypedAndItsLikesAreRevealed) {
    // Granted in advance so that validating posts at once and does not stop at the unlock
    // question.
    profile->HasPersonaUnlockedFanAccount = true;
    auto* creator = OpenCreator();
    ASSERT_TRUE(creator);
    EXPECT_EQ(career.analytics->Count("SCREEN_PERSONA_CREATOR"), 1);
    // Tokens of the feed's templates and markup stay the user's own words.
    const QString typed = QStringLiteral("TEAM & COACH {win|lose} [syn:great] <b>tonight</b>");
    Type("MessageField", typed);
    // The counter goes by what was typed, not by what is stored: these 50 characters show as
    // 50/140, although escaping makes the stored text longer.
    EXPECT_EQ(scene.Text("CharactersCountLabel"), QStringLiteral("%1/140").arg(typed.size()));
    Toggle("FanAccountToggle");
    scene.ScreenshotsInPlace("persona_creator");

    const std::size_t before = Feed().size();
    scene.Click("ValidateButton");
    const auto posts = Feed();
    ASSERT_EQ(posts.size(), before + 1);
    const PersonaMessage& post = posts.back();
    // Fans have no club behind them, so their posts carry the id "f" and a name from the game's
    // last names.
    EXPECT_EQ(post.AuthorId, "f");
    const auto& lastNames = DataContainer::Instance().GetListLastNames();
    EXPECT_NE(std::find(lastNames.begin(), lastNames.end(), post.Author), lastNames.end()) << post.Author;
    // The ampersand and angle brackets are escaped, while braces and square brackets stay as they
    // are and are not expanded as template choices.
    EXPECT_EQ(post.Content, "TEAM &amp; COACH {win|lose} [syn:great] &lt;b&gt;tonight&lt;/b&gt;");
    EXPECT_EQ(StoredFeed().back().Content, post.Content);

    EXPECT_TRUE(OverlayShown());
    // The extra 100 ms carry the scene past the end of the count, so the label shows the final
    // number: 57 likes would read "57K".
    scene.Advance(PersonaCreatorScreen::LIKES_COUNT_MS + 100);
    EXPECT_EQ(scene.Text("LikesCount").toStdString(), std::to_string(post.Likes) + "K");
    scene.ScreenshotsInPlace("persona_creator_likes");

    scene.Click("LikesDoneButton");
    scene.Advance(400);
    auto* list = qobject_cast<PersonaScreen*>(scene.Top());
    ASSERT_TRUE(list);
    // New posts are appended to the end of the engine's list but shown from the top, so the last
    // message has to be in cell 0.
    auto* newest = ObjectTreeUtils::FindDeepChild(list->Content, QStringLiteral("PersonaCell_0"));
    ASSERT_TRUE(newest);
    auto* text = ObjectTreeUtils::FindDeepChild(newest, QStringLiteral("PersonaText"));
    EXPECT_EQ(text->property("text").toString().toStdString(), post.Content) << "the new post on top";
    EXPECT_EQ(text->property("textFormat").toInt(), STYLED_TEXT) << "entities show as the characters typed";
}

TEST_F(FanPersonaTest, OnlyTextsOfThreeCharactersUpToTheLimitArePosted) {
    auto* creator = OpenCreator();
    ASSERT_TRUE(creator);
    // One character over the screen's own limit, so the case follows if that limit changes.
    const QString tooLong(creator->MaxCharactersCount + 1, QChar('a'));
    // The accepted text must stay last: its overlay remains open, and a refused case after it
    // would wrongly find the overlay shown. Two and three letters mark the lower edge, and two
    // spaces are no better than two letters.
    const struct {
        QString text;
        bool posted;
    } cases[] = {{"", false}, {"ab", false}, {"  ", false}, {tooLong, false}, {"abc", true}};
    for (const auto& c : cases) {
        const std::size_t before = Feed().size();
        Type("MessageField", c.text);
        scene.Click("ValidateButton");
        EXPECT_EQ(Feed().size(), before + (c.posted ? 1 : 0)) << c.text.toStdString();
        EXPECT_EQ(OverlayShown(), c.posted) << c.text.toStdString();
    }
    // The field keeps the extra character and does not cut it off. The counter shows the excess as
    // 141/140 in the error colour, while validating is what refuses the text.
    Type("MessageField", tooLong);
    EXPECT_EQ(scene.Text("CharactersCountLabel"), QStringLiteral("141/140"));
    EXPECT_EQ(creator->CharactersCountLabel->property("color").value<QColor>(), creator->CharactersCountErrorColor);
    // Shortening the text must bring the normal colour back, so the error state follows the
    // current length.
    Type("MessageField", "abc");
    EXPECT_EQ(creator->CharactersCountLabel->property("color").value<QColor>(), creator->CharactersCountColor);
}

TEST_F(FanPersonaTest, TheTextReachesTheDevelopersOnlyWhenSharingIsTurnedOn) {
    // With a user logged in and named, the missing event of the first post can be put down to the
    // sharing switch alone.
    GameBackendService::SetLoggedIn(true);
    GameBackendService::SetGamerTag("SluggerSue");
    ASSERT_TRUE(OpenCreator());
    EXPECT_FALSE(IsOn("ShareWithDevToggle")) << "off until the user turns it on";
    Type("MessageField", "Quiet post");
    scene.Click("ValidateButton");
    EXPECT_TRUE(sent.empty());

    // The first creator is left and a new one opened, since its post has already been made and its
    // overlay is still showing.
    scene.Click("BackButton");
    scene.Advance(400);
    scene.Click("WritePostButton");
    scene.Advance(400);
    Type("MessageField", "Loud post");
    scene.Click("ShareWithDevLabel");
    EXPECT_TRUE(IsOn("ShareWithDevToggle"));
    scene.Click("ValidateButton");
    // One event in total after two posts: the quiet one must not be sent late together with the
    // loud one.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, "EVENT_PERSONA_CREATED");
    // The whole object is compared, so any further field sent along with the text and the tag
    // would fail the test.
    EXPECT_EQ(sent[0].params, (nlohmann::json{{"text", "Loud post"}, {"gamerTag", "SluggerSue"}}));
}

TEST_F(FanPersonaTest, TheFormsOfAPostExcludeEachOtherAndTheOptionsShowOnlyForAPoll) {
    ASSERT_TRUE(OpenCreator());
    EXPECT_FALSE(scene.IsShown("PollChoice1Field"));
    Toggle("CoachAccountToggle");
    // Turning the poll on has to switch the coach off by itself, as the test never touches the
    // coach switch again before checking it.
    Toggle("PollToggle");
    EXPECT_FALSE(IsOn("CoachAccountToggle"));
    EXPECT_TRUE(scene.IsShown("PollChoice1Field"));
    EXPECT_TRUE(scene.IsShown("PollChoice2Field"));
    // The same holds in the other direction, and leaving the poll form hides its option fields
    // again.
    Toggle("FanAccountToggle");
    EXPECT_FALSE(IsOn("PollToggle"));
    EXPECT_FALSE(scene.IsShown("PollChoice2Field"));
    // A tap on the label must do the same as the switch, including turning the other form off.
    scene.Click("CoachAccountLabel");
    EXPECT_TRUE(IsOn("CoachAccountToggle"));
    EXPECT_FALSE(IsOn("FanAccountToggle"));
}

TEST_F(FanPersonaTest, APollNeedsBothOptionsElseItIsAnOrdinaryClubPost) {
    // Polls are unlocked beforehand, so the form of each post depends on its two options and not
    // on a payment.
    profile->HasPersonaUnlockedPolls = true;
    const BaseballTeam& team = career.UserTeam();
    ASSERT_TRUE(OpenCreator());
    Toggle("PollToggle");
    Type("MessageField", "Who starts tonight?");
    Type("PollChoice1Field", "  Rook  ");
    // Spaces alone count as no option, so this post has one usable choice and falls back to an
    // ordinary one.
    Type("PollChoice2Field", "   ");
    scene.Click("ValidateButton");
    const PersonaMessage single = Feed().back();
    EXPECT_FALSE(single.IsPoll);
    // The fallback is signed with the club's short name, whereas the real poll below carries the
    // complete team name.
    EXPECT_EQ(single.AuthorId, team.Id);
    EXPECT_EQ(single.Author, team.Name);

    scene.Click("BackButton");
    scene.Advance(400);
    scene.Click("WritePostButton");
    scene.Advance(400);
    Toggle("PollToggle");
    Type("MessageField", "Who starts tonight?");
    Type("PollChoice1Field", "  Rook  ");
    Type("PollChoice2Field", "Veteran");
    scene.Click("ValidateButton");
    // Read from storage, so the poll flag and both options are shown to survive saving as well.
    const PersonaMessage poll = StoredFeed().back();
    EXPECT_TRUE(poll.IsPoll);
    EXPECT_EQ(poll.Author, team.teamCompleteName());
    // The options are trimmed before they are kept: "  Rook  " becomes "Rook".
    EXPECT_EQ(poll.PollOption1, "Rook");
    EXPECT_EQ(poll.PollOption2, "Veteran");
}

TEST_F(FanPersonaTest, UnlockingAFormIsPaidOnceWithTrainingPointsAndRefusedWhenShort) {
    BaseballTeam& team = career.UserTeam();
    auto* creator = OpenCreator();
    ASSERT_TRUE(creator);
    const int price = creator->UnlockFeaturePrice;
    // Ten points short, so the dialog can be opened but its confirmation has to fail.
    SetTrainingPoints(price - 10);
    Toggle("CoachAccountToggle");
    Type("MessageField", "From the dugout");
    const std::size_t before = Feed().size();

    scene.Click("ValidateButton");
    scene.Advance(400);
    EXPECT_TRUE(UnlockAsked());
    EXPECT_EQ(creator->UnlockDialog->property("title").toString().toStdString(),
              TrString("persona_creator_coach_unlock_title"));
    // The hint takes the price and the current balance in that order: at a price of 100 it would
    // be filled with 100 and 90.
    EXPECT_EQ(creator->UnlockDialog->property("hint").toString().toStdString(),
              TranslationService::Instance()->GetString("persona_creator_poll_unlock", {price, price - 10}));
    scene.ScreenshotsInPlace("persona_creator_unlock");
    scene.Click("ConfirmButton");
    scene.Advance(400);
    EXPECT_EQ(scene.stack.ShownToast().toStdString(), TrString("persona_creator_unlock_error"));
    // A failed confirmation must leave everything as it was: the points, the lock, the feed and
    // the chosen form, so the user can try again without starting over.
    EXPECT_EQ(team.TrainingPoints(), price - 10);
    EXPECT_FALSE(profile->HasPersonaUnlockedCoachAccount);
    EXPECT_EQ(Feed().size(), before);
    EXPECT_TRUE(IsOn("CoachAccountToggle"));

    // Enough for the unlock with 5 left over, which lets the final balance show that the price was
    // taken exactly once.
    SetTrainingPoints(price + 5);
    scene.Click("ValidateButton");
    scene.Advance(400);
    scene.Click("CancelButton");
    scene.Advance(400);
    EXPECT_EQ(Feed().size(), before) << "a refused unlock posts nothing";
    EXPECT_EQ(team.TrainingPoints(), price + 5);

    // The message typed at the start is still in the field after one refusal and one cancel.
    // Confirming now pays, unlocks and posts it in one step.
    scene.Click("ValidateButton");
    scene.Advance(400);
    scene.Click("ConfirmButton");
    scene.Advance(400);
    EXPECT_EQ(team.TrainingPoints(), 5);
    EXPECT_TRUE(profile->HasPersonaUnlockedCoachAccount);
    career.saver->WaitForPendingSaves();
    // Loaded anew from the saver after pending saves are done, since the profile in memory would
    // show the unlock even if it had never been written.
    EXPECT_TRUE(career.saver->Load<PlayerProfile>(DataContainer::PREFS_PLAYER, true)->HasPersonaUnlockedCoachAccount);
    EXPECT_EQ(career.analytics->Count("EVENT_PERSONA_UNLOCK_COACH"), 1);
    EXPECT_NE(std::find(career.analytics->spent.begin(), career.analytics->spent.end(),
                        std::pair<int, std::string>{price, "persona_coach"}),
              career.analytics->spent.end());
    const PersonaMessage post = Feed().back();
    // A coach's post names the coach but keeps the club's id, so it still belongs to the user's
    // team.
    EXPECT_EQ(post.Author, "Coach " + team.CoachName);
    EXPECT_EQ(post.AuthorId, team.Id);
}

TEST_F(FanPersonaTest, TheFranchisePlayerPostsInEveryFormWithoutUnlocking) {
    // Set before the creator is opened, so the screen works under this mode from its start.
    career.season->SeasonConfig->IsMyFranchisePlayerMode = true;
    ASSERT_TRUE(OpenCreator());
    Toggle("FanAccountToggle");
    Type("MessageField", "Free for the franchise player");
    const std::size_t before = Feed().size();
    scene.Click("ValidateButton");
    scene.Advance(400);
    EXPECT_FALSE(UnlockAsked());
    ASSERT_EQ(Feed().size(), before + 1);
    EXPECT_EQ(Feed().back().AuthorId, "f");
    // The mode lifts the lock without granting the unlock, so the profile stays as it was.
    EXPECT_FALSE(profile->HasPersonaUnlockedFanAccount);
}

TEST_F(FanPersonaTest, PopularPostsTurnTheLikesRedAndTheMostPopularThenGold) {
    auto* creator = OpenCreator();
    ASSERT_TRUE(creator);
    // Taken before any reveal, as the reference for the untouched colour.
    const QColor plain = LikesTint();
    // The values sit on both sides of the red step: 54 stays plain and 55 turns red. At 60 the
    // icon is still red in the end, while 85 and 90 go through red to gold.
    const struct {
        int likes;
        QColor afterHalfASecond, afterAnother;
    } cases[] = {{40, plain, plain},
                 {54, plain, plain},
                 {55, creator->LikesRedColor, creator->LikesRedColor},
                 {60, creator->LikesRedColor, creator->LikesRedColor},
                 {85, creator->LikesRedColor, creator->LikesGoldColor},
                 {90, creator->LikesRedColor, creator->LikesGoldColor}};
    for (const auto& c : cases) {
        // Called directly because the likes of a real post are not the test's to choose. Each
        // reveal has to start from the plain colour again, as the next check expects it even after
        // a gold one.
        creator->RevealLikes(c.likes);
        scene.Advance(PersonaCreatorScreen::RED_DELAY_MS - 100);
        EXPECT_EQ(LikesTint(), plain) << c.likes;
        // The two advances end 50 ms past the red delay: 100 short of it, then 150 more. The
        // change is thus caught between two close points in time.
        scene.Advance(150);
        EXPECT_EQ(LikesTint(), c.afterHalfASecond) << c.likes;
        EXPECT_EQ(scene.IsShown("LikesParticles"), c.likes > PersonaCreatorScreen::RED_LIKES_ABOVE) << c.likes;
        // Waiting the gold delay on top leaves the same margin of 50 ms after the second change,
        // while posts that earn no gold must keep their colour.
        scene.Advance(PersonaCreatorScreen::GOLD_DELAY_MS);
        EXPECT_EQ(LikesTint(), c.afterAnother) << c.likes;
        scene.Advance(PersonaCreatorScreen::LIKES_COUNT_MS);
        EXPECT_EQ(scene.Text("LikesCount").toStdString(), std::to_string(c.likes) + "K");
    }
}

TEST_F(FanPersonaTest, TheFeedShowsTheNewestPostsFirstAndKeepsItsListWhenComingBack) {
    const BaseballTeam& team = career.UserTeam();
    // The reporter is kept as a whole, since the name and the bio are compared with the dialog
    // later. The posts are then added in a fixed order, fans first, the club next and the reporter
    // last, so cells 0, 1 and 2 belong to the reporter, the club and the last fan.
    const auto journalist = feed->GetRandomReporter();
    for (int i = 0; i < 6; ++i) feed->AddGenericMessage("Fan " + std::to_string(i), "Post " + std::to_string(i), true, 0, std::string("f"));
    feed->AddGenericMessage(team.Name, "Our own post", true, 0, team.Id);
    feed->AddGenericMessage(journalist, "The beat report", true, 0, std::nullopt);

    scene.Click("FeedSeeAllButton");
    scene.Advance(400);
    auto* list = qobject_cast<PersonaScreen*>(scene.Top());
    ASSERT_TRUE(list);
    EXPECT_EQ(career.analytics->Count("SCREEN_PERSONA"), 1);
    // A missing cell gives an empty string, so the same helper can also show that the list has
    // ended.
    const auto cellText = [list](int index) {
        QObject* cell = ObjectTreeUtils::FindDeepChild(list->Content, QStringLiteral("PersonaCell_%1").arg(index));
        return cell ? ObjectTreeUtils::FindDeepChild(cell, QStringLiteral("PersonaText"))->property("text").toString().toStdString()
                    : std::string();
    };
    EXPECT_EQ(cellText(0), "The beat report");
    EXPECT_EQ(cellText(1), "Our own post");
    scene.ScreenshotsInPlace("persona_feed", 400, [list] { list->UpdateUi(); });

    const auto tapAuthor = [list](int index) {
        QObject* cell = ObjectTreeUtils::FindDeepChild(list->Content, QStringLiteral("PersonaCell_%1").arg(index));
        test::Scene::Click(ObjectTreeUtils::FindDeepChild(cell, QStringLiteral("PersonaImageButton")));
    };
    // The two authors without a bio are tapped first, so a dialog left over from the reporter
    // cannot be mistaken for theirs.
    tapAuthor(2);
    scene.Advance(400);
    EXPECT_FALSE(scene.IsShown("PersonaBio")) << "fans have no bio";
    tapAuthor(1);
    scene.Advance(400);
    EXPECT_FALSE(list->PersonaBioDialog->FadeGroup->isVisible()) << "nor has the user's club";
    tapAuthor(0);
    scene.Advance(400);
    EXPECT_TRUE(list->PersonaBioDialog->FadeGroup->isVisible());
    EXPECT_EQ(list->PersonaBioDialogLayout->property("title").toString().toStdString(), journalist.name);
    EXPECT_EQ(scene.Text("PersonaBio").toStdString(), journalist.bio);
    // The dialog is closed before the navigation that follows, so that it does not stay open over
    // the feed.
    list->PersonaBioDialog->Hide(false);

    // Added behind the open list's back: the engine has the post, but the screen has not been
    // asked to rebuild.
    feed->AddGenericMessage("Late fan", "Too late for the list", true, 0, std::string("f"));
    scene.stack.screens->LoadScreen("Challenges", nullptr, false);
    scene.Advance(400);
    scene.stack.screens->GoBack(true, nullptr);
    scene.Advance(400);
    EXPECT_EQ(cellText(0), "The beat report") << "kept as it was";

    // With three places and an explicit update, the list takes the newest three: the late fan, the
    // reporter and the club. The last fan drops out, so cell 3 no longer exists.
    list->MessagesToDisplay = 3;
    list->UpdateUi();
    EXPECT_EQ(cellText(0), "Too late for the list");
    EXPECT_EQ(cellText(2), "Our own post");
    EXPECT_EQ(cellText(3), "");
}

} // namespace
} // namespace xb
