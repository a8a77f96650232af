/*
 * Answers who won a basketball game and by what scores, working it out from the two final scores
 * on each call, so no stored winner can go stale.
 */
#include "sports/basketball/BasketballGameScore.h"

#include "model/RandomExtension.h"
#include "store/RecordRegistration.h"

#include <algorithm>

namespace xb {

BasketballGameScore::BasketballGameScore() {
    id = RandomExtension::GenerateId();
}

void BasketballGameScore::copy(const BasketballGameScore& other) {
    id = other.id;
    finalHomeTeamScore = other.finalHomeTeamScore;
    finalVisitorTeamScore = other.finalVisitorTeamScore;
    // Only the pointers are copied, so a later change to a stat line through either score shows in
    // both.
    HomeTeamStats = other.HomeTeamStats;
    VisitorTeamStats = other.VisitorTeamStats;
    summary = other.summary;
}

std::string BasketballGameScore::GetWinnerTeamId() const {
    return finalHomeTeamScore > finalVisitorTeamScore ? homeTeamId : visitorTeamId;
}

// Repeats the comparison of GetWinnerTeamId, so the two agree on a tie: 90-90 makes the home team
// the loser.
std::string BasketballGameScore::GetLoserTeamId() const {
    return finalHomeTeamScore > finalVisitorTeamScore ? visitorTeamId : homeTeamId;
}

int BasketballGameScore::GetWinnerScore() const {
    return std::max(finalHomeTeamScore, finalVisitorTeamScore);
}

int BasketballGameScore::GetLoserScore() const {
    return std::min(finalHomeTeamScore, finalVisitorTeamScore);
}

// serialize writes both team pointers, so without this step whole teams would be stored inside the
// score.
void BasketballGameScore::prepareForSave() {
    homeTeam.reset();
    visitorTeam.reset();
}

} // namespace xb

XB_REGISTER_RECORD(xb::BasketballGameScore)
