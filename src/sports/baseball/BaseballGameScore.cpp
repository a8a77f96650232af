/*
 * Keeps the result of a game as a record and answers questions about it: winner, runs and each
 * side's entries. Entries are held through shared pointers that initFromGame and copy pass on
 * without duplicating them, so a change made through one holder shows in the others. The getters
 * dereference those pointers unchecked and rely on both being set.
 */
#include "sports/baseball/BaseballGameScore.h"

#include "model/RandomExtension.h"
#include "model/SportsTeam.h"
#include "sports/baseball/BaseballGame.h"
#include "sports/baseball/BaseballGameHelper.h"
#include "store/RecordRegistration.h"

#include <algorithm>

namespace xb {

// Both sides start empty but not null, so the getters work on a new record.
BaseballGameScore::BaseballGameScore()
    : HomeHitResults(std::make_shared<GameHitsByInning>()),
      VisitorHitResults(std::make_shared<GameHitsByInning>()) {
    id = RandomExtension::GenerateId();
}

void BaseballGameScore::initFromGame(const BaseballGame* currentGame) {
    if (!currentGame) return;
    // A game that is passed in must have both teams and the visitors' entries, as they are
    // dereferenced here.
    homeTeamId = currentGame->HomeTeam->Id;
    visitorTeamId = currentGame->VisitorTeam->Id;
    homeTeamScore = currentGame->HomeTeamScore;
    visitorTeamScore = currentGame->VisitorTeamScore;
    HomeHitResults = currentGame->homeHitResults;
    VisitorHitResults = currentGame->visitorHitResults;
    // Counted on the visitors' side because they bat first; the home side may not need to bat in
    // the last inning.
    inningsCount = static_cast<int>(VisitorHitResults->size());
    summary = "Completed";
}

void BaseballGameScore::copy(const BaseballGameScore& gameScore) {
    id = gameScore.id;
    inningsCount = gameScore.inningsCount;
    homeTeamScore = gameScore.homeTeamScore;
    visitorTeamScore = gameScore.visitorTeamScore;
    summary = gameScore.summary;
    HomeHitResults = gameScore.HomeHitResults;
    VisitorHitResults = gameScore.VisitorHitResults;
}

std::string BaseballGameScore::GetWinnerTeamId() const {
    return homeTeamScore > visitorTeamScore ? homeTeamId : visitorTeamId;
}

std::string BaseballGameScore::GetLoserTeamId() const {
    return homeTeamScore > visitorTeamScore ? visitorTeamId : homeTeamId;
}

int BaseballGameScore::WinnerScore() const {
    return std::max(homeTeamScore, visitorTeamScore);
}
int BaseballGameScore::LoserScore() const {
    return std::min(homeTeamScore, visitorTeamScore);
}

// An id that is not the home team's gets the visitors' entries, even if it belongs to neither
// team.
const GameHitsByInning& BaseballGameScore::GetHitResultsForTeam(const std::string& teamId) const {
    return teamId == homeTeamId ? *HomeHitResults : *VisitorHitResults;
}

const GameHitsByInning& BaseballGameScore::GetPitchingResultsForTeam(const std::string& teamId) const {
    return teamId == homeTeamId ? *VisitorHitResults : *HomeHitResults;
}

int BaseballGameScore::GetGameScoreForPitcher(const SportsTeam& pitcherTeam) const {
    return BaseballGameHelper::GetGameScoreForStarter(GetPitchingResultsForTeam(pitcherTeam.Id));
}

int BaseballGameScore::GetRunsScoredInInning(int inning, bool isHome) const {
    const GameHitsByInning& results = isHome ? *HomeHitResults : *VisitorHitResults;
    const auto it = results.find(inning);
    // An inning without entries counts as 0 runs instead of failing.
    if (it == results.end()) return 0;
    return static_cast<int>(std::count_if(it->second.begin(), it->second.end(),
                                          [](const GameHit& hit) { return hit.result == GameHit::RUN; }));
}

} // namespace xb

XB_REGISTER_RECORD(xb::BaseballGameScore)
