// The live game's half-inning lines and bases diagram.

#include "baseball/GameFixtures.h"
#include "sports/baseball/LiveGameTexts.h"
#include "text/BaseProceduralTextEngine.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

// The hit sentences are looked up by hit code, so every place from 0 to RBI is filled and shows
// its own number, which makes a wrong lookup readable in the output. The error sentence also takes
// a second name, so its place is overwritten afterwards.
LiveGameTexts::Sentences MakeSentences() {
    LiveGameTexts::Sentences sentences;
    for (int code = 0; code <= GameHit::RBI; ++code)
        sentences.hitResults.push_back("code" + std::to_string(code) + " {0}");
    sentences.hitResults[GameHit::ERROR] = "error by {1} lets {0} on";
    sentences.out = "out {0}";
    sentences.outSteal = "caught {0}";
    sentences.strikeout = "fanned {0}";
    return sentences;
}

TEST(LiveGameTextsTest, AHalfInningListsEveryEntryAndCountsItsRuns) {
    const auto home = test::MakeTeam({"home"});
    const auto away = test::MakeTeam({"away"});
    const auto& pitcher = *home->listPitchers[0];
    const auto& first = *away->listBatters[0];
    const auto& second = *away->listBatters[1];
    // Built with the same call and flag as the lines under test, so the expected text follows the
    // link format if it changes.
    const auto link = [](const SportsPlayer& player) { return BaseProceduralTextEngine::MakePlayerLink(player, false); };

    // A runner caught stealing: his attempt, then his out, told once.
    GameHit attempt(first.Id, GameHit::STEAL);
    attempt.IsCaughtStealing = true;
    GameHit caught(first.Id, GameHit::OUT);
    caught.IsCaughtStealing = true;
    GameHit error(second.Id, GameHit::ERROR);
    error.SetErrorName("Tam Orrey");
    // Eleven entries give ten lines: the failed attempt adds none, while the id found in neither
    // team still leaves a bare line break. Only the two RUN entries count as runs; the home run
    // entry adds nothing by itself.
    const std::vector<GameHit> hits = {
        {pitcher.Id, GameHit::PITCHING}, {first.Id, GameHit::SINGLE}, {first.Id, GameHit::STEAL}, attempt, caught,
        {second.Id, GameHit::STRIKEOUT},
        error,                           {first.Id, GameHit::HOMERUN}, {first.Id, GameHit::RUN},
        {second.Id, GameHit::RUN},       {"nobody", GameHit::OUT},
    };
    // The batting team comes first, then the pitching one, whose pitcher the opening entry names.
    const auto half = LiveGameTexts::DescribeHalfInning(*away, *home, hits, MakeSentences());

    const std::vector<std::string> expected = {
        "<b>code7 " + link(pitcher) + "</b><br/>", "code2 " + link(first) + "<br/>",
        "code9 " + link(first) + "<br/>",           "caught " + link(first) + "<br/>",          "fanned " + link(second) + "<br/>",
        "error by Tam Orrey lets " + link(second) + " on<br/>", "code5 " + link(first) + "<br/>",
        "code6 " + link(first) + "<br/>",           "code6 " + link(second) + "<br/>",
        "<br/>",
    };
    EXPECT_EQ(half.lines, expected);
    EXPECT_EQ(half.runs, 2);
}

TEST(LiveGameTextsTest, PlayerLinksBecomeAnchorsWithTheirNamesEscaped) {
    // The name carries angle brackets of its own: they must be escaped, while the line break after
    // the link stays as markup.
    const std::string line = BaseProceduralTextEngine::MakePlayerLink("p7", "Rook <Jr>", false) + " scores<br/>";
    EXPECT_EQ(LiveGameTexts::ToRichText(line), "<a href=\"player/p7\">Rook &lt;Jr&gt;</a> scores<br/>");
}

TEST(LiveGameTextsTest, TheBasesDiagramIsNamedAfterTheOccupiedBases) {
    BaseballGame game(test::MakeTeam({"home"}), test::MakeTeam({"away"}));
    EXPECT_EQ(LiveGameTexts::FieldDiagramName(game), "field_color_0_0_0");
    auto& batting = game.CurrentTeamAtBat();
    // Bases are numbered from 1, and the three digits of the name stand for first, second and
    // third. The batters are passed as raw pointers and stay owned by the batting team.
    game.SetRunner(1, batting.listBatters[0].get());
    game.SetRunner(3, batting.listBatters[1].get());
    EXPECT_EQ(LiveGameTexts::FieldDiagramName(game), "field_color_1_0_1");
}

} // namespace
} // namespace xb
