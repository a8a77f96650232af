// The baseball feed: the posts after the user's game, interviews, the award
// posts with their letters, the contests, the starting summary and a sentence
// of an article's interview, over a small known content file.

#include "sports/baseball/BaseballPersonaEngine.h"

#include "model/Resources.h"
#include "sports/baseball/BaseballPostmanEngine.h"
#include "support/KeyStrings.h"
#include "text/TextStoreFixture.h"

#include <fstream>
#include <gtest/gtest.h>
#include <set>

namespace xb {
namespace {

// The lists are kept tiny so that a post can be traced to its source. Where a list has one entry,
// its wording is certain. The fan lines allow five texts after a win (1 to 4 and 7) and three
// after a loss (5 to 7), enough for two different posts either way.
constexpr const char* BASEBALL_FEED_PERSONA = R"({
  "listCommentators": [{"id": "c1", "name": "Hank", "bio": "Calls it."}, {"id": "c2", "name": "Lucia", "bio": "Reads it."}],
  "listJournalists": [{"id": "1", "name": "Nadia", "bio": "Writes it."}],
  "listFans": ["BleacherBard"],
  "listMessagesSummary": [{"id": 1, "type": 0, "message": "{0} (CONFERENCE) meet {1} (CONFERENCE2) with COMMENTATOR2"}],
  "listMessagesEndSummary": [{"id": 1, "type": 1, "message": "league final: WINNER over LOSER SCORE"}],
  "listMessagesPlayoffsEndSummary": [{"id": 2, "type": 1, "message": "playoff final: WINNER over LOSER SCORE"}],
  "listMessagesInterview": [{"id": 1, "type": 3, "message": "interview with PLAYER", "fromWinner": true}],
  "listMessagesFan": [
    {"id": 1, "type": 5, "message": "Win one", "fromWinner": true},
    {"id": 2, "type": 5, "message": "Win two", "fromWinner": true},
    {"id": 3, "type": 5, "message": "Win three", "fromWinner": true},
    {"id": 4, "type": 5, "message": "Win four", "fromWinner": true},
    {"id": 5, "type": 5, "message": "Loss one", "fromLoser": true},
    {"id": 6, "type": 5, "message": "Loss two", "fromLoser": true},
    {"id": 7, "type": 5, "message": "Either way", "fromWinner": true, "fromLoser": true}],
  "listTeamMessages": [{"id": 1, "type": 0, "message": "team win"}, {"id": 2, "type": 1, "message": "team loss"}],
  "listPlayersWeekMessages": ["BATTER of TEAM and PITCHER of TEAM2"],
  "listRookiePlayerYearMessages": ["BATTER of TEAM and PITCHER of PTEAM"],
  "ListPowerContestMessages": ["PLAYER1 and PLAYER2 lose to WINNER of WTEAM, HEA wins"]
})";

// A postman that keeps letters in memory, so that a test can read what the award methods sent
// through it.
class LetterBox : public BaseballPostmanEngine {
public:
    struct Letter {
        std::string sender, subject, message;
        bool isNews;
    };
    using BaseballPostmanEngine::BaseballPostmanEngine;
    // Left empty so that a call to it runs none of the base class's set-up.
    void Init() override {}
    void SendGenericMessage(const std::string& sender, const std::string& subject, const std::string& message,
                            const std::optional<std::string>&, bool isNews) override {
        // The optional argument is dropped, so a test cannot check it through this class.
        letters.push_back({sender, subject, message, isNews});
    }
    std::vector<Letter> letters;
};

// Builds nine batters, numbered 0 to 8, and one pitcher, all of the same gender. With one team of
// men and one of women, a pronoun in a post tells which side the speaker or winner belongs to.
std::shared_ptr<BaseballTeam> MakeTeam(const std::string& city, const std::string& name, int gender) {
    auto team = std::make_shared<BaseballTeam>(city, name, "#224466");
    team->CoachName = "Coach " + name;
    for (int i = 0; i < 9; ++i) {
        auto batter = std::make_shared<BaseballBatter>();
        batter->Name = name + " batter " + std::to_string(i);
        batter->Gender = gender;
        team->listBatters.push_back(batter);
    }
    auto starter = std::make_shared<BaseballPitcher>();
    // The id is spelled out because hit lists refer to a pitcher by id, and it must differ from
    // that of the ace added in a later test.
    starter->Id = name + "-starter";
    starter->Name = name + " starter";
    starter->Gender = gender;
    team->listPitchers.push_back(starter);
    return team;
}

