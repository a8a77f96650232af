// The conversation runner over a dialogue graph: variables set before the
// start fill the lines and steer the branches, responses change them by
// their effects, menus wait for a choice, and the shipped press conference
// ends on every path.
#include "text/ConversationRunner.h"

#include "model/JsonConverter.h"
#include "model/Resources.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <set>

namespace xb {
namespace {

// Node a has a line with a lone percent sign that must survive the filling, one response with its
// own next and two without. A response that names no next falls back to the node's branch list,
// tried from the top: with Score 9 and IsWin true the first condition holds and c follows,
// otherwise the entry without a condition leads to b. Nodes b and c offer neither responses nor
// branches, so the conversation ends after their line.
const char* SMALL = R"({
  "actor": "Press", "start": "a",
  "nodes": [
    {"id": "a", "lines": ["Hello %Name%, 50% sure"],
     "responses": [{"text": "Up", "effects": {"Score": "+2"}, "next": "b"},
                   {"text": "Only when %Name% won", "if": "IsWin", "effects": {"Score": "=9"}},
                   {"text": "Down", "effects": {"Score": "-1", "Ratio": "+0.5"}}],
     "next": [{"if": "Score >= 5 && IsWin", "node": "c"}, {"node": "b"}]},
    {"id": "b", "lines": ["Score %Score%"]},
    {"id": "c", "lines": ["Big"]}
  ]})";

// Writes the callbacks down as strings in the order they arrive, so a test can compare a whole
// conversation with one list. The last menu is kept apart, because its entries carry the text and
// the index that the tests look at.
struct Transcript {
    std::vector<std::string> calls;
    std::vector<ConversationRunner::Response> menu;

    // The four functions stand in the order start, line, menu, end. They capture this, so the
    // transcript has to stay in place for as long as the runner may call them.
    ConversationRunner::Callbacks Callbacks() {
        return {[this](const std::string& actor) { calls.push_back("start " + actor); },
                [this](const ConversationRunner::Line& line) { calls.push_back(line.text); },
                [this](const std::vector<ConversationRunner::Response>& responses) {
                    menu = responses;
                    calls.push_back("menu " + std::to_string(responses.size()));
                },
                [this](const std::string& actor) { calls.push_back("end " + actor); }};
    }
};

TEST(ConversationRunner, VariablesFillLinesSteerBranchesAndTakeEffects) {
    // choice is the position in the node's own response list, not in the offered menu: in the
    // third case the menu has two entries, yet 2 picks Down. Score starts at 1, so Up gives 1 + 2
    // = 3, "=9" overwrites it and Down gives 1 - 1 = 0.
    const struct {
        bool isWin;
        int choice;
        std::vector<std::string> after;
        int score;
    } cases[] = {
        {false, 0, {"Score 3", "end Press"}, 3},
        {true, 1, {"Big", "end Press"}, 9},
        {false, 2, {"Score 0", "end Press"}, 0},
    };
    for (const auto& c : cases) {
        ConversationRunner runner(DialogueGraph::FromJson(SMALL));
        runner.SetVariable("Name", std::string("Ada"));
        runner.SetVariable("IsWin", c.isWin);
        runner.SetVariable("Score", 1);
        runner.SetVariable("Ratio", 0.25);
        Transcript transcript;
        runner.Start(transcript.Callbacks());
        EXPECT_EQ(transcript.calls[0], "start Press");
        EXPECT_EQ(transcript.calls[1], "Hello Ada, 50% sure");
        ASSERT_TRUE(runner.IsActive());
        EXPECT_EQ(transcript.menu.size(), c.isWin ? 3u : 2u)
            << "a response whose condition fails is not offered";
        if (c.isWin) {
            EXPECT_EQ(transcript.menu[1].text, "Only when Ada won");
        }

        runner.Choose(7);
        EXPECT_TRUE(runner.IsActive()) << "a choice outside the menu is ignored";
        // Drops the opening line and the menu, so the comparison covers just what the choice sets
        // off.
        transcript.calls.clear();
        runner.Choose(c.choice);
        EXPECT_EQ(transcript.calls, c.after) << c.choice;
        EXPECT_FALSE(runner.IsActive());
        EXPECT_EQ(runner.GetInt("Score"), c.score);
        // Choice 0 would add 2 to Score if it were still taken, so an unchanged score shows that
        // it had no effect.
        runner.Choose(0);
        EXPECT_EQ(runner.GetInt("Score"), c.score) << "no menu waits after the end";
    }
}

