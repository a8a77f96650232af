// The recap of a game: the walk that names the kind of game, the play-by-play
// of its notable half-innings, the pitchers' figures and the standings line,
// written from a small content whose every sentence names its own list.

#include "baseball/BaseballFixtures.h"
#include "sports/baseball/BaseballGameScore.h"
#include "sports/baseball/BaseballQuilloEngine.h"
#include "sports/baseball/BaseballTeam.h"
#include "support/KeyStrings.h"
#include "text/QuilloTeamStats.h"
#include "text/TextStoreFixture.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

using Engine = BaseballQuilloEngine;

// Runs per inning of each side; -1 for an inning the side did not bat.
std::shared_ptr<BaseballGameScore> ScoreOf(const std::vector<int>& home, const std::vector<int>& visitor) {
    auto score = std::make_shared<BaseballGameScore>();
    // Innings are keyed from 1, so runs[0] lands in side[1]. A half that was batted opens with a
    // PITCHING entry, followed by one RUN entry per run: a 2 gives three entries, a 0 just the
    // pitcher.
    const auto fill = [](GameHitsByInning& side, const std::vector<int>& runs) {
        for (std::size_t i = 0; i < runs.size(); ++i) {
            // The skip comes before side is indexed, because indexing would create the inning.
            // With -1 the key stays absent, which is what sets an unbatted half apart from a
            // scoreless one.
            if (runs[i] < 0) continue;
            auto& list = side[static_cast<int>(i) + 1];
            list.emplace_back("pitcher", GameHit::PITCHING);
            for (int run = 0; run < runs[i]; ++run)
                list.emplace_back("runner", GameHit::RUN);
        }
    };
    fill(*score->HomeHitResults, home);
    fill(*score->VisitorHitResults, visitor);
    return score;
}

// Each row becomes a score through ScoreOf and is walked by DetermineGameType, which returns the
// type, the lead changes and the totals and fills the hotspots through its second argument. The
// first lead of a game is not a change: in the back-and-forth row the visitors go ahead 1-0, then
// the lead passes at 2-1, 3-2, 4-3 and 5-4, which makes four.
TEST(GameRecapWalk, NamesTheKindOfGame) {
    const struct {
        const char* name;
        std::vector<int> home;
        std::vector<int> visitor;
        int gameType;
        int leadChanges;
    } cases[] = {
        // A tie counts as the home side leading, so only the visitors' run flips it.
        {"home 1-0",
         {1, 0, 0, 0, 0, 0, 0, 0, -1},
         {0, 0, 0, 0, 0, 0, 0, 0, 0},
         Engine::GAME_TYPE_DOMINANT,
         0},
        // The visitors bat first: their run in the 1st leads from the start.
        {"visitors 1-0",
         {0, 0, 0, 0, 0, 0, 0, 0, 0},
         {1, 0, 0, 0, 0, 0, 0, 0, 0},
         Engine::GAME_TYPE_DOMINANT,
         0},
        {"5-4 in ten, one lead change in the 4th",
         {2, 0, 0, 0, 0, 0, 0, 0, 2, 1},
         {0, 0, 0, 4, 0, 0, 0, 0, 0, 0},
         Engine::GAME_TYPE_EXTRA_INNING,
         1},
        {"no lead change in extras",
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         Engine::GAME_TYPE_DOMINANT,
         0},
        {"2-1 with one lead change",
         {0, 0, 2, 0, 0, 0, 0, 0, 0},
         {1, 0, 0, 0, 0, 0, 0, 0, 0},
         Engine::GAME_TYPE_CLOSE,
         1},
        {"four lead changes before the 8th",
         {0, 2, 0, 2, 0, 0, 0, 0, -1},
         {1, 0, 2, 0, 2, 0, 0, 0, 0},
         Engine::GAME_TYPE_BACK_FORTH,
         4},
        {"two lead changes",
         {0, 2, 0, 0, 0, 0, 0, 0, 0},
         {1, 0, 2, 0, 0, 0, 0, 0, 0},
         Engine::GAME_TYPE_GENERIC,
         2},
        {"lead taken from behind in the 8th",
         {0, 0, 0, 0, 0, 0, 0, 3, -1},
         {2, 0, 0, 0, 0, 0, 0, 0, 0},
         Engine::GAME_TYPE_RALLY,
         1},
        // Caught level, even without losing the lead, is not led from start to finish.
        {"caught level at 3-3 in the 4th",
         {3, 0, 0, 1, 0, 0, 0, 0, -1},
         {0, 0, 0, 3, 0, 0, 0, 0, 0},
         Engine::GAME_TYPE_GENERIC,
         0},
        // Visitors' runs in the 9th count though the home side does not bat.
        {"visitors score in the last half",
         {3, 0, 0, 0, 0, 0, 0, 0, -1},
         {0, 0, 0, 0, 0, 0, 0, 0, 2},
         Engine::GAME_TYPE_DOMINANT,
         0},
    };
    for (const auto& c : cases) {
        // A fresh list for each game: entries left from the row before would satisfy the check for
        // an empty list even if this game added none.
        Engine::HotspotList hotspots;
        const auto data = Engine::DetermineGameType(*ScoreOf(c.home, c.visitor), hotspots);
        EXPECT_EQ(data.gameType, c.gameType) << c.name;
        EXPECT_EQ(data.leadChanges, c.leadChanges) << c.name;
        int home = 0;
        int visitor = 0;
        // A -1 stands for a half not batted and must not be summed as a lost run: the home side of
        // the first row comes to 1, not 0.
        for (int runs : c.home)
            home += std::max(runs, 0);
        for (int runs : c.visitor)
            visitor += std::max(runs, 0);
        EXPECT_EQ(data.homeScore, home) << c.name;
        EXPECT_EQ(data.visitorScore, visitor) << c.name;
        // Each row has at least one run, so the walk must find some half-inning to tell.
        ASSERT_FALSE(hotspots.empty()) << c.name;
    }
}

