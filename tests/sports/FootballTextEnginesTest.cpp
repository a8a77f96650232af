// Football's feed after a game, its own letters and its articles, written
// from the packaged football texts into a real save store.

#include "model/IStringProvider.h"
#include "model/Resources.h"
#include "sports/FootballTestPlayers.h"
#include "sports/football/FootballGameScore.h"
#include "sports/football/FootballPersonaEngine.h"
#include "sports/football/FootballPlayerUiHelper.h"
#include "sports/football/FootballPostmanEngine.h"
#include "sports/football/FootballQuilloEngine.h"
#include "sports/football/FootballTeam.h"
#include "sports/football/FootballTextContent.h"
#include "text/SportTextContent.h"
#include "text/PersonaData.h"
#include "text/QuilloData.h"
#include "text/QuilloArticle.h"
#include "text/QuilloTeamStats.h"
#include "text/TextStoreFixture.h"

#include <gtest/gtest.h>
#include <regex>
#include <stdexcept>

namespace xb {
namespace {

// Runs football's letter, article and feed engines against a real save store and checks the text
// they leave there. FootballClub and Footballer build the clubs and players.
// FootballTextEnginesTest sends letters and creates articles, then reads them back through Letters
// or GetArticleById. FootballFeedTest swaps the feed's samples for its own through TemplateFeed,
// generates the messages of one game and reads them through Posts. FootballPositionStrings
// supplies the position names that the articles print, so the expected text does not depend on a
// language file.
class FootballPositionStrings : public IStringProvider {
public:
    // Single strings come back empty; the position names are looked up as arrays, so only
    // GetStringArray has content.
    std::string GetString(const std::string&) const override { return {}; }
    std::string GetString(const std::string&, const std::string&) const override { return {}; }
    // The two arrays run in parallel, so one index gives the short and the long name of the same
    // position: entry 0 is "QB" and "Quarterback", entry 6 is "WR" and "Wide receiver". The
    // expected "(QB)", "(WR)" and "<b>Halfback:</b>" in the article tests come from here, so a
    // reordering breaks them. Any other key gives an empty array.
    std::vector<std::string> GetStringArray(const std::string& key) const override {
        if (key == FootballPlayerUiHelper::POSITIONS_ACRONYMS_KEY) return {"QB", "HB", "FB", "C", "G", "T", "WR"};
        if (key == FootballPlayerUiHelper::POSITIONS_KEY)
            return {"Quarterback", "Halfback", "Fullback", "Center", "Guard", "Tackle", "Wide receiver"};
        return {};
    }
};

// The feed with samples the test writes itself.
class TemplateFeed : public FootballPersonaEngine {
public:
    using FootballPersonaEngine::FootballPersonaEngine;
    // Replaces the feed's shared sample data as a whole. It has to run before messages are
    // generated, because they are drawn from whatever personaData points to at that moment.
    void Use(PersonaData data) { personaData = std::make_shared<const PersonaData>(std::move(data)); }
};

// The coach's name is derived from the club's, so "Comets" gets "Coach Comets". A test that needs
// another coach overwrites CoachName afterwards.
std::shared_ptr<FootballTeam> FootballClub(const std::string& id, const std::string& city, const std::string& name) {
    auto team = std::make_shared<FootballTeam>();
    team->Id = id;
    team->City = city;
    team->Name = name;
    team->CoachName = "Coach " + name;
    return team;
}

// The id doubles as the printed name, which is why tests pass "Ada Stone" as an id and look for it
// in the text. The rating is fixed at 70. The morale goes through changeMorale on a new player,
// and the threshold test counts on 81 ending up as exactly 81.
std::shared_ptr<test::RatedFootballPlayer> Footballer(const std::string& id, int morale,
                                                  int position = FootballPlayer::POSITION_QUATERBACK) {
    auto player = test::RatedAt(position, 70, id);
    player->changeMorale(morale);
    return player;
}

class FootballTextEnginesTest : public test::TextStoreTest {
protected:
    // The member initialisers below run before this body, so both engines already exist here. The
    // resource root is set ahead of both Init calls so that packaged texts they read are looked up
    // under the test assets.
    FootballTextEnginesTest() {
        Resources::SetRoot(test::AssetsDir());
        mail.Init();
        magazine.Init(nullptr);
    }

