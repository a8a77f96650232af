/*
 * Keeps one day's games in the order they were added, finds them by a linear search that returns
 * the first match or null, and passes the save preparation on to each game.
 */
#include "sports/baseball/BaseballGameDay.h"

#include "store/RecordRegistration.h"

#include <utility>

namespace xb {

void BaseballGameDay::PrepareForSave() {
    for (const auto& gameScore : listGameScores)
        gameScore->PrepareForSave();
}

void BaseballGameDay::AddGameScore(std::shared_ptr<BaseballGameScore> gameScore) {
    // A null is dropped here because the loops over the list dereference its entries unchecked;
    // loading erases nulls for the same list.
    if (gameScore) listGameScores.push_back(std::move(gameScore));
}

std::shared_ptr<BaseballGameScore> BaseballGameDay::getGameScoreByTeamId(const std::string& teamId) const {
    for (const auto& gameScore : listGameScores)
        if (gameScore->homeTeamId == teamId || gameScore->visitorTeamId == teamId) return gameScore;
    return nullptr;
}

std::shared_ptr<BaseballGameScore> BaseballGameDay::getGameScoreById(const std::string& gameScoreId) const {
    for (const auto& gameScore : listGameScores)
        if (gameScore->id == gameScoreId) return gameScore;
    return nullptr;
}

} // namespace xb

XB_REGISTER_RECORD(xb::BaseballGameDay)
