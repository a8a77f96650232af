// A season of the packaged league, every game recapped after its day: each
// sentence of the shipped recap content that states a fact beyond its figures
// is checked against the records it speaks of. The race against the day's
// table, "from start to finish" against the game's line score, a starter's
// words against his own line; and no recap draws first blood twice.

#include "baseball/HeadlessSeasonFixture.h"
#include "model/FigureFormat.h"
#include "sports/baseball/BaseballGameDay.h"
#include "sports/baseball/BaseballGameScore.h"
#include "sports/baseball/BaseballTeam.h"
#include "support/ShippedStrings.h"
#include "text/QuilloSample.h"
#include "text/QuilloTeamStats.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

namespace xb {
namespace {

// A template as a pattern: clubs and distances are captured in the order the
// template names them, any other token matches a short run of text.
struct ClaimPattern {
    std::regex pattern;
    std::vector<std::string> captured;
    std::set<std::string> claims;
    int type = -1;
    // The template's longest run of our own words: a text without it cannot
    // match, which spares most texts the slow pattern.
    std::string anchor;
};

ClaimPattern PatternOf(const nlohmann::json& sample) {
    ClaimPattern result;
    const std::string text = sample.at("Text").get<std::string>();
    if (sample.contains("Claims"))
        for (const auto& claim : sample["Claims"])
            result.claims.insert(claim.get<std::string>());
    result.type = sample.value("Type", -1);
    static const std::regex token("[A-Z]{2,}");
    std::string pattern;
    std::size_t at = 0;
    for (std::sregex_iterator it(text.begin(), text.end(), token), end; it != end; ++it) {
        std::string literal = text.substr(at, static_cast<std::size_t>(it->position()) - at);
        if (literal.size() > result.anchor.size()) result.anchor = literal;
        pattern += std::regex_replace(literal, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)");
        const std::string name = it->str();
        if (name == "TEAM" || name == "FIRSTTEAM" || name == "SECONDTEAM") {
            pattern += "<b>([Tt]he [^<]+)</b>";
            result.captured.push_back(name);
        } else if (name == "GB") {
            pattern += "(half a|[0-9]+(?:\\.5)?)";
            result.captured.push_back(name);
        } else {
            pattern += ".{1,160}?";
        }
        at = static_cast<std::size_t>(it->position() + it->length());
    }
    if (text.size() - at > result.anchor.size()) result.anchor = text.substr(at);
    pattern += std::regex_replace(text.substr(at), std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)");
    result.pattern = std::regex(pattern);
    return result;
}

std::vector<ClaimPattern> Patterns(const nlohmann::json& content, const char* list, bool claimedOnly) {
    std::vector<ClaimPattern> patterns;
    for (const auto& sample : content.at(list)) {
        auto pattern = PatternOf(sample);
        if (!claimedOnly || !pattern.claims.empty()) patterns.push_back(std::move(pattern));
    }
    return patterns;
}

std::string Lower(std::string name) {
    if (!name.empty()) name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    return name;
}

int CountOf(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

class RecapClaimsTest : public test::HeadlessSeasonTest {
protected:
    void SetUp() override {
        HeadlessSeasonTest::SetUp();
        std::ifstream file(std::filesystem::path(XB_TEST_ASSETS_DIR) / "Data" / "Scriptables" / "QuilloData.json");
        const auto content = nlohmann::json::parse(file);
        standings = Patterns(content, "ArticleConclusionsStanding", false);
        sameDivision = Patterns(content, "ArticleConclusionsSameDivision", false);
        pitchers = Patterns(content, "PitcherPerformance", true);
        for (auto& pattern : Patterns(content, "PitcherPerformanceExpectations", true))
            pitchers.push_back(std::move(pattern));
        for (const char* list : {"ListArticleTitles", "ArticleIntros", "ArticleConclusions", "InningAdditionnalInfo"})
            for (auto& pattern : Patterns(content, list, false))
                if (pattern.type == 1) wireToWire.push_back(std::move(pattern));
    }

    std::shared_ptr<SportsTeam> TeamNamed(const std::string& name) {
        for (const auto& team : season->GetListTeams())
            if (Lower(team->teamCompleteName()) == Lower(name)) return team;
        return nullptr;
    }

    // Half games by which `ahead` leads `behind` in the table.
    int HalfGames(const SportsTeam& ahead, const SportsTeam& behind) {
        return QuilloTeamStats::HalfGamesAhead(*season->GetTeamStatsById(ahead.Id),
                                               *season->GetTeamStatsById(behind.Id));
    }

    bool IsFirstAlone(const SportsTeam& team) {
        for (const auto& rival : season->GetListTeams()) {
            if (rival->Id == team.Id || rival->Conference != team.Conference) continue;
            const auto& a = *season->GetTeamStatsById(team.Id);
            const auto& b = *season->GetTeamStatsById(rival->Id);
            if (static_cast<long long>(a.Wins) * (b.Wins + b.Loses) <=
                static_cast<long long>(b.Wins) * (a.Wins + a.Loses))
                return false;
        }
        return true;
    }

    void CheckRace(const std::string& recap) {
        for (const auto* list : {&standings, &sameDivision}) {
            for (const auto& claim : *list) {
                if (recap.find(claim.anchor) == std::string::npos) continue;
                for (std::sregex_iterator it(recap.begin(), recap.end(), claim.pattern), end; it != end; ++it) {
                    ++raceClaims;
                    std::map<std::string, std::string> found;
                    for (std::size_t i = 0; i < claim.captured.size(); ++i)
                        found[claim.captured[i]] = (*it)[static_cast<int>(i) + 1].str();
                    const std::string sentence = it->str();
                    if (found.count("TEAM") && !found.count("FIRSTTEAM")) {
                        const auto team = TeamNamed(found["TEAM"]);
                        ASSERT_NE(team, nullptr) << sentence;
                        EXPECT_TRUE(IsFirstAlone(*team)) << sentence;
                        continue;
                    }
                    const auto first = TeamNamed(found["FIRSTTEAM"]);
                    const auto other = TeamNamed(found.count("TEAM") ? found["TEAM"] : found["SECONDTEAM"]);
                    ASSERT_TRUE(first && other) << sentence;
                    const int halfGames = HalfGames(*first, *other);
                    EXPECT_GT(halfGames, 0) << sentence;
                    EXPECT_EQ(found["GB"], FigureFormat::HalfGames(halfGames)) << sentence;
                    if (found.count("TEAM") || claim.claims.count(QuilloClaim::AheadLeadsDivision)) {
                        EXPECT_TRUE(IsFirstAlone(*first)) << sentence;
                    }
                }
            }
        }
    }

    // The line score, half-inning by half-inning: the winner ahead from its
    // first runs to the end, never caught level.
    static bool LedFromStartToFinish(const BaseballGameScore& score) {
        const bool homeWon = score.GetWinnerTeamId() == score.homeTeamId;
        int home = 0;
        int visitor = 0;
        int innings = 0;
        for (const auto* side : {score.HomeHitResults.get(), score.VisitorHitResults.get()})
            if (side && !side->empty()) innings = std::max(innings, side->rbegin()->first);
        for (int inning = 1; inning <= innings; ++inning) {
            for (const bool isHome : {false, true}) {
                (isHome ? home : visitor) += score.GetRunsScoredInInning(inning, isHome);
                if (home == 0 && visitor == 0) continue;
                if (homeWon ? home <= visitor : visitor <= home) return false;
            }
        }
        return true;
    }

    static std::string LineScore(const BaseballGameScore& score) {
        std::string line;
        for (const auto* side : {score.VisitorHitResults.get(), score.HomeHitResults.get()}) {
            for (const auto& [inning, hits] : *side)
                line += std::to_string(inning) + ":" + std::to_string(score.GetRunsScoredInInning(inning, side == score.HomeHitResults.get())) + " ";
            line += "\n";
        }
        return line;
    }

    void CheckStarters(const std::string& recap, const BaseballGameScore& score, const SportsTeam& winner,
                       const SportsTeam& loser) {
        for (const auto& claim : pitchers) {
            if (recap.find(claim.anchor) == std::string::npos) continue;
            for (std::sregex_iterator it(recap.begin(), recap.end(), claim.pattern), end; it != end; ++it) {
                const std::string sentence = it->str();
                for (const auto* team : {&winner, &loser}) {
                    // The report speaks of the starter: the pitcher of the other side's first play.
                    const auto& opponent =
                        team->Id == score.homeTeamId ? *score.VisitorHitResults : *score.HomeHitResults;
                    if (opponent.empty() || opponent.begin()->second.empty()) continue;
                    const std::string starterId(opponent.begin()->second.front().hitterId());
                    const auto& staff = dynamic_cast<const BaseballTeam&>(*team).listPitchers;
                    for (const auto& pitcher : staff) {
                        if (!pitcher || pitcher->Id != starterId ||
                            sentence.find(pitcher->Name) == std::string::npos)
                            continue;
                        ++pitcherClaims;
                        const auto& scores = pitcher->ListSeasonGameScores;
                        const std::size_t n = scores.size();
                        if (claim.claims.count(QuilloClaim::TeamLost)) {
                            EXPECT_NE(team->Id, score.GetWinnerTeamId()) << sentence;
                        }
                        if (claim.claims.count(QuilloClaim::EarlierOutings)) {
                            EXPECT_GT(n, 1u) << sentence;
                        }
                        if (claim.claims.count(QuilloClaim::Worsening)) {
                            EXPECT_TRUE(n >= 3 && scores[n - 1] < scores[n - 2] && scores[n - 2] < scores[n - 3])
                                << sentence;
                        }
                    }
                }
            }
        }
    }

    void RecapDay(const BaseballGameDay& gameDay) {
        for (const auto& score : gameDay.listGameScores) {
            if (!score || score->summary != "Completed") continue;
            const auto winner = season->GetTeamById(score->GetWinnerTeamId());
            const auto loser = season->GetTeamById(score->GetLoserTeamId());
            ASSERT_TRUE(winner && loser);
            const auto statsOf = [&](const std::shared_ptr<SportsTeam>& team, int result) {
                return QuilloTeamStats::GetQuilloTeamStatsFromTeamStats(
                    season->GetListTeams(), season->GetListTeamsStats(), team, *season->GetTeamStatsById(team->Id),
                    {}, result);
            };
            const std::string recap =
                magazine->CreateArticleAboutGamescore(*season, *score, winner, loser, statsOf(winner, 1),
                                                      statsOf(loser, -1), feed->GetRandomReporter(), false);
            ++recaps;
            CheckRace(recap);
            CheckStarters(recap, *score, *winner, *loser);
            EXPECT_LE(CountOf(recap, "first blood"), 1) << recap;
            const auto stored = magazine->GetArticleById(score->id);
            ASSERT_NE(stored, nullptr);
            for (const auto& claim : wireToWire) {
                if (recap.find(claim.anchor) == std::string::npos &&
                    stored->Title.find(claim.anchor) == std::string::npos)
                    continue;
                if (std::regex_search(recap, claim.pattern) || std::regex_search(stored->Title, claim.pattern)) {
                    ++wireClaims;
                    EXPECT_TRUE(LedFromStartToFinish(*score)) << LineScore(*score) << stored->Title << "\n" << recap;
                }
            }
        }
    }

    std::vector<ClaimPattern> standings;
    std::vector<ClaimPattern> sameDivision;
    std::vector<ClaimPattern> pitchers;
    std::vector<ClaimPattern> wireToWire;
    int recaps = 0;
    int raceClaims = 0;
    int pitcherClaims = 0;
    int wireClaims = 0;
};

TEST_F(RecapClaimsTest, EveryClaimOfASeasonOfRecapsIsTrueToTheRecords) {
    magazine->SetStringProvider(std::make_shared<test::ShippedStrings>());
    NewLeague();
    for (int days = 0; days < 200 && !season->IsSeasonComplete(); ++days) {
        const int today = season->CurrentDay;
        const bool isRegular = !season->IsPreseason && !season->IsInPlayoffs();
        PlayDay();
        if (!isRegular) continue;
        const auto gameDay = season->GetGameDay(today);
        ASSERT_NE(gameDay, nullptr);
        RecapDay(*gameDay);
        if (HasFailure()) return;
    }
    EXPECT_GT(recaps, 1000);
    // The checks met what they check: the season's recaps make many claims.
    EXPECT_GT(raceClaims, 500);
    EXPECT_GT(pitcherClaims, 100);
    EXPECT_GT(wireClaims, 50);
}

} // namespace
} // namespace xb
