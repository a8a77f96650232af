/*
 * Covers articles from writing to reading back, the division figures a story relies on, and the
 * choice of sentences that keeps it from repeating itself or claiming something untrue.
 * CreateQuilloArticle expands the title, stores the article under the game id and, if asked,
 * announces it in the feed. GetQuilloTeamStatsFromTeamStats turns win and loss records into rank,
 * distance and what is certain today. PickTrue draws a sample by its predicate, by the facts its
 * claims need and by what Told says was already told.
 */
#include "model/Resources.h"
#include "sports/baseball/BaseballQuilloEngine.h"
#include "text/BasePersonaEngine.h"
#include "text/QuilloSamplePicker.h"
#include "text/QuilloTeamStats.h"
#include "text/TextStoreFixture.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>

namespace xb {
namespace {

class QuilloEngineTest : public test::TextStoreTest {
protected:
    // The data folder is filled and made the root before Init, so that whatever Init loads through
    // Resources comes from here. Omaha as the one city gives RCITY a known result.
    QuilloEngineTest() {
        std::filesystem::create_directories(content.Path() / "Data");
        std::ofstream(content.Path() / "Data" / "persona.json")
            << R"({"listJournalists": [{"id": "4", "name": "Ines", "bio": ""}]})";
        Resources::SetRoot(content.Path());
        feed = std::make_shared<BasePersonaEngine>(saver);
        feed->Init();
        auto metadata = std::make_shared<ProceduralTextMetadata>();
        metadata->ListCities.ListWords = {"Omaha"};
        textEngine->InitMetadata(metadata);
    }
    // The root is shared state and would otherwise still point at this test's folder in later
    // tests. The destructor body runs before the members are destroyed, so the root has moved on
    // by the time content goes.
    ~QuilloEngineTest() override { Resources::SetRoot(test::AssetsDir()); }

