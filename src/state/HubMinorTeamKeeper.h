#pragma once
// The league's way to the user's baseball farm team: the one the state hub
// holds for the current save slot, made on first use when the slot has none.

#include "state/IMinorTeamKeeper.h"

#include <memory>

namespace xb {

class DataContainer;

class HubMinorTeamKeeper : public IMinorTeamKeeper {
public:
    explicit HubMinorTeamKeeper(DataContainer& hub);

    // None while the slot's farm team cannot be read or is of another sport.
    MinorTeam* GetMinorTeam() override;
    const IdleGeneratorsData& GetIdleGeneratorsData() override;
    void SaveMinorTeam() override;

private:
    DataContainer& hub;
    // Keeps the table handed out alive through a restart of the hub.
    std::shared_ptr<const IdleGeneratorsData> generators;
};

} // namespace xb
