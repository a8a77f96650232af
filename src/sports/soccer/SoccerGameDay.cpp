/*
 * Looks up one day's scores by linear search, by team or by score id, and passes the save
 * preparation on to each score.
 */
#include "sports/soccer/SoccerGameDay.h"

#include "store/RecordRegistration.h"

namespace xb {

// Matches the team on either side; the first hit wins, and null means no score lists it.
std::shared_ptr<SoccerGameScore> SoccerGameDay::GetGameScoreByTeamId(const std::string& teamId) const {
    for (const auto& score : listGameScores)
        if (score->homeTeamId == teamId || score->visitorTeamId == teamId) return score;
    return nullptr;
}

std::shared_ptr<SoccerGameScore> SoccerGameDay::GetGameScoreById(const std::string& gamescoreId) const {
    for (const auto& score : listGameScores)
        if (score->id == gamescoreId) return score;
    return nullptr;
}

void SoccerGameDay::PrepareForSave() {
    for (const auto& score : listGameScores)
        score->PrepareForSave();
}

} // namespace xb

XB_REGISTER_RECORD(xb::SoccerGameDay)