TEST(GameRecapWalk, AnOpeningBigHalfIsOneHotspot) {
    Engine::HotspotList hotspots;
    Engine::DetermineGameType(*ScoreOf({0, 0, 0, 0, 0, 0, 0, 0, 0}, {6, 0, 0, 0, 0, 0, 0, 0, 0}), hotspots);
    // The first runs and a big inning, both the visitors' top of the 1st.
    ASSERT_EQ(hotspots.size(), 2u);
    // The list may name the same half-inning more than once, so its size is not the number of
    // halves to tell.
    EXPECT_EQ(hotspots[0], hotspots[1]);
    // Going from 0-0 to 6-0 counts as taking the lead, although nobody led before.
    EXPECT_TRUE(hotspots[0]->IsTakingLeadInning());
}

TEST(GameRecapFigures, ScoringTypesPerformancesAndCounts) {
    // isHome, beforeHome, afterHome, beforeVisitor, afterVisitor
    EXPECT_EQ(Engine::GetScoringType(true, 0, 2, 0, 0), Engine::SCORING_FIRST_RUNS);
    EXPECT_EQ(Engine::GetScoringType(true, 1, 3, 0, 0), Engine::SCORING_ADDS);
    // A side that scores and still trails also adds: the visitors go from 1 to 2 against 3.
    // Reaching 3 in the next check is what turns the same situation into a tie.
    EXPECT_EQ(Engine::GetScoringType(false, 3, 3, 1, 2), Engine::SCORING_ADDS);
    EXPECT_EQ(Engine::GetScoringType(false, 3, 3, 1, 3), Engine::SCORING_TIES);
    EXPECT_EQ(Engine::GetScoringType(true, 1, 3, 2, 2), Engine::SCORING_TAKES_LEAD);
    // The lead can be taken from level as well as from behind: here the visitors start at 2-2,
    // while the home side in the check above started at 1-2.
    EXPECT_EQ(Engine::GetScoringType(false, 2, 2, 2, 4), Engine::SCORING_TAKES_LEAD);

    // Scores go to the nearest ten and are held between 40 and 90: 64 gives 60, 30 is raised to 40
    // and 97 is lowered to 90. A score halfway between goes to the even ten, so 45 falls to 40
    // while 55 and 75 rise to 60 and 80.
    const std::pair<int, int> performances[] = {{45, 40}, {55, 60}, {97, 90}, {30, 40}, {64, 60}, {75, 80}};
    for (const auto& [score, performance] : performances)
        EXPECT_EQ(Engine::GetPitcherPerformance(score), performance) << score;

    // Zero reads "no" with the plural, one takes the singular, seven is spelled out and 12 is
    // written in digits. The plural is a plain "s" after the given word, so "K" becomes "Ks".
    EXPECT_EQ(Engine::PluralizeWithNo("hit", 0), "no hits");
    EXPECT_EQ(Engine::PluralizeWithNo("run", 1), "one run");
    EXPECT_EQ(Engine::PluralizeWithNo("K", 7), "seven Ks");
    EXPECT_EQ(Engine::PluralizeWithNo("inning", 12), "12 innings");
}