TEST(ConversationRunner, TypedVariablesReadBackAsTheHostAsks) {
    ConversationRunner runner(DialogueGraph::FromJson(SMALL));
    runner.SetVariable("Ratio", 0.75);
    runner.SetVariable("Flag", true);
    runner.SetVariable("Name", std::string("Ada"));
    // The fraction is cut off, not rounded, since rounding 0.75 would give 1. Text such as Ada and
    // an unknown name both read as 0, so HasVariable is what tells an unset variable from a zero.
    EXPECT_EQ(runner.GetInt("Ratio"), 0);
    EXPECT_DOUBLE_EQ(runner.GetNumber("Ratio"), 0.75);
    EXPECT_EQ(runner.GetInt("Flag"), 1);
    EXPECT_EQ(runner.GetInt("Name"), 0);
    EXPECT_EQ(runner.GetInt("Missing"), 0);
    EXPECT_EQ(runner.GetText("Ratio"), "0.75");
    EXPECT_FALSE(runner.HasVariable("Missing"));
}

TEST(ConversationRunner, AMalformedGraphIsRefused) {
    // One fault per graph, in this order: a start that names no node, a branch to an unknown node,
    // two nodes with the same id, a condition with an unknown operator, an effect with an unknown
    // operator. They are refused while the graph is read, before a runner exists.
    const char* graphs[] = {
        R"({"start": "x", "nodes": [{"id": "a"}]})",
        R"({"start": "a", "nodes": [{"id": "a", "next": [{"node": "nowhere"}]}]})",
        R"({"start": "a", "nodes": [{"id": "a"}, {"id": "a"}]})",
        R"({"start": "a", "nodes": [{"id": "a", "next": [{"if": "Score >> 2", "node": "a"}]}]})",
        R"({"start": "a", "nodes": [{"id": "a", "responses": [{"text": "x", "effects": {"Score": "*2"}}]}]})",
    };
    for (const char* graph : graphs)
        EXPECT_THROW(DialogueGraph::FromJson(graph), std::invalid_argument) << graph;
}

// Every choice at every menu of the shipped press conference, in a win and a
// loss, a happy and an unhappy clubhouse: each path ends, and every line
// has its variables filled.
TEST(ConversationRunner, TheShippedPressConferenceEndsOnEveryPath) {
    Resources::SetRoot(test::AssetsDir());
    const auto graph = DialogueGraph::FromJson(Resources::ReadText("Data/Interviews/press_conference"));
    std::set<std::string> visitedLines;
    // Two results, two moods and three picks make 12 conversations. pick also varies the
    // variables, for instance a winning percentage of 0.4, 0.5 or 0.6, so the runs differ by more
    // than the answers given.
    for (const bool isWin : {true, false})
        for (const int mood : {-1, 1})
            for (int pick = 0; pick < 3; ++pick) {
                ConversationRunner runner(graph);
                runner.SetVariable("IsWin", isWin);
                runner.SetVariable("ClubhouseMood", mood);
                runner.SetVariable("StarterGamescore", pick == 0 ? 60 : 40);
                runner.SetVariable("BestPlayerHadHomeRun", pick == 1);
                runner.SetVariable("TeamWinningPercentage", 0.4 + 0.1 * pick);
                runner.SetVariable("ErrorsCommitted", pick);
                runner.SetVariable("PlayerExpiringContract", std::string(pick == 2 ? "Okafor" : ""));
                runner.SetVariable("SlumpingPlayerName", std::string("Brandt"));
                for (const char* name : {"RunsScored", "RunsAllowed", "CurrentSeasonDay", "PlayersReputation",
                                         "PressReputation"})
                    runner.SetVariable(name, 3);
                for (const char* name : {"SecondTeamName", "StarterName", "StarterHer", "StarterHea",
                                         "BestBatterName", "BestPlayerHer", "TeamName", "MvpCandidate"})
                    runner.SetVariable(name, std::string("X"));
                Transcript transcript;
                bool ended = false;
                auto callbacks = transcript.Callbacks();
                // Replaces the end and line callbacks of the transcript. Its menu callback stays,
                // because the loop below reads transcript.menu.
                callbacks.onEnd = [&](const std::string&) { ended = true; };
                callbacks.onLine = [&](const ConversationRunner::Line& line) {
                    EXPECT_EQ(line.text.find("%"), std::string::npos) << line.text;
                    visitedLines.insert(line.text);
                };
                runner.Start(callbacks);
                // Twenty turns bound the loop, so a graph that runs in a circle fails at the check
                // of ended and does not hang. The modulo fits pick to short menus: pick 2 in a
                // menu of two takes entry 0. What is passed on is the entry's index, not its place
                // in the menu.
                for (int turn = 0; runner.IsActive() && turn < 20; ++turn)
                    runner.Choose(transcript.menu[pick % transcript.menu.size()].index);
                EXPECT_TRUE(ended) << isWin << mood << pick;
            }
    // Counted over the 12 conversations together. The set keeps equal lines once, so this asks for
    // variety and not for length.
    EXPECT_GE(visitedLines.size(), 12u);
}

} // namespace
} // namespace xb
