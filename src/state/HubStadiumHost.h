#pragma once
// The state hub as the stadium engines' host: the slot's saver, profile,
// templates and catalogue from the hub, the rules from the sport it plays,
// and the controller's training points and saves.

#include "stadium/IStadiumHost.h"

namespace xb {

class DataContainer;

class HubStadiumHost : public IStadiumHost {
public:
    explicit HubStadiumHost(DataContainer& hub) : hub(hub) {}

    IDataSaver& Saver() override;
    bool HasSaver() override;
    std::shared_ptr<PlayerProfile> GetPlayer() override;
    std::shared_ptr<BaseProceduralTextEngine> GetProceduralTextEngine() override;
    std::shared_ptr<const TeamData> GetTeamData() override;
    SportRules GetSportRules() override;
    void AddTrainingPoints(SportsTeam& team, int amount, const std::string& source) override;
    void SaveSeasonAndPlayer(const std::shared_ptr<Season>& season) override;

private:
    DataContainer& hub;
};

} // namespace xb
