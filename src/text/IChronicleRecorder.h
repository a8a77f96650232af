#pragma once
// The notable events a finished game hands to the chronicle that the magazine
// draws on. A game without a recorder records nothing.

#include <string>

namespace xb {

enum class ChronicleType { RecentPitcherGameScore = 1, BigWin = 4 };

class IChronicleRecorder {
public:
    virtual ~IChronicleRecorder() = default;
    virtual void AddChronicle(ChronicleType type, const std::string& playerId, const std::string& teamId,
                              const std::string& team2Id) = 0;
    virtual void AddChronicle(ChronicleType type, const std::string& winnerTeamId,
                              const std::string& loserTeamId, int winnerScore, int loserScore) = 0;
};

} // namespace xb
