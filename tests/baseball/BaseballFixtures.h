/*
 * Lets a test write a batter's figures as one short line and copy them into his season or career
 * fields, or make a named player with little else set. The functions are inline because several
 * test files may include them.
 */
#pragma once
// Small builders for players and teams with exactly the figures a test needs.

#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballPitcher.h"

#include <memory>
#include <string>

namespace xb::test {

// Zero defaults let a test name only the figures it cares about.
struct SeasonLine {
    int atBats = 0;
    int hits = 0;
    int doubles = 0;
    int triples = 0;
    int homeruns = 0;
    int walks = 0;
    int steals = 0;
    int stealAttempts = 0;
};

// Assigns eight fields, so figures left out of the line overwrite earlier ones with 0 instead of
// keeping them.
inline void SetSeason(BaseballBatter& batter, const SeasonLine& line) {
    batter.seasonAtBat = line.atBats;
    batter.seasonHits = line.hits;
    batter.seasonDoubleHits = line.doubles;
    batter.seasonTripleHits = line.triples;
    batter.seasonHomeruns = line.homeruns;
    batter.seasonWalks = line.walks;
    batter.seasonSteals = line.steals;
    batter.seasonStealsAttempts = line.stealAttempts;
}

// Writes the initial* fields and leaves the season* ones alone, so both setters can be used on one
// batter.
inline void SetCareer(BaseballBatter& batter, const SeasonLine& line) {
    batter.initialAtBat = line.atBats;
    batter.initialHits = line.hits;
    batter.initialDoubleHits = line.doubles;
    batter.initialTripleHits = line.triples;
    batter.initialHomeruns = line.homeruns;
    batter.initialBaseOnBall = line.walks;
    batter.initialSteals = line.steals;
    batter.initialStealsAttempts = line.stealAttempts;
}

inline std::shared_ptr<BaseballBatter> MakeBatter(const std::string& name,
                                                  const std::string& position = "1B") {
    auto batter = std::make_shared<BaseballBatter>();
    batter->Name = name;
    batter->preferedPosition = position;
    return batter;
}

inline std::shared_ptr<BaseballPitcher> MakePitcher(const std::string& name, bool isStarter = true) {
    auto pitcher = std::make_shared<BaseballPitcher>();
    pitcher->Name = name;
    pitcher->IsStarter = isStarter;
    return pitcher;
}

} // namespace xb::test