// Runs the feed on a content folder of its own. The order in the constructor matters: the file is
// written, the resource root is pointed at it, and then Init loads the feed.
class BaseballFeedTest : public test::TextStoreTest {
protected:
    BaseballFeedTest() {
        // An output stream does not create missing folders, so this has to come first.
        std::filesystem::create_directories(content.Path() / "Data");
        // The stream is a temporary, so the text is flushed and the file closed at the end of this
        // statement, before Init reads it.
        std::ofstream(content.Path() / "Data" / "persona.json") << BASEBALL_FEED_PERSONA;
        Resources::SetRoot(content.Path());
        feed->Init();
    }
    // The root is shared by the whole process. Without this, later tests would look for their
    // content in a temporary folder that is gone.
    ~BaseballFeedTest() override { Resources::SetRoot(test::AssetsDir()); }

    // Gives a result with ids and totals alone. Tests that need to know who pitched use Started
    // instead.
    BaseballGameScore Score(int homeScore, int visitorScore) const {
        BaseballGameScore score;
        score.homeTeamId = herons->Id;
        score.visitorTeamId = owls->Id;
        score.homeTeamScore = homeScore;
        score.visitorTeamScore = visitorScore;
        return score;
    }

    // A home win of 5-2 whose home starter went `innings` innings with a
    // single or a run a batter, as the game writes it: each inning he starts
    // opens on his mound entry; the visitors' starter pitched one clean inning.
    BaseballGameScore Started(const BaseballPitcher& home, const BaseballPitcher& visitor, int innings,
                              int runs) const {
        // The total stays 5-2 whatever `runs` says; the runs show up in the hit list only.
        BaseballGameScore score = Score(5, 2);
        // Hits are filed under the side at bat, so the home starter's mound entries belong in the
        // visitors' list and the visiting starter's in the home list.
        score.VisitorHitResults = std::make_shared<GameHitsByInning>();
        score.HomeHitResults = std::make_shared<GameHitsByInning>();
        // All runs fall in the first inning, after its three outs. For three innings and six runs,
        // inning 1 holds 1 + 3 + 12 = 16 entries, while innings 2 and 3 hold four each.
        for (int inning = 1; inning <= innings; ++inning) {
            auto& list = (*score.VisitorHitResults)[inning];
            list.emplace_back(home.Id, GameHit::PITCHING);
            for (int out = 0; out < 3; ++out) list.emplace_back("b", GameHit::OUT);
            if (inning == 1)
                for (int run = 0; run < runs; ++run) {
                    list.emplace_back("b", GameHit::SINGLE);
                    list.emplace_back("b", GameHit::RUN);
                }
        }
        (*score.HomeHitResults)[1].emplace_back(visitor.Id, GameHit::PITCHING);
        return score;
    }

    // Returns copies of the author's posts in feed order. Fans share one author id, the lone
    // journalist has "1", the commentators "c1" and "c2", and a team posts under its own id.
    std::vector<PersonaMessage> Posts(const std::string& authorId) {
        std::vector<PersonaMessage> posts;
        for (const auto& post : feed->GetListMessages())
            if (post.AuthorId == authorId) posts.push_back(post);
        return posts;
    }

    // Declared first so that the folder exists before the constructor body writes into it and is
    // removed after the members below are gone.
    test::TempDir content;
    // Created before the constructor body runs, when the root does not yet point at the small
    // content file; loading therefore waits for the explicit Init.
    std::shared_ptr<BaseballPersonaEngine> feed = std::make_shared<BaseballPersonaEngine>(saver);
    LetterBox letterBox{saver, std::make_shared<BaseProceduralTextEngine>()};
    test::KeyStrings strings;
    std::shared_ptr<BaseballTeam> herons = MakeTeam("Seattle", "Herons", SportsPlayer::GENDER_MALE);
    std::shared_ptr<BaseballTeam> owls = MakeTeam("Denver", "Owls", SportsPlayer::GENDER_FEMALE);
};

