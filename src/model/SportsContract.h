#pragma once
// One player contract or contract offer. A player keeps the very offer object
// he accepted as his contract, so contracts are shared, never copied.

#include <string>

#include <cereal/types/string.hpp>

namespace xb {

class SportsContract {
public:
    // A duration of 10 marks an offer of no particular length.
    static constexpr int ANY_DURATION = 10;
    static constexpr int FOREVER_YEARS = 25;
    static constexpr int DEFAULT_FAN_FACTOR = 50;

    SportsContract() = default;
    SportsContract(int duration, double money, bool isExtension, bool isMinorTeam);
    SportsContract(int duration, double money, bool isExtension, bool isMinorTeam, const std::string& teamId,
                   int fanFactor);

    bool isExpired() const;
    void addOneYear();
    // Clears the free-agency restriction; true only when it was set.
    bool ExpiresFaStatus();
    void SetHasForeverContract() { remainingDuration = FOREVER_YEARS; }

    int duration = 0;
    double money = 0;
    bool isExtension = false;
    // Its years do not run down while the flag is set.
    bool isMinorTeam = false;
    bool isInternational = false;
    int remainingDuration = 0;
    std::string teamId;
    int fanFactor = DEFAULT_FAN_FACTOR;
    bool IsScrubContract = false;
    bool IsRestrictedByFa = false;

    template <class Archive> void serialize(Archive& ar) {
        ar(duration, money, isExtension, isMinorTeam, isInternational, remainingDuration, teamId, fanFactor,
           IsScrubContract, IsRestrictedByFa);
    }
};

} // namespace xb
