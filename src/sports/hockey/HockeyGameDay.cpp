/*
 * Finds a day's score by team or by id in a linear scan and readies each score for saving; lookups
 * give null when nothing matches.
 */
#include "sports/hockey/HockeyGameDay.h"

#include "store/RecordRegistration.h"

namespace xb {

std::shared_ptr<HockeyGameScore> HockeyGameDay::GetGameScoreByTeamId(const std::string& teamId) const {
    // The team may be home or visitor; the first match in list order wins.
    for (const auto& score : listGameScores)
        if (score->homeTeamId == teamId || score->visitorTeamId == teamId) return score;
    return nullptr;
}

std::shared_ptr<HockeyGameScore> HockeyGameDay::GetGameScoreById(const std::string& gamescoreId) const {
    for (const auto& score : listGameScores)
        if (score->id == gamescoreId) return score;
    return nullptr;
}

void HockeyGameDay::PrepareForSave() {
    for (const auto& score : listGameScores)
        score->PrepareForSave();
}

} // namespace xb

XB_REGISTER_RECORD(xb::HockeyGameDay)