    // Asks the engine again on each call, so a check made after a send or a deletion sees the
    // current letters and not an older list.
    std::vector<std::shared_ptr<PostmanMessage>> Letters() { return mail.GetListAllMessages(); }

    // Must stay declared before mail and magazine: members are initialised in declaration order,
    // and both engines receive this pointer in their initialisers.
    std::shared_ptr<const BaseProceduralTextEngine> text = std::make_shared<BaseProceduralTextEngine>();
    FootballPostmanEngine mail{saver, text};
    // The last argument is a callable and not the strings themselves; each call to it builds a new
    // FootballPositionStrings.
    FootballQuilloEngine magazine{saver, text, nullptr,
                                  [] { return std::make_shared<const FootballPositionStrings>(); }};
};

// Both limits are exclusive, so the cases sit on each side of them: 81 and 19 bring a letter, 80
// and 20 bring none.
TEST_F(FootballTextEnginesTest, MoraleLettersComeFromAboveEightyAndBelowTwenty) {
    struct Case {
        int morale;
        bool happy;
        bool angry;
    };
    for (const Case& c : {Case{81, true, false}, Case{80, false, false}, Case{20, false, false},
                          Case{19, false, true}}) {
        SCOPED_TRACE(c.morale);
        // The letters outlive one turn of the loop; without this the letter for 81 would still be
        // counted in the case for 80.
        mail.DeleteAllMessages();
        auto team = FootballClub("t1", "Harlow", "Comets");
        team->ListPlayers = {Footballer("p1", c.morale)};
        mail.SendHappyPlayerMessage(*team);
        mail.SendAngryPlayerMessage(*team);
        // Both senders are called in every case, so a letter sent out of turn raises the count.
        // Morale 81 expects 1 + 0, morale 80 and 20 expect 0 + 0, and morale 19 expects 0 + 1.
        ASSERT_EQ(Letters().size(), (c.happy ? 1u : 0u) + (c.angry ? 1u : 0u));
        for (const auto& letter : Letters()) {
            // The player's id is stored twice, as the sender and as the tag's id, while the club's
            // id has a field of its own.
            EXPECT_EQ(letter->sender, "p1");
            EXPECT_EQ(letter->tagId, "p1");
            EXPECT_EQ(letter->senderTeamId, "t1");
        }
    }
}

TEST_F(FootballTextEnginesTest, TheFirstUnhappyPlayerWritesWithTheTeamsNamesShownAsWritten) {
    auto team = FootballClub("t1", "Harlow", "<b>TEAM</b>");
    team->CoachName = "CITY Reyes";
    // 50 lies between the limits and is passed over. Both 10 and 5 are low enough to write, and
    // the list order decides, not the lowest morale: "first" writes and "second" stays silent.
    team->ListPlayers = {Footballer("calm", 50), Footballer("first", 10), Footballer("second", 5)};
    mail.SendAngryPlayerMessage(*team);
    ASSERT_EQ(Letters().size(), 1u);
    // The list returned by Letters is gone at the end of this statement, so the reference is valid
    // only while the engine itself still holds the message. Deleting the letters before the last
    // use of body would leave it dangling.
    const auto& body = Letters().front()->body;
    EXPECT_EQ(Letters().front()->sender, "first");
    // The word CITY inside the coach's name has to survive, which shows that a name already put
    // into the letter is not searched again for words to replace.
    EXPECT_NE(body.find("CITY Reyes"), std::string::npos) << body;
    // The tag typed into the club's name must not reach the body in its raw form, where it would
    // act as formatting.
    EXPECT_EQ(body.find("<b>TEAM"), std::string::npos) << body;
}

TEST_F(FootballTextEnginesTest, TheFreeAgencyLetterListsFootballPlayersWithTheirNicknames) {
    auto plain = Footballer("Ada Stone", 50);
    plain->Age = 27;
    auto nicknamed = Footballer("Bo Reed", 50);
    nicknamed->Age = 31;
    nicknamed->Nickname = "The Wall";
    // The FakePlayer in the middle is not a football player and must leave no trace: the expected
    // text goes straight from Ada's line to Bo's.
    mail.SendFreeAgencyOpeningMessage(IPostmanEngine::PlayerList{plain, std::make_shared<test::FakePlayer>(), nicknamed});
    ASSERT_EQ(Letters().size(), 1u);
    const auto& body = Letters().front()->body;
    // Each player ends with his own line break. The nickname brings its leading space and quotes
    // with it, so Ada, who has none, shows neither empty quotes nor a double space.
    EXPECT_NE(body.find("<br/><br/>Ada Stone - 27 years old<br/>Bo Reed \"The Wall\" - 31 years old<br/>"),
              std::string::npos)
        << body;
    EXPECT_EQ(Letters().front()->tag, BasePostmanEngine::FREE_AGENCY_TAG);
}

TEST_F(FootballTextEnginesTest, TheTeamOfTheYearLetterCarriesItsArticleFromItsSidesList) {
    for (const bool isOffense : {true, false}) {
        // Leaves only this turn's letter in the box, so that front() below cannot return the one
        // written for the other side.
        mail.DeleteAllMessages();
        mail.SendTeamYearMessage("0123456789abcdef", isOffense);
        ASSERT_EQ(Letters().size(), 1u);
        const auto& list = isOffense ? mail.Templates().ListOffenseYearTeamMessages
                                     : mail.Templates().listDefenderYearMessages;
        // The subject is compared whole with the templates of the expected side, so it must be
        // stored exactly as the template has it.
        EXPECT_TRUE(std::any_of(list.begin(), list.end(),
                                [&](const auto& t) { return t.subject == Letters().front()->subject; }));
        EXPECT_EQ(Letters().front()->tag, FootballPostmanEngine::TEAM_YEAR_TAG);
        // The article's id travels in tagId, which ties the letter to its article.
        EXPECT_EQ(Letters().front()->tagId, "0123456789abcdef");
    }
}

TEST_F(FootballTextEnginesTest, TheAllStarScoreNeverTiesAndEachSideListsItsPlayers) {
    const auto west = FootballClub("w", "Harlow", "Comets");
    const auto east = FootballClub("e", "Brennick", "Owls");
    const auto westCaptain = Footballer("Wes Captain", 50);
    westCaptain->Nickname = "Rocket";
    // The second west player shares the club with the captain, so this side has two entries while
    // the other has one.
    const IQuilloEngine::TeamAndPlayerList westSide = {{west, westCaptain}, {west, Footballer("Wes Two", 50)}};
    const IQuilloEngine::TeamAndPlayerList eastSide = {
        {east, Footballer("Eli Captain", 50, FootballPlayer::POSITION_WIDE_RECEIVER)}};
    const std::regex score(R"((\d+)-(\d+))");
    // The score is drawn at random, so one run could miss a tie by luck. Forty fixed seeds try
    // many draws and still repeat exactly on every run.
    for (int seed = 0; seed < 40; ++seed) {
        RandomExtension::Seed(seed);
        const auto article = magazine.GetArticleById(
            magazine.CreateArticleAboutAllStarGame(PersonaCommentator{}, westSide, eastSide, "Ann", "Bea"));
        ASSERT_TRUE(article);
        const auto& content = article->Content;
        // In this article the nickname follows the closing bold tag without a space and stands
        // before the city. The article on position players puts it after the city with a space, so
        // the two formats are not interchangeable.
        EXPECT_NE(content.find("Wes Captain</link></b>\"Rocket\" from Harlow (QB)<br/>"), std::string::npos)
            << content;
        EXPECT_NE(content.find("Eli Captain</link></b> from Brennick (WR)<br/>"), std::string::npos) << content;
        std::smatch match;
        // The search stops at the first pair of numbers joined by a hyphen, so nothing earlier in
        // the article may look like a score. The match refers into content, which the article
        // keeps alive.
        ASSERT_TRUE(std::regex_search(content, match, score)) << content;
        const int high = std::stoi(match[1]);
        const int low = std::stoi(match[2]);
        // The higher score is printed first, and being strictly greater rules out a tie. With the
        // two bounds below, the loser lies in 3 to 40 and the winner in 4 to 41.
        EXPECT_GT(high, low);
        EXPECT_LE(high, 41);
        EXPECT_GE(low, 3);
    }
}

TEST_F(FootballTextEnginesTest, APowerRankingNumbersEveryTeamFromTheFirst) {
    IQuilloEngine::TeamList teams;
    // Index and rank differ by one: City0 must be printed as number 1 and City31 as number 32.
    for (int i = 0; i < 32; ++i)
        teams.push_back(FootballClub("t" + std::to_string(i), "City" + std::to_string(i), "Club"));
    const auto article =
        magazine.GetArticleById(magazine.CreateArticleAboutPowerRankings(PersonaCommentator{}, teams, "t3"));
    ASSERT_TRUE(article);
    EXPECT_NE(article->Content.find("1. City0 Club\n"), std::string::npos);
    EXPECT_NE(article->Content.find("32. City31 Club\n"), std::string::npos);
    // With 32 teams, a "33." would mean that the numbering ran past the end of the list.
    EXPECT_EQ(article->Content.find("33."), std::string::npos);
}

TEST_F(FootballTextEnginesTest, PositionPlayersNameTheirPositionAndASpacedNickname) {
    const auto team = FootballClub("t", "Harlow", "Comets");
    auto nicknamed = Footballer("Ada Stone", 50, FootballPlayer::POSITION_HALFBACK);
    nicknamed->Nickname = "Blur";
    // The quarterback has no nickname, so the two entries cover both line endings: one closes with
    // the quoted nickname after the city, the other directly after the city.
    const auto article = magazine.GetArticleById(magazine.CreateArticleAboutPositionPlayersOfYear(
        PersonaCommentator{}, {{team, nicknamed}, {team, Footballer("Bo Reed", 50)}}));
    ASSERT_TRUE(article);
    // The position is written out in full here, not as an acronym. The link target and its label
    // read the same only because Footballer uses the id as the name.
    EXPECT_NE(article->Content.find("<b>Halfback:</b> <b><link=player/Ada Stone>Ada Stone</link></b> from "
                                    "Harlow \"Blur\"\n"),
              std::string::npos)
        << article->Content;
    EXPECT_NE(article->Content.find("<b>Quarterback:</b> <b><link=player/Bo Reed>Bo Reed</link></b> from Harlow\n"),
              std::string::npos)
        << article->Content;
}

TEST_F(FootballTextEnginesTest, TheDefensiveTeamOfTheYearReadsOnlyTheDefenceLists) {
    const auto team = FootballClub("t", "Harlow", "Comets");
    const auto article = magazine.GetArticleById(
        magazine.CreateArticleAboutTeamOfYear(PersonaCommentator{}, {{team, Footballer("Ada Stone", 50)}}, false));
    ASSERT_TRUE(article);
    // The packaged texts are loaded a second time, apart from the engine, to find out which list
    // the title was drawn from.
    const auto content =
        SportTextContent::Load<QuilloData>(QuilloData::RESOURCE_PATH, FootballTextContent::QUILLO_PATH);
    const auto titled = [&](const std::vector<PersonaQuilloSample>& list) {
        return std::any_of(list.begin(), list.end(), [&](const auto& s) { return s.Message == article->Title; });
    };
    // The title must be in the defence list and absent from the offence list. A title present in
    // both lists would fail the second check, so the packaged lists must not share one that can be
    // drawn here.
    EXPECT_TRUE(titled(content.ListDefendersYearTitles));
    EXPECT_FALSE(titled(content.ListOffenseYearTitles));
    EXPECT_NE(article->Content.find("Ada Stone</link></b> from Harlow (QB)<br/>"), std::string::npos);
}

TEST_F(FootballTextEnginesTest, FootballWritesNoGameRecapAndReadsNoArticleFromABadId) {
    FootballGameScore game;
    const QuilloTeamStats stats(0, 0, 0, 0, 0, nullptr, 0, 0);
    // Asking for a recap has to end in a logic_error even though both teams are null.
    EXPECT_THROW(magazine.GetArticleAboutGame(PersonaCommentator{}, game, nullptr, nullptr, stats, stats, false,
                                              false, false),
                 std::logic_error);
    // An id that is a path to another record yields a null article, not an exception.
    EXPECT_EQ(magazine.GetArticleById("../PREFS_SEASON"), nullptr);
}

class FootballFeedTest : public test::TextStoreTest {
protected:
    // The clubs and the feed are built by the member initialisers below, so their ids can already
    // be copied into the game here.
    FootballFeedTest() {
        PersonaData data;
        data.listFans = {"a fan"};
        data.listCommentators = {PersonaCommentator{}};
        // Samples 1, 3 and 5 suit a winner's fan and 2, 3 and 4 a loser's. With three candidates
        // per side, two different posts can be drawn for either result.
        data.listMessagesFan = {Fan(1, "win one", true, false), Fan(2, "loss one", false, true),
                                Fan(3, "either one", true, true), Fan(4, "loss two", false, true),
                                Fan(5, "win two", true, false)};
        // One sample for each kind of summary makes the chosen text predictable and shows which of
        // the two lists was read.
        data.listMessagesEndSummary = {Summary("regular end")};
        data.listMessagesPlayoffsEndSummary = {Summary("playoff end")};
        feed.Use(std::move(data));
        home->ListPlayers = {Footballer("h1", 50), Footballer("h2", 50)};
        away->ListPlayers = {Footballer("a1", 50), Footballer("a2", 50)};
        game.homeTeamId = home->Id;
        game.visitorTeamId = away->Id;
    }