// Every sentence shows which list it came from.
std::shared_ptr<QuilloData> LabelledContent() {
    // The number in a label is the sample's own type, so a test that finds "[runs 0]" knows which
    // kind of sample was chosen. Where a list has a single entry, its selecting fields are -1, and
    // the tests see that entry told at differing counts of outs and hits.
    auto content = std::make_shared<QuilloData>();
    content->ListArticleTitles = {{"[title] PTEAM over LOSER", -1}};
    for (int type = 0; type <= 5; ++type) {
        content->ArticleIntros.push_back({"[intro " + std::to_string(type) + "]", type});
        content->InningAdditionnalInfo.push_back({"[in front] ", type});
    }
    // Quotes have one type more than the inning introductions and run labels. Type 4 is the one
    // the tests expect after a home run, where a run-scoring double gets type 0.
    for (int type = 0; type <= 4; ++type) {
        const std::string t = std::to_string(type);
        if (type < 4) {
            content->InningIntros.push_back({"[inning " + t + "] ", type});
            content->RunsLabels.push_back({" [runs " + t + "]", type});
        }
        QuilloInterviewSample quote;
        quote.Text = "[quote " + t + "] ";
        quote.Type = type;
        content->RunsInterviews.push_back(quote);
    }
    QuilloHitSample hit;
    hit.Text = "BATTER HITVERB";
    hit.HitsCount = -1;
    content->HitsLabels = {hit};
    QuilloOutSample out;
    out.Text = "BATTER out. ";
    out.Outs = -1;
    out.Hits = -1;
    content->OutsLabels = {out};
    QuilloKSample k;
    k.Text = "PITCHER fanned BATTER. ";
    k.KCount = -1;
    k.Outs = -1;
    content->KLabels = {k};
    content->WalkLabels = {{"BATTER walked. ", -1}};
    content->InningManyRunsLabel = {{"[many RUNS] ", -1}};
    // One sample for each step of ten from 40 to 90, the range GetPitcherPerformance is held to in
    // the figures test above.
    for (int performance = 40; performance <= 90; performance += 10) {
        QuilloPitcherSample sample;
        sample.Text = "[pitched " + std::to_string(performance) + "] PITCHER GIP GK";
        sample.Performance = performance;
        content->PitcherPerformance.push_back(sample);
    }
    // All nine pairs of category and type share one text, so the starter's report reads the same
    // whichever pair his rating and game select.
    for (int category = 0; category <= 2; ++category) {
        for (int type = 0; type <= 2; ++type) {
            QuilloPitcherSample sample;
            sample.Text = "[expected]";
            sample.PlayerRatingCategory = category;
            sample.GameScoreType = type;
            content->PitcherPerformanceExpectations.push_back(sample);
        }
    }
    content->ArticleConclusions = {{{"[end]", -1}, false}};
    content->ArticleConclusionsPlayoffs = {{{"[playoffs]", -1}, false}};
    // These two lines state the claim they make about the table. The rows built with Unsettled
    // depend on it: there neither claim holds, and neither line may appear.
    content->ArticleConclusionsStanding = {{{"TEAM lead by LEAD GAME.", -1, {QuilloClaim::LeadsDivision}}, false},
                                           {{"TEAM GB GAME behind FIRSTTEAM.", -1, {QuilloClaim::BehindSettled}}, true}};
    content->ArticleConclusionsSameDivision = {{"SECONDTEAM GB GAME behind FIRSTTEAM.", -1}};
    return content;
}

