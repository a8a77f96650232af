/*
 * Looks up a day's game scores by linear search, where the first match in list order wins and null
 * means no match, and passes save preparation on to each score.
 */
#include "sports/basketball/BasketballGameDay.h"

#include "store/RecordRegistration.h"

namespace xb {

std::shared_ptr<BasketballGameScore>
BasketballGameDay::GetGameScoreByTeamId(const std::string& teamId) const {
    // A team listed in two games is given only the earlier one.
    for (const auto& score : listGameScores)
        if (score->homeTeamId == teamId || score->visitorTeamId == teamId) return score;
    return nullptr;
}

std::shared_ptr<BasketballGameScore>
BasketballGameDay::GetGameScoreById(const std::string& gamescoreId) const {
    for (const auto& score : listGameScores)
        if (score->id == gamescoreId) return score;
    return nullptr;
}

void BasketballGameDay::PrepareForSave() {
    for (const auto& score : listGameScores)
        score->prepareForSave();
}

} // namespace xb

XB_REGISTER_RECORD(xb::BasketballGameDay)