    test::TempDir content;
    std::shared_ptr<BasePersonaEngine> feed;
    std::shared_ptr<BaseProceduralTextEngine> textEngine = std::make_shared<BaseProceduralTextEngine>();
    // The feed is passed as a lambda because it is still null at this point: the constructor body
    // creates it later, and the lambda reads the member when called. The text engine is handed
    // over directly, so it has to be declared above.
    BaseballQuilloEngine quillo{saver, textEngine, [this] { return feed; }, nullptr};
};

TEST_F(QuilloEngineTest, TwoArticlesGetTwoIdsAndReadBack) {
    const std::string firstId = RandomExtension::GenerateId();
    const std::string secondId = RandomExtension::GenerateId();
    const auto first =
        quillo.CreateQuilloArticle("j4", "Ines", "Live from RCITY", "Body one", firstId, false);
    quillo.CreateQuilloArticle("j4", "Ines", "Second", "Body two", secondId, false);

    // The lookup key is the game id passed in. The article also gets an Id of its own, which
    // differs from it.
    const auto read = quillo.GetArticleById(firstId);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Title, "Live from Omaha");
    EXPECT_EQ(read->Content, "Body one");
    EXPECT_EQ(read->AuthorId, "j4");
    EXPECT_EQ(read->GameScoreId, firstId);
    EXPECT_EQ(read->Id, first->Id);
    EXPECT_NE(read->Id, firstId);
    EXPECT_EQ(quillo.GetArticleById(secondId)->Content, "Body two");
    EXPECT_TRUE(feed->GetListMessages().empty());
}

TEST_F(QuilloEngineTest, ARecapWrittenAgainReplacesTheFirst) {
    const std::string gameId = RandomExtension::GenerateId();
    quillo.CreateQuilloArticle("j4", "Ines", "First take", "", gameId, false);
    // The same game id leads to the same stored article, so this call overwrites the first recap
    // instead of adding a second.
    quillo.CreateQuilloArticle("j4", "Ines", "Second take", "", gameId, false);
    EXPECT_EQ(quillo.GetArticleById(gameId)->Title, "Second take");
}

TEST_F(QuilloEngineTest, UnknownAndMalformedIdsFindNothing) {
    EXPECT_EQ(quillo.GetArticleById(RandomExtension::GenerateId()), nullptr);
    // Malformed ids give null just as unknown ones do. An id with path parts must not lead to
    // another slot, such as that of the letters.
    for (const std::string id : {"", "../PREFS_POSTMAN", "not an id"})
        EXPECT_EQ(quillo.GetArticleById(id), nullptr) << id;
}

TEST_F(QuilloEngineTest, SpringCleaningRemovesArticlesOnly) {
    const std::string articleId = RandomExtension::GenerateId();
    quillo.CreateQuilloArticle("j4", "Ines", "Title", "Body", articleId, false);
    // This key contains "quillo" too, so the deletion has to go by more than that word appearing
    // in it.
    saver->Save("PREFS_NOTES_quillo_KEEP", std::make_shared<std::string>("kept"), true);

    saver->DeleteAllQuilloArticles();
    EXPECT_EQ(quillo.GetArticleById(articleId), nullptr);
    const auto kept = saver->Load<std::string>("PREFS_NOTES_quillo_KEEP", true);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(*kept, "kept");
}

TEST_F(QuilloEngineTest, TheFeedAnnouncesTheArticleWhenAsked) {
    const std::string articleId = RandomExtension::GenerateId();
    // The name holds a gender token, a city token and a tag. Sealed, it comes through with its
    // words intact and its tag escaped, while the RCITY outside it becomes Omaha.
    const std::string name = OutsideText::Seal("HER <b>RCITY</b>");
    quillo.CreateQuilloArticle("j4", "Ines", "Big day for " + name + " in RCITY", "", articleId, true);

    const auto posts = feed->GetListMessages();
    ASSERT_EQ(posts.size(), 1u);
    // The title is expanded twice, yet the name stays as written.
    EXPECT_EQ(posts[0].Content, "Big day for HER &lt;b&gt;RCITY&lt;/b&gt; in Omaha");
    EXPECT_EQ(posts[0].Content, quillo.GetArticleById(articleId)->Title);
    EXPECT_EQ(posts[0].GamescoreId, articleId);
    EXPECT_TRUE(posts[0].HasQuilloArticle);
    EXPECT_EQ(posts[0].Priority, 10);
    EXPECT_EQ(posts[0].Author, "Ines");
    // Stored with the feed's next save only.
    EXPECT_EQ(saver->writes.count(BasePersonaEngine::PREFS_PERSONA), 0u);
}

TEST_F(QuilloEngineTest, DivisionFigures) {
    // The conference decides who is ranked against whom. D is alone in conference 1, so its 20-0
    // record affects nobody else's rank.
    const auto team = [](const std::string& id, int conference) {
        auto t = Team(id, "City", id);
        t->Conference = conference;
        return t;
    };
    const auto stats = [](const std::string& id, int wins, int loses) {
        auto s = std::make_shared<SportsTeamStats>(id);
        s->Wins = wins;
        s->Loses = loses;
        return s;
    };
    const std::vector<std::shared_ptr<SportsTeam>> teams = {team("A", 0), team("B", 0), team("C", 0),
                                                            team("D", 1), team("E", 0)};
    const std::vector<std::shared_ptr<SportsTeamStats>> records = {
        stats("A", 10, 5), stats("B", 11, 5), stats("C", 8, 7), stats("D", 20, 0), stats("E", 11, 5)};
    // A distance is the difference in wins plus the difference in losses, halved and rounded down.
    // C at 8-7 behind B at 11-5 gives (3 + 2) / 2 = 2.5, so gb is 2. A at 10-5 gives (1 + 0) / 2,
    // so gb is 0 although it ranks third.
    const struct {
        std::size_t team;
        int rank;
        int gb;
        int lead;
        std::string leader;
    } cases[] = {
        // B and E share the best record; B comes first in the league.
        {1, 1, 0, 0, "B"}, {4, 2, 0, 0, "B"}, {0, 3, 0, 0, "B"}, {2, 4, 2, 0, "B"}, {3, 1, 0, 0, "D"},
    };
    for (const auto& c : cases) {
        const auto figures =
            QuilloTeamStats::GetQuilloTeamStatsFromTeamStats(teams, records, teams[c.team], *records[c.team]);
        EXPECT_EQ(figures.rank, c.rank) << c.team;
        EXPECT_EQ(figures.gb, c.gb) << c.team;
        EXPECT_EQ(figures.lead, c.lead) << c.team;
        EXPECT_EQ(figures.firstRankedTeam->Id, c.leader) << c.team;
        EXPECT_EQ(figures.wins, records[c.team]->Wins);
    }
    // One win ahead with the same losses is half a game, which is dropped.
    const std::vector<std::shared_ptr<SportsTeamStats>> close = {stats("A", 10, 5), stats("B", 9, 5)};
    const std::vector<std::shared_ptr<SportsTeam>> pair = {teams[0], teams[1]};
    const auto leader = QuilloTeamStats::GetQuilloTeamStatsFromTeamStats(pair, close, teams[0], *close[0]);
    EXPECT_EQ(leader.rank, 1);
    EXPECT_EQ(leader.lead, 0);
    // Three wins more and one loss fewer: (3 + 1) / 2 = 2 games.
    const std::vector<std::shared_ptr<SportsTeamStats>> wider = {stats("A", 12, 5), stats("B", 9, 6)};
    EXPECT_EQ(QuilloTeamStats::GetQuilloTeamStatsFromTeamStats(pair, wider, teams[0], *wider[0]).lead, 2);
}

// What a story may say of the race, with the day's other games still to come:
// first alone only when no result left today can catch the team, a distance
// to the leader only when neither club plays again today.
TEST_F(QuilloEngineTest, DivisionClaimsHoldWhateverTheDaysGamesLeftDo) {
    const auto team = [](const std::string& id) { return Team(id, "City", id); };
    const auto stats = [](const std::string& id, int wins, int loses) {
        auto s = std::make_shared<SportsTeamStats>(id);
        s->Wins = wins;
        s->Loses = loses;
        return s;
    };
    const std::vector<std::shared_ptr<SportsTeam>> teams = {team("A"), team("B"), team("C")};
    // Certainty is judged by the worst case. For the clear leader, B at 7-5 can reach 8-5 today,
    // still short of A's 10-2. In the case after it, A at 8-4 can fall to 8-5 while B rises to
    // 9-5, so A does not lead for sure.
    const struct {
        const char* what;
        std::vector<std::shared_ptr<SportsTeamStats>> records;
        // Games still to play today, by team id. A team not listed has none left.
        std::map<std::string, int> left;
        std::size_t team;
        // The team's game already counted in its record: 1 for a win, -1 for a loss. It is needed
        // to work back to the standing before that game.
        int result;
        bool leadsForSure;
        // In the new leader case A was 7-4 before its win, level with B, and being level does not
        // count as having led.
        bool ledBefore;
        // Needs a real distance and no game left for either club. The same 7-5 team behind a 10-2
        // leader is settled once both are done, but not while the leader still plays.
        bool behindSettled;
        // Not halved, so nothing is lost to rounding: 7-5 behind 10-2 is 3 + 3 = 6, and 9-5 behind
        // 10-5 is 1, half a game that gb would drop.
        int halfGamesBehind;
    } cases[] = {
        // The first day: a loser listed first is not atop the division, a
        // winner is not first while the others still play.
        {"first-day loser", {stats("A", 0, 1), stats("B", 0, 0), stats("C", 0, 0)}, {{"B", 1}, {"C", 1}}, 0, -1,
         false, false, false, 0},
        {"first-day winner", {stats("A", 1, 0), stats("B", 0, 0), stats("C", 0, 0)}, {{"B", 1}, {"C", 1}}, 0, 1,
         false, false, false, 0},
        {"first day over", {stats("A", 1, 0), stats("B", 0, 1), stats("C", 0, 1)}, {}, 0, 1, true, false, false, 0},
        {"clear leader", {stats("A", 10, 2), stats("B", 7, 5), stats("C", 6, 6)}, {{"B", 1}}, 0, 1, true, true,
         false, 0},
        {"leader caught if it loses", {stats("A", 8, 4), stats("B", 8, 5), stats("C", 2, 10)}, {{"A", 1}, {"B", 1}},
         0, 1, false, true, false, 0},
        {"new leader", {stats("A", 8, 4), stats("B", 7, 4), stats("C", 2, 10)}, {}, 0, 1, true, false, false, 0},
        {"behind, settled", {stats("A", 10, 2), stats("B", 7, 5), stats("C", 6, 6)}, {}, 1, -1, false, false, true,
         6},
        {"behind, leader still plays", {stats("A", 10, 2), stats("B", 7, 5), stats("C", 6, 6)}, {{"A", 1}}, 1, -1,
         false, false, false, 6},
        {"half a game back", {stats("A", 10, 5), stats("B", 9, 5), stats("C", 1, 10)}, {}, 1, 1, false, false, true,
         1},
        {"level is not behind", {stats("A", 5, 5), stats("B", 5, 5), stats("C", 1, 10)}, {}, 1, 1, false, false,
         false, 0},
    };
    for (const auto& c : cases) {
        const auto figures = QuilloTeamStats::GetQuilloTeamStatsFromTeamStats(teams, c.records, teams[c.team],
                                                                             *c.records[c.team], c.left, c.result);
        EXPECT_EQ(figures.leadsForSure, c.leadsForSure) << c.what;
        EXPECT_EQ(figures.ledBefore, c.ledBefore) << c.what;
        EXPECT_EQ(figures.isBehindSettled, c.behindSettled) << c.what;
        EXPECT_EQ(figures.halfGamesBehind, c.halfGamesBehind) << c.what;
    }
}

TEST(QuilloSamplePicker, APhraseIsNotToldTwiceWhereAnotherSampleFits) {
    // "first blood" is shared although the verb changes from draw to drew. The next pair shows
    // that capitals don't matter.
    EXPECT_TRUE(QuilloSamplePicker::SharesPhrase(" to draw first blood.", "OTEAM drew first blood in the INNING."));
    EXPECT_TRUE(QuilloSamplePicker::SharesPhrase("First runs always feel good", "The first runs of the night"));
    // Short words and tokens make no phrase.
    EXPECT_FALSE(QuilloSamplePicker::SharesPhrase("to take the lead", "to grab the lead"));
    EXPECT_FALSE(QuilloSamplePicker::SharesPhrase("OTEAM INNINGDIR", "OTEAM INNINGDIR"));

    const std::vector<QuilloSample> labels = {{" to draw first blood.", 0}, {" to open the scoring.", 0}};
    const QuilloSamplePicker::Facts none;
    for (int draw = 0; draw < 20; ++draw) {
        const auto* picked = QuilloSamplePicker::PickTrue(
            labels, [](const QuilloSample&) { return true; }, none, {"OTEAM drew first blood.", {}, ""}, "labels");
        ASSERT_NE(picked, nullptr);
        EXPECT_EQ(picked->Text, " to open the scoring.");
    }
    // Only one sample fits: it is told again rather than nothing.
    const std::vector<QuilloSample> only = {{" to draw first blood.", 0}};
    // Avoiding a repeated phrase is a preference that gives way when no other sample is left.
    // Avoiding a repeated fact is a strict rule, which gives null in the next test.
    EXPECT_NE(QuilloSamplePicker::PickTrue(
                  only, [](const QuilloSample&) { return true; }, none, {"drew first blood", {}, ""}, "only"),
              nullptr);
}

// "put the first runs on the board" and "put the first mark on the board"
// share no phrase, yet they tell one fact: the second is not told in its scene.
TEST(QuilloSamplePicker, AFactIsToldOnceInItsScene) {
    std::vector<QuilloSample> intros = {{"OTEAM put the first runs on the board.", 0}};
    std::vector<QuilloSample> labels = {{" to put the first mark on the board.", 0}};
    // Tells names the fact, so samples with different wording are recognised as saying the same
    // thing.
    intros[0].Tells = labels[0].Tells = "FirstRuns";
    const auto any = [](const QuilloSample&) { return true; };
    QuilloSamplePicker::Told told;
    // Set before Add, because a fact counts as told within its scene.
    told.scene = "3 top";
    told.Add(*QuilloSamplePicker::PickTrue(intros, any, {}, told, "intros"));
    EXPECT_EQ(QuilloSamplePicker::PickTrue(labels, any, {}, told, "labels"), nullptr);
    // A sample that tells nothing is still drawn beside it.
    labels.push_back({" to open the scoring.", 0});
    const auto* other = QuilloSamplePicker::PickTrue(labels, any, {}, told, "labels");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->Text, " to open the scoring.");
    // The same kind of fact in another half-inning is another fact.
    labels.pop_back();
    told.scene = "8 bottom";
    EXPECT_NE(QuilloSamplePicker::PickTrue(labels, any, {}, told, "labels"), nullptr);
}

