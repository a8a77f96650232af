#pragma once
// A season of the packaged league and the shipped recap content read back as
// patterns, so that a text the engines wrote can be held against the records
// it speaks of: the race against the day's table, "from start to finish"
// against the game's line score, a starter's words against his own line, and
// one game fact told once in its half-inning; a power-ranking letter against
// the day's ranking and table.

#include "baseball/HeadlessSeasonFixture.h"
#include "sports/baseball/BaseballGameDay.h"
#include "sports/baseball/BaseballGameScore.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace xb::test {

// A template as a pattern: clubs and distances are captured in the order the
// template names them, any other token matches a short run of text.
struct ClaimPattern {
    std::regex pattern;
    std::vector<std::string> captured;
    std::set<std::string> claims;
    std::string tells;
    int type = -1;
    // The template's longest run of our own words: a text without it cannot
    // match, which spares most texts the slow pattern.
    std::string anchor;
};

class TextClaimsTest : public HeadlessSeasonTest {
protected:
    void SetUp() override;

    // Plays the season to its end; `afterRegularDay` reads each day of the
    // regular season once it is played. Stops at the first failure.
    void PlayRegularSeason(const std::function<void(const BaseballGameDay&)>& afterRegularDay);

    // The race as the text tells it against the table as it stands.
    void CheckRace(const std::string& text);
    // The starters' reports of a game's story against their own lines.
    void CheckStarters(const std::string& text, const BaseballGameScore& score, const SportsTeam& winner,
                       const SportsTeam& loser);
    // "From start to finish" in a story or its title against the line score.
    void CheckWireToWire(const std::string& text, const std::string& title, const BaseballGameScore& score);
    // No paragraph of a story tells one fact of its half-inning twice, and no
    // story tells a fact of the whole game twice.
    void CheckToldOnce(const std::string& text);
    // A power-ranking letter names the club the day's ranking puts on top and
    // says of it only what the table bears out.
    void CheckPowerRanking(const std::string& body);

    static std::string LineScore(const BaseballGameScore& score);

    std::vector<ClaimPattern> standings;
    std::vector<ClaimPattern> sameDivision;
    std::vector<ClaimPattern> pitchers;
    std::vector<ClaimPattern> wireToWire;
    std::vector<ClaimPattern> tellers;
    std::vector<ClaimPattern> rankingLetters;
    int raceClaims = 0;
    int pitcherClaims = 0;
    int wireClaims = 0;
    int toldFacts = 0;
    int rankingLettersRead = 0;

private:
    std::shared_ptr<SportsTeam> TeamNamed(const std::string& name);
    int HalfGames(const SportsTeam& ahead, const SportsTeam& behind);
    bool IsFirstAlone(const SportsTeam& team);
};

} // namespace xb::test
