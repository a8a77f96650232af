// A season of the packaged league as a player reads it: every letter, every
// feed post and every article, the user's games written up as the live game
// writes them. Each standings claim is held against that day's table, each
// starter's words against his line, each power-ranking letter against the
// day's ranking, and no story tells one fact twice.

#include "baseball/TextClaimsFixture.h"
#include "sports/baseball/BaseballLiveGame.h"
#include "state/DataContainer.h"
#include "state/GameDayContext.h"
#include "support/ShippedStrings.h"
#include "text/BasePostmanEngine.h"

#include <gtest/gtest.h>
#include <set>

namespace xb {
namespace {

class SeasonTextClaimsTest : public test::TextClaimsTest {
protected:
    void ReadText(const std::string& text) {
        ++texts;
        CheckRace(text);
    }

    void ReadArticle(const std::string& id) {
        if (id.empty() || !readArticles.insert(id).second) return;
        const auto article = magazine->GetArticleById(id);
        if (!article) return;
        ++articles;
        ReadText(article->Title);
        ReadText(article->Content);
        CheckToldOnce(article->Content);
    }

    // The inbox keeps the latest letters only; each is read once.
    void ReadNewLetters() {
        for (const auto& stored : postman->GetListAllMessages()) {
            if (!readLetters.insert(stored->id).second) continue;
            const auto& letter = *stored;
            ++letters;
            ReadText(letter.subject);
            ReadText(letter.body);
            if (letter.tag == BasePostmanEngine::POWER_RANKINGS_TAG) CheckPowerRanking(letter.body);
            if (letter.tagId) ReadArticle(*letter.tagId);
        }
    }

    // The feed keeps the latest posts only; each is read once.
    void ReadNewPosts() {
        for (const auto& post : feed->GetListMessages()) {
            if (!readPosts.insert(post.Id).second) continue;
            ++posts;
            ReadText(post.Content);
        }
    }

    // What the live game writes once the user's game is over: the feed's posts
    // and the story, which the player reads the same day.
    void WriteUserGame(const BaseballGameDay& gameDay) {
        const std::string userTeamId = season->ListTeams.front()->Id;
        GameDayContext day(*season, DataContainer::Instance().GetPlayer().get(), userTeamId);
        day.feed = feed.get();
        day.magazine = magazine.get();
        day.mail = postman.get();
        day.strings = &strings;
        for (const auto& score : gameDay.listGameScores) {
            if (!score || score->summary != "Completed") continue;
            if (score->homeTeamId != userTeamId && score->visitorTeamId != userTeamId) continue;
            BaseballLiveGame::AddPersonaMessages(day, *score);
            BaseballLiveGame::AddGameArticle(day, *score);
            const auto story = magazine->GetArticleById(score->id);
            ASSERT_NE(story, nullptr);
            const auto winner = season->GetTeamById(score->GetWinnerTeamId());
            const auto loser = season->GetTeamById(score->GetLoserTeamId());
            ASSERT_TRUE(winner && loser);
            ++stories;
            CheckStarters(story->Content, *score, *winner, *loser);
            CheckWireToWire(story->Content, story->Title, *score);
            ReadArticle(score->id);
        }
    }

    void ReadDay(const BaseballGameDay& gameDay) {
        ReadNewLetters();
        // The game's posts replace the feed's, so the day's are read first.
        ReadNewPosts();
        WriteUserGame(gameDay);
        ReadNewPosts();
        ReadNewLetters();
    }

    test::ShippedStrings strings;
    std::set<std::string> readLetters;
    std::set<std::string> readPosts;
    std::set<std::string> readArticles;
    int texts = 0;
    int letters = 0;
    int posts = 0;
    int articles = 0;
    int stories = 0;
};

TEST_F(SeasonTextClaimsTest, EveryLetterPostAndArticleOfASeasonIsTrueToTheRecords) {
    magazine->SetStringProvider(std::make_shared<test::ShippedStrings>());
    NewLeague();
    PlayRegularSeason([this](const BaseballGameDay& gameDay) { ReadDay(gameDay); });
    // The season was read: a story for each of the user's games, the league's
    // letters and posts, and the claims they make.
    EXPECT_GT(stories, 60);
    EXPECT_GT(letters, 20);
    EXPECT_GT(posts, 300);
    EXPECT_GT(articles, stories);
    EXPECT_GT(raceClaims, 20);
    EXPECT_GT(pitcherClaims, 30);
    EXPECT_GT(toldFacts, 100);
    EXPECT_GT(rankingLettersRead, 5);
}

} // namespace
} // namespace xb