TEST(QuilloSamplePicker, ASampleIsToldOnlyWhenItsClaimsHold) {
    std::vector<QuilloSample> leaders = {{"TEAM hold on to first place.", -1}};
    leaders[0].Claims = {QuilloClaim::LeadsDivision, QuilloClaim::LedBefore};
    const auto any = [](const QuilloSample&) { return true; };
    // One of the two claims holds, which is not enough: the sample needs both among the facts.
    // Null then means that nothing true can be said from this list.
    EXPECT_EQ(QuilloSamplePicker::PickTrue(leaders, any, {QuilloClaim::LeadsDivision}, {}, "leaders"), nullptr);
    EXPECT_NE(QuilloSamplePicker::PickTrue(leaders, any, {QuilloClaim::LeadsDivision, QuilloClaim::LedBefore}, {},
                                           "leaders"),
              nullptr);
    // No sample of the kind asked for is a gap in the content, not a false claim.
    EXPECT_THROW(QuilloSamplePicker::PickTrue(
                     leaders, [](const QuilloSample&) { return false; }, {}, {}, "leaders"),
                 std::runtime_error);
}

TEST_F(QuilloEngineTest, ImportReplacesOnlyTheRecapAndAwardLists) {
    std::ofstream(content.Path() / "Data" / "quillo.json") << R"({
        "ListArticleTitles": [{"Text": "new title", "Type": 1}],
        "ListStadiumAwardsTitles": [{"Id": 1, "Message": "new award"}],
        "ListDraftSummaryTitles": ["imported draft"],
        "ListOffenseYearTitles": [{"Id": 1, "Message": "imported offense"}]})";
    QuilloData data;
    // Filled beforehand, so each list shows whether the import replaced it or left it alone. The
    // file also brings a draft title and an offense title, and both must be ignored.
    data.ListArticleTitles = {QuilloSample{"old title", 0}};
    data.ListDraftSummaryTitles = {"kept draft"};
    data.ListCollegeAllStarTitles = {PersonaQuilloSample{1, "kept college"}};
    data.ListOffenseYearTitles = {PersonaQuilloSample{1, "kept offense"}};
    data.ImportFromJson();
    // One entry means the old title was replaced, not added to.
    ASSERT_EQ(data.ListArticleTitles.size(), 1u);
    EXPECT_EQ(data.ListArticleTitles[0].Text, "new title");
    EXPECT_EQ(data.ListArticleTitles[0].Type, QuilloSample::Dominant);
    EXPECT_EQ(data.ListStadiumAwardsTitles.at(0).Message, "new award");
    EXPECT_EQ(data.ListDraftSummaryTitles, std::vector<std::string>{"kept draft"});
    EXPECT_EQ(data.ListCollegeAllStarTitles.at(0).Message, "kept college");
    EXPECT_EQ(data.ListOffenseYearTitles.at(0).Message, "kept offense");
}

} // namespace
} // namespace xb
