#pragma once
// The league's way to the user's farm team: the one the state hub holds for
// the current save slot, of the class of the game type's sport, made on first
// use when the slot has none.

#include "state/IMinorTeamKeeper.h"

#include <memory>

namespace xb {

class DataContainer;
class ISportController;

class HubMinorTeamKeeper : public IMinorTeamKeeper {
public:
    explicit HubMinorTeamKeeper(DataContainer& hub);

    // None while the slot's farm team cannot be read or is of another sport,
    // and for a game type no playable sport claims.
    MinorTeam* GetMinorTeam() override;
    const IdleGeneratorsData& GetIdleGeneratorsData() override;
    void SaveMinorTeam() override;

private:
    DataContainer& hub;
    std::shared_ptr<ISportController> sport;
    // Keeps the table handed out alive through a restart of the hub.
    std::shared_ptr<const IdleGeneratorsData> generators;
};

} // namespace xb
