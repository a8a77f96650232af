/*
 * Turns the JSON story templates back into regular expressions, finds in a generated text the
 * sentences they could have written, and holds those against the season's records. SetUp sorts the
 * compiled templates into lists by the kind of claim; the Check methods walk these lists and,
 * except for the ranking letters, look for a template's anchor with a plain find before running
 * its pattern. Matches raise counters such as raceClaims, so a test can tell a passed text from an
 * unrecognised one. The table is read as it stands, so check a text before later games are played.
 */
#include "baseball/TextClaimsFixture.h"

#include "model/FigureFormat.h"
#include "sports/baseball/BaseballTeam.h"
#include "text/PowerRankingFacts.h"
#include "text/QuilloSample.h"
#include "text/QuilloTeamStats.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>

namespace xb::test {
namespace {

// Ends PlayRegularSeason's loop even if the season never reports itself complete; running into it
// raises no failure.
constexpr int LAST_DAY_BOUND = 200;
// The facts a whole story tells; any other belongs to its half-inning.
const std::set<std::string> GAME_FACTS = {"WireToWire", "LateRally"};

// Puts a backslash before each regex metacharacter: "Wow (again)." becomes "Wow \(again\)\.". Left
// raw, a bracket in the prose would open a capture group and shift the groups that PatternOf
// counts.
std::string Escaped(const std::string& literal) {
    return std::regex_replace(literal, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)");
}

// How a recap prints a club's name, and how a letter does.
const char* const BOLD_CLUB = "<b>([Tt]he [^<]+)</b>";
const char* const PLAIN_CLUB = "([Tt]he [^.,;:<]+?)";

// Copies the prose between tokens in escaped form and replaces each token by a group or a gap.
// "TEAM leads by GB games" becomes the club group, " leads by ", the distance group and " games",
// with captured = {TEAM, GB}. captured[i] must name regex group i + 1, so whatever adds a group
// has to add exactly one entry.
ClaimPattern PatternOf(const nlohmann::json& sample, const char* textKey = "Text", const char* club = BOLD_CLUB) {
    ClaimPattern result;
    const std::string text = sample.at(textKey).get<std::string>();
    if (sample.contains("Claims"))
        for (const auto& claim : sample["Claims"])
            result.claims.insert(claim.get<std::string>());
    result.tells = sample.value("Tells", std::string());
    result.type = sample.value("Type", -1);
    static const std::regex token("[A-Z]{2,}");
    std::string pattern;
    std::size_t at = 0;
    for (std::sregex_iterator it(text.begin(), text.end(), token), end; it != end; ++it) {
        std::string literal = text.substr(at, static_cast<std::size_t>(it->position()) - at);
        if (literal.size() > result.anchor.size()) result.anchor = literal;
        pattern += Escaped(literal);
        const std::string name = it->str();
        if (name == "TEAM" || name == "FIRSTTEAM" || name == "SECONDTEAM") {
            pattern += club;
            result.captured.push_back(name);
        } else if (name == "GB") {
            pattern += "(half a|[0-9]+(?:\\.5)?)";
            result.captured.push_back(name);
        } else {
            // Any other token may stand for 1 to 160 characters, as few as will do. The dot does
            // not match a line break, so a gap cannot reach into the next paragraph.
            pattern += ".{1,160}?";
        }
        at = static_cast<std::size_t>(it->position() + it->length());
    }
    if (text.size() - at > result.anchor.size()) result.anchor = text.substr(at);
    pattern += Escaped(text.substr(at));
    result.pattern = std::regex(pattern);
    return result;
}

// at throws when the list is missing, so a renamed list stops SetUp instead of leaving a check
// without templates.
std::vector<ClaimPattern> Patterns(const nlohmann::json& content, const char* list, bool claimedOnly) {
    std::vector<ClaimPattern> patterns;
    for (const auto& sample : content.at(list)) {
        auto pattern = PatternOf(sample);
        if (!claimedOnly || !pattern.claims.empty()) patterns.push_back(std::move(pattern));
    }
    return patterns;
}

// Changes the first letter alone, so "The Owls" opening a sentence equals "the Owls" inside one.
// The cast matters because tolower may not be given a negative char value.
std::string Lower(std::string name) {
    if (!name.empty()) name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    return name;
}

std::vector<std::string> Paragraphs(const std::string& text) {
    std::vector<std::string> paragraphs;
    std::size_t from = 0;
    for (std::size_t at = text.find("\n\n"); at != std::string::npos; at = text.find("\n\n", from)) {
        paragraphs.push_back(text.substr(from, at - from));
        from = at + 2;
    }
    paragraphs.push_back(text.substr(from));
    return paragraphs;
}

// The line score, half-inning by half-inning: the winner ahead from its
// first runs to the end, never caught level.
bool LedFromStartToFinish(const BaseballGameScore& score) {
    const bool homeWon = score.GetWinnerTeamId() == score.homeTeamId;
    int home = 0;
    int visitor = 0;
    int innings = 0;
    for (const auto* side : {score.HomeHitResults.get(), score.VisitorHitResults.get()})
        if (side && !side->empty()) innings = std::max(innings, side->rbegin()->first);
    for (int inning = 1; inning <= innings; ++inning) {
        // The visitors bat first, and the score is tested after each half-inning. A home side that
        // answers a run in the top of the first with two in the bottom was behind 0-1, so the
        // result is false.
        for (const bool isHome : {false, true}) {
            (isHome ? home : visitor) += score.GetRunsScoredInInning(inning, isHome);
            if (home == 0 && visitor == 0) continue;
            if (homeWon ? home <= visitor : visitor <= home) return false;
        }
    }
    return true;
}

} // namespace

void TextClaimsTest::SetUp() {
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
    for (const char* list : {"ArticleIntros", "ArticleConclusions", "InningIntros", "RunsLabels", "RunsInterviews"})
        for (auto& pattern : Patterns(content, list, false))
            if (!pattern.tells.empty()) tellers.push_back(std::move(pattern));
    std::ifstream letterFile(std::filesystem::path(XB_TEST_ASSETS_DIR) / "Data" / "postman.json");
    const auto letters = nlohmann::json::parse(letterFile);
    for (const auto& letter : letters.at("listPowerRankingsMessages"))
        rankingLetters.push_back(PatternOf(letter, "body", PLAIN_CLUB));
}

void TextClaimsTest::PlayRegularSeason(const std::function<void(const BaseballGameDay&)>& afterRegularDay) {
    for (int days = 0; days < LAST_DAY_BOUND && !season->IsSeasonComplete(); ++days) {
        // The day and its phase are read before PlayDay, since afterwards the season may stand on
        // the next day.
        const int today = season->CurrentDay;
        const bool isRegular = !season->IsPreseason && !season->IsInPlayoffs();
        PlayDay();
        if (!isRegular) continue;
        const auto gameDay = season->GetGameDay(today);
        ASSERT_NE(gameDay, nullptr);
        afterRegularDay(*gameDay);
        // A failed ASSERT leaves only the callback itself, so the loop has to ask for failures to
        // stop; a failed EXPECT stops it too.
        if (HasFailure()) return;
    }
}

std::shared_ptr<SportsTeam> TextClaimsTest::TeamNamed(const std::string& name) {
    for (const auto& team : season->GetListTeams())
        if (Lower(team->teamCompleteName()) == Lower(name)) return team;
    return nullptr;
}

int TextClaimsTest::HalfGames(const SportsTeam& ahead, const SportsTeam& behind) {
    return QuilloTeamStats::HalfGamesAhead(*season->GetTeamStatsById(ahead.Id),
                                           *season->GetTeamStatsById(behind.Id));
}

// Rivals are the clubs with the same Conference value, and the claims about leading a division are
// held to this same group. A tie with one of them is enough for false.
bool TextClaimsTest::IsFirstAlone(const SportsTeam& team) {
    for (const auto& rival : season->GetListTeams()) {
        if (rival->Id == team.Id || rival->Conference != team.Conference) continue;
        const auto& a = *season->GetTeamStatsById(team.Id);
        const auto& b = *season->GetTeamStatsById(rival->Id);
        // Compares winning shares by cross-multiplying, which avoids rounding and division by
        // zero. 10-5 against 9-5 gives 10 * 14 = 140 over 9 * 15 = 135 and stays ahead; before any
        // game both sides are 0, so nobody leads alone.
        if (static_cast<long long>(a.Wins) * (b.Wins + b.Loses) <=
            static_cast<long long>(b.Wins) * (a.Wins + a.Loses))
            return false;
    }
    return true;
}

void TextClaimsTest::CheckRace(const std::string& text) {
    for (const auto* list : {&standings, &sameDivision}) {
        for (const auto& claim : *list) {
            if (text.find(claim.anchor) == std::string::npos) continue;
            for (std::sregex_iterator it(text.begin(), text.end(), claim.pattern), end; it != end; ++it) {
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
                // The club behind is TEAM if the template names it, otherwise SECONDTEAM.
                // TeamNamed returns null for a name no club bears, which the assertion below
                // catches before the pointers are used.
                const auto other = TeamNamed(found.count("TEAM") ? found["TEAM"] : found["SECONDTEAM"]);
                ASSERT_TRUE(first && other) << sentence;
                const int halfGames = HalfGames(*first, *other);
                EXPECT_GT(halfGames, 0) << sentence;
                EXPECT_EQ(found["GB"], FigureFormat::HalfGames(halfGames)) << sentence;
                // Being ahead of one club does not mean being first, since a third may stand above
                // both; only these templates also say that the club leads.
                if (found.count("TEAM") || claim.claims.count(QuilloClaim::AheadLeadsDivision)) {
                    EXPECT_TRUE(IsFirstAlone(*first)) << sentence;
                }
            }
        }
    }
}

void TextClaimsTest::CheckPowerRanking(const std::string& body) {
    std::shared_ptr<SportsTeam> leader;
    for (const auto& team : season->GetListTeams())
        if (team->PreviousPowerRanking == 1) leader = team;
    ASSERT_NE(leader, nullptr) << "no club tops the ranking the letter tells of: " << body;
    const auto lastTenWins = &PowerRankingFacts::LastTenWins;
    int matched = 0;
    for (const auto& letter : rankingLetters) {
        std::smatch found;
        if (!std::regex_match(body, found, letter.pattern)) continue;
        ++matched;
        ASSERT_EQ(letter.captured.size(), 1u) << body;
        EXPECT_EQ(Lower(found[1].str()), Lower(leader->teamCompleteName())) << "the ranking's top is not named: " << body;
        ++rankingLettersRead;
        if (letter.claims.count(QuilloClaim::LeadsDivision)) {
            EXPECT_TRUE(IsFirstAlone(*leader)) << body;
        }
        if (letter.claims.count(QuilloClaim::BestForm)) {
            for (const auto& rival : season->GetListTeams()) {
                if (rival->Id == leader->Id) continue;
                EXPECT_LT(lastTenWins(*rival), lastTenWins(*leader)) << body << " but " << rival->teamCompleteName();
            }
        }
    }
    // Zero means no template fits the letter; two means that it was held to the claims of both.
    EXPECT_EQ(matched, 1) << "a power-ranking letter of no one template: " << body;
}

// One row for each side, visitors first, such as "1:0 3:2 " for no run in the first and two in the
// third. Innings without an entry are left out.
std::string TextClaimsTest::LineScore(const BaseballGameScore& score) {
    std::string line;
    for (const auto* side : {score.VisitorHitResults.get(), score.HomeHitResults.get()}) {
        for (const auto& [inning, hits] : *side)
            line += std::to_string(inning) + ":" +
                    std::to_string(score.GetRunsScoredInInning(inning, side == score.HomeHitResults.get())) + " ";
        line += "\n";
    }
    return line;
}

void TextClaimsTest::CheckStarters(const std::string& text, const BaseballGameScore& score,
                                   const SportsTeam& winner, const SportsTeam& loser) {
    for (const auto& claim : pitchers) {
        if (text.find(claim.anchor) == std::string::npos) continue;
        for (std::sregex_iterator it(text.begin(), text.end(), claim.pattern), end; it != end; ++it) {
            const std::string sentence = it->str();
            for (const auto* team : {&winner, &loser}) {
                // The report speaks of the starter: the pitcher of the other side's first play.
                const auto& opponent = team->Id == score.homeTeamId ? *score.VisitorHitResults : *score.HomeHitResults;
                if (opponent.empty() || opponent.begin()->second.empty()) continue;
                const std::string starterId(opponent.begin()->second.front().hitterId());
                const auto& staff = dynamic_cast<const BaseballTeam&>(*team).listPitchers;
                for (const auto& pitcher : staff) {
                    // The pattern does not tell which club's starter it speaks of, so both are
                    // tried and the name in the sentence decides.
                    if (!pitcher || pitcher->Id != starterId || sentence.find(pitcher->Name) == std::string::npos)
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
                        // The newest score is last: 70, 60, 45 passes, 70, 60, 60 does not. n >= 3
                        // has to come first, because n is unsigned and n - 3 would wrap.
                        EXPECT_TRUE(n >= 3 && scores[n - 1] < scores[n - 2] && scores[n - 2] < scores[n - 3])
                            << sentence;
                    }
                }
            }
        }
    }
}

