#pragma once
// The user's draft staff: three jobs (leader, pitching scout, batting scout),
// each held by a draft scout or vacant, and the scouts available for hire.

#include "model/DraftScout.h"

#include <cereal/types/memory.hpp>
#include <cereal/types/vector.hpp>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace xb {

class DraftScouts {
public:
    enum class ScoutType : std::int32_t { LEADER = 0, PITCHING = 1, BATTING = 2 };

    void SetScoutAtJob(const std::shared_ptr<DraftScout>& scout, ScoutType type);
    void SetNewLeader(const std::shared_ptr<DraftScout>& scout) { SetScoutAtJob(scout, ScoutType::LEADER); }
    void SetNewPitchingScout(const std::shared_ptr<DraftScout>& scout) {
        SetScoutAtJob(scout, ScoutType::PITCHING);
    }
    void SetNewBattingScout(const std::shared_ptr<DraftScout>& scout) {
        SetScoutAtJob(scout, ScoutType::BATTING);
    }

    // Ages the three job holders; one who now wants to retire is announced and
    // leaves his job vacant. `letters` may be null.
    void OnSeasonEnds(IStaffLetters* letters);
    void OnSeasonEndForScout(const std::shared_ptr<DraftScout>& scout, IStaffLetters* letters);
    void RetireDraftScout(const std::shared_ptr<DraftScout>& scout);

    // Job holders are searched leader, pitching, batting.
    std::shared_ptr<DraftScout> GetScoutByName(const std::string& name) const;
    std::shared_ptr<DraftScout> GetScoutById(const std::string& id) const;
    std::optional<ScoutType> GetScoutJob(const std::shared_ptr<DraftScout>& scout) const;
    // None when the job is vacant.
    std::shared_ptr<DraftScout> GetScoutAtJob(ScoutType type) const;
    // Gives the title to the scout of a job drawn by a d100 roll and returns
    // him; none when that job is vacant.
    std::shared_ptr<DraftScout> AddScoutOfYearTitle();
    bool HasMissingScout() const { return !LeaderScout || !PitchingScout || !BattingScout; }
    int GetScoutTotalSkill(int baseSkill) const;

    std::vector<std::shared_ptr<DraftScout>> ListAvailableScouts;
    std::shared_ptr<DraftScout> LeaderScout;
    std::shared_ptr<DraftScout> PitchingScout;
    std::shared_ptr<DraftScout> BattingScout;

    template <class Archive> void serialize(Archive& ar) {
        ar(ListAvailableScouts, LeaderScout, PitchingScout, BattingScout);
    }

private:
    std::shared_ptr<DraftScout>& Job(ScoutType type);
};

} // namespace xb
