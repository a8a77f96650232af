// The facts of a press conference: the game of the day before (two days in a
// short season), the result from the coach team's side, the score line, the
// slumping batter only when there is one, and no conference once the
// starting pitcher has left the club.
#include "sports/baseball/PressInterviewFacts.h"

#include "ControllerFixture.h"
#include "sports/baseball/BaseballGameDay.h"
#include "sports/baseball/BaseballGameScore.h"

#include <algorithm>

namespace xb::test {
namespace {

// Builds a finished first game by hand, since a conference needs a score, the pitchers faced and
// the errors, and looks up single facts by name.
class PressInterviewFactsTest : public ControllerTest {
protected:
    // Day 0: the user's club at home to the second club, `home`-`visitor`.
    std::shared_ptr<BaseballGameScore> PlayFirstGame(int home, int visitor) {
        // This is the season's own game object, so what is set here is what Gather and FindGame
        // see later.
        const auto game = season->GetGameDay(0)->getGameScoreByTeamId(UserTeam().Id);
        game->homeTeamScore = home;
        game->visitorTeamScore = visitor;
        // New hit lists on each call keep a second call in the same test from adding to the first.
        // The error count stays at 1 for the win and for the loss.
        game->HomeHitResults = std::make_shared<GameHitsByInning>();
        game->VisitorHitResults = std::make_shared<GameHitsByInning>();
        const auto& opponent = *season->ListTeams[1];
        // Each side's first entry names the pitcher the other side faced.
        (*game->HomeHitResults)[1].push_back(GameHit(opponent.listPitchers.front()->Id, GameHit::PITCHING));
        (*game->VisitorHitResults)[1].push_back(
            GameHit(UserTeam().listPitchers.front()->Id, GameHit::PITCHING));
        (*game->VisitorHitResults)[1].push_back(GameHit(opponent.listBatters.front()->Id, GameHit::ERROR));
        // Moves the season on to day 1, which makes day 0 the day before, where the conference
        // looks for its game.
        season->CurrentDay = 1;
        return game;
    }

    // A missing name is reported as a failure and a default value returned. std::get then throws
    // if that default holds another type than the one asked for.
    ConversationRunner::Value Fact(const PressInterviewFacts& facts, const std::string& name) {
        const auto& all = facts.Variables();
        const auto found =
            std::find_if(all.begin(), all.end(), [&](const auto& fact) { return fact.first == name; });
        if (found == all.end()) ADD_FAILURE() << name << " is not set";
        return found == all.end() ? ConversationRunner::Value() : found->second;
    }
};

TEST_F(PressInterviewFactsTest, TheResultIsToldFromTheCoachTeamsSide) {
    // The user's club is at home in both rounds, so the runs scored are always the home score: 4-2
    // is a win and 2-4 a loss.
    for (const auto& [home, visitor, isWin] : {std::tuple{4, 2, true}, std::tuple{2, 4, false}}) {
        PlayFirstGame(home, visitor);
        const auto facts = PressInterviewFacts::Gather(*season, UserTeam(), Profile(), "Rae Vance");
        ASSERT_TRUE(facts);
        EXPECT_EQ(std::get<bool>(Fact(*facts, "IsWin")), isWin);
        EXPECT_EQ(std::get<int>(Fact(*facts, "RunsScored")), home);
        EXPECT_EQ(std::get<int>(Fact(*facts, "RunsAllowed")), visitor);
        // The one error is filed among the visitors' results, under a visiting batter, and counts
        // as committed by the home side.
        EXPECT_EQ(std::get<int>(Fact(*facts, "ErrorsCommitted")), 1);
        EXPECT_EQ(std::get<std::string>(Fact(*facts, "StarterName")), UserTeam().listPitchers.front()->Name);
        EXPECT_EQ(std::get<std::string>(Fact(*facts, "JournalistName")), "Rae Vance");
        // The coach's club and its runs come first, whoever won: "Tac 4-2 Boi" for the win and
        // "Tac 2-4 Boi" for the loss.
        EXPECT_EQ(facts->ScoreLabel(),
                  "Tac " + std::to_string(home) + "-" + std::to_string(visitor) + " Boi");
        // The facts are an ordered list, and its two ends are fixed by these checks.
        EXPECT_EQ(facts->Variables().front().first, "CoachName");
        EXPECT_EQ(facts->Variables().back().first, "IsConversationFinished");
    }
}

TEST_F(PressInterviewFactsTest, TheGameIsTheDayBeforeOrTwoDaysBeforeInAShortSeason) {
    const auto game = PlayFirstGame(5, 3);
    EXPECT_EQ(PressInterviewFacts::FindGame(*season, UserTeam().Id), game);
    // The look back grows from one day to two. Day 1 now points to day -1, and day 2 points to day
    // 0 and finds the same game again.
    season->SeasonConfig->IsShortSeason = true;
    EXPECT_FALSE(PressInterviewFacts::FindGame(*season, UserTeam().Id)) << "day -1 has no game";
    season->CurrentDay = 2;
    EXPECT_EQ(PressInterviewFacts::FindGame(*season, UserTeam().Id), game);
    // Day 2 would still lead to the game, so it is the offseason flag alone that makes the result
    // null.
    season->IsOffseason = true;
    EXPECT_FALSE(PressInterviewFacts::FindGame(*season, UserTeam().Id));
}

TEST_F(PressInterviewFactsTest, AReleasedStarterCallsTheConferenceOffAndNoSlumpSetsNoName) {
    PlayFirstGame(5, 3);
    // No batter can fall below a career figure of 0, so nobody counts as slumping.
    for (const auto& batter : UserTeam().listBatters)
        batter->BaseCareerOps = 0;
    const auto facts = PressInterviewFacts::Gather(*season, UserTeam(), Profile(), "Rae Vance");
    ASSERT_TRUE(facts);
    const auto& all = facts->Variables();
    // The fact has to be absent, not empty. Fact() is no use here because it reports a missing
    // name as a failure.
    EXPECT_TRUE(std::none_of(all.begin(), all.end(),
                             [](const auto& fact) { return fact.first == "SlumpingPlayerName"; }));

    // The first pitcher is the one named in the visitors' first entry. Once he is off the team his
    // id leads nowhere, and Gather returns null although the game is still there.
    UserTeam().listPitchers.erase(UserTeam().listPitchers.begin());
    EXPECT_FALSE(PressInterviewFacts::Gather(*season, UserTeam(), Profile(), "Rae Vance"));
}

} // namespace
} // namespace xb::test
