// The shipped recap content: a sentence for every value a game can ask for,
// enough variants of each, only the tokens each list's operation fills, and
// the word lists the recaps read from the interface strings.

#include "support/ShippedStrings.h"
#include "text/ContentChecks.h"
#include "text/QuilloData.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace xb::test {
namespace {

// Loads the recap content once for the whole suite and tests it as data: no recap is written here.
// The tests count the samples that match a value a game can produce and compare the count with a
// minimum, or walk the lists to check the tokens, facts and claims their samples name. The helper
// templates let the same checks run over lists of different sample types. The last test leaves the
// shared content alone and reads the interface strings instead.
class RecapContentTest : public TextContentTest {
protected:
    static void SetUpTestSuite() {
        // This static function hides the one of the base class, and GoogleTest calls the version
        // found through the derived fixture, so the base setup has to be called by hand.
        TextContentTest::SetUpTestSuite();
        content = JsonConverter::FromResFile<QuilloData>(QuilloData::RESOURCE_PATH);
    }

    // The lists hold different sample types. Copying out their Text gives one plain type, so a
    // single table can hold them all and pass them to CheckList.
    template <class Sample> static std::vector<std::string> Texts(const std::vector<Sample>& list) {
        std::vector<std::string> texts;
        for (const auto& sample : list)
            texts.push_back(sample.Text);
        return texts;
    }
    template <class Sample, class Filter>
    static std::size_t Count(const std::vector<Sample>& list, Filter filter) {
        // std::count_if returns a signed difference type. The cast lets the result be compared
        // with unsigned minimums such as 1u without mixing signs.
        return static_cast<std::size_t>(std::count_if(list.begin(), list.end(), filter));
    }
    // The match is exact: samples of type -1 are not counted for another type. A caller that
    // accepts them as well has to add a second count, as the title check does.
    template <class Sample> static std::size_t OfType(const std::vector<Sample>& list, int type) {
        return Count(list, [type](const Sample& s) { return s.Type == type; });
    }

