// The commentary card of the live game: which plays show a line, in which
// innings, which lines suit a rookie or a seasoned player, and how a line's
// tokens are filled.

#include "sports/baseball/BaseballInGameMessages.h"

#include "model/RandomExtension.h"
#include "sports/baseball/BaseballGame.h"

#include <gtest/gtest.h>
#include <regex>
#include <set>

namespace xb {
namespace {

using Trigger = BaseballInGameMessage::MessageTrigger;

// Builds a team with one batter for each entry of POSITIONS_LIST, in that order, and a single
// pitcher. The fixture reaches its players by index, so the list must hold at least five positions
// for listBatters[4] to exist.
std::shared_ptr<BaseballTeam> MakeTeam(const std::string& city, const std::string& name) {
    auto team = std::make_shared<BaseballTeam>(city, name, "#224466");
    for (const char* position : BaseballBatter::POSITIONS_LIST) {
        auto batter = std::make_shared<BaseballBatter>();
        batter->Name = name + " " + position;
        batter->preferedPosition = batter->currentPosition = position;
        team->listBatters.push_back(batter);
    }
    auto starter = std::make_shared<BaseballPitcher>();
    starter->Name = name + " starter";
    team->listPitchers.push_back(starter);
    return team;
}

class InGameMessagesTest : public ::testing::Test {
protected:
    InGameMessagesTest() {
        RandomExtension::Seed(7);
        // Set above 100 so that chance cannot hold a line back: the tests below expect one on each
        // call that meets the other conditions.
        messages.ProbabilityForHomerunMessage = 101;
        messages.ProbabilityForStrikeoutMessage = 101;
        messages.ListMessages = {{{Trigger::HOMERUN}, "any homer"},
                                 {{Trigger::HOMERUN, Trigger::ROOKIE}, "rookie homer"},
                                 {{Trigger::HOMERUN, Trigger::ALL_STAR}, "veteran homer"},
                                 {{Trigger::STRIKEOUT, Trigger::ROOKIE}, "rookie strikeout"},
                                 {{Trigger::STRIKEOUT, Trigger::ALL_STAR}, "veteran strikeout"}};
        game.HomeTeamScore = 3;
        game.VisitorTeamScore = 1;
    }

    // The visitors' batter has just made the play in that inning.
    void Play(int inning, int code) {
        game.currentInning = inning;
        // The visitors are at bat, so their hits go into visitorHitResults, and the pitcher comes
        // from the home team.
        game.currentTurn = BaseballGame::GAME_TURN_AWAY;
        // The game is given raw pointers. The teams own the players and are held by the fixture
        // for as long as the game lives.
        game.LastBatter = visitors->listBatters[4].get();
        game.LastPitcher = home->listPitchers[0].get();
        auto& entries = (*game.visitorHitResults)[inning];
        // Assigning replaces what the inning held, so a second Play for the same inning leaves
        // just the new play. The mound entry comes first, then the batter's.
        entries = {GameHit(game.LastPitcher->Id, GameHit::PITCHING), GameHit(game.LastBatter->Id, code)};
        // A home run also brings the batter himself home, so his run follows the hit.
        if (code == GameHit::HOMERUN) entries.emplace_back(game.LastBatter->Id, GameHit::RUN);
    }

