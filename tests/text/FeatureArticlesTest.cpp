/*
 * Checks the feature articles that the baseball article engine writes, from the template to the
 * stored text. The fixture fills the template lists with mostly one entry of bare tokens, so a
 * test can compare the finished article character by character. A test calls one of the create
 * methods, gets an article id back, reads the article by that id and then looks at the feed,
 * because some kinds of article are announced there and others are not. The draft summaries also
 * send a letter through a postman. The feed, the article engine and that postman work on the same
 * saver, and the resource root is moved to a temporary folder while a test runs.
 */
#include "baseball/BaseballFixtures.h"
#include "model/UniversityMetadatas.h"
#include "model/Resources.h"
#include "sports/baseball/BaseballPostmanEngine.h"
#include "sports/baseball/BaseballQuilloEngine.h"
#include "text/BasePersonaEngine.h"
#include "text/TextStoreFixture.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

namespace xb {
namespace {

// A postman that can be built like the baseball one but whose Init does nothing, so no letter
// content is loaded through it. The draft summary test can do without, because its letters take
// subject and body from the article texts.
class LetterPostman : public BaseballPostmanEngine {
public:
    using BaseballPostmanEngine::BaseballPostmanEngine;
    void Init() override {}
};

// With a single template in the list there is nothing to choose between, so the expected text can
// be exact. The 1 is the sample's id or weight as its type defines it; the tests do not depend on
// it.
std::vector<PersonaQuilloSample> One(const std::string& message) {
    return {PersonaQuilloSample{1, message}};
}

class FeatureArticlesTest : public test::TextStoreTest {
protected:
    // Order matters here: the persona file is written and the root is moved before feed->Init(),
    // so whatever Init reads through Resources comes from the temporary folder. The article data
    // is filled completely before quillo.Init receives it.
    FeatureArticlesTest() {
        std::filesystem::create_directories(content.Path() / "Data");
        std::ofstream(content.Path() / "Data" / "persona.json")
            << R"({"listJournalists": [{"id": "7", "name": "Dara Quill", "bio": ""}]})";
        Resources::SetRoot(content.Path());
        feed->Init();
        auto data = std::make_shared<QuilloData>();
        data->ListPowerRankingsTitles = One("Top of the heap: CITY");
        data->ListPowerRankingsMessages = One("TEAM lead, COACH grins.");
        data->ListAllStarTitles = One("Stars");
        // The tokens stand side by side without spaces on purpose. The lists of batters and
        // pitchers bring their own line breaks, and the test shows that each token is still found:
        // BATTERS1 ends with a newline, then PITCHERS1 follows, then the captain.
        data->ListAllStarMessages = One("Young: BATTERS1PITCHERS1ACAPTAIN | Old: BATTERS2PITCHERS2LCAPTAIN | "
                                        "SCORE WINNER CITY COACH1 COACH2");
        data->ListCollegeAllStarTitles = One("Campus stars");
        data->ListCollegeAllStarMessages = One("Campus: ACAPTAIN");
        data->ListPositionPlayersYearTitles = One("Best at every spot");
        data->ListPositionPlayersYearMessages = One("BATTERS");
        data->ListDefendersYearTitles = One("Gloves");
        data->ListDefendersYearMessages = One("BATTERS");
        data->ListStadiumAwardsTitles = One("Parks");
        data->ListStadiumAwardsMessages = One("ATTENDANCE FOOD SHOPPING FAMILY TOURISTS MUSEUM");
        data->ListDraftProjectionTitles = One("Mock draft");
        data->ListDraftProjectionMessages = One("PLAYERS");
        // The summaries are lists of plain strings, unlike the samples above, so One does not fit
        // them.
        data->ListDraftSummaryTitles = {"Draft night"};
        data->ListDraftSummaryTexts = {"The first round is in."};
        data->ListCollegeDraftSummaryTitles = {"Campus draft"};
        data->ListCollegeDraftSummaryTexts = {"Our players went pro."};
        data->ListDraftProspectInterviewTitles = One("Meet the top pick");
        data->ListDraftProspectInterviewIntros = One("NAME of UNIVERSITY sat down with us.");
        // UHEA, HER and OWN are pronoun tokens. For the female prospect of the interview test they
        // become She, her and her.
        data->ListDraftProspectInterviewPickPosition = One("UHEA expects to go first.");
        data->ListDraftProspectInterviewInterest = One("COACH taught HER well.");
        data->ListDraftProspectInterviewConclusions = One("Watch OWN bat.");
        quillo.Init(data);
    }
    // The root is shared by the whole process. Without this reset, later tests would look for
    // their resources in a temporary folder that belongs to a finished test.
    ~FeatureArticlesTest() override { Resources::SetRoot(test::AssetsDir()); }

