#pragma once
// The user's souvenirs as the season's awards reach them: each award of the
// user's team or players adds one, dated with the profile's season count.

#include <cstdint>
#include <string>

namespace xb {

class PlayerProfile;

class ISouvenirCollector {
public:
    enum class SouvenirType : std::int32_t {
        HOF = 0,
        MVP = 1,
        ROY = 2,
        CUP = 3,
        COTY = 5,
        DPOY = 6,
        POSITION_YEAR = 7
    };

    virtual ~ISouvenirCollector() = default;
    // `labelOrPlayerId` is the awarded player's id for a player's award;
    // `playerName` is empty for a team's.
    virtual void AddSouvenir(SouvenirType type, const std::string& labelOrPlayerId,
                             const std::string& playerName) = 0;
    // The same, dated with the given profile's season count.
    virtual void AddSouvenir(const PlayerProfile& profile, SouvenirType type, const std::string& label,
                             const std::string& playerName) = 0;
};

} // namespace xb