// The user's team is the home side, so 5-2 must draw from the winners' lines and 1-3 from the
// losers'. "Either way" carries both flags and fits both cases.
TEST_F(BaseballFeedTest, FanPostsComeFromTheSideOfTheResult) {
    const struct {
        int homeScore, visitorScore;
        std::set<std::string> allowed;
    } cases[] = {{5, 2, {"Win one", "Win two", "Win three", "Win four", "Either way"}},
                 {1, 3, {"Loss one", "Loss two", "Either way"}}};
    for (const auto& c : cases) {
        for (int game = 0; game < 10; ++game) {
            // The last argument is the number of fan posts wanted. Finding exactly two after each
            // of ten games also shows that a game's posts replace those of the game before.
            feed->GenerateMessagesForGame(strings, Score(c.homeScore, c.visitorScore), *herons, *owls, false,
                                          herons->Id, 2);
            const auto fans = Posts(PersonaSample::FAN_ID);
            // Has to stop the test on failure, because the next line indexes both posts.
            ASSERT_EQ(fans.size(), 2u);
            EXPECT_NE(fans[0].Content, fans[1].Content);
            for (const auto& post : fans)
                EXPECT_TRUE(c.allowed.count(post.Content)) << post.Content;
        }
    }
}

TEST_F(BaseballFeedTest, InterviewsFollowEveryOtherFanPostBeyondTwo) {
    // Two fan posts bring no interview and five bring three. A win has exactly five fan lines in
    // the content file, so five is the most that can differ from one another.
    const struct { int fans, interviews; } cases[] = {{2, 0}, {5, 3}};
    for (const auto& c : cases) {
        feed->GenerateMessagesForGame(strings, Score(5, 2), *herons, *owls, false, herons->Id, c.fans);
        EXPECT_EQ(Posts(PersonaSample::FAN_ID).size(), static_cast<std::size_t>(c.fans));
        EXPECT_EQ(Posts("1").size(), static_cast<std::size_t>(c.interviews)) << c.fans;
    }
}

TEST_F(BaseballFeedTest, APlayoffGameHasThePlayoffSummaryAndNoTeamPost) {
    for (int game = 0; game < 10; ++game) {
        feed->GenerateMessagesForGame(strings, Score(5, 2), *herons, *owls, true, herons->Id, 2);
        // A regular game may carry a post signed with the team's id; after a playoff game there
        // must be none.
        EXPECT_TRUE(Posts(herons->Id).empty());
        // Either commentator may sign the summary, so the one who has posts is taken.
        const auto summaries = Posts("c1").empty() ? Posts("c2") : Posts("c1");
        ASSERT_EQ(summaries.size(), 1u);
        // The words "playoff final" exist just in the playoff list, which proves the choice of
        // list. The file writes them in lower case, so the capital comes from the engine.
        EXPECT_EQ(summaries[0].Content, "Playoff final: the Seattle Herons over the Denver Owls 5-2");
    }
    // The feed the game leaves is the stored one.
    EXPECT_EQ(std::make_shared<BaseballPersonaEngine>(saver)->GetListMessages().size(),
              feed->GetListMessages().size());
}