    static PersonaInterviewSample Fan(int id, const std::string& text, bool winner, bool loser) {
        PersonaInterviewSample sample;
        sample.id = id;
        sample.message = text;
        sample.fromWinner = winner;
        sample.fromLoser = loser;
        return sample;
    }
    static PersonaSummarySample Summary(const std::string& text) {
        PersonaSummarySample sample;
        sample.message = text;
        return sample;
    }

    // Keeps the order of the feed, which the tests rely on when they take the third post as the
    // summary.
    std::vector<std::string> Posts() {
        std::vector<std::string> posts;
        for (const auto& message : feed.GetListMessages())
            posts.push_back(message.Content);
        return posts;
    }

    TemplateFeed feed{saver};
    test::FixedStrings strings;
    std::shared_ptr<FootballTeam> home = FootballClub("home", "Harlow", "Comets");
    std::shared_ptr<FootballTeam> away = FootballClub("away", "Brennick", "Owls");
    FootballGameScore game;
};

TEST_F(FootballFeedTest, APlayoffLossGetsTwoLosersFanPostsAndTheSummaryButNoTeamPost) {
    game.finalHomeTeamScore = 10;
    game.finalVisitorTeamScore = 24;
    // The home club lost 10 to 24 and its id comes last, so the posts are expected from the losing
    // side. The true before it marks a playoff game.
    feed.generateMessagesForGame(strings, game, *home, *away, true, home->Id);
    const auto posts = Posts();
    ASSERT_EQ(posts.size(), 3u);
    // Finding the prefix at position 0 means the post starts with it. The samples are written in
    // lower case, so "loss one" must also have been given a capital on its way into the feed.
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_TRUE(posts[i].rfind("Loss", 0) == 0 || posts[i].rfind("Either", 0) == 0) << posts[i];
    // Two loser-only samples and one shared sample are available, and the same one may not be
    // drawn twice.
    EXPECT_NE(posts[0], posts[1]);
    EXPECT_EQ(posts[2], "Playoff end");
}

TEST_F(FootballFeedTest, ATieCountsAsTheVisitorsWin) {
    game.finalHomeTeamScore = 17;
    game.finalVisitorTeamScore = 17;
    // At 17 to 17 the visitors' id is passed, and their fans must write as winners. The home club
    // therefore wins only with strictly more points.
    feed.generateMessagesForGame(strings, game, *home, *away, true, away->Id);
    const auto posts = Posts();
    ASSERT_EQ(posts.size(), 3u);
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_TRUE(posts[i].rfind("Win", 0) == 0 || posts[i].rfind("Either", 0) == 0) << posts[i];
}

} // namespace
} // namespace xb