void TextClaimsTest::CheckWireToWire(const std::string& text, const std::string& title,
                                     const BaseballGameScore& score) {
    for (const auto& claim : wireToWire) {
        if (text.find(claim.anchor) == std::string::npos && title.find(claim.anchor) == std::string::npos)
            continue;
        if (std::regex_search(text, claim.pattern) || std::regex_search(title, claim.pattern)) {
            ++wireClaims;
            EXPECT_TRUE(LedFromStartToFinish(score)) << LineScore(score) << title << "\n" << text;
        }
    }
}

void TextClaimsTest::CheckToldOnce(const std::string& text) {
    std::map<std::string, int> game;
    for (const auto& paragraph : Paragraphs(text)) {
        // scene starts anew with each paragraph while game runs through the whole story.
        // "LateRally" in the first and third paragraphs adds up to 2 and fails; a fact outside
        // GAME_FACTS told once in each stays at 1.
        std::map<std::string, int> scene;
        for (const auto& teller : tellers) {
            if (paragraph.find(teller.anchor) == std::string::npos) continue;
            // Counts the matches that do not overlap. Templates with the same Tells add to one
            // counter, so two different wordings of one fact are caught as well.
            const auto count = std::distance(
                std::sregex_iterator(paragraph.begin(), paragraph.end(), teller.pattern), std::sregex_iterator());
            (GAME_FACTS.count(teller.tells) ? game : scene)[teller.tells] += static_cast<int>(count);
            toldFacts += static_cast<int>(count);
        }
        for (const auto& [fact, count] : scene)
            EXPECT_LE(count, 1) << fact << " told twice in:\n" << paragraph;
    }
    for (const auto& [fact, count] : game)
        EXPECT_LE(count, 1) << fact << " told twice in:\n" << text;
}

} // namespace xb::test
