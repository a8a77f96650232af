/*
 * Passes both kinds of report on to the ChroniclerEngine singleton, after turning the recorder's
 * event type into the stored chronicle type, so that the engine's overloads for stored types
 * append and save it.
 */
#include "text/ChronicleRecorder.h"

#include "text/ChroniclerEngine.h"

namespace xb {
namespace {

// Tests for BigWin alone: whatever else comes in is kept as RecentPitcherGameScore, so a third
// event kind needs a case here.
Chronicle::ChronicleType ToChronicleType(ChronicleType type) {
    return type == ChronicleType::BigWin ? Chronicle::ChronicleType::BigWin
                                         : Chronicle::ChronicleType::RecentPitcherGameScore;
}

} // namespace

void ChronicleRecorder::AddChronicle(ChronicleType type, const std::string& playerId,
                                     const std::string& teamId, const std::string& team2Id) {
    ChroniclerEngine::GetInstance().AddChronicle(ToChronicleType(type), playerId, teamId, team2Id);
}

void ChronicleRecorder::AddChronicle(ChronicleType type, const std::string& winnerTeamId,
                                     const std::string& loserTeamId, int winnerScore, int loserScore) {
    ChroniclerEngine::GetInstance().AddChronicle(ToChronicleType(type), winnerTeamId, loserTeamId,
                                                 winnerScore, loserScore);
}

} // namespace xb
