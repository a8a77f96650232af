/*
 * A finished game becomes a stored result here, and the winner, totals and player rankings are
 * worked out from it on request. InitFromGame takes over the scores and the player records,
 * PrepareForSave later drops the club objects, and the remaining methods read only the ids, scores
 * and records. Nothing derived is cached, so answers follow any change to the records.
 */
#include "sports/soccer/SoccerGameScore.h"

#include "model/RandomExtension.h"
#include "model/StoredResultCopy.h"
#include "sports/soccer/SoccerGame.h"
#include "store/RecordRegistration.h"

#include <algorithm>

namespace xb {
namespace {

using StatsList = ISoccerGameStatsCalculator::StatsList;

// The pointers are copied into a list of their own, so sorting leaves the stored records in their
// order. Keys of 7, 9 and 9 return the second, third and first player.
template <class Key> std::vector<std::string> RankedOutfield(const StatsList& stats, Key key) {
    StatsList outfield;
    std::copy_if(stats.begin(), stats.end(), std::back_inserter(outfield), [](const auto& record) {
        return record->Position != SoccerPlayer::PositionType::Goalkeeper;
    });
    std::stable_sort(outfield.begin(), outfield.end(),
                     [&key](const auto& a, const auto& b) { return key(*a) > key(*b); });
    std::vector<std::string> ids;
    for (const auto& record : outfield)
        ids.push_back(record->PlayerId);
    return ids;
}

// Starting from 0 with a strict comparison, the first of equals wins: 1, 4, 4 gives the second
// player.
template <class Key> std::optional<std::string> BestOutfield(const StatsList& stats, Key key) {
    std::optional<std::string> best;
    int bestValue = 0;
    for (const auto& record : stats) {
        if (record->Position == SoccerPlayer::PositionType::Goalkeeper) continue;
        const int value = key(*record);
        if (value > bestValue) {
            bestValue = value;
            best = record->PlayerId;
        }
    }
    return best;
}

} // namespace

SoccerGameScore::SoccerGameScore() {
    id = RandomExtension::GenerateId();
}

void SoccerGameScore::Copy(const SoccerGameScore& other) {
    CopyStoredResult(*this, other);
}

// Only the clubs' ids are taken; HomeTeam and VisitorTeam stay as they were. The game's lists must
// not be null, because GetTeamStats dereferences them. Summary is what makes HasBeenPlayed true.
void SoccerGameScore::InitFromGame(const SoccerGame* currentGame) {
    if (!currentGame) return;
    homeTeamId = currentGame->HomeTeam->Id;
    visitorTeamId = currentGame->VisitorTeam->Id;
    FinalHomeTeamScore = currentGame->HomeScore;
    FinalVisitorTeamScore = currentGame->VisitorScore;
    HomeTeamStats = currentGame->HomeTeamStats;
    VisitorTeamStats = currentGame->VisitorTeamStats;
    Summary = SUMMARY_COMPLETED;
}

// serialize writes both club pointers, so without this step the clubs would be saved along with
// the result. The ids stay and still identify them.
void SoccerGameScore::PrepareForSave() {
    HomeTeam.reset();
    VisitorTeam.reset();
}

std::string SoccerGameScore::GetWinnerTeamId() const {
    return FinalHomeTeamScore > FinalVisitorTeamScore ? homeTeamId : visitorTeamId;
}

// This uses the same comparison as GetWinnerTeamId with the answers swapped, so even on a draw the
// two name opposite sides.
std::string SoccerGameScore::GetLoserTeamId() const {
    return FinalHomeTeamScore > FinalVisitorTeamScore ? visitorTeamId : homeTeamId;
}

int SoccerGameScore::GetWinnerScore() const {
    return std::max(FinalHomeTeamScore, FinalVisitorTeamScore);
}

int SoccerGameScore::GetLoserScore() const {
    return std::min(FinalHomeTeamScore, FinalVisitorTeamScore);
}

const SoccerGameScore::StatsList& SoccerGameScore::GetWinnerTeamStats() const {
    return GetTeamStats(FinalHomeTeamScore > FinalVisitorTeamScore);
}

int SoccerGameScore::GetAssists(bool isHome) const {
    int total = 0;
    for (const auto& record : GetTeamStats(isHome))
        total += record->Assists;
    return total;
}

// Any id other than the home club's selects the visitors' records, so an unknown id does not give
// an empty list.
std::vector<std::string> SoccerGameScore::GetRankedListPlayers(const std::string& teamId) const {
    return RankedOutfield(GetTeamStats(teamId),
                          [](const SoccerGameStats& record) { return record.GetGameScoreAsSoccerRating(); });
}

std::vector<std::string> SoccerGameScore::GetRankedListAttackers(const std::string& teamId) const {
    return RankedOutfield(GetTeamStats(teamId),
                          [](const SoccerGameStats& record) { return record.GetOffenseGameScore(); });
}

std::vector<std::string> SoccerGameScore::GetRankedListDefenders(const std::string& teamId) const {
    return RankedOutfield(GetTeamStats(teamId),
                          [](const SoccerGameStats& record) { return record.GetDefenseGameScore(); });
}

std::optional<std::string> SoccerGameScore::GetBestAttacker() const {
    return BestOutfield(GetWinnerTeamStats(), [](const SoccerGameStats& record) { return record.GetOffenseGameScore(); });
}

std::optional<std::string> SoccerGameScore::GetBestDefender() const {
    return BestOutfield(GetWinnerTeamStats(), [](const SoccerGameStats& record) { return record.GetDefenseGameScore(); });
}

} // namespace xb

XB_REGISTER_RECORD(xb::SoccerGameScore)
