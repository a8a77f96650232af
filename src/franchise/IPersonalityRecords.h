#pragma once
// What the players' personalities tell the texts about their private lives.

#include <optional>
#include <string>

namespace xb {

class SportsPlayer;

class IPersonalityRecords {
public:
    virtual ~IPersonalityRecords() = default;
    // The complete name of the person the player dates or married; none when
    // he has no personality record or no such relationship.
    virtual std::optional<std::string> GetLovePartnerName(const SportsPlayer& player) = 0;
};

} // namespace xb
