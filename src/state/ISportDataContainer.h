#pragma once
// The keeper of one sport's season and current game in the current save slot,
// as the state hub sees it: it asks it to forget them, and where the sport
// keeps its own packaged catalogues.

#include <string>

namespace xb {

class ISportDataContainer {
public:
    virtual ~ISportDataContainer() = default;

    // Drops every cache of the slot (season, current game, yearly statistics),
    // so the next access reloads from the current slot.
    virtual void RestartGame() = 0;

    // The folder of the sport's own packaged catalogues ("Data/Hockey/");
    // empty when it plays from the shared ones in "Data/".
    virtual std::string PackagedDataFolder() const { return {}; }
};

} // namespace xb
