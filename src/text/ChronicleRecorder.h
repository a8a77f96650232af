#pragma once
// Hands the notable events of a finished game to the chronicle of the current
// save slot, which stores them at once.

#include "text/IChronicleRecorder.h"

#include <string>

namespace xb {

class ChronicleRecorder : public IChronicleRecorder {
public:
    void AddChronicle(ChronicleType type, const std::string& playerId, const std::string& teamId,
                      const std::string& team2Id) override;
    void AddChronicle(ChronicleType type, const std::string& winnerTeamId, const std::string& loserTeamId,
                      int winnerScore, int loserScore) override;
};

} // namespace xb
