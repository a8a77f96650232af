// Soccer's text engines: every list they read is packaged with five
// variants, a drawn game's one summary, the transfer post's money, the world
// ranking's threshold, the rankings' moves, the all-star form soccer does not
// write, and the strings the awards read.

#include "model/JsonConverter.h"
#include "model/PlayerProfile.h"
#include "sports/SoccerLeagueSlot.h"
#include "sports/soccer/SoccerGameScore.h"
#include "sports/soccer/SoccerPersonaEngine.h"
#include "sports/soccer/SoccerPostmanEngine.h"
#include "sports/soccer/SoccerQuilloEngine.h"
#include "state/ITextEngineFactory.h"
#include "support/ShippedStrings.h"
#include "text/INeverendingEngine.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace xb {
namespace {

// A lower bound: the checks let a list be longer than this.
constexpr std::size_t VARIANTS = 5;

class SoccerTextEnginesTest : public test::SoccerLeagueSlot {
protected:
    // The members are built before this body runs, so each engine exists when it is initialised.
    // The tests then find all three ready for use.
    SoccerTextEnginesTest() : SoccerLeagueSlot(1122) {
        feed->Init();
        mail.Init();
        magazine.Init(nullptr);
    }
    std::shared_ptr<SoccerPersonaEngine> feed = std::make_shared<SoccerPersonaEngine>(saver);
    SoccerPostmanEngine mail{saver, hub.ProceduralTextEngine};
    // The magazine gets a function instead of the feed itself, so feed is read at the moment of
    // the call. The function captures this, so the magazine must not be used after the fixture is
    // gone.
    SoccerQuilloEngine magazine{saver, hub.ProceduralTextEngine, [this] { return feed; }};
};

// Hockey's files serve as the yardstick for the keys: a list that hockey has and soccer lacks
// fails, except for the three kinds of text soccer does not write. Keys that only soccer has are
// held to the number of variants alone.
TEST_F(SoccerTextEnginesTest, EveryListOfTheSoccerTextsHasFiveVariantsAndCoversHockeysLists) {
    for (const char* name : {"persona", "postman", "quillo"}) {
        const auto soccer =
            JsonConverter::Parse(JsonConverter::LoadResourceTextfile(std::string("Data/Soccer/") + name));
        const auto hockey =
            JsonConverter::Parse(JsonConverter::LoadResourceTextfile(std::string("Data/Hockey/") + name));
        for (const auto& [key, list] : soccer.items())
            EXPECT_GE(list.size(), VARIANTS) << name << " " << key;
        // Soccer players write no morale letters, and soccer makes no projections.
        for (const auto& [key, list] : hockey.items()) {
            if (key == "listAngryPlayerMessages" || key == "listHappyPlayerMessages" ||
                key == "ListYearProjectionMessages")
                continue;
            EXPECT_TRUE(soccer.contains(key)) << name << " " << key << ": soccer writes it too";
        }
    }
    // The loop above reads the raw files. This looks at what the feed holds after Init, so a list
    // that is in the file but never reaches the engine's data is caught as well.
    const auto& persona = feed->GetPersonaData();
    for (const auto& list : {persona.ListMessagesTiedGameEndSummary.size(), persona.listTradeMessages.size()})
        EXPECT_GE(list, VARIANTS);
    const test::ShippedStrings strings;
    // Looked up by name in the shipped strings, so a missing or blank entry shows up here and not
    // in the middle of an award text.
    for (const char* key :
         {"legends_contest_brilmonts_team", "legends_contest_legends_team", "dash_formatter"})
        EXPECT_FALSE(strings.GetString(key).empty()) << key;
    EXPECT_EQ(strings.GetStringArray("player_positions").size(), 5u) << "one name per position";
}

TEST_F(SoccerTextEnginesTest, ADrawLeavesOnlyItsTiedSummary) {
    // An older post, there to show that the game's messages replace what the feed held before.
    feed->AddGenericMessage(PersonaCommentator{"1", "Old post", ""}, "an earlier post", false, 0,
                            std::nullopt);
    SoccerGameScore score;
    score.homeTeamId = Club(0).Id;
    score.visitorTeamId = Club(1).Id;
    score.FinalHomeTeamScore = 1;
    score.FinalVisitorTeamScore = 1;
    const test::ShippedStrings strings;
    feed->GenerateMessagesForGame(strings, score, Club(0), Club(1), false, Club(0).Id, 4);
    const auto posts = feed->GetListMessages();
    // One post in all means two things: the earlier post is gone, and the draw adds nothing beside
    // its summary. The assertion also guards the posts[0] reads that follow.
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].Priority, SoccerPersonaEngine::SUMMARY_PRIORITY);
    EXPECT_NE(posts[0].Content.find("1-1"), std::string::npos) << posts[0].Content;
    EXPECT_NE(posts[0].Content.find(Club(0).City), std::string::npos) << posts[0].Content;
    EXPECT_NE(posts[0].Content.find(Club(1).City), std::string::npos) << posts[0].Content;
}

