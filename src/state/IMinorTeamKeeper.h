#pragma once
// Where the league finds the user's farm team of the current save slot, the
// packaged generator table its wins produce with, and how it is stored.

namespace xb {

class IdleGeneratorsData;
class MinorTeam;

class IMinorTeamKeeper {
public:
    virtual ~IMinorTeamKeeper() = default;
    // None while the save has no farm team.
    virtual MinorTeam* GetMinorTeam() = 0;
    virtual const IdleGeneratorsData& GetIdleGeneratorsData() = 0;
    virtual void SaveMinorTeam() = 0;
};

} // namespace xb
