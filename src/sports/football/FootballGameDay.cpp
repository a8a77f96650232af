/*
 * Finds a day's box scores by linear search and readies them for saving; the returned pointer
 * shares the stored score, so a caller's changes show in the day.
 */
#include "sports/football/FootballGameDay.h"

#include "store/RecordRegistration.h"

namespace xb {

std::shared_ptr<FootballGameScore> FootballGameDay::getGameScoreByTeamId(const std::string& teamId) const {
    for (const auto& score : listGameScores)
        if (score->homeTeamId == teamId || score->visitorTeamId == teamId) return score;
    return nullptr;
}

std::shared_ptr<FootballGameScore> FootballGameDay::getGameScoreById(const std::string& gameScoreId) const {
    for (const auto& score : listGameScores)
        if (score->id == gameScoreId) return score;
    return nullptr;
}

// Entries are used without a null check; loading drops null ones beforehand.
void FootballGameDay::PrepareForSave() {
    for (const auto& score : listGameScores)
        score->prepareForSave();
}

} // namespace xb

XB_REGISTER_RECORD(xb::FootballGameDay)
