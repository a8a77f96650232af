/*
 * Runs BasePersonaEngine on a small persona.json in a temporary assets root and compares the posts
 * it makes word for word. Engines built by the fixture share one saver, so a second engine shows
 * what the first one stored. Where the engine chooses at random, the tests leave it a single
 * candidate, reseed the generator, or repeat until the expected outcomes have been seen.
 */
#include "text/BasePersonaEngine.h"

#include "model/Resources.h"
#include "sports/baseball/BaseballPostmanEngine.h"
#include "support/KeyStrings.h"
#include "text/TextStoreFixture.h"

#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>

namespace xb {
namespace {

// One template per list, so every post is known.
constexpr const char* FIXTURE_CONTENT = R"({
  "listCommentators": [{"id": "c1", "name": "Hank", "bio": "Calls it."}],
  "listJournalists": [{"id": "1", "name": "Nadia", "bio": "Writes it."}],
  "listFans": ["BleacherBard"],
  "listTradeMessages": ["TEAM get TEAM2_PLAYERS from TEAM2 for COACH_PLAYERS"],
  "listMessagesEndSummary": [{"id": 1, "type": 1, "message": "WINNER beat LOSER SCORE, ADJSCORE"}],
  "listMessagesPlayoffsEndSummary": [{"id": 2, "type": 1, "message": "WINNER advance past LOSER SCORE"}],
  "listMessagesFan": [
    {"id": 1, "type": 5, "message": "PLAYER and PLAYER2! UHEA and OWN bat, TEAM beat TEAM2", "fromWinner": true},
    {"id": 2, "type": 5, "message": "love HER, COACH", "fromWinner": true}],
  "listTeamMessages": [
    {"id": 1, "type": 0, "message": "{W|Win}: HOMENAME HOMESCORE AWAYNAME AWAYSCORE NAME COACH UCITY CITY"},
    {"id": 2, "type": 1, "message": "L"}],
  "listPlayersWeekMessages": ["week PLAYER TEAM"],
  "listEndSeasonMessages": ["Play ball"],
  "listOffseasonMessages": ["Off we go"],
  "ListTrainingMessages": ["PLAYER trains with COACH at TEAM"],
  "ListWorldCupEndMessages": ["TEAM win"],
  "ListPlayerSentToMinorsMessages": ["PLAYER to MINOR by COACH of TEAM"],
  "listMoundVisitMessages": [
    {"message": "fresh, fine", "energyLevel": 0, "moraleLevel": -1},
    {"message": "fresh, low", "energyLevel": 0, "moraleLevel": 1},
    {"message": "tiring, fine", "energyLevel": 1, "moraleLevel": -1},
    {"message": "tiring, low", "energyLevel": 1, "moraleLevel": 1},
    {"message": "spent, fine", "energyLevel": 2, "moraleLevel": -1},
    {"message": "spent, low", "energyLevel": 2, "moraleLevel": 1}],
  "listNicknameCategories": [
    {"id": 0, "text": "any", "listNicknames": [{"name": "Compass", "text": "for all"}]},
    {"id": 3, "text": "explorer", "listNicknames": [{"name": "Passport", "text": "travels"}]},
    {"id": 4, "text": "rebel", "listNicknames": [{"name": "Bandit", "text": "steals"}]}]
})";

// The interface's strings as their keys, with the adjectives of a game's summary.
test::KeyStrings GameStrings() {
    // The end summary test expects "solid", the fourth entry, for a 7-3 game, so reordering this
    // list can break it.
    return test::KeyStrings(
        {}, {{"game_adjectives", {"tight", "close", "lopsided", "solid", "convincing", "historic"}}});
}

class PersonaEngineTest : public test::TextStoreTest {
protected:
    // The file must be written and the root set before NewEngine calls Init.
    PersonaEngineTest() {
        std::filesystem::create_directories(content.Path() / "Data");
        // The stream is a temporary, so the file is flushed and closed when this statement ends.
        std::ofstream(content.Path() / "Data" / "persona.json") << FIXTURE_CONTENT;
        Resources::SetRoot(content.Path());
        feed = NewEngine();
    }
    // The root is shared beyond one test, so it goes back to the packaged assets. This body runs
    // before the members are destroyed, so the root has moved away by the time the temporary
    // folder is deleted.
    ~PersonaEngineTest() override { Resources::SetRoot(test::AssetsDir()); }

    // Each call acts as a new session: the engine starts without the posts that another one holds
    // in memory.
    std::shared_ptr<BasePersonaEngine> NewEngine() {
        auto engine = std::make_shared<BasePersonaEngine>(saver);
        engine->Init();
        return engine;
    }

    // Reads through a fresh engine and not through feed, so the result comes from the store and
    // not from feed's memory.
    std::vector<PersonaMessage> Stored() { return NewEngine()->GetListMessages(); }

