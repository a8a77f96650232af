// A generated league plays a whole season with the shipped recap content, and
// every game gets its recap right after its day: none fails, none leaves a
// token or a sealed name in its text, and a sample of them is written into the
// build folder for a reader to judge.

#include "baseball/HeadlessSeasonFixture.h"
#include "sports/baseball/BaseballGameDay.h"
#include "sports/baseball/BaseballGameScore.h"
#include "support/ShippedStrings.h"
#include "text/QuilloTeamStats.h"

#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <sstream>

namespace xb {
namespace {

// Every recap this often goes into the sample.
constexpr int SAMPLE_EVERY = 61;

// Upper-case words a finished recap may hold: statistics and positions.
bool IsAllowedCapitals(const std::string& word) {
    static const std::set<std::string> allowed = {"ERA", "MVP", "SS", "LF", "CF", "RF", "DH", "XB"};
    return allowed.count(word) > 0;
}

// What is left of a template in a finished text, or empty.
std::string LeftOver(const std::string& recap) {
    const std::string plain = std::regex_replace(recap, std::regex("<[^>]*>"), "");
    if (plain.find("0zq") != std::string::npos) return "a sealed name";
    for (const char mark : {'{', '}', '|', '['})
        if (plain.find(mark) != std::string::npos) return std::string("the mark ") + mark;
    static const std::regex capitals("\\b[A-Z]{2,}\\b");
    for (std::sregex_iterator it(plain.begin(), plain.end(), capitals), end; it != end; ++it)
        if (!IsAllowedCapitals(it->str())) return "the token " + it->str();
    return {};
}

class RecapSampleTest : public test::HeadlessSeasonTest {
protected:
    void RecapDay(const BaseballGameDay& gameDay) {
        for (const auto& score : gameDay.listGameScores) {
            if (!score || score->summary != "Completed") continue;
            const auto winner = season->GetTeamById(score->GetWinnerTeamId());
            const auto loser = season->GetTeamById(score->GetLoserTeamId());
            ASSERT_TRUE(winner && loser);
            const auto statsOf = [&](const std::shared_ptr<SportsTeam>& team) {
                return QuilloTeamStats::GetQuilloTeamStatsFromTeamStats(season->GetListTeams(),
                                                                        season->GetListTeamsStats(), team,
                                                                        *season->GetTeamStatsById(team->Id));
            };
            const std::string recap =
                magazine->CreateArticleAboutGamescore(*season, *score, winner, loser, statsOf(winner),
                                                      statsOf(loser), feed->GetRandomReporter(), false);
            ++recaps;
            const std::string problem = LeftOver(recap);
            EXPECT_EQ(problem, "") << recap;
            const auto stored = magazine->GetArticleById(score->id);
            ASSERT_NE(stored, nullptr);
            if (recaps % SAMPLE_EVERY == 1) sample << "## " << stored->Title << "\n\n" << recap << "\n\n";
        }
    }

    int recaps = 0;
    int games = 0;
    std::ostringstream sample;
};

TEST_F(RecapSampleTest, EveryGameOfASeasonGetsARecapThatReads) {
    magazine->SetStringProvider(std::make_shared<test::ShippedStrings>());
    NewLeague();
    for (int days = 0; days < 200 && !season->IsSeasonComplete(); ++days) {
        const int today = season->CurrentDay;
        const bool isPreseason = season->IsPreseason;
        PlayDay();
        if (isPreseason) continue;
        const auto gameDay = season->GetGameDay(today);
        ASSERT_NE(gameDay, nullptr);
        for (const auto& score : gameDay->listGameScores)
            if (score && score->summary == "Completed") ++games;
        RecapDay(*gameDay);
        if (HasFatalFailure()) return;
    }
    ASSERT_TRUE(season->IsSeasonComplete());
    EXPECT_GT(games, 1000);
    EXPECT_EQ(recaps, games);
    std::ofstream(std::filesystem::path(XB_TEST_OUTPUT_DIR) / "recap_samples.md") << sample.str();
}

} // namespace
} // namespace xb