// The speaker comes from the losing Owls and PLAYER2 from the winning Herons. HEA becomes "she"
// because it follows the speaker, and the Owls are women.
TEST_F(BaseballFeedTest, TheLosersTalkAboutAWinner) {
    PersonaInterviewSample sample;
    sample.message = "PLAYER praises PLAYER2, the best of TEAM2; HEA means it";
    sample.fromLoser = true;
    sample.fromTeammate = true;
    sample.condition = PersonaSample::PERSONA_CONDITION_PITCHER;
    sample.condition2 = PersonaSample::PERSONA_CONDITION_BATTER;
    // The hit lists are needed here: the PITCHER condition is met by the starter found in the
    // game, not by the team's roster.
    const auto game = Started(*herons->listPitchers.front(), *owls->listPitchers.front(), 2, 0);
    feed->AddGameInterview({"1", "Nadia", ""}, {sample}, game, *herons, *owls);
    const std::string text = feed->GetListMessages().back().Content;
    // The match stops before the batter's number, since it is open which of the nine is drawn.
    EXPECT_EQ(text.rfind("Owls starter praises Herons batter ", 0), 0u) << text;
    EXPECT_NE(text.find("the best of the Seattle Herons; she means it"), std::string::npos) << text;

    sample.condition = PersonaSample::PERSONA_CONDITION_HOMERUN;
    sample.message = "PLAYER hit TEAM2";
    feed->AddPersonaInterview({"1", "Nadia", ""}, {sample}, *herons, *owls);
    // With no game given, PLAYER stays as written while the team token is still filled.
    EXPECT_EQ(feed->GetListMessages().back().Content, "PLAYER hit the Seattle Herons");
}

// A pitcher in an interview is his side's starter of that game, not the head
// of the rotation, and he speaks of his outing only as his line tells it.
TEST_F(BaseballFeedTest, AnInterviewedPitcherIsTheGamesStarterInTheWordsOfHisLine) {
    auto ace = std::make_shared<BaseballPitcher>();
    ace->Id = "Herons-ace";
    ace->Name = "Herons ace";
    ace->IsStarter = true;
    // The ace is placed first and marked as a starter, so a choice made from the roster would pick
    // him, yet the game's hit lists do not name him.
    herons->listPitchers.insert(herons->listPitchers.begin(), ace);
    // Refers to the pitcher himself, not to a slot of the vector, and the team goes on owning him.
    const auto& starter = *herons->listPitchers.back();
    // Builds a line for a winning pitcher. An empty claim leaves Claims unset, so that line says
    // nothing about the outing and fits any of them.
    const auto speaks = [](const std::string& words, const std::string& claim) {
        PersonaInterviewSample sample;
        sample.message = "PLAYER: " + words;
        sample.fromWinner = true;
        sample.condition = PersonaSample::PERSONA_CONDITION_PITCHER;
        if (!claim.empty()) sample.Claims = {claim};
        return sample;
    };
    const std::vector<PersonaInterviewSample> samples = {speaks("sharp", BaseballPersonaEngine::STRONG_OUTING),
                                                         speaks("sorry", BaseballPersonaEngine::POOR_OUTING),
                                                         speaks("fine", "")};
    const struct {
        // Seven innings without a run allow the strong claim, and six runs in three innings the
        // poor one. One run in five innings supports neither, which leaves the neutral line.
        const char* line;
        int innings;
        int runs;
        std::set<std::string> said;
    } cases[] = {{"seven clean innings", 7, 0, {"sharp", "fine"}},
                 {"five innings, one run", 5, 1, {"fine"}},
                 {"three innings, six runs", 3, 6, {"sorry", "fine"}}};
    for (const auto& c : cases) {
        const BaseballGameScore game = Started(starter, *owls->listPitchers.front(), c.innings, c.runs);
        std::set<std::string> said;
        // The sets are compared exactly, so each permitted line has to turn up in the forty draws
        // and no other may.
        for (int draw = 0; draw < 40; ++draw) {
            feed->AddGameInterview({"1", "Nadia", ""}, samples, game, *herons, *owls);
            const std::string text = feed->GetListMessages().back().Content;
            ASSERT_EQ(text.rfind("Herons starter: ", 0), 0u) << c.line << ": " << text;
            // Keeps what follows the first colon and space: "Herons starter: sharp" gives "sharp".
            said.insert(text.substr(text.find(": ") + 2));
        }
        EXPECT_EQ(said, c.said) << c.line;
    }
    // Without its game no pitcher of it speaks.
    const std::size_t posts = feed->GetListMessages().size();
    // All three samples ask for a pitcher, so even the one without a claim is dropped and the feed
    // keeps its size.
    feed->AddPersonaInterview({"1", "Nadia", ""}, samples, *herons, *owls);
    EXPECT_EQ(feed->GetListMessages().size(), posts);
}

