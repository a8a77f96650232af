// The packaged texts of a game on screen: the commentary lines of the live
// game and the two commentators' starting summaries, checked like the rest of
// the feed (ContentChecks.h).

#include "sports/baseball/BaseballInGameMessages.h"
#include "text/ContentChecks.h"

#include <gtest/gtest.h>
#include <map>
#include <utility>

namespace xb::test {
namespace {
using Trigger = BaseballInGameMessage::MessageTrigger;

TEST_F(TextContentTest, StartingSummariesSetUpEveryGame) {
    // The two teams go in by position, then the conferences and the second voice.
    const TokenRules rules{{"CONFERENCE2", "CONFERENCE", "COMMENTATOR2"}};
    for (const auto* list : {&persona.listMessagesSummary, &persona.listMessagesPlayoffsSummary}) {
        EXPECT_GE(list->size(), MIN_VARIANTS);
        for (const auto& sample : *list) {
            EXPECT_NE(sample.message.find("{0}"), std::string::npos) << sample.message;
            EXPECT_NE(sample.message.find("{1}"), std::string::npos) << sample.message;
            std::string text =
                BaseProceduralTextEngine::ReplaceEvery(sample.message, "{0}", "the first team");
            text = BaseProceduralTextEngine::ReplaceEvery(text, "{1}", "the second team");
            CheckTemplate("starting summary", text, rules);
        }
    }
    EXPECT_GE(persona.listCommentators.size(), 2u);
}

TEST_F(TextContentTest, CommentaryCoversEveryPlayAndExperience) {
    const auto commentary =
        JsonConverter::FromResFile<BaseballInGameMessages>(BaseballInGameMessages::RESOURCE_PATH);
    for (const int probability :
         {commentary.ProbabilityForHomerunMessage, commentary.ProbabilityForStrikeoutMessage}) {
        EXPECT_GE(probability, 1);
        EXPECT_LE(probability, 100);
    }
    const TokenRules rules{{"PLAYER", "BATTER", "PITCHER", "TEAM2", "TEAM", "SCORE", "DISTANCE"}, true};
    // (play, experience): 0 fits everyone, 1 only rookies, 2 only seasoned players.
    std::map<std::pair<Trigger, int>, std::size_t> lines;
    for (const auto& line : commentary.ListMessages) {
        const bool homerun = line.HasTrigger(Trigger::HOMERUN);
        EXPECT_NE(homerun, line.HasTrigger(Trigger::STRIKEOUT)) << "one play a line: " << line.Content;
        EXPECT_FALSE(line.HasTrigger(Trigger::ROOKIE) && line.HasTrigger(Trigger::ALL_STAR)) << line.Content;
        const int experience = line.HasTrigger(Trigger::ROOKIE)     ? 1
                               : line.HasTrigger(Trigger::ALL_STAR) ? 2
                                                                    : 0;
        ++lines[std::pair(homerun ? Trigger::HOMERUN : Trigger::STRIKEOUT, experience)];
        CheckTemplate("commentary", line.Content, rules);
        // A line is shown as filled, with no capital put back at its start.
        EXPECT_NE(line.Content.rfind("TEAM", 0), 0u) << line.Content;
    }
    for (const Trigger play : {Trigger::HOMERUN, Trigger::STRIKEOUT}) {
        const std::size_t plain = lines[std::pair(play, 0)];
        const std::size_t rookie = lines[std::pair(play, 1)];
        const std::size_t seasoned = lines[std::pair(play, 2)];
        EXPECT_GE(plain + rookie, MIN_VARIANTS) << static_cast<int>(play);
        EXPECT_GE(plain + seasoned, MIN_VARIANTS) << static_cast<int>(play);
        EXPECT_GE(rookie, 1u) << static_cast<int>(play);
        EXPECT_GE(seasoned, 1u) << static_cast<int>(play);
    }
}

} // namespace
} // namespace xb::test
