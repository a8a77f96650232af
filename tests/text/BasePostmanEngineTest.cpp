/*
 * Checks how letters are sent, capped, listed, marked, deleted and stored. Several tests drive one
 * engine, then build a second over the same saver and read the list from there, so what they see
 * has been through storage. Letters are shared pointers: changing a returned letter changes the
 * one in the engine's list, while the stored copy keeps its old values until the next write.
 */
#include "text/BasePostmanEngine.h"

#include "sports/baseball/BaseballPostmanEngine.h"
#include "text/TextStoreFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace xb {
namespace {

class PostmanStoreTest : public test::TextStoreTest {
protected:
    // A fresh engine with its own text engine but the fixture's saver, so a letter found by a
    // second engine must have been written by the first. With Garrow as the one last name, RNAME
    // has a known result.
    std::shared_ptr<test::TemplatePostman> NewEngine() {
        auto textEngine = std::make_shared<BaseProceduralTextEngine>();
        auto metadata = std::make_shared<ProceduralTextMetadata>();
        metadata->ListLastNames.ListWords = {"Garrow"};
        textEngine->InitMetadata(metadata);
        return std::make_shared<test::TemplatePostman>(saver, textEngine);
    }

    std::shared_ptr<PostmanMessage> Send(BasePostmanEngine& engine, const std::string& body, bool isNews,
                                         const std::optional<std::string>& tag = std::nullopt) {
        return engine.sendGenericMessage("Front office", "Subject", body, tag, std::nullopt, std::nullopt,
                                         isNews);
    }

    // Built while the fixture is constructed, which is before SetUp runs, so the saver must
    // already exist by then.
    std::shared_ptr<test::TemplatePostman> postman = NewEngine();
};

TEST_F(PostmanStoreTest, TheLetterBeyondTwoHundredDropsTheOldestOfAnyKind) {
    for (int i = 0; i < 200; ++i)
        Send(*postman, "letter " + std::to_string(i), i % 2 == 0);
    // Copied before the next send, which removes index 0 and moves this letter to the front.
    // Letter 0 is news and letter 200 is mail, so the limit counts both kinds together.
    const auto oldestKept = postman->GetListAllMessages()[1];
    Send(*postman, "letter 200", false);

    const auto& list = postman->GetListAllMessages();
    ASSERT_EQ(list.size(), 200u);
    EXPECT_EQ(list.front(), oldestKept);
    EXPECT_EQ(list.front()->body, "letter 1");
    EXPECT_EQ(list.back()->body, "letter 200");

    // A new engine reads the same list back from the slot.
    const auto reloaded = NewEngine()->GetListAllMessages();
    ASSERT_EQ(reloaded.size(), 200u);
    EXPECT_EQ(reloaded.front()->body, "letter 1");
    EXPECT_FALSE(reloaded.front()->IsNews);
    EXPECT_EQ(reloaded.back()->body, "letter 200");
}

TEST_F(PostmanStoreTest, StoredLettersKeepEveryField) {
    auto letter =
        postman->sendGenericMessage("Agent <Vera>", "RNAME wants more", "RNAME wants more",
                                    BasePostmanEngine::CONTRACT_EXTENSION_TAG, "player-1", "team-1", false);
    // Set on the returned letter after it was sent. The values reach the slot because MarkAsRead
    // below is called with true, which asks for a write.
    letter->CanReofferContract = true;
    letter->ContractMoney = 12.5;
    letter->ContractYears = 3;
    postman->MarkAsRead(letter, true);

    const auto reloaded = NewEngine()->GetListAllMessages().at(0);
    EXPECT_EQ(reloaded->id, letter->id);
    EXPECT_EQ(reloaded->id.size(), 36u);
    EXPECT_EQ(reloaded->sender, "Agent <Vera>");
    // Only the body goes through the template engine.
    EXPECT_EQ(reloaded->subject, "RNAME wants more");
    EXPECT_EQ(reloaded->body, "Garrow wants more");
    EXPECT_EQ(reloaded->tag, BasePostmanEngine::CONTRACT_EXTENSION_TAG);
    EXPECT_EQ(reloaded->tagId, "player-1");
    EXPECT_EQ(reloaded->senderTeamId, "team-1");
    EXPECT_TRUE(reloaded->IsRead);
    EXPECT_FALSE(reloaded->IsNews);
    EXPECT_TRUE(reloaded->CanReofferContract);
    EXPECT_EQ(reloaded->ContractMoney, 12.5);
    EXPECT_EQ(reloaded->ContractYears, 3);
}

TEST_F(PostmanStoreTest, ViewsAreNewestFirstAndNewsAreCut) {
    for (int i = 0; i < 30; ++i)
        Send(*postman, "news " + std::to_string(i), true);
    for (int i = 0; i < 5; ++i)
        Send(*postman, "mail " + std::to_string(i), false);

    // Thirty news letters run from 0 to 29, and the newest sixteen are 29 down to 14. The five
    // mails sent later take none of those places, so the kind is filtered before the cut.
    const auto news = postman->GetListMessagesForInbox(true);
    ASSERT_EQ(news.size(), 16u);
    EXPECT_EQ(news.front()->body, "news 29");
    EXPECT_EQ(news.back()->body, "news 14");
    const auto inbox = postman->GetListMessagesForInbox(false);
    ASSERT_EQ(inbox.size(), 5u);
    EXPECT_EQ(inbox.front()->body, "mail 4");
    EXPECT_EQ(inbox.back()->body, "mail 0");

    // Every news letter is marked, also those beyond the sixteen shown.
    postman->MarkNewsAsRead();
    EXPECT_FALSE(postman->HasUnreadMessages(true));
    EXPECT_TRUE(postman->HasUnreadMessages(false));
}

TEST_F(PostmanStoreTest, ReadMarksWriteOnlyWhenAskedOrChanged) {
    const auto letter = Send(*postman, "mail", false);
    Send(*postman, "news", true);
    postman->MarkNewsAsRead();
    // Taken after the first MarkNewsAsRead, which had an unread letter to change. The second call
    // changes nothing and MarkAsRead with false asks for no write, so the count must stand still.
    const int writes = saver->writes[BasePostmanEngine::PREFS_POSTMAN];

    postman->MarkNewsAsRead();
    postman->MarkAsRead(letter, false);
    EXPECT_EQ(saver->writes[BasePostmanEngine::PREFS_POSTMAN], writes);
    EXPECT_TRUE(letter->IsRead);
    // Index 0 is the mail. It is read in memory but still unread in the slot, as nothing has
    // written its mark.
    EXPECT_FALSE(NewEngine()->GetListAllMessages().at(0)->IsRead);
}

TEST_F(PostmanStoreTest, DeletionMatchesTheLetterItself) {
    const auto first = Send(*postman, "same text", false);
    const auto second = Send(*postman, "same text", false);
    const auto news1 = Send(*postman, "news 1", true);
    Send(*postman, "other", false);
    const auto news2 = Send(*postman, "news 2", true);

    // The two letters have the same text, so a match by text could remove the wrong one or both.
    // One of five letters goes, and second moves to the front.
    postman->DeleteMessage(first);
    ASSERT_EQ(postman->GetListAllMessages().size(), 4u);
    EXPECT_EQ(postman->GetListAllMessages().front(), second);

    postman->DeleteAllMessages();
    const auto left = NewEngine()->GetListAllMessages();
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0]->id, news1->id);
    EXPECT_EQ(left[1]->id, news2->id);
}

