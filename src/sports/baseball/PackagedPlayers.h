#pragma once
// The packaged existing players ("Data/batters", "Data/pitchers"): the legends
// under "Free Agents", the storyline's gifts under "Special", and any city's
// real roster. Each list is read on first use and kept until reset. Whoever
// hands one of these players to a team hands a copy, so the lists never change.

#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/IExistingBattersSource.h"
#include "sports/baseball/IPlayerCatalogue.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace xb {

class PackagedPlayers : public IPlayerCatalogue, public IExistingBattersSource {
public:
    static constexpr const char* BATTERS_PATH = "Data/batters";
    static constexpr const char* PITCHERS_PATH = "Data/pitchers";

    // The game's catalogue; tests make their own from other files.
    static const std::shared_ptr<PackagedPlayers>& Shared();
    PackagedPlayers(std::string battersPath = BATTERS_PATH, std::string pitchersPath = PITCHERS_PATH);

    // A missing file reads as an empty catalogue; a malformed one throws.
    const BattersByCity& GetExistingBatters() override;
    const PitchersByCity& GetExistingPitchers() override;
    void ResetExistingBatters() override;
    void ResetExistingPitchers();

private:
    std::string battersPath_;
    std::string pitchersPath_;
    std::mutex mutex_;
    std::optional<BattersByCity> batters_;
    std::optional<PitchersByCity> pitchers_;
};

} // namespace xb
