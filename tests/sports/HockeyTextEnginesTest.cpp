// Hockey's text engines: every list they read is packaged and filled, the
// morale letters, the all-star and power-rankings articles, and the storyline
// that tells nothing.

#include "model/IStringProvider.h"
#include "model/PlayerProfile.h"
#include "model/RandomExtension.h"
#include "sports/HockeySlot.h"
#include "sports/hockey/HockeyNeverendingEngine.h"
#include "sports/hockey/HockeyPersonaEngine.h"
#include "sports/hockey/HockeyPostmanEngine.h"
#include "sports/hockey/HockeyQuilloEngine.h"
#include "sports/hockey/HockeySeason.h"
#include "sports/hockey/HockeyTeam.h"
#include "support/ControllerFakes.h"
#include "text/PersonaData.h"
#include "text/PostmanData.h"
#include "text/QuilloArticle.h"
#include "text/QuilloData.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <string>

namespace xb {
namespace {

// Checks hockey's letters, articles and storyline against the packaged text data. The fixture
// holds a feed, a mailbox and a magazine over one saver. Its tests call Init on the engines they
// use, ask for a letter or an article, read it back from the engine and look for fixed fragments,
// because the wording around them is picked from lists of variants. The storyline test stands
// outside the fixture, as it needs no slot.
constexpr std::size_t VARIANTS = 5;

// The club's name is fixed, so a full name in a text reads as the city plus "Skaters", such as
// "Ridgeview Skaters". The id is overwritten with a short key that the tests can compare.
std::shared_ptr<HockeyTeam> NamedClub(const std::string& id, const std::string& city) {
    auto team = std::make_shared<HockeyTeam>(city, "Skaters", "#202020");
    team->Id = id;
    team->CoachName = "Coach " + city;
    return team;
}

// The name doubles as the id, so players of one club need different names.
std::shared_ptr<HockeyPlayer> NamedPlayer(const std::string& name, int morale) {
    auto player = std::make_shared<HockeyPlayer>();
    player->Id = name;
    player->Name = name;
    // Morale is changed by a difference, not set, so the current value is subtracted first: from a
    // start of 50, a request for 10 adds -40.
    player->addOrRemoveMorale(morale - player->Morale());
    return player;
}

// Fixes the rating by override, so a test can decide a club's strength with one number.
class RatedSkater : public HockeyPlayer {
public:
    explicit RatedSkater(int rating) : rating(rating) {}
    int GetPlayerRating() const override { return rating; }
    int rating;
};

class HockeyTextEnginesTest : public test::HockeySlot {
protected:
    HockeyTextEnginesTest() : HockeySlot(121) {}