// Gives the tests an engine loaded with the labelled content and two clubs with four batters and
// one pitcher each. The members are declared below the constructor but are built before its body
// runs, so the body can load the engine and fill the rosters.
class GameRecapTest : public test::TextStoreTest {
protected:
    GameRecapTest() {
        engine.Init(LabelledContent());
        // Lists of one word leave nothing to chance: "then" is the only link available between two
        // plays, so the tests can search for whole sentences.
        engine.SetStringProvider(std::make_shared<test::KeyStrings>(
            std::map<std::string, std::string>{{"quillo_inning_top", "top"},
                                               {"quillo_inning_bottom", "bottom"}},
            std::map<std::string, std::vector<std::string>>{
                {"quillo_links", {"then"}},
                {"quillo_pitches", {"slider"}},
                {"quillo_outs", {"out"}},
                {"quillo_pitchers_report", {"Meanwhile, "}},
                {"quillo_batter_alt_desc", {"a", "b", "c", "d", "e", "f"}},
                {"quillo_pitcher_alt_desc", {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}}}));
        // The city in front keeps the two rosters apart, since both clubs use the same four short
        // names. The loop copies the pointers, not the clubs, so the players end up in the
        // members.
        for (const auto& team : {home, visitor}) {
            for (const char* name : {"Abe", "Bo", "Cy", "Dee"})
                team->listBatters.push_back(test::MakeBatter(team->City + name));
            team->listPitchers.push_back(test::MakePitcher(team->City + "Ace"));
        }
        visitor->Conference = 1;
    }

    // How the recap writes a player: his Name inside a link that carries his Id, within two pairs
    // of bold tags. Expected sentences are built with it so that they match the markup exactly.
    static std::string Link(const SportsPlayer& player) {
        return "<b><b><link=player/" + player.Id + ">" + player.Name + "</link></b></b>";
    }
    // The two records go in as winner and loser, not as home and visitor. With isHomeWinner false,
    // winnerStats therefore belongs to the visitors.
    std::string Recap(const BaseballGameScore& score, bool isHomeWinner, const QuilloTeamStats& winnerStats,
                      const QuilloTeamStats& loserStats) {
        return engine.GetArticleAboutGame({"4", "Ines", ""}, score, isHomeWinner ? home : visitor,
                                          isHomeWinner ? visitor : home, winnerStats, loserStats, false,
                                          false, false);
    }
    // A first-placed club at 10-5. Both flags are set so that the line claiming the division lead
    // may be told; lead is in whole games, so 0 can still mean half a game.
    QuilloTeamStats Leader(int lead) const {
        QuilloTeamStats stats{10, 5, 1, 0, lead, home, 0, 0};
        stats.leadsForSure = true;
        stats.ledBefore = true;
        return stats;
    }
    QuilloTeamStats Behind(int gb) const {
        // Each game behind turns a win of the 10-5 leader into a loss. With gb at 3 the record is
        // 7-8, which is (3 + 3) / 2 = 3 games back, or 6 half games. The sixth field is the club
        // in first place, here the home side.
        QuilloTeamStats stats{10 - gb, 5 + gb, 2, gb, 0, home, 0, 0};
        stats.halfGamesBehind = 2 * gb;
        // A club no games behind has no distance to claim, so gb of 0 leaves this false.
        stats.isBehindSettled = gb > 0;
        return stats;
    }
    // First and second in the table while the day's other games may change both.
    QuilloTeamStats Unsettled(int rank) const {
        // The second club is half a game back, which is 0 in whole games. The flags that Leader
        // and Behind set are not touched here, and that is what keeps both standings claims from
        // being told.
        QuilloTeamStats stats{1, 0, rank, 0, 0, home, 0, 0};
        stats.halfGamesBehind = rank > 1 ? 1 : 0;
        return stats;
    }