    test::TempDir content;
    std::shared_ptr<BasePersonaEngine> feed;
    std::shared_ptr<test::FakeTeam> bears = Team("T1", "Boston", "Bears");
    std::shared_ptr<test::FakeTeam> gulls = Team("T2", "Omaha", "Gulls");
};

// Posts 0 to 24 are 25, one more than the feed keeps, so post 0 falls out and the rest stay in
// order, oldest first.
TEST_F(PersonaEngineTest, TheTwentyFifthPostDropsTheOldest) {
    for (int i = 0; i < 25; ++i)
        feed->AddGenericMessage("fan", "post " + std::to_string(i), false, 0, std::nullopt);
    const auto posts = feed->GetListMessages();
    ASSERT_EQ(posts.size(), 24u);
    EXPECT_EQ(posts.front().Content, "post 1");
    EXPECT_EQ(posts.back().Content, "post 24");
}

TEST_F(PersonaEngineTest, TheFirstPostOfASessionKeepsTheStoredFeed) {
    for (int i = 0; i < 3; ++i)
        feed->AddGenericMessage("fan", "old " + std::to_string(i), true, 0, std::nullopt);

    // A new session posts before anyone has read the feed.
    NewEngine()->AddTrainingMessage(*Player("p1", "Garrow", 1), *bears);
    const auto stored = Stored();
    ASSERT_EQ(stored.size(), 4u);
    EXPECT_EQ(stored.front().Content, "old 0");
}

// What follows a clear decides its effect. A read brings the two stored posts back, while a post
// starts from an empty feed and replaces what was stored, leaving one.
TEST_F(PersonaEngineTest, ClearingStartsANewFeedButReadingFindsTheStoredOne) {
    feed->CreateNewSeasonMessage();
    feed->CreateNewSeasonMessage();

    feed->ClearMessages();
    EXPECT_EQ(feed->GetListMessages().size(), 2u);

    feed->ClearMessages();
    feed->CreateOffseasonMessage();
    const auto stored = Stored();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].Content, "Off we go");
    // The fixture has a single journalist, so a random choice of reporter can only give this one.
    EXPECT_EQ(stored[0].AuthorId, "1");
    EXPECT_EQ(stored[0].Author, "Nadia");
}

TEST_F(PersonaEngineTest, GetListMessagesReturnsACopy) {
    feed->AddGenericMessage("fan", "post", false, 0, std::nullopt);
    auto copy = feed->GetListMessages();
    // Changing an element and then emptying the vector shows that neither the posts nor the list
    // are shared with the feed.
    copy[0].Content = "changed";
    copy.clear();
    EXPECT_EQ(feed->GetListMessages().at(0).Content, "post");
}

TEST_F(PersonaEngineTest, ArticleLinkAndAuthorIds) {
    const PersonaCommentator reporter{"1", "Nadia", ""};
    // Only a non-empty id gives the post an article link; an empty string counts the same as no
    // id.
    EXPECT_TRUE(feed->AddGenericMessage(reporter, "t", false, 10, std::string("g1")).HasQuilloArticle);
    EXPECT_FALSE(feed->AddGenericMessage(reporter, "t", false, 10, std::string("")).HasQuilloArticle);
    EXPECT_FALSE(feed->AddGenericMessage(reporter, "t", false, 10, std::nullopt).HasQuilloArticle);
    // An author given as a bare name has that name as the id too.
    EXPECT_EQ(feed->AddGenericMessage("Row14Rita", "t", false, 0, std::nullopt).AuthorId, "Row14Rita");

    feed->AddWorldCupChampionMessage(*bears);
    const auto last = feed->GetListMessages().back();
    EXPECT_EQ(last.AuthorId, "BleacherBard");
    EXPECT_EQ(last.Content, "the Boston Bears win");
}

TEST_F(PersonaEngineTest, FanPostsUseUpTheirSampleAndThePlayersGender) {
    auto samples = feed->GetPersonaData().listMessagesFan;
    // Leaves only the first sample, so the template used is certain.
    samples.erase(samples.begin() + 1);
    const std::vector<std::shared_ptr<SportsPlayer>> lineup = {
        Player("p1", "Garrow", SportsPlayer::GENDER_FEMALE)};

    // The sample list is changed by the call: the sample used is removed, so the caller's list of
    // one ends empty.
    feed->AddFanMessage(samples, feed->GetPersonaData(), lineup, *bears, *gulls);
    EXPECT_TRUE(samples.empty());
    const auto post = feed->GetListMessages().back();
    EXPECT_EQ(post.AuthorId, "f");
    EXPECT_EQ(post.Author, "BleacherBard");
    // With one player in the lineup, PLAYER2 falls back to the same player as PLAYER. The player's
    // gender turns UHEA into "She" and OWN into "her".
    EXPECT_EQ(post.Content, "Garrow and Garrow! She and her bat, the Boston Bears beat the Omaha Gulls");
    EXPECT_EQ(post.Priority, 0);

    // The first list is used up, so the second template needs a list of its own.
    auto other = std::vector<PersonaInterviewSample>{feed->GetPersonaData().listMessagesFan[1]};
    feed->AddFanMessage(other, feed->GetPersonaData(), lineup, *bears, *gulls);
    EXPECT_EQ(feed->GetListMessages().back().Content, "Love her, Coach Bears");
}