TEST_F(SoccerTextEnginesTest, ATransferPostShowsTheMoneyWithOneDecimalAndBothClubs) {
    // The typed city contains text that looks like a placeholder. If the template were filled one
    // marker after another over the whole text, the TEAM2 in this name would be replaced by the
    // other club.
    Club(0).City = "TEAM2 Harbour";
    feed->AddSoccerTradeMessage(Club(0), Club(1), {"Ivo Brandvik"}, 12.345);
    const auto posts = feed->GetListMessages();
    // Calling back() on an empty list is undefined, so the test stops here if no post was written.
    ASSERT_FALSE(posts.empty());
    const auto& text = posts.back().Content;
    EXPECT_NE(text.find("12.3M"), std::string::npos) << text;
    // The search for "12.3M" shows the short form is present; this one rules out that the longer
    // figure appears somewhere else in the text.
    EXPECT_EQ(text.find("12.34"), std::string::npos) << text;
    EXPECT_NE(text.find("Ivo Brandvik"), std::string::npos) << text;
    EXPECT_NE(text.find(Club(1).City), std::string::npos) << text;
    EXPECT_NE(text.find("TEAM2 Harbour"), std::string::npos) << "a typed name stays as typed: " << text;
}

// Five players produce no letter and the sixth brings exactly one, so the threshold lies between
// them.
TEST_F(SoccerTextEnginesTest, TheWorldRankingNeedsSixPlayersAndRanksEveryOne) {
    std::vector<std::shared_ptr<SoccerPlayer>> players(Club(0).ListPlayers.begin(),
                                                       Club(0).ListPlayers.begin() + 5);
    mail.SendBestPlayersWorldRankingMessage(*season, players);
    EXPECT_TRUE(mail.GetListAllMessages().empty());
    // The sixth man comes from another club, so the city in brackets has to be found for each
    // player and cannot be taken from the first one.
    players.push_back(Club(1).ListPlayers.front());
    mail.SendBestPlayersWorldRankingMessage(*season, players);
    ASSERT_EQ(mail.GetListAllMessages().size(), 1u);
    const auto& body = mail.GetListAllMessages().front()->body;
    // Each rank from 1 to 6 has to appear in bold, so a letter that listed only the top few would
    // fail.
    for (int rank = 1; rank <= 6; ++rank)
        EXPECT_NE(body.find("<b>" + std::to_string(rank) + ". </b>"), std::string::npos) << rank;
    EXPECT_NE(body.find("(" + Club(1).City + ")"), std::string::npos) << body;
}

// The move is the previous rank minus the new one: from 5 to 3 is +2, and from 1 to 2 is -1. A
// previous rank of 0 or below means there is none to compare with, and the text stays empty.
TEST_F(SoccerTextEnginesTest, ThePowerRankingsShowEachClubsMove) {
    struct Case {
        int previous;
        int rank;
        const char* move;
    };
    const Case cases[] = {{3, 3, " (=)"}, {5, 3, " (+2)"}, {1, 2, " (-1)"}, {0, 4, ""}, {-1, 4, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(SoccerQuilloEngine::RankingMove(c.previous, c.rank), c.move)
            << c.previous << " to " << c.rank;
    // Club(0) heads the list handed to the magazine, so it goes from 2 to 1 and the article must
    // show +1.
    Club(0).PreviousPowerRanking = 2;
    const auto id = magazine.CreateArticleAboutPowerRankings(
        {"1", "Ines Marlowe", ""}, {season->ListTeams[0], season->ListTeams[1]}, Club(0).Id);
    const auto article = magazine.GetArticleById(id);
    // A null article would be dereferenced on the next line, so the test ends here if the id leads
    // nowhere.
    ASSERT_TRUE(article);
    EXPECT_NE(article->Content.find(" (+1)"), std::string::npos) << article->Content;
}

// The factory is reached through the sport registry, the same entry a game type is looked up by.
// The casts give null for an engine of another sport, so each one proves the concrete type.
TEST_F(SoccerTextEnginesTest, TheSoccerGameTypeMakesTheSoccerEngines) {
    const auto factory = SportRegistry::Instance().Find(GameType::Soccer)->makeTextEngines(saver);
    ASSERT_TRUE(factory);
    EXPECT_TRUE(
        std::dynamic_pointer_cast<SoccerPostmanEngine>(factory->CreatePostmanEngine(GameType::Soccer)));
    EXPECT_TRUE(
        std::dynamic_pointer_cast<SoccerPersonaEngine>(factory->CreatePersonaEngine(GameType::Soccer)));
    EXPECT_TRUE(std::dynamic_pointer_cast<SoccerQuilloEngine>(factory->CreateQuilloEngine(GameType::Soccer)));
    const auto storyline = factory->CreateNeverendingEngine(GameType::Soccer);
    ASSERT_TRUE(storyline);
    // A new profile has no storyline progress, so the engine must answer false and not fail on it.
    EXPECT_FALSE(storyline->HasStartedMorvathChapter(PlayerProfile()));
}

// An empty id is the sign that no article was made, so a caller must not look one up with it.
TEST_F(SoccerTextEnginesTest, TheGenericAllStarFormWritesNothing) {
    EXPECT_TRUE(magazine.CreateArticleAboutAllStarGame({"1", "Ines Marlowe", ""}, {}, {}, "a", "b").empty());
}

} // namespace
} // namespace xb