    std::shared_ptr<BaseballTeam> home = std::make_shared<BaseballTeam>("Erie", "Otters", "#114477");
    std::shared_ptr<BaseballTeam> visitor = std::make_shared<BaseballTeam>("Reno", "Rattlers", "#771144");
    std::shared_ptr<BaseProceduralTextEngine> text = std::make_shared<BaseProceduralTextEngine>();
    // Members are built in the order of their declaration, so text has to stand above the engine
    // that is given it. The engine runs without a feed, its provider returning null, and without a
    // naming function.
    Engine engine{saver, text, [] { return nullptr; }, nullptr};
};

// The visitors' half: their batters against the home starter.
std::shared_ptr<BaseballGameScore> OneHalf(const BaseballTeam& home, std::vector<GameHit> visitorsFirst) {
    // The visitors' 1st is left out here because the given plays become that half below. Their
    // other eight innings keep the made-up pitcher of ScoreOf, so the home starter is credited
    // with one inning only.
    auto score = ScoreOf({0, 0, 0, 0, 0, 0, 0, 0, -1}, {-1, 0, 0, 0, 0, 0, 0, 0, 0});
    // HomeHitResults holds the halves in which the home side bats, so the first entry of each list
    // is the visitors' pitcher. ScoreOf puts that entry in each list it creates, which makes
    // front() valid.
    for (auto& [inning, list] : *score->HomeHitResults)
        list.front().SetHitterId(std::string("nobody"));
    // The pitcher has to precede the plays he pitched to, as in the lists of ScoreOf. The home
    // club must have at least one pitcher.
    visitorsFirst.insert(visitorsFirst.begin(), GameHit(home.listPitchers.front()->Id, GameHit::PITCHING));
    (*score->VisitorHitResults)[1] = std::pmr::vector<GameHit>(visitorsFirst.begin(), visitorsFirst.end());
    // The recap is called with a winner and a loser, so the score itself has to say which club was
    // at home.
    score->homeTeamId = home.Id;
    return score;
}

// The batter's own RUN after his HOMERUN must not read as a runner driven in, so no "scoring"
// follows the verb. The half holds one run; once it is told, the single after it is left out.
TEST_F(GameRecapTest, ASoloHomeRunScoresNobodyElseAndEndsTheTelling) {
    const auto& batters = visitor->listBatters;
    const auto score =
        OneHalf(*home, {GameHit(batters[0]->Id, GameHit::HOMERUN), GameHit(batters[0]->Id, GameHit::RUN),
                        GameHit(batters[1]->Id, GameHit::SINGLE)});
    const std::string recap = Recap(*score, false, Leader(2), Behind(1));
    EXPECT_NE(recap.find("[inning 0] " + Link(*batters[0]) + " homered, [runs 0]\n[quote 4] "),
              std::string::npos)
        << recap;
    EXPECT_EQ(recap.find(batters[1]->Name), std::string::npos) << recap;
}