TEST_F(PostmanStoreTest, FranchisePlayerInboxKeepsWhatAPlayerCaresAbout) {
    const struct {
        bool dropStadium;
        std::vector<std::string> kept;
    } cases[] = {
        {false, {"Ballpark", "Scouts", "none", "news Draft"}},
        {true, {"Scouts", "none", "news Draft"}},
    };
    for (const auto& c : cases) {
        // Empties the slot before the engine is built, so letters kept in the first case don't
        // show up in the second.
        saver->Delete(BasePostmanEngine::PREFS_POSTMAN);
        auto engine = NewEngine();
        for (const auto& tag : {BasePostmanEngine::FREE_AGENCY_TAG, BasePostmanEngine::DRAFT_TAG,
                                BasePostmanEngine::BALLPARK_TAG, BasePostmanEngine::SCOUT_TAG,
                                BasePostmanEngine::TRADES_TAG, BasePostmanEngine::SUPERSTAR_TAG}) {
            Send(*engine, tag, false, tag);
        }
        Send(*engine, "none", false);
        Send(*engine, "news Draft", true, BasePostmanEngine::DRAFT_TAG);

        engine->CleanInboxForMyPlayerMode(c.dropStadium);
        std::vector<std::string> kept;
        // Held in a variable so that the engine, and with it the list, lives through the whole
        // loop.
        const auto reloaded = NewEngine();
        for (const auto& letter : reloaded->GetListAllMessages())
            kept.push_back(letter->body);
        EXPECT_EQ(kept, c.kept) << c.dropStadium;
    }
}

TEST_F(PostmanStoreTest, AnArticleLetterIsANewsLetterThatOpensTheArticle) {
    postman->SendGenericArticleMessage("Issue 2", "Read all about it", "The Magazine", "article-1");
    const auto letter = postman->GetListAllMessages().at(0);
    EXPECT_TRUE(letter->IsNews);
    EXPECT_EQ(letter->subject, "Issue 2");
    EXPECT_EQ(letter->tag, BasePostmanEngine::XBMAG_TAG);
    EXPECT_EQ(letter->tagId, "article-1");
}

TEST_F(PostmanStoreTest, ASaveBeforeTheFirstReadKeepsTheStoredLetters) {
    Send(*postman, "kept", false);
    auto fresh = NewEngine();
    // This engine has not read anything yet. If it wrote its own empty list, the stored letter
    // would be lost, so saving has to take in the stored list first.
    fresh->SaveMessages();
    ASSERT_EQ(NewEngine()->GetListAllMessages().size(), 1u);
}

TEST_F(PostmanStoreTest, GenderWordsOfTheLetterPlayer) {
    const auto player = Player("p1", "Garrow", SportsPlayer::GENDER_FEMALE);
    EXPECT_EQ(BasePostmanEngine::ReplaceGenderTexts("UHEA wants OWN deal, pay HER", player.get()),
              "She wants her deal, pay her");
    // Without a player the result is empty text, not the text with its tokens left in.
    EXPECT_EQ(BasePostmanEngine::ReplaceGenderTexts("UHEA", nullptr), "");
    EXPECT_EQ(BasePostmanEngine::ReplaceGenderTexts("", player.get()), "");
}

} // namespace
} // namespace xb