    std::shared_ptr<HockeyPersonaEngine> feed = std::make_shared<HockeyPersonaEngine>(saver);
    HockeyPostmanEngine mail{saver, hub.ProceduralTextEngine};
    // The callback reads the feed member each time it is called, so the magazine sees the feed the
    // fixture holds at that moment. The feed is declared above and therefore outlives the
    // magazine.
    HockeyQuilloEngine magazine{saver, hub.ProceduralTextEngine, [this] { return feed; }};
    // The id "7" comes back as the author "j7" on the articles.
    PersonaCommentator reporter{"7", "Rhea Colter", "Beat writer"};
};

TEST_F(HockeyTextEnginesTest, EveryListTheEnginesReadIsPackagedWithFiveVariants) {
    feed->Init();
    mail.Init();
    magazine.Init(nullptr);
    const PersonaData& persona = feed->GetPersonaData();
    const auto fans = persona.listMessagesFan;
    // Posts for the winner's fans and for the loser's are counted apart, because a list of five
    // could still leave one side with nothing to say.
    EXPECT_GE(std::count_if(fans.begin(), fans.end(), [](const auto& s) { return s.fromWinner; }), 2);
    EXPECT_GE(std::count_if(fans.begin(), fans.end(), [](const auto& s) { return s.fromLoser; }), 2);
    for (const auto& [name, size] : std::vector<std::pair<std::string, std::size_t>>{
             {"fans", fans.size()},
             {"interviews", persona.listMessagesInterview.size()},
             {"end summaries", persona.listMessagesEndSummary.size()},
             {"team messages", persona.listTeamMessages.size()},
             {"MVP posts", persona.listMvpMessages.size()}})
        EXPECT_GE(size, VARIANTS) << name;

    // The lists are read straight from the resource, separately from the magazine initialised
    // above, and each carries a label so that a failure tells which one is short.
    const QuilloData quillo = JsonConverter::FromResFile<QuilloData>("Data/Hockey/quillo");
    for (const auto& [name, size] : std::vector<std::pair<std::string, std::size_t>>{
             {"all-star titles", quillo.ListAllStarTitles.size()},
             {"all-star messages", quillo.ListAllStarMessages.size()},
             {"rankings titles", quillo.ListPowerRankingsTitles.size()},
             {"rankings messages", quillo.ListPowerRankingsMessages.size()},
             {"position titles", quillo.ListPositionPlayersYearTitles.size()},
             {"position messages", quillo.ListPositionPlayersYearMessages.size()}})
        EXPECT_GE(size, VARIANTS) << name;
    const PostmanData postman = JsonConverter::FromResFile<PostmanData>("Data/Hockey/postman");
    for (const auto& [name, size] : std::vector<std::pair<std::string, std::size_t>>{
             {"unhappy", postman.listAngryPlayerMessages.size()},
             {"happy", postman.listHappyPlayerMessages.size()},
             {"free agency", postman.listFreeAgencyOpening.size()},
             {"projections", postman.ListYearProjectionMessages.size()}})
        EXPECT_GE(size, VARIANTS) << name;
    // The string table is searched as plain text, without parsing. If the file cannot be opened
    // the text is empty, the search finds nothing and the test fails.
    std::ifstream strings(test::AssetsDir() / "Strings" / "strings.xml");
    const std::string table((std::istreambuf_iterator<char>(strings)), std::istreambuf_iterator<char>());
    EXPECT_NE(table.find("name=\"season_mvp_election\""), std::string::npos) << "the MVP letter's subject";
}

TEST_F(HockeyTextEnginesTest, TheUnhappyLetterComesFromTheFirstPlayerBelowTwentyMorale) {
    mail.Init();
    const auto team = NamedClub("c", "Harbor");
    // The second unhappy player has the lower morale, 5 against 10, so choosing the unhappiest
    // instead of the first below 20 would fail. The first one's name carries template markup to
    // show that it reaches the sender line untouched.
    team->ListPlayers = {NamedPlayer("Content", 60), NamedPlayer("First {TEAM|x} [syn:win]", 10),
                         NamedPlayer("Second", 5)};
    mail.SendAngryPlayerMessage(*team);
    // This is a reference to the mailbox's own list, so the count after the second call below
    // shows any letter added by then.
    auto& letters = mail.GetListAllMessages();
    ASSERT_EQ(letters.size(), 1u);
    EXPECT_EQ(letters[0]->tagId, team->ListPlayers[1]->Id);
    EXPECT_EQ(letters[0]->senderTeamId, "c");
    EXPECT_EQ(letters[0]->sender, team->ListPlayers[1]->Name) << "the player's name is not expanded";

    team->ListPlayers = {NamedPlayer("Fine", 50)};
    mail.SendAngryPlayerMessage(*team);
    EXPECT_EQ(letters.size(), 1u) << "nobody below 20, no letter";
}

TEST_F(HockeyTextEnginesTest, AnAllStarTieGoesToTheWestByOneGoal) {
    // The seed whose two score draws, after the title and the text, are both 4.
    std::uint64_t seed = 1;
    // The draws must follow the engine's order: title, text, then the two scores. One draw more or
    // less before the scores would make the seed found here give another result. The loop ends
    // only when both scores are 4, the tie that must become 5-4.
    for (;; ++seed) {
        RandomExtension::Seed(seed);
        RandomExtension::NextInt(0, 4);
        RandomExtension::NextInt(0, 4);
        if (RandomExtension::NextInt(2, 6) == 4 && RandomExtension::NextInt(2, 6) == 4) break;
    }
    magazine.Init(nullptr);
    const auto west = NamedClub("w", "Westport");
    const auto east = NamedClub("e", "Eastwick");
    const auto westCaptain = NamedPlayer("Ada Westerly", 50);
    const auto eastCaptain = NamedPlayer("Bo Easton", 50);
    eastCaptain->Nickname = "The Wall";
    // Seeding again here discards whatever draws Init and the making of clubs and players used, so
    // the article starts at the sequence found above.
    RandomExtension::Seed(seed);
    const auto id = magazine.CreateArticleAboutAllStarGame(reporter, {{west, westCaptain}}, {{east, eastCaptain}},
                                                           "Coach A", "Coach B");
    const auto article = magazine.GetArticleById(id);
    ASSERT_TRUE(article);
    EXPECT_NE(article->Content.find("5-4"), std::string::npos) << article->Content;
    EXPECT_NE(article->Content.find("Bo Easton\"The Wall\" from Eastwick"), std::string::npos) << article->Content;
    EXPECT_EQ(article->AuthorId, "j7");
}

TEST_F(HockeyTextEnginesTest, ThePowerRankingsNameTheLeadersCityAndBoldOnlyTheUser) {
    magazine.Init(nullptr);
    const auto leader = NamedClub("l", "Lakeside");
    const auto user = NamedClub("u", "Ridgeview");
    const auto other = NamedClub("o", "Millbrook");
    // The order of the list is the ranking: the leader is first and the user's club second, which
    // is why the bold line expected below starts with 2.
    const auto id = magazine.CreateArticleAboutPowerRankings(reporter, {leader, user, other}, "u");
    const auto article = magazine.GetArticleById(id);
    ASSERT_TRUE(article);
    EXPECT_NE(article->Title.find("Lakeside"), std::string::npos) << article->Title;
    EXPECT_NE(article->Content.find("<b>2. Ridgeview Skaters</b>"), std::string::npos) << article->Content;
    EXPECT_EQ(article->Content.find("<b>1."), std::string::npos);
    EXPECT_EQ(article->Content.find("<b>3."), std::string::npos);
}

TEST_F(HockeyTextEnginesTest, TheYearsProjectionsRankTheClubsByProjectedWinsAndBoldTheUser) {
    mail.Init();
    HockeySeason season;
    // The clubs are added from weakest to strongest, so the expected order 80, 75, 60 cannot come
    // from the order of insertion.
    for (const auto& [id, rating] : std::vector<std::pair<std::string, int>>{{"low", 60}, {"user", 75}, {"top", 80}}) {
        auto team = NamedClub(id, "City " + id);
        team->ListPlayers = {std::make_shared<RatedSkater>(rating)};
        season.AddNewTeam(team);
    }
    mail.SendYearProjectionsMessage(season, "user");
    const auto& letters = mail.GetListAllMessages();
    ASSERT_EQ(letters.size(), 1u);
    const std::string& body = letters[0]->body;
    const auto top = body.find("1.The City top");
    // The bold tag opens before the rank number, so finding this fragment proves both the user's
    // second place and the highlight.
    const auto user = body.find("<b>2.The City user");
    const auto low = body.find("3.The City low");
    EXPECT_NE(top, std::string::npos) << body;
    EXPECT_NE(user, std::string::npos) << body;
    EXPECT_NE(low, std::string::npos) << body;
}

TEST(HockeyStoryline, EveryQueryAnswersFalse) {
    HockeyNeverendingEngine storyline;
    PlayerProfile profile;
    HockeyTeam team;
    test::CallLog log;
    test::RecordingPostman mail(log, nullptr, nullptr);
    EXPECT_FALSE(storyline.OnSeasonDayPassed(profile, team, nullptr, 10, false, mail));
    EXPECT_FALSE(storyline.HasStartedMorvathChapter(profile));
    // The recording mailbox logs the calls it gets, so an empty log shows that the storyline sent
    // nothing.
    EXPECT_TRUE(log.Calls().empty());
}

} // namespace
} // namespace xb