TEST_F(GameRecapTest, RunnersWhoScoreAreNamedAndFollowUpsAreLinked) {
    const auto& b = visitor->listBatters;
    // This batter also singles and scores later, so his name belongs in the recap. That is why the
    // check below looks for his link followed by " out" and not for the name alone.
    GameHit runnerOut(b[3]->Id, GameHit::OUT);
    runnerOut.IsRunnerOut = true;
    const auto score =
        OneHalf(*home, {runnerOut, GameHit(b[0]->Id, GameHit::OUT), GameHit(b[1]->Id, GameHit::STRIKEOUT),
                        GameHit(b[2]->Id, GameHit::SINGLE), GameHit(b[3]->Id, GameHit::SINGLE),
                        GameHit(b[0]->Id, GameHit::DOUBLE),
                        // The game writes the run batted in before each run.
                        GameHit(b[0]->Id, GameHit::RBI), GameHit(b[2]->Id, GameHit::RUN),
                        GameHit(b[0]->Id, GameHit::RBI), GameHit(b[3]->Id, GameHit::RUN),
                        GameHit(b[1]->Id, GameHit::OUT)});
    // The second batter strikes out and later makes the last out. The final check compares the
    // first and last places of his link: equal places mean he is named once, for the strikeout.
    const std::string recap = Recap(*score, false, Leader(0), Behind(1));
    // The strikeout's pitcher is the one of the sentence before, so he goes unnamed.
    EXPECT_NE(recap.find(Link(*b[0]) + " out, then fanned " + Link(*b[1]) + ". "), std::string::npos)
        << recap;
    // A hit that drove in nobody runs on into the next one.
    EXPECT_NE(recap.find(Link(*b[2]) + " singled, then " + Link(*b[3]) + " singled, then " + Link(*b[0]) +
                         " doubled, scoring " + Link(*b[2]) + " and " + Link(*b[3]) +
                         " [runs 0]\n[quote 0] "),
              std::string::npos)
        << recap;
    // A runner out on the bases made no play to tell.
    EXPECT_EQ(recap.find(Link(*b[3]) + " out"), std::string::npos) << recap;
    // Both runs are told, so the last out is not.
    EXPECT_EQ(recap.rfind(Link(*b[1])), recap.find(Link(*b[1]))) << recap;
}

// "Scetti fanned Scetti" reads as one man: a batter and a pitcher of one surname are named in full
// where a sentence names both, and by surname where it names one.
TEST_F(GameRecapTest, ABatterAndAPitcherOfOneSurnameAreNamedInFull) {
    // References into the rosters the engine will read, so the names changed here are the ones the
    // recap looks up by Id.
    auto& batter = *visitor->listBatters[0];
    auto& hitter = *visitor->listBatters[1];
    auto& pitcher = *home->listPitchers.front();
    batter.FirstName = "Tomas";
    pitcher.FirstName = "Luca";
    batter.Name = pitcher.Name = "Scetti";
    const auto full = [](const SportsPlayer& player) {
        return "<b><b><link=player/" + player.Id + ">" + player.FirstName + " " + player.Name + "</link></b></b>";
    };
    // The strikeout names two men of one surname in a sentence; the home run names a single batter
    // with a different one, who must keep the short form.
    const auto score = OneHalf(*home, {GameHit(batter.Id, GameHit::STRIKEOUT),
                                       GameHit(hitter.Id, GameHit::HOMERUN), GameHit(hitter.Id, GameHit::RUN)});
    const std::string recap = Recap(*score, false, Leader(1), Behind(1));
    EXPECT_NE(recap.find(full(pitcher) + " fanned " + full(batter)), std::string::npos) << recap;
    EXPECT_NE(recap.find(Link(hitter) + " homered"), std::string::npos) << recap;
}

// "drew first blood ... to draw first blood": where the inning's introduction
// has told the fact the play's label would tell, the sentence ends with the play.
TEST_F(GameRecapTest, ALabelThatTellsTheIntroductionsFactAgainIsLeftOut) {
    auto content = LabelledContent();
    // The first introduction and the first run label are both of type 0, the kind chosen for a
    // game's first runs. Giving them the same Tells makes the second a repetition of the first.
    // Init is then called again so that the engine takes this content over the one from the
    // constructor.
    content->InningIntros[0].Tells = "FirstRuns";
    content->RunsLabels[0].Tells = "FirstRuns";
    engine.Init(content);
    const auto& b = visitor->listBatters;
    // Leaving out the label must also take away the comma or space before it: the sentence closes
    // with a full stop right after "homered" or after the last runner named, and the quote still
    // follows.
    const struct {
        const char* name;
        std::vector<GameHit> half;
        std::string told;
    } cases[] = {
        {"a solo home run",
         {GameHit(b[0]->Id, GameHit::HOMERUN), GameHit(b[0]->Id, GameHit::RUN)},
         Link(*b[0]) + " homered.\n[quote 4] "},
        {"a runner driven in",
         {GameHit(b[1]->Id, GameHit::SINGLE), GameHit(b[0]->Id, GameHit::DOUBLE), GameHit(b[0]->Id, GameHit::RBI),
          GameHit(b[1]->Id, GameHit::RUN)},
         " doubled, scoring " + Link(*b[1]) + ".\n[quote 0] "},
    };
    for (const auto& c : cases) {
        const std::string recap = Recap(*OneHalf(*home, c.half), false, Leader(2), Behind(1));
        // The introduction has to be found first: without it, a missing label would prove nothing
        // about repetition.
        EXPECT_NE(recap.find("[inning 0] "), std::string::npos) << c.name << "\n" << recap;
        EXPECT_NE(recap.find(c.told), std::string::npos) << c.name << "\n" << recap;
        EXPECT_EQ(recap.find("[runs 0]"), std::string::npos) << c.name << "\n" << recap;
    }
}