TEST_F(PersonaEngineTest, TeamPostAfterAGameFollowsItsRoll) {
    test::FakeGameScore score;
    score.homeScore = 5;
    score.visitorScore = 3;
    for (const bool isWin : {true, false}) {
        for (std::uint64_t seed = 1; seed <= 12; ++seed) {
            // Seeds twice: once to learn the roll, then again so that the engine draws that same
            // roll.
            RandomExtension::Seed(seed);
            const int roll = RandomExtension::RollD100();
            RandomExtension::Seed(seed);
            // A read after ClearMessages can bring stored posts back, so the count is compared
            // with the one before and not with zero. The two loops make 24 rounds, so at most 23
            // posts can be there before the last one; with more rounds the feed could be full, and
            // a new post would no longer raise the count.
            const std::size_t before = feed->GetListMessages().size();
            feed->AddTeamMessageForGame(feed->GetPersonaData(), *bears, "Bears", "Gulls", score, isWin);
            const bool posted = feed->GetListMessages().size() > before;
            // A win posts on rolls above 30 and a loss on rolls above 10, so a roll of 20 posts
            // only after a loss.
            EXPECT_EQ(posted, roll > (isWin ? 30 : 10)) << "roll " << roll;
            feed->ClearMessages();
        }
    }
}

TEST_F(PersonaEngineTest, TeamPostFillsEveryToken) {
    // A city of two words shows that UCITY puts the whole name in capitals, and that CITY is not
    // replaced inside UCITY, which would give "UNew Haven".
    bears->City = "New Haven";
    test::FakeGameScore score;
    score.homeScore = 5;
    score.visitorScore = 3;
    std::set<std::string> seen;
    // The template's {W|Win} is settled at random, so this repeats until both forms have been
    // seen. The limit of 80 leaves room for rolls of 30 or less, which make no post after a win.
    for (int i = 0; i < 80 && seen.size() < 2; ++i) {
        feed->AddTeamMessageForGame(feed->GetPersonaData(), *bears, "Bears", "Gulls", score, true);
        const auto posts = feed->GetListMessages();
        if (!posts.empty()) seen.insert(posts.back().Content);
        feed->ClearMessages();
    }
    EXPECT_EQ(seen, (std::set<std::string>{"W: Bears 5 Gulls 3 Bears Coach Bears NEW HAVEN New Haven",
                                           "Win: Bears 5 Gulls 3 Bears Coach Bears NEW HAVEN New Haven"}));
}

// The names come in with a small "the", which must become a capital at the start of the post and
// stay small in the middle. The last argument chooses between the regular and the playoff
// templates, hence "beat" and "advance past".
TEST_F(PersonaEngineTest, EndSummaryStartsWithACapital) {
    feed->AddEndSummaryForGame(GameStrings(), feed->GetPersonaData(), "the Boston Bears", "the Omaha Gulls",
                               7, 3, false);
    feed->AddEndSummaryForGame(GameStrings(), feed->GetPersonaData(), "the Omaha Gulls", "the Boston Bears",
                               2, 1, true);
    const auto posts = feed->GetListMessages();
    EXPECT_EQ(posts[0].Content, "The Boston Bears beat the Omaha Gulls 7-3, solid");
    EXPECT_EQ(posts[0].Author, "Hank");
    EXPECT_EQ(posts[0].Priority, 9);
    EXPECT_EQ(posts[1].Content, "The Omaha Gulls advance past the Boston Bears 2-1");
}

// The names here hold template words, choice braces and tags. They must come out as typed, with
// the words not filled in, the braces not settled and the angle brackets escaped, while the
// engine's own bold tags stay real.
TEST_F(PersonaEngineTest, OutsideNamesShowAsWritten) {
    const auto rogue = Team("T3", "HER <i>City</i>", "RNAME {A|B}");
    rogue->CoachName = "SPORTS [syn:great]";
    // The first list is what the first team gives up and the second is what it gets, so UHEA comes
    // from the Gulls in return for the other two.
    feed->AddTradeMessage(*rogue, *gulls, {"Pat <b>", "RN10"}, {"UHEA"});
    feed->AddSentToMinorsMessage(*Player("p1", "COACH", 1), *rogue, "TEAM");
    const auto posts = feed->GetListMessages();
    EXPECT_EQ(posts[0].Content,
              "the HER &lt;i&gt;City&lt;/i&gt; RNAME {A|B} get UHEA from the Omaha Gulls for Pat "
              "&lt;b&gt;, RN10");
    EXPECT_EQ(posts[1].Content, "<b>COACH</b> to <b>TEAM</b> by <b>SPORTS [syn:great]</b> of the HER "
                                "&lt;i&gt;City&lt;/i&gt; RNAME {A|B}");
}