    // Keeps the article in the fixture, so the returned reference holds until the next Read
    // replaces it. Copy what is needed before reading a second article. An unknown id throws,
    // which ends the test with the id in the message instead of a null access.
    const QuilloArticle& Read(const std::string& articleId) {
        article = quillo.GetArticleById(articleId);
        if (!article) throw std::runtime_error("no article " + articleId);
        return *article;
    }

    test::TempDir content;
    // Members are built in the order of declaration, and quillo is built from textEngine and asks
    // for feed through a function, so both stand before it.
    std::shared_ptr<BasePersonaEngine> feed = std::make_shared<BasePersonaEngine>(saver);
    std::shared_ptr<BaseProceduralTextEngine> textEngine = std::make_shared<BaseProceduralTextEngine>();
    // The last argument names a player's position. This one returns "Pos " and the player's name,
    // so the expected texts show where the position goes without real position names.
    BaseballQuilloEngine quillo{saver, textEngine, [this] { return feed; },
                                [](const SportsPlayer& player) { return "Pos " + player.Name; }};
    PersonaCommentator reporter{"7", "Dara Quill", ""};
    std::shared_ptr<QuilloArticle> article;
};

TEST_F(FeatureArticlesTest, PowerRankingMoves) {
    // The move is the previous rank minus the present one, so climbing is positive: 3 to 1 gives
    // +2, 1 to 4 gives -3. The plus sign is written out, and no change gives an equals sign
    // instead of 0.
    const struct {
        int previous;
        int now;
        std::string move;
    } cases[] = {{3, 1, "+2"}, {1, 4, "-3"}, {5, 5, "="}, {12, 2, "+10"}};
    for (const auto& c : cases)
        EXPECT_EQ(BaseballQuilloEngine::GetPowerRankingMove(c.previous, c.now), c.move);
}

TEST_F(FeatureArticlesTest, PowerRankingsListEveryTeamWithItsMove) {
    IQuilloEngine::TeamList teams;
    // The place in the list is the new rank, and the number is the previous one. Butte has 0,
    // which stands for no earlier rank, so its line carries no move. Camden falls from 1 to 3 and
    // shows -2.
    for (const auto& [city, previous] : {std::pair{"Akron", 3}, {"Butte", 0}, {"Camden", 1}, {"Dayton", 4}})
        teams.push_back(Team(city, city, "Club")), teams.back()->PreviousPowerRanking = previous;
    // The last argument is a team id. The team with that id is set in bold, here Camden in third
    // place.
    const std::string id = quillo.CreateArticleAboutPowerRankings(reporter, teams, "Camden");

    const QuilloArticle& stored = Read(id);
    EXPECT_EQ(stored.Title, "Top of the heap: Akron");
    EXPECT_EQ(stored.Content, "Akron Club lead, Coach Club grins.\n\n1. Akron Club (+2)\n2. Butte Club\n"
                              "<b>3. Camden Club</b> (-2)\n4. Dayton Club (=)\n");
    EXPECT_EQ(stored.AuthorId, "j7");
    EXPECT_EQ(stored.Author, "Dara Quill");
    EXPECT_TRUE(feed->GetListMessages().empty());
}

TEST_F(FeatureArticlesTest, TeamNamesShowAsWrittenWhateverTheyHold) {
    // The names hold tokens, markup and text grammar at once. Angle brackets and the ampersand
    // come out escaped, the words TEAM, COACH and CITY inside a name are not filled a second time,
    // and the braces and the synonym mark of the coach's name are not expanded. The id "none"
    // matches no team, so no line is bold.
    IQuilloEngine::TeamList teams{Team("t1", "TEAM <i>", "COACH & CITY")};
    teams.front()->CoachName = "{a|b} [syn:great]";
    const QuilloArticle& stored = Read(quillo.CreateArticleAboutPowerRankings(reporter, teams, "none"));
    EXPECT_EQ(stored.Title, "Top of the heap: TEAM &lt;i&gt;");
    EXPECT_EQ(stored.Content, "TEAM &lt;i&gt; COACH &amp; CITY lead, {a|b} [syn:great] grins.\n\n"
                              "1. TEAM &lt;i&gt; COACH &amp; CITY\n");
}

TEST_F(FeatureArticlesTest, AllStarSidesWithNicknamesAndCaptains) {
    auto young = test::MakeBatter("Ito");
    young->Nickname = "Rocket";
    auto veteran = test::MakeBatter("Marsh");
    auto arm = test::MakePitcher("Cole");
    auto team = Team("t", "Yuma", "Suns");
    // Each side has one batter, who is also named as its captain, so his link appears twice in the
    // expected text. The veterans have no pitchers, and PITCHERS2 turns into nothing.
    const BaseballQuilloEngine::BatterSide youngBatters = {{team, young}}, veteranBatters = {{team, veteran}};
    const BaseballQuilloEngine::PitcherSide pitchers = {{team, arm}};
    const std::string id =
        quillo.CreateArticleAboutAllStarGame(reporter, youngBatters, pitchers, veteranBatters, {}, "7-5",
                                             "Young Guns", "Yuma", "Ada", "Bo", false);
    const auto link = [](const SportsPlayer& p) {
        return "<b><link=player/" + p.Id + ">" + p.Name + "</link></b>";
    };
    EXPECT_EQ(Read(id).Content, "Young: " + link(*young) + " \"Rocket\" from Yuma\n" + link(*arm) +
                                    " from Yuma\n" + link(*young) + " | Old: " + link(*veteran) +
                                    " from Yuma\n" + link(*veteran) + " | 7-5 Young Guns Yuma Ada Bo");
    // The feed announces it.
    ASSERT_EQ(feed->GetListMessages().size(), 1u);
    EXPECT_EQ(feed->GetListMessages()[0].GamescoreId, id);

    // The final flag selects the college templates. The sides are swapped against the first
    // article, so the captain token now has to give the veteran.
    const std::string college = quillo.CreateArticleAboutAllStarGame(
        reporter, veteranBatters, {}, youngBatters, {}, "", "", "", "", "", true);
    EXPECT_EQ(Read(college).Title, "Campus stars");
    EXPECT_EQ(Read(college).Content, "Campus: " + link(*veteran));
    // An article whose first side has no batters is refused, even though the other side has one.
    EXPECT_THROW(
        quillo.CreateArticleAboutAllStarGame(reporter, {}, {}, veteranBatters, {}, "", "", "", "", "", false),
        std::invalid_argument);
}

TEST_F(FeatureArticlesTest, PlayersOfTheYearByPosition) {
    auto first = test::MakeBatter("Reyes");
    auto second = test::MakeBatter("Kim");
    second->Nickname = "Vacuum";
    // Both award articles use the same line: position in bold, linked name, nickname in quotes if
    // there is one, then the city. The expected text is therefore built once and compared twice.
    const IQuilloEngine::TeamAndPlayerList winners = {{Team("a", "Omaha", "O"), first},
                                                      {Team("b", "Fargo", "F"), second}};
    const std::string expected = "<b>Pos Reyes:</b> <link=player/" + first->Id +
                                 ">Reyes</link> from Omaha\n" + "<b>Pos Kim:</b> <link=player/" + second->Id +
                                 ">Kim</link> \"Vacuum\" from Fargo\n";
    EXPECT_EQ(Read(quillo.CreateArticleAboutPositionPlayersOfYear(reporter, winners)).Content, expected);
    EXPECT_EQ(Read(quillo.CreateArticleAboutDefendersOfYear(reporter, winners)).Content, expected);
    EXPECT_EQ(feed->GetListMessages().size(), 2u);
}

TEST_F(FeatureArticlesTest, BallparkAwardsKeepTheTokenOfAMissingPark) {
    // The last park is an empty optional. Its token stays in the text as it is, while the five
    // given names replace theirs.
    const std::string id =
        quillo.CreateArticleAboutStadiumAwards(reporter, "Gate Park", "Grill Yard", "Shop Field", "Kid Dome",
                                               std::string("Tour Bowl"), std::nullopt);
    EXPECT_EQ(Read(id).Content, "Gate Park Grill Yard Shop Field Kid Dome Tour Bowl MUSEUM");
    EXPECT_TRUE(feed->GetListMessages().empty());
}

TEST_F(FeatureArticlesTest, DraftProjectionsWithTitles) {
    IQuilloEngine::PlayerList prospects;
    for (const auto& name : {"Ash", "Birch", "Cedar"})
        prospects.push_back(Player(name, name, 1));
    const std::map<std::string, int> titles = {{"Ash", 1}, {"Birch", 5}};
    // The title is an index into the list of titles, with -1 for a player who has none. Ash has 1,
    // which gives Slugger; Birch has 5, beyond the fixed strings' titles; Cedar has -1.
    const auto titleOf = [&](const std::string& id) { return titles.count(id) ? titles.at(id) : -1; };
    IQuilloEngine::TeamList order = {Team("x", "Erie", "E"), Team("y", "Flint", "F"), Team("z", "Gary", "G")};
    const std::string content = Read(quillo.CreateArticleAboutDraftProjections(test::FixedStrings(), reporter,
                                                                               prospects, titleOf, order))
                                    .Content;

    // Three prospects, all listed; an index past the titles names none.
    EXPECT_NE(content.find("1. "), std::string::npos);
    EXPECT_NE(content.find("3. "), std::string::npos);
    EXPECT_EQ(content.find("4. "), std::string::npos);
    // These checks look for fragments, so they do not fix which prospect goes to which team.
    EXPECT_NE(content.find("Ash (Slugger) to "), std::string::npos);
    EXPECT_NE(content.find("Birch to "), std::string::npos);
    EXPECT_NE(content.find(" to Erie\n"), std::string::npos);
    EXPECT_NE(content.find(" to Gary\n"), std::string::npos);

    // Two teams are left for three prospects. The projection needs a team for each listed prospect
    // and throws.
    order.pop_back();
    EXPECT_THROW(
        quillo.CreateArticleAboutDraftProjections(test::FixedStrings(), reporter, prospects, titleOf, order),
        std::invalid_argument);
}

TEST_F(FeatureArticlesTest, DraftSummariesSendTheirLetterAndReadBack) {
    LetterPostman postman(saver, textEngine);
    auto rookie = Player("r1", "Vance", 1);
    const std::string id =
        quillo.CreateArticleForDraftSummary({{Team("t", "Mesa", "Mules"), rookie}}, *feed, postman);

    // The new letter is the last in the list. It carries the bare text, whereas the article adds
    // the numbered picks below it; tagId leads the reader from the letter to the article.
    const auto letter = postman.GetListAllMessages().back();
    EXPECT_EQ(letter->sender, "Dara Quill");
    EXPECT_EQ(letter->subject, "Draft night");
    EXPECT_EQ(letter->body, "The first round is in.");
    EXPECT_EQ(letter->tag, BasePostmanEngine::DRAFT_TAG);
    EXPECT_EQ(letter->tagId, id);
    EXPECT_TRUE(letter->IsNews);
    EXPECT_EQ(Read(id).Content,
              "The first round is in.\n\n1. <b><link=player/r1>Vance</link></b> to Mesa Mules\n");
    EXPECT_EQ(feed->GetListMessages().size(), 1u);

    // In the college version the pair whose team id equals "c" is set in bold. A pair without a
    // team is allowed: its line has no club, just the space after the link.
    auto coachPick = Player("r2", "Lowe", 1);
    auto unsigned_ = Player("r3", "Pratt", 1);
    const std::string college = quillo.CreateCollegeArticleForDraftSummary(
        {{Team("c", "Waco", "Wings"), coachPick}, {nullptr, unsigned_}}, "c", *feed, postman);
    EXPECT_EQ(Read(college).Content,
              "Our players went pro.\n\n<b>1. <link=player/r2>Lowe</link> from Waco Wings</b>\n"
              "2. <link=player/r3>Pratt</link> \n");
}

TEST_F(FeatureArticlesTest, TheTopProspectInterview) {
    auto catalogue = std::make_shared<UniversityMetadatas>();
    // The interview draws on two sources joined by the id 4: the university's name comes from the
    // catalogue, the coach's name from the university data.
    catalogue->ListMetadatas = {UniversityMetadata{4, "Lakeside", "", "", "", "", -1}};
    auto university = std::make_shared<UniversityData>();
    university->Id = 4;
    university->CoachName = "Hale";
    auto prospect = Player("q", "Quinn", SportsPlayer::GENDER_FEMALE);
    prospect->UniversityId = 4;
    const std::string id =
        quillo.CreateArticleForDraftFirstProspect(reporter, {prospect}, {university}, catalogue.get());
    EXPECT_EQ(Read(id).Title, "Meet the top pick");
    EXPECT_EQ(Read(id).Content,
              "Quinn of Lakeside sat down with us.\nShe expects to go first.\nHale taught her well.\n"
              "Watch her bat.\n");
    EXPECT_EQ(feed->GetListMessages().size(), 1u);

    // Id 5 is in neither the catalogue nor the university list, so the interview cannot be written
    // and the call throws.
    prospect->UniversityId = 5;
    EXPECT_THROW(
        quillo.CreateArticleForDraftFirstProspect(reporter, {prospect}, {university}, catalogue.get()),
        std::invalid_argument);
}

TEST_F(FeatureArticlesTest, TheBestProspectDoesNotAlwaysWinTheInterview) {
    auto catalogue = std::make_shared<UniversityMetadatas>();
    catalogue->ListMetadatas = {UniversityMetadata{0, "Lakeside", "", "", "", "", -1}};
    auto university = std::make_shared<UniversityData>();
    auto best = Player("b", "Best", 1);
    best->rating = 50;
    best->UniversityId = 0;
    auto close = Player("c", "Close", 1);
    close->rating = 45;
    close->UniversityId = 0;
    std::set<std::string> interviewed;
    // The prospect is drawn by chance, so this test is statistical. If the weaker one won one draw
    // in four, 40 draws without him would have a chance of 0.75 to the 40th power, about 0.00001.
    for (int draw = 0; draw < 40; ++draw) {
        const std::string content =
            Read(quillo.CreateArticleForDraftFirstProspect(reporter, {best, close}, {university},
                                                           catalogue.get()))
                .Content;
        // The intro template starts with NAME, so the first word of the article is the prospect
        // who was drawn.
        interviewed.insert(content.substr(0, content.find(' ')));
    }
    EXPECT_EQ(interviewed, (std::set<std::string>{"Best", "Close"}));
}

TEST_F(FeatureArticlesTest, DraftRankingsAreStoredAsWritten) {
    // Title and content come from the caller and go through no template list. This kind of article
    // is stored without a feed message.
    const std::string id = quillo.CreateArticleAboutDraftRankings(reporter, "Grades", "A for effort");
    EXPECT_EQ(Read(id).Title, "Grades");
    EXPECT_EQ(Read(id).Content, "A for effort");
    EXPECT_TRUE(feed->GetListMessages().empty());
}

} // namespace
} // namespace xb
