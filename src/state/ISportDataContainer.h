#pragma once
// The keeper of one sport's season and current game in the current save slot,
// as the state hub sees it: it only ever asks it to forget them.

namespace xb {

class ISportDataContainer {
public:
    virtual ~ISportDataContainer() = default;

    // Drops every cache of the slot (season, current game, yearly statistics),
    // so the next access reloads from the current slot.
    virtual void RestartGame() = 0;
};

} // namespace xb