TEST_F(PersonaEngineTest, PollShowsTheTypedTextAndItsVotes) {
    const PersonaMessage poll = feed->AddPollMessage(*bears, "Best RNAME <b>ever</b>?", "Yes", "Yes");
    EXPECT_EQ(poll.Content, "Best RNAME &lt;b&gt;ever&lt;/b&gt;?");
    EXPECT_EQ(poll.Author, "Boston Bears");
    EXPECT_EQ(poll.AuthorId, "T1");
    EXPECT_TRUE(poll.IsPoll);
    // Both options have the same text, and their vote counts must then be equal.
    EXPECT_EQ(poll.PollOption1Votes, poll.PollOption2Votes);
    const auto stored = Stored();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_TRUE(stored[0].IsPoll);
    EXPECT_EQ(stored[0].PollOption2, "Yes");
}

TEST_F(PersonaEngineTest, AwardPostIsRepeatedAsALetter) {
    auto textEngine = std::make_shared<BaseProceduralTextEngine>();
    test::TemplatePostman postman(saver, textEngine);
    feed->AddPlayerOfTheWeekMessage(GameStrings(), *Player("p9", "Garrow", 1), *bears, postman);

    // The player's name carries a link built from the player's id, and the letter's body must
    // repeat the post with that markup intact.
    const std::string expected = "week <b><link=player/p9>Garrow</link></b> the Boston Bears";
    EXPECT_EQ(Stored().at(0).Content, expected);
    const auto letter = postman.GetListAllMessages().at(0);
    EXPECT_EQ(letter->body, expected);
    EXPECT_EQ(letter->sender, "[brilmont_baseball_team]");
    EXPECT_EQ(letter->subject, "[players_title_week]");
    EXPECT_TRUE(letter->IsNews);
    EXPECT_FALSE(letter->tag.has_value());
}

// The cases sit on the edges of the bands. Energy from 50 up is fresh, 25 to 49 is tiring and
// below 25 is spent; morale below 25 is low. So 25 and 24 give "tiring, low", while 24 and 100
// give "spent, fine".
TEST_F(PersonaEngineTest, MoundVisitByEnergyAndMorale) {
    const struct {
        int energy;
        int morale;
        std::string message;
    } cases[] = {
        {25, 24, "tiring, low"}, {50, 25, "fresh, fine"},  {24, 100, "spent, fine"},
        {0, 0, "spent, low"},    {49, 80, "tiring, fine"}, {100, 0, "fresh, low"},
    };
    for (const auto& c : cases) {
        // A new pitcher for each case keeps one case's energy and morale out of the next.
        auto pitcher = Player("p1", "Garrow", 1);
        pitcher->changeEnergy(c.energy);
        pitcher->changeMorale(c.morale);
        EXPECT_EQ(feed->GetMoundVisitMessage(*pitcher), c.message) << c.energy << "/" << c.morale;
    }
}

TEST_F(PersonaEngineTest, NicknamesSuitThePersonality) {
    auto explorer = Player("p1", "Garrow", 1);
    explorer->Personality = 3;
    std::set<std::string> seen;
    // Category 0 suits everyone and category 3 matches this personality, so both names should turn
    // up within 100 draws, while "Bandit" from category 4 must not.
    for (int i = 0; i < 100; ++i)
        seen.insert(feed->GetNicknameForPlayer(*explorer)->first.name);
    EXPECT_EQ(seen, (std::set<std::string>{"Compass", "Passport"}));

    // No category has the id 9, so only the general one is left, and a nickname is still found.
    explorer->Personality = 9;
    const auto nickname = feed->GetNicknameForPlayer(*explorer);
    ASSERT_TRUE(nickname.has_value());
    EXPECT_EQ(nickname->second.id, 0);
}

// An id counts only within its own kind of voice: "1" is a journalist, so the commentator lookup
// finds nothing. The fixture lists no analysts, so that lookup comes back empty as well.
TEST_F(PersonaEngineTest, LookupsOfVoices) {
    EXPECT_EQ(feed->GetCommentatorById("c1")->name, "Hank");
    EXPECT_FALSE(feed->GetCommentatorById("1").has_value());
    EXPECT_EQ(feed->GetJournalistById("1")->name, "Nadia");
    EXPECT_FALSE(feed->GetAnalystById("1").has_value());
    EXPECT_EQ(feed->GetRandomReporter().id, "1");
}

} // namespace
} // namespace xb