TEST_F(GameRecapTest, StandingsLinesCountTheGamesBetweenTheTeams) {
    const auto score = OneHalf(*home, {GameHit(visitor->listBatters[0]->Id, GameHit::HOMERUN),
                                       GameHit(visitor->listBatters[0]->Id, GameHit::RUN)});
    // Both records name the home side as the club in first place, so when the Otters trail, the
    // line sets them behind themselves. In one division the line is built from the two clubs of
    // the game instead. The distances also show the wording: 0 and 1 take "game", 2 takes "games".
    const struct {
        const char* name;
        bool sameDivision;
        QuilloTeamStats winner;
        QuilloTeamStats loser;
        // A whole sentence where it must be told, but only a fragment where it must not, so that a
        // line with any club or distance would be caught.
        std::string line;
        bool isTold = true;
    } cases[] = {
        {"a leader half a game up", false, Leader(0), Behind(3), "<b>The Reno Rattlers</b> lead by 0 game."},
        {"a leader two games up", false, Leader(2), Behind(3), "<b>The Reno Rattlers</b> lead by 2 games."},
        {"one game behind", false, Leader(2), Behind(1),
         "<b>The Erie Otters</b> 1 game behind <b>the Erie Otters</b>."},
        {"one division", true, Leader(2), Behind(1),
         "<b>The Erie Otters</b> 1 game behind <b>the Reno Rattlers</b>."},
        // While the day's other games can still change the table, neither
        // club is said to lead nor to trail by any distance.
        {"first before the day is over", false, Unsettled(1), Unsettled(2), " lead by ", false},
        {"behind before the day is over", false, Unsettled(1), Unsettled(2), " behind ", false},
    };
    for (const auto& c : cases) {
        // The visitors are shared by all rows, so their division is set both ways each time;
        // otherwise the row for one division would carry over into those after it.
        visitor->Conference = c.sameDivision ? home->Conference : home->Conference + 1;
        const std::string recap = Recap(*score, false, c.winner, c.loser);
        EXPECT_EQ(recap.find(c.line) != std::string::npos, c.isTold) << c.name << "\n" << recap;
    }
}

TEST_F(GameRecapTest, TheStarterReportCountsHisInnings) {
    const auto& b = visitor->listBatters;
    // Two strikeouts give only two outs, yet the report counts the half as one inning. The search
    // starts at the pitcher's link and leaves out the "[pitched ...]" label before it, so the
    // performance figure is not fixed by this test.
    const auto score =
        OneHalf(*home, {GameHit(b[0]->Id, GameHit::STRIKEOUT), GameHit(b[1]->Id, GameHit::STRIKEOUT),
                        GameHit(b[2]->Id, GameHit::SINGLE), GameHit(b[2]->Id, GameHit::RUN)});
    const std::string recap = Recap(*score, false, Leader(1), Behind(1));
    EXPECT_NE(recap.find(Link(*home->listPitchers.front()) + " one inning two Ks [expected]"),
              std::string::npos)
        << recap;
    // The home side's starter is not on the visitors' roster: his report is empty.
    EXPECT_NE(recap.find("\n\nMeanwhile, \n\n[end]"), std::string::npos) << recap;
}

} // namespace
} // namespace xb