TEST_F(BaseballFeedTest, AwardPostsAreRepeatedAsLeagueLetters) {
    const auto batter = herons->listBatters.front();
    const auto pitcher = owls->listPitchers.front();
    feed->AddPlayersOfTheWeekMessage(strings, {herons, batter}, {owls, pitcher}, letterBox);
    // One pitcher fills both places under different teams, which is enough here: for this award
    // the test looks at the letter and at the number of posts.
    feed->AddRookieOfTheYearMessage(strings, {owls, pitcher}, {herons, pitcher}, letterBox);
    ASSERT_EQ(letterBox.letters.size(), 2u);
    // The expected sender and subjects are text keys in brackets, so the check is on which text
    // was asked for, not on its wording.
    EXPECT_EQ(letterBox.letters[0].sender, "[brilmont_baseball_team]");
    EXPECT_EQ(letterBox.letters[0].subject, "[players_title_week]");
    // The weekly award goes out as news, the rookie election does not.
    EXPECT_TRUE(letterBox.letters[0].isNews);
    EXPECT_EQ(letterBox.letters[1].subject, "[rookie_year_election]");
    EXPECT_FALSE(letterBox.letters[1].isNews);
    const auto posts = Posts("1");
    ASSERT_EQ(posts.size(), 2u);
    // The player's name must arrive as a link to his id inside bold tags, followed by the team
    // with its city and article.
    EXPECT_EQ(posts[0].Content.rfind("<b><link=player/" + batter->Id + ">" + batter->Name +
                                         "</link></b> of the Seattle Herons and",
                                     0),
              0u)
        << posts[0].Content;
    EXPECT_NE(posts[0].Content.find("of the Denver Owls"), std::string::npos) << posts[0].Content;
    // A vote that found nobody posts nothing.
    feed->AddPlayersOfTheWeekMessage(strings, {herons, nullptr}, {owls, pitcher}, letterBox);
    // The count is unchanged because one missing player cancels the whole announcement, even
    // though the pitcher beside him is valid.
    EXPECT_EQ(letterBox.letters.size(), 2u);
}

TEST_F(BaseballFeedTest, AContestNeedsTwoCandidates) {
    const auto& batters = owls->listBatters;
    // The winner alone is not enough, because the line also names PLAYER1 and PLAYER2.
    feed->AddPowerContestMessage({batters[0]}, *batters[0], *owls);
    EXPECT_TRUE(Posts("1").empty());
    feed->AddPowerContestMessage({batters[0], batters[1]}, *batters[1], *owls);
    const auto posts = Posts("1");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_NE(posts[0].Content.find("of The Denver Owls, she wins"), std::string::npos) << posts[0].Content;
}

TEST_F(BaseballFeedTest, TheStartingSummaryNamesTheOtherCommentator) {
    // The flag asks for a regular game, the only kind of starting summary that the small content
    // file provides.
    feed->AddStartingSummaryForGame(feed->GetPersonaData(), *herons, *owls, false, "game-1",
                                    {"West", "East"});
    const auto post = feed->GetListMessages().back();
    // The author is drawn from two commentators, so the expected partner is worked out from the
    // post: "c1" is Hank, which leaves Lucia.
    const std::string partner = post.AuthorId == "c1" ? "Lucia" : "Hank";
    // MakeTeam sets no conference, so both teams come out under the first of the two names.
    EXPECT_EQ(post.Content, "The Seattle Herons (West) meet the Denver Owls (West) with " + partner);
    EXPECT_EQ(post.GamescoreId, "game-1");
}

TEST_F(BaseballFeedTest, AnArticleQuoteGivesItsFirstSentence) {
    feed->AddQuilloInterviewMessage(
        {"1", "Nadia", ""}, "<link=player/p1><b>Garrow</b></link> says the ball <i>flew</i>. Then more.");
    // The quote ends before its first full stop. The bold and italic tags are taken out, while the
    // player link is kept.
    EXPECT_EQ(feed->GetListMessages().back().Content, "<link=player/p1>Garrow</link> says the ball flew");
}

} // namespace
} // namespace xb