    // Static because SetUpTestSuite has no fixture object to fill, and because GoogleTest builds a
    // new fixture for each test while the content is to be read once.
    static inline QuilloData content;
};

TEST_F(RecapContentTest, EveryListFillsOnlyItsOwnTokens) {
    // Shared by the two pitcher lists, so a token added here is allowed in both. In these token
    // lists a name that contains another stands before it, as PITCHERD does before PITCHER: a
    // search for the shorter one would also match inside the longer.
    const TokenRules pitcherReport{
        {"PITCHERD", "PITCHER", "GHITS", "GRUNS", "GIP", "GK", "ERA", "WINRECORD", "TEAM", "CITY", "COACH"},
        true};
    // One row for each list: the name shown on failure, the texts, and the tokens allowed in them.
    // A list without a row is not checked by this test, so a new content list needs its own row
    // here.
    const std::pair<const char*, std::pair<std::vector<std::string>, TokenRules>> lists[] = {
        {"ListArticleTitles", {Texts(content.ListArticleTitles), {{"PTEAM", "LOSER", "OTEAM"}}}},
        {"ArticleIntros",
         {Texts(content.ArticleIntros),
          {{"GAMECITY", "WINNERSCORE", "LOSERSCORE", "ADJSCORE", "SCORE", "WINNER", "LOSER"}}}},
        {"InningIntros", {Texts(content.InningIntros), {{"OTEAM", "INNINGDIR", "INNING"}}}},
        {"OutsLabels",
         {Texts(content.OutsLabels),
          {{"PITCHERD", "PITCHER", "BATTER", "POSITION", "PITCH", "SPEED", "OUTNUMBER", "OUT"}, true}}},
        {"HitsLabels",
         {Texts(content.HitsLabels), {{"BATTER", "PITCHER", "PITCH", "SPEED", "HITVERB"}, true}}},
        {"KLabels",
         {Texts(content.KLabels),
          {{"PITCHERD", "PITCHER", "BATTER", "PITCH", "SPEED", "POSITION", "OUTNUMBER"}, true}}},
        {"RunsLabels", {Texts(content.RunsLabels), {{"RUN"}}}},
        {"RunsInterviews",
         {Texts(content.RunsInterviews),
          {{"PITCHERD", "PITCHER", "BATTERD", "BATTER", "RUN", "COACH"}, true}}},
        {"WalkLabels", {Texts(content.WalkLabels), {{"PITCHER", "BATTER", "PITCH"}}}},
        {"InningAdditionnalInfo", {Texts(content.InningAdditionnalInfo), {{"BATTINGTEAM", "PITCHINGTEAM"}}}},
        {"InningManyRunsLabel",
         {Texts(content.InningManyRunsLabel), {{"BATTINGTEAM", "PITCHINGTEAM", "RUNS"}}}},
        {"PitcherPerformance", {Texts(content.PitcherPerformance), pitcherReport}},
        {"PitcherPerformanceExpectations", {Texts(content.PitcherPerformanceExpectations), pitcherReport}},
        {"ArticleConclusions",
         {Texts(content.ArticleConclusions),
          {{"WINNERCITY", "LOSERCITY", "WINNERSCORE", "LOSERSCORE", "WWINS", "WLOSSES", "LWINS",
            "LLOSSES"}}}},
        {"ArticleConclusionsPlayoffs",
         {Texts(content.ArticleConclusionsPlayoffs),
          {{"WINNERCITY", "LOSERCITY", "WINNERSCORE", "LOSERSCORE"}}}},
        {"ArticleConclusionsStanding",
         {Texts(content.ArticleConclusionsStanding), {{"LEAD", "GB", "GAME", "FIRSTTEAM", "TEAM"}}}},
        {"ArticleConclusionsSameDivision",
         {Texts(content.ArticleConclusionsSameDivision), {{"GB", "GAME", "FIRSTTEAM", "SECONDTEAM"}}}},
    };
    for (const auto& [name, list] : lists)
        CheckList(name, list.first, list.second);
}

TEST_F(RecapContentTest, EveryValueAGameAsksForHasItsSentences) {
    for (int gameType = 0; gameType <= 5; ++gameType) {
        EXPECT_GE(OfType(content.ArticleIntros, gameType), MIN_VARIANTS) << gameType;
        EXPECT_GE(OfType(content.InningAdditionnalInfo, gameType), 1u) << gameType;
        // Titles of type -1 count towards the minimum of each game type. With two titles of type 3
        // and four of type -1, game type 3 has six to its name.
        EXPECT_GE(OfType(content.ListArticleTitles, gameType) + OfType(content.ListArticleTitles, -1),
                  MIN_VARIANTS)
            << gameType;
    }
    // Only a one-sided game adds to the half-inning that took the lead.
    EXPECT_GE(OfType(content.InningAdditionnalInfo, 1), MIN_VARIANTS);
    for (int scoringType = 0; scoringType <= 4; ++scoringType) {
        // Scoring type 4 is asked of the interviews alone; the inning introductions and the run
        // labels need sentences for types 0 to 3.
        if (scoringType < 4) {
            EXPECT_GE(OfType(content.InningIntros, scoringType), MIN_VARIANTS) << scoringType;
            EXPECT_GE(OfType(content.RunsLabels, scoringType), MIN_VARIANTS) << scoringType;
        }
        EXPECT_GE(OfType(content.RunsInterviews, scoringType), MIN_VARIANTS) << scoringType;
    }
    // Six steps, 40, 50 and so on to 90, compared for equality. A sample marked 45 would count for
    // none of them.
    for (int performance = 40; performance <= 90; performance += 10)
        EXPECT_GE(Count(content.PitcherPerformance,
                        [performance](const QuilloPitcherSample& s) { return s.Performance == performance; }),
                  RARE_VARIANTS)
            << performance;
    for (int category = 0; category <= 2; ++category)
        for (int type = 0; type <= 2; ++type)
            EXPECT_GE(Count(content.PitcherPerformanceExpectations,
                            [&](const QuilloPitcherSample& s) {
                                // Both values must match, so the nine pairs are counted apart:
                                // plenty of sentences for pair 0/1 do nothing for an empty pair
                                // 0/2.
                                return s.PlayerRatingCategory == category && s.GameScoreType == type;
                            }),
                      RARE_VARIANTS)
                << category << "/" << type;
    // Sentences for any count, so that no count a half-inning reaches is without one.
    EXPECT_GE(
        Count(content.OutsLabels, [](const QuilloOutSample& s) { return s.Outs == -1 && s.Hits == -1; }),
        MIN_VARIANTS);
    EXPECT_GE(Count(content.HitsLabels, [](const QuilloHitSample& s) { return s.HitsCount == -1; }),
              MIN_VARIANTS);
    EXPECT_GE(Count(content.KLabels, [](const QuilloKSample& s) { return s.KCount == -1 && s.Outs == -1; }),
              MIN_VARIANTS);
    // Counted apart for each value of the flag, so a surplus of sentences on one side cannot hide
    // a shortage on the other.
    for (const bool behind : {false, true})
        EXPECT_GE(Count(content.ArticleConclusionsStanding,
                        [behind](const QuilloConclusionSample& s) { return s.Behind == behind; }),
                  MIN_VARIANTS);
}

// A game fact is named alike wherever it is told, or two sentences telling it
// would not be known as one; and every story finds a conclusion that does not
// tell again what its introduction told.
TEST_F(RecapContentTest, EveryToldFactHasOneNameAndLeavesAConclusionFree) {
    // The complete list of names a sample may carry in Tells. A new fact has to be added here too,
    // and a misspelt one fails with the sentence that holds it.
    const std::set<std::string> facts = {"FirstRuns", "Tie", "Lead", "WireToWire", "LateRally"};
    // A generic lambda, since the five lists differ in sample type. An empty Tells means the
    // sentence tells no named fact and is passed over.
    const auto check = [&](const auto& list, const char* name) {
        for (const auto& sample : list)
            if (!sample.Tells.empty()) {
                EXPECT_EQ(facts.count(sample.Tells), 1u) << name << ": " << sample.Text;
            }
    };
    check(content.ArticleIntros, "ArticleIntros");
    check(content.ArticleConclusions, "ArticleConclusions");
    check(content.InningIntros, "InningIntros");
    check(content.RunsLabels, "RunsLabels");
    check(content.RunsInterviews, "RunsInterviews");
    for (int gameType = 0; gameType <= 5; ++gameType) {
        // Gathers what any introduction of this type may tell, not what one story told.
        // Introductions without a fact put an empty string in the set, which does no harm because
        // the conclusions test for an empty Tells first.
        std::set<std::string> introduced;
        for (const auto& intro : content.ArticleIntros)
            if (intro.Type == gameType) introduced.insert(intro.Tells);
        EXPECT_GE(Count(content.ArticleConclusions,
                        [&](const QuilloSample& s) {
                            // If the introductions of a type tell Tie and Lead, a conclusion
                            // telling LateRally or nothing is free, and one telling Tie is not.
                            // Conclusions of type -1 serve each game type.
                            return (s.Type == gameType || s.Type == -1) &&
                                   (s.Tells.empty() || introduced.count(s.Tells) == 0);
                        }),
                  1u)
            << gameType;
    }
    // A quote of each kind is left once the inning's introduction has told its fact.
    for (int scoringType = 0; scoringType <= 4; ++scoringType)
        EXPECT_GE(Count(content.RunsInterviews,
                        [scoringType](const QuilloInterviewSample& s) { return s.Type == scoringType && s.Tells.empty(); }),
                  1u)
            << scoringType;
}

// A claim is one the recap can check, and every starter's line finds words
// that claim nothing beyond it, so no report goes missing for lack of a fact.
TEST_F(RecapContentTest, EveryClaimIsKnownAndEveryStarterFindsPlainWords) {
    // Built from the QuilloClaim constants, so the text in the content must equal a constant
    // exactly. BestForm is not among them: a sentence in the four lists below that claims it would
    // fail.
    const std::set<std::string> known = {QuilloClaim::LeadsDivision,      QuilloClaim::LedBefore,
                                         QuilloClaim::NewLeader,          QuilloClaim::BehindSettled,
                                         QuilloClaim::AheadLeadsDivision, QuilloClaim::AheadBefore,
                                         QuilloClaim::TeamLost,           QuilloClaim::EarlierOutings,
                                         QuilloClaim::Worsening};
    const auto checkClaims = [&known](const char* name, const auto& list) {
        for (const auto& sample : list)
            for (const auto& claim : sample.Claims)
                EXPECT_TRUE(known.count(claim)) << name << ": " << claim << " in " << sample.Text;
    };
    checkClaims("ArticleConclusionsStanding", content.ArticleConclusionsStanding);
    checkClaims("ArticleConclusionsSameDivision", content.ArticleConclusionsSameDivision);
    checkClaims("PitcherPerformance", content.PitcherPerformance);
    checkClaims("PitcherPerformanceExpectations", content.PitcherPerformanceExpectations);
    const auto plain = [](const QuilloPitcherSample& s) { return s.Claims.empty(); };
    // The earlier test counts sentences with claims as well. Here at least one for each
    // performance must have an empty Claims, or a starter whose facts support no claim would be
    // left without words.
    for (int performance = 40; performance <= 90; performance += 10)
        EXPECT_GE(Count(content.PitcherPerformance,
                        [&](const QuilloPitcherSample& s) { return s.Performance == performance && plain(s); }),
                  1u)
            << performance;
    for (int category = 0; category <= 2; ++category)
        for (int type = 0; type <= 2; ++type)
            EXPECT_GE(Count(content.PitcherPerformanceExpectations,
                            [&](const QuilloPitcherSample& s) {
                                return s.PlayerRatingCategory == category && s.GameScoreType == type && plain(s);
                            }),
                      1u)
                << category << "/" << type;
    // A new leader and an old one both have their words.
    for (const char* before : {QuilloClaim::LedBefore, QuilloClaim::NewLeader})
        EXPECT_GE(Count(content.ArticleConclusionsStanding,
                        [before](const QuilloConclusionSample& s) {
                            // Sentences for a team that is behind do not count, even with the
                            // right claim. The constant is turned into a std::string so that
                            // std::find compares text.
                            return !s.Behind && std::find(s.Claims.begin(), s.Claims.end(), std::string(before)) !=
                                                    s.Claims.end();
                        }),
                  1u)
            << before;
}

TEST_F(RecapContentTest, TheStringsHoldEveryWordTheRecapsRead) {
    const ShippedStrings strings;
    // Each key is paired with the fewest entries its array may have. A missing or shortened array
    // fails under its own key, and the loop goes on to the next.
    const std::pair<const char*, std::size_t> arrays[] = {{"quillo_pitches", MIN_VARIANTS},
                                                          {"quillo_outs", MIN_VARIANTS},
                                                          {"quillo_links", 3},
                                                          {"quillo_pitchers_report", MIN_VARIANTS},
                                                          {"quillo_batter_alt_desc", 6},
                                                          {"quillo_pitcher_alt_desc", 10},
                                                          {"game_adjectives", 6}};
    for (const auto& [key, minimum] : arrays)
        EXPECT_GE(strings.GetStringArray(key).size(), minimum) << key;
    // Links go before a sentence whose subject was dropped: "then" or "and" must end them.
    for (const auto& link : strings.GetStringArray("quillo_links"))
        EXPECT_TRUE(link.ends_with("then") || link == "and") << link;
    // These two are single strings and not arrays, so they are checked for being filled and not
    // for a number of entries.
    EXPECT_FALSE(strings.GetString("quillo_inning_top").empty());
    EXPECT_FALSE(strings.GetString("quillo_inning_bottom").empty());
}

} // namespace
} // namespace xb::test
