#pragma once
// The meta-game engines' host over a state hub: every answer is the hub's at
// the moment it is asked, so a new slot or a new saver needs no rewiring.

#include "franchise/IFranchiseHost.h"

namespace xb {

class DataContainer;

class HubFranchiseHost : public IFranchiseHost {
public:
    explicit HubFranchiseHost(DataContainer& hub) : hub(hub) {}

    IDataSaver& Saver() override;
    GameType Sport() const override;
    std::shared_ptr<PlayerProfile> GetPlayer() override;
    void SavePlayer() override;
    const std::vector<std::string>& GetListLastNames() override;
    const BaseProceduralTextEngine* ProceduralText() override;
    const IStringProvider* Strings() override;
    IPersonaEngine* Feed() override;
    std::optional<double> RemoteSetting(const char* key, double fallback) override;

private:
    DataContainer& hub;
};

} // namespace xb