    // Both teams must stay declared ahead of the game: members are built in declaration order and
    // the game's initialiser reads them.
    std::shared_ptr<BaseballTeam> home = MakeTeam("Seattle", "Herons");
    std::shared_ptr<BaseballTeam> visitors = MakeTeam("Denver", "Owls");
    BaseballGame game{home, visitors};
    BaseballInGameMessages messages;
};

TEST_F(InGameMessagesTest, OnlyTheMiddleInningsHaveCommentary) {
    const struct {
        int inning;
        // The cases sit on both edges: 1 is silent and 2 speaks, 8 speaks and 9 is silent, as are
        // extra innings.
        bool shown;
    } cases[] = {{1, false}, {2, true}, {5, true}, {8, true}, {9, false}, {10, false}, {12, false}};
    for (const auto& c : cases) {
        Play(c.inning, GameHit::HOMERUN);
        EXPECT_EQ(messages.ShouldShowMessage(game).has_value(), c.shown) << c.inning;
    }
    // The fourth inning is inside the shown range, so here the kind of play alone rules the line
    // out.
    Play(4, GameHit::SINGLE);
    EXPECT_FALSE(messages.ShouldShowMessage(game));
    Play(4, GameHit::HOMERUN);
    // The same home run in the same inning gets no line once the game is finished.
    game.IsFinished = true;
    EXPECT_FALSE(messages.ShouldShowMessage(game));
}

TEST_F(InGameMessagesTest, LinesSuitThePlayersExperience) {
    const struct {
        int code, level;
        std::set<std::string> allowed;
    } cases[] = {{GameHit::HOMERUN, SportsPlayer::PLAYER_LEVEL_ROOKIE, {"any homer", "rookie homer"}},
                 {GameHit::HOMERUN, SportsPlayer::PLAYER_LEVEL_ALL_STAR, {"any homer", "veteran homer"}},
                 {GameHit::HOMERUN, SportsPlayer::PLAYER_LEVEL_NORMAL, {"any homer", "veteran homer"}},
                 {GameHit::STRIKEOUT, SportsPlayer::PLAYER_LEVEL_ROOKIE, {"rookie strikeout"}},
                 {GameHit::STRIKEOUT, SportsPlayer::PLAYER_LEVEL_ELITE, {"veteran strikeout"}}};
    for (const auto& c : cases) {
        Play(3, c.code);
        // A home run is judged by the batter, a strikeout by the pitcher.
        visitors->listBatters[4]->PlayerLevel = c.code == GameHit::HOMERUN ? c.level : 3 - c.level;
        // For a whole number, 3 - level differs from level, so the player who should not count
        // carries another level than the one under test.
        home->listPitchers[0]->PlayerLevel = c.code == GameHit::STRIKEOUT ? c.level : 3 - c.level;
        std::set<std::string> seen;
        // The set must match exactly: a missing line, an unsuitable one or a "none" from an empty
        // answer fails the case. If two lines are drawn evenly, sixty draws miss one of them about
        // once in 2^59 runs.
        for (int i = 0; i < 60; ++i)
            seen.insert(messages.ShouldShowMessage(game).value_or("none"));
        EXPECT_EQ(seen, c.allowed) << c.code << " " << c.level;
    }
}

TEST_F(InGameMessagesTest, ALineNamesThePlayersTheTeamsTheScoreAndTheDistance) {
    Play(3, GameHit::HOMERUN);
    // The name holds markup of its own, which must come out escaped inside the bold tags that the
    // filling adds.
    visitors->listBatters[4]->Name = "<i>Vex</i>";
    visitors->listBatters[4]->Gender = SportsPlayer::GENDER_FEMALE;
    // Cities and team names are whole alternatives, so a line that mixes them, such as "Denver at
    // the Herons", does not match.
    const std::regex shape("<b>&lt;i&gt;Vex&lt;/i&gt;</b> off <b>Herons starter</b>: (Denver at Seattle|"
                           "the Owls at the Herons), 3-1, ([0-9]+)ft, her swing");
    std::set<std::string> teams;
    for (int i = 0; i < 200; ++i) {
        // Called directly, so neither the list of lines nor the probabilities play a part here.
        const std::string line = BaseballInGameMessages::ReplaceContent(
            game, "PLAYER off PITCHER: TEAM2 at TEAM, SCORE, DISTANCE, OWN swing");
        std::smatch match;
        ASSERT_TRUE(std::regex_match(line, match, shape)) << line;
        teams.insert(match[1]);
        const int distance = std::stoi(match[2]);
        EXPECT_GE(distance, BaseballInGameMessages::MIN_DISTANCE);
        EXPECT_LE(distance, BaseballInGameMessages::MAX_DISTANCE);
    }
    // Two distinct captures mean that both ways of naming the teams turned up in the 200 lines.
    EXPECT_EQ(teams.size(), 2u);
}

} // namespace
} // namespace xb
