#pragma once
// The user's international scouts and the scouting catalogue they travel by.

#include <memory>
#include <vector>

namespace xb {

class Scout;
class ScoutingMetadata;

class IScoutingStaff {
public:
    virtual ~IScoutingStaff() = default;
    virtual std::vector<std::shared_ptr<Scout>> GetListScouts() = 0;
    // None before the catalogue is handed over.
    virtual std::shared_ptr<const ScoutingMetadata> GetScoutingMetadata() = 0;
};

} // namespace xb
