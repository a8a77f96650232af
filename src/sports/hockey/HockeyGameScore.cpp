/*
 * Turns a hockey game into a stored result and answers questions about it from the final scores
 * and the per-player records. InitFromGame fills the score; after that the queries work out their
 * answers on each call and cache nothing. Comparing the two final scores decides the winner, and
 * the best-player picks look at the winning side alone.
 */
#include "sports/hockey/HockeyGameScore.h"

#include "model/RandomExtension.h"
#include "model/StoredResultCopy.h"
#include "sports/hockey/HockeyGame.h"
#include "store/RecordRegistration.h"

#include <functional>

namespace xb {
namespace {

// The member pointer picks the counter, so one loop serves each team total. Records are
// dereferenced unchecked, so the map must hold no null entry; serialize erases such entries after
// loading. An empty map gives 0.
int SumOf(const HockeyGameScore::StatsMap& stats, std::int32_t HockeyGameStats::*counter) {
    int total = 0;
    for (const auto& [playerId, record] : stats)
        total += (*record).*counter;
    return total;
}

// The first id of the strictly greatest value above 0, in map order.
template <class Value>
std::optional<std::string> BestOf(const HockeyGameScore::StatsMap& stats,
                                  const std::function<Value(const HockeyGameStats&)>& valueOf) {
    std::optional<std::string> best;
    Value bestValue = 0;
    for (const auto& [playerId, record] : stats) {
        const Value value = valueOf(*record);
        if (value > bestValue) {
            bestValue = value;
            best = playerId;
        }
    }
    return best;
}

} // namespace

HockeyGameScore::HockeyGameScore() {
    id = RandomExtension::GenerateId();
}

void HockeyGameScore::InitFromGame(const HockeyGame* game) {
    if (!game) return;
    homeTeamId = game->HomeTeam->Id;
    visitorTeamId = game->VisitorTeam->Id;
    FinalHomeTeamScore = game->HomeTeamScore;
    FinalVisitorTeamScore = game->VisitorTeamScore;
    // The pointer is shared and the map is not copied, so a counter raised in the game later shows
    // in this score too.
    HomeTeamStats = game->HomeTeamStats;
    VisitorTeamStats = game->VisitorTeamStats;
    Summary = SUMMARY_COMPLETED;
}

void HockeyGameScore::Copy(const HockeyGameScore& other) {
    CopyStoredResult(*this, other);
}

std::string HockeyGameScore::GetWinnerTeamId() const {
    return FinalVisitorTeamScore < FinalHomeTeamScore ? homeTeamId : visitorTeamId;
}

std::string HockeyGameScore::GetLoserTeamId() const {
    return FinalVisitorTeamScore < FinalHomeTeamScore ? visitorTeamId : homeTeamId;
}

int HockeyGameScore::GetWinnerScore() const {
    return std::max(FinalHomeTeamScore, FinalVisitorTeamScore);
}

int HockeyGameScore::GetLoserScore() const {
    return std::min(FinalHomeTeamScore, FinalVisitorTeamScore);
}

// A tie goes to the visitors, as in GetWinnerTeamId. The two comparisons must stay alike, or the
// best players could come from the side not named as winner.
const HockeyGameScore::StatsMap& HockeyGameScore::GetWinnerTeamStats() const {
    return GetTeamStats(FinalVisitorTeamScore < FinalHomeTeamScore);
}

int HockeyGameScore::GetShotsMade(bool isHome) const {
    return SumOf(GetTeamStats(isHome), &HockeyGameStats::ShotsMade);
}

int HockeyGameScore::GetSaves(bool isHome) const {
    return SumOf(GetTeamStats(isHome), &HockeyGameStats::Saves);
}

int HockeyGameScore::GetAssists(bool isHome) const {
    return SumOf(GetTeamStats(isHome), &HockeyGameStats::Assists);
}

int HockeyGameScore::GetBlocks(bool isHome) const {
    return SumOf(GetTeamStats(isHome), &HockeyGameStats::Blocks);
}

int HockeyGameScore::GetFaceoffWins(bool isHome) const {
    return SumOf(GetTeamStats(isHome), &HockeyGameStats::FaceoffWins);
}

std::optional<std::string> HockeyGameScore::GetBestAttacker() const {
    return BestOf<float>(GetWinnerTeamStats(), [](const HockeyGameStats& record) { return record.GetWeightedPoints(); });
}

// Two hits and one block make 2 + 3 = 5 and beat four hits.
std::optional<std::string> HockeyGameScore::GetBestDefender() const {
    return BestOf<int>(GetWinnerTeamStats(),
                       [](const HockeyGameStats& record) { return record.Hits + 3 * record.Blocks; });
}

// serialize writes both team pointers, so a team still set here would be stored along with the
// score.
void HockeyGameScore::PrepareForSave() {
    HomeTeam.reset();
    VisitorTeam.reset();
}

} // namespace xb

XB_REGISTER_RECORD(xb::HockeyGameScore)
